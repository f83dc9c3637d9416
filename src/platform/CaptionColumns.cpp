#include "CaptionColumns.h"

#include <QEvent>
#include <QGridLayout>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// The width the captions of the grid's first column need.
int captionColumnWidth(const QGridLayout* grid)
{
    int widest = 0;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QLayoutItem* item = grid->itemAtPosition(row, 0); item && !item->isEmpty())
            widest = std::max(widest, item->minimumSize().width());
    return widest;
}

class CaptionColumnsWatch : public QObject {
public:
    CaptionColumnsWatch(QObject* parent, const QList<QGridLayout*>& grids, std::function<bool()> together)
        : QObject(parent), together_(std::move(together))
    {
        for (QGridLayout* g : grids) {
            grids_ << g;
            // The room beyond what the rows hold goes past them, not into the captions' column.
            bool stretched = false;
            for (int c = 0; c < g->columnCount(); ++c) stretched = stretched || g->columnStretch(c) > 0;
            if (!stretched) g->setColumnStretch(g->columnCount(), 1);
        }
        for (QGridLayout* g : grids)
            if (QWidget* host = g->parentWidget()) host->installEventFilter(this);
        lineUp();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) lineUp();
        return false;
    }

private:
    // The captions' own widths decide, not the columns as set: the same captions give the same
    // width, so setting it asks for nothing more.
    void lineUp()
    {
        if (together_ && !together_()) return;  // apart, each grid keeps its own
        int widest = 0;
        for (const QPointer<QGridLayout>& g : grids_)
            if (g) widest = std::max(widest, captionColumnWidth(g));
        for (const QPointer<QGridLayout>& g : grids_)
            if (g && g->columnMinimumWidth(0) != widest) g->setColumnMinimumWidth(0, widest);
    }

    QList<QPointer<QGridLayout>> grids_;
    std::function<bool()> together_;
};

}  // namespace

void LineUpCaptionColumns(const QList<QGridLayout*>& grids, std::function<bool()> together)
{
    if (grids.isEmpty() || !grids.first()->parentWidget()) return;
    new CaptionColumnsWatch(grids.first()->parentWidget(), grids, std::move(together));
}

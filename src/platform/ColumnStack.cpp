#include "ColumnStack.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>
#include <vector>

namespace {

// A control stands in a row of its own kind (a label beside its field); a part is what a row of
// parts holds: a group, a panel, a table, a picture.
bool columnStackIsPart(QLayoutItem* item)
{
    if (item->layout()) return true;
    const QWidget* w = item->widget();
    if (!w) return false;
    if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->pixmap().isNull();
    return !qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QLineEdit*>(w) &&
           !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QAbstractSpinBox*>(w) &&
           !qobject_cast<const QProgressBar*>(w);
}

// The index of the row's last part, where each part it shows is one and it shows two at least;
// with `captions`, also of a row of a caption and the one control it names. -1 otherwise.
int columnStackLastPart(const QBoxLayout* row, bool captions)
{
    if (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft) return -1;
    int shown = 0, last = -1, parts = 0;
    bool captionFirst = false;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        if (item->isEmpty()) continue;
        if (shown == 0) captionFirst = qobject_cast<const QLabel*>(item->widget()) && !columnStackIsPart(item);
        if (columnStackIsPart(item)) ++parts;
        ++shown;
        last = i;
    }
    if (shown >= 2 && parts == shown) return last;
    return captions && shown == 2 && captionFirst && !columnStackIsPart(row->itemAt(last)) ? last : -1;
}

int columnStackDepth(const QLayout* l)
{
    int depth = 0;
    for (const QObject* o = l->parent(); o; o = o->parent()) ++depth;
    return depth;
}

// One row's parts before its last in a row of their own, over the last one: undone as it was.
class StackedRow {
public:
    StackedRow(QBoxLayout* row, int last) : row_(row), direction_(row->direction())
    {
        for (int i = 0; i < row->count(); ++i) stretches_.push_back(row->stretch(i));
        inner_ = new QHBoxLayout;
        inner_->setContentsMargins(0, 0, 0, 0);
        inner_->setSpacing(row->spacing());
        std::vector<QLayoutItem*> moved;
        for (int i = 0; i < last; ++i) moved.push_back(row->takeAt(0));
        row->insertLayout(0, inner_);
        for (size_t i = 0; i < moved.size(); ++i) {
            put(inner_, int(i), moved[i]);
            inner_->setStretch(int(i), stretches_[i]);
        }
        row->setDirection(QBoxLayout::TopToBottom);
        for (int i = 0; i < row->count(); ++i) row->setStretch(i, 0);
    }

    void undo()
    {
        row_->setDirection(direction_);
        std::vector<QLayoutItem*> moved;
        while (inner_->count() > 0) moved.push_back(inner_->takeAt(0));
        delete row_->takeAt(row_->indexOf(inner_));
        for (size_t i = 0; i < moved.size(); ++i) put(row_, int(i), moved[i]);
        for (size_t i = 0; i < stretches_.size() && int(i) < row_->count(); ++i) row_->setStretch(int(i), stretches_[i]);
    }

private:
    static void put(QBoxLayout* into, int at, QLayoutItem* item)
    {
        if (QLayout* l = item->layout()) into->insertLayout(at, l);
        else into->insertItem(at, item);
    }

    QBoxLayout* row_;
    QBoxLayout::Direction direction_;
    QHBoxLayout* inner_ = nullptr;
    std::vector<int> stretches_;
};

}  // namespace

bool StackColumnToFit(QWidget* measured, int width, const std::function<int()>& measure)
{
    const int now = measure();
    QList<QBoxLayout*> rows = measured->findChildren<QBoxLayout*>();
    if (auto* top = qobject_cast<QBoxLayout*>(measured->layout())) rows.prepend(top);
    // Rows of parts first; a caption goes above its control only where no such row narrows the window.
    for (const bool captions : {false, true}) {
        QBoxLayout* best = nullptr;
        int bestWidth = now, bestDepth = -1;
        bool bestFits = false;
        for (QBoxLayout* row : rows) {
            const int last = columnStackLastPart(row, captions);
            if (last < 0) continue;
            StackedRow trial(row, last);
            const int need = measure();
            trial.undo();
            if (need >= now) continue;
            const bool fits = need <= width;
            const int depth = columnStackDepth(row);
            // The innermost row that fits, the least change of all; else the one that narrows most.
            if (fits ? (!bestFits || depth > bestDepth || (depth == bestDepth && need > bestWidth))
                     : (!bestFits && need < bestWidth)) {
                best = row;
                bestWidth = need;
                bestDepth = depth;
                bestFits = fits;
            }
        }
        if (best) {
            const StackedRow kept(best, columnStackLastPart(best, captions));
            return true;
        }
    }
    measure();
    return false;
}

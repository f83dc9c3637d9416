#include "CutCellTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

class CutCellTips : public QObject {
public:
    CutCellTips(QAbstractItemView* view) : QObject(view->viewport()), view_(view)
    {
        setObjectName(QStringLiteral("cutCellTips"));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex cell = view_->indexAt(help->pos());
        if (!cell.isValid()) return false;
        const QString own = cell.data(Qt::ToolTipRole).toString();
        const QString text = cell.data(Qt::DisplayRole).toString();
        const QRect shown = view_->visualRect(cell);
        // As wide as the view draws it: a text its cell holds needs no tip but the model's own.
        if (text.isEmpty() || view_->sizeHintForIndex(cell).width() <= shown.width()) {
            if (!own.isEmpty()) return false;
            QToolTip::hideText();
            return true;
        }
        // Cut, it reads whole, the model's own word on the cell after it (a computed interpretation
        // showed only that it is computed).
        QToolTip::showText(help->globalPos(), own.isEmpty() ? text : text + QStringLiteral("\n\n") + own, view_->viewport(), shown);
        return true;
    }

private:
    QAbstractItemView* view_;
};

}  // namespace

void ShowCutCellsInTooltips(QAbstractItemView* view)
{
    if (!view || view->viewport()->findChild<QObject*>(QStringLiteral("cutCellTips"), Qt::FindDirectChildrenOnly)) return;
    view->viewport()->installEventFilter(new CutCellTips(view));
}

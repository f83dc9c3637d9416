/*
 * Walks the widgets under a root and lists those the Tab key may stop at, in the order they are
 * read on screen. ReadingOrder builds the list: collect goes down through containers, takes their
 * children row by row from readingChildren and stops at whatever isControl counts as one control.
 * SetReadingTabOrder then links each widget of the list to the next. Positions are read at the
 * moment of the call, so the layouts must have placed the widgets by then.
 */
#include "TabOrder.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

namespace {

// A control that takes the focus as a whole; its inner widgets are its own business.
bool isControl(const QWidget* w)
{
    // A scroll area accepts the Tab focus by default, so without this test it would count as one
    // control and the fields inside it would be left out.
    if (qobject_cast<const QScrollArea*>(w)) return false;
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w) ||
           (w->focusPolicy() & Qt::TabFocus);
}

// The child widgets of `parent` in reading order: rows of widgets that overlap the first one's
// upper half, each row left to right.
QList<QWidget*> readingChildren(QWidget* parent, const QList<QWidget*>& skip)
{
    QList<QWidget*> kids;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && !skip.contains(w)) kids << w;
    }
    std::stable_sort(kids.begin(), kids.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> ordered;
    for (int i = 0; i < kids.size();) {
        // With y = 10 and a height of 24 the row ends at 22: a widget at y = 21 joins it, one at
        // 22 starts the next row.
        const int rowEnd = kids[i]->y() + std::max(1, kids[i]->height() / 2);
        int j = i + 1;
        while (j < kids.size() && kids[j]->y() < rowEnd) ++j;
        QList<QWidget*> row = kids.mid(i, j - i);
        std::stable_sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        ordered << row;
        i = j;
    }
    return ordered;
}

void collect(QWidget* parent, const QList<QWidget*>& skip, QList<QWidget*>& out)
{
    for (QWidget* w : readingChildren(parent, skip)) {
        if (isControl(w)) {
            // A control that refuses Tab is passed over together with its inner widgets.
            if (w->focusPolicy() & Qt::TabFocus) out << w;
            continue;
        }
        collect(w, skip, out);
    }
}

}  // namespace

QList<QWidget*> ReadingOrder(QWidget* root, const QList<QWidget*>& last)
{
    QList<QWidget*> skip;
    for (QWidget* w : last)
        if (w) skip << w;
    QList<QWidget*> chain;
    collect(root, skip, chain);
    for (QWidget* w : skip) {
        if (isControl(w)) {
            if (w->focusPolicy() & Qt::TabFocus) chain << w;
        } else {
            collect(w, {}, chain);
        }
    }
    return chain;
}

void SetReadingTabOrder(QWidget* root, const QList<QWidget*>& last)
{
    const QList<QWidget*> chain = ReadingOrder(root, last);
    for (int i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

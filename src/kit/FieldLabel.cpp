/*
 * Resolves a field's caption from the most explicit source to the least: buddy, then layouts, then
 * screen positions. The layout search starts in the innermost layout holding the field and climbs
 * outward. Apart from a buddy's, an empty caption counts as no label, so the search goes on.
 */
#include "FieldLabel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>
#include <QWidget>

namespace {

// The text of a label as it reads, without the colon after it.
QString labelCaption(const QLabel* label)
{
    QString text = label->text();
    // AutoText labels hold markup only if Qt would render them so; tags must go before the colon
    // is looked for.
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    text = text.simplified();
    while (text.endsWith(u':')) text.chop(1);
    return text.trimmed();
}

// The layout under `layout` that holds `w` itself, with its index there.
QLayout* holderOf(QLayout* layout, const QWidget* w, int& index)
{
    // Items that are widgets or spacers have no layout, so the recursion ends here for them;
    // `index` is meaningful only with a non-null result.
    if (!layout) return nullptr;
    if ((index = layout->indexOf(const_cast<QWidget*>(w))) >= 0) return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = holderOf(layout->itemAt(i)->layout(), w, index)) return inner;
    return nullptr;
}

// The caption of a label at `item`, when it is one that reads.
QString labelAt(QLayoutItem* item)
{
    const auto* l = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return l ? labelCaption(l) : QString();
}

}  // namespace

QString FieldLabelOf(QWidget* field)
{
    QWidget* parent = field->parentWidget();
    if (!parent) return {};
    // A buddy settles it even when its text is empty.
    for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == field) return labelCaption(l);
    int index = -1;
    QLayout* level = holderOf(parent->layout(), field, index);
    while (level) {
        QString caption;
        if (auto* box = qobject_cast<QBoxLayout*>(level)) {
            const bool row = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
            // A row is scanned past spacers and other fields, so in "label, edit, edit" both edits
            // get the label; a column looks only at the item directly above.
            for (int i = index - 1; caption.isEmpty() && i >= 0 && (row || i == index - 1); --i)
                caption = labelAt(box->itemAt(i));
        } else if (auto* grid = qobject_cast<QGridLayout*>(level)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            for (int c = column - 1; caption.isEmpty() && c >= 0; --c) caption = labelAt(grid->itemAtPosition(row, c));
            // Moving left along the row above finds a label that starts in an earlier column.
            for (int c = column; caption.isEmpty() && row > 0 && c >= 0; --c)
                caption = labelAt(grid->itemAtPosition(row - 1, c));
        }
        if (!caption.isEmpty()) return caption;
        // The outermost layout's parent is a widget, so the cast gives null and the climb ends.
        auto* up = qobject_cast<QLayout*>(level->parent());
        index = up ? up->indexOf(level) : -1;
        level = index >= 0 ? up : nullptr;
    }
    const QRect at = field->geometry();
    QLabel* nearest = nullptr;
    for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        // Two pixels of overlap are tolerated: for a field starting at 100, a label's right edge
        // may reach 102.
        if (!l->isVisibleTo(parent) || g.right() > at.left() + 2 || g.bottom() < at.center().y() || g.top() > at.center().y())
            continue;
        if (labelCaption(l).isEmpty()) continue;
        if (!nearest || g.right() > nearest->geometry().right()) nearest = l;
    }
    return nearest ? labelCaption(nearest) : QString();
}


/*
 * Measures each item in the combo's own font and lets its style turn the widest into a minimum
 * width.
 */
#include "LongCaptions.h"

#include <QComboBox>
#include <QStyleOptionComboBox>

void FitComboToItems(QComboBox* combo)
{
    if (!combo) return;
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    // An empty list still asks for 4 pixels of contents.
    const QSize contents(widest + 4, combo->fontMetrics().height());
    combo->setMinimumWidth(combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, combo).width());
}

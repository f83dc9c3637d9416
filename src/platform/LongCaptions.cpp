#include "LongCaptions.h"

#include <QComboBox>
#include <QLabel>
#include <QStyleOptionComboBox>

void WrapLongCaptions(QWidget* root, int maxWidth)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->window() != root->window() || label->wordWrap() || label->text().isEmpty()) continue;
        if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;
        if (label->fontMetrics().horizontalAdvance(label->text()) <= maxWidth) continue;
        label->setWordWrap(true);
        // Layouts size a window without asking wrapped labels for their height: the label
        // claims the lines it takes at its narrowest, so its rows never squeeze it.
        const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, maxWidth, 10000), Qt::TextWordWrap,
                                                              label->text());
        label->setMinimumSize(maxWidth, lines.height() + 2);
    }
}

void FitComboToItems(QComboBox* combo)
{
    if (!combo) return;
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    const QSize contents(widest + 4, combo->fontMetrics().height());
    combo->setMinimumWidth(combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, combo).width());
}

#include "NumberRoom.h"

#include "NumText.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableWidget>

namespace walk {
namespace {

int numberRoomMeasured = 0;

bool numberRoomShowsNumber(const QString& text)
{
    double value = 0;
    return num::tryParse(text.trimmed(), value);
}

}  // namespace

void cutNumber(QWidget* w, QStringList& out)
{
    QString text;
    int room = 0;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (qobject_cast<QComboBox*>(edit->parentWidget()) || edit->echoMode() != QLineEdit::Normal) return;
        text = edit->text();
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() - 4 -
               edit->textMargins().left() - edit->textMargins().right();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        text = combo->currentText();
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width() - 2;
    } else {
        return;
    }
    if (!numberRoomShowsNumber(text)) return;
    ++numberRoomMeasured;
    const int need = QFontMetrics(w->font()).horizontalAdvance(text);
    if (need > room + 1)
        out << QStringLiteral("%1 «%2»: %3 px in %4 px").arg(w->objectName(), text).arg(need).arg(room);
}

void cutNumberCells(QWidget* w, QStringList& out)
{
    auto* table = qobject_cast<QTableWidget*>(w);
    if (!table) return;
    // What a cell's frame and margins take of its column's width.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const QFontMetrics metrics(table->font());
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            if (!item || !numberRoomShowsNumber(item->text())) continue;
            ++numberRoomMeasured;
            const int need = metrics.horizontalAdvance(item->text()) + margins;
            if (need > table->columnWidth(c))
                out << QStringLiteral("%1 [%2, %3] «%4»: %5 px in %6 px")
                           .arg(table->objectName())
                           .arg(r)
                           .arg(c)
                           .arg(item->text())
                           .arg(need)
                           .arg(table->columnWidth(c));
        }
}

int numbersMeasured() { return numberRoomMeasured; }
void resetNumbersMeasured() { numberRoomMeasured = 0; }

}  // namespace walk

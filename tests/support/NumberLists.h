#pragma once
// The editable number lists of a window (a count or a size picked from a list or typed): what
// the user types stays as typed, the list completing none of it.
#include "FieldChecks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <utility>

namespace testsupport {

inline QList<QComboBox*> numberListsOf(const QWidget* window)
{
    QList<QComboBox*> lists;
    for (QComboBox* c : window->findChildren<QComboBox*>())
        if (c->isEditable() && c->lineEdit() && IsNumberField(c)) lists << c;
    return lists;
}

// The first digit of an item of the list typed from empty, as a user types it (the window
// active): what was typed and what the list shows after. An item is added for the try (and
// taken away after) when none is longer than a digit whose first digit is no item itself.
inline std::pair<QString, QString> typeFirstDigitOfAnItem(QComboBox* list)
{
    QString typed;
    for (int i = 0; i < list->count() && typed.isEmpty(); ++i) {
        const QString item = list->itemText(i);
        if (item.size() > 1 && list->findText(item.left(1)) < 0) typed = item.left(1);
    }
    const bool added = typed.isEmpty();
    if (added) {
        list->addItem(QStringLiteral("987"));
        typed = QStringLiteral("9");
    }
    const QString before = list->currentText();
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClicks(list, typed);
    const QString shown = list->currentText();
    if (added) list->removeItem(list->count() - 1);
    list->setEditText(before);
    return {typed, shown};
}

}  // namespace testsupport

// The count field left with a count out of its range: the message, the focus back, and then
// the nearer bound, unless the field keeps what was typed. Left empty, it says nothing (the
// calculation names what is missing).
#include "CountEdit.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <gtest/gtest.h>

namespace counteditcases {

void leaveCount(TCountEdit& e)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&e, &out);
}

}  // namespace counteditcases

TEST(CountEdit, LeavingOutOfRangeBringsTheNearerBoundOrKeepsTheCount)
{
    const QString range = QStringLiteral("Ошибка. Допустимые значения количества лучей - 2 .. 100.");
    struct Case {
        const char* typed;
        bool keep;
        const char* shown;
        QString message;
    };
    for (const Case& c : {Case{"1", false, "2", range}, Case{"101", false, "100", range},
                          Case{"99999999999999999999", false, "100", range}, Case{"50", false, "50", {}},
                          Case{"", false, "", {}}, Case{"1", true, "1", range}, Case{"101", true, "101", range}}) {
        msg::Recorder rec;
        TCountEdit e(nullptr, QStringLiteral("SpinN"), 2, 100, 3, QStringLiteral("лучей"));
        e.setKeepOnExit(c.keep);
        e.setText(QString::fromLatin1(c.typed));
        int changes = 0;
        QObject::connect(&e, &QLineEdit::textChanged, [&changes] { ++changes; });
        counteditcases::leaveCount(e);
        EXPECT_EQ(e.text(), QString::fromLatin1(c.shown)) << c.typed << " keep " << c.keep;
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.typed;
        // The bound arrives as a change, so the form recalculates with it.
        EXPECT_EQ(changes, QString::fromLatin1(c.typed) == QString::fromLatin1(c.shown) ? 0 : 1) << c.typed;
    }
}

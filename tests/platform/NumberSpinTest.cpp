// A spin box's text is its number: what is typed stays, is told, and is checked against the range.
#include "FieldChecks.h"
#include "Messages.h"
#include "NumberSpin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A count of 2 .. 100 showing 8 beside a field the focus can go to; Return the window sees.
struct NumberSpinWindow : QWidget {
    NumberSpinWindow()
    {
        auto* v = new QVBoxLayout(this);
        spin = new TNumberSpin(this);
        spin->setRange(2, 100);
        spin->setValue(8);
        InstallIntegerKeyFilter(spin);
        SetSpinRangeName(spin, QStringLiteral("количества вертикальных электродов"));
        other = new QLineEdit(this);
        v->addWidget(spin);
        v->addWidget(other);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return) returns << spin->text();
    }
    void typeOver(const QString& text)
    {
        spin->setFocus();
        spin->edit()->selectAll();
        if (text.isEmpty()) QTest::keyClick(spin, Qt::Key_Delete);
        else QTest::keyClicks(spin, text);
    }
    TNumberSpin* spin;
    QLineEdit* other;
    QStringList returns;
};

class NumberSpin : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    NumberSpinWindow w;
    msg::Recorder rec;
};

TEST_F(NumberSpin, TypedTextStaysToldAndCheckedThroughLeavingAndReturn)
{
    const QString range = QStringLiteral("Ошибка. Допустимые значения количества вертикальных электродов - 2 .. 100.");
    const struct {
        const char* typed;
        QStringList told;  // textChanged, digit by digit
        QString said;      // the check's message; none for a count within the range
    } cases[] = {
        {"150", {"1", "15", "150"}, range},
        {"1000", {"1", "10", "100", "1000"}, range},
        {"1", {"1"}, range},
        {"0", {"0"}, range},
        {"", {""}, QStringLiteral("Ошибка. Ввод значения обязателен.")},
        {"50", {"5", "50"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.spin->setValue(8);
        QSignalSpy told(w.spin, &QSpinBox::textChanged);
        w.typeOver(QString::fromUtf8(c.typed));
        QStringList texts;
        for (const QList<QVariant>& args : told) texts << args.at(0).toString();
        EXPECT_EQ(texts, c.told);
        // Leaving the field and Return in it put nothing in place of what was typed.
        w.other->setFocus();
        EXPECT_EQ(w.spin->text(), QString::fromUtf8(c.typed));
        w.spin->setFocus();
        w.returns.clear();
        QTest::keyClick(w.spin, Qt::Key_Return);
        EXPECT_EQ(w.returns, QStringList{QString::fromUtf8(c.typed)});
        rec.clear();
        int n = 0;
        EXPECT_EQ(CheckSpinCount(w.spin, true), c.said.isEmpty());
        EXPECT_EQ(SpinCount(w.spin, n), c.said.isEmpty());
        EXPECT_EQ(rec.texts().value(0), c.said);
        if (c.said.isEmpty()) {
            EXPECT_EQ(n, QString::fromUtf8(c.typed).toInt());
        }
    }
}

// The arrows step within the range, from a count typed beyond it too; a text the program puts
// back in place of a typed one is told even when the value stays.
TEST_F(NumberSpin, StepsStayWithinTheRangeAndAWriteBackIsTold)
{
    w.typeOver(QStringLiteral("150"));
    QTest::keyClick(w.spin, Qt::Key_Up);
    EXPECT_EQ(w.spin->text(), "100");
    w.typeOver(QStringLiteral("1000"));
    QSignalSpy told(w.spin, &QSpinBox::textChanged);
    w.spin->setValue(100);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), "100");
    // A narrower count range than the box holds is the one checked and named.
    SetSpinCountRange(w.spin, 5, 50);
    rec.clear();
    EXPECT_FALSE(CheckSpinCount(w.spin, true));
    EXPECT_EQ(rec.texts().value(0), QStringLiteral("Ошибка. Допустимые значения количества вертикальных электродов - 5 .. 50."));
}

// Hidden and shown again (its window closed and opened, its page turned away and back) the box
// shows what was typed, and tells no change; a new range moves a whole number typed to the
// nearer bound and leaves nothing as it is, the range it has changes nothing.
TEST_F(NumberSpin, TheTextOutlivesHidingAndTheSameRange)
{
    for (const char* typed : {"150", "101", "0", ""}) {
        SCOPED_TRACE(typed);
        w.spin->setValue(8);
        w.typeOver(QString::fromUtf8(typed));
        w.other->setFocus();
        QSignalSpy told(w.spin, &QSpinBox::textChanged);
        w.hide();
        w.show();
        EXPECT_EQ(w.spin->text(), QString::fromUtf8(typed));
        EXPECT_EQ(told.count(), 0);
        w.spin->setCountRange(2, 100);
        EXPECT_EQ(w.spin->text(), QString::fromUtf8(typed));
    }
    const struct {
        const char* typed;
        int lo, hi;
        const char* shown;
    } moves[] = {{"150", 4, 300, "150"}, {"500", 4, 300, "300"}, {"0", 12, 300, "12"}, {"3", 12, 300, "12"}, {"", 12, 300, ""}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.typed);
        w.spin->setRange(2, 100);
        w.spin->setValue(8);
        w.typeOver(QString::fromUtf8(m.typed));
        w.spin->setCountRange(m.lo, m.hi);
        EXPECT_EQ(w.spin->text(), QString::fromUtf8(m.shown));
        int n = 0;
        EXPECT_EQ(SpinCount(w.spin, n), *m.shown != 0);
    }
}

}  // namespace

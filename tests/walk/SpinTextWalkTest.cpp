// Every spin box of every shell window and constructor shows the number typed into it: a count far
// above its range typed digit by digit stays whole, and leaving the box keeps it, or says why not
// (never a number the user did not type, without a word).
#include "../forms/RegisteredFormWalk.h"
#include "FieldChecks.h"
#include "FormData.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ShellWindows.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class SpinTextWalk : public walk::FormsData {
protected:
    void walk(QWidget* window)
    {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return;
        for (QSpinBox* spin : window->findChildren<QSpinBox*>()) {
            if (!IsWithinReach(spin) || !spin->isEnabled() || spin->isReadOnly()) continue;
            SCOPED_TRACE(window->objectName().toStdString() + '/' + spin->objectName().toStdString());
            const int kept = spin->value();
            const QString typed = QString::number(qint64(std::min(spin->maximum(), 99999)) * 10 + 1);
            ShowField(spin);
            auto* edit = spin->findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            edit->selectAll();
            QTest::keyClicks(spin, typed);
            EXPECT_EQ(spin->text(), typed) << "typed into " << spin->minimum() << " .. " << spin->maximum();
            boxes.clear();
            QWidget* next = spin->nextInFocusChain();
            while (next != spin && (next->isAncestorOf(spin) || spin->isAncestorOf(next) || !next->isVisible() ||
                                    !(next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            next->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(spin->text() == typed || !boxes.boxes().empty())
                << "left, it shows " << spin->text().toStdString() << " without a word";
            boxes.clear();
            spin->setValue(kept);
            ++checked;
            std::printf("[spin boxes] %s/%s\n", qPrintable(window->objectName()), qPrintable(spin->objectName()));
        }
        window->hide();
        boxes.clear();
    }
    msg::Recorder boxes;
    int checked = 0;
};

TEST_F(SpinTextWalk, EveryShellWindowAndConstructor)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
    walk::eachConstructor([this](QWidget* window) { walk(window); });
    std::printf("[spin boxes] shell windows and constructors: %d spin boxes checked\n", checked);
}

}  // namespace

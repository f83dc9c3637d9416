// Every editable number list of every shell window, of both constructors and of their dialogs
// takes what is typed: the first digit of a longer item stays as typed, the list completing
// none of it ("3" became the list's "30" and 30 electrodes were placed).
#include "FieldChecks.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "NumberLists.h"
#include "ShellWindows.h"

#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class NumberListWalk : public walk::FormsData {
protected:
    void walk(QWidget* window)
    {
        const QList<QComboBox*> lists = testsupport::numberListsOf(window);
        if (lists.isEmpty()) return;
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return;
        for (QComboBox* list : lists) {
            if (!IsWithinReach(list)) continue;
            SCOPED_TRACE(window->objectName().toStdString() + '/' + list->objectName().toStdString());
            const bool enabled = list->isEnabled();
            list->setEnabled(true);  // a list its rule has not yet asked for takes keys alike
            const auto [typed, shown] = testsupport::typeFirstDigitOfAnItem(list);
            EXPECT_EQ(shown, typed);
            list->setEnabled(enabled);
            ++checked;
            std::printf("[number lists] %s/%s\n", qPrintable(window->objectName()), qPrintable(list->objectName()));
        }
        window->hide();
        boxes.clear();
    }
    msg::Recorder boxes;
    int checked = 0;
};

TEST_F(NumberListWalk, EveryShellWindowConstructorAndDialog)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
    walk::eachConstructor([this](QWidget* window) { walk(window); });
    std::printf("[number lists] shell windows, constructors and their dialogs: %d lists checked\n", checked);
    // The norms dialog's power and the placement dialogs' counts and spacings at least.
    EXPECT_GE(checked, 4);
}

}  // namespace

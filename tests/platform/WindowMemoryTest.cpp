// Windows reopen as large as the user left them, in this run and the next.
#include "LineChart.h"
#include "TempSettings.h"
#include "WindowMemory.h"

#include <QApplication>
#include "UserSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

TEST(WindowMemory, AWindowReopensAsTheUserLeftItOthersKeepTheirSize)
{
    const testsupport::TempSettings settings;
    std::unique_ptr<QObject> memory(windowmemory::install());
    {
        LineChart first;  // a window of the program's own class, by its name
        first.setObjectName("KartaFrm");
        first.resize(500, 400);
        first.show();
        first.resize(640, 480);
        first.hide();
    }
    LineChart again;
    again.setObjectName("KartaFrm");
    again.resize(500, 400);
    again.show();
    EXPECT_EQ(again.size(), QSize(640, 480));
    LineChart other;
    other.setObjectName("SpecForm");
    other.resize(300, 200);
    other.show();
    EXPECT_EQ(other.size(), QSize(300, 200));
    again.hide();
    other.hide();
    UserSettings().clear();
}

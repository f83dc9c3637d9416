#include "EUCalc.h"
#include "KitHooks.h"
#include "ShellDialogs.h"
#include "TestEntry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The installation frame finds the allowed resistance in the shipped norms once the shell's
// dialogs are installed (before that every lookup finds nothing).
TEST(ShellDialogs, InstallationFrameReadsTheShippedNorms)
{
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
    const eu::Inputs grounded{eu::InstallationTypes().at(0), "", "", "", "100", "", ""};
    EXPECT_EQ(eu::AllowedResistance(grounded, eu::Lookups()), "");
    kit::InstallShellDialogs();
    EXPECT_EQ(eu::AllowedResistance(grounded, eu::Lookups()), "0,5");
    EXPECT_TRUE(static_cast<bool>(kithooks::fitRangesDialog));
    EXPECT_TRUE(static_cast<bool>(kithooks::materialsDialog));
    eu::Lookups() = {};
    app::tearDownData();
}

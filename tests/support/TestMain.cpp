// Every test executable runs inside one offscreen Qt application.
#include "FocusRules.h"
#include "VectorState.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolmarZU32-tests"));
    InstallFocusRules();  // the wheel and the focus as the program has them
    QStandardPaths::setTestModeEnabled(true);  // keep the user's configuration out of tests
    QTemporaryDir settings;  // and what the program remembers between runs
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    ClearUpperVectorState();
    return RUN_ALL_TESTS();
}

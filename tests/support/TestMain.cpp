// Every test executable runs inside one offscreen Qt application, on a screen of the size
// TOLMAR_TEST_SCREEN gives (WIDTHxHEIGHT, what the taskbar leaves of it; the executable's own
// size by default), so that windows are fitted to it as on a user's screen.
#include "DialogRules.h"
#include "FocusRules.h"
#include "MenuKeys.h"
#include "Messages.h"
#include "PasteGuard.h"
#include "TempSettings.h"
#include "TestSupport.h"
#include "VectorState.h"
#include "WindowOwners.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef TOLMAR_TEST_SCREEN
#define TOLMAR_TEST_SCREEN "1366x728"
#endif

namespace {

// The offscreen platform with one screen of that size, described in a file in `dir`.
QByteArray offscreenPlatform(const QTemporaryDir& dir)
{
    QByteArray size = qgetenv("TOLMAR_TEST_SCREEN");
    if (size.isEmpty()) size = TOLMAR_TEST_SCREEN;
    const QList<QByteArray> wh = size.split('x');
    const int width = wh.value(0).toInt(), height = wh.value(1).toInt();
    if (width <= 0 || height <= 0 || !dir.isValid()) return "offscreen";
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return "offscreen";
    // The platform's own frame is 2 px a side; with TOLMAR_TEST_DESKTOP_FRAME windows have none to
    // read, and the program fits them by a desktop's title bar and borders, as before it has seen one.
    const bool desktopFrame = qEnvironmentVariableIsSet("TOLMAR_TEST_DESKTOP_FRAME");
    file.write(QStringLiteral(R"({"windowFrameMargins": %3, "screens": [{"name": "Test", "x": 0, "y": 0, "width": %1,)"
                              R"( "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .arg(desktopFrame ? u"false" : u"true")
                   .toUtf8());
    file.close();
    return "offscreen:configfile=" + path.toUtf8();
}

// Each test's waits for a window end with it: before its result line is printed, so that a wait
// that saw no window fails the test it belongs to and says so above that line.
class WindowWaitsEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { testsupport::endWindowWaits(); }
};

}  // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir screen;
    // An X display asked for by name is the screen: the window walks run there as the program does.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) qputenv("QT_QPA_PLATFORM", offscreenPlatform(screen));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolmarZU32-tests"));
    InstallFocusRules();  // the wheel and the focus as the program has them
    msg::followActiveWindows();  // a message box belongs to the window it answers
    InstallDialogRules();  // every dialog opens on its first field
    windowowners::install();  // a modal window is owned by the window it stands on, and modal to it only
    menukeys::install();  // every menu item has its Alt letter
    pasteguard::install();  // a text box pastes only what it can insert
    QStandardPaths::setTestModeEnabled(true);  // keep the user's configuration out of tests
    QTemporaryDir settings;  // and what the program remembers between runs
    testsupport::sessionSettingsFolder() = settings.path();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // The end of a test reaches the listeners last appended first: the waits end before the printer.
    listeners.Append(new WindowWaitsEnd);
    ClearUpperVectorState();
    return RUN_ALL_TESTS();
}

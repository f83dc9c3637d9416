#pragma once
// The program as the help's walks open it: the help's pages from the source tree, the kit's F1
// through the help, and the main window shown maximised; taken down again after each case.
#include "FormsWalkFixture.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "KitHooks.h"
#include "MainUnt.h"

#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>

namespace walk {

class HelpOverProgram : public FormsWalk {
protected:
    // `hang`: how long a main window that does not show is waited for.
    void openProgram(int hang)
    {
        FormsWalk::SetUp();
        help::setHelpDir(testsupport::sourceDir() + QStringLiteral("/help"));
        HelpWindow::instance().reloadContents();
        kithooks::help = [](int context) { help::showContext(context); };
        HelpWindow::instance().close();
        MainForm = new TMainForm;
        MainForm->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->isMaximized() && MainForm->windowHandle()->isExposed(); }, hang));
        const QSize screen = MainForm->screen()->size();
        screenText = std::to_string(screen.width()) + " x " + std::to_string(screen.height());
    }
    void closeProgram()
    {
        HelpWindow::instance().close();
        kithooks::help = nullptr;
        help::setHelpDir({});
        delete MainForm;
        MainForm = nullptr;
        FormsWalk::TearDown();
    }

    std::string screenText;  // "W x H"
};

}  // namespace walk

// The program ends only when every window that may refuse agreed: Отмена in any of them keeps
// every window as it was, the main window included; Нет goes on.
#include "AppFiles.h"
#include "HelpWindow.h"
#include "MainUnt.h"
#include "Messages.h"
#include "ProgramEnd.h"
#include "ReportWindow.h"
#include "ReportWriter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kSaveReport = QStringLiteral("Сохранить изменения в документе отчета?");

struct ProgramEndTest : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        programend::install();
        MainForm = new TMainForm;
        MainForm->show();
        ReportWindow::connectDocument().insertText(QStringLiteral("Отчет о расчете.\r"));
        help::showContents(MainForm);
    }
    void TearDown() override
    {
        boxes.setDefaultAnswer(msg::Answer::No);
        ReportWindow::closeIfOpen();
        HelpWindow::instance().hide();
        delete MainForm;
        MainForm = nullptr;
        app::tearDownData();
    }

    static bool reportOpen() { return ReportWindow::instance().isVisible() && ReportWindow::instance().hasDocument(); }
};

// Выход and the main window's close (its title bar, Alt+F4, the window manager: each a close event),
// and the application's Quit (the session's end, the last window closed).
struct Way {
    const char* name;
    std::function<void()> end;
};

TEST_F(ProgramEndTest, CancelInTheReportKeepsEveryWindowAndNoGoesOn)
{
    const std::vector<Way> ways = {
        {"Выход", [] { MainForm->findChild<QAction*>(QStringLiteral("N7"))->trigger(); }},
        {"the window's close", [] { MainForm->close(); }},
        {"Quit",
         [] {
             QEvent quit(QEvent::Quit);
             QApplication::sendEvent(qApp, &quit);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        boxes.queueAnswer(msg::Answer::Cancel);
        way.end();
        EXPECT_EQ(boxes.texts(), QStringList{kSaveReport});
        EXPECT_TRUE(MainForm->isVisible());
        EXPECT_TRUE(reportOpen());
        EXPECT_TRUE(HelpWindow::instance().isVisible());
        EXPECT_TRUE(ReportWindow::instance().document()->isModified());
        boxes.clear();

        boxes.queueAnswer(msg::Answer::No);
        way.end();
        EXPECT_EQ(boxes.texts(), QStringList{kSaveReport});
        EXPECT_FALSE(ReportWindow::instance().hasDocument());
        // the Quit is taken whole: no window is closed one by one behind the program's back
        EXPECT_EQ(MainForm->isVisible(), std::string(way.name) == "Quit");
        boxes.clear();
        MainForm->show();
        ReportWindow::connectDocument().insertText(QStringLiteral("Отчет о расчете.\r"));
    }
}

// A window that agreed (Нет to its report) lets nothing go while a later one refuses: the report the
// user would have dropped is still there when the program stays.
TEST_F(ProgramEndTest, ALaterRefusalLeavesWhatEarlierWindowsAgreedTo)
{
    QWidget second;  // a second report's window, asked after the first
    bool released = false;
    second.show();
    programend::add(
        &second, [] { return msg::question(kSaveReport, msg::Buttons::YesNoCancel) == msg::Answer::No; },
        [&] { released = true; });

    boxes.queueAnswer(msg::Answer::No);
    boxes.queueAnswer(msg::Answer::Cancel);
    EXPECT_FALSE(MainForm->close());
    EXPECT_EQ(boxes.texts(), (QStringList{kSaveReport, kSaveReport}));
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(reportOpen());
    EXPECT_FALSE(released);
    boxes.clear();

    boxes.queueAnswer(msg::Answer::No);
    boxes.queueAnswer(msg::Answer::No);
    EXPECT_TRUE(MainForm->close());
    EXPECT_EQ(boxes.texts(), (QStringList{kSaveReport, kSaveReport}));
    EXPECT_FALSE(ReportWindow::instance().hasDocument());
    EXPECT_TRUE(released);
}

// The session ending while the question is up asks nothing more and closes nothing.
TEST_F(ProgramEndTest, AnEndWhileAskingIsRefused)
{
    bool innerAccepted = true;
    boxes.whenSaid([&](const msg::Box&) {
        QEvent quit(QEvent::Quit);
        QApplication::sendEvent(qApp, &quit);
        innerAccepted = quit.isAccepted();
    });
    boxes.queueAnswer(msg::Answer::Cancel);
    EXPECT_FALSE(MainForm->close());
    boxes.whenSaid({});
    EXPECT_FALSE(innerAccepted);
    EXPECT_EQ(boxes.texts(), QStringList{kSaveReport});
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(reportOpen());
}

}  // namespace

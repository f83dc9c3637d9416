// Modal windows among a form shown modally over the program's window, a window beside the form
// and the help: one dialog object asked for by each in turn is owned by the one that asks each
// time and blocks every window but the help, also after the window that asked first is gone; the
// keys go back to the form as the dialog it asked for closes, and to the window that opened any
// window that closes with them.
#include "BesideWindow.h"
#include "WindowOwners.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kOwnersHang = 60000;

// A window shown modally over `over` as the program shows a calculation form.
void ownersShowModalOver(QWidget& window, QWidget& over)
{
    window.setWindowModality(Qt::WindowModal);
    window.setAttribute(Qt::WA_NativeWindow);
    window.windowHandle()->setTransientParent(over.windowHandle());
    window.show();
}

// `dialog` opened modally from `asker` (active first); `inside` runs while it is open.
bool ownersExecFrom(QDialog& dialog, QWidget& asker, const std::function<void()>& inside)
{
    // What the dialog's last closing left to do is done before the user's next press.
    QCoreApplication::processEvents();
    asker.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &asker; }, kOwnersHang)) return false;
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }, kOwnersHang)) return;
        inside();
        ran = true;
        dialog.reject();
    });
    dialog.exec();
    return ran;
}

}  // namespace

TEST(WindowOwners, ASharedDialogIsOwnedByTheWindowThatAsksAndBlocksAllButTheHelp)
{
    QWidget program, first, form, beside, help;
    program.setWindowTitle(QStringLiteral("program"));
    windowowners::setProgramWindow(&program);
    windowowners::keepOverProgram(&help);
    program.show();
    help.show();
    QDialog shared;  // no parent: one object for every window that asks
    // Asked for by a form that is gone when the next one asks.
    ownersShowModalOver(first, program);
    EXPECT_TRUE(ownersExecFrom(shared, first, [] {}));
    first.hide();
    ownersShowModalOver(form, program);
    ShowBeside(&beside, &form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beside));
    EXPECT_FALSE(windowowners::blocked(&beside)) << "the form's own modality blocks what stands beside it";
    EXPECT_FALSE(windowowners::blocked(&form));
    const struct {
        const char* what;
        QWidget* asker;
        QWidget* other;
    } cases[] = {
        {"from the window beside the form", &beside, &form},
        {"from the form", &form, &beside},
        {"from the window beside again", &beside, &form},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool ran = ownersExecFrom(shared, *c.asker, [&] {
            EXPECT_EQ(shared.windowHandle()->transientParent(), c.asker->windowHandle());
            EXPECT_TRUE(windowowners::blocked(c.asker));
            EXPECT_TRUE(windowowners::blocked(c.other));
            EXPECT_TRUE(windowowners::blocked(&program));
            EXPECT_FALSE(windowowners::blocked(&help));
        });
        EXPECT_TRUE(ran);
        EXPECT_FALSE(windowowners::blocked(c.other));
        // Not to the window the desktop kept it over (the window beside the form).
        if (c.asker == &form) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }, kOwnersHang)) << "the keys not back";
        }
    }
    windowowners::setProgramWindow(nullptr);
}

// A window that closes with the keys gives them to the window that opened it: the window beside a
// form to the form, the help to the window that asked for it last, never to the help.
TEST(WindowOwners, AWindowClosedWithTheKeysGivesThemToTheWindowThatOpenedIt)
{
    QWidget program, form, beside, help;
    windowowners::setProgramWindow(&program);
    windowowners::keepOverProgram(&help);
    program.show();
    ownersShowModalOver(form, program);
    ShowBeside(&beside, &form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beside));
    const auto activeIs = [](QWidget* w) { return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, kOwnersHang); };
    // The help asked for from the window beside, the window beside pressed, then closed.
    help.show();
    windowowners::setOpener(&help, &beside);
    beside.activateWindow();
    ASSERT_TRUE(activeIs(&beside));
    beside.close();
    EXPECT_TRUE(activeIs(&form)) << "the keys not in the form";
    // The help, asked for from the form, closed with the keys.
    windowowners::setOpener(&help, &form);
    QCoreApplication::processEvents();
    help.activateWindow();
    ASSERT_TRUE(activeIs(&help));
    help.close();
    EXPECT_TRUE(activeIs(&form)) << "the keys not back in the form";
    windowowners::setProgramWindow(nullptr);
}

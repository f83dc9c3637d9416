// The help on a real desktop, asked for from the norms dialog over a calculation form, from a
// dialog the form owns and from the form alone: the main window, the form, the dialog and the
// help clicked with the mouse as a user clicks (xdotool), the window manager's own stacking
// (_NET_CLIENT_LIST_STACKING) read after every click. One click on the maximised main window sent
// the help behind it, and behind the form the dialog blocks; the dialog closing put it in the
// screen's corner. Runs on an X display under openbox only (scripts/help-stack-walk.sh, at
// 1280 x 720 and 1366 x 768); elsewhere it is skipped.
#include "BesideWindow.h"
#include "CalcForm.h"
#include "FormsWalkFixture.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "KitHooks.h"
#include "MainUnt.h"
#include "RUnit.h"
#include "ScreenFit.h"
#include "ShellDialogsInstalled.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <xcb/xcb.h>

namespace {

// Only a program that stopped answering waits this long; a busy machine waits as long as it needs.
constexpr int kStackHang = 60000;
const char* const kStackGridForm = "Сетка из горизонтальных электродов в земле...";

QString stackRect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frame a desktop draws round a window, as it stands.
QRect stackFrame(const QWidget* w) { return w->geometry() + WindowFrameMargins(w); }

// The X display as the window manager keeps it, read on a connection of its own.
class DesktopStack : public QAbstractNativeEventFilter {
public:
    DesktopStack()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        stacking_ = atom("_NET_CLIENT_LIST_STACKING");
        frameRequest_ = atom("_NET_REQUEST_FRAME_EXTENTS");
        // Qt takes the mouse through the X input extension where the server has it.
        const char* const input = "XInputExtension";
        if (xcb_query_extension_reply_t* r = xcb_query_extension_reply(
                connection_, xcb_query_extension(connection_, uint16_t(strlen(input)), input), nullptr)) {
            if (r->present) inputOpcode_ = r->major_opcode;
            free(r);
        }
        const QList<quint32> wm = windows(atom("_NET_SUPPORTING_WM_CHECK"));
        managed_ = !wm.isEmpty() && xdotool({QStringLiteral("version")});
        qApp->installNativeEventFilter(this);
    }
    ~DesktopStack() override
    {
        if (qApp) qApp->removeNativeEventFilter(this);
        if (connection_) xcb_disconnect(connection_);
    }

    // An X display with a window manager, and xdotool to click with.
    bool usable() const { return managed_; }

    // The managed windows from the bottom up.
    QList<quint32> stacking() const { return windows(stacking_); }

    // Whether `upper` stands above `lower`; false when either is not managed.
    bool above(const QWidget* upper, const QWidget* lower) const
    {
        const QList<quint32> s = stacking();
        const qsizetype u = s.indexOf(quint32(upper->winId())), l = s.indexOf(quint32(lower->winId()));
        return u >= 0 && l >= 0 && u > l;
    }

    // A click of the mouse at `at` (global) as a user's, once the program has taken it in.
    bool click(QPoint at)
    {
        const int released = releases_;
        return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                        QStringLiteral("1")}) &&
               QTest::qWaitFor([&] { return releases_ > released; }, kStackHang);
    }

    // The window minimised as a user minimises it (its title bar's button).
    bool minimise(QWidget* window) { return xdotool({QStringLiteral("windowminimize"), QString::number(window->winId())}); }

    // A key pressed as a user's, into the window that has the focus.
    bool key(const char* name)
    {
        return xdotool({QStringLiteral("key"), QLatin1String(name)}) && settle();
    }

    // The window manager done with all it was told, and the program with its answers (it talks to
    // the window manager in steps, each once the one before is taken in): the stacking the same
    // across three rounds of both.
    bool settle()
    {
        QList<quint32> before = stacking();
        int same = 0;
        for (int round = 0; round < 40 && same < 3; ++round) {
            if (!programSync() || !managerSync() || !programSync()) return false;
            const QList<quint32> now = stacking();
            same = now == before ? same + 1 : 0;
            before = now;
        }
        return same == 3;
    }

protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const int kind = e->response_type & 0x7f;
        const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
        constexpr int kInputButtonRelease = 5;  // XI_ButtonRelease
        if (kind == XCB_BUTTON_RELEASE ||
            (kind == XCB_GE_GENERIC && inputOpcode_ && ge->extension == inputOpcode_ && ge->event_type == kInputButtonRelease))
            ++releases_;
        return false;
    }

private:
    static bool xdotool(const QStringList& arguments)
    {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("xdotool"), arguments);
        return p.waitForFinished(kStackHang) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }
    QList<quint32> windows(xcb_atom_t property, quint32 of = 0) const
    {
        QList<quint32> out;
        if (!connection_) return out;
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, of ? of : root_, property, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        if (!r) return out;
        const auto* ids = static_cast<const quint32*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i) out << ids[i];
        free(r);
        return out;
    }
    // The program has taken in every event the display sent it before a round trip on its own
    // connection, and done with them.
    static bool programSync()
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* own = x11 ? x11->connection() : nullptr;
        if (!own) return false;
        free(xcb_get_input_focus_reply(own, xcb_get_input_focus(own), nullptr));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return true;
    }
    // The window manager answers a request for the frame of a window it does not manage: once it
    // has, it has done with everything sent to it before.
    bool managerSync()
    {
        const xcb_window_t probe = xcb_generate_id(connection_);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t request;
        memset(&request, 0, sizeof request);
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = probe;
        request.type = frameRequest_;
        xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(connection_);
        bool answered = false;
        const bool done = QTest::qWaitFor(
            [&] {
                while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                    if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                        reinterpret_cast<xcb_property_notify_event_t*>(e)->window == probe)
                        answered = true;
                    free(e);
                }
                return answered;
            },
            kStackHang);
        xcb_destroy_window(connection_, probe);
        xcb_flush(connection_);
        return done;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t stacking_ = 0, frameRequest_ = 0;
    bool managed_ = false;
    int releases_ = 0;
    uint8_t inputOpcode_ = 0;
};

// Whether a click there does nothing but bring its window forward: no button, field or list under it.
bool stackHarmless(QWidget* window, QPoint global)
{
    for (QWidget* w = window->childAt(window->mapFromGlobal(global)); w && w != window; w = w->parentWidget())
        if (qobject_cast<QAbstractButton*>(w) || (int(w->focusPolicy()) & int(Qt::ClickFocus)) || w->inherits("QAbstractScrollArea"))
            return false;
    return true;
}

class HelpStackWalk : public walk::FormsWalk {
protected:
    void SetUp() override
    {
        if (!desktop.usable()) GTEST_SKIP() << "needs an X display under a window manager (scripts/help-stack-walk.sh)";
        walk::FormsWalk::SetUp();
        help::setHelpDir(testsupport::sourceDir() + QStringLiteral("/help"));
        HelpWindow::instance().reloadContents();
        kithooks::help = [](int context) { help::showContext(context); };
    }
    void TearDown() override
    {
        if (!desktop.usable()) return;
        HelpWindow::instance().close();
        kithooks::help = nullptr;
        help::setHelpDir({});
        delete MainForm;
        MainForm = nullptr;
        walk::FormsWalk::TearDown();
        std::cout << "[ stack    ] " << faults << " faults in " << clicks << " clicks on " << screenText << '\n';
    }

    // A point of `window` a click reaches (no window above it there) that does nothing but bring it
    // forward; null when there is none.
    QPoint visiblePoint(QWidget* window, const QList<QWidget*>& all)
    {
        const QList<quint32> order = desktop.stacking();
        const qsizetype at = order.indexOf(quint32(window->winId()));
        const QRect area = window->geometry().intersected(ScreenArea(window)).adjusted(4, 4, -4, -4);
        for (int y = area.top(); y <= area.bottom(); y += 6) {
            for (int x = area.left(); x <= area.right(); x += 6) {
                const QPoint p(x, y);
                bool covered = false;
                for (QWidget* o : all)
                    covered = covered || (o != window && o->isVisible() && order.indexOf(quint32(o->winId())) > at &&
                                          stackFrame(o).contains(p));
                if (!covered && stackHarmless(window, p)) return p;
            }
        }
        return {};
    }

    // Clicks `window` where it shows and, once the program has made the window it should active and
    // the window manager is done, checks what stands above what.
    void clickAndCheck(QWidget* window, const QList<QWidget*>& all, const std::function<void(const std::string&)>& check)
    {
        ++clicks;
        const QPoint p = visiblePoint(window, all);
        if (p.isNull()) {
            expectStack(false, "«" + window->windowTitle().toStdString() + "» out of view: " + order(all));
            return;
        }
        // The modal window where one blocks the whole program, else the window clicked.
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* active = modal && modal->windowModality() == Qt::ApplicationModal && window != modal &&
                                  window != &HelpWindow::instance()
                              ? modal
                              : window;
        ASSERT_TRUE(desktop.click(p)) << "the program stopped answering";
        ASSERT_TRUE(QTest::qWaitFor([active] { return QApplication::activeWindow() == active; }, kStackHang))
            << "click on «" << window->windowTitle().toStdString() << "»: «" << active->windowTitle().toStdString()
            << "» never became active";
        ASSERT_TRUE(desktop.settle());
        check("click on «" + window->windowTitle().toStdString() + "» at " + std::to_string(p.x()) + "," +
              std::to_string(p.y()) + ", stacking " + order(all));
    }

    // An expectation of the walk, counted where it fails.
    void expectStack(bool holds, const std::string& what)
    {
        EXPECT_TRUE(holds) << what;
        faults += !holds;
    }

    // The stacking of the program's windows from the bottom up, by title.
    std::string order(const QList<QWidget*>& all) const
    {
        QStringList names;
        for (const quint32 id : desktop.stacking())
            for (QWidget* w : all)
                if (w->isVisible() && quint32(w->winId()) == id) names << w->windowTitle().left(12);
        return names.join(QStringLiteral(" | ")).toStdString();
    }

    // F1 in the dialog over the form, the main window, the form, the dialog and the help clicked in
    // turn, and the dialog closed by Escape.
    void walkDialog(QWidget* form, QDialog* dialog)
    {
        HelpWindow& help = HelpWindow::instance();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kStackHang));
        ASSERT_TRUE(desktop.key("F1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible() && help.windowHandle()->isExposed(); }, kStackHang));
        ASSERT_TRUE(desktop.settle());
        const QList<QWidget*> all{MainForm, form, dialog, &help};
        const QRect buttons = DialogButtonRow(dialog), room = ScreenArea(dialog);
        const std::string placed = "help " + stackRect(stackFrame(&help)).toStdString() + ", dialog " +
                                   stackRect(stackFrame(dialog)).toStdString();
        expectStack(desktop.above(&help, dialog), "F1 in the dialog: " + order(all));
        expectStack(room.contains(stackFrame(&help)), placed + ": off the screen");
        expectStack(!stackFrame(&help).intersects(buttons), placed + ": over the dialog's buttons " + stackRect(buttons).toStdString());

        const auto helpOverBlocked = [&](const std::string& where) {
            expectStack(desktop.above(&help, MainForm), where + ": the help behind the main window");
            expectStack(desktop.above(&help, form), where + ": the help behind the form the dialog blocks");
        };
        clickAndCheck(MainForm, all, helpOverBlocked);
        clickAndCheck(form, all, helpOverBlocked);
        // The window that asked comes in front where the help covers it; the help comes back
        // in front when clicked.
        clickAndCheck(dialog, all, [&](const std::string& where) {
            helpOverBlocked(where);
            expectStack(desktop.above(dialog, &help), where + ": the dialog not in front of the help");
        });
        clickAndCheck(&help, all, [&](const std::string& where) {
            helpOverBlocked(where);
            expectStack(desktop.above(&help, dialog), where + ": the help not in front of the dialog");
        });
        clickAndCheck(MainForm, all, helpOverBlocked);
        clickAndCheck(form, all, helpOverBlocked);
        clickAndCheck(MainForm, all, helpOverBlocked);

        // The dialog closed by Escape with the help open: the help stays where it stood.
        const QRect stood = stackFrame(&help);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kStackHang));
        ASSERT_TRUE(desktop.key("Escape"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, kStackHang));
        ASSERT_TRUE(desktop.settle());
        EXPECT_TRUE(help.isVisible());
        expectStack(stackFrame(&help) == stood, "the help moved from " + stackRect(stood).toStdString() + " to " +
                                                    stackRect(stackFrame(&help)).toStdString() + " as the dialog closed");
    }

    DesktopStack desktop;
    int clicks = 0, faults = 0;
    std::string screenText;
};

TEST_F(HelpStackWalk, HelpStaysOverTheMainWindowAndTheFormsTheDialogBlocks)
{
    testsupport::ShellDialogsInstalled dialogs;
    msg::Recorder rec;
    HelpWindow& help = HelpWindow::instance();
    help.close();
    MainForm = new TMainForm;
    MainForm->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->isMaximized() && MainForm->windowHandle()->isExposed(); }, kStackHang));
    const QSize screen = MainForm->screen()->size();
    screenText = std::to_string(screen.width()) + " x " + std::to_string(screen.height());
    ASSERT_TRUE(desktop.settle());

    const bool shown = testsupport::onModalOf<TCalcForm>(
        [] { MainForm->OpenCalculationForm(QString::fromUtf8(kStackGridForm)); },
        [&](TCalcForm* form) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(form, kStackHang));
            ASSERT_TRUE(desktop.settle());
            auto* change = form->findChild<QPushButton*>(QStringLiteral("Button4"));
            ASSERT_TRUE(change);
            // With the norms dialog over the form, and with a dialog that is the form's own.
            const bool dialogShown = testsupport::onModalOf<TRForm>([change] { change->click(); }, [&](TRForm* dialog) {
                walkDialog(form, dialog);
            });
            ASSERT_TRUE(dialogShown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(form, kStackHang));
            help.close();
            QDialog own(form);
            own.setWindowTitle(QStringLiteral("Диалог формы"));
            auto* ownButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &own);
            QPushButton* ownHelp = ownButtons->addButton(QStringLiteral("Справка..."), QDialogButtonBox::HelpRole);
            help::bind(&own, 34, ownHelp);
            auto* ownLayout = new QVBoxLayout(&own);
            ownLayout->addStretch();
            ownLayout->addWidget(ownButtons);
            QObject::connect(ownButtons, &QDialogButtonBox::rejected, &own, &QDialog::reject);
            own.resize(form->width() * 3 / 4, form->height());
            const bool ownShown = testsupport::onModalOf<QDialog>([&own] { own.exec(); }, [&](QDialog* dialog) {
                walkDialog(form, dialog);
            });
            ASSERT_TRUE(ownShown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(form, kStackHang));

            // From the form alone, the help closed first: beside it, clear of its title and bar.
            help.close();
            ASSERT_TRUE(desktop.settle());
            ASSERT_TRUE(desktop.key("F1"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible() && help.windowHandle()->isExposed(); }, kStackHang));
            ASSERT_TRUE(desktop.settle());
            const QList<QWidget*> all{MainForm, form, &help};
            QWidget* bar = form->findChild<QWidget*>(QStringLiteral("ButtonFrame1"));
            const QRect formFrame = stackFrame(form);
            const int barBottom = bar ? bar->mapToGlobal(QPoint(0, bar->height())).y() : form->geometry().top();
            const QRect top(formFrame.topLeft(), QPoint(formFrame.right(), barBottom));
            expectStack(!stackFrame(&help).intersects(top), "F1 from the form: help " + stackRect(stackFrame(&help)).toStdString() +
                                                                 " over the form's title and bar " + stackRect(top).toStdString());
            expectStack(desktop.above(&help, form), "F1 from the form: " + order(all));
            const auto helpOverMain = [&](const std::string& where) {
                expectStack(desktop.above(&help, MainForm), where + ": the help behind the main window");
            };
            clickAndCheck(MainForm, all, helpOverMain);
            clickAndCheck(form, all, [&](const std::string& where) {
                helpOverMain(where);
                expectStack(desktop.above(form, &help), where + ": the form not in front of the help");
            });
            clickAndCheck(&help, all, [&](const std::string& where) {
                helpOverMain(where);
                expectStack(desktop.above(&help, form), where + ": the help not in front of the form");
            });
            // Minimised, the help goes alone (the window manager minimises a window with the one it
            // is kept over): the program stays in view, and F1 brings the help back over it.
            ASSERT_TRUE(desktop.minimise(&help));
            ASSERT_TRUE(QTest::qWaitFor([&] { return help.isMinimized(); }, kStackHang));
            expectStack(QTest::qWaitFor([&] { return !MainForm->isMinimized() && !form->isMinimized(); }, kStackHang),
                        "the help minimised took the program with it");
            ASSERT_TRUE(QTest::qWaitForWindowActive(form, kStackHang));
            ASSERT_TRUE(desktop.key("F1"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !help.isMinimized() && help.windowHandle()->isExposed(); }, kStackHang));
            ASSERT_TRUE(desktop.settle());
            clickAndCheck(MainForm, all, helpOverMain);
            help.close();
            form->close();
        });
    EXPECT_TRUE(shown);
}

}  // namespace

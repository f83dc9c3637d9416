// The program's windows on a real desktop, pressed as a user presses them (through the X
// server's test extension, as xdotool presses), the window manager's own stacking
// (_NET_CLIENT_LIST_STACKING) and active window read after every press: a press on a visible
// control acts on it, the window opened last stands on top and has the keys, every modal window
// stands above the windows it blocks (a similar calculation and its form too), and the help,
// usable beside any modal window, stays above the main window beside the window that asked. Runs
// on an X display under openbox only (scripts/help-stack-walk.sh, at 1280 x 720 and 1366 x 768);
// elsewhere it is skipped. Every wait ends on the event it waits for.
#include "BesideWindow.h"
#include "CalcForm.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "DesktopSync.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "HelpOverProgram.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "KartaFrm.h"
#include "KitHooks.h"
#include "MainUnt.h"
#include "ParPrUnt.h"
#include "RUnit.h"
#include "ReportWindow.h"
#include "ScreenFit.h"
#include "ShellDialogsInstalled.h"
#include "UdelUnit.h"
#include "ValidCase.h"
#include "WindowOwners.h"
#include "btnFrame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTabBar>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QMenu>
#include <QMimeData>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <algorithm>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <ctime>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <cstring>
#include <functional>
#include <iostream>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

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

bool stackUntil(const std::function<bool()>& done, int ms = kStackHang) { return walk::until(done, ms); }

// The X display as the window manager keeps it, read on a connection of its own, and the user's
// presses and keys, sent on it through the server's test extension as a user's come from the
// devices.
class DesktopStack : public QAbstractNativeEventFilter {
public:
    DesktopStack()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !walk::programConnection()) return;
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) return;
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        stacking_ = atom("_NET_CLIENT_LIST_STACKING");
        active_ = atom("_NET_ACTIVE_WINDOW");
        // Qt takes the mouse through the X input extension where the server has it.
        const char* const input = "XInputExtension";
        if (xcb_query_extension_reply_t* r = xcb_query_extension_reply(
                connection_, xcb_query_extension(connection_, uint16_t(strlen(input)), input), nullptr)) {
            if (r->present) inputOpcode_ = r->major_opcode;
            free(r);
        }
        bool xtest = false;
        if (xcb_test_get_version_reply_t* r = xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr)) {
            xtest = true;
            free(r);
        }
        // The keyboard as the server maps it: each key's first keysym.
        const uint8_t first = setup->min_keycode, count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
        if (xcb_get_keyboard_mapping_reply_t* r =
                xcb_get_keyboard_mapping_reply(connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr)) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
            for (int k = 0; k < count && r->keysyms_per_keycode; ++k)
                if (const xcb_keysym_t s = syms[k * r->keysyms_per_keycode]; s && !keycodes_.count(s))
                    keycodes_[s] = xcb_keycode_t(first + k);
            free(r);
        }
        const QList<quint32> wm = windows(atom("_NET_SUPPORTING_WM_CHECK"));
        managed_ = !wm.isEmpty() && xtest;
        qApp->installNativeEventFilter(this);
        qApp->installEventFilter(&delivered_);
    }
    ~DesktopStack() override
    {
        if (qApp) qApp->removeNativeEventFilter(this);
        if (qApp) qApp->removeEventFilter(&delivered_);
        if (connection_) xcb_disconnect(connection_);
    }

    // The releases of the mouse and the keys the program has been sent so far.
    int inputs() const { return releases_ + keys_; }

    // An X display with a window manager, and the test extension to press with.
    bool usable() const { return managed_; }

    // The managed windows from the bottom up.
    QList<quint32> stacking() const { return windows(stacking_); }

    // The window the window manager made active (_NET_ACTIVE_WINDOW); 0 when none.
    quint32 active() const
    {
        const QList<quint32> a = windows(active_);
        return a.isEmpty() ? 0 : a.front();
    }

    // Whether `upper` stands above `lower`; false when either is not managed.
    bool above(const QWidget* upper, const QWidget* lower) const
    {
        const QList<quint32> s = stacking();
        const qsizetype u = s.indexOf(quint32(upper->winId())), l = s.indexOf(quint32(lower->winId()));
        return u >= 0 && l >= 0 && u > l;
    }

    // The pointer moved to `at` (global) and its `button` (the first by default, 2 the middle one)
    // pressed and released there, done by the server when this returns; false when it refused.
    bool sendClick(QPoint at, uint8_t button = 1)
    {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(at.x()), int16_t(at.y()), 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        return done(xcb_test_fake_input_checked(connection_, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0));
    }

    // A key as xdotool names it ("Escape", "alt+F4"): its keys pressed in turn and released the
    // other way round, done by the server when this returns. A keysym no key has (a Cyrillic
    // letter on the server's keyboard) is left to xdotool, which maps a spare key to it for the
    // press; false when either refused.
    bool sendKey(const char* name)
    {
        QList<xcb_keycode_t> codes;
        for (const QString& part : QString::fromLatin1(name).split(u'+')) {
            const auto sym = std::find_if(std::begin(kKeysyms), std::end(kKeysyms), [&](const auto& k) { return part == QLatin1String(k.first); });
            const auto code = sym == std::end(kKeysyms) ? keycodes_.end() : keycodes_.find(sym->second);
            if (code == keycodes_.end()) return xdotool({QStringLiteral("key"), QLatin1String(name)});
            codes << code->second;
        }
        for (const xcb_keycode_t c : codes) xcb_test_fake_input(connection_, XCB_KEY_PRESS, c, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (qsizetype i = codes.size() - 1; i > 0; --i)
            xcb_test_fake_input(connection_, XCB_KEY_RELEASE, codes[i], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        return done(xcb_test_fake_input_checked(connection_, XCB_KEY_RELEASE, codes.front(), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0));
    }

    // A click of the mouse at `at` (global) as a user's, once the program has taken it in: its
    // releases read (the server sends one for the test's device and one for the pointer it
    // moves, the one Qt takes) and handed to the window they are in (which may open a dialog and
    // run its loop meanwhile).
    bool click(QPoint at, uint8_t button = 1)
    {
        if (!probes.drain(kStackHang)) return false;
        const int released = releases_;
        const int delivered = delivered_.releases;
        if (!sendClick(at, button) || !probes.drain(kStackHang) || !stackUntil([&] { return releases_ > released; })) return false;
        // Qt hands it on in a turn of its own; to a window a modal window blocks, not at all.
        QWidget* in = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() && w->windowHandle()->handle() && w->windowHandle()->winId() == releasedIn_) in = w;
        if (in && !windowowners::blocked(in) && !stackUntil([&] { return delivered_.releases > delivered; })) return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }

    // A click on a window manager's frame (a title bar's button): the program sees no release.
    bool clickFrame(QPoint at) { return sendClick(at) && settle(); }

    // A key pressed as a user's, into the window that has the focus, once the program has taken it in.
    bool key(const char* name)
    {
        if (!probes.drain(kStackHang)) return false;
        const int pressed = keys_;
        if (!sendKey(name)) return false;
        if (!stackUntil([&] { return keys_ > pressed; })) {
            std::cout << "[ stack    ] the key " << name << " never reached the program\n";
            return false;
        }
        return settle();
    }

    // A key pressed into whatever window has the focus (maybe none of the program's), once the
    // window manager and the program are done with it.
    bool keyAnywhere(const char* name) { return sendKey(name) && settle(); }

    // The window manager done with all it was told, and the program with its answers (it talks to
    // the window manager in steps, each once the one before is taken in): the stacking the same
    // across three rounds of both.
    bool settle()
    {
        QList<quint32> before = stacking();
        int same = 0;
        for (int round = 0; round < 40 && same < 3; ++round) {
            if (!probes.sync(kStackHang)) return false;
            const QList<quint32> now = stacking();
            same = now == before ? same + 1 : 0;
            before = now;
        }
        return same == 3;
    }

    // The window manager asked to answer (the random walk's steps wait on it).
    walk::DesktopProbes probes;

protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const int kind = e->response_type & 0x7f;
        const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
        constexpr int kInputButtonRelease = 5;  // XI_ButtonRelease
        if (kind == XCB_BUTTON_RELEASE) {
            ++releases_;
            releasedIn_ = reinterpret_cast<const xcb_button_release_event_t*>(e)->event;
        }
        if (kind == XCB_GE_GENERIC && inputOpcode_ && ge->extension == inputOpcode_ && ge->event_type == kInputButtonRelease) {
            ++releases_;
            // The input extension's event: its window after the header, device, time, button and root.
            memcpy(&releasedIn_, reinterpret_cast<const char*>(e) + 24, sizeof releasedIn_);
        }
        if (kind == XCB_KEY_PRESS) ++keys_;
        return false;
    }

private:
    // The keys the walks press, by xdotool's names.
    static constexpr std::pair<const char*, xcb_keysym_t> kKeysyms[] = {
        {"alt", 0xffe9}, {"ctrl", 0xffe3}, {"shift", 0xffe1}, {"Tab", 0xff09}, {"Return", 0xff0d}, {"Escape", 0xff1b},
        {"Insert", 0xff63}, {"F1", 0xffbe}, {"F2", 0xffbf}, {"F4", 0xffc1}, {"v", 0x0076},
    };

    // The test extension's requests done: a round trip on the connection they went on.
    bool done(xcb_void_cookie_t last)
    {
        xcb_generic_error_t* error = xcb_request_check(connection_, last);
        free(error);
        return !error;
    }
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
private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t stacking_ = 0, active_ = 0;
    bool managed_ = false;
    int releases_ = 0, keys_ = 0;
    xcb_window_t releasedIn_ = 0;
    // The releases of the mouse Qt has handed to the program's windows.
    struct Delivered : QObject {
        bool eventFilter(QObject* to, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonRelease && to->isWindowType()) ++releases;
            return false;
        }
        int releases = 0;
    } delivered_;
    uint8_t inputOpcode_ = 0;
    std::map<xcb_keysym_t, xcb_keycode_t> keycodes_;
};

// Whether a click there does nothing but bring its window forward: no button, field or list under it.
bool stackHarmless(QWidget* window, QPoint global)
{
    for (QWidget* w = window->childAt(window->mapFromGlobal(global)); w && w != window; w = w->parentWidget())
        if (qobject_cast<QAbstractButton*>(w) || (int(w->focusPolicy()) & int(Qt::ClickFocus)) || w->inherits("QAbstractScrollArea"))
            return false;
    return true;
}

// A window a step that failed left open is closed, so that the walk goes on to its end.
struct CloseLeftOpen {
    QPointer<QWidget> window;
    ~CloseLeftOpen()
    {
        if (window && window->isVisible()) window->close();
    }
};

// The program's active window is `window`: QTest counts a window active while the window it stands
// on is, which the window manager may activate first, and a key then goes to that one.
bool activeSoon(QWidget* window)
{
    return stackUntil([window] { return QApplication::activeWindow() == window; }, kStackHang);
}

// A similar calculation (the popup's `item`, a form of class `similarClass`), opened from its
// form's popup beside it; null where it did not open.
TCalcForm* openSimilar(TCalcForm* form, const QString& item, const QString& similarClass)
{
    form->ButtonFrame1PopupMenuScorePopup(form->ButtonFrame1->PopupMenuScore);
    auto* action = form->ButtonFrame1->PopupMenuScore->findChild<QAction*>(item);
    if (!action || !action->isEnabled()) return nullptr;
    action->trigger();
    auto* similar = qobject_cast<TCalcForm*>(app::formByClass(similarClass));
    return similar && similar->isVisible() ? similar : nullptr;
}
TCalcForm* openSimilarSphere(TCalcForm* form) { return openSimilar(form, QStringLiteral("popPSferaFm"), QStringLiteral("TPSferaFm")); }

// What a walk of presses expects, counted where it fails.
class HelpStackWalk : public walk::HelpOverProgram {
protected:
    void SetUp() override
    {
        if (!desktop.usable()) GTEST_SKIP() << "needs an X display under a window manager (scripts/help-stack-walk.sh)";
        openProgram(kStackHang);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(desktop.settle());
    }
    void TearDown() override
    {
        if (!desktop.usable()) return;
        closeProgram();
        std::cout << "[ stack    ] " << faults << " faults in " << presses << " presses on " << screenText << '\n';
    }

    // The program's windows the walk watches: the main window, the help and those it names.
    QList<QWidget*> watched() const
    {
        QList<QWidget*> all{MainForm, &HelpWindow::instance()};
        for (QWidget* w : opened)
            if (w) all << w;
        return all;
    }

    // Whether a window above `window` (but `besides`) covers the point (global).
    bool covered(QWidget* window, QPoint p, const QWidget* besides = nullptr) const
    {
        const QList<quint32> order = desktop.stacking();
        const qsizetype at = order.indexOf(quint32(window->winId()));
        for (QWidget* o : watched())
            if (o != window && o != besides && o->isVisible() && order.indexOf(quint32(o->winId())) > at && stackFrame(o).contains(p))
                return true;
        return false;
    }

    // Whether some of `window` is in view but for what `besides` covers.
    bool inViewBut(QWidget* window, const QWidget* besides) const
    {
        const QRect area = window->geometry().intersected(ScreenArea(window));
        for (int y = area.top(); y <= area.bottom(); y += 6)
            for (int x = area.left(); x <= area.right(); x += 6)
                if (!covered(window, {x, y}, besides)) return true;
        return false;
    }

    // A point of `window` a click reaches that does nothing but bring it forward; null when none.
    QPoint visiblePoint(QWidget* window) const
    {
        const QRect area = window->geometry().intersected(ScreenArea(window)).adjusted(4, 4, -4, -4);
        for (int y = area.top(); y <= area.bottom(); y += 6)
            for (int x = area.left(); x <= area.right(); x += 6)
                if (const QPoint p(x, y); !covered(window, p) && stackHarmless(window, p)) return p;
        return {};
    }

    // A point of `control` in view (no window above it there), its middle first; null when none.
    QPoint visibleOn(QWidget* control) const
    {
        const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (!covered(control->window(), r.center())) return r.center();
        for (int y = r.top() + 3; y <= r.bottom() - 3; y += 3)
            for (int x = r.left() + 3; x <= r.right() - 3; x += 3)
                if (!covered(control->window(), {x, y})) return {x, y};
        return {};
    }

    // The stacking of the watched windows from the bottom up, by title.
    std::string order() const
    {
        QStringList names;
        for (const quint32 id : desktop.stacking())
            for (QWidget* w : watched())
                if (w->isVisible() && quint32(w->winId()) == id) names << w->windowTitle().left(14);
        const quint32 active = desktop.active();
        QString activeName = QStringLiteral("none");
        for (QWidget* w : watched())
            if (active && quint32(w->winId()) == active) activeName = w->windowTitle().left(14);
        return (names.join(QStringLiteral(" | ")) + QStringLiteral("; active: ") + activeName).toStdString();
    }

    // The help opened as asked; where it is not, what had the keys.
    bool helpShown()
    {
        HelpWindow& help = HelpWindow::instance();
        if (stackUntil([&] { return help.isVisible() && help.windowHandle()->isExposed(); }, kStackHang)) return true;
        const QWidget* focus = QApplication::focusWidget();
        std::cout << "[ stack    ] " << step << ": no help; the keys in «"
                  << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none") << "», at "
                  << (focus ? std::string(focus->metaObject()->className()) + " " + focus->objectName().toStdString() + " of «" +
                                  focus->window()->windowTitle().toStdString() + "»"
                            : std::string("none"))
                  << "; " << order() << '\n';
        return false;
    }

    void expectStack(bool holds, const std::string& what)
    {
        EXPECT_TRUE(holds) << what;
        faults += !holds;
    }

    // A press as a user's at `p`; false (a fault counted) when there is no point to press.
    // `program`: the press lands in a window of the program (not the window manager's frame), which
    // is waited for.
    bool pressAt(QPoint p, const std::string& what, bool program = true)
    {
        ++presses;
        step = what;
        if (p.isNull()) {
            expectStack(false, what + ": nothing of it in view: " + order());
            return false;
        }
        if (program) EXPECT_TRUE(desktop.click(p)) << "the program stopped answering";
        else EXPECT_TRUE(desktop.clickFrame(p));
        return true;
    }
    bool press(QWidget* control, const std::string& what) { return pressAt(visibleOn(control), what); }
    bool pressWindow(QWidget* window, const std::string& what) { return pressAt(visiblePoint(window), what); }
    // A press on the window's title bar where no window covers it, clear of its buttons.
    bool pressTitle(QWidget* window, const std::string& what)
    {
        const QRect frame = stackFrame(window);
        const int y = frame.top() + (window->geometry().top() - frame.top()) / 2;
        QPoint at;
        for (int x = frame.left() + 40; at.isNull() && x < frame.right() - 100; x += 6)
            if (!covered(window, {x, y})) at = {x, y};
        return pressAt(at, what, false);
    }

    // After a press, once the window manager and the program are done: `top` stands above every
    // watched window (but the help, where `overHelp` is false: a press on a window a modal window
    // blocks) and has the keys (for the window manager and for the program), every modal window
    // stands above the windows it blocks, and the help, where open, above the main window and in
    // view in part at least but for what `top` covers.
    void expectFront(QWidget* top, const QList<std::pair<QWidget*, QWidget*>>& modalOver = {}, bool overHelp = true)
    {
        ASSERT_TRUE(desktop.settle());
        const std::string where = step + ": " + order();
        const QList<quint32> s = desktop.stacking();
        const qsizetype at = s.indexOf(quint32(top->winId()));
        bool onTop = at >= 0;
        for (QWidget* w : watched())
            if (w != top && w->isVisible() && !w->isMinimized() && s.indexOf(quint32(w->winId())) > at &&
                (overHelp || w != &HelpWindow::instance()))
                onTop = false;
        expectStack(onTop, where + ": «" + top->windowTitle().toStdString() + "» not on top");
        expectStack(desktop.active() == quint32(top->winId()) && QApplication::activeWindow() == top,
                    where + ": «" + top->windowTitle().toStdString() + "» has not the keys (the program's active window: «" +
                        (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none") +
                        "»)");
        for (const auto& [modal, blocked] : modalOver)
            expectStack(desktop.above(modal, blocked), where + ": «" + modal->windowTitle().toStdString() + "» behind «" +
                                                          blocked->windowTitle().toStdString() + "», which it blocks");
        // Whatever a modal window blocks has a modal window above it.
        for (QWidget* w : watched())
            if (w->isVisible() && windowowners::blocked(w)) {
                bool under = false;
                for (QWidget* m : watched())
                    under = under || (m->isVisible() && m->isModal() && desktop.above(m, w));
                expectStack(under, where + ": «" + w->windowTitle().toStdString() + "», blocked, above every modal window");
            }
        HelpWindow& help = HelpWindow::instance();
        if (help.isVisible() && !help.isMinimized()) {
            expectStack(desktop.above(&help, MainForm), where + ": the help behind the main window");
            // The window brought in front may cover it whole, as it covers what it stands over; no other.
            expectStack(inViewBut(&help, top), where + ": the help hidden wholly");
        }
    }

    // The help, open beside a modal window, used as a user uses it: a page of its contents
    // chosen with the mouse, and back.
    void useHelp()
    {
        HelpWindow& help = HelpWindow::instance();
        if (pressWindow(&help, "the help")) expectFront(&help);
        const QString before = help.currentPage();
        QListWidget* contents = help.contents();
        // The page shown is marked in view in the contents; a title in view beside it is pressed.
        const int current = std::max(0, contents->currentRow());
        const QRect view = contents->viewport()->rect();
        const auto inView = [&](int row) { return view.contains(contents->visualItemRect(contents->item(row)).center()); };
        step = "the help's contents";
        expectStack(inView(current), step + ": the page shown («" + contents->item(current)->text().toStdString() + "», row " +
                                         std::to_string(current) + " at " +
                                         stackRect(contents->visualItemRect(contents->item(current))).toStdString() +
                                         ") is out of the list's view " + stackRect(view).toStdString());
        int row = -1;
        for (const int r : {current + 1, current - 1})
            if (row < 0 && r >= 0 && r < contents->count() && inView(r)) row = r;
        for (int r = 0; row < 0 && r < contents->count(); ++r)
            if (r != current && inView(r)) row = r;
        const QPoint at = row < 0 ? QPoint() : contents->viewport()->mapToGlobal(contents->visualItemRect(contents->item(row)).center());
        if (!pressAt(row < 0 || covered(&help, at) ? QPoint() : at, "a page of the help's contents")) return;
        expectFront(&help);
        expectStack(help.currentPage() != before, step + ": the help's contents did not open the page");
        if (!press(help.findChild<QToolButton*>(QStringLiteral("BackButton")), "the help's «Назад»")) return;
        expectFront(&help);
        expectStack(help.currentPage() == before, step + ": «Назад» did not go back to the page");
    }

    // F1 in the dialog over the form, the main window, the form, the dialog and the help pressed,
    // the help used, the main window's close in its title bar pressed, and the dialog closed by Escape.
    void walkDialog(QWidget* form, QDialog* dialog)
    {
        HelpWindow& help = HelpWindow::instance();
        opened = {form, dialog};
        const QList<std::pair<QWidget*, QWidget*>> chain{{dialog, form}, {form, MainForm}};
        ASSERT_TRUE(activeSoon(dialog));
        step = "F1 in the dialog";
        ASSERT_TRUE(desktop.key("F1"));
        ASSERT_TRUE(helpShown());
        expectFront(&help, chain);
        const QRect buttons = DialogButtonRow(dialog), room = ScreenArea(dialog);
        const std::string placed = "help " + stackRect(stackFrame(&help)).toStdString() + ", dialog " +
                                   stackRect(stackFrame(dialog)).toStdString();
        expectStack(room.contains(stackFrame(&help)), placed + ": off the screen");
        expectStack(!stackFrame(&help).intersects(buttons), placed + ": over the dialog's buttons " + stackRect(buttons).toStdString());

        if (pressWindow(MainForm, "the main window")) expectFront(dialog, chain, false);
        if (pressWindow(form, "the form")) expectFront(dialog, chain, false);
        if (pressWindow(dialog, "the dialog")) expectFront(dialog, chain);
        if (pressWindow(&help, "the help")) expectFront(&help, chain);
        useHelp();
        if (pressWindow(MainForm, "the main window")) expectFront(dialog, chain, false);
        if (pressWindow(&help, "the help")) expectFront(&help, chain);
        // The close in the main window's title bar, which the dialog blocks.
        const QRect mainFrame = stackFrame(MainForm);
        const QPoint close(mainFrame.right() - 10, mainFrame.top() + (MainForm->geometry().top() - mainFrame.top()) / 2);
        if (pressAt(covered(MainForm, close) ? QPoint() : close, "the main window's close in its title bar", false)) {
            expectFront(dialog, chain, false);
            expectStack(MainForm->isVisible() && dialog->isVisible(), step + ": the program went");
        }

        // The dialog closed by Escape with the help open: the help stays where it stood.
        const QRect stood = stackFrame(&help);
        if (QApplication::activeWindow() != dialog && pressWindow(dialog, "the dialog")) expectFront(dialog, chain);
        ASSERT_TRUE(activeSoon(dialog));
        ASSERT_TRUE(desktop.key("Escape"));
        ASSERT_TRUE(stackUntil([&] { return !dialog->isVisible(); }, kStackHang));
        ASSERT_TRUE(desktop.settle());
        EXPECT_TRUE(help.isVisible());
        expectStack(stackFrame(&help) == stood, "the help moved from " + stackRect(stood).toStdString() + " to " +
                                                    stackRect(stackFrame(&help)).toStdString() + " as the dialog closed");
        opened = {form};
    }

    DesktopStack desktop;
    QList<QPointer<QWidget>> opened;  // the program's windows of the walk beside the main window and the help
    int presses = 0, faults = 0;
    std::string step;
};

TEST_F(HelpStackWalk, HelpBesideTheNormsDialogAndTheFormsDialogAndTheForm)
{
    testsupport::ShellDialogsInstalled dialogs;
    msg::Recorder rec;
    HelpWindow& help = HelpWindow::instance();
    const bool shown = testsupport::onModalOf<TCalcForm>(
        [] { MainForm->OpenCalculationForm(QString::fromUtf8(kStackGridForm)); },
        [&](TCalcForm* form) {
            const CloseLeftOpen left{form};
            opened = {form};
            ASSERT_TRUE(activeSoon(form));
            step = "the form opened";
            expectFront(form, {{form, MainForm}});
            auto* change = form->findChild<QPushButton*>(QStringLiteral("Button4"));
            ASSERT_TRUE(change);
            // With the norms dialog over the form, and with a dialog that is the form's own.
            const bool dialogShown = testsupport::onModalOf<TRForm>([change] { change->click(); }, [&](TRForm* dialog) {
                const CloseLeftOpen left{dialog};
                walkDialog(form, dialog);
            });
            ASSERT_TRUE(dialogShown);
            ASSERT_TRUE(activeSoon(form));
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
                const CloseLeftOpen left{dialog};
                walkDialog(form, dialog);
            });
            ASSERT_TRUE(ownShown);
            ASSERT_TRUE(activeSoon(form));

            // From the form alone, the help closed first: beside it, clear of its title and bar.
            help.close();
            ASSERT_TRUE(desktop.settle());
            step = "F1 in the form";
            ASSERT_TRUE(desktop.key("F1"));
            ASSERT_TRUE(helpShown());
            const QList<std::pair<QWidget*, QWidget*>> chain{{form, MainForm}};
            expectFront(&help, chain);
            QWidget* bar = form->findChild<QWidget*>(QStringLiteral("ButtonFrame1"));
            const QRect formFrame = stackFrame(form);
            const int barBottom = bar ? bar->mapToGlobal(QPoint(0, bar->height())).y() : form->geometry().top();
            const QRect top(formFrame.topLeft(), QPoint(formFrame.right(), barBottom));
            expectStack(!stackFrame(&help).intersects(top), "F1 from the form: help " + stackRect(stackFrame(&help)).toStdString() +
                                                                 " over the form's title and bar " + stackRect(top).toStdString());
            if (pressWindow(MainForm, "the main window")) expectFront(form, chain);
            if (pressWindow(form, "the form")) expectFront(form, chain);
            if (pressWindow(&help, "the help")) expectFront(&help, chain);
            // Closed with Escape, F1 brings it back beside the form, in front.
            step = "Escape in the help";
            ASSERT_TRUE(desktop.key("Escape"));
            ASSERT_TRUE(stackUntil([&] { return !help.isVisible(); }, kStackHang));
            expectFront(form, chain);
            step = "F1 in the form again";
            ASSERT_TRUE(desktop.key("F1"));
            ASSERT_TRUE(helpShown());
            expectFront(&help, chain);
            expectStack(!stackFrame(&help).intersects(top), step + ": help " + stackRect(stackFrame(&help)).toStdString() +
                                                                 " over the form's title and bar");
            if (pressWindow(MainForm, "the main window")) expectFront(form, chain);
            help.close();
            form->close();
        });
    EXPECT_TRUE(shown);
}

// The settings over the main window, their help, the soils reference opened from them with the
// help open, its «Закрыть» pressed where the help's rectangle lies, the main window pressed, and
// Alt with a letter in a cell of the soils being typed.
TEST_F(HelpStackWalk, PressesActWhereTheyAreMadeOverTheSettingsAndTheSoils)
{
    testsupport::ShellDialogsInstalled dialogs;
    InstallSettingsDialog();
    msg::Recorder rec;
    HelpWindow& help = HelpWindow::instance();
    // The settings opened with the help open come in front of it, with the keys.
    ASSERT_TRUE(activeSoon(MainForm));
    step = "F1 in the main window";
    ASSERT_TRUE(desktop.key("F1"));
    ASSERT_TRUE(helpShown());
    expectFront(&help);
    const bool shown = testsupport::onModalOf<TParPrFrm>([] { MainForm->N50Click(); }, [&](TParPrFrm* settings) {
        const CloseLeftOpen left{settings};
        opened = {settings};
        ASSERT_TRUE(activeSoon(settings));
        step = "the settings opened with the help open";
        expectFront(settings, {{settings, MainForm}});
        // Asked for again from the settings, it comes beside them.
        help.close();
        if (press(settings->btnHelp, "the settings' «Справка...»")) {
            ASSERT_TRUE(helpShown());
            expectFront(&help, {{settings, MainForm}});
            expectStack(!stackFrame(&help).intersects(DialogButtonRow(settings)),
                        "the help " + stackRect(stackFrame(&help)).toStdString() + " over the settings' buttons");
        }
        if (pressWindow(settings, "the settings")) expectFront(settings, {{settings, MainForm}});
        // The soils, opened under the help's rectangle or not, come in front; their «Закрыть» closes them.
        for (const bool typeInACell : {false, true}) {
            const bool soilsShown = testsupport::onModalOf<TUdeForm>(
                [&] { press(settings->btnGrunt, "the settings' «Грунты...»"); },
                [&](TUdeForm* soils) {
                    const CloseLeftOpen left{soils};
                    opened = {settings, soils};
                    const QList<std::pair<QWidget*, QWidget*>> chain{{soils, settings}, {settings, MainForm}};
                    ASSERT_TRUE(stackUntil([&] { return soils->windowHandle() && soils->windowHandle()->isExposed(); },
                                                kStackHang));
                    expectFront(soils, chain);
                    if (pressWindow(soils, "the soils")) expectFront(soils, chain);
                    if (typeInACell) {
                        // Alt+В (the settings' key of a button) in a cell being typed: no letter in the cell.
                        DbGrid* grid = soils->DBGrid1;
                        const int column = dlg::columnOf(grid, QStringLiteral("Grunt"));
                        const QModelIndex cell = grid->model()->index(0, grid->horizontalHeader()->logicalIndex(column));
                        const QRect r = grid->visualRect(cell);
                        const QPoint at = grid->viewport()->mapToGlobal(r.center());
                        if (pressAt(covered(soils, at) ? QPoint() : at, "a soil's name")) {
                            expectFront(soils, chain);
                            step = "F2 in the soil's name";
                            ASSERT_TRUE(desktop.key("F2"));
                            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                            ASSERT_TRUE(editor) << "no cell editor";
                            const QString before = editor->text();
                            step = "Alt+В in the soil's name";
                            ASSERT_TRUE(desktop.key("alt+Cyrillic_ve"));
                            expectFront(soils, chain);
                            expectStack(!editor || editor->text() == before,
                                        step + ": the cell reads «" + (editor ? editor->text().toStdString() : "") + "»");
                            ASSERT_TRUE(desktop.key("Escape"));
                        }
                    } else if (pressWindow(MainForm, "the main window")) {
                        expectFront(soils, chain, false);
                    }
                    if (press(soils->Button1, "the soils' «Закрыть»")) {
                        ASSERT_TRUE(desktop.settle());
                        expectStack(!soils->isVisible(), step + ": the soils stayed open: " + order());
                    }
                    if (soils->isVisible()) soils->reject();
                });
            EXPECT_TRUE(soilsShown);
            opened = {settings};
            expectFront(settings, {{settings, MainForm}});
        }
        if (pressWindow(MainForm, "the main window")) expectFront(settings, {{settings, MainForm}}, false);
        if (help.isVisible()) useHelp();
        if (press(settings->btnCancel, "the settings' «Отмена»")) {
            ASSERT_TRUE(desktop.settle());
            expectStack(!settings->isVisible(), step + ": the settings stayed open: " + order());
        }
        if (settings->isVisible()) settings->reject();
    });
    EXPECT_TRUE(shown);
}

// The potentials window (modal) over a rod at the surface, calculated, its help, the help put over
// its «Расчет» as a user drags it there, the potentials window pressed, and «Расчет» pressed inside
// the help's rectangle: the potential of the point is computed, and nothing comes in front of it.
TEST_F(HelpStackWalk, PotentialsComputedByAPressInsideTheHelpsRectangle)
{
    testsupport::ShellDialogsInstalled dialogs;
    msg::Recorder rec;
    HelpWindow& help = HelpWindow::instance();
    const QString rod = app::calcFormByClass(QStringLiteral("TUVertFm"))->listText();
    const bool shown = testsupport::onModalOf<TCalcForm>([&rod] { MainForm->OpenCalculationForm(rod); }, [&](TCalcForm* form) {
        const CloseLeftOpen left{form};
        opened = {form};
        ASSERT_TRUE(activeSoon(form));
        step = "the form opened";
        expectFront(form, {{form, MainForm}});
        // Calculated as a user calculates it: «Расчет» pressed.
        auto* calculate = form->findChild<QPushButton*>(QStringLiteral("btnScore"));
        ASSERT_TRUE(calculate);
        if (press(calculate, "the form's «Расчет»")) expectFront(form, {{form, MainForm}});
        ASSERT_TRUE(testsupport::showsResult(form)) << rec.texts().join(u'|').toStdString();
        auto* potentials = form->findChild<QPushButton*>(QStringLiteral("btnPotencial"));
        ASSERT_TRUE(potentials && potentials->isEnabled());
        const auto openKarta = [&] { press(potentials, "the form's «Потенциалы»"); };
        const bool kartaShown = testsupport::onModalOf<TKartaFrm>(openKarta, [&](TKartaFrm* karta) {
            const CloseLeftOpen left{karta};
            opened = {form, karta};
            const QList<std::pair<QWidget*, QWidget*>> chain{{karta, form}, {form, MainForm}};
            ASSERT_TRUE(activeSoon(karta));
            expectFront(karta, chain);
            if (press(karta->btnHelp, "the potentials' «Справка...»")) {
                ASSERT_TRUE(helpShown());
                expectFront(&help, chain);
            }
            QPushButton* compute = karta->btnScorePnt;
            const QPoint middle = compute->mapToGlobal(compute->rect().center());
            if (!stackFrame(&help).contains(middle)) {
                // Dragged there by the user, as far as it takes to cover it: the window manager
                // keeps it where it stands in the stacking.
                const QRect was = stackFrame(&help).adjusted(20, 20, -20, -20);
                const auto along = [](int at, int first, int last) { return at < first ? at - first : at > last ? at - last : 0; };
                help.move(help.pos() + QPoint(along(middle.x(), was.left(), was.right()), along(middle.y(), was.top(), was.bottom())));
                ASSERT_TRUE(stackUntil([&] { return stackFrame(&help).contains(middle); }, kStackHang));
                expectFront(&help, chain);
            }
            if (pressWindow(karta, "the potentials window")) expectFront(karta, chain);
            karta->EditF->clear();
            rec.clear();
            expectStack(stackFrame(&help).contains(middle),
                        "«Расчет» outside the help's rectangle " + stackRect(stackFrame(&help)).toStdString());
            if (press(compute, "the potentials' «Расчет» inside the help's rectangle")) {
                expectFront(karta, chain);
                expectStack(!karta->EditF->text().isEmpty() && rec.boxes().empty(),
                            step + ": nothing computed (the value reads «" + karta->EditF->text().toStdString() + "»; " +
                                rec.texts().join(u'|').toStdString() + ")");
            }
            static_cast<QDialog*>(karta)->reject();
        });
        EXPECT_TRUE(kartaShown);
        opened = {form};
        help.close();
        form->close();
    });
    EXPECT_TRUE(shown);
}

// The norms dialog's choice and memo as the user left them.
std::pair<int, QString> stackNormsShown(TRForm* dialog) { return {dialog->typeGroup->checkedId(), dialog->MemoScore->toPlainText()}; }

// The norms dialog shared by a form and the similar calculation beside it, after a form opened and
// closed it first: each opening is owned by the window that asks and blocks the other, which a
// press neither brings in front nor lets open the dialog again under the user (nor calculate); as
// it closes, the window that asked has the keys, in front of the other. Last, the similar
// calculation closed by Escape with the help open gives the keys to its form, not to the help.
TEST_F(HelpStackWalk, SimilarCalculationAndItsFormBlockedByEachOthersDialogs)
{
    testsupport::ShellDialogsInstalled dialogs;
    msg::Recorder rec;
    // A form opens the norms dialog and closes with it by Escape, Escape first.
    const bool firstShown = testsupport::onModalOf<TCalcForm>(
        [] { MainForm->OpenCalculationForm(QString::fromUtf8(kStackGridForm)); },
        [&](TCalcForm* first) {
            const CloseLeftOpen left{first};
            opened = {first};
            ASSERT_TRUE(activeSoon(first));
            auto* change = first->findChild<QPushButton*>(QStringLiteral("Button4"));
            ASSERT_TRUE(change);
            const bool normsShown = testsupport::onModalOf<TRForm>([&] { press(change, "the first form's «Изменить...»"); },
                                                                  [&](TRForm* dialog) {
                                                                      const CloseLeftOpen leftDialog{dialog};
                                                                      ASSERT_TRUE(activeSoon(dialog));
                                                                      ASSERT_TRUE(desktop.key("Escape"));
                                                                  });
            EXPECT_TRUE(normsShown);
            ASSERT_TRUE(activeSoon(first));
            ASSERT_TRUE(desktop.key("Escape"));
        });
    ASSERT_TRUE(firstShown);
    opened.clear();
    const QString sphere = app::calcFormByClass(QStringLiteral("TSferaFrm"))->listText();
    const bool shown = testsupport::onModalOf<TCalcForm>(
        [&sphere] { MainForm->OpenCalculationForm(sphere); },
        [&](TCalcForm* form) {
            const CloseLeftOpen left{form};
            opened = {form};
            ASSERT_TRUE(QTest::qWaitForWindowActive(form, kStackHang));
            step = "the form opened";
            expectFront(form, {{form, MainForm}});
            auto* similar = openSimilarSphere(form);
            ASSERT_TRUE(similar);
            const CloseLeftOpen leftSimilar{similar};
            opened = {form, similar};
            ASSERT_TRUE(activeSoon(similar));
            step = "the similar calculation opened";
            expectFront(similar, {{similar, form}, {form, MainForm}});
            auto* formChange = form->findChild<QPushButton*>(QStringLiteral("Button4"));
            auto* similarChange = similar->findChild<QPushButton*>(QStringLiteral("Button4"));
            auto* calculate = similar->findChild<QPushButton*>(QStringLiteral("btnScore"));
            ASSERT_TRUE(formChange && similarChange && calculate);
            // The dialog asked for by `asker`: owned by it, modal over both, and pressed around.
            const auto walkNorms = [&](QWidget* asker, QWidget* other, QPushButton* change, bool confirm) {
                // Where the window beside it covers the button, as the user would reach it.
                const auto open = [&] {
                    if (const QPoint at = visibleOn(change); !at.isNull()) {
                        pressAt(at, "«Изменить...»");
                    } else if (pressWindow(asker, "the window that asks") && activeSoon(asker)) {
                        change->click();
                    }
                };
                const bool normsShown = testsupport::onModalOf<TRForm>(open, [&](TRForm* dialog) {
                    const CloseLeftOpen leftDialog{dialog};
                    opened = {form, similar, dialog};
                    const std::string who = "«" + asker->windowTitle().toStdString() + "»";
                    const QList<std::pair<QWidget*, QWidget*>> chain{{dialog, form}, {dialog, similar}, {form, MainForm}};
                    ASSERT_TRUE(activeSoon(dialog));
                    step = "the norms dialog from " + who;
                    expectFront(dialog, chain);
                    expectStack(dialog->windowHandle()->transientParent() == asker->windowHandle(), step + ": not owned by " + who);
                    expectStack(windowowners::blocked(form) && windowowners::blocked(similar) && windowowners::blocked(MainForm),
                                step + ": a window beside it takes input");
                    // A choice the user has not confirmed.
                    for (QAbstractButton* b : dialog->typeGroup->buttons())
                        if (!b->isChecked() && b->isEnabled()) {
                            b->click();
                            break;
                        }
                    const std::pair<int, QString> chosen = stackNormsShown(dialog);
                    for (QWidget* w : {other, asker, static_cast<QWidget*>(MainForm)})
                        if (pressWindow(w, "«" + w->windowTitle().toStdString() + "» under the norms dialog from " + who))
                            expectFront(dialog, chain, false);
                    for (QPushButton* b : {formChange, similarChange})
                        if (const QPoint at = visibleOn(b);
                            !at.isNull() && pressAt(at, "«Изменить...» of «" + b->window()->windowTitle().toStdString() + "» under the dialog from " + who)) {
                            expectFront(dialog, chain, false);
                            expectStack(QApplication::activeModalWidget() == dialog && stackNormsShown(dialog) == chosen,
                                        step + ": the dialog opened again or reloaded under the user");
                        }
                    similar->resultField()->clear();
                    if (const QPoint at = visibleOn(calculate);
                        !at.isNull() && pressAt(at, "«Расчет» of the similar calculation under the dialog from " + who)) {
                        expectFront(dialog, chain, false);
                        expectStack(similar->resultField()->text().isEmpty(), step + ": the similar calculation calculated");
                    }
                    if (pressWindow(dialog, "the norms dialog from " + who)) expectFront(dialog, chain);
                    // The window beside the one that asked pressed last: that one lies under it.
                    if (pressWindow(other, "«" + other->windowTitle().toStdString() + "» under the norms dialog from " + who))
                        expectFront(dialog, chain, false);
                    ASSERT_TRUE(activeSoon(dialog));
                    ASSERT_TRUE(desktop.key(confirm ? "Return" : "Escape"));
                });
                EXPECT_TRUE(normsShown);
                opened = {form, similar};
                step = "the norms dialog from «" + asker->windowTitle().toStdString() + "» closed";
                expectStack(activeSoon(asker), step + ": the keys not back in it");
                // In front, where it lay under the window beside it.
                expectFront(asker);
            };
            walkNorms(similar, form, similarChange, true);
            walkNorms(form, similar, formChange, false);
            walkNorms(similar, form, similarChange, false);
            opened = {form, similar};
            // The similar calculation closed by Escape with the help open: the keys go to its form,
            // not to the help.
            if (pressWindow(similar, "the similar calculation")) expectFront(similar);
            step = "F1 in the similar calculation";
            ASSERT_TRUE(desktop.key("F1"));
            ASSERT_TRUE(helpShown());
            if (pressWindow(similar, "the similar calculation beside the help")) expectFront(similar);
            step = "Escape in the similar calculation";
            ASSERT_TRUE(desktop.key("Escape"));
            ASSERT_TRUE(stackUntil([&] { return !similar->isVisible(); }, kStackHang));
            opened = {form};
            expectFront(form, {{form, MainForm}});
            HelpWindow::instance().close();
            similar->close();
            form->close();
        });
    EXPECT_TRUE(shown);
}

// What the program wrote as warnings while a walk ran (Qt's and its own), but the platform's notes.
QStringList& stackWarnings()
{
    static QStringList written;
    return written;
}
QtMessageHandler stackPreviousHandler = nullptr;
void stackWarningHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith(QLatin1String("This plugin does not support")))
        stackWarnings() << text;
    if (stackPreviousHandler) stackPreviousHandler(type, context, text);
}

// The processor time the program has used, in milliseconds.
double stackCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Presses at random points of the program's visible windows (title bars and their buttons too)
// and random keys, seeded; after each, the program answers and goes idle, the window with the
// keys takes input, every modal window stands above what it blocks, a window that closed with
// the keys gave them to the window it was opened from, and nothing new is written as a warning. The walk is a machine of small steps that never waits inside a step, each taken
// when what it waits for has come (the window manager's answer, the end of a look at the
// program's processor time): each runs in whatever event loop is innermost (a dialog a press
// opened), and a dialog a press closes ends its loop at once, as it does for a user.
class StackRandomWalk : public HelpStackWalk {
protected:
    struct Press {
        std::string what;
        QPoint at;
        const char* key = nullptr;
        QWidget* in = nullptr;  // the window it lands in
    };
    enum Phase { Picking, Settling, Idling, Closing, Done };

    void TearDown() override
    {
        {
            const std::lock_guard<std::mutex> hold(watchLock);
            stopWatch = true;
        }
        watchWake.notify_all();
        if (watchdog.joinable()) watchdog.join();
        desktop.probes.onAnswer = nullptr;
        HelpStackWalk::TearDown();
    }

    // The program's windows a press may land in, from the bottom up as the desktop stacks them;
    // one the desktop does not list (yet) counts as the top.
    QList<QWidget*> pressable() const
    {
        const QList<quint32> order = desktop.stacking();
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized() && w->windowHandle() && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip)
                out << w;
        std::stable_sort(out.begin(), out.end(), [&order](QWidget* a, QWidget* b) {
            const qsizetype ia = order.indexOf(quint32(a->winId())), ib = order.indexOf(quint32(b->winId()));
            return (ia < 0 ? order.size() : ia) < (ib < 0 ? order.size() : ib);
        });
        if (QWidget* popup = QApplication::activePopupWidget()) out << popup;
        return out;
    }

    // A control a user would press in `w`: a button, a field, a list, a box.
    static QWidget* someControl(QWidget* w, QRandomGenerator& random)
    {
        QList<QWidget*> controls;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisibleTo(w) && c->window() == w && c->width() > 2 && c->height() > 2 &&
                (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                 qobject_cast<QAbstractItemView*>(c) || qobject_cast<QTabBar*>(c) || qobject_cast<QAbstractSpinBox*>(c)))
                controls << c;
        return controls.isEmpty() ? nullptr : controls[random.bounded(int(controls.size()))];
    }

    Press pick()
    {
        static const char* const keys[] = {"Escape", "Return", "Tab", "F1", "alt+F4"};
        QWidget* active = QApplication::activeWindow();
        if (random.bounded(4) == 0) {
            const char* key = keys[random.bounded(int(std::size(keys)))];
            // Alt+F4 on the main window would end the walk's program; the desktop's active window
            // counts too: it is the one the key closes.
            if (!std::strcmp(key, "alt+F4") &&
                (!active || active == MainForm || desktop.active() == quint32(MainForm->winId()) || !desktop.active()))
                key = "Escape";
            return {std::string("key ") + key, {}, key};
        }
        const QList<QWidget*> windows = pressable();
        if (windows.isEmpty()) return {"key Escape", {}, "Escape"};
        // The window on top of the modal ones (or the popup) most often, any other at times.
        QWidget* modal = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        QWidget* w = modal && modal->isVisible() && random.bounded(3) ? modal : windows[random.bounded(int(windows.size()))];
        const QRect frame = w->windowType() == Qt::Popup ? w->geometry() : stackFrame(w);
        QRect area = frame.intersected(ScreenArea(w));
        // The main window's title bar and menus end the walk's program (Выход, its close).
        if (w == MainForm) area.setTop(MainForm->geometry().top() + 40);
        if (area.isEmpty()) return {"key Tab", {}, "Tab"};
        QPoint at(area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height()));
        // Mostly on a control, where the program does something with the press (not the main
        // window's: its tools open and end what the walk holds).
        if (w != MainForm && random.bounded(3))
            if (QWidget* c = someControl(w, random)) {
                const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
                const QPoint inside(r.left() + 1 + random.bounded(r.width() - 2), r.top() + 1 + random.bounded(r.height() - 2));
                if (area.contains(inside)) at = inside;
            }
        // Only what the desktop shows of the window there: the press lands in the one on top.
        QWidget* top = nullptr;
        for (QWidget* o : windows)
            if ((o->windowType() == Qt::Popup ? o->geometry() : stackFrame(o)).contains(at)) top = o;
        if (top == MainForm && at.y() < MainForm->geometry().top() + 40) return {"key Tab", {}, "Tab"};
        const bool inFrame = top && top->windowType() != Qt::Popup && !top->geometry().contains(at);
        // Not the title bar's window menu and buttons but its close: a window minimised takes the
        // program with it (openbox minimises a window with those it stands over), and the walk has
        // no taskbar to bring it back from; Alt+F4 closes as the close button does.
        if (inFrame && at.y() < top->geometry().top()) {
            const QRect title = stackFrame(top);
            at.setX(std::clamp(at.x(), title.left() + 30, std::max(title.left() + 30, title.right() - 100)));
        }
        QWidget* control = top ? top->childAt(top->mapFromGlobal(at)) : nullptr;
        const std::string name = top ? "«" + top->windowTitle().left(30).toStdString() + "»" +
                                           (control ? " " + std::string(control->metaObject()->className()) + " " +
                                                          control->objectName().toStdString()
                                                    : std::string(inFrame ? " frame" : ""))
                                     : std::string("outside");
        return {"press " + name + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()), at, nullptr, top};
    }

    // On a fresh start (nothing copied, the clipboard and the selection nobody's; what the walks
    // before copied given up): Ctrl+V, Shift+Insert and the middle button in the report's text,
    // which Qt's own paste ended the program with. The report stays as it was written.
    void pasteNothingIntoTheReport()
    {
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear(QClipboard::Clipboard);
        clipboard->clear(QClipboard::Selection);
        ReportWindow& report = ReportWindow::instance();
        QWidget* before = QApplication::activeWindow();
        QTextEdit* text = report.editor();
        const QString written = text->toHtml();
        ASSERT_TRUE(press(text, "the report's text"));
        ASSERT_TRUE(activeSoon(&report)) << order();
        const QMimeData* held = clipboard->mimeData();
        std::cout << "[ random   ] pasted into the report: a clipboard of " << (held ? held->formats().size() : 0) << " formats\n";
        for (const char* key : {"ctrl+v", "shift+Insert"}) EXPECT_TRUE(desktop.key(key)) << key << " in the report";
        EXPECT_TRUE(desktop.click(visibleOn(text), 2)) << "the middle button in the report";
        EXPECT_EQ(text->toHtml(), written) << "nothing to paste changed the report";
        // The walk goes on from the window that had the keys.
        if (before && before != &report && before->isVisible()) {
            EXPECT_TRUE(pressWindow(before, "back to the window that had the keys"));
            EXPECT_TRUE(activeSoon(before)) << order();
        }
    }

    // A fault: printed with the seed and the presses before it, so that it replays.
    void violation(const std::string& what)
    {
        ++violations;
        const std::lock_guard<std::mutex> hold(lastLock);
        std::cout << "[ random   ] seed " << seed << " on " << screenText << ", press " << done << ": " << what;
        // The presses that led to it, once for a run of presses that find faults.
        if (done != lastShown && done - 1 != lastShown) {
            std::cout << "\n[ random   ] the last presses:";
            for (const std::string& p : last) std::cout << "\n[ random   ]   " << p;
        }
        lastShown = done;
        std::cout << std::endl;
    }

    static bool apart(const QWidget* w) { return qobject_cast<const HelpWindow*>(w) || qobject_cast<const ReportWindow*>(w); }
    // The window `w` stands on: the one a press opened it from, else its parent's, else the one
    // the desktop keeps it over; null for none.
    QWidget* ownerOf(const QWidget* w) const
    {
        if (apart(w)) return nullptr;  // the help and the report stand on none
        if (const auto from = openedFrom.find(w); from != openedFrom.end() && from->second.first == w && from->second.second)
            return from->second.second;
        if (QWidget* parent = w->parentWidget()) return parent->window();
        const QWindow* over = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
        for (QWidget* o : QApplication::topLevelWidgets())
            if (over && o->windowHandle() == over) return o;
        return nullptr;
    }
    // The windows `w` stands on, nearest first (a window noted as opened from one that stands on
    // it ends the chain).
    QList<const QWidget*> owners(const QWidget* w) const
    {
        QList<const QWidget*> chain;
        for (const QWidget* o = ownerOf(w); o && o != w && !chain.contains(o); o = ownerOf(o)) chain << o;
        return chain;
    }
    bool standsOn(const QWidget* w, const QWidget* under) const { return owners(w).contains(under); }

    // Whether the modal window `modal` blocks `w`, as on the program's own platform: every
    // window of the program but the help and the report (apart, as programs of their own) and
    // those that stand on it; a modal window of the help's or the report's own blocks the
    // windows it stands on.
    bool blocks(const QWidget* modal, const QWidget* w) const
    {
        if (w == modal || standsOn(w, modal)) return false;
        const QList<const QWidget*> modalOwners = owners(modal), standing = owners(w);
        if (apart(modal) || std::any_of(modalOwners.begin(), modalOwners.end(), apart)) return modalOwners.contains(w);
        return !apart(w) && std::none_of(standing.begin(), standing.end(), apart);
    }

    // The program's windows a user sees: shown, not minimised, no popup or tooltip.
    static QList<QWidget*> shownWindows()
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized() && w->windowHandle() && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip)
                out << w;
        return out;
    }

    // What holds once the desktop and the program are done with a press: the keys in a window
    // no modal window blocks, every modal window above what it blocks, and where the window with
    // the keys closed, the keys in the window it was opened from.
    void check()
    {
        const QList<QWidget*> windows = shownWindows();
        // The window that had the keys closed and nothing new came: the keys went to the window
        // it was opened from (its nearest one still shown), or to a modal window that blocks that.
        QWidget* opener = nullptr;
        if (hadKeys && !hadKeys->isVisible() && std::all_of(windows.begin(), windows.end(), [this](QWidget* w) { return wasShown.contains(w); }))
            for (const QWidget* o : owners(hadKeys))
                if (o->isVisible()) {
                    opener = const_cast<QWidget*>(o);
                    break;
                }
        const std::string closed = hadKeys ? hadKeys->windowTitle().toStdString() : std::string();
        noteOpened(windows);
        const QList<quint32> stacking = desktop.stacking();
        QWidget* keys = QApplication::activeWindow();
        QWidget* desktopKeys = nullptr;
        for (QWidget* w : windows)
            if (quint32(w->winId()) == desktop.active()) desktopKeys = w;
        for (QWidget* w : windows) {
            if (!w->isModal()) continue;
            for (QWidget* k : {keys, desktopKeys})
                if (k && blocks(w, k)) {
                    violation("the keys in «" + k->windowTitle().toStdString() + "» (" + (k == keys ? "the program's" : "the desktop's") +
                              ") beside the modal «" + w->windowTitle().toStdString() + "», which blocks it: " + order());
                    break;
                }
            for (QWidget* under : windows)
                if (blocks(w, under) && stacking.contains(quint32(under->winId())) && !desktop.above(w, under))
                    violation("«" + w->windowTitle().toStdString() + "» behind «" + under->windowTitle().toStdString() +
                              "», which it blocks: " + order());
        }
        if (keys && windowowners::blocked(keys))
            violation("the keys in «" + keys->windowTitle().toStdString() + "», which a modal window blocks: " + order());
        if (opener)
            for (QWidget* k : {keys, desktopKeys})
                if (k != opener && !(k && k->isModal() && blocks(k, opener))) {
                    violation("«" + closed + "» closed, the keys in «" + (k ? k->windowTitle().toStdString() : std::string("none")) + "» (" +
                              (k == keys ? "the program's" : "the desktop's") + "), not in «" + opener->windowTitle().toStdString() +
                              "», which it was opened from: " + order());
                    break;
                }
        hadKeys = keys;
        wasShown = QSet<QWidget*>(windows.begin(), windows.end());
        if (stackWarnings().size() > warned) {
            violation("written: " + stackWarnings().mid(warned).join(QStringLiteral(" | ")).toStdString());
            warned = int(stackWarnings().size());
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle() && w != MainForm && !w->windowTitle().isEmpty())
                seen.insert((w->isModal() ? "modal " : "") + w->windowTitle().left(50).toStdString());
    }

    // The windows that came since the last look, each from the window the press was made in
    // (the platform's own rule: a window opened from a window stands on it, whatever it is tied
    // to here); those gone are forgotten, to be noted again as they come back.
    void noteOpened(const QList<QWidget*>& windows)
    {
        for (auto it = openedFrom.begin(); it != openedFrom.end();)
            it = !it->second.first || !windows.contains(it->second.first.data()) ? openedFrom.erase(it) : std::next(it);
        for (QWidget* w : windows)
            if (!openedFrom.count(w)) openedFrom[w] = {w, pressedIn && pressedIn != w ? pressedIn : nullptr};
        opened.clear();
        for (QWidget* w : windows)
            if (w != MainForm && w != &HelpWindow::instance()) opened << w;
    }

    // The event loop's beat: the gap between two is a time the program did not answer in.
    void beat()
    {
        const qint64 now = clock.elapsed();
        lastTick = now;
        if (phase == Settling || phase == Idling) longestGap = std::max(longestGap, now - tickAt);
        tickAt = now;
        // A window manager that stopped answering sends nothing to step on.
        if (phase == Settling && pressClock.elapsed() > kStackHang) next();
    }

    void step()
    {
        stepTimer.stop();  // a step due later is this one, come sooner
        switch (phase) {
        case Picking: return pickPress();
        case Settling: return settling();
        case Idling: return idling();
        case Closing: return closing();
        case Done: return;
        }
    }
    // The next step, once the event loop has taken in what was posted before (one at a time).
    void next()
    {
        if (stepPosted) return;
        stepPosted = true;
        QMetaObject::invokeMethod(
            &stepTimer,
            [this] {
                stepPosted = false;
                step();
            },
            Qt::QueuedConnection);
    }
    // The next step `ms` from now.
    void later(int ms) { stepTimer.start(ms); }

    void pickPress()
    {
        if (done >= roundEnd || !base || !base->isVisible()) {
            phase = Closing;
            closeTries = 0;
            return next();
        }
        const Press p = pick();
        pressedIn = p.key ? QApplication::activeWindow() : p.in;
        ++done;
        if (std::getenv("TOLMAR_WALK_VERBOSE")) std::cout << "[ random   ] " << done << ": " << p.what << std::endl;
        {
            const std::lock_guard<std::mutex> hold(lastLock);
            last.push_back(p.what);
            if (last.size() > 12) last.pop_front();
        }
        pressClock.start();
        longestGap = 0;
        if (!(p.key ? desktop.sendKey(p.key) : desktop.sendClick(p.at))) violation("the display refused the press");
        beginSettle(Idling);
    }

    // The window manager and the program done with what came before: the stacking the same
    // across three rounds of both (as HelpStackWalk's settle, in steps).
    void beginSettle(Phase then)
    {
        afterSettle = then;
        stackBefore = desktop.stacking();
        same = rounds = 0;
        probe = desktop.probes.send();
        phase = Settling;
    }
    // On the window manager's answer, which comes to the program behind everything the display
    // sent it before; this step runs once what that posted is taken in.
    void settling()
    {
        if (!desktop.probes.answered(probe)) {
            if (pressClock.elapsed() > kStackHang) {
                desktop.probes.end(probe);
                violation("the desktop stopped answering: " + order());
                settled(false);
            }
            return;
        }
        desktop.probes.end(probe);
        const QList<quint32> now = desktop.stacking();
        same = now == stackBefore ? same + 1 : 0;
        stackBefore = now;
        if (same >= 3 || ++rounds >= 40) return settled(same >= 3);
        probe = desktop.probes.send();
    }
    void settled(bool steady)
    {
        if (afterSettle == Closing) {
            phase = Closing;
            return next();
        }
        if (!steady) violation("the stacking never settles: " + order());
        looks = 0;
        idleCpu = stackCpuMs();
        idleFrom = clock.elapsed();
        phase = Idling;
        later(60);
    }

    // Idle once it has answered: a short look, longer ones only while it is busy, 2 s at most.
    void idling()
    {
        const qint64 wall = clock.elapsed() - idleFrom, look = looks ? 250 : 60;
        if (wall < look) return later(int(look - wall));
        const bool idle = stackCpuMs() - idleCpu < 0.15 * double(wall);
        if (!idle && ++looks < 8) {
            idleCpu = stackCpuMs();
            idleFrom = clock.elapsed();
            return later(250);
        }
        if (!idle) violation("still busy 2 s after it answered: " + order());
        if (longestGap > answerMs) violation("no answer for " + std::to_string(longestGap) + " ms");
        slowest = std::max(slowest, longestGap);
        check();
        phase = Picking;
        next();
    }

    // The round's end (the presses made, or its form closed): what it left open closed from the
    // top, one window a step, each once the desktop is done with the one before.
    void closing()
    {
        pressedIn = nullptr;
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup && (!modal || modal == base || !modal->isVisible())) {
            phase = Done;
            ticker.stop();
            stepTimer.stop();
            loop.quit();
            return;
        }
        if (++closeTries > 40) {
            // Its loop runs above the walk's own, which cannot come back: the walk ends here.
            violation("what the round left open does not close: " + order());
            std::cout << "[ random   ] " << violations << " violations in " << done << " presses (seed " << seed
                      << "); the walk ends" << std::endl;
            std::_Exit(3);
        }
        // A record typed into a table of it that cannot be stored keeps it open (as it keeps it
        // for the user, with a message): the walk's edits are dropped.
        if (!popup && closeTries > 2)
            for (DbGrid* grid : modal->findChildren<DbGrid*>())
                if (DbTable* t = grid->table(); t && t->state() != DbState::Browse && t->state() != DbState::Inactive) t->cancel();
        if (popup) popup->close();
        else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
        pressClock.start();
        beginSettle(Closing);
    }

    // Presses beside the windows open now (`under` the modal window under them) until the round's
    // share is made or `under` closes.
    void walkRound(QWidget* under)
    {
        base = under;
        roundEnd = std::min(total, done + std::max(1, total / 6));
        phase = Picking;
        stackPreviousHandler = qInstallMessageHandler(stackWarningHandler);
        ticker.start();
        next();
        loop.exec();
        qInstallMessageHandler(stackPreviousHandler);
    }

    // A program that stopped answering never comes back to the walk's steps: its seed and last
    // presses are printed from aside and the walk ends.
    void watch()
    {
        watchdog = std::thread([this] {
            std::unique_lock<std::mutex> hold(watchLock);
            while (!watchWake.wait_for(hold, std::chrono::milliseconds(500), [this] { return bool(stopWatch); })) {
                const int p = phase;
                if (p != Done && clock.elapsed() - lastTick > kStackHang / 2) {
                    violation("the program stopped answering for " + std::to_string((clock.elapsed() - lastTick) / 1000) + " s");
                    std::cout << "[ random   ] " << violations << " violations in " << done << " presses (seed " << seed
                              << "); the walk ends" << std::endl;
                    std::_Exit(3);
                }
            }
        });
    }

    QRandomGenerator random;
    quint32 seed = 0;
    int total = 0, roundEnd = 0, done = 0, lastShown = -1, violations = 0, warned = 0, closeTries = 0, same = 0, rounds = 0, looks = 0;
    qint64 answerMs = 2000, longestGap = 0, slowest = 0, tickAt = 0, idleFrom = 0;
    double idleCpu = 0;
    std::atomic<int> phase{Done};
    std::atomic<qint64> lastTick{0};
    std::atomic<bool> stopWatch{false};
    std::thread watchdog;
    std::mutex watchLock;
    std::condition_variable watchWake;  // the walk's end, told to the watchdog
    Phase afterSettle = Idling;
    bool stepPosted = false;
    QList<quint32> stackBefore;
    walk::DesktopProbes::Probe probe;
    QElapsedTimer clock, pressClock;
    QTimer ticker, stepTimer;
    QEventLoop loop;
    QPointer<QWidget> base;
    std::mutex lastLock;
    std::deque<std::string> last;
    std::set<std::string> seen;  // the windows the walk saw open
    // Each window seen open, by the window it was opened from.
    std::map<const QWidget*, std::pair<QPointer<QWidget>, QPointer<QWidget>>> openedFrom;
    QPointer<QWidget> pressedIn;  // the window the last press was made in (the one with the keys for a key)
    QPointer<QWidget> hadKeys;  // the window with the keys at the last look
    bool pastedNothing = false;  // into the report, once it first showed
    QSet<QWidget*> wasShown;  // the windows shown at the last look
};

// Beside the main window, the help and the report, two forms in turn (the sphere's and complex 9),
// each with its similar calculation, and the settings: a seeded walk of presses and keys
// (TOLMAR_WALK_SEED, TOLMAR_WALK_PRESSES), a share of it in each, the next opened as the walk ends
// or closes one. The default seed, 31, reaches on both screens a similar calculation pressed
// beside its host's «Параметры подбора.» and norms dialog, where a similar not blocked by them
// took the keys and came over them.
TEST_F(StackRandomWalk, PressesAtRandomPointsAndKeys)
{
    testsupport::ShellDialogsInstalled dialogs;
    msg::Recorder rec;
    InstallSettingsDialog();
    const char* givenSeed = std::getenv("TOLMAR_WALK_SEED");
    seed = givenSeed ? quint32(std::strtoul(givenSeed, nullptr, 10)) : 31u;
    const char* givenCount = std::getenv("TOLMAR_WALK_PRESSES");
    total = givenCount ? std::atoi(givenCount) : 300;
    if (const char* ms = std::getenv("TOLMAR_WALK_ANSWER_MS")) answerMs = std::atoi(ms);
    std::cout << "[ random   ] seed " << seed << ", " << total << " presses on " << screenText << '\n';
    stackWarnings().clear();
    random.seed(seed);
    clock.start();
    lastTick = clock.elapsed();
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [this] { beat(); });
    stepTimer.setSingleShot(true);
    stepTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&stepTimer, &QTimer::timeout, [this] { step(); });
    desktop.probes.onAnswer = [this] {
        if (phase == Settling) next();
    };
    watch();
    const struct {
        QString form, item, similar;
    } pairs[] = {
        {app::calcFormByClass(QStringLiteral("TSferaFrm"))->listText(), QStringLiteral("popPSferaFm"), QStringLiteral("TPSferaFm")},
        {QString::fromUtf8(kStackGridForm), QStringLiteral("popHorSet2F"), QStringLiteral("THorSet2F")},
    };
    for (int round = 0; done < total && round < total; ++round) {
        // Every third round in the settings, opened from the main window.
        if (round % 3 == 2) {
            const bool shown = testsupport::onModalOf<TParPrFrm>([] { MainForm->N50Click(); }, [&](TParPrFrm* settings) {
                const CloseLeftOpen left{settings};
                ASSERT_TRUE(activeSoon(settings));
                pressedIn = nullptr;
                noteOpened(shownWindows());
                walkRound(settings);
                if (settings->isVisible()) settings->reject();
            });
            ASSERT_TRUE(shown);
            continue;
        }
        const auto& pair = pairs[round % 3];
        const bool shown = testsupport::onModalOf<TCalcForm>(
            [&pair] { MainForm->OpenCalculationForm(pair.form); },
            [&](TCalcForm* form) {
                const CloseLeftOpen left{form};
                if (!activeSoon(form)) {
                    violation("the form opened has not the keys: " + order());
                    return;
                }
                auto* similar = openSimilar(form, pair.item, pair.similar);
                ASSERT_TRUE(similar);
                const CloseLeftOpen leftSimilar{similar};
                ASSERT_TRUE(activeSoon(similar));
                pressedIn = nullptr;
                noteOpened(shownWindows());
                openedFrom[similar].second = form;
                if (!HelpWindow::instance().isVisible()) {
                    ASSERT_TRUE(desktop.key("F1"));
                }
                // The report, written from the form, stands among them too.
                if (!ReportWindow::instance().isVisible() && form->ButtonFrame1->btnReport->isEnabled() &&
                    press(form->ButtonFrame1->btnReport, "the form's report")) {
                    EXPECT_TRUE(stackUntil([] { return ReportWindow::instance().isVisible(); }, kStackHang));
                }
                if (!pastedNothing && ReportWindow::instance().isVisible()) {
                    pastedNothing = true;
                    pasteNothingIntoTheReport();
                }
                walkRound(form);
                if (similar->isVisible()) similar->close();
                if (form->isVisible()) form->close();
            });
        ASSERT_TRUE(shown);
    }
    phase = Done;
    std::string windows;
    for (const std::string& w : seen) windows += "\n[ random   ]   " + w;
    std::cout << "[ random   ] the windows it saw open:" << windows << '\n';
    std::cout << "[ random   ] " << violations << " violations in " << done << " presses (seed " << seed << "), the slowest answer "
              << slowest << " ms\n";
    EXPECT_TRUE(pastedNothing) << "the report never showed";
    faults += violations;
    presses += done;
    EXPECT_EQ(violations, 0) << "replay with TOLMAR_WALK_SEED=" << seed;
}

}  // namespace

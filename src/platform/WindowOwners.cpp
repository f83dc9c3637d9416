#include "WindowOwners.h"

#include "DesktopTies.h"
#include "WindowWidget.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace windowowners {
namespace {

const char* const kBlocked = "windowOwnersBlocked";
const char* const kOverProgram = "windowOwnersOverProgram";
// The owner this rule gave a modal window at its last opening, not one the code gave it.
const char* const kOwnedHere = "windowOwnersOwnedHere";

QPointer<QWidget>& programWindow()
{
    static QPointer<QWidget> window;
    return window;
}

bool usableOwner(const QWidget* owner, const QWidget* window)
{
    return owner && owner != window && owner->isVisible() && !window->isAncestorOf(owner) &&
           owner->windowType() != Qt::Popup && owner->windowType() != Qt::ToolTip;
}

// The window a window shown modally stands on: its parent's, the one it was given, else the
// window the user was in (the modal window on top, the program's window, when none is active).
QWidget* standingOn(QWidget* window)
{
    if (QWidget* parent = window->parentWidget()) return parent->window();
    if (const QWindow* given = window->windowHandle()->transientParent(); given && !window->property(kOwnedHere).toBool())
        if (QWidget* w = widgetOfWindow(given)) return w;
    // Not the help: it asks nothing; what opens while it has the keys stands on the window below.
    if (QWidget* active = QApplication::activeWindow(); usableOwner(active, window) && !active->property(kOverProgram).toBool())
        return active->window();
    for (QWidget* w : {QApplication::activeModalWidget(), programWindow().data()})
        if (usableOwner(w, window)) return w->window();
    return nullptr;
}

// Modal to the window it stands on and those under it (not to the whole program), owned by it.
void ownModal(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (window->windowModality() != Qt::ApplicationModal) return;
    QWidget* owner = standingOn(window);
    if (!owner || !owner->windowHandle()) return;  // nothing under it yet (a start-up question)
    // Each opening stands on the window that asks then: a shared dialog asked for by another
    // window before is not left on that one (nor on one since hidden).
    if (!handle->transientParent() || window->property(kOwnedHere).toBool()) {
        window->setProperty(kOwnedHere, true);
        handle->setTransientParent(owner->windowHandle());
    }
    // As exec() found it: exec() takes the modality back once it returns, and the next showing
    // is owned by the window it then stands on.
    const bool set = window->testAttribute(Qt::WA_SetWindowModality);
    window->setWindowModality(Qt::WindowModal);
    window->setAttribute(Qt::WA_SetWindowModality, set);
    handle->setModality(Qt::WindowModal);
}

// The window a window owned by none was opened from last, kept by that window.
class OpenerNote : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> opener;
};

// The window shown beside `owner` last (a similar calculation beside its form, and the one beside
// that), `owner` itself when none.
QWidget* lastBeside(QWidget* owner, const QWidget* window)
{
    for (bool found = true; found;) {
        found = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window && w->isVisible() && w->windowHandle() && !w->isModal() &&
                (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) &&
                w->windowHandle()->transientParent() == owner->windowHandle()) {
                owner = w;
                found = true;
                break;
            }
        }
    }
    return owner;
}

// The window the desktop is to keep `window` over where Qt tells it none or the wrong one. Qt
// names the owner of a dialog, not of a window (a calculation form); a dialog of no owner it
// names the program's leader, which the desktop keeps it over no window for. A window owned by
// none (the help, the report) stands on the program's window, so that a press on the program's
// window never hides it. A window beside its owner (a similar calculation) stands on the owner,
// and a modal window on the last window beside its owner: the desktop brings a pressed window
// forward with what stands on it, so that a press on any window it blocks leaves it in front.
QWidget* desktopOwner(QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const Qt::WindowType type = handle->type();
    if (type != Qt::Window && type != Qt::Dialog) return nullptr;
    if (!handle->transientParent()) {
        QWidget* program = programWindow();
        return handle->modality() == Qt::NonModal && usableOwner(program, window) ? program : nullptr;
    }
    QWidget* owner = widgetOfWindow(handle->transientParent());
    if (!owner) return nullptr;
    if (handle->modality() == Qt::NonModal) return type == Qt::Window ? owner : nullptr;
    QWidget* top = lastBeside(owner, window);
    return type == Qt::Window || top != owner ? top : nullptr;
}

// The window that opened `window`: the one noted for it (the help, the report), else its owner.
QWidget* openerOf(const QWidget* window)
{
    for (const QObject* o : window->children())
        if (auto* note = dynamic_cast<const OpenerNote*>(o)) return note->opener;
    if (const QWindow* handle = window->windowHandle(); handle && handle->transientParent())
        if (QWidget* owner = widgetOfWindow(handle->transientParent())) return owner;
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

class Owners : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Owners(QObject* parent) : QObject(parent) { qApp->installNativeEventFilter(this); }
    // A child of the application, deleted as it is destroyed: qApp is null by then, and the
    // event dispatcher, if any is left, is told by the filter's own destructor.
    ~Owners() override
    {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Which window has the keys, and which let them go as it was being hidden.
        if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            auto* window = static_cast<QWidget*>(watched);
            if (type == QEvent::WindowDeactivate) {
                // Some platforms let the keys go as the window is hidden, before it is told so.
                if (window->isHidden()) closingWithKeys_ = window;
                return false;
            }
            lastActive_ = window;
            // The desktop's own choice, come after the keys were given back (the window it kept
            // the closed one over, the help or the report it had last): the keys back once more.
            if (QWidget* to = keysBack_) {
                keysBack_ = nullptr;
                if (window != to && desktopsChoice(window)) activateLater(to);
            }
            return false;
        }
        if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) {
            if (watched->isWindowType()) watched->setProperty(kBlocked, type == QEvent::WindowBlocked);
            return false;
        }
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::Hide) {
            if (window->isWindow()) giveKeysBack(window);
            return false;
        }
        if (!window->isWindow() || !window->windowHandle()) return false;
        // Before Qt shows its window: the modality and the owner count from the first moment.
        if (window->testAttribute(Qt::WA_ShowModal)) ownModal(window);
        if (QWidget* owner = desktopOwner(window)) {
            // Qt takes the desktop's owner away as it shows a window: told once it has.
            const QPointer<QWidget> kept(window), over(owner);
            QMetaObject::invokeMethod(
                this,
                [kept, over] {
                    if (kept && over && kept->isVisible()) desktopties::tie(kept, over);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

    // Qt asks the desktop to activate a window pressed, though a modal window blocks it; the
    // desktop gives the keys to the modal window it keeps over that window, and Qt drops the
    // press anyway.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        QWidget* pressed = desktopties::pressedWindow(type, message);
        return pressed && blocked(pressed->window());
    }

private:
    // A window that had the keys closes: they go to the window that opened it, brought in front
    // by the desktop where it lies under another (or to the modal window over it), never to the
    // window the desktop would choose (the help, the one the closed window was kept over).
    void giveKeysBack(QWidget* window)
    {
        const bool hadKeys = closingWithKeys_ == window ||
                             (lastActive_ == window && (!QApplication::activeWindow() || QApplication::activeWindow() == window));
        closingWithKeys_ = nullptr;
        const Qt::WindowType kind = window->windowType();
        if (!hadKeys || kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::SplashScreen) return;
        QWidget* opener = openerOf(window);
        if (!opener || opener == window || !opener->isVisible() || opener->isMinimized()) return;
        keysBack_ = opener;
        keptOver_ = lastBeside(opener, window);
        activateLater(opener, window);
    }
    // Once the closed window has let go: to `to`, or to the modal window over it, unless the keys
    // went on elsewhere meanwhile; asked of the desktop also where they are there already, as it
    // leaves that window where it lies.
    void activateLater(QWidget* to, QWidget* closed = nullptr)
    {
        const QPointer<QWidget> gone(closed);
        QTimer::singleShot(0, to, [self = QPointer<Owners>(this), to, gone] {
            if (!self) return;
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* target = blocked(to) && modal && modal->isVisible() ? modal : to;
            QWidget* active = QApplication::activeWindow();
            if (active == target) self->keysBack_ = nullptr;
            if (active && active != gone && active != target && active != to && !self->desktopsChoice(active)) return;
            if (target->isVisible()) target->activateWindow();
        });
    }
    // A window the desktop gives the keys to as one closes, where they do not belong.
    bool desktopsChoice(const QWidget* window) const { return window == keptOver_ || window->property(kOverProgram).toBool(); }

    QPointer<QWidget> keysBack_;  // the window a closed window gave the keys back to, until the next activation
    QPointer<QWidget> keptOver_;  // the window the desktop kept the closed one over
    QPointer<QWidget> lastActive_;  // the window that had the keys last
    QPointer<QWidget> closingWithKeys_;  // a window that let the keys go as it was being hidden
};

}  // namespace

QObject* install()
{
    auto* owners = new Owners(qApp);
    qApp->installEventFilter(owners);
    return owners;
}

void setProgramWindow(QWidget* window) { programWindow() = window; }

void setOpener(QWidget* window, QWidget* opener)
{
    OpenerNote* note = nullptr;
    for (QObject* o : window->children())
        if (auto* n = dynamic_cast<OpenerNote*>(o)) note = n;
    if (!note) note = new OpenerNote(window);
    note->opener = opener && opener->window() != window ? opener->window() : nullptr;
}

void keepOverProgram(QWidget* window)
{
    window->setProperty(kOverProgram, true);
    // A desktop minimises a window with the window it keeps it over: no minimise button that
    // would take the whole program down.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

bool blocked(const QWidget* window)
{
    const QWindow* handle = window ? window->window()->windowHandle() : nullptr;
    return handle && handle->property(kBlocked).toBool();
}

}  // namespace windowowners

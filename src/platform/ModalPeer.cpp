#include "ModalPeer.h"

#include "DesktopTies.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace modalpeer {
namespace {

// A message box is there for a moment: the peer keeps its place while one is up.
bool isPassing(const QWidget* w) { return w->inherits("QMessageBox"); }

// Whether the modal window keeps the user from `window`.
bool blocks(const QWidget* modal, const QWidget* window)
{
    if (modal->windowModality() == Qt::ApplicationModal) return true;
    if (modal->windowModality() != Qt::WindowModal) return false;
    // Modal to the windows it stands over: its parents' and those its desktop window is kept over.
    for (const QWidget* p = modal->parentWidget(); p; p = p->parentWidget())
        if (p->window() == window) return true;
    const QWindow* handle = window->windowHandle();
    for (const QWindow* p = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr; p && handle;
         p = p->transientParent())
        if (p == handle) return true;
    return false;
}

// The shown windows of the program the modal window blocks, but for the peer and the modal
// window's own windows (the peers it took).
QList<QWidget*> blockedBy(const QWidget* modal, const QWidget* peer)
{
    QList<QWidget*> blocked;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = t->windowType();
        if (t == modal || t == peer || (type != Qt::Window && type != Qt::Dialog) || !t->isVisible() || t->isMinimized() ||
            isPassing(t) || modal->isAncestorOf(t) || peer->isAncestorOf(t))
            continue;
        if (blocks(modal, t)) blocked << t;
    }
    return blocked;
}

// The window the desktop keeps the peer over, with the windows kept over it. Over the one window
// the modal window blocks (the main window, with a form from a list or a dialog over it): a click
// there leaves the peer in view, one on the modal window brings that window in front. Where the
// modal window blocks more (a dialog over a form), over the modal window itself: a click on a
// blocked window gives the modal window the focus, which brings it and its own forward, and
// nothing kept over the main window alone would stay over the form too. Null with no modal window.
QWidget* servedWindow(QWidget* peer)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == peer || peer->isAncestorOf(modal)) return nullptr;
    const QList<QWidget*> blocked = blockedBy(modal, peer);
    if (blocked.isEmpty()) return nullptr;
    return blocked.size() == 1 ? blocked.front() : modal;
}

// The peer's tie to the window the desktop keeps it over. Kept over the modal window, the peer
// would cover it for good where they overlap: a press on the modal window brings that window in
// front of the peer, the tie taken off for the moment (a desktop keeps a window over the one it
// is tied to).
class Tie : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Tie(QWidget* peer) : QObject(peer), peer_(peer)
    {
        qApp->installNativeEventFilter(this);
        peer->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus) peerActive_ = focus == peer_->windowHandle();
        });
    }
    ~Tie() override { qApp->removeNativeEventFilter(this); }

    static Tie* of(QWidget* peer)
    {
        for (QObject* child : peer->children())
            if (auto* t = dynamic_cast<Tie*>(child)) return t;
        return new Tie(peer);
    }

    // Names the window to keep the peer over; `shown`: the peer has just shown, and Qt took the
    // name away.
    void keep(bool shown)
    {
        QWidget* owner = peer_->isVisible() && !peer_->isMinimized() ? servedWindow(peer_) : nullptr;
        QWindow* watched = owner && owner == QApplication::activeModalWidget() ? owner->windowHandle() : nullptr;
        if (watched != watched_) {
            if (watched_) watched_->removeEventFilter(this);
            if (watched) watched->installEventFilter(this);
            watched_ = watched;
        }
        if (!peer_->isVisible() || (!shown && owner == owner_ && peer_->winId() == named_)) return;
        owner_ = owner;
        named_ = peer_->winId();
        // Tied once the desktop has taken in where the owner is kept: the other way round it lost the tie.
        if (watched && desktopties::keepOverProgram(owner)) {
            desktopties::tie(peer_, nullptr);
            desktopties::afterDesktop(this, [this] {
                if (owner_ && peer_->isVisible() && owner_ == servedWindow(peer_)) desktopties::tie(peer_, owner_);
            });
            return;
        }
        desktopties::tie(peer_, owner);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == peer_ && event->type() == QEvent::WindowStateChange) {
            const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
            if (peer_->isMinimized() && !was) minimised();
            else if (!peer_->isMinimized() && was) keep(true);  // restored: kept with its window again
            return false;
        }
        if (event->type() != QEvent::MouseButtonPress || watched != watched_ || !tiedToModal()) return false;
        // Each step once the desktop has taken in the one before: told at once, a desktop takes
        // the two changes of the tie for none.
        desktopties::tie(peer_, nullptr);
        desktopties::afterDesktop(this, [this] {
            if (!tiedToModal()) return;
            owner_->raise();
            desktopties::afterDesktop(this, [this] {
                if (tiedToModal() && owner_ == servedWindow(peer_)) desktopties::tie(peer_, owner_);
            });
        });
        return false;
    }

    // A click on a window the modal window blocks gives the modal window the focus, but a desktop
    // does not always bring it forward with it (it weighs the time of the request against the
    // click's): brought forward, with the peer over it, once the program has passed it the focus.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!tiedToModal()) return false;
        QWidget* clicked = desktopties::pressedWindow(type, message);
        if (!clicked || clicked == owner_ || clicked == peer_ || owner_->isAncestorOf(clicked) || !clicked->isWindow() ||
            !blocks(owner_, clicked))
            return false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (tiedToModal()) owner_->raise();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool tiedToModal() const { return watched_ && owner_ && peer_->isVisible() && !peer_->isMinimized(); }

    // A desktop minimises a window with the window it is kept over and all kept over that: the
    // peer minimised by the user (it had the focus) took the whole program down. The peer alone
    // stays minimised, untied; the windows it was kept with come back.
    void minimised()
    {
        QPointer<QWidget> owner = owner_.data();
        if (!owner || !peerActive_) return;  // not tied, or the program was minimised as a whole
        owner_ = nullptr;
        named_ = 0;
        desktopties::tie(peer_, nullptr);
        desktopties::afterDesktop(this, [owner] {
            QWidget* back = QApplication::activeModalWidget();
            if (!back) back = owner;
            if (!back) return;
            if (back->isMinimized()) back->setWindowState(back->windowState() & ~Qt::WindowMinimized);
            back->activateWindow();
        });
    }

    QWidget* peer_;
    QPointer<QWidget> owner_;
    QPointer<QWindow> watched_;
    WId named_ = 0;  // the desktop window the owner was named for
    bool peerActive_ = false;  // the peer had the focus last
};

void keepWith(QWidget* window, bool shown)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && isPassing(modal)) return;
    Tie::of(window)->keep(shown);
}

// Holds a window where it stood across its showing again: a desktop that maps it anew first
// reports it at the screen's corner, which the screen's placement took for its place.
class HoldPlace : public QObject {
public:
    HoldPlace(QWidget* window, const QRect& at) : QObject(window), window_(window), at_(at) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_) return false;
        if ((event->type() == QEvent::Hide && !event->spontaneous()) || event->type() == QEvent::WindowStateChange) {
            deleteLater();
            window_->removeEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::Move || !event->spontaneous()) return false;
        if (window_->geometry() == at_ || window_->isMinimized() || window_->isMaximized() || again_ == 0) {
            deleteLater();
            window_->removeEventFilter(this);
            return false;
        }
        --again_;
        window_->setGeometry(at_);
        return false;
    }

private:
    QWidget* window_;
    QRect at_;
    int again_ = 2;  // a desktop with the last word is not fought
};

void reparent(QWidget* window, QWidget* parent)
{
    if (window->parentWidget() == parent) return;
    // Kept where it was, and only where it was placed: a window never shown is left to the
    // desktop, which keeps its title bar on the screen. By its client area: its frame as Qt reads
    // it just then may be none yet, and the window came back one title bar lower.
    const QRect client = window->geometry();
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const bool visible = window->isVisible();
    window->setParent(parent, window->windowFlags() | Qt::Window);
    if (placed) window->setGeometry(client);
    else window->resize(client.size());
    if (visible) {
        if (placed) new HoldPlace(window, client);
        window->show();  // setParent hides a window
    }
    keepWith(window, true);
}

void watch(QWidget* owner, QWidget* peer);

// Watches the modal owner: before it hides (and would hide its windows with it) the peer is
// set free.
class Release : public QObject {
public:
    Release(QWidget* owner, QWidget* peer) : QObject(owner), peer_(peer) {}
    QWidget* peer() const { return peer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide || !peer_ || peer_->parentWidget() != watched) return false;
        // Minimised (with the program), it is not gone: the peer stays its own window.
        if (event->spontaneous() || static_cast<QWidget*>(watched)->isMinimized()) return false;
        // A dialog over a modal form closed: the peer goes straight to the form, still usable (a
        // free window the form blocked; set free and taken again, a desktop lost it on the way).
        QWidget* next = QApplication::activeModalWidget();
        if (next && (next == watched || next == peer_ || !next->isVisible() || peer_->isAncestorOf(next)))
            next = nullptr;
        reparent(peer_, next);
        if (next) watch(next, peer_);
        return false;
    }

private:
    QPointer<QWidget> peer_;
};

void watch(QWidget* owner, QWidget* peer)
{
    for (QObject* child : owner->children())
        if (auto* r = dynamic_cast<Release*>(child); r && r->peer() == peer) return;
    owner->installEventFilter(new Release(owner, peer));
    // A widget emits destroyed() before it deletes its children: the peer survives its owner.
    QObject::connect(owner, &QObject::destroyed, peer, [peer, owner] {
        if (peer->parentWidget() == owner) reparent(peer, nullptr);
    });
}

}  // namespace

void adopt(QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == window || (modal && window->isAncestorOf(modal))) modal = nullptr;
    if (modal) {
        reparent(window, modal);
        watch(modal, window);
    } else if (window->parentWidget() && !window->parentWidget()->isVisible()) {
        reparent(window, nullptr);
    }
    keepWith(window, false);
}

void show(QWidget* window)
{
    adopt(window);
    window->show();
    keepWith(window, true);
    window->raise();
    window->activateWindow();
}

}  // namespace modalpeer

#include "ModalPeer.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace modalpeer {
namespace {

// The window the modal chain over `modal` stands on (the main window); null when the modal window
// stands on none.
QWidget* chainBase(QWidget* modal)
{
    QWidget* base = modal;
    while (base && base->parentWidget()) base = base->parentWidget()->window();
    return base == modal ? nullptr : base;
}

// Names the peer to an X desktop as kept over the window the modal chain stands on, beside the
// modal windows (none: a window of its own). The peer's own window in Qt is the modal window, which
// it must be to stay usable; to the desktop it was a window apart, which a click on the main window
// sent behind it. Over the modal window itself it would cover it whatever the user clicked.
void keepOverBase(QWidget* window)
{
#if QT_CONFIG(xcb)
    // Only on an X display: the offscreen platform answers as X too, with no connection.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !window->isVisible() || !window->windowHandle())
        return;
    xcb_connection_t* connection = x11->connection();
    if (!connection) return;
    const auto id = xcb_window_t(window->winId());
    QWidget* base = window->parentWidget() ? chainBase(window->parentWidget()->window()) : nullptr;
    if (base && base->isVisible()) {
        const auto baseId = xcb_window_t(base->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &baseId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

void reparent(QWidget* window, QWidget* parent)
{
    if (window->parentWidget() == parent) return;
    // Kept by its frame (pos), and only where it was placed: a window never shown is left to
    // the desktop, which keeps its title bar on the screen.
    const QPoint frame = window->pos();
    const QSize size = window->size();
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const bool visible = window->isVisible();
    window->setParent(parent, window->windowFlags() | Qt::Window);
    window->resize(size);
    if (placed) window->move(frame);
    if (visible) window->show();  // setParent hides a window
    keepOverBase(window);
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
}

void show(QWidget* window)
{
    adopt(window);
    window->show();
    keepOverBase(window);
    window->raise();
    window->activateWindow();
}

}  // namespace modalpeer

#include "ModalPeer.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace modalpeer {
namespace {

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
    window->raise();
    window->activateWindow();
}

}  // namespace modalpeer

#include "BesideWindow.h"

#include "ScreenFit.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>

QRect FrameBeside(const QRect& host, const QSize& frame, const QRect& room)
{
    const std::array<QPoint, 4> sides{{
        {host.right() + 1, host.top()},
        {host.left() - frame.width(), host.top()},
        {host.left(), host.bottom() + 1},
        {host.left(), host.top() - frame.height()},
    }};
    QRect best;
    qint64 bestCovered = -1;
    for (const QPoint& at : sides) {
        const QRect placed = FrameInside(QRect(at, frame), room);
        const QRect covered = placed.intersected(host);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (bestCovered < 0 || area < bestCovered) {
            best = placed;
            bestCovered = area;
        }
        if (area == 0) break;
    }
    return best;
}

void PlaceBeside(QWidget* window, QWidget* host)
{
    // Both by the frame the desktop draws (as the screen's placement reads it).
    const QMargins frame = WindowFrameMargins(window);
    const QRect placed =
        FrameBeside(host->geometry() + WindowFrameMargins(host), window->size().grownBy(frame), ScreenArea(host));
    window->setGeometry(placed - frame);
}

namespace {

// Places the window beside its host at its first showing: by then it has the size it shows at
// (the screen's own placement has fitted it already).
class BesideOnShow : public QObject {
public:
    BesideOnShow(QWidget* window, QWidget* host) : QObject(window), window_(window), host_(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::Show || event->spontaneous()) return false;
        if (host_ && host_->isVisible()) PlaceBeside(window_, host_);
        deleteLater();
        window_->removeEventFilter(this);
        return false;
    }

private:
    QWidget* window_;
    QPointer<QWidget> host_;
};

}  // namespace

void PlaceBesideAsShown(QWidget* window, QWidget* host) { window->installEventFilter(new BesideOnShow(window, host)); }

void ShowBeside(QWidget* window, QWidget* host)
{
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    // Shown modally from a list before: free now. A transient parent would make the desktop keep
    // it above the host, which then could not come forward.
    window->setWindowModality(Qt::NonModal);
    if (QWindow* handle = window->windowHandle()) handle->setTransientParent(nullptr);
    PlaceBesideAsShown(window, host);
    window->show();
    window->raise();
    window->activateWindow();
}

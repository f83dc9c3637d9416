#include "BesideWindow.h"

#include "ScreenFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

enum class Side { Right, Left, Below, Above };
constexpr std::array<Side, 4> kSides{Side::Right, Side::Left, Side::Below, Side::Above};

// Lines of pixels along one axis, both ends included.
struct Span {
    int first;
    int last;
};

// Right and left of the host a window gives up its width; below and above, its height.
bool acrossIsX(Side side) { return side == Side::Right || side == Side::Left; }
Span acrossOf(const QRect& r, bool x) { return x ? Span{r.left(), r.right()} : Span{r.top(), r.bottom()}; }
Span alongOf(const QRect& r, bool x) { return acrossOf(r, !x); }
QRect rectOf(bool x, int across, int acrossSize, int along, int alongSize)
{
    return x ? QRect(across, along, acrossSize, alongSize) : QRect(along, across, alongSize, acrossSize);
}

qint64 areaOf(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The room between the host and the room's edge on that side.
int spaceOn(Side side, const QRect& host, const QRect& room)
{
    switch (side) {
    case Side::Right: return room.right() - host.right();
    case Side::Left: return host.left() - room.left();
    case Side::Below: return room.bottom() - host.bottom();
    case Side::Above: return host.top() - room.top();
    }
    return 0;
}

// The frame on that side covering the least of the host, shrunk across towards the least size,
// clear of what it must keep clear; null where nothing on that side is.
QRect bestOn(Side side, const QRect& host, const QSize& frame, const QRect& room, const BesideRoom& rules)
{
    const bool x = acrossIsX(side);
    const bool outward = side == Side::Right || side == Side::Below;  // away from the host = higher coordinates
    const QSize least = rules.least.isEmpty() ? frame : rules.least.boundedTo(frame);
    const int want = x ? frame.width() : frame.height(), wantAlong = x ? frame.height() : frame.width();
    const int leastAcross = x ? least.width() : least.height(), leastAlong = x ? least.height() : least.width();
    const Span roomAcross = acrossOf(room, x), roomAlong = alongOf(room, x), hostAcross = acrossOf(host, x);
    // As large as the side's room lets it be, not below the least.
    const int size = std::min(std::max(leastAcross, std::min(want, std::max(0, spaceOn(side, host, room)))),
                              roomAcross.last - roomAcross.first + 1);
    // Against the host where the side has the room, else against the room's edge.
    const int at = outward ? std::min(hostAcross.last + 1, roomAcross.last + 1 - size)
                           : std::max(hostAcross.first - size, roomAcross.first);
    QList<Span> free{roomAlong};
    for (const QRect& k : rules.keepClear) {
        const Span kept = acrossOf(k, x), keptAlong = alongOf(k, x);
        if (kept.last < at || kept.first > at + size - 1) continue;
        QList<Span> left;
        for (const Span& f : free) {
            if (keptAlong.last < f.first || keptAlong.first > f.last) {
                left << f;
                continue;
            }
            if (keptAlong.first > f.first) left << Span{f.first, keptAlong.first - 1};
            if (keptAlong.last < f.last) left << Span{keptAlong.last + 1, f.last};
        }
        free = left;
    }
    QRect best;
    qint64 bestCovered = -1;
    for (const Span& f : free) {
        const int length = f.last - f.first + 1;
        if (length < leastAlong) continue;
        const int alongSize = std::min(wantAlong, length);
        // Level with the host's edge where it can be.
        const int along = std::clamp(alongOf(host, x).first, f.first, f.last + 1 - alongSize);
        const QRect placed = rectOf(x, at, size, along, alongSize);
        const qint64 covered = areaOf(placed.intersected(host));
        if (bestCovered < 0 || covered < bestCovered) {
            best = placed;
            bestCovered = covered;
        }
    }
    return best;
}

// How many lines a window of `size` at `at` shares with the host's span.
int sharedAt(int at, int size, const Span& host)
{
    return std::max(0, std::min(at + size - 1, host.last) - std::max(at, host.first) + 1);
}

// Where within `free` a window of `size` shares the least with the host's span, the nearest to
// level with its first line among equals; and how much it shares there.
std::pair<int, int> leastSharedIn(const Span& free, int size, const Span& host)
{
    // What it shares grows, holds, then shrinks as it moves along: least at either end of the
    // span, or wholly beside the host where the span lets it.
    const int lastAt = free.last - size + 1;
    const int tries[] = {free.first, lastAt, std::clamp(host.last + 1, free.first, lastAt),
                         std::clamp(host.first - size, free.first, lastAt), std::clamp(host.first, free.first, lastAt)};
    std::pair<int, int> best{tries[0], sharedAt(tries[0], size, host)};
    for (const int at : tries) {
        const int shared = sharedAt(at, size, host);
        if (shared < best.second || (shared == best.second && std::abs(at - host.first) < std::abs(best.first - host.first)))
            best = {at, shared};
    }
    return best;
}

// The largest size from `least` up to `most` at which a window within `free` shares no more with
// the host's span than it does at `least` (what it shares only grows with its size).
int grownSharingNoMore(const Span& free, int least, int most, const Span& host)
{
    const int shared = leastSharedIn(free, least, host).second;
    int low = least, high = most;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (leastSharedIn(free, mid, host).second <= shared) low = mid;
        else high = mid - 1;
    }
    return low;
}

int gapBetween(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
    const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
    return dx + dy;
}

// Whether a part of `frame` a user sees and clicks (32 px across at least) lies beyond the
// program's windows but the main one (which `window` stays over): the windows under it come in
// front with the dialog it was asked from.
bool seenBeyondProgram(const QRect& frame, const QWidget* window)
{
    QRegion under;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && !qobject_cast<const QMainWindow*>(w)) under += w->frameGeometry();
    const QRegion beyond = QRegion(frame).subtracted(under);
    return std::any_of(beyond.begin(), beyond.end(), [](const QRect& r) { return r.width() >= 32 && r.height() >= 32; });
}

}  // namespace

QRect FrameBeside(const QRect& host, const QSize& wanted, const QRect& room, const BesideRoom& rules)
{
    const QSize frame = wanted.boundedTo(room.size());
    const auto sideFrame = [&](Side side) {
        switch (side) {
        case Side::Right: return FrameInside(QRect({host.right() + 1, host.top()}, frame), room);
        case Side::Left: return FrameInside(QRect({host.left() - frame.width(), host.top()}, frame), room);
        case Side::Below: return FrameInside(QRect({host.left(), host.bottom() + 1}, frame), room);
        case Side::Above: break;
        }
        return FrameInside(QRect({host.left(), host.top() - frame.height()}, frame), room);
    };
    for (const Side side : kSides)
        if (const QRect placed = sideFrame(side); !placed.intersects(host)) return placed;
    // No side has the room: the side with the most, giving up what the rules let it.
    std::array<Side, 4> byRoom = kSides;
    std::stable_sort(byRoom.begin(), byRoom.end(),
                     [&](Side a, Side b) { return spaceOn(a, host, room) > spaceOn(b, host, room); });
    for (const Side side : byRoom)
        if (const QRect placed = bestOn(side, host, frame, room, rules); !placed.isNull()) return placed;
    // What comes first (the title bar) is kept clear longest: the last given up first.
    if (rules.keepClear.size() > 1)
        return FrameBeside(host, frame, room, {rules.least, rules.keepClear.mid(0, rules.keepClear.size() - 1)});
    // Nothing keeps clear what it should: where it covers the least.
    QRect best;
    qint64 bestCovered = -1;
    for (const Side side : kSides) {
        const QRect placed = sideFrame(side);
        if (const qint64 covered = areaOf(placed.intersected(host)); bestCovered < 0 || covered < bestCovered) {
            best = placed;
            bestCovered = covered;
        }
    }
    return best;
}

QList<QRect> FramesClearOf(const QRect& host, const QSize& wanted, const QSize& leastWanted, const QRect& room,
                           const QList<QRect>& keepClear)
{
    const QSize frame = wanted.boundedTo(room.size());
    const QSize least = leastWanted.isEmpty() ? frame : leastWanted.boundedTo(frame);
    QList<QRect> kept;
    for (const QRect& k : keepClear)
        if (const QRect r = k.intersected(room); !r.isEmpty()) kept << r;
    // Each part of the room between the rectangles kept clear, by its left and right edges (the
    // room's or a rectangle's) and the lines between the rectangles across them.
    QList<int> lefts{room.left()}, rights{room.right()};
    for (const QRect& k : kept) {
        if (k.right() < room.right()) lefts << k.right() + 1;
        if (k.left() > room.left()) rights << k.left() - 1;
    }
    const Span hostX = acrossOf(host, true), hostY = acrossOf(host, false);
    struct Placed {
        QRect frame;
        qint64 covered;
    };
    QList<Placed> found;
    for (const int left : lefts) {
        for (const int right : rights) {
            if (right - left + 1 < least.width()) continue;
            QList<Span> free{acrossOf(room, false)};
            for (const QRect& k : kept) {
                if (k.right() < left || k.left() > right) continue;
                QList<Span> rest;
                for (const Span& f : free) {
                    if (k.bottom() < f.first || k.top() > f.last) {
                        rest << f;
                        continue;
                    }
                    if (k.top() > f.first) rest << Span{f.first, k.top() - 1};
                    if (k.bottom() < f.last) rest << Span{k.bottom() + 1, f.last};
                }
                free = rest;
            }
            const Span across{left, right};
            for (const Span& along : free) {
                if (along.last - along.first + 1 < least.height()) continue;
                const int mostW = std::min(frame.width(), right - left + 1);
                const int mostH = std::min(frame.height(), along.last - along.first + 1);
                const auto add = [&](int x, int y, int w, int h) {
                    const QRect placed(x, y, w, h);
                    found.append({placed, areaOf(placed.intersected(host))});
                };
                // Wholly beside the host across (or along) where the part lets it: then as large as
                // the part lets it, level with the host's edge the other way.
                const bool besideX = leastSharedIn(across, least.width(), hostX).second == 0;
                const bool besideY = leastSharedIn(along, least.height(), hostY).second == 0;
                if (besideX) {
                    const int w = grownSharingNoMore(across, least.width(), mostW, hostX);
                    add(leastSharedIn(across, w, hostX).first, std::clamp(hostY.first, along.first, along.last - mostH + 1), w, mostH);
                }
                if (besideY) {
                    const int h = grownSharingNoMore(along, least.height(), mostH, hostY);
                    add(std::clamp(hostX.first, across.first, across.last - mostW + 1), leastSharedIn(along, h, hostY).first, mostW, h);
                }
                // Over the host: as small as it covers the least of it, as large as it covers no more.
                if (!besideX && !besideY) {
                    const int w = grownSharingNoMore(across, least.width(), mostW, hostX);
                    const int h = grownSharingNoMore(along, least.height(), mostH, hostY);
                    add(leastSharedIn(across, w, hostX).first, leastSharedIn(along, h, hostY).first, w, h);
                }
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [&host](const Placed& a, const Placed& b) {
        if (a.covered != b.covered) return a.covered < b.covered;
        if (areaOf(a.frame) != areaOf(b.frame)) return areaOf(a.frame) > areaOf(b.frame);
        const auto off = [&host](const QRect& r) {
            return std::pair(gapBetween(r, host), std::abs(r.top() - host.top()) + std::abs(r.left() - host.left()));
        };
        return off(a.frame) < off(b.frame);
    });
    QList<QRect> frames;
    std::set<std::array<int, 4>> seen;
    for (const Placed& p : found)
        if (seen.insert({p.frame.x(), p.frame.y(), p.frame.width(), p.frame.height()}).second) frames << p.frame;
    return frames;
}

QList<QRect> DialogButtons(const QWidget* host, bool choices)
{
    QList<QRect> buttons, radios;
    if (!qobject_cast<const QDialog*>(host)) return buttons;
    for (const QAbstractButton* b : host->findChildren<QAbstractButton*>()) {
        if (b->window() != host || !b->isVisibleTo(host)) continue;
        // The part of it the dialog shows: one its body scrolled out of view is nowhere.
        QRect r(b->mapToGlobal(QPoint()), b->size());
        for (const QWidget* p = b->parentWidget(); p && !r.isEmpty(); p = p->parentWidget())
            r &= QRect(p->mapToGlobal(QPoint()), p->size());
        if (r.isEmpty()) continue;
        if (qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b) || qobject_cast<const QCheckBox*>(b))
            buttons << r;
        else if (choices && qobject_cast<const QRadioButton*>(b))
            radios << r;
    }
    return buttons + radios;
}

QRect DialogButtonRow(const QWidget* host)
{
    if (!qobject_cast<const QDialog*>(host)) return {};
    QList<QRect> buttons;
    int lowest = -1;  // the middle of the lowest button, global
    for (const QPushButton* b : host->findChildren<QPushButton*>()) {
        if (b->window() != host || !b->isVisibleTo(host)) continue;
        const QRect r(b->mapToGlobal(QPoint()), b->size());
        buttons << r;
        lowest = std::max(lowest, r.center().y());
    }
    QRect row;
    for (const QRect& r : buttons)
        if (r.top() <= lowest && r.bottom() >= lowest) row |= r;
    // Buttons stacked over that row in a corner (Закрыть over Справка...) close it too.
    for (bool grew = !row.isEmpty(); grew;) {
        grew = false;
        for (const QRect& r : buttons)
            if (r.bottom() < row.top() && row.top() - r.bottom() <= r.height() && r.left() <= row.right() && r.right() >= row.left()) {
                row |= r;
                grew = true;
            }
    }
    return row;
}

void PlaceBeside(QWidget* window, QWidget* host, const BesideWish& wish)
{
    // Both by the frame the desktop draws (as the screen's placement reads it).
    const bool shown = window->windowHandle() && window->windowHandle()->isExposed();
    const QMargins frame = shown || wish.frame.isNull() ? WindowFrameMargins(window) : wish.frame;
    const QRect client = host->geometry();
    const QRect hostFrame = client + WindowFrameMargins(host);
    BesideRoom rules;
    if (!wish.least.isEmpty()) rules.least = wish.least.grownBy(frame);
    // The host's title bar moves and closes it; the control used is where the user looks.
    rules.keepClear << QRect(hostFrame.left(), hostFrame.top(), hostFrame.width(), client.top() - hostFrame.top());
    if (const QWidget* used = wish.used; used && used->isVisible() && used->window() == host)
        rules.keepClear << QRect(used->mapToGlobal(QPoint()), used->size());
    // A dialog's buttons (OK, Отмена, Справка...) close it: in view, where the room allows.
    if (const QRect buttons = DialogButtonRow(host); !buttons.isEmpty()) rules.keepClear << buttons;
    const QSize size = wish.size.isEmpty() ? window->size() : wish.size;
    const QRect room = ScreenArea(host);
    QRect placed = FrameBeside(hostFrame, size.grownBy(frame), room, rules);
    // Every other button and box of a dialog (Обоснование, Автообоснование, a table's ▲ ✔ ✖, spin
    // buttons) too: where the side it stands on leaves none of them clear, wherever else the
    // screen has the room, at its size or smaller down to its least, over the least of the dialog
    // (its cells and notes). Clear of its choices and of the control used where that is left too;
    // where a part of it stays in view as the windows under it come in front with the dialog, if
    // the screen has such a place.
    const QList<QRect> buttons = DialogButtons(host);
    const auto clearOf = [&buttons](const QRect& r) {
        return std::none_of(buttons.begin(), buttons.end(), [&r](const QRect& b) { return r.intersects(b); });
    };
    if (!clearOf(placed)) {
        const QRect title = rules.keepClear.first();
        const QList<QRect> choices = DialogButtons(host, true).mid(buttons.size());
        QList<QRect> used;
        if (const QWidget* u = wish.used; u && u->isVisible() && u->window() == host) used << QRect(u->mapToGlobal(QPoint()), u->size());
        QList<QRect> found;
        for (const QList<QRect>& tier : {QList<QRect>{title} + used + buttons + choices, QList<QRect>{title} + used + buttons,
                                          QList<QRect>{title} + buttons + choices, QList<QRect>{title} + buttons})
            found += FramesClearOf(hostFrame, size.grownBy(frame), rules.least, room, tier);
        const auto seen = std::find_if(found.begin(), found.end(), [window](const QRect& r) { return seenBeyondProgram(r, window); });
        if (seen != found.end()) placed = *seen;
        else if (!found.isEmpty()) placed = found.first();
    }
    window->setGeometry(placed - frame);
}

namespace {

// Places the window beside its host at its first showing: by then it has the size it shows at
// (the screen's own placement has fitted it already).
class BesideOnShow : public QObject {
public:
    BesideOnShow(QWidget* window, QWidget* host, const BesideWish& wish) : QObject(window), window_(window), host_(host), wish_(wish)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::Show || event->spontaneous()) return false;
        if (host_ && host_->isVisible()) PlaceBeside(window_, host_, wish_);
        deleteLater();
        window_->removeEventFilter(this);
        return false;
    }

private:
    QWidget* window_;
    QPointer<QWidget> host_;
    BesideWish wish_;
};

}  // namespace

void PlaceBesideAsShown(QWidget* window, QWidget* host, const BesideWish& wish)
{
    window->installEventFilter(new BesideOnShow(window, host, wish));
}

void ShowBeside(QWidget* window, QWidget* host)
{
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    // Shown modally from a list before: not modal now, and owned by the host, so that a modal
    // window over either blocks both, as it blocks the main window. The desktop keeps it over the
    // host (windowowners).
    window->setWindowModality(Qt::NonModal);
    window->setAttribute(Qt::WA_NativeWindow);  // a window handle before it shows
    if (QWindow* handle = window->windowHandle()) handle->setTransientParent(host->window()->windowHandle());
    PlaceBesideAsShown(window, host);
    window->show();
    window->raise();
    window->activateWindow();
}

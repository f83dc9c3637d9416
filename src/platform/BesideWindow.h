#pragma once
// A window that opens beside another (a similar calculation beside the form it came from, the
// help beside the window that asked): both in view, each brought forward by a click, neither
// kept above the other.
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// What a window placed beside a host may give up where no side has the room for it whole.
struct BesideRoom {
    QSize least;  // the frame it may shrink to (across the side it stands on); empty: none
    // What it must not cover: the first (the host's title bar) kept clear longest, the last given up first.
    QList<QRect> keepClear;
};

// The frame of a window of `frame` size beside `host` (a frame too) within `room`: right of the
// host, else left, below or above, on the first side where it fits whole. Where none has the
// room, on the side with the most room, shrunk across it towards `rules.least` and covering the
// least of the host that it can without covering `rules.keepClear`; where nothing keeps all of
// that clear, all but its last, and so on down to its first; where nothing keeps even that
// clear, where it covers the least of the host. Never beyond the room.
QRect FrameBeside(const QRect& host, const QSize& frame, const QRect& room, const BesideRoom& rules = {});

// The frames a window of `frame` size, or one smaller down to `least` (none: that size only), may
// take anywhere within `room` over none of `keepClear`, best first: covering the least of `host`,
// then the largest, then the nearest to level with the host's top and left edges. One for each
// part of the room the rectangles to keep clear leave; none where no part has the room for
// `least`.
QList<QRect> FramesClearOf(const QRect& host, const QSize& frame, const QSize& least, const QRect& room,
                           const QList<QRect>& keepClear);

// How a window would stand beside its host: at `size` (the size it has when empty), down to
// `least` where the room asks (none when empty), clear of `used`, the control of the host that
// asked for it (when given).
struct BesideWish {
    QSize size;
    QSize least;
    QPointer<const QWidget> used;
    // The desktop's frame round it as last shown (null: not known): a hidden window's frame is
    // otherwise guessed from the windows shown, which a dialog's lack of a resize handle misleads.
    QMargins frame;
};

// The buttons and boxes of a dialog the user presses (push and tool buttons, check boxes), the
// parts of them it shows, global, with its radio buttons after them when `choices`; none for a
// window that is no dialog.
QList<QRect> DialogButtons(const QWidget* host, bool choices = false);

// The lowest row of a dialog's push buttons (OK, Отмена, Справка...) with those stacked right
// over it (Закрыть over Справка...), global; empty for a window that is no dialog or has none.
QRect DialogButtonRow(const QWidget* host);

// Places `window` beside `host` by their frames, within the host's screen, as it wishes, clear
// of the host's title bar (and of a dialog's buttons, where the room allows).
void PlaceBeside(QWidget* window, QWidget* host, const BesideWish& wish = {});
// As PlaceBeside, as it next shows, once it has the size it shows at.
void PlaceBesideAsShown(QWidget* window, QWidget* host, const BesideWish& wish = {});

// Shows `window` beside `host` on the host's screen, not modal and owned by the host: a modal
// window over either blocks both (and the main window), and the desktop keeps it over the host.
// It is placed once it has its size, as it shows.
void ShowBeside(QWidget* window, QWidget* host);

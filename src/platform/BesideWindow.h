#pragma once
// A window that opens beside another (a similar calculation beside the form it came from):
// both in view, each brought forward by a click, neither kept above the other.
#include <QRect>
#include <QSize>

class QWidget;

// The frame of a window of `frame` size beside `host` (a frame too) within `room`: right of the
// host, else left, below or above, on the first side where it fits whole; where none has the
// room, on the side where it covers the least of the host. Never beyond the room.
QRect FrameBeside(const QRect& host, const QSize& frame, const QRect& room);

// Places `window` beside `host` by their frames, within the host's screen, at the size it has.
void PlaceBeside(QWidget* window, QWidget* host);
// As PlaceBeside, as it next shows, once it has the size it shows at.
void PlaceBesideAsShown(QWidget* window, QWidget* host);

// Shows `window` beside `host` on the host's screen, as a free window of its own: not modal,
// and not one the desktop keeps above the host. It is placed once it has its size, as it shows.
void ShowBeside(QWidget* window, QWidget* host);

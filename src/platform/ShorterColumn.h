#pragma once
// A part of a window that stands at the foot of whichever of two columns side by side is the
// shorter without it: the columns stay of like height, with no band left empty under one, as
// their parts change (a frame taking its narrow arrangement, captions wrapping to fit).
#include <functional>

class QLayout;
class QVBoxLayout;
class QWidget;

// The layout of the window that holds the widget, at any depth; null where none does.
QLayout* layoutHolding(QWidget* window, QWidget* part);

// Puts `part` at the foot of `left` or `right` (before a closing stretch), now and whenever the
// layouts of its window are asked to lay out again; `placed` hears each time where it stands
// (true: under `right`), to line it up with what stands above it there.
void KeepUnderShorterColumn(QWidget* part, QVBoxLayout* left, QVBoxLayout* right,
                            std::function<void(bool right)> placed = {});
// The same for a part that takes the room its column has beyond what the column holds (a text
// that scrolls): what took that room before (the column's closing stretch, a picture's pages)
// gives it to the part, and takes it back once the part stands under the other column. The part
// may stand in another layout of the window before; it leaves it.
void KeepUnderShorterColumnTakingRoom(QWidget* part, QVBoxLayout* left, QVBoxLayout* right);

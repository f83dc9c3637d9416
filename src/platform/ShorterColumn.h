#pragma once
// A part of a window that stands at the foot of whichever of two columns side by side is the
// shorter without it: the columns stay of like height, with no band left empty under one, as
// their parts change (a frame taking its narrow arrangement, captions wrapping to fit).
#include <functional>

class QVBoxLayout;
class QWidget;

// Puts `part` at the foot of `left` or `right` (before a closing stretch), now and whenever the
// layouts of its window are asked to lay out again; `placed` hears each time where it stands
// (true: under `right`), to line it up with what stands above it there.
void KeepUnderShorterColumn(QWidget* part, QVBoxLayout* left, QVBoxLayout* right,
                            std::function<void(bool right)> placed = {});

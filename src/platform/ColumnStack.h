#pragma once
// A window too wide for its screen once its labels wrapped: a row of parts (groups, panels,
// pictures, columns of fields) puts its last part under the others, so that the window reads
// without sideways scrolling.
#include <functional>

class QWidget;

// Puts the last part of one row of `measured` (a window, or the body it scrolls) under the rest
// of that row: the innermost row after which `measure()` (the body's least width) is no more
// than `width`, else the row that narrows it most. False when no row narrows it.
bool StackColumnToFit(QWidget* measured, int width, const std::function<int()>& measure);

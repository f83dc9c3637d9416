#pragma once
// Windows of the program that must stay usable next to a modal form: the report document
// and help. A window shown while a modal window is active becomes that window's own window
// (a modal window blocks every window but its own); when the modal window hides, it is made
// a free window again, where it was, so it neither vanishes nor dies with it. Under X the
// desktop keeps it over the window it serves (the main window a form or dialog stands on, or a
// dialog over a form), so that no click on a window the modal window blocks sends it behind.
class QWidget;

namespace modalpeer {

// Shows, raises and activates `window` beside the active modal window (if any).
void show(QWidget* window);
// Makes `window` the active modal window's own window (when one is active), without bringing it
// forward: a window left open as a modal window comes stays usable and over it.
void adopt(QWidget* window);

}  // namespace modalpeer

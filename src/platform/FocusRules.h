#pragma once
// The focus and the mouse wheel in every window of the program: the wheel changes only the
// input that has the focus, and the focused widget stays in view.
class QAbstractScrollArea;
class QObject;
class QWidget;

// An input the wheel would change: a combo box, a spin box, a tab bar, a slider (not a scroll bar).
bool ChangesWithWheel(const QWidget* w);

// Every scroll area around `w` shows it whole, the innermost first; a table, or a widget larger
// than its area, its current cell or cursor. A widget that a scroll area scrolls itself (a strip
// of pictures) is left to bring the part that shows its focus into view itself.
void BringIntoView(QWidget* w);

// A scroll area that shows a text to read (the method text): a Tab stop while it has more than
// it shows, ringed with the focus; the arrows, PageUp, PageDown, Home and End scroll it as they
// scroll a read-only text box. The mouse works it as before.
void MakeReadingArea(QAbstractScrollArea* area);

// From now on, in every window: the wheel never gives the focus; a wheel turn over an input that
// has not the focus goes on to what is around it (the scroll area of a body), never to the input;
// wherever the focus goes, every scroll area around the focused widget scrolls it into view (but
// the widget a scroll area scrolls itself, which shows its own focus, and Tab leaves it with the
// area as it stands); Tab and Shift+Tab leave every table (also from the editor of a cell) but
// a new row's, where they go from cell to cell until past its last (DbGrid::keyInRecord), the
// arrows move in it, Return in the editor of a cell ends its edit and goes no further (a new
// row's last cell saves the row), Return and Enter on a focused push or tool button press it; and the
// focus stops only where it shows: no scroll area (but a reading area), picture or chart
// takes it, a read-only text box shows its cursor, a table its current cell (in a shown column,
// in view) and Tab passes an empty table by; a page that Ctrl+Tab turned to and that has no field
// gives the focus to its tab bar. Every widget draws the focus it has so that it is seen (FocusStyle.h).
// The rules are owned by the application; deleting the object returned ends them.
QObject* InstallFocusRules();

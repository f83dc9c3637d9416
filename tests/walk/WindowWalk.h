#pragma once
// What every window of the program must meet on a 1366 x 768 screen: its minimum size and its
// size as it stands once shown within 1366 x 728 (the taskbar takes the rest) and no text cut
// by the control that shows it.
#include <QSize>
#include <QStringList>

class QWidget;

namespace walk {

inline constexpr QSize kScreen{1366, 728};

// Lets the window settle as the running program would once it shows: every posted event
// (layout requests, resizes, zero timers) is run until its size stops changing.
void settle(QWidget* window);
// The smallest size the window can be given: its minimum size, or its layout's where none is set.
QSize minimumOf(const QWidget* window);
// One line per visible label, button, group box, combo box, edit or column title of the window
// (every page of its tab widgets) whose text is wider than the room the control gives it, or,
// for a wrapped label, whose lines need more height than it has; and one per tool bar that
// folds buttons away for want of room.
QStringList clippedTexts(QWidget* window);
// One line per scroll area of the window (every page of its tab widgets) that scrolls sideways
// at the window's present size; lists, tables and texts may.
QStringList sidewaysScrolls(QWidget* window);
// One line per text box of the window (every page of its tab widgets) whose lines run wider
// than it, so that it needs a sideways scroll bar to be read.
QStringList sidewaysTexts(QWidget* window);

// One line per control that stands higher or lower on one page of a tab widget than on another
// page holding a frame of the same kind (the soil frames of two layers): switching pages, the
// user would see the fields jump.
QStringList unlikePages(QWidget* window);

}  // namespace walk

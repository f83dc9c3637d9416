#pragma once
// Windows larger than a laptop screen: their content goes into a scroll area; and every window
// opens with its frame on the screen.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QStringList>

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

// The room a window has on a 1366 x 768 screen once the taskbar has its share.
inline constexpr QSize kLaptopScreen{1366, 728};

// The room a window has on that screen once its frame has its share too.
QSize LaptopRoom(const QWidget* window);

// While the window's layout is wider than `width`, lets its longest labels wrap (into two lines,
// then three), widest first. Returns the layout's minimum width then.
int WrapLabelsToFit(QWidget* window, int width);

// Every line edit of the window that has no minimum width of its own is given the width of a
// number such as "00000,00" (no more than its maximum): a layout may narrow it that far only.
void HoldNumbersWhole(QWidget* window);

// The edit is never narrower than the widest of `texts` needs to read whole.
void HoldTextsWhole(QLineEdit* edit, const QStringList& texts);

// The edit widens with its text (a calculation line), up to `widest`: the window grows with it.
void WidenWithText(QLineEdit* edit, int widest);

// Shows the picture of `image` scaled down to the room the label has, keeping its proportions,
// instead of cutting it; the label no longer needs the picture's full size.
void FitPictureToLabel(QLabel* image);

// When the minimum size of the window's box layout exceeds `limit`, moves everything the
// layout holds into a scroll area, so every control stays reachable; the window then opens
// no larger than `limit`. Does nothing for a window that fits or has no box layout.
void ScrollWhenTooLarge(QWidget* window, QSize limit = {});  // empty: LaptopRoom(window)

// A window the user places and sizes: not a menu, tip, splash or sub-window.
bool IsPlacedWindow(const QWidget* w);
// The frame rectangle `frame` brought into `room`: no larger than it, then moved in.
QRect FrameInside(QRect frame, const QRect& room);
// The frame the desktop draws around a window: measured once the window has one, else the
// largest the shown windows have had (a title bar and borders before any).
QMargins WindowFrameMargins(const QWidget* window);
// Where a window shows, by its client area, given where the program left it (`client`, placed by
// the program when `moved`), where it showed last (`last`, null when never), the desktop's
// `frame` and the screen's `room`: where it was when shown again unplaced, its frame moved
// (shrunk if need be) into the room. Null: the desktop places it.
QRect PlaceShownWindow(const QRect& client, bool moved, const QRect& last, const QMargins& frame, const QRect& room);
// From now on every window of the program (not menus, tips and splashes) is placed and sized
// by its frame when it shows: title bar and borders inside the screen's available geometry, or
// inside `room` when one is given (tests). A window that fits where it is stays there. The
// watcher is owned by the application; deleting it ends the placement.
QObject* KeepWindowsOnScreen(const QRect& room = {});

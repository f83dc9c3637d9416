#pragma once
// Windows larger than the screen they are on: their content goes into a scroll area; and every
// window opens with its frame on the screen.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <optional>
#include <QList>

class QAbstractScrollArea;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;
class QObject;
class QScrollArea;
class QWidget;

// The room windows have on the screen the window is on (or opens on): its available geometry,
// what the taskbar and panels leave.
QRect ScreenArea(const QWidget* window);
// The room the window has there once its frame has its share too.
QSize ScreenRoom(const QWidget* window);

// While the window's layout is wider than `width`, lets its longest labels wrap (into two lines,
// then up to `lines`), widest first, and marks them ("wrappedToFit"). Returns the layout's minimum
// width then.
int WrapLabelsToFit(QWidget* window, int width, int lines = 3);

// Every wrapped label of the window keeps the height its lines need at the width the layout
// gives it (a layout would give it one line's). Every window shown gets it (KeepWindowsOnScreen).
void HoldWrappedLabelsWhole(QWidget* window);

// Every line edit of the window that has no minimum width of its own is given the width of a
// number such as "00000,00" (no more than its maximum): a layout may narrow it that far only.
// A read-only one (a result, a value derived from the inputs) widens with a longer number the
// program writes there, and a table's column with a number in one of its cells: the window's own
// rules give them the room. Every window shown gets it (KeepWindowsOnScreen), a calculation form
// before it is made.
void HoldNumbersWhole(QWidget* window);

// The width a column of the table needs to show the cell's text whole: its size hint and the grid
// line, which takes a pixel of every cell.
int CellWidthNeeded(const QTableView* table, const QModelIndex& index);

// The window sizes this table and its panel itself, anew with each fill (the sweep's table): the
// widening every shown window's tables get, which only ever grows, leaves it alone.
void TableSizedByItsWindow(QTableView* table);

// The edit is never narrower than the widest of `texts` needs to read whole.
void HoldTextsWhole(QLineEdit* edit, const QStringList& texts);

// The edit widens with its text (a calculation line), up to `widest` and as far as its window
// has room on its screen beside what else it holds: the window grows with it.
void WidenWithText(QLineEdit* edit, int widest);

// The area that shows a picture at its own size (a plan with its rulers) is as wide as `width`
// and its frame and vertical scroll bar ask, as far as its window has room on its screen beside
// what else it holds: it scrolls sideways only where the screen is too narrow.
void WidenToShowWhole(QAbstractScrollArea* area, int width);

// Shows the picture of `image` scaled down to the room the label has, keeping its proportions,
// instead of cutting it, when the layout gives the label less room than the picture.
void ShowPictureWhole(QLabel* image);
// As ShowPictureWhole, and the label no longer needs the picture's full size.
void FitPictureToLabel(QLabel* image);

// When the minimum size of the window's box layout exceeds `limit`, moves everything the
// layout holds but `fixed` (a tool bar that stays in view) into a scroll area, so every control
// stays reachable; the window then opens no larger than `limit`. Does nothing for a window that
// fits, already scrolls or has no box layout.
void ScrollWhenTooLarge(QWidget* window, QSize limit = {}, QWidget* fixed = nullptr);  // empty: ScreenRoom(window)
// The part (a widget of the window's box layout) stays in view at its place when the window's
// body scrolls (ScrollWhenTooLarge), as the row of buttons at a dialog's foot does.
void StayInViewWhenScrolling(QWidget* part);
// What the window's scroll area holds once ScrollWhenTooLarge moved its body there; else null.
QWidget* ScrolledContent(const QWidget* window);

// The area scrolls down only and is as wide as its panel's layout needs beside a scroll bar: the
// panel's captions count in its window's width, so they wrap only as far as the window's room asks.
void ScrollDownOnly(QScrollArea* area);

// The box asks no more than it did before it grew into the room (GrowIntoRoom): it stands where
// a layout gives it the room beside it (a column's foot) and takes it from there.
void GiveBackGrownRoom(QAbstractScrollArea* box);

// The panel (lines of reference: the conditions of a formula) is as tall as what it holds while
// its window has the room on the screen; where the window is too tall for it, the panel gives
// its height down to `least` before the body scrolls (what the user calculates for stays in view)
// and scrolls what it no longer shows, framed then. Frameless while whole, scrolling down only.
void GiveWayWhenShort(QScrollArea* panel, int least);
// The box (a table or a text box of reference, which scrolls what it does not show) gives its
// height down to `least` where its window is too tall for the room, after the panels of
// reference: R, the calculation order and the installation frame stay in view before it. Room its
// column has beyond what it holds still comes back to it.
void BoxGivesWayWhenShort(QAbstractScrollArea* box, int least);

// The box (a text the window opens with, a panel of controls) is not scrolled for want of height
// while its window has room on the screen: as the window shows, it grows to show the box whole,
// and a text box `lines` lines high at least (a text that comes later), as far as the room goes.
void GrowIntoRoom(QAbstractScrollArea* box, int lines = 0);

// From now on, whenever the window's content asks for more than ScreenRoom (as it shows, and
// when lists fill or texts grow later): its longest labels wrap; then, while still too wide,
// `narrower` arranges a part more narrowly (false once it has nothing more to offer); boxes that
// grew into the room give it back, and while still too tall `shorter` arranges a part so that it
// takes less height (false once it has nothing more to offer); and if the window is still larger
// than the room its body scrolls beside `fixed`. The window is never larger than the room.
void KeepWithinScreenRoom(QWidget* window, QWidget* fixed = nullptr, std::function<bool()> narrower = {},
                          std::function<bool()> shorter = {});

// A window the user places and sizes: not a menu, tip, splash or sub-window.
bool IsPlacedWindow(const QWidget* w);
// The frame rectangle `frame` brought into `room`: no larger than it, then moved in.
QRect FrameInside(QRect frame, const QRect& room);
// The frame the desktop draws around a window: measured once the desktop has shown it, else
// the frame the shown windows have in common (the last seen while none is shown; a title bar
// and borders before any).
QMargins WindowFrameMargins(const QWidget* window);
// The frame most of `frames` have, the narrowest of as many; none of none. One window's odd
// reading (a box the desktop had not framed yet) never decides the frame of all the others.
std::optional<QMargins> CommonFrame(const QList<QMargins>& frames);
// Where a window shows, by its client area, given where the program left it (`client`, placed by
// the program when `moved`), where it showed last (`last`, null when never), the desktop's
// `frame` and the screen's `room`: where it was when shown again unplaced, its frame moved
// (shrunk if need be) into the room. Null: the desktop places it.
QRect PlaceShownWindow(const QRect& client, bool moved, const QRect& last, const QMargins& frame, const QRect& room);
// From now on every window of the program (not menus, tips and splashes) is placed and sized
// by its frame when it shows: title bar and borders inside the screen's available geometry, or
// inside `room` when one is given (tests). A window that fits where it is stays there; one that
// stands or grows off the screen once it is on it (wherever the program, Qt or the desktop put
// it) is moved back; a maximised or full-screen one is left to the desktop, never resized by its
// fitting. Qt's own boxes keep the place Qt gives them. The window's wrapped labels keep their height
// (HoldWrappedLabelsWhole), its fields the width of a number (HoldNumbersWhole). The watcher is
// owned by the application; deleting it ends the placement.
QObject* KeepWindowsOnScreen(const QRect& room = {});

#pragma once
// What every window of the program must meet on the screen the tests run on (1280 x 720 for the
// walks unless TOLMAR_TEST_SCREEN says otherwise): its minimum size and its size as it stands
// once shown within the screen's room, and no text cut by the control that shows it.
#include <QSize>
#include <QStringList>

class QWidget;

namespace walk {

// The room of the screen the windows open on.
QSize screen();
// From now on windows are placed by their frame on the test's screen as the program places them
// (once per run, whichever walk asks first).
void placeWindowsAsTheProgram();
// A screen smaller than the walks' 1280 x 720: the windows are on it and every control can be
// reached, a body may scroll sideways.
bool smallScreen();

// Lets the window settle as the running program would once it shows: every posted event
// (layout requests, resizes, zero timers) is run until its size stops changing, and what it
// draws once the keys stop (the project dialog's plan preview) is waited for, as a user waits.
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
// One line per control of the window (every page) that its parent cuts: laid out past the
// parent's edge, so that part of it never shows (a scrolled body shows the rest by scrolling), or
// under the vertical scroll bar of a scrolled body or panel, or against it; and per button of a
// dialog shown in part at its edge, or of its lowest row (OK, Отмена, Закрыть, Справка...) not
// wholly in view.
QStringList cutControls(QWidget* window);
// One line per text box of the window (every page) that shows fewer than four lines.
QStringList lowTextBoxes(QWidget* window);
// One line per layer table (the user fills it before a calculation) that hides columns
// sideways, and per tab bar that cuts or scrolls its titles.
QStringList hiddenColumnsAndTitles(QWidget* window);
// One line per label wrapped to fit, or field's caption wrapped by its form, that the window has
// the room on the screen to show in a line fewer: a label wrapped further than the room asks
// (every page).
QStringList wrappedWithRoomToSpare(QWidget* window);
// One line per field's caption squeezed into three lines or more in a window (a page of it)
// where a layout leaves a band of 100 px or more empty under what it holds: room the window keeps
// while the caption has none.
QStringList squeezedBesideEmptyBands(QWidget* window);
// One line per text box or panel of controls in the window (not its scrolled body; every page)
// that scrolls while the window has the room on the screen to grow and show it whole.
QStringList scrollingWhileRoomToGrow(QWidget* window);
// One line per text box (but the calculation order) or panel of controls (but a panel of
// reference giving way, GiveWayWhenShort) that scrolls within the window's body while the body
// scrolls too: its rows cut at its edge, the wheel turning it rather than the form.
QStringList scrollingInScrollingBody(QWidget* window);
// One line per band of 100 px or more that a layout leaves empty in a window whose body scrolls,
// or whose calculation order scrolls, as it shows (a page of a tab widget shorter than another
// is the tab widget's), or that a control holds showing nothing there (a picture's label taller
// than its picture, a label than its lines, a control in a taller cell, and beside an order that
// scrolls a table below its last row): room the window keeps while what it shows has none.
QStringList emptyBandsWhileScrolling(QWidget* window);
// One line per calculation order box that scrolls showing fewer than ten lines while its window
// has the room on the screen to grow by a line.
QStringList orderBoxSqueezed(QWidget* window);
// One line per calculation order a window whose body scrolls keeps out of view as it opens (its
// body scrolled to the top): its box showing fewer than six lines there (the device and the
// installation it serves), or its line not whole there; and per order box asking more than ten lines while the body scrolls no further than
// those lines: the installation frame below it pushed out of view, the wheel over the form
// turning the order.
QStringList orderOutOfView(QWidget* window);
// One line per field of the installation frame's last row (Rсущ. and Rтреб.) that does not show
// whole: below the body's view, the body scrolled to its top, or cut by the window's edge or by a
// panel it stands in. The required resistance stands in view beside R whatever the screen.
QStringList requiredOutOfView(QWidget* window);
// One line per picture shown cut to its label: larger than the label's room and painted at its
// own size rather than scaled down into it (every page of the window's tab widgets).
QStringList croppedPictures(QWidget* window);
// One line per table that hides columns sideways, whatever room its window has (but a list of
// saved calculations with more values than the screen is wide), or picture a scroll area shows at
// its own size that it hides sideways while its window has the room on the screen to grow and
// show it (every page).
QStringList tablesHidingColumns(QWidget* window);
// One line per column of a table (every page) that cuts its title or a value, whatever room the
// table or its window could give it: a cell shows its text whole or wraps it whole into its row's
// height, and no column is narrower than its longest word.
QStringList columnsCut(QWidget* window);
// One line per label of three words or more wrapped to fit whose last line is a single word
// shorter than a third of its longest line ("Цельсия):" under a full line).
QStringList lastWordsAlone(QWidget* window);
// One line per range hint ("( 0,5 .. 6 )") that stands on a row apart from its field.
QStringList hintsApart(QWidget* window);

// One line per control that stands higher or lower on one page of a tab widget than on another
// page holding a frame of the same kind (the soil frames of two layers): switching pages, the
// user would see the fields jump.
QStringList unlikePages(QWidget* window);

// A check of the window, one of the above.
using Check = QStringList (*)(QWidget* window);
// Each check's lines as it alone gives them, in the checks' order, every page of the window turned
// to, laid out and painted twice for all of the checks that look at every page (the first check
// alone, as the window opened, then the rest); the others read the window once those are done, as it
// shows again. No check here changes what another sees.
QList<QStringList> together(QWidget* window, const QList<Check>& checks);

// Runs `check` on every visible control of the window as shown and of every page its tab
// widgets hide, each page settled as it shows; the lines it gives, each once.
QStringList onEveryPage(QWidget* window, void (*check)(QWidget*, QStringList&));

}  // namespace walk

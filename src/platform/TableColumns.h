#pragma once
// The columns of a table read whole: their titles, and where the table has the room, their
// values.
class QTableView;

// Every shown column of the table is at least as wide as its title needs, now and whenever its
// titles, its columns or its model change (a width the program sets later may be narrower
// only until then; the user may still narrow a column by hand).
void HoldColumnTitlesWhole(QTableView* table);

// The width the table needs to show every shown column beside its row titles, its frame and a
// vertical scroll bar; a column that gives way (below) counts at its least width.
int ColumnsWidth(const QTableView* table);

// The column takes the room the table's other columns leave and gives way to them down to `least`
// px (its title's width at the least): where they leave less, it keeps that width and the table
// scrolls sideways, rather than cut its texts to a letter or two. Several such columns share the
// room as stretched columns do. A `least` below 0 makes the column an ordinary one again.
void GiveWayDownTo(QTableView* table, int section, int least);
// The least width of the table's column that gives way; -1 where it is none of them.
int GivesWayDownTo(const QTableView* table, int section);

// The table is never narrower than its shown columns (as wide as they are now, or once its
// columns or its model change), its row titles, its frame and a vertical scroll bar take
// together, so it needs no sideways scrolling.
void HoldColumnsInView(QTableView* table);

// Where the table is narrower than its columns (its window has no more room on the screen), each
// column it may resize gives up, in proportion, the width it was given beyond what its title and
// its values need, until they fit or none has more to give: the table hides none of them sideways
// while it can. Where the table widens again they take back the widths the program or the user
// gave them. From now on, as the table is resized and its values change; a table whose columns
// give way (GiveWayDownTo) is left to them. Every table of a window shown gets it
// (KeepWindowsOnScreen).
void ColumnsGiveWayToView(QTableView* table);
// Whether the table's columns are being narrowed or widened so (a width no one gave them).
bool ColumnsGivingWayToView(const QTableView* table);

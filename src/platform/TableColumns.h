#pragma once
// The columns of a table read whole: their titles, and where the table has the room, their
// values.
class QTableView;

// Every shown column of the table is at least as wide as its title needs, now and whenever its
// titles, its columns or its model change (a width the program sets later may be narrower
// only until then; the user may still narrow a column by hand).
void HoldColumnTitlesWhole(QTableView* table);

// The width the table needs to show every shown column beside its row titles, its frame and a
// vertical scroll bar.
int ColumnsWidth(const QTableView* table);

// The table is never narrower than its shown columns (as wide as they are now, or once its
// columns or its model change), its row titles, its frame and a vertical scroll bar take
// together, so it needs no sideways scrolling.
void HoldColumnsInView(QTableView* table);

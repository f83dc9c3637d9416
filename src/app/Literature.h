#pragma once
// The literature of the methods reference: the books of the main menu's "Литература" and
// the pick list of the methods reference, and the calculations that cite one book.
#include <QString>
#include <QStringList>

namespace literature {

// The 17 books of the menu, in menu order (a separator follows the eleventh).
const QStringList& menuBooks();
// The 18 citations offered for a method's literature: books 1, 2, 3, 8, 4, 5, 6, 7, 9, 10,
// the handbook of special functions, then 11 to 17.
const QStringList& pickListBooks();

// The `MenuName` of every method whose literature cites the book, as many times as it
// is cited (bound parameter, never pasted into the SQL text).
QStringList menuNamesOfBook(const QString& book);

// The calculation list of one book from those names: for the single, complex and structures
// lists in turn, the list's texts that occur among the names, in list order (a text named
// twice comes twice), with a separator "-" between two non-empty groups, never at the top.
QStringList calculationsOfBook(const QStringList& menuNames);

}  // namespace literature

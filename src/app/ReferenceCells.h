#pragma once
// How the messages name a cell of a reference, coefficient or norm table that holds a word where
// a number belongs («В таблице грунтов у грунта «суглинок» значение поля «Минимум» — «сорок» — не
// число.»), and the start's look for such cells.
#include <QString>
#include <QStringList>
#include <QVector>

class DbTable;

namespace refcells {

// Names the cells of the data modules' tables for every read (stored::cellMessage).
void install();
// A shipped table of references, coefficients or norms (not the settings, not the user's own).
bool isShippedReference(const QString& sqlTable);
// Its fields that hold numbers, as stored (a whole-number key, the record's number, left out).
QStringList numberFields(const QString& sqlTable);
// The cells of the shipped tables but the settings that hold a word where a number belongs, one
// message each, in table order.
QStringList wordCells();
// Says them, once, when there are any (the start).
void sayWordCells();

// A record of a shipped table posted with a word in a number field (stored so by another
// application, shown so by its grid) is refused in that field's not-a-number message, the user
// put in it, before any check of the table's own reads the word as a number out of range.
// Put in front of the before-post check of each such table of `tables`.
void bindWordChecks(const QVector<DbTable*>& tables);

}  // namespace refcells

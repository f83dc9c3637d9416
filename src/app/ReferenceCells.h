#pragma once
// How the messages name a cell of a reference, coefficient or norm table that holds a word where
// a number belongs («В таблице грунтов у грунта «суглинок» значение поля «Минимум» — «сорок» — не
// число.»), and the start's look for such cells.
#include <QString>
#include <QStringList>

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

}  // namespace refcells

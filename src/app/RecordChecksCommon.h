#pragma once
// Small pieces shared by the record-check families.
#include <QString>
#include <QStringList>

class DbTable;

namespace recordchecks {

// The message of most filled-field checks.
QString fillAllMessage();  // "Ошибка. Заполнение всех полей обязательно."

// Shows the refusal in an error box; returns false, the silent veto of the handler.
bool refuse(const QString& message);
// The same for a record refused for the fields its message names (in its order): the user is put
// in the one of them typed last (the first when none was).
bool refuseIn(DbTable& table, const QString& message, const QStringList& named);
// The same for a record that leaves a field empty which the message names (its title in
// quotes): the user is put in the first such field.
bool refuse(DbTable& table, const QString& message);
// The record refused for its empty `field` (none: the message alone): the message of a rule
// over many fields, then the field named, and the user put in it.
bool refuseBlank(DbTable& table, const QString& message, const QString& field);

// Every field but `skipped` filled (none skipped: the HasEmptyField rule); else the record
// refused by refuseBlank with `message` for the first field left empty (false).
bool requireFilled(DbTable& table, const QStringList& skipped = {}, const QString& message = fillAllMessage());
// The same over the fields named.
bool requireFilledIn(DbTable& table, const QStringList& fields, const QString& message = fillAllMessage());

// True when the field shows an empty text (a null value; a missing field counts as empty).
bool blank(const DbTable& table, const QString& field);
bool anyBlank(const DbTable& table, const QStringList& fields);
// True when any field but those named shows an empty text.
bool blankExcept(const DbTable& table, const QStringList& skipped);
// The field that `blankExcept` finds empty, one the grids show before a hidden one; empty when none.
QString blankFieldExcept(const DbTable& table, const QStringList& skipped);

// Edit or insert state.
bool editing(const DbTable* table);
// The table has a master that is being edited or inserted.
bool masterEditing(const DbTable& table);

// A value of the one record of the program settings (params.db) as stored now, or as the
// settings dialog is editing it; 0 when empty or missing.
double setting(const QString& field);

}  // namespace recordchecks

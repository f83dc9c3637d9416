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

// True when the field shows an empty text (a null value; a missing field counts as empty).
bool blank(const DbTable& table, const QString& field);
bool anyBlank(const DbTable& table, const QStringList& fields);
// True when any field but the keys Kod and Kod0 shows an empty text.
bool blankButKeys(const DbTable& table);
// True when any field but those named shows an empty text.
bool blankExcept(const DbTable& table, const QStringList& skipped);

// Edit or insert state.
bool editing(const DbTable* table);
// The table has a master that is being edited or inserted.
bool masterEditing(const DbTable& table);

// A value of the one record of the program settings (params.db); 0 when empty or missing.
double setting(const QString& field);

}  // namespace recordchecks

#pragma once
// The record checks of the data modules: handlers bound to the tables' before-insert, -edit,
// -post and -delete events that refuse bad records with one message and a silent veto,
// derive computed fields, cascade deletes and guard master-detail chains.
//
// The handlers themselves live in the family files (RecordChecksReference, ...Sections,
// ...Coefficient, ...Norms, ...Stores); this header is what the data modules and the forms use.
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>

class DbTable;
class TDataModule1;
class TDataModule2;

// Binds every check to the tables of the module (called once by the module's constructor).
void BindRecordChecks(TDataModule1* module);
void BindRecordChecks(TDataModule2* module);

namespace recordchecks {

// The calculation form (its class name, e.g. "TStandNFm") whose page edits `table`. The
// two-layer model tables word their refusals for that form; a form sets itself when it
// shows the table and may clear it with an empty name.
void setEditingForm(DbTable* table, const QString& formClass);
QString editingForm(const DbTable* table);

// The methods reference's template check of the current prim.db record (it shows its own
// message); the program's start and the test entry install it with the data modules.
// Without one, prim.db records post unchecked.
void setPrimTemplateCheck(std::function<bool()> check);

// Replaces the rows of `detail` that belong to its master's current record by `rows`
// (field name -> value, posted one by one through the record checks), in one transaction:
// when a row is refused or fails, the old rows stay and the result is false.
bool ReplaceDetailRows(DbTable* detail, const QVector<QVariantMap>& rows);

}  // namespace recordchecks

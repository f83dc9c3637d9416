#pragma once
// The records that name another record by its name: saved calculations (of every store and
// their layers), the projects of the standard-device constructor and the program's settings
// hold the names of soils, climatic regions, coatings, norm sources, the supports' norm objects
// and products. A rename of such a record is followed by every record naming it, in one
// transaction with the rename, so that what was saved loads as it was saved; a delete asks with
// the count of the records that use it and where they are. Names compare as the lists read them (savename::sameName).
#include <QString>
#include <QStringList>

class DbTable;

namespace namerefs {

// The update of `t` under way (in edit state) renames a record that others name.
bool renames(const DbTable& t);
// Renames the name in every record naming the record `t` renames (its name as read and as
// typed), inside the caller's transaction; the SQL tables changed go to `changed`. False,
// after saying why, when a record could not be written.
bool followRename(DbTable& t, QStringList* changed);
// The same for a name of the reference table `table` (its SQL name) outside a cursor.
bool followRename(const QString& table, const QString& oldName, const QString& newName, QStringList* changed);

// What the question before a delete of `t`'s current record adds: "Ее используют: 3 сохраненных
// расчета, 1 проект, настройки программы."; empty when nothing uses it (or another record of
// its table holds the same name and serves them).
QString usageNote(const DbTable& t);
QString usageNote(const QString& table, const QString& name);

// Binds the rename and the delete question to every table of the program (once, at start).
void install();

}  // namespace namerefs

#pragma once
// SQLite's constraint errors in the words of the old table engine, so that the data modules'
// translation routine recognises them: "Key violation.", "Key violation. Index: <name>",
// "Master has detail records. Cannot delete or modify", "Master record missing",
// "Field value out of lookup table range". Any other error keeps the engine's text.
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace dberr {

enum class Operation { Insert, Update, Delete };

// `changedFields`: the fields an update wrote (tells a missing master from a master with details).
QString engineMessage(const QSqlError& error, const QString& table, Operation op,
                      const QStringList& changedFields = {});

}  // namespace dberr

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

// Errors of the database file itself rather than of the data: the user must learn which one
// it is and what to do, not read the engine's words.
// Replaced: the file at the database's path is no longer the one the connection opened, or was
// rewritten by something other than SQLite (db::fileReplaced).
enum class Fault { None, Busy, ReadOnly, Full, Damaged, Io, Replaced };
Fault faultOf(const QSqlError& error);
// "Ошибка. ..." naming the open database file, the fault and the remedy; empty for Fault::None.
// `writing`: the failed operation was a write, whose changes are lost.
QString faultMessage(const QSqlError& error, bool writing = true);
// Whether `text` is one of faultMessage()'s.
bool isFaultMessage(const QString& text);
// The same for a caller that kept only the engine's text of the error ("database or disk is
// full ..."): the fault is recognised by SQLite's own words for it; empty for any other text.
QString faultMessageOfText(const QString& engineText, bool writing = true);
// The text of an error met while reading: the fault message, or the engine's text.
QString readError(const QSqlError& error);

// What the engine's words for a fault of the file ("database disk image is malformed") say, in
// the user's: "нарушена структура файла"; empty for words it has no translation for. A text of
// the program's own (in Russian) is returned as it is.
QString engineCause(const QString& engineText);
// The engine's or the system's own words as the last line of a message, for whoever looks into
// the fault: "\nПодробности: database disk image is malformed"; nothing for a text of the
// program's own or no text.
QString engineDetail(const QString& engineText);
// The words of an error as engineCause and engineDetail take them: the engine's own text.
QString engineWords(const QSqlError& error);

// A fault of the file gives faultMessage(). `changedFields`: the fields an update wrote (tells a missing master from a master with details).
QString engineMessage(const QSqlError& error, const QString& table, Operation op,
                      const QStringList& changedFields = {});

}  // namespace dberr

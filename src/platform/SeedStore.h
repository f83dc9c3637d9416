#pragma once
// The database file built from the shipped contents: schema.sql plus one CSV file per table.
// A missing database is created from them; on later starts missing tables and indexes are
// added, empty tables that have shipped rows are filled and the fitting-range tables get the
// shipped rows they lack. No existing row is ever deleted or overwritten.
//
// An existing file is checked by the engine before anything is written into it; a damaged one
// is left untouched and reported (Result::damaged). A sound one is first copied to
// <file>.bak, the last good copy that a damaged file can be replaced with.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace store {

struct Result {
    bool ok = false;
    QString error;             // a Russian message for the user when !ok
    bool damaged = false;      // !ok because the file is damaged; nothing was written into it
    QString damage;            // the engine's finding about the damage
    bool created = false;      // the database file was made at this start
    QStringList addedTables;   // tables (and indexes) created at this start
    QStringList filledTables;  // tables that received shipped rows at this start
    QStringList toppedUpTables;  // range tables that received the shipped rows they lacked
};

// Makes `dbPath` ready and leaves the connection (db::open) open on success.
// `seedRoot` holds schema.sql and csv/<table>.csv (the compiled-in ":/seed" by default).
Result ensure(const QString& dbPath, const QString& seedRoot = QStringLiteral(":/seed"));

// The last good copy of `dbPath`: "<dbPath>.bak".
QString backupPath(const QString& dbPath);
// A free name beside `dbPath` under which a damaged file is kept: "<dbPath>.damaged-<date-time>".
QString damagedPath(const QString& dbPath, const QDateTime& when = QDateTime::currentDateTime());

// Replacing a damaged `dbPath` (call ensure() afterwards). The damaged file (with its journal)
// is renamed to `keptAs`, never deleted or written. restoreBackup() first checks the copy and
// then puts it in the file's place; startNew() leaves the place empty, so that ensure()
// builds a new database from the shipped data. False with a Russian message in `error`.
bool restoreBackup(const QString& dbPath, const QString& keptAs, QString* error);
bool startNew(const QString& dbPath, const QString& keptAs, QString* error);

// --- the pieces, for tests and tools ---

// Statements of a schema text: each ends with ";" at the end of a line; "--" comments dropped.
QStringList splitStatements(const QString& schemaText);

// One CSV cell: nullopt stands for an empty unquoted field (NULL).
using CsvRow = std::vector<std::optional<QString>>;
// RFC 4180 text (comma separator, "" escapes, line breaks inside quotes); a UTF-8 BOM is skipped.
// False with `error` set on an unterminated quote.
bool parseCsv(const QString& text, std::vector<CsvRow>& rows, QString* error = nullptr);

}  // namespace store

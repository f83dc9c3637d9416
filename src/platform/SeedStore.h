#pragma once
// The database file built from the shipped contents: schema.sql plus one CSV file per table.
// A missing database is created from them; on later starts missing tables and indexes are
// added and filled, and the fitting-range tables get the shipped rows they lack. A table is
// filled once, when it is new to the database: the database lists the tables filled
// ("seeded_tables"), so a table the user emptied stays empty (a database of an earlier version,
// which kept no list, has every table it holds listed as filled). No existing row is ever
// deleted or overwritten.
//
// An existing file is checked by the engine before anything is written into it; a damaged one,
// or a sound one that is not this program's database, is left untouched and reported
// (Result::damaged), and so is a missing or empty file beside a copy. A sound one is first
// copied to <file>.bak, the last good copy that a damaged file can be replaced with.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace store {

struct Result {
    bool ok = false;
    QString error;             // a Russian message for the user when !ok
    QString detail;            // the engine's or the system's own words for it, shown after everything else (dberr::engineDetail)
    // !ok because the file cannot be used as it is: damaged, another program's, or missing or
    // empty beside a copy (<file>.bak) that may hold the user's data. Nothing was written into it;
    // it is to be replaced as the user chooses (restoreBackup, startNew).
    bool damaged = false;
    bool missing = false;      // damaged: there is no file, only its copy
    bool empty = false;        // damaged: the file is empty (0 bytes), so it holds no calculation
    QString damage;            // the finding about the file
    bool created = false;      // the database file was made at this start
    QStringList addedTables;   // tables (and indexes) created at this start
    QStringList filledTables;  // tables new to the database that received shipped rows at this start
    QStringList toppedUpTables;  // range tables that received the shipped rows they lacked
    // Tables of the user's own data (those the shipped data fills none of: saved calculations,
    // fitting sets, projects) that an existing database lacked and this start created empty. Before
    // anything was created the file as found was copied to `foundAs`, and its last good copy (which
    // may hold what the tables held) was kept as `backupKeptAs` (empty when there was none).
    QStringList missingOwnTables;
    QString foundAs, backupKeptAs;
};

// Makes `dbPath` ready and leaves the connection (db::open) open on success.
// `seedRoot` holds schema.sql and csv/<table>.csv (the compiled-in ":/seed" by default).
Result ensure(const QString& dbPath, const QString& seedRoot = QStringLiteral(":/seed"));

// The last good copy of `dbPath`: "<dbPath>.bak".
QString backupPath(const QString& dbPath);
// A free name beside `dbPath` under which a damaged file is kept: "<dbPath>.damaged-<date-time>".
QString damagedPath(const QString& dbPath, const QDateTime& when = QDateTime::currentDateTime());
// A free name under which the copy is kept when a new database takes the place: "<dbPath>.bak-<date-time>".
QString keptBackupPath(const QString& dbPath, const QDateTime& when = QDateTime::currentDateTime());
// A free name under which a file is kept as the start found it before tables of the user's own
// data were created in it: "<dbPath>.as-found-<date-time>".
QString foundPath(const QString& dbPath, const QDateTime& when = QDateTime::currentDateTime());

// Replacing a damaged `dbPath` (call ensure() afterwards). The damaged file (with its journal),
// when there is one, is renamed to `keptAs`, never deleted or written. restoreBackup() first
// checks the copy and then puts it in the file's place; startNew() renames the copy, when there
// is one, to `keptBackupAs` (so that the new database's first copy cannot replace it) and leaves
// the place empty, so that ensure() builds a new database from the shipped data. False with a
// Russian message in `error`, everything left as it was.
bool restoreBackup(const QString& dbPath, const QString& keptAs, QString* error);
bool startNew(const QString& dbPath, const QString& keptAs, const QString& keptBackupAs, QString* error);

// --- the pieces, for tests and tools ---

// Statements of a schema text: each ends with ";" at the end of a line; "--" comments dropped.
QStringList splitStatements(const QString& schemaText);

// One CSV cell: nullopt stands for an empty unquoted field (NULL).
using CsvRow = std::vector<std::optional<QString>>;
// RFC 4180 text (comma separator, "" escapes, line breaks inside quotes); a UTF-8 BOM is skipped.
// False with `error` set on an unterminated quote.
bool parseCsv(const QString& text, std::vector<CsvRow>& rows, QString* error = nullptr);

}  // namespace store

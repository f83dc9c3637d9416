#pragma once
// The database file built from the shipped contents: schema.sql plus one CSV file per table.
// A missing database is created from them; on later starts missing tables and indexes are
// added and empty tables that have shipped rows are filled. No existing row is ever deleted
// or overwritten.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace store {

struct Result {
    bool ok = false;
    QString error;             // a Russian message for the user when !ok
    bool created = false;      // the database file was made at this start
    QStringList addedTables;   // tables (and indexes) created at this start
    QStringList filledTables;  // tables that received shipped rows at this start
};

// Makes `dbPath` ready and leaves the connection (db::open) open on success.
// `seedRoot` holds schema.sql and csv/<table>.csv (the compiled-in ":/seed" by default).
Result ensure(const QString& dbPath, const QString& seedRoot = QStringLiteral(":/seed"));

// --- the pieces, for tests and tools ---

// Statements of a schema text: each ends with ";" at the end of a line; "--" comments dropped.
QStringList splitStatements(const QString& schemaText);

// One CSV cell: nullopt stands for an empty unquoted field (NULL).
using CsvRow = std::vector<std::optional<QString>>;
// RFC 4180 text (comma separator, "" escapes, line breaks inside quotes); a UTF-8 BOM is skipped.
// False with `error` set on an unterminated quote.
bool parseCsv(const QString& text, std::vector<CsvRow>& rows, QString* error = nullptr);

}  // namespace store

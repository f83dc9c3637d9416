#include "SeedStore.h"

#include "Database.h"
#include "DbErrors.h"
#include "DbFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>
#include <QtDebug>

namespace store {
namespace {

QString tr(const char* utf8) { return QString::fromUtf8(utf8); }

struct CreateStatement {
    QString kind;  // "table", "index", "view", "trigger"
    QString name;
};

std::optional<CreateStatement> parseCreate(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*CREATE\s+(?:TEMP\s+|TEMPORARY\s+)?(?:UNIQUE\s+)?(?:VIRTUAL\s+)?)"
                       R"((TABLE|INDEX|VIEW|TRIGGER)\s+(?:IF\s+NOT\s+EXISTS\s+)?)"
                       R"re((?:"([^"]+)"|\[([^\]]+)\]|`([^`]+)`|([A-Za-z_][A-Za-z0-9_$]*)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch()) return std::nullopt;
    QString name;
    for (int i = 2; i <= 5 && name.isEmpty(); ++i) name = m.captured(i);
    return CreateStatement{m.captured(1).toLower(), name};
}

// A failed step of the build: its own error, kept for the message.
struct StepError {
    QString text;
    QSqlError engine;
};

QString engineText(const QSqlError& e) { return e.databaseText().isEmpty() ? e.text() : e.databaseText(); }

// A count that fails is an error, never an empty table.
std::optional<qint64> countOf(const QString& sql, const QVariantList& values, StepError* error)
{
    QSqlQuery q = db::query(sql, values);
    if (q.isActive() && q.next()) return q.value(0).toLongLong();
    error->engine = q.lastError();
    error->text = engineText(error->engine);
    return std::nullopt;
}

std::optional<bool> objectExists(const QString& kind, const QString& name, StepError* error)
{
    const auto n = countOf(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"),
                           {kind, name}, error);
    if (!n) return std::nullopt;
    return *n > 0;
}

// The user's rows or an older schema may refuse a step (a duplicate against a new index, a
// column that is not there): the upgrade goes on without it. A fault of the file never.
bool tolerable(const QSqlError& e) { return dberr::faultOf(e) == dberr::Fault::None; }

QString readText(const QString& path, bool* ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

struct Column {
    QString name;
    QString type;  // declared type, upper case
};

std::vector<Column> columnsOf(const QString& table)
{
    std::vector<Column> out;
    QSqlQuery q = db::query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    while (q.next()) out.push_back({q.value(0).toString(), q.value(1).toString().toUpper()});
    return out;
}

bool isNumericType(const QString& type)
{
    return type.contains(u"INT") || type.contains(u"REAL") || type.contains(u"FLOA") || type.contains(u"DOUB")
           || type.contains(u"NUM") || type.contains(u"DEC") || type.contains(u"BOOL");
}

class SavePoint {
public:
    SavePoint() { ok_ = db::exec(QStringLiteral("SAVEPOINT seed_step")); }
    ~SavePoint()
    {
        if (!ok_) return;
        db::exec(QStringLiteral("ROLLBACK TO seed_step"));
        db::exec(QStringLiteral("RELEASE seed_step"));
    }
    void release()
    {
        if (ok_) db::exec(QStringLiteral("RELEASE seed_step"));
        ok_ = false;
    }

private:
    bool ok_ = false;
};

// The tables whose shipped rows reach an existing database row by row: the fitting ranges,
// which grow as forms get theirs. A row comes when no row has its key or stands for the same
// thing (the same form code; the same parameter of the same form), so the user's edits stay.
struct TopUp {
    const char* table;
    std::vector<QStringList> keys;  // a row is there when any key matches
};
const TopUp kTopUps[] = {
    {"parpod0", {{"Kod"}, {"KodTip"}}},
    {"sparpod1", {{"Kod"}, {"Kod0", "Param"}}},
    {"rparpod1", {{"Kod"}, {"Kod0", "Param"}}},
    {"iparpod1", {{"Kod"}, {"Kod0", "Param"}}},
};

const TopUp* topUpOf(const QString& table)
{
    for (const TopUp& t : kTopUps)
        if (table.compare(QLatin1String(t.table), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Inserts the rows of one CSV file into `table`. `strict`: every CSV column must exist.
// `engine` gets the engine's error when a statement failed. With `topUp` only the rows not
// there yet are inserted; `added` counts the rows inserted.
bool fillTable(const QString& table, const QString& csvPath, bool strict, QString* error, QSqlError* engine,
               const TopUp* topUp = nullptr, int* added = nullptr)
{
    bool readOk = false;
    const QString text = readText(csvPath, &readOk);
    if (!readOk) {
        *error = tr("не удалось прочитать файл ") + csvPath;
        return false;
    }
    std::vector<CsvRow> rows;
    QString why;
    if (!parseCsv(text, rows, &why)) {
        *error = QFileInfo(csvPath).fileName() + QStringLiteral(": ") + why;
        return false;
    }
    if (rows.size() < 2) return true;

    const auto columns = columnsOf(table);
    QHash<QString, int> byName;
    for (int i = 0; i < int(columns.size()); ++i) byName.insert(columns[i].name.toLower(), i);

    std::vector<int> csvToColumn;  // -1: column unknown to the table, skipped
    QStringList names, marks;
    for (const auto& cell : rows[0]) {
        const QString name = cell.value_or(QString()).trimmed();
        const auto it = byName.constFind(name.toLower());
        if (it == byName.cend()) {
            if (strict) {
                *error = tr("в таблице ") + table + tr(" нет поля ") + name;
                return false;
            }
            qWarning("seed: %s: column %s is not in the table, skipped", qUtf8Printable(table), qUtf8Printable(name));
            csvToColumn.push_back(-1);
            continue;
        }
        csvToColumn.push_back(*it);
        names << db::quoted(columns[*it].name);
        marks << QStringLiteral("?");
    }
    if (names.isEmpty()) return true;

    QSqlQuery q(db::database());
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db::quoted(table), names.join(u", "), marks.join(u", "));
    if (!q.prepare(sql)) {
        *engine = q.lastError();
        *error = engineText(*engine);
        return false;
    }
    // The test whether a row is there: its key columns' CSV cells, bound in this order.
    QSqlQuery there(db::database());
    std::vector<int> thereCells;
    if (topUp) {
        QStringList alternatives;
        for (const QStringList& key : topUp->keys) {
            QStringList parts;
            std::vector<int> cells;
            for (const QString& column : key) {
                const auto known = byName.constFind(column.toLower());
                int cell = -1;
                for (int c = 0; c < int(rows[0].size()); ++c)
                    if (rows[0][size_t(c)].value_or(QString()).trimmed().compare(column, Qt::CaseInsensitive) == 0) cell = c;
                if (cell < 0 || known == byName.cend()) break;
                parts << db::quoted(columns[*known].name) + QStringLiteral(" = ?");
                cells.push_back(cell);
            }
            if (cells.size() != size_t(key.size())) continue;  // a key the file or the table lacks
            alternatives << u'(' + parts.join(QStringLiteral(" AND ")) + u')';
            thereCells.insert(thereCells.end(), cells.begin(), cells.end());
        }
        if (alternatives.isEmpty()) return true;  // nothing tells a shipped row from the user's
        if (!there.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                               .arg(db::quoted(table), alternatives.join(QStringLiteral(" OR "))))) {
            *engine = there.lastError();
            *error = engineText(*engine);
            return false;
        }
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        const QString where = QFileInfo(csvPath).fileName() + tr(", строка ") + QString::number(r + 1) + QStringLiteral(": ");
        if (row.size() != csvToColumn.size()) {
            *error = where + tr("число полей ") + QString::number(row.size()) + tr(" вместо ")
                     + QString::number(csvToColumn.size());
            return false;
        }
        if (topUp) {
            for (int cell : thereCells) there.addBindValue(row[size_t(cell)] ? QVariant(*row[size_t(cell)]) : QVariant());
            if (!there.exec() || !there.next()) {
                *engine = there.lastError();
                *error = where + engineText(*engine);
                return false;
            }
            const bool present = there.value(0).toLongLong() > 0;
            there.finish();
            if (present) continue;
        }
        for (size_t c = 0; c < row.size(); ++c) {
            const int col = csvToColumn[c];
            if (col < 0) continue;
            if (!row[c]) {
                q.addBindValue(QVariant());
                continue;
            }
            const QString& value = *row[c];
            if (isNumericType(columns[col].type) && !value.isEmpty()) {
                bool isNumber = false;
                value.toDouble(&isNumber);
                if (!isNumber) {
                    *error = where + tr("значение \"") + value + tr("\" поля ") + columns[col].name + tr(" не число");
                    return false;
                }
            }
            q.addBindValue(value);
        }
        if (!q.exec()) {
            *engine = q.lastError();
            *error = where + engineText(*engine);
            return false;
        }
        if (added) ++*added;
    }
    return true;
}

std::optional<qint64> rowCount(const QString& table, StepError* error)
{
    return countOf(QStringLiteral("SELECT count(*) FROM ") + db::quoted(table), {}, error);
}

bool isSqliteFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// The tables of a schema text with their columns, as the engine reads them: the statements run
// in a private in-memory database. Empty when the schema cannot be read.
std::vector<std::pair<QString, QStringList>> schemaTables(const QString& seedRoot)
{
    std::vector<std::pair<QString, QStringList>> out;
    bool ok = false;
    const QString schema = readText(seedRoot + QStringLiteral("/schema.sql"), &ok);
    if (!ok) return out;
    const QString name = QStringLiteral("schema-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(QStringLiteral(":memory:"));
        if (d.open()) {
            for (const QString& sql : splitStatements(schema)) {
                const auto create = parseCreate(sql);
                if (!create || create->kind != u"table") continue;
                QSqlQuery q(d);
                if (!q.exec(sql)) continue;  // the build reports it
                QSqlQuery columns(d);
                columns.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
                columns.addBindValue(create->name);
                QStringList names;
                if (columns.exec())
                    while (columns.next()) names << columns.value(0).toString();
                out.emplace_back(create->name, names);
            }
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// Of `tables`, those the file at `path` holds records of, read through a read-only connection of
// its own; nullopt when the file cannot be read so.
std::optional<QStringList> seedStoreTablesWithRows(const QString& path, const QStringList& tables)
{
    std::optional<QStringList> out;
    const QString name = QStringLiteral("kept-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(path);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (d.open()) {
            QStringList held;
            bool read = true;
            for (const QString& table : tables) {
                QSqlQuery exists(d);
                exists.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
                exists.addBindValue(table);
                if (!exists.exec() || !exists.next()) {
                    read = false;
                    break;
                }
                if (exists.value(0).toInt() == 0) continue;
                QSqlQuery rows(d);
                if (!rows.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(db::quoted(table))) || !rows.next()) {
                    read = false;
                    break;
                }
                if (rows.value(0).toInt() != 0) held << table;
            }
            if (read) out = held;
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

struct Foreign {
    QString text;          // why the open file is not this program's database; empty when it is
    bool damaged = false;  // the engine found damage while reading the schema
};

// Whether the open, sound file is this program's database. The rule: it holds at least half of
// the tables of the shipped schema, and every table of the schema that it holds has all the
// columns the schema gives it. An older database of the program lacks only the few tables that
// later versions added (they are then created); another program's file shares few tables or none,
// and a table of the same name with other columns would make every read and save of it fail.
// (Only tables are added to an older database: a version that gives a table a new column must
// add the column at start before this check, or its older databases would be turned away.)
// A table whose columns the engine cannot list is left to the build, which reports it.
Foreign foreignFinding(const QString& seedRoot)
{
    Foreign out;
    const auto expected = schemaTables(seedRoot);
    if (expected.empty()) return out;
    int held = 0;
    QStringList lacking;
    for (const auto& [table, columns] : expected) {
        StepError error;
        const auto exists = objectExists(QStringLiteral("table"), table, &error);
        if (!exists) {
            if (dberr::faultOf(error.engine) == dberr::Fault::Damaged) return {error.text, true};
            continue;
        }
        if (!*exists) continue;
        ++held;
        QSqlQuery q = db::query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
        if (!q.isActive()) {
            if (dberr::faultOf(q.lastError()) == dberr::Fault::Damaged) return {engineText(q.lastError()), true};
            continue;
        }
        QStringList present;
        while (q.next()) present << q.value(0).toString().toLower();
        for (const QString& column : columns)
            if (!present.contains(column.toLower())) lacking << table + u'.' + column;
    }
    if (held * 2 < int(expected.size()))
        out.text = held == 0 ? tr("в файле нет таблиц программы")
                             : tr("в файле только ") + QString::number(held) + tr(" из ")
                                   + QString::number(expected.size()) + tr(" таблиц программы");
    else if (!lacking.isEmpty())
        out.text = tr("в таблицах нет полей ") + QStringList(lacking.mid(0, 5)).join(QStringLiteral(", "))
                   + (lacking.size() > 5 ? tr(" и других") : QString());
    return out;
}

// The tables of the user's own data that the open database lacks: the schema's tables the shipped
// data fills none of (no CSV file). nullopt when the database cannot be read.
std::optional<QStringList> ownTablesMissing(const QString& seedRoot, StepError* error)
{
    QStringList missing;
    const QDir csvDir(seedRoot + QStringLiteral("/csv"));
    for (const auto& [table, columns] : schemaTables(seedRoot)) {
        if (QFileInfo::exists(csvDir.filePath(table + QStringLiteral(".csv")))) continue;
        const auto exists = objectExists(QStringLiteral("table"), table, error);
        if (!exists) return std::nullopt;
        if (!*exists) missing << table;
    }
    return missing;
}

// The program's own list of the tables it has filled from the shipped data (or found in a database
// that kept no list): a table is filled once, when it is new to the database, and a table the user
// emptied stays empty.
const QString kSeededTables = QStringLiteral("seeded_tables");

std::optional<bool> seeded(const QString& table, StepError* error)
{
    const auto n = countOf(QStringLiteral("SELECT count(*) FROM %1 WHERE Name = ?").arg(kSeededTables), {table}, error);
    if (!n) return std::nullopt;
    return *n > 0;
}

bool markSeeded(const QString& table, StepError* error)
{
    QSqlQuery q(db::database());
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (Name) VALUES (?)").arg(kSeededTables));
    q.addBindValue(table);
    if (q.exec()) return true;
    error->engine = q.lastError();
    error->text = engineText(error->engine);
    return false;
}

// Builds or upgrades the open database inside the current transaction.
bool build(const QString& seedRoot, bool creating, Result& result, StepError* error)
{
    bool ok = false;
    const QString schema = readText(seedRoot + QStringLiteral("/schema.sql"), &ok);
    if (!ok) {
        error->text = tr("не найдено описание базы данных ") + seedRoot + QStringLiteral("/schema.sql");
        return false;
    }
    // A database of an earlier version keeps no list of the tables filled: every start of those
    // versions filled every empty table, so each table it holds has had its shipped rows, and one
    // found empty was emptied by the user since.
    const std::optional<bool> keptList =
        creating ? std::optional<bool>(true) : objectExists(QStringLiteral("table"), kSeededTables, error);
    if (!keptList) return false;
    for (const QString& sql : splitStatements(schema)) {
        const auto create = parseCreate(sql);
        if (create) {
            const auto exists = objectExists(create->kind, create->name, error);
            if (!exists) return false;
            if (*exists) continue;
        }
        if (!create && !creating) continue;  // other statements run only when the file is new
        SavePoint step;
        QSqlQuery q(db::database());
        if (!q.exec(sql)) {
            if (creating || !tolerable(q.lastError())) {
                error->engine = q.lastError();
                error->text = engineText(error->engine) + QStringLiteral(" (") + sql.left(80) + u')';
                return false;
            }
            // An index that the user's rows do not allow (duplicates): keep the rows, go without it.
            qWarning("seed: %s: %s", qUtf8Printable(sql.left(80)), qUtf8Printable(q.lastError().text()));
            continue;
        }
        step.release();
        if (create) result.addedTables << create->name;
    }

    {
        QSqlQuery q(db::database());
        if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Name TEXT PRIMARY KEY COLLATE NOCASE)").arg(kSeededTables))) {
            error->engine = q.lastError();
            error->text = engineText(error->engine);
            return false;
        }
    }
    // Made once, a database of an earlier version's too: it tells this file from another copied
    // over it while the program runs.
    if (!db::giveIdentity(&error->engine)) {
        error->text = engineText(error->engine);
        return false;
    }

    const QDir csvDir(seedRoot + QStringLiteral("/csv"));
    const QStringList files = csvDir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString table = QFileInfo(file).completeBaseName();
        const auto exists = objectExists(QStringLiteral("table"), table, error);
        if (!exists) return false;
        if (!*exists) {
            qWarning("seed: %s has no table in the schema, skipped", qUtf8Printable(file));
            continue;
        }
        const auto rows = rowCount(table, error);
        if (!rows) return false;
        if (*rows > 0) {
            if (const TopUp* topUp = topUpOf(table); topUp && !creating) {
                SavePoint step;
                QString why;
                QSqlError engine;
                int added = 0;
                if (fillTable(table, csvDir.filePath(file), false, &why, &engine, topUp, &added)) {
                    step.release();
                    if (added > 0) result.toppedUpTables << table;
                } else if (!tolerable(engine)) {
                    error->text = why;
                    error->engine = engine;
                    return false;
                } else {
                    qWarning("seed: %s not topped up: %s", qUtf8Printable(table), qUtf8Printable(why));
                }
            }
        }
        // Created at this start, a table is filled whatever the list says of one of its name before.
        const bool newTable = creating || result.addedTables.contains(table, Qt::CaseInsensitive);
        const auto done = newTable ? std::optional<bool>(false) : seeded(table, error);
        if (!done) return false;
        if (*done) continue;
        // A table the database held before this start: filled by an earlier version that kept no
        // list, or holding rows of the user's. One left off a kept list and empty never had its
        // shipped rows (they failed at an earlier start, or come with this version): it is filled.
        if (!newTable && (!*keptList || *rows > 0)) {
            if (!markSeeded(table, error)) return false;
            continue;
        }
        SavePoint step;
        QString why;
        QSqlError engine;
        if (!fillTable(table, csvDir.filePath(file), newTable, &why, &engine)) {
            if (creating || !tolerable(engine)) {
                error->text = why;
                error->engine = engine;
                return false;
            }
            // Not listed: tried again at the next start.
            qWarning("seed: %s not filled: %s", qUtf8Printable(table), qUtf8Printable(why));
            continue;
        }
        step.release();
        if (!markSeeded(table, error)) return false;
        const auto filled = rowCount(table, error);
        if (!filled) return false;
        if (*filled > 0) result.filledTables << table;
    }
    return true;
}

}  // namespace

QStringList splitStatements(const QString& schemaText)
{
    QStringList out;
    QString current;
    QChar quote;
    const int n = schemaText.size();
    static const QRegularExpression trigger(QStringLiteral(R"(^\s*CREATE\s+(TEMP\s+|TEMPORARY\s+)?TRIGGER\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression endsWithEnd(QStringLiteral(R"(\bEND\s*$)"), QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < n; ++i) {
        const QChar c = schemaText[i];
        if (!quote.isNull()) {
            current += c;
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
            current += c;
            continue;
        }
        if (c == u'[') {
            quote = u']';
            current += c;
            continue;
        }
        if (c == u'-' && i + 1 < n && schemaText[i + 1] == u'-') {
            while (i < n && schemaText[i] != u'\n') ++i;
            current += u'\n';
            continue;
        }
        if (c == u';') {
            // A trigger body holds statements of its own: it ends at "END;".
            if (trigger.match(current).hasMatch() && !endsWithEnd.match(current).hasMatch()) {
                current += c;
                continue;
            }
            const QString s = current.trimmed();
            if (!s.isEmpty()) out << s;
            current.clear();
            continue;
        }
        current += c;
    }
    const QString rest = current.trimmed();
    if (!rest.isEmpty()) out << rest;
    return out;
}

bool parseCsv(const QString& text, std::vector<CsvRow>& rows, QString* error)
{
    rows.clear();
    int i = 0;
    const int n = text.size();
    if (n > 0 && text[0] == QChar(0xFEFF)) i = 1;
    CsvRow row;
    QString cell;
    bool quoted = false;     // the current cell began with a quote
    bool inQuotes = false;   // inside the quoted part
    bool cellStarted = false;
    int line = 1;
    auto endCell = [&] {
        if (quoted)
            row.emplace_back(cell.isNull() ? QStringLiteral("") : cell);  // "" is an empty text, not NULL
        else if (cell.isEmpty())
            row.emplace_back(std::nullopt);
        else
            row.emplace_back(cell);
        cell.clear();
        quoted = false;
        cellStarted = false;
    };
    auto endRow = [&] {
        const bool blank = row.empty() && !cellStarted && cell.isEmpty() && !quoted;
        if (!blank) {
            endCell();
            rows.push_back(std::move(row));
        }
        row.clear();
    };
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == u'\n') ++line;
                cell += c;
            }
            continue;
        }
        if (c == u'"' && !cellStarted) {
            quoted = inQuotes = cellStarted = true;
        } else if (c == u',') {
            endCell();
        } else if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            continue;
        } else if (c == u'\n' || c == u'\r') {
            endRow();
            ++line;
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (inQuotes) {
        if (error) *error = QString::fromUtf8("незакрытые кавычки, строка ") + QString::number(line);
        return false;
    }
    endRow();
    return true;
}

namespace {

// ": <the cause in the user's words>" after a sentence that names the file; nothing when the
// engine's words have no translation (they follow as the detail).
QString seedStoreCause(const QString& engineText)
{
    const QString cause = dberr::engineCause(engineText);
    return cause.isEmpty() ? QString() : QStringLiteral(": ") + cause;
}

}  // namespace

Result ensure(const QString& dbPath, const QString& seedRoot)
{
    Result result;
    const QFileInfo info(dbPath);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QString file = QDir::toNativeSeparators(info.absoluteFilePath());

    if (!QDir().mkpath(info.absolutePath())) {
        // The folder to be written is the nearest one that exists: the program's folder in
        // portable mode, the user's data folder's parent when installed.
        QString parent = QFileInfo(info.absolutePath()).absolutePath();
        while (!QFileInfo(parent).isDir() && !QDir(parent).isRoot()) parent = QFileInfo(parent).absolutePath();
        result.error = tr("Ошибка. Не удалось создать папку данных ") + folder + tr(". Проверьте права доступа к папке ")
                       + QDir::toNativeSeparators(parent) + u'.';
        return result;
    }
    {
        QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.write-test-XXXXXX"));
        if (!probe.open()) {
            result.error = tr("Ошибка. Нет доступа на запись в папку данных ") + folder
                           + tr(". Проверьте права доступа к папке.");
            return result;
        }
    }
    const QString copyPath = backupPath(info.absoluteFilePath());
    // A copy that is not empty may hold the user's calculations.
    const bool copyExists = QFileInfo(copyPath).isFile() && QFileInfo(copyPath).size() > 0;
    if (info.exists() && info.isDir()) {
        result.error = tr("Ошибка. Вместо файла базы данных ") + file + tr(" найдена папка.");
        if (copyExists)
            result.error += tr(" Резервная копия базы данных хранится в файле ") + QDir::toNativeSeparators(copyPath) + u'.';
        return result;
    }
    const bool creating = !info.exists() || info.size() == 0;
    auto damaged = [&](const QString& finding) {
        db::close();
        result.damaged = true;
        result.damage = finding;
        // The engine's finding is for whoever looks into the file; the user reads what it means.
        QString cause = dberr::engineCause(finding);
        if (cause.isEmpty()) cause = tr("проверка файла нашла ошибки в его содержимом");
        result.error = tr("Ошибка. База данных ") + file + tr(" повреждена: ") + cause
                       + tr(". Программа ничего не записывает в этот файл.");
        result.detail = dberr::engineDetail(finding);
        return result;
    };
    // Without its file or with an empty one, a database beside a copy is not a first start:
    // building a new one would have the next start's copy replace the user's last one.
    if (creating && copyExists) {
        result.damaged = true;
        result.missing = !info.exists();
        result.empty = !result.missing;
        result.damage = result.missing ? tr("файла нет") : tr("файл пуст");
        result.error = result.missing
                           ? tr("Ошибка. База данных ") + file + tr(" не найдена, но рядом с ней есть ее резервная копия.")
                           : tr("Ошибка. Файл базы данных ") + file
                                 + tr(" пуст (0 байт): его содержимое утеряно, например, при прерванном копировании.");
        return result;
    }
    auto notOurs = [&](const QString& finding) {
        db::close();
        result.damaged = true;
        result.damage = finding;
        result.error = tr("Ошибка. Файл ") + file + tr(" не является базой данных программы (") + finding
                       + tr("). Программа ничего не записывает в этот файл.");
        return result;
    };
    if (!creating && !isSqliteFile(dbPath)) return notOurs(tr("в его начале нет заголовка базы данных SQLite"));

    QString why;
    QSqlError openError;
    if (!db::open(dbPath, &why, &openError)) {
        if (!creating && dberr::faultOf(openError) == dberr::Fault::Damaged) return damaged(engineText(openError));
        result.error = tr("Ошибка. Не удалось открыть базу данных ") + file + seedStoreCause(engineText(openError)) + u'.';
        result.detail = dberr::engineDetail(engineText(openError));
        return result;
    }
    if (!creating) {
        // Nothing is written into a file before the engine has found it sound.
        const dbfile::Check check = dbfile::check();
        if (check.state == dbfile::State::Damaged) return damaged(check.text);
        if (check.state == dbfile::State::Unreadable) {
            db::close();
            result.error = tr("Ошибка. Не удалось прочитать базу данных ") + file + seedStoreCause(check.text)
                           + tr(". Возможно, файл занят другой копией программы: закройте ее и запустите программу снова.");
            result.detail = dberr::engineDetail(check.text);
            return result;
        }
        // Another program's file is not copied over the last copy of the user's, nor topped up.
        const Foreign foreign = foreignFinding(seedRoot);
        if (foreign.damaged) return damaged(foreign.text);
        if (!foreign.text.isEmpty()) return notOurs(foreign.text);
        const QString copy = QDir::toNativeSeparators(copyPath);
        // A table of the user's own gone: the file is kept as it was found before the table is
        // made anew, and so is its copy of the last start, which may still hold the table's rows.
        StepError ownError;
        const std::optional<QStringList> ownMissing = ownTablesMissing(seedRoot, &ownError);
        if (!ownMissing && dberr::faultOf(ownError.engine) == dberr::Fault::Damaged) return damaged(ownError.text);
        if (ownMissing && !ownMissing->isEmpty()) {
            const QString found = foundPath(info.absoluteFilePath());
            const QString keptBackup = keptBackupPath(info.absoluteFilePath());
            const QString unchanged = tr(". База данных ") + file
                                      + tr(" не изменена. Освободите место на диске или проверьте права доступа к папке "
                                           "данных и запустите программу снова.");
            if (!dbfile::copyAsFound(found, &why)) {
                db::close();
                result.error = tr("Ошибка. В базе данных ") + file + tr(" нет таблиц ") + ownMissing->join(QStringLiteral(", "))
                               + tr(", а сохранить ее в том виде, в каком она найдена, в файл ") + QDir::toNativeSeparators(found)
                               + tr(" не удалось") + seedStoreCause(why) + unchanged;
                result.detail = dberr::engineDetail(why);
                return result;
            }
            if (QFileInfo(copyPath).isFile() && !QFile::rename(copyPath, keptBackup)) {
                db::close();
                result.error = tr("Ошибка. Не удалось переименовать резервную копию ") + copy + tr(" в ")
                               + QDir::toNativeSeparators(keptBackup) + unchanged;
                return result;
            }
            result.missingOwnTables = *ownMissing;
            result.foundAs = found;
            if (QFileInfo::exists(keptBackup)) {
                result.backupKeptAs = keptBackup;
                // Said only as it is: the copy may lack the tables too (gone before the last start).
                const std::optional<QStringList> holds = seedStoreTablesWithRows(keptBackup, *ownMissing);
                result.backupRead = holds.has_value();
                if (holds) result.backupHolds = *holds;
            }
        }
        if (!dbfile::backup(copyPath, &why)) {
            db::close();
            result.error = tr("Ошибка. Не удалось сохранить резервную копию базы данных в файл ") + copy
                           + seedStoreCause(why) + tr(". База данных ") + file
                           + tr(" не изменена. Освободите место на диске или проверьте права доступа к папке данных "
                                "и запустите программу снова.");
            result.detail = dberr::engineDetail(why);
            return result;
        }
    }
    db::exec(QStringLiteral("PRAGMA foreign_keys = OFF"));  // shipped rows may come in any table order
    bool built = false;
    StepError failure;
    {
        db::Transaction transaction;
        built = transaction.active() && build(seedRoot, creating, result, &failure);
        if (!transaction.active() && !built && failure.text.isEmpty()) {
            failure.engine = transaction.error();
            failure.text = engineText(failure.engine);
        } else if (built && !transaction.commit()) {
            built = false;
            failure.engine = transaction.error();
            failure.text = engineText(failure.engine);
        }
    }
    db::exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (!built) {
        db::close();
        if (creating) QFile::remove(dbPath);
        result.addedTables.clear();
        result.filledTables.clear();
        if (!creating && dberr::faultOf(failure.engine) == dberr::Fault::Damaged) return damaged(failure.text);
        result.error = (creating ? tr("Ошибка. Не удалось создать базу данных ") : tr("Ошибка. Не удалось обновить базу данных "))
                       + file + seedStoreCause(failure.text) + u'.';
        result.detail = dberr::engineDetail(failure.text);
        if (!creating) result.error += tr(" База данных осталась прежней.");
        return result;
    }
    result.created = creating;
    result.ok = true;
    return result;
}

QString backupPath(const QString& dbPath) { return dbPath + QStringLiteral(".bak"); }

namespace {

QString freeDatedPath(const QString& stem, const QDateTime& when)
{
    const QString base = stem + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = base;
    for (int n = 2; QFileInfo::exists(path); ++n) path = base + u'-' + QString::number(n);
    return path;
}

}  // namespace

QString damagedPath(const QString& dbPath, const QDateTime& when)
{
    return freeDatedPath(dbPath + QStringLiteral(".damaged-"), when);
}

QString keptBackupPath(const QString& dbPath, const QDateTime& when)
{
    return freeDatedPath(backupPath(dbPath) + u'-', when);
}

QString foundPath(const QString& dbPath, const QDateTime& when)
{
    return freeDatedPath(dbPath + QStringLiteral(".as-found-"), when);
}

namespace {

// The side files of an SQLite database that belong to its state.
const char* const kSideFiles[] = {"-journal", "-wal", "-shm"};

bool setAside(const QString& dbPath, const QString& keptAs, QString* error)
{
    if (!QFileInfo::exists(dbPath)) {
        // A journal left without its database would be rolled into the one put in its place.
        const QString to = keptAs.isEmpty() ? damagedPath(dbPath) : keptAs;
        for (const char* side : kSideFiles) {
            const QString from = dbPath + QLatin1String(side);
            if (QFileInfo::exists(from)) QFile::rename(from, to + QLatin1String(side));
        }
        return true;
    }
    if (QFileInfo::exists(keptAs)) {
        *error = tr("Ошибка. Файл ") + QDir::toNativeSeparators(keptAs) + tr(" уже существует.");
        return false;
    }
    if (!QFile::rename(dbPath, keptAs)) {
        *error = tr("Ошибка. Не удалось переименовать поврежденную базу данных ") + QDir::toNativeSeparators(dbPath)
                 + tr(" в ") + QDir::toNativeSeparators(keptAs) + tr(". Проверьте права доступа к папке данных.");
        return false;
    }
    for (const char* side : kSideFiles) {
        const QString from = dbPath + QLatin1String(side);
        if (QFileInfo::exists(from)) QFile::rename(from, keptAs + QLatin1String(side));
    }
    return true;
}

}  // namespace

bool restoreBackup(const QString& dbPath, const QString& keptAs, QString* error)
{
    const QString copy = backupPath(dbPath);
    const dbfile::Check check = dbfile::checkFile(copy);
    if (check.state != dbfile::State::Sound) {
        *error = tr("Ошибка. Резервная копия ") + QDir::toNativeSeparators(copy) + tr(" непригодна") + seedStoreCause(check.text)
                 + u'.' + dberr::engineDetail(check.text);
        return false;
    }
    db::close();
    if (!setAside(dbPath, keptAs, error)) return false;
    if (!QFile::copy(copy, dbPath)) {  // the copy is not open: a plain file copy is whole
        QFile::remove(dbPath);
        QFile::rename(keptAs, dbPath);  // the place as it was
        *error = tr("Ошибка. Не удалось скопировать резервную копию ") + QDir::toNativeSeparators(copy) + tr(" в ")
                 + QDir::toNativeSeparators(dbPath) + tr(". Проверьте место на диске и права доступа к папке данных.");
        return false;
    }
    return true;
}

bool startNew(const QString& dbPath, const QString& keptAs, const QString& keptBackupAs, QString* error)
{
    db::close();
    // The new database's first copy would replace the last one of the user's data: it goes first.
    const QString copy = backupPath(dbPath);
    const bool keepCopy = QFileInfo::exists(copy);
    if (keepCopy) {
        if (QFileInfo::exists(keptBackupAs)) {
            *error = tr("Ошибка. Файл ") + QDir::toNativeSeparators(keptBackupAs) + tr(" уже существует.");
            return false;
        }
        if (!QFile::rename(copy, keptBackupAs)) {
            *error = tr("Ошибка. Не удалось переименовать резервную копию ") + QDir::toNativeSeparators(copy) + tr(" в ")
                     + QDir::toNativeSeparators(keptBackupAs) + tr(". Проверьте права доступа к папке данных.");
            return false;
        }
    }
    if (!setAside(dbPath, keptAs, error)) {
        if (keepCopy) QFile::rename(keptBackupAs, copy);  // the place as it was
        return false;
    }
    return true;
}

}  // namespace store

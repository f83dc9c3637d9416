#include "SeedStore.h"

#include "Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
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

bool objectExists(const QString& kind, const QString& name)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"),
                      {kind, name})
               .toInt() > 0;
}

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

// Inserts the rows of one CSV file into `table`. `strict`: every CSV column must exist.
bool fillTable(const QString& table, const QString& csvPath, bool strict, QString* error)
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
        *error = q.lastError().text();
        return false;
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        const QString where = QFileInfo(csvPath).fileName() + tr(", строка ") + QString::number(r + 1) + QStringLiteral(": ");
        if (row.size() != csvToColumn.size()) {
            *error = where + tr("число полей ") + QString::number(row.size()) + tr(" вместо ")
                     + QString::number(csvToColumn.size());
            return false;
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
            *error = where + q.lastError().text();
            return false;
        }
    }
    return true;
}

qint64 rowCount(const QString& table)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + db::quoted(table)).toLongLong();
}

bool isSqliteFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Builds or upgrades the open database inside the current transaction.
bool build(const QString& seedRoot, bool creating, Result& result, QString* error)
{
    bool ok = false;
    const QString schema = readText(seedRoot + QStringLiteral("/schema.sql"), &ok);
    if (!ok) {
        *error = tr("не найдено описание базы данных ") + seedRoot + QStringLiteral("/schema.sql");
        return false;
    }
    for (const QString& sql : splitStatements(schema)) {
        const auto create = parseCreate(sql);
        if (create && objectExists(create->kind, create->name)) continue;
        if (!create && !creating) continue;  // other statements run only when the file is new
        SavePoint step;
        QSqlQuery q(db::database());
        if (!q.exec(sql)) {
            if (creating) {
                *error = q.lastError().text() + QStringLiteral(" (") + sql.left(80) + u')';
                return false;
            }
            // An index that the user's rows do not allow (duplicates): keep the rows, go without it.
            qWarning("seed: %s: %s", qUtf8Printable(sql.left(80)), qUtf8Printable(q.lastError().text()));
            continue;
        }
        step.release();
        if (create) result.addedTables << create->name;
    }

    const QDir csvDir(seedRoot + QStringLiteral("/csv"));
    const QStringList files = csvDir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString table = QFileInfo(file).completeBaseName();
        if (!db::tableExists(table)) {
            qWarning("seed: %s has no table in the schema, skipped", qUtf8Printable(file));
            continue;
        }
        if (rowCount(table) > 0) continue;
        const bool newTable = creating || result.addedTables.contains(table, Qt::CaseInsensitive);
        SavePoint step;
        QString why;
        if (!fillTable(table, csvDir.filePath(file), newTable, &why)) {
            if (creating) {
                *error = why;
                return false;
            }
            qWarning("seed: %s not filled: %s", qUtf8Printable(table), qUtf8Printable(why));
            continue;
        }
        step.release();
        if (rowCount(table) > 0) result.filledTables << table;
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

Result ensure(const QString& dbPath, const QString& seedRoot)
{
    Result result;
    const QFileInfo info(dbPath);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QString file = QDir::toNativeSeparators(info.absoluteFilePath());

    if (!QDir().mkpath(info.absolutePath())) {
        result.error = tr("Ошибка. Не удалось создать папку данных ") + folder
                       + tr(". Проверьте права доступа к папке программы.");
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
    if (info.exists() && info.isDir()) {
        result.error = tr("Ошибка. Вместо файла базы данных ") + file + tr(" найдена папка.");
        return result;
    }
    const bool creating = !info.exists() || info.size() == 0;
    if (!creating && !isSqliteFile(dbPath)) {
        result.error = tr("Ошибка. Файл ") + file
                       + tr(" не является базой данных программы. Переименуйте или удалите его, "
                            "и при следующем запуске программа создаст новую базу данных.");
        return result;
    }

    QString why;
    if (!db::open(dbPath, &why)) {
        result.error = tr("Ошибка. Не удалось открыть базу данных ") + file + u' ' + u'(' + why + u')' + u'.';
        return result;
    }
    db::exec(QStringLiteral("PRAGMA foreign_keys = OFF"));  // shipped rows may come in any table order
    bool built = false;
    {
        db::Transaction transaction;
        built = transaction.active() && build(seedRoot, creating, result, &why);
        if (built && !transaction.commit()) {
            built = false;
            why = db::database().lastError().text();
        }
    }
    db::exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (!built) {
        db::close();
        if (creating) QFile::remove(dbPath);
        result.addedTables.clear();
        result.filledTables.clear();
        result.error = (creating ? tr("Ошибка. Не удалось создать базу данных ") : tr("Ошибка. Не удалось обновить базу данных "))
                       + file + tr(": ") + why + u'.';
        return result;
    }
    result.created = creating;
    result.ok = true;
    return result;
}

}  // namespace store

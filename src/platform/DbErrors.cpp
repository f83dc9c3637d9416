/*
 * Translates the engine's errors into the words the user reads. An error is first classed by its
 * numeric result code; a fault of the file gets a full Russian message with the path and advice.
 * Other errors are recognized by the text SQLite gives a broken constraint, and the schema is
 * asked through db::query which key or link was meant. Callers holding only a text, without a
 * code, get the same messages through a table of known openings. db::noteFailure classes errors by
 * faultOf too, so a change of the classes also changes what counts as a fault there.
 */
#include "DbErrors.h"

#include "Database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>

namespace dberr {
namespace {

// Makes column lists comparable as sets: order, letter case and repeats no longer matter, so "Kod,
// NR" equals "nr, kod".
QSet<QString> lowerSet(const QStringList& names)
{
    QSet<QString> out;
    for (const QString& n : names) out.insert(n.trimmed().toLower());
    return out;
}

QStringList primaryKey(const QString& table)
{
    QStringList out;
    QSqlQuery q = db::query(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"), {table});
    while (q.next()) out << q.value(0).toString();
    return out;
}

QString keyViolation(const QString& table, const QStringList& columns)
{
    const QSet<QString> wanted = lowerSet(columns);
    // The primary key is compared before the indexes because an INTEGER PRIMARY KEY is the rowid
    // itself and has no entry in the index list.
    if (wanted == lowerSet(primaryKey(table))) return QStringLiteral("Key violation.");
    QSqlQuery list = db::query(QStringLiteral("SELECT name, origin FROM pragma_index_list(?) WHERE \"unique\" = 1"), {table});
    while (list.next()) {
        const QString name = list.value(0).toString();
        QStringList cols;
        QSqlQuery info = db::query(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {name});
        while (info.next()) cols << info.value(0).toString();
        // The whole set must match: an index on A and B is not the one meant by a failure on A
        // alone.
        if (lowerSet(cols) != wanted) continue;
        if (list.value(1).toString() == u"pk") return QStringLiteral("Key violation.");
        return QStringLiteral("Key violation. Index: ") + name;
    }
    // No index matched, or the schema could not be read: the violation is still told, without a
    // name.
    return QStringLiteral("Key violation.");
}

// Whether one of `fields` is a foreign key of `table`, and whether it is a master link (Kod0).
void foreignKeys(const QString& table, const QStringList& fields, bool& touchesKey, bool& masterLink)
{
    touchesKey = masterLink = false;
    const QSet<QString> wanted = lowerSet(fields);
    QSqlQuery q = db::query(QStringLiteral("SELECT \"from\" FROM pragma_foreign_key_list(?)"), {table});
    while (q.next()) {
        const QString from = q.value(0).toString().toLower();
        // An empty `fields` means every foreign key of the table counts, as for a new record,
        // where all columns are written.
        if (!fields.isEmpty() && !wanted.contains(from)) continue;
        touchesKey = true;
        if (from == u"kod0") masterLink = true;
    }
}

}  // namespace

Fault faultOf(const QSqlError& error)
{
    bool isNumber = false;
    // An empty or non-numeric code, as in errors made without one, is no fault of the file.
    const int extended = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber) return Fault::None;
    // SQLITE_READONLY_DBMOVED: the file was moved, deleted or replaced under the connection; a write
    // the connection refuses itself for that (SQLITE_AUTH, its only use in the program) the same.
    if (extended == 1032 || extended == 23) return Fault::Replaced;
    // Extended codes keep the primary one in the low byte: 261 (busy during recovery) & 0xff = 5,
    // Busy. 1032 would come out as 8, ReadOnly, which is why it is tested on the full code above.
    switch (extended & 0xff) {  // the primary result code
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return Fault::Busy;
    case 8: return Fault::ReadOnly;  // SQLITE_READONLY
    case 13: return Fault::Full;     // SQLITE_FULL
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return Fault::Damaged;
    case 10:  // SQLITE_IOERR
    case 14:  // SQLITE_CANTOPEN
        return Fault::Io;
    default: return Fault::None;
    }
}

namespace {

// SQLite's texts of its result codes, which lead the text of every error it reports, and the
// system's texts of the file errors met beside them (code 0), with what they mean to the user.
struct DbErrWords {
    const char* text;
    // 0 marks a system text without an SQLite code: engineCause explains it, faultMessageOfText
    // passes over it.
    int code;
    const char* cause;
};
const DbErrWords dberrKnownWords[] = {
    {"database disk image is malformed", 11, "нарушена структура файла"},
    {"file is not a database", 26, "файл не является базой данных SQLite"},
    {"file is encrypted or is not a database", 26, "файл не является базой данных SQLite"},
    {"database or disk is full", 13, "недостаточно места на диске"},
    {"database is locked", 5, "файл занят другой копией программы или другим приложением"},
    {"database table is locked", 6, "файл занят другой копией программы или другим приложением"},
    {"attempt to write a readonly database", 8, "файл доступен только для чтения"},
    {"disk I/O error", 10, "ошибка чтения или записи диска"},
    {"unable to open database file", 14, "файл не удалось открыть"},
    {"out of memory", 0, "недостаточно памяти"},
    {"No space left on device", 0, "недостаточно места на диске"},
    {"Permission denied", 0, "нет прав доступа"},
    {"Read-only file system", 0, "диск доступен только для чтения"},
    {"No such file or directory", 0, "файла нет"},
    {"Input/output error", 0, "ошибка чтения или записи диска"},
};

// A text of the program's own is in Russian; the engine and the system speak English.
bool dberrOwnText(const QString& text)
{
    // One Cyrillic letter anywhere in the text is enough; an empty text is not the program's own.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

}  // namespace

QString engineWords(const QSqlError& error)
{
    // The database text alone is preferred, as text() adds the driver's words. db::replacedError
    // fills only the driver text, so it is read through the fallback.
    return (error.databaseText().isEmpty() ? error.text() : error.databaseText()).trimmed();
}

// A Russian text comes back unchanged, a known opening gives its cause, and an unknown text gives
// an empty string.
QString engineCause(const QString& engineText)
{
    if (dberrOwnText(engineText)) return engineText;
    const QString text = engineText.trimmed();
    for (const auto& w : dberrKnownWords)
        if (text.startsWith(QLatin1String(w.text), Qt::CaseInsensitive)) return QString::fromUtf8(w.cause);
    return {};
}

QString engineDetail(const QString& engineText)
{
    // Line breaks inside the engine's text become spaces, so the detail stays on the one line it
    // is given.
    const QString text = engineText.simplified();
    if (text.isEmpty() || dberrOwnText(text)) return {};
    return QStringLiteral("\nПодробности: ") + text;
}

QString faultMessage(const QSqlError& error, bool writing)
{
    const QString file = QDir::toNativeSeparators(db::path());
    const QString detail = engineDetail(engineWords(error));
    const QString notSaved = writing ? QStringLiteral(" Изменения не сохранены.") : QString();
    switch (faultOf(error)) {
    case Fault::None: return {};
    case Fault::Busy:
        return QStringLiteral("Ошибка. База данных ") + file
               + QStringLiteral(" занята другой копией программы или другим приложением.") + notSaved
               + QStringLiteral(" Закройте другую копию программы и повторите действие.");
    case Fault::ReadOnly:
        return QStringLiteral("Ошибка. База данных ") + file + QStringLiteral(" доступна только для чтения.") + notSaved
               + QStringLiteral(" Снимите с файла атрибут \"только чтение\" или проверьте права доступа к нему "
                                "и перезапустите программу.");
    case Fault::Full:
        return QStringLiteral("Ошибка. Недостаточно места на диске для базы данных ") + file + u'.' + notSaved
               + QStringLiteral(" Освободите место на диске и повторите действие.");
    case Fault::Damaged:
        return QStringLiteral("Ошибка. База данных ") + file + QStringLiteral(" повреждена.") + notSaved
               + QStringLiteral(" Закройте программу: при следующем запуске она проверит файл и предложит "
                                "восстановить базу данных из резервной копии.")
               + detail;
    case Fault::Io:
        return QStringLiteral("Ошибка. Не удалось прочитать или записать файл базы данных ") + file + u'.' + notSaved
               + QStringLiteral(" Проверьте диск и повторите действие.") + detail;
    case Fault::Replaced:
        // The path is looked at as the message is made: a missing file is told as deleted or
        // moved, a present one as replaced.
        if (!QFileInfo::exists(db::path()))
            return QStringLiteral("Ошибка. Файл базы данных ") + file
                   + QStringLiteral(" был удален или перемещен, пока программа работала.") + notSaved
                   + QStringLiteral(" Перезапустите программу.");
        return QStringLiteral("Ошибка. Файл базы данных ") + file + QStringLiteral(" был заменен, пока программа работала.")
               + notSaved + QStringLiteral(" Перезапустите программу, чтобы работать с новым файлом.");
    }
    return {};
}

bool isFaultMessage(const QString& text)
{
    // These must stay word for word the openings used in faultMessage; a message reworded only
    // there is no longer recognized here.
    static const QString leads[] = {QStringLiteral("Ошибка. База данных "), QStringLiteral("Ошибка. Файл базы данных "),
                                    QStringLiteral("Ошибка. Недостаточно места на диске для базы данных "),
                                    QStringLiteral("Ошибка. Не удалось прочитать или записать файл базы данных ")};
    return std::any_of(std::begin(leads), std::end(leads), [&text](const QString& lead) { return text.startsWith(lead); });
}

// Recovers the code from the text and builds an error around it: "database is locked" gives 5,
// then Busy. The opening must match in letter case, and Replaced cannot result, as the table holds
// no code for it.
QString faultMessageOfText(const QString& engineText, bool writing)
{
    for (const auto& w : dberrKnownWords)
        if (w.code != 0 && engineText.startsWith(QLatin1String(w.text)))
            return faultMessage(QSqlError(QString(), engineText, QSqlError::StatementError, QString::number(w.code)), writing);
    return {};
}

QString readError(const QSqlError& error)
{
    // Passed as no write, so the message does not speak of unsaved changes.
    const QString fault = faultMessage(error, false);
    return fault.isEmpty() ? error.text() : fault;
}

QString engineMessage(const QSqlError& error, const QString& table, Operation op, const QStringList& changedFields)
{
    if (faultOf(error) != Fault::None) return faultMessage(error);
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();

    static const QRegularExpression unique(QStringLiteral(R"(^(?:UNIQUE|PRIMARY KEY) constraint failed: (.*)$)"));
    static const QRegularExpression byIndex(QStringLiteral(R"(^index '(.+)'$)"));
    const auto m = unique.match(text);
    if (m.hasMatch()) {
        const QString what = m.captured(1).trimmed();
        const auto named = byIndex.match(what);
        // SQLite names the index itself when it is built on expressions, so no search by columns
        // is needed.
        if (named.hasMatch()) return QStringLiteral("Key violation. Index: ") + named.captured(1);
        QStringList columns;
        // "T.A, T.B" becomes the columns A and B, since the schema lists names without the table.
        for (QString c : what.split(u',')) {
            c = c.trimmed();
            const int dot = c.indexOf(u'.');
            columns << (dot >= 0 ? c.mid(dot + 1) : c);
        }
        return keyViolation(table, columns);
    }
    // SQLite's text names neither the table nor the key, so the side of the link at fault is
    // inferred from the operation and the fields changed.
    if (text.startsWith(QStringLiteral("FOREIGN KEY constraint failed"))) {
        bool touchesKey = false, masterLink = false;
        if (op != Operation::Delete) foreignKeys(table, op == Operation::Update ? changedFields : QStringList(), touchesKey, masterLink);
        // A delete can only break links from detail records. An update that touched no foreign key
        // must likewise have changed a value that details refer to.
        if (op == Operation::Delete || !touchesKey) return QStringLiteral("Master has detail records. Cannot delete or modify");
        return masterLink ? QStringLiteral("Master record missing") : QStringLiteral("Field value out of lookup table range");
    }
    // The table name before the first dot is dropped: "NOT NULL constraint failed: T.A" gives
    // field A.
    static const QRegularExpression notNull(QStringLiteral(R"(^NOT NULL constraint failed: (?:[^.]*\.)?(.*)$)"));
    const auto nn = notNull.match(text);
    if (nn.hasMatch()) return QStringLiteral("Field '") + nn.captured(1).trimmed() + QStringLiteral("' must have a value");
    return text;
}

}  // namespace dberr

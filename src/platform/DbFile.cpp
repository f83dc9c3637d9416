/*
 * Works on the connection from `db::database()`, partly through Qt's SQL classes and partly
 * through the raw SQLite handle that `handleOf` takes out of the driver. Both checks end in
 * `checkOn` and differ only in the connection they hand it. Both copies fill a temporary file
 * beside the target and rename it over the target as the last step, so a failure before that
 * removes the temporary file and leaves the target as it was.
 */
#include "DbFile.h"

#include "Database.h"
#include "DbErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace dbfile {
namespace {

// The argument 1 stops the engine at its first finding, so one row is enough. A sound file gives
// the single row "ok" and the default `Check`; a query that fails counts as damage only when
// `faultOf` says so.
Check checkOn(const QSqlDatabase& d)
{
    QSqlQuery q(d);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next()) {
        const QSqlError e = q.lastError();
        const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        return {dberr::faultOf(e) == dberr::Fault::Damaged ? State::Damaged : State::Unreadable, text};
    }
    const QString finding = q.value(0).toString().simplified();
    if (finding == u"ok") return {};
    return {State::Damaged, finding};
}

// The handle still belongs to the driver: callers must not close it or keep it past the
// connection. The type name is compared first because the cast is valid only for a QSQLITE
// driver's variant.
sqlite3* handleOf(const QSqlDatabase& d)
{
    if (!d.isOpen() || !d.driver()) return nullptr;
    const QVariant v = d.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

}  // namespace

Check check() { return checkOn(db::database()); }

Check checkFile(const QString& path)
{
    if (!QFile::exists(path)) return {State::Unreadable, QStringLiteral("файла нет")};
    // A name of its own, because `addDatabase` replaces a connection already registered under the
    // same name.
    const QString name = QStringLiteral("check-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    Check result;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(path);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!d.open())
            result = {State::Unreadable, d.lastError().text()};
        else
            result = checkOn(d);
        d.close();
    }
    // Outside the block on purpose: `removeDatabase` needs every `QSqlDatabase` and query of that
    // connection gone first.
    QSqlDatabase::removeDatabase(name);
    return result;
}

bool backup(const QString& target, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    sqlite3* source = handleOf(db::database());
    if (!source) return fail(QStringLiteral("Database is not open"));

    QString part;
    {
        QTemporaryFile file(target + QStringLiteral(".XXXXXX.part"));
        // The file must outlive this object, which serves only to reserve a unique name; SQLite
        // then opens the empty file as a new database.
        file.setAutoRemove(false);
        if (!file.open()) return fail(file.errorString());
        part = file.fileName();
        // The copy is readable as the database is, and the owner may replace it.
        file.setPermissions(QFileInfo(db::path()).permissions() | QFile::ReadOwner | QFile::WriteOwner);
    }
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(part.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString why;
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(copy, "main", source, "main");
        if (!b) {
            // A failed init leaves its error on the destination connection, not on the source.
            rc = sqlite3_errcode(copy);
            why = QString::fromUtf8(sqlite3_errmsg(copy));
        } else {
            // -1 copies all remaining pages in one call. Success is SQLITE_DONE, not SQLITE_OK, so
            // it is mapped below; any other code stays in `rc` as the failure.
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
            else why = QString::fromUtf8(sqlite3_errstr(rc));
        }
    } else {
        why = QString::fromUtf8(sqlite3_errstr(rc));
    }
    // Closed on every path, since a failed open can still allocate a handle, and closing null does
    // nothing. An earlier error keeps its own text.
    if (sqlite3_close(copy) != SQLITE_OK && rc == SQLITE_OK) {
        rc = SQLITE_ERROR;
        why = QStringLiteral("the copy could not be closed");
    }
    if (rc != SQLITE_OK) {
        QFile::remove(part);
        return fail(why);
    }
    std::error_code ec;  // replaces the previous copy in one step
    std::filesystem::rename(std::filesystem::path(part.toStdU16String()), std::filesystem::path(target.toStdU16String()), ec);
    if (ec) {
        QFile::remove(part);
        return fail(QString::fromStdString(ec.message()));
    }
    return true;
}

bool copyAsFound(const QString& target, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QSqlDatabase d = db::database();
    sqlite3* handle = handleOf(d);
    if (!handle) return fail(QStringLiteral("Database is not open"));
    // BEGIN cannot nest, and the COMMIT below would end the caller's transaction.
    if (!sqlite3_get_autocommit(handle)) return fail(QStringLiteral("a transaction is under way"));
    // The read lock for the copy's time: no other copy commits into the bytes being copied.
    QSqlQuery hold(d);
    // A plain BEGIN takes no lock yet; the SELECT's first read does.
    if (!hold.exec(QStringLiteral("BEGIN")) || !hold.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString why = hold.lastError().databaseText().isEmpty() ? hold.lastError().text() : hold.lastError().databaseText();
        // Autocommit is off only if BEGIN succeeded and the SELECT failed.
        if (!sqlite3_get_autocommit(handle)) QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
        return fail(why);
    }
    // Resets the SELECT, which could otherwise hold its read lock past the COMMIT.
    hold.finish();
    QString why;
    QString part;
    {
        // From here errors are gathered in `why` instead of returned, so that the COMMIT is
        // reached on every path.
        QFile source(db::path());
        QTemporaryFile copy(target + QStringLiteral(".XXXXXX.part"));
        copy.setAutoRemove(false);
        if (!source.open(QIODevice::ReadOnly)) why = source.errorString();
        else if (!copy.open()) why = copy.errorString();
        if (why.isEmpty()) {
            part = copy.fileName();
            copy.setPermissions(source.permissions() | QFile::ReadOwner | QFile::WriteOwner);
            QByteArray chunk;
            // Pieces of 1 MiB: a file of 2.5 MiB takes three reads, and a fourth, empty one ends
            // the loop. A read error also gives an empty piece, hence the check of
            // `source.error()` after it.
            while (why.isEmpty() && !(chunk = source.read(1 << 20)).isEmpty())
                if (copy.write(chunk) != chunk.size()) why = copy.errorString();
            if (why.isEmpty() && source.error() != QFileDevice::NoError) why = source.errorString();
            // Writes are buffered, so a full disk may show only here.
            if (why.isEmpty() && !copy.flush()) why = copy.errorString();
            if (why.isEmpty() && copy.size() != source.size()) why = QStringLiteral("the copy is not whole");
        }
    }
    QSqlQuery(d).exec(QStringLiteral("COMMIT"));
    if (why.isEmpty()) {
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(part.toStdU16String()), std::filesystem::path(target.toStdU16String()), ec);
        if (ec) why = QString::fromStdString(ec.message());
    }
    if (why.isEmpty()) return true;
    if (!part.isEmpty()) QFile::remove(part);
    return fail(why);
}

bool readOnly()
{
    sqlite3* handle = handleOf(db::database());
    // The call gives 1 for read-only, 0 for writable and -1 for an unknown name; no handle counts
    // as false.
    return handle && sqlite3_db_readonly(handle, "main") == 1;
}

}  // namespace dbfile

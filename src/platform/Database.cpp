#include "Database.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

namespace db {
namespace {
quint64 connectionCount = 0;
qint64 uncountedChanges = 0;  // of the connection open now

// The rows written through the connection since it opened; -1 while closed.
qint64 totalChanges()
{
    const QSqlDatabase d = database();
    if (!d.isOpen()) return -1;
    const QVariant h = d.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return -1;
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    return handle ? qint64(sqlite3_total_changes64(handle)) : -1;
}
}  // namespace

UncountedWrites::UncountedWrites() : connection_(connectionCount), start_(totalChanges()) {}

UncountedWrites::~UncountedWrites()
{
    const qint64 end = totalChanges();
    if (connection_ == connectionCount && start_ >= 0 && end >= start_) uncountedChanges += end - start_;
}

DataVersion referenceVersion()
{
    DataVersion v = dataVersion();
    if (v.changes >= 0) v.changes -= uncountedChanges;
    return v;
}

QString connectionName() { return QStringLiteral("TolmarZU32"); }

QSqlDatabase database() { return QSqlDatabase::database(connectionName(), false); }

bool open(const QString& path, QString* error, QSqlError* sqlError)
{
    close();
    ++connectionCount;
    uncountedChanges = 0;
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
    d.setDatabaseName(path);
    QSqlError failure;
    if (!d.open()) {
        failure = d.lastError();
    } else {
        // SQLite opens any file lazily: the first read tells whether it is a database.
        QSqlQuery q(d);
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            failure = q.lastError();
        else
            q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    if (!failure.isValid()) return true;
    if (error) *error = failure.text();
    if (sqlError) *sqlError = failure;
    close();
    return false;
}

void close()
{
    if (!QSqlDatabase::contains(connectionName())) return;
    ++connectionCount;
    {
        QSqlDatabase d = QSqlDatabase::database(connectionName(), false);
        if (d.isOpen()) d.close();
    }
    QSqlDatabase::removeDatabase(connectionName());
}

bool isOpen() { return QSqlDatabase::contains(connectionName()) && database().isOpen(); }

DataVersion dataVersion()
{
    const QSqlDatabase d = database();
    if (!d.isOpen()) return {connectionCount, -1};
    // A version that never repeats, so nothing read under it is trusted later.
    static qint64 unknown = -1;
    const QVariant h = d.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return {connectionCount, --unknown};
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    // Inside a transaction the rows may still be rolled back, which the count of changes does
    // not undo.
    if (!handle || !sqlite3_get_autocommit(handle)) return {connectionCount, --unknown};
    return {connectionCount, qint64(sqlite3_total_changes64(handle))};
}

QString path() { return isOpen() ? database().databaseName() : QString(); }

QString tableName(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

bool tableExists(const QString& table)
{
    if (!isOpen()) return false;
    const QVariant n = scalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {table});
    return n.toInt() > 0;
}

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

QSqlQuery query(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) return q;
    for (const QVariant& v : values) q.addBindValue(v);
    q.exec();
    return q;
}

bool exec(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery q = query(sql, values);
    if (q.isActive()) return true;
    if (error) *error = q.lastError().text();
    return false;
}

QVariant scalar(const QString& sql, const QVariantList& values)
{
    QSqlQuery q = query(sql, values);
    if (q.isActive() && q.next()) return q.value(0);
    return {};
}

Transaction::Transaction()
{
    if (!isOpen()) {
        error_ = QSqlError(QStringLiteral("Database is not open"), {}, QSqlError::ConnectionError);
        return;
    }
    QSqlDatabase d = database();
    active_ = d.transaction();
    if (!active_) error_ = d.lastError();
}

Transaction::~Transaction() { rollback(); }

bool Transaction::commit()
{
    if (!active_) return false;
    active_ = false;
    QSqlDatabase d = database();
    if (d.commit()) return true;
    error_ = d.lastError();
    d.rollback();
    return false;
}

void Transaction::rollback()
{
    if (!active_) return;
    active_ = false;
    database().rollback();
}

}  // namespace db

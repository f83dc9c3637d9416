#include "Database.h"

#include "DbErrors.h"
#include "DbWait.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QTimer>
#include <QUuid>
#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

namespace db {

QString identityTable() { return QStringLiteral("file_identity"); }

namespace {
quint64 connectionCount = 0;
qint64 uncountedChanges = 0;  // of the connection open now

quint64 faultCount = 0;
FaultNote lastFault;
bool faultUntold = false;

// A hold of the file for reading (holdReads), with the connection's changes as it began.
bool readHold = false;
qint64 readHoldChanges = 0;

// The file's data_version as last read, asked again in the next turn of the event loop.
qint64 fileVersionSeen = -1;
quint64 fileVersionConnection = 0;
bool fileVersionFresh = false;

// Calls `f` once control is back in the event loop (now, without an application).
void databaseAtTurnEnd(void (*f)())
{
    if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), f);
    else f();
}

sqlite3* handleOf(const QSqlDatabase& d)
{
    if (!d.isOpen()) return nullptr;
    const QVariant h = d.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// A statement that only reads: its failure loses nothing the user changed.
bool readsOnly(const QString& sql)
{
    const QString s = sql.trimmed();
    for (const char* lead : {"SELECT", "PRAGMA", "WITH"})
        if (s.startsWith(QLatin1String(lead), Qt::CaseInsensitive)) return true;
    return false;
}

// The rows written through the connection since it opened; -1 while closed.
qint64 totalChanges()
{
    sqlite3* handle = handleOf(database());
    return handle ? qint64(sqlite3_total_changes64(handle)) : -1;
}

// The handle the connection was last seen on. A connection opened under the name by other means
// than open() (a test's own database) is a new one all the same: a handle not seen yet counts as
// an open. The engine forgets it as that connection closes (the destructor of a function kept on
// it), so a later connection at the same address is no longer taken for it.
sqlite3* handleSeen = nullptr;

void forgetHandle(void* handle)
{
    if (handleSeen == handle) handleSeen = nullptr;
}

void noMark(sqlite3_context*, int, sqlite3_value**) {}

// Ends of a transaction (a commit, a rollback, also to a savepoint): inside a transaction the
// data stays what it was read as only while none came and nothing was written.
quint64 transactionEnds = 0;

int countCommit(void*)
{
    ++transactionEnds;
    return 0;
}

void countRollback(void*) { ++transactionEnds; }

// The file as the connection last saw it: which file at its path, its size and time, and SQLite's
// data_version as they were taken. The connection's own commits and another connection's (which
// move data_version) change the size and time; anything else (a copy over the file, another file
// moved into its place) leaves the connection's pages those of another file, and writing them
// would mix two files: the connection writes nothing more (fileReplaced).
struct FileSeen {
    quint64 connection = 0;
    bool known = false;
    QByteArray path;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 modified = -1;  // ns
    qint64 version = -1;
    quint64 ends = 0;      // transactionEnds as the size and time were taken
    QByteArray identity;   // the file's own (fileIdentity); empty while it had none
} fileSeen;
bool fileIsReplaced = false;  // of the connection fileSeen is of

qint64 modifiedNs(const struct stat& st) { return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

bool statFile(const QByteArray& path, struct stat& st) { return !path.isEmpty() && ::stat(path.constData(), &st) == 0; }

void keepSizeAndTime(const struct stat& st)
{
    fileSeen.size = qint64(st.st_size);
    fileSeen.modified = modifiedNs(st);
    fileSeen.ends = transactionEnds;
}

// After each statement: a transaction of the connection's own that has ended changed the file as
// SQLite does; what it left is what the connection knows now.
int afterStatement(unsigned, void*, void* statement, void*)
{
    if (!fileSeen.known || fileSeen.ends == transactionEnds || fileIsReplaced) return 0;
    sqlite3* handle = sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement));
    struct stat st;
    if (handle && sqlite3_get_autocommit(handle) && statFile(fileSeen.path, st) && st.st_dev == fileSeen.device
        && st.st_ino == fileSeen.inode)
        keepSizeAndTime(st);
    return 0;
}

// Write statements are refused while the file is known to be replaced: whatever path a write
// takes, it meets the refusal (SQLITE_AUTH, told as dberr::Fault::Replaced).
int authorizeWrite(void*, int action, const char* what, const char*, const char*, const char*)
{
    if (!fileIsReplaced || fileSeen.connection != connectionCount) return SQLITE_OK;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // SQLite's own schema table: it is written by the statements below, and read as though
        // written while the schema is read again.
        return what && qstrncmp(what, "sqlite_", 7) == 0 ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE:
        return SQLITE_DENY;
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        return what && qstrcmp(what, "BEGIN") == 0 ? SQLITE_DENY : SQLITE_OK;
    default: return SQLITE_OK;
    }
}

void markHandle(sqlite3* handle)
{
    sqlite3_commit_hook(handle, countCommit, nullptr);
    sqlite3_rollback_hook(handle, countRollback, nullptr);
    sqlite3_trace_v2(handle, SQLITE_TRACE_PROFILE, afterStatement, nullptr);
    sqlite3_set_authorizer(handle, authorizeWrite, nullptr);
    handleSeen = nullptr;
    if (sqlite3_create_function_v2(handle, "tolmar_connection_mark", 0, SQLITE_UTF8 | SQLITE_DETERMINISTIC, handle,
                                   noMark, nullptr, nullptr, forgetHandle)
        == SQLITE_OK)
        handleSeen = handle;
}

// The count of connections, with the one open now among them.
quint64 connectionOf(sqlite3* handle)
{
    if (handle && handle != handleSeen) {
        ++connectionCount;
        uncountedChanges = 0;
        readHold = false;  // a hold of the connection before
        markHandle(handle);
    }
    return connectionCount;
}

// Runs a statement of the transaction's own; its error with the engine's code, so that a lock
// reads as the lock (Qt's own transaction calls drop the code).
QSqlError runOwn(const QString& sql)
{
    QSqlQuery q(database());
    if (q.exec(sql)) return {};
    return q.lastError();
}

void endReadHold()
{
    if (!std::exchange(readHold, false)) return;
    sqlite3* handle = handleOf(database());
    if (!handle || sqlite3_get_autocommit(handle)) return;
    const QSqlError e = runOwn(QStringLiteral("COMMIT"));
    if (!e.isValid()) return;
    noteFailure(e, totalChanges() != readHoldChanges);
    runOwn(QStringLiteral("ROLLBACK"));
}

// SQLite's data_version now; -1 when the file cannot be read now (another copy's commit).
qint64 dataVersionNow()
{
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("PRAGMA data_version")) && q.next()) return q.value(0).toLongLong();
    return -1;
}

// The identity the file holds now (see giveIdentity): empty when it has none, nullopt when the
// file cannot be read now (another copy's lock, a fault of the file).
std::optional<QByteArray> identityNow(sqlite3* handle)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = "SELECT Id FROM " + identityTable().toUtf8() + " LIMIT 1";
    int rc = sqlite3_prepare_v2(handle, sql.constData(), -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        // No such table: a database of an earlier version, or a file of another program.
        return rc == SQLITE_ERROR ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    }
    std::optional<QByteArray> out;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        out = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), sqlite3_column_bytes(statement, 0));
    else if (rc == SQLITE_DONE)
        out = QByteArray();
    sqlite3_finalize(statement);
    return out;
}

// What the connection knows of its file from now on (its first look, or a change SQLite made).
void seeFile(sqlite3* handle)
{
    fileSeen = {};
    fileIsReplaced = false;
    fileSeen.connection = connectionCount;
    const char* name = sqlite3_db_filename(handle, "main");
    fileSeen.path = name ? QByteArray(name) : QByteArray();
    // The version before the size and time: a commit between them shows as a change to come.
    fileSeen.version = dataVersionNow();
    struct stat st;
    if (fileSeen.version < 0 || !statFile(fileSeen.path, st)) return;
    fileSeen.device = st.st_dev;
    fileSeen.inode = st.st_ino;
    keepSizeAndTime(st);
    fileSeen.identity = identityNow(handle).value_or(QByteArray());
    fileSeen.known = true;
}

// The file's version read in this turn of the event loop (the data a calculation reads stays
// one within it).
qint64 fileVersionOfTurn()
{
    if (fileVersionFresh && fileVersionConnection == connectionCount) return fileVersionSeen;
    const qint64 v = fileVersion();
    fileVersionFresh = true;
    databaseAtTurnEnd([] { fileVersionFresh = false; });
    return v;
}
}  // namespace

qint64 fileVersion()
{
    if (fileVersionConnection != connectionOf(handleOf(database()))) fileVersionSeen = -1;
    fileVersionConnection = connectionCount;
    if (!isOpen()) return -1;
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("PRAGMA data_version")) && q.next()) fileVersionSeen = q.value(0).toLongLong();
    else noteFailure(q.lastError(), false);
    return fileVersionSeen;
}

bool fileReplaced()
{
    sqlite3* handle = handleOf(database());
    if (!handle) return false;
    connectionOf(handle);
    // Inside a transaction its beginning looked; the file then holds the transaction's own pages.
    if (!sqlite3_get_autocommit(handle)) return fileIsReplaced && fileSeen.connection == connectionCount;
    if (fileSeen.connection != connectionCount || !fileSeen.known) {
        seeFile(handle);
        return false;
    }
    struct stat st;
    if (!statFile(fileSeen.path, st)) {
        // Gone from its path (deleted, moved away); another failure to look tells nothing.
        fileIsReplaced = errno == ENOENT;
        return fileIsReplaced;
    }
    if (st.st_dev != fileSeen.device || st.st_ino != fileSeen.inode) return fileIsReplaced = true;
    if (qint64(st.st_size) == fileSeen.size && modifiedNs(st) == fileSeen.modified) {
        // The file as the connection left it: an identity it got since (the start gives a database
        // of an earlier version one) is its own.
        if (fileSeen.identity.isEmpty() && !fileIsReplaced) fileSeen.identity = identityNow(handle).value_or(QByteArray());
        return fileIsReplaced = false;
    }
    const qint64 version = dataVersionNow();
    if (version < 0) return fileIsReplaced;  // another copy's commit under way: the write meets its lock
    if (version == fileSeen.version) return fileIsReplaced = true;
    // SQLite read the file anew: another connection's commits, or another database copied over
    // this one with a change counter of its own, which only its identity tells apart.
    if (!fileSeen.identity.isEmpty()) {
        const std::optional<QByteArray> identity = identityNow(handle);
        if (!identity) return fileIsReplaced;  // not readable now: the write meets what stops it
        if (*identity != fileSeen.identity) return fileIsReplaced = true;
    }
    seeFile(handle);
    return false;
}

namespace {
// After a commit of the connection's own: an identity the file got in it (the start gives a
// database of an earlier version one) is the file's as the connection knows it.
void takeOwnIdentity()
{
    sqlite3* handle = handleOf(database());
    if (!handle || !sqlite3_get_autocommit(handle) || !fileSeen.known || fileSeen.connection != connectionCount
        || fileIsReplaced || !fileSeen.identity.isEmpty())
        return;
    fileSeen.identity = identityNow(handle).value_or(QByteArray());
}
}  // namespace

bool giveIdentity(QSqlError* error)
{
    const auto failed = [error](const QSqlQuery& q) {
        if (error) *error = q.lastError();
        return false;
    };
    QSqlQuery q = query(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Id TEXT NOT NULL)").arg(identityTable()));
    if (!q.isActive()) return failed(q);
    q = query(QStringLiteral("SELECT count(*) FROM %1").arg(identityTable()));
    if (!q.next()) return failed(q);
    if (q.value(0).toLongLong() > 0) return true;
    q = query(QStringLiteral("INSERT INTO %1 (Id) VALUES (?)").arg(identityTable()),
              {QUuid::createUuid().toString(QUuid::WithoutBraces)});
    return q.isActive() || failed(q);
}

QSqlError replacedError()
{
    return QSqlError(QStringLiteral("the database file was replaced while the program ran"), QString(),
                     QSqlError::ConnectionError, QStringLiteral("23"));
}

std::optional<FaultNote> replacedFault()
{
    if (!fileReplaced()) return std::nullopt;
    const FaultNote note{replacedError(), false};
    noteFailure(note.error, false);
    return note;
}

void noteFailure(const QSqlError& error, bool writing)
{
    if (dberr::faultOf(error) == dberr::Fault::None) return;
    ++faultCount;
    lastFault = {error, writing};
    if (!std::exchange(faultUntold, true)) databaseAtTurnEnd([] { faultUntold = false; });
}

std::optional<FaultNote> holdReads()
{
    sqlite3* handle = handleOf(database());
    if (!handle || !sqlite3_get_autocommit(handle)) return std::nullopt;  // held already, or nothing to hold
    if (std::optional<FaultNote> replaced = replacedFault()) return replaced;
    QSqlError e = runOwn(QStringLiteral("BEGIN"));
    if (!e.isValid()) {
        QSqlQuery q(database());
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) e = q.lastError();  // the read lock, after the wait
    }
    if (e.isValid()) {
        if (!sqlite3_get_autocommit(handle)) runOwn(QStringLiteral("ROLLBACK"));
        noteFailure(e, false);
        return FaultNote{e, false};
    }
    readHold = true;
    readHoldChanges = totalChanges();
    databaseAtTurnEnd(endReadHold);
    return std::nullopt;
}

std::optional<FaultNote> writeFault()
{
    sqlite3* handle = handleOf(database());
    if (!handle || !sqlite3_get_autocommit(handle)) return std::nullopt;  // inside a write: it tells its own
    fileReplaced();
    const QSqlError e = runOwn(QStringLiteral("BEGIN EXCLUSIVE"));
    if (!sqlite3_get_autocommit(handle)) runOwn(QStringLiteral("ROLLBACK"));
    if (!e.isValid() || dberr::faultOf(e) == dberr::Fault::None) return std::nullopt;
    noteFailure(e, true);
    return FaultNote{e, true};
}

FaultWatch::FaultWatch() : start_(faultCount) {}
bool FaultWatch::failed() const { return faultCount != start_; }
FaultNote FaultWatch::fault() const { return lastFault; }

std::optional<FaultNote> takeUntoldFault()
{
    if (!std::exchange(faultUntold, false)) return std::nullopt;
    return lastFault;
}

UncountedWrites::UncountedWrites() : connection_(connectionOf(handleOf(database()))), start_(totalChanges()) {}

UncountedWrites::~UncountedWrites()
{
    const qint64 end = totalChanges();
    if (connection_ == connectionOf(handleOf(database())) && start_ >= 0 && end >= start_) uncountedChanges += end - start_;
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
    QSqlError failure;
    {  // no handle on the connection is left when a failure closes it (Qt warns of one)
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        d.setDatabaseName(path);
        if (!d.open()) {
            failure = d.lastError();
        } else {
            // SQLite opens any file lazily: the first read tells whether it is a database.
            installLockWait(handleOf(d));
            markHandle(handleOf(d));
            QSqlQuery q(d);
            if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                failure = q.lastError();
            } else {
                q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
                seeFile(handleOf(d));  // the file as opened
            }
        }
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
    readHold = false;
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
    sqlite3* handle = handleOf(d);
    const quint64 connection = connectionOf(handle);
    if (!d.isOpen()) return {connection, -1, -1, faultCount};
    // A version that never repeats, so nothing read under it is trusted later.
    static qint64 unknown = -1;
    if (!handle) return {connection, --unknown, -1, faultCount};
    const qint64 changes = qint64(sqlite3_total_changes64(handle));
    const qint64 file = fileVersionOfTurn();
    // Inside a transaction the rows may still be rolled back, which the count of changes does
    // not undo: what is read there is trusted only within the transaction, until the next write
    // or rollback. A hold for reading, while nothing was written under it, is no such transaction.
    const bool heldOnly = readHold && changes == readHoldChanges;
    if (!sqlite3_get_autocommit(handle) && !heldOnly) {
        struct Within {
            quint64 connection = 0;
            qint64 changes = -1, file = -1;
            quint64 ends = 0, faults = 0;
            qint64 version = 0;
        };
        static Within last;
        const Within now{connection, changes, file, transactionEnds, faultCount, last.version};
        if (!last.version || now.connection != last.connection || now.changes != last.changes || now.file != last.file
            || now.ends != last.ends || now.faults != last.faults) {
            last = now;
            last.version = --unknown;
        }
        return {connection, last.version, -1, faultCount};
    }
    return {connection, changes, file, faultCount};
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
    // A rollback to a savepoint calls no hook of the engine.
    if (sql.trimmed().startsWith(QLatin1String("ROLLBACK"), Qt::CaseInsensitive)) ++transactionEnds;
    const bool writes = !readsOnly(sql);
    if (writes) fileReplaced();  // refused then, as every write
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (q.prepare(sql)) {
        for (const QVariant& v : values) q.addBindValue(v);
        if (q.exec()) return q;
    }
    noteFailure(q.lastError(), writes);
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
    endReadHold();
    fileReplaced();  // a file replaced refuses the beginning
    // The write lock at once: a read lock taken first could not always wait for another's.
    error_ = runOwn(QStringLiteral("BEGIN IMMEDIATE"));
    active_ = !error_.isValid();
    if (!active_) noteFailure(error_, true);
}

Transaction::~Transaction() { rollback(); }

bool Transaction::commit()
{
    if (!active_) return false;
    active_ = false;
    error_ = runOwn(QStringLiteral("COMMIT"));
    if (!error_.isValid()) {
        takeOwnIdentity();
        return true;
    }
    noteFailure(error_, true);
    runOwn(QStringLiteral("ROLLBACK"));
    return false;
}

void Transaction::rollback()
{
    if (!active_) return;
    active_ = false;
    runOwn(QStringLiteral("ROLLBACK"));
}

}  // namespace db

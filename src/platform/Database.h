#pragma once
// The program's one database connection (SQLite) and small helpers around it.
// Everyone reaches the data through the connection named "TolmarZU32".
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace db {

// The connection name, the same as the database alias.
QString connectionName();
// The connection (invalid until open()).
QSqlDatabase database();

// Opens (creating when missing) the SQLite file at `path` and checks that it is a database.
// On failure the connection is closed and `error` (when given) gets the engine's text,
// `sqlError` the engine's error with its code.
bool open(const QString& path, QString* error = nullptr, QSqlError* sqlError = nullptr);
void close();
bool isOpen();
// The file the connection is open on (empty when closed).
QString path();

// Changes whenever the data read through the connection may have changed: on every open or
// close (also of a connection opened under the name without open()), on every row inserted, updated or deleted through the connection by any path (cursors,
// queries, transactions), at every call while a transaction is open, since it may still be
// rolled back, when another connection (another copy of the program, another application) has
// written the file, and after every fault of the file (what was read under it may be wanting).
// Cheap enough to ask per lookup: the file is asked once per turn of the event loop.
struct DataVersion {
    quint64 connection = 0;  // counts opens and closes
    qint64 changes = -1;     // rows written since the open; -1 while closed
    qint64 file = -1;        // SQLite's data_version: moves with other connections' writes
    quint64 faults = 0;      // faults of the file met so far
    bool operator==(const DataVersion&) const = default;
};
DataVersion dataVersion();

// What other connections have written shows in SQLite's data_version, read now (this
// connection's own writes do not move it); under a fault of the file the last version read
// stands, nothing new having been seen. -1 while closed.
qint64 fileVersion();

// The same without the rows written while an UncountedWrites was alive: the version of the data
// a calculation reads, which a saved calculation is none of.
DataVersion referenceVersion();
class UncountedWrites {
public:
    UncountedWrites();
    ~UncountedWrites();
    UncountedWrites(const UncountedWrites&) = delete;
    UncountedWrites& operator=(const UncountedWrites&) = delete;

private:
    quint64 connection_;
    qint64 start_;
};

// --- faults of the file ---
// A statement the file refused for a fault of its own (another copy's lock, a damaged, full or
// read-only file: dberr::Fault), met on any path of the connection. A read that failed so tells
// nothing of the data: a caller that would conclude from it that a record is missing or a list
// empty asks a FaultWatch first and leaves what it shows as it was.
struct FaultNote {
    QSqlError error;
    bool writing = false;  // the statement was a write, whose changes are lost
};
// Keeps `error` when it is a fault of the file (other errors are the caller's to tell).
void noteFailure(const QSqlError& error, bool writing);
class FaultWatch {
public:
    FaultWatch();
    // A fault of the file came up since the watch began.
    bool failed() const;
    // The last one (while failed()).
    FaultNote fault() const;

private:
    quint64 start_;
};
// The fault met since the last message box of this turn of the event loop: the next box tells
// it in place of what the program concluded from the failed statement (see Messages). Taken once.
std::optional<FaultNote> takeUntoldFault();

// Whether the file at the connection's path is no longer the file it opened (another file moved
// or copied into its place, the file deleted) or was rewritten by something other than SQLite
// (device and inode, size and modification time against what the connection last saw, beside
// SQLite's data_version, which other connections' commits move, and the file's identity, which
// tells another database copied over it from those commits). Asked before each write (every
// transaction, every write statement outside one); once it is so, every write statement and
// transaction of the connection is refused (dberr::Fault::Replaced) and nothing is written into
// the file: the connection's pages are another file's.
bool fileReplaced();
// The file's identity: a table of one row, made once for a database (by the start, also for a
// database of an earlier version that has none) and carried by every copy of its content (the
// start's copies, a copy the user makes). A file copied over the open one whose identity differs
// is replaced, whatever its change counter says. Run inside the caller's write; false with the
// engine's error.
QString identityTable();  // its name
bool giveIdentity(QSqlError* error = nullptr);
// The file replaced (fileReplaced) as a fault of a read: what the connection reads now is the
// old file's or a mix of two, so a list read from it is not offered. nullopt while it is the
// file opened.
std::optional<FaultNote> replacedFault();

// The SQL table name of a catalogue file name: "P_udel.DB" -> "P_udel".
QString tableName(const QString& fileName);
// True when the table exists in the open database (letter case ignored, as SQLite does).
bool tableExists(const QString& table);
// Quotes an identifier for SQL text ("a""b").
QString quoted(const QString& identifier);

// Prepares `sql` (with "?" placeholders), binds `values` in order and runs it.
// The returned query is active on success; on failure query.lastError() tells why.
QSqlQuery query(const QString& sql, const QVariantList& values = {});
// Runs a statement; true on success, the engine's text in `error` otherwise.
bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
// The first column of the first row, or an invalid QVariant when there is none.
QVariant scalar(const QString& sql, const QVariantList& values = {});

// Holds the file for reading to the end of the action (until control is back in the event loop,
// or a Transaction begins): another copy cannot take the write lock meanwhile, so what the action
// reads it reads whole. The fault (another copy's lock, after the one wait) when the file cannot
// be read now; nothing is held then. Used where a failed read halfway would leave a window half
// changed (a load of a saved calculation); a file replaced is such a fault too (replacedFault).
std::optional<FaultNote> holdReads();
// Whether the file can be written now: the write lock taken and given back at once. The fault
// (another copy's or another application's lock, also a read it holds) when it cannot; a save
// asks it before it asks for anything, so that it says the lock once, after one wait.
std::optional<FaultNote> writeFault();

// A transaction that rolls back unless committed (writes that touch several rows or tables).
// It takes the write lock as it begins; a lock it meets, as it begins or commits, is a fault
// of the file (dberr::Fault::Busy), told as the lock.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool active() const { return active_; }
    bool commit();
    void rollback();
    // Why the transaction could not begin or commit (not the error of the rollback after it).
    QSqlError error() const { return error_; }

private:
    bool active_ = false;
    QSqlError error_;
};

}  // namespace db

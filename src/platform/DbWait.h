#pragma once
// The wait for a lock that another copy of the program or another application holds on the
// database file. SQLite would wait per statement (Qt's default: 5 s each), so an action of a
// dozen reads stood still for a minute before it failed. Here one action waits once, a few
// seconds under the busy cursor; its later statements fail at once with SQLITE_BUSY, which
// the caller tells as the lock (dberr::Fault::Busy). The next action waits again.
struct sqlite3;

namespace db {

// Puts the wait on a connection's handle (done by db::open).
void installLockWait(sqlite3* handle);
// How long one action waits for the lock, in milliseconds (3000; tests shorten it).
void setLockWait(int ms);
int lockWait();

}  // namespace db

#pragma once
// The database file as a whole: the engine's check of its pages and the copy of it kept as
// the last good one. Both only read the checked or copied file.
#include <QString>

namespace dbfile {

enum class State { Sound, Damaged, Unreadable };
struct Check {
    State state = State::Sound;
    QString text;  // the engine's first finding, or the error that stopped the check
};
// PRAGMA quick_check on the open connection. Unreadable: the check itself failed for another
// reason than damage (the file locked by another program, a read error).
Check check();
// The same on a file that is not open, through a read-only connection of its own.
Check checkFile(const QString& path);

// Copies the open database into `target` with SQLite's online backup. The copy is written to
// a temporary file of its own beside `target` (two copies of the program starting at once
// never share one) and replaces it only when complete, so a failed copy never costs the
// previous one. False with the engine's text in `error`.
bool backup(const QString& target, QString* error = nullptr);

// Copies the open database's file into `target` byte for byte, as it lies on the disk (the
// online backup writes a header of its own: change counter, schema cookie), while the
// connection's read lock keeps other copies from writing it. Written to a temporary file beside
// `target` and renamed when whole, as backup() does. False with the cause in `error`.
bool copyAsFound(const QString& target, QString* error = nullptr);

// True when the open database can only be read (the engine opened the file read-only).
bool readOnly();

}  // namespace dbfile

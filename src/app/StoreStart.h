#pragma once
// The database at start-up: built or upgraded from the shipped data; a damaged file, another
// program's file, or a missing or empty one beside its copy is reported and, as the user
// chooses, replaced by its last good copy or by a new database. The file itself is kept beside
// it under a dated name, never written, never deleted; so is the copy before a new database's
// first copy could replace it. Every message after a replacement names where both are.
#include <QString>

namespace app {

// True when the connection is open on a sound database; the user is told which tables the start
// gave shipped rows to (new tables, missing fitting ranges). False when the program must not go
// on: the user has been told why (or chose to leave).
bool openStore(const QString& dbPath, const QString& seedRoot = QStringLiteral(":/seed"));

// A warning when the open database cannot be written (the file is read-only).
void warnIfReadOnly(const QString& dbPath);

// Tells the user, once for each place, that the database is not the one in the Data folder
// beside the program (folders::dataDirNote); nothing when that folder is used or missing.
void noteDataFolder(const QString& exeDir);

}  // namespace app

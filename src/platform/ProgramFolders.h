#pragma once
// Where the program finds its shipped files and keeps the user's. Run from its build folder
// or a copied folder, everything sits beside the executable as it always did; installed, the
// shipped files are read from <prefix>/share/tolmarzu32 and everything written goes to the
// user's own folders.
#include <QString>

namespace folders {

// The folder holding Picture, Help and Buttons: <exeDir>/<TOLMAR_SHARE_FROM_BIN> when the
// program is installed (that folder exists), otherwise exeDir itself. No trailing separator.
QString sharedDir(const QString& exeDir);
QString sharedDir();  // of the running executable

// The folder of the database and its copies. <exeDir>/Data when that folder exists and the
// user may write there (portable mode: the build tree, a copied folder; an existing database
// stays where it is); otherwise the user's data folder (QStandardPaths::AppDataLocation).
// No trailing separator; the folder may not exist yet.
QString dataDir(const QString& exeDir);
QString dataDir();
bool portable(const QString& exeDir);
// Why the database is not the one beside the executable although a Data folder is there (the
// user may not write into it) or a file of that name stands in its place: a Russian message
// naming both, empty when there is nothing of that name or the folder is used.
QString dataDirNote(const QString& exeDir);

// The folder a report or a calculation-order text is first offered in: the user's documents
// folder, or the home folder when there is none.
QString documentsDir();

// The folder a saved picture of a scheme is first offered in: Pic_Korvel beside the executable
// in portable mode (created), otherwise the user's pictures folder or the documents folder.
QString picturesDir(const QString& exeDir);
QString picturesDir();

}  // namespace folders

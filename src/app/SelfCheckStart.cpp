/*
 * Prepares a self-check so that it works on copies, and reports on standard output what a normal
 * start would meet. chooseDisplay has to run before the application object exists, keepApart after
 * it; sayPlace writes its lines before openCopy writes the database's. Copies of the settings, the
 * alias registry and the database all go to the private temporary folder. openCopy looks at the
 * user's files from the folder inwards, then copies the database and lets store::ensure work on
 * the copy. Findings are "problem:" lines, which are counted, and "note:" lines, which are not.
 */
#include "SelfCheckStart.h"

#include "AliasRegistry.h"
#include "DbFile.h"
#include "DisplayStart.h"
#include "Database.h"
#include "ProgramFolders.h"
#include "SeedStore.h"
#include "TempFolder.h"
#include "UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace selfcheckstart {
namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// The handler in place before keepApart installed selfCheckMessage; when null, messages are
// formatted and written to the error output here.
QtMessageHandler g_selfCheckPreviousHandler = nullptr;

// Passes Qt's messages on, except for one notice that is dropped by its exact text and a broken X
// connection, which ends the check with a verdict.
void selfCheckMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (displaystart::connectionBroke(text)) {
        // Xlib ends the process next, in words of its own on the error output: the check says it first.
        QTextStream out(stdout);
        out << "problem: the X server broke the program's connection: \u00ab" << text.simplified() << "\u00bb\n"
            << "self-check: FAILED\n";
        out.flush();
        // _Exit runs no destructors and flushes no stdio buffers, so the verdict has to be pushed
        // out before it.
        std::fflush(stdout);
        std::_Exit(1);
    }
    if (g_selfCheckPreviousHandler) {
        g_selfCheckPreviousHandler(type, context, text);
    } else {
        const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    }
}

// A byte copy of `from`, opened for reading only; the copy may be written by its owner.
bool copyFile(const QString& from, const QString& to, QString* why)
{
    // `to` is removed before `from` is opened, so the two must never name the same file. Removing
    // it also keeps the rights of an older copy from getting in the way.
    QFile::remove(to);
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *why = source.errorString();
        return false;
    }
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly)) {
        *why = target.errorString();
        return false;
    }
    while (!source.atEnd()) {
        // Read in pieces of 1 MiB, so a large database is never held in memory whole; a file of
        // 2.5 MiB takes three rounds.
        const QByteArray chunk = source.read(1 << 20);
        // An empty piece alone is no failure; it counts as one only when the file also reports an
        // error.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            *why = source.errorString();
            return false;
        }
        if (target.write(chunk) != chunk.size()) {
            *why = target.errorString();
            return false;
        }
    }
    // Writes are buffered, so a full disk may show itself only at this point.
    return target.flush();
}

bool hasSqliteHeader(const QString& path)
{
    QFile f(path);
    // The length is given because the header's 16th byte is a zero, which a plain C string would
    // lose. A file shorter than 16 bytes compares unequal.
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// What the start would offer in place of a database it cannot use.
void sayBackup(QTextStream& out, const QString& backup)
{
    const QFileInfo info(backup);
    // An empty backup counts as none, the same rule openCopy uses before it calls a missing
    // database a problem.
    if (!info.isFile() || info.size() == 0) {
        out << "note: there is no backup " << native(backup)
            << ": at its next start the program offers to begin with a new database\n";
        return;
    }
    const dbfile::Check check = dbfile::checkFile(backup);
    const QString when = info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    if (check.state == dbfile::State::Sound)
        out << "note: its backup " << native(backup) << " of " << when
            << " is sound: at its next start the program offers to go on from it or from a new database\n";
    else
        out << "note: its backup " << native(backup) << " of " << when << " cannot serve either (" << check.text.simplified()
            << "): at its next start the program offers to begin with a new database\n";
}

}  // namespace

// An empty answer means the platform is left as chosen. Otherwise both the environment and argv
// are changed, which has an effect only while Qt has not read them yet.
QString chooseDisplay(int& argc, char** argv, std::unique_ptr<display::Probe>& probe)
{
    const display::Platform platform = display::platformOf(argc, argv);
    QString why;  // offscreen, minimal, vnc, ...: nothing to ask about
    if (display::takesX(platform)) {
        // The probe is handed to the caller even when it fails; an empty englishWhy() means the
        // display can be used.
        probe = std::make_unique<display::Probe>(display::displayName(argc, argv));
        why = probe->englishWhy();
    } else if (platform.plugin.startsWith(QLatin1String("wayland")) && qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty()) {
        why = QStringLiteral("no Wayland display is named");
    }
    if (why.isEmpty()) return {};
    // Qt would end the process on a display it cannot use; the check goes on without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A -platform argument outranks the environment variable, so it has to go. With {program,
    // -platform, xcb, --self-check}, at = 1 and words = 2, the last argument moves to index 1,
    // argc falls from 4 to 2 and argv[2] becomes the closing null.
    if (platform.at > 0) {
        for (int i = platform.at; i + platform.words < argc; ++i) argv[i] = argv[i + platform.words];
        argc -= platform.words;
        argv[argc] = nullptr;
    }
    return why;
}

// An empty plugin name is reported as xcb.
void sayQtFailed(const QString& plugin, const QString& qtWords)
{
    QTextStream out(stdout);
    out << "problem: Qt could not start its platform \"" << (plugin.isEmpty() ? QStringLiteral("xcb") : plugin)
        << "\", so the program's window cannot open here: \u00ab" << qtWords << "\u00bb\n"
        << "self-check: FAILED\n";
    out.flush();
}

void keepApart()
{
    // Taken before setPath, because afterwards UserSettings names the file in the private folder.
    const QString original = UserSettings().fileName();
    const QString folder = tempfolder::filePath(QStringLiteral("settings"));
    // Without a private folder nothing is redirected; sayTempFolder is what tells the caller to
    // stop there.
    if (!folder.isEmpty()) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
        const QString copy = UserSettings().fileName();
        // copyFile makes no folders, so the copy's own has to exist first.
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QString why;
        // With no settings file yet there is nothing to copy, and the check starts from empty
        // settings.
        if (QFileInfo(original).isFile() && copyFile(original, copy, &why))
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        // The main window points the alias at the data folder as it is created.
        const QString aliases = tempfolder::filePath(QStringLiteral("aliases.ini"));
        // The registry is copied while registryFile() still names the user's file; the next line
        // switches to the copy's path even when there was nothing to copy.
        if (QFileInfo(alias::registryFile()).isFile()) copyFile(alias::registryFile(), aliases, &why);
        alias::useRegistryFile(aliases);
    }
    // The translations are Qt's own words (an error reading a file and the like); the system's
    // (strerror) follow LC_MESSAGES.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) QCoreApplication::removeTranslator(t);
    std::setlocale(LC_MESSAGES, "C");
    g_selfCheckPreviousHandler = qInstallMessageHandler(selfCheckMessage);
}

bool sayTempFolder(QTextStream& out)
{
    if (!tempfolder::path().isEmpty()) return true;
    // Named as given: Qt's own name of a folder that is missing is empty.
    QString named = qEnvironmentVariable("TMPDIR");
    if (named.isEmpty()) named = QStringLiteral("/tmp");
    const QFileInfo dir(named);
    // The order of the tests matters: a missing folder is also "not a folder" and "not writable",
    // so the most basic cause is asked first.
    out << "problem: no private temporary folder for the copy in " << native(named) << ": "
        << (!dir.exists()     ? "it does not exist"
            : !dir.isDir()    ? "it is not a folder"
            : !dir.isWritable() ? "no write right in it"
                                : "it cannot be made there")
        << '\n';
    return false;
}

Place sayPlace(QTextStream& out, const QString& exeDir, const QString& noDisplay)
{
    Place place;
    if (!noDisplay.isEmpty()) {
        out << "problem: no display answers (DISPLAY \"" << qEnvironmentVariable("DISPLAY") << "\", WAYLAND_DISPLAY \""
            << qEnvironmentVariable("WAYLAND_DISPLAY") << "\"): " << noDisplay
            << "; the program's window cannot open here; the check goes on without one (offscreen)\n";
        ++place.problems;
    }
    const QString beside = QDir(exeDir).filePath(QStringLiteral("Data"));
    // A Data entry that is there while folders::portable says no has been passed over, either as a
    // folder the user may not write into or as a plain file. The message tells the two apart.
    if (QFileInfo::exists(beside) && !folders::portable(exeDir)) {
        // The start says so once and goes on: saved calculations seem lost.
        out << "problem: "
            << (QFileInfo(beside).isDir() ? "this user may not write into the Data folder beside the program, "
                                          : "a file stands where the Data folder beside the program belongs, ")
            << native(beside) << ": a start works on the database "
            << native(folders::dataDir(exeDir) + QStringLiteral("/TolmarZU32.sqlite"))
            << " instead, and the calculations saved in that folder are not seen\n";
        ++place.problems;
        place.besidePassedOver = true;
    }
    return place;
}

// Returns early where nothing further can be learned, and only counts a problem where the file can
// still be examined. `open` becomes true at the very end alone, so each early return leaves it
// false.
Store openCopy(QTextStream& out, const QString& dbPath, bool mayMake)
{
    Store s;
    // Writes the line and counts it in one step, so the number matches what was said.
    const auto problem = [&](const QString& text) {
        out << "problem: " << text << '\n';
        ++s.problems;
    };
    const QFileInfo file(dbPath);
    const QString folder = file.absolutePath();
    // Named after the user's database, not the copy, since it is the user's backup a start would
    // offer.
    const QString backup = store::backupPath(file.absoluteFilePath());
    out << "database: " << native(dbPath) << '\n';

    const QFileInfo dir(folder);
    if (dir.exists() && !dir.isDir()) {
        problem(QStringLiteral("a file stands where the data folder belongs: ") + native(folder));
        return s;
    }
    // No return here: the copy is made elsewhere, so the database in this folder can still be
    // checked.
    if (dir.exists() && !dir.isWritable())
        problem(QStringLiteral("no write right in the data folder ") + native(folder)
                + QStringLiteral(": the program stops at its start (it keeps the database's backup there)"));
    if (!dir.exists()) {
        // Climbs to the nearest folder that exists, as the rights there decide whether the rest
        // can be made. For /home/u/a/Data with only /home/u present, /home/u is tested.
        QString parent = QFileInfo(folder).absolutePath();
        while (!QFileInfo(parent).isDir() && !QDir(parent).isRoot()) parent = QFileInfo(parent).absolutePath();
        if (!QFileInfo(parent).isWritable())
            problem(QStringLiteral("the data folder ") + native(folder) + QStringLiteral(" cannot be made: no write right in ")
                    + native(parent));
    }
    if (file.exists() && file.isDir()) {
        problem(QStringLiteral("a folder stands where the database file belongs: ") + native(dbPath));
        return s;
    }
    const bool none = !file.exists();
    const bool empty = !none && file.size() == 0;
    // Has to come before the first-start branch below, which would otherwise make a new database
    // where the user has a backup to go on from.
    if ((none || empty) && QFileInfo(backup).isFile() && QFileInfo(backup).size() > 0) {
        problem(none ? QStringLiteral("the database file is missing, though its backup is there")
                     : QStringLiteral("the database file is empty (0 bytes), though its backup is there"));
        sayBackup(out, backup);
        return s;
    }
    if (none) {
        if (!mayMake) {
            out << "note: there is no database at " << native(dbPath) << " yet; the check makes none there\n";
            return s;
        }
        // A problem already found, such as a folder without write right, would defeat the making
        // too, so it is not tried.
        if (s.problems > 0) return s;
        // A first start: nothing of the user's is there to change, and the program makes its database.
        const store::Result made = store::ensure(dbPath);
        // Closes the connection to the user's new file, so that it is copied at rest and only the
        // copy is opened below.
        db::close();
        if (!made.ok) {
            problem(QStringLiteral("the database could not be made; at its start the program says: \u00ab")
                    + made.error.simplified() + QStringLiteral("\u00bb"));
            return s;
        }
        out << "made: there was no database yet; it was made from the shipped data, as at a first start\n";
    }

    const QString copy = tempfolder::filePath(QStringLiteral("self-check.sqlite"));
    if (copy.isEmpty()) {
        // sayTempFolder writes its own "problem:" line, so the count is raised by hand rather than
        // through `problem`.
        s.problems += sayTempFolder(out) ? 0 : 1;
        return s;
    }
    // A backup beside the copy could only come from an earlier copy and must not be taken for this
    // database's.
    QFile::remove(store::backupPath(copy));
    QString why;
    if (!copyFile(dbPath, copy, &why)) {
        problem(QStringLiteral("the database file cannot be read: ") + why);
        return s;
    }
    // A journal left by an interrupted write goes with it: the engine finishes or undoes the
    // write in the copy as it would at the start.
    for (const QString& journal : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        // Removed even when the user's database has no journal: an old one left beside the new
        // copy could be applied to it by the engine.
        QFile::remove(copy + journal);
        if (QFileInfo::exists(dbPath + journal) && !copyFile(dbPath + journal, copy + journal, &why)) {
            problem(QStringLiteral("the database's journal ") + native(dbPath + journal) + QStringLiteral(" cannot be read: ")
                    + why);
            return s;
        }
    }
    // Saving is lost but loading is not, so the check goes on with the copy.
    if (!QFileInfo(dbPath).isWritable())
        problem(QStringLiteral("no write right to the database file: calculations can be made and loaded, but not saved"));
    if (empty)
        out << "note: the database file is empty (0 bytes): at its next start the program builds a new database in it\n";
    else if (!hasSqliteHeader(copy)) {
        problem(QStringLiteral("the database file is no SQLite database (its first bytes are not SQLite's header): "
                               "it is damaged or another program's file"));
        sayBackup(out, backup);
        return s;
    }

    // The engine's check first, on a connection of its own: a damaged file never reaches the
    // program's connection. With a journal beside it, only a writing connection can finish it.
    if (!empty && !QFileInfo::exists(copy + QStringLiteral("-journal")) && !QFileInfo::exists(copy + QStringLiteral("-wal"))) {
        const dbfile::Check check = dbfile::checkFile(copy);
        // Any state but Sound ends the check; only the wording separates a damaged file from one
        // that could not be read.
        if (check.state != dbfile::State::Sound) {
            problem((check.state == dbfile::State::Damaged ? QStringLiteral("the database is damaged: ")
                                                            : QStringLiteral("the database cannot be read: "))
                    + check.text.simplified());
            sayBackup(out, backup);
            return s;
        }
    }
    // Does to the copy what a start would do to the user's file; the notes further down report
    // those changes as still to come.
    const store::Result r = store::ensure(copy);
    // Asked before `ok`, because damage also calls for a word about the backup.
    if (r.damaged) {
        // The engine's own words tell damage; a sound file without the program's tables has none.
        if (r.damage.isEmpty() || r.damage.front().script() == QChar::Script_Cyrillic)
            problem(QStringLiteral("the database file is not this program's database (an SQLite file without its tables)"));
        else
            problem(QStringLiteral("the database is damaged: ") + r.damage.simplified());
        sayBackup(out, backup);
        return s;
    }
    if (!r.ok) {
        problem(QStringLiteral("the database cannot be used; at its start the program says: \u00ab") + r.error.simplified()
                + QStringLiteral("\u00bb"));
        return s;
    }
    if (!r.missingOwnTables.isEmpty())
        out << "note: the database lacks the tables of the user's own data " << r.missingOwnTables.join(QStringLiteral(", "))
            << ": at its next start the program makes them empty and keeps the file as it found it beside it\n";
    if (!r.filledTables.isEmpty() || !r.toppedUpTables.isEmpty())
        out << "note: at its next start the program adds shipped rows to the tables "
            << (r.filledTables + r.toppedUpTables).join(QStringLiteral(", ")) << '\n';
    out << "checked in a copy: " << native(copy) << '\n';
    // Problems may have been counted by now: a database file without write right gives one problem
    // and still an open copy.
    s.open = true;
    return s;
}

}  // namespace selfcheckstart

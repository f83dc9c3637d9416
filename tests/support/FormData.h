#pragma once
// The shipped database built in a temporary folder, with the repository's pictures, for the
// tests that open calculation forms.
#include "Database.h"
#include "FormRegistry.h"
#include "KitData.h"
#include "SeedStore.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

namespace testsupport {

struct FormData {
    QTemporaryDir dir;

    // False with the reason in `error`.
    bool open(QString* error)
    {
        const QString seeded = seededDatabase(error);
        if (seeded.isEmpty()) return false;
        const QString data = dir.path() + QStringLiteral("/Data");
        if (!QDir().mkpath(data) || !QFile::copy(seeded, data + QStringLiteral("/TolmarZU32.sqlite"))) {
            if (error) *error = QStringLiteral("the seeded database could not be copied into ") + data;
            return false;
        }
        if (!app::openData(dir.path(), error)) return false;
        kitdata::setPictureDir(sourceDir() + QStringLiteral("/pictures/"));
        return true;
    }
    // As a restart: the forms deleted, the data closed and opened again from the same folder (a
    // fresh connection); false with the reason in `error`.
    bool reopen(QString* error)
    {
        close();
        if (!app::openData(dir.path(), error)) return false;
        kitdata::setPictureDir(sourceDir() + QStringLiteral("/pictures/"));
        return true;
    }
    // Deletes the forms opened through the registry and closes the data. What a case posted
    // without running the event loop is delivered first, in one pass: each widget deleted with
    // events still posted would search the whole list for its own.
    static void close()
    {
        QCoreApplication::sendPostedEvents();
        app::destroyForms();
        app::tearDownData();
    }

private:
    // The shipped database, built from the shipped tables once per build of the test program
    // and kept beside it (TestSeed/, named by the program's size and time) for the suite's other
    // processes of it: each case starts from a copy, as fresh as one built for it.
    static QString seededDatabase(QString* error)
    {
        static QString built;
        if (!built.isEmpty()) return built;
        const QFileInfo exe(QCoreApplication::applicationFilePath());
        const QString kept = exe.absolutePath() + QStringLiteral("/TestSeed/") + exe.fileName() + u'-'
                             + QString::number(exe.size()) + u'-'
                             + QString::number(exe.lastModified().toMSecsSinceEpoch()) + QStringLiteral(".sqlite");
        if (QFileInfo(kept).isFile()) return built = kept;
        static QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/TolmarZU32.sqlite");
        const store::Result r = store::ensure(path, QStringLiteral(":/seed"));
        db::close();
        if (!r.ok) {
            if (error) *error = r.error;
            return {};
        }
        built = path;
        // Those of earlier builds go; a process beside this one may be keeping the same file.
        QDir keep(QFileInfo(kept).absolutePath());
        if (!keep.mkpath(QStringLiteral("."))) return built;
        const QString name = QFileInfo(kept).fileName();
        for (const QString& old : keep.entryList({exe.fileName() + QStringLiteral("-*")}, QDir::Files))
            if (!old.startsWith(name)) keep.remove(old);
        const QString part = kept + QStringLiteral(".part") + QString::number(QCoreApplication::applicationPid());
        if (QFile::copy(path, part) && !QFile::rename(part, kept)) QFile::remove(part);
        return built;
    }
};

}  // namespace testsupport

#pragma once
// The shipped database built in a temporary folder, with the repository's pictures, for the
// tests that open calculation forms.
#include "Database.h"
#include "FormRegistry.h"
#include "KitData.h"
#include "SeedStore.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QDir>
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
    // Deletes the forms opened through the registry and closes the data.
    static void close()
    {
        app::destroyForms();
        app::tearDownData();
    }

private:
    // The shipped database, built from the shipped tables once per test program: each case
    // starts from a copy of it, as fresh as one built for it.
    static QString seededDatabase(QString* error)
    {
        static QTemporaryDir folder;
        static QString built;
        if (built.isEmpty()) {
            const QString path = folder.path() + QStringLiteral("/TolmarZU32.sqlite");
            const store::Result r = store::ensure(path, QStringLiteral(":/seed"));
            db::close();
            if (!r.ok) {
                if (error) *error = r.error;
                return {};
            }
            built = path;
        }
        return built;
    }
};

}  // namespace testsupport

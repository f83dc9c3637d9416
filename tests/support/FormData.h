#pragma once
// The shipped database built in a temporary folder, with the repository's pictures, for the
// tests that open calculation forms.
#include "FormRegistry.h"
#include "KitData.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QTemporaryDir>

namespace testsupport {

struct FormData {
    QTemporaryDir dir;

    // False with the reason in `error`.
    bool open(QString* error)
    {
        if (!app::setUpData(dir.path(), QStringLiteral(":/seed"), error)) return false;
        kitdata::setPictureDir(sourceDir() + QStringLiteral("/pictures/"));
        return true;
    }
    // Deletes the forms opened through the registry and closes the data.
    static void close()
    {
        app::destroyForms();
        app::tearDownData();
    }
};

}  // namespace testsupport

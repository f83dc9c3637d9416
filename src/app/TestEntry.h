#pragma once
// An entry point for tests and tools: the store and both data modules on a given folder,
// without the main window. Open forms with app::openFormByListText (FormRegistry.h).
#include <QString>

namespace app {

// Builds or upgrades <baseDir>/Data/TolmarZU32.sqlite from `seedRoot` and creates DataModule1
// and DataModule2 (PictureDir and DataDir under `baseDir`). False with a message in `error`.
bool setUpData(const QString& baseDir, const QString& seedRoot = QStringLiteral(":/seed"), QString* error = nullptr);
// As setUpData on a database setUpData built before (a copy of it): opened as it is, without the
// checks and the upgrade of a start.
bool openData(const QString& baseDir, QString* error = nullptr);
// Deletes the forms, the data modules (closing their tables) and closes the database.
void tearDownData();

}  // namespace app

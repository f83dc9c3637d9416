#pragma once
// Helpers shared by every test executable.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// The repository's root (for the shipped data and pictures).
QString sourceDir();

}  // namespace testsupport

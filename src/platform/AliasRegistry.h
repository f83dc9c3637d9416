#pragma once
// The database alias registry: an INI file under the user's configuration folder with a
// [TolmarZU32] group holding DRIVER and PATH. Set up at every start: added when missing,
// PATH corrected when it differs (exact, case-sensitive), left untouched when right.
#include <QString>

namespace alias {

enum class Change { Added, Corrected, Unchanged };

struct Result {
    bool ok = false;
    Change change = Change::Unchanged;
    QString error;  // a Russian message when the file cannot be written
};

// <AppConfigLocation>/aliases.ini, or the file given to useRegistryFile.
QString registryFile();
// From now on the registry is `file` (the self-check's copy: the user's own is never written).
void useRegistryFile(const QString& file);

// Points the alias TolmarZU32 at `dataPath` (folders::dataDir at start) in `file`.
Result setUp(const QString& dataPath, const QString& file = registryFile());
// The alias's PATH in `file` (empty when the alias is missing).
QString aliasPath(const QString& file = registryFile());

}  // namespace alias

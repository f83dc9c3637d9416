#pragma once
// One private temporary folder for the whole run: scratch files (formula pictures and the
// like) never land in the working directory. Removed with its contents when the program ends.
#include <QString>

namespace tempfolder {

// The folder's path; created on first use. Empty when the system temp folder is unusable.
QString path();
// `name` inside the folder (no check that it exists).
QString filePath(const QString& name);

}  // namespace tempfolder

/*
 * Both lookups share one function-local QTemporaryDir, built at the first call.
 */
#include "TempFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace tempfolder {
namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/TolmarZU32-XXXXXX"));
    return dir;
}

}  // namespace

QString path()
{
    QTemporaryDir& dir = folder();
    return dir.isValid() ? dir.path() : QString();
}

QString filePath(const QString& name)
{
    const QString dir = path();
    // The empty path is passed on, since QDir would take it for the working directory.
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

}  // namespace tempfolder

/*
 * Keeps the alias's record in an INI file through QSettings. setUp compares the stored path with
 * the wanted one, writes only on a difference or a missing group, and reports the outcome in a
 * Result; aliasPath reads the path back.
 */
#include "AliasRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace alias {
namespace {

const QString kGroup = QStringLiteral("TolmarZU32");
const QString kPath = QStringLiteral("TolmarZU32/PATH");
const QString kDriver = QStringLiteral("TolmarZU32/DRIVER");

QString& registryOverride()
{
    static QString file;
    return file;
}

}  // namespace

QString registryFile()
{
    // An empty override counts as none, so passing an empty name to useRegistryFile brings the
    // default back.
    if (!registryOverride().isEmpty()) return registryOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/aliases.ini");
}

void useRegistryFile(const QString& file) { registryOverride() = file; }

QString aliasPath(const QString& file)
{
    QSettings s(file, QSettings::IniFormat);
    return s.value(kPath).toString();
}

Result setUp(const QString& dataPath, const QString& file)
{
    Result r;
    QSettings s(file, QSettings::IniFormat);
    if (s.childGroups().contains(kGroup)) {
        if (s.value(kPath).toString() == dataPath) {
            r.ok = true;
            r.change = Change::Unchanged;
            return r;  // nothing written
        }
        // DRIVER is left as stored here; only a newly added group gets it written.
        s.setValue(kPath, dataPath);
        r.change = Change::Corrected;
    } else {
        s.setValue(kDriver, QStringLiteral("SQLITE"));
        s.setValue(kPath, dataPath);
        r.change = Change::Added;
    }
    // The folder has to exist before sync writes the file, and the status is read after sync
    // because a failed write shows only then.
    QDir().mkpath(QFileInfo(file).absolutePath());
    s.sync();
    r.ok = s.status() == QSettings::NoError;
    if (!r.ok)
        r.error = QString::fromUtf8("Ошибка. Не удалось сохранить настройки псевдонима базы данных TolmarZU32 в файле ")
                  + QDir::toNativeSeparators(file) + u'.';
    return r;
}

}  // namespace alias

#pragma once
// What the program remembers, kept for one test in a folder of its own and given back to the
// test program's folder when the test ends: a test that left the path on its removed folder
// made every later write build that folder again, and left it behind in the temporary folder.
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// The folder the test program keeps its settings in (set once by its main).
inline QString& sessionSettingsFolder()
{
    static QString folder;
    return folder;
}

class TempSettings {
public:
    TempSettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path()); }
    ~TempSettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, sessionSettingsFolder()); }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

}  // namespace testsupport

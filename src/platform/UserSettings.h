#pragma once
// What the program remembers of the user between runs (window places, the last list line, the
// last report folder): one INI file under the user's configuration folder.
#include <QSettings>

class UserSettings : public QSettings {
public:
    UserSettings();
};

/*
 * The application name is read at construction, so set it earlier.
 */
#include "UserSettings.h"

#include <QCoreApplication>

UserSettings::UserSettings()
    : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TolmarZU32"),
                QCoreApplication::applicationName())
{
}

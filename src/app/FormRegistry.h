#pragma once
// The calculation forms by their list text, so that the main window, tests and tools can open
// any form without the menus. Each form is created once, on first use, and lives until exit.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace app {

using FormFactory = std::function<QWidget*()>;

void registerForm(const QString& listText, FormFactory factory);
QStringList registeredForms();
// The form of the list text, created on first use; nullptr when none is registered.
QWidget* formByListText(const QString& listText);
// The same form, shown (non-modal); nullptr when none is registered.
QWidget* openFormByListText(const QString& listText);
// Deletes the forms created so far (the factories stay registered).
void destroyForms();

}  // namespace app

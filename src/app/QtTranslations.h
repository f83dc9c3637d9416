#pragma once
// Qt's own texts in Russian: file and colour dialogs, context menus, standard buttons.
class QTranslator;

namespace app {

// Loads Qt's Russian translation from Qt's translations folder into the application and makes
// Russian, without digit grouping, the default locale (decimal comma in Qt's own number
// widgets). The translator installed, owned by the application; nullptr when none was found.
QTranslator* installQtTranslations();

}  // namespace app

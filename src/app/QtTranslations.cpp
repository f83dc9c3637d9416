/*
 * Sets the default locale before looking for a catalogue, so numbers follow Russian rules even
 * when no translation is found.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

QTranslator* installQtTranslations()
{
    QLocale russian(QLocale::Russian, QLocale::Russia);
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(russian);
    auto* translator = new QTranslator(QCoreApplication::instance());
    // qt_ru names qtbase_ru and the other modules' catalogues.
    if (translator->load(russian, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    // Deleted by hand: its parent, the application object, would otherwise keep the unused
    // translator until the program ends.
    delete translator;
    return nullptr;
}

}  // namespace app

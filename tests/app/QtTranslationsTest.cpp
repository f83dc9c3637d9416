// Qt's own dialogs, menus and number widgets speak Russian with the decimal comma.
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSpinBox>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(QtTranslations, QtsOwnTextsAndNumbersAreRussian)
{
    // A default-built QLocale copies the default in force, kept so that it can be put back for
    // tests run later in the same process.
    const QLocale before;
    QTranslator* translator = app::installQtTranslations();
    ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("&Имя файла:"));
    EXPECT_EQ(QLocale().toString(12345.5, 'f', 1), QStringLiteral("12345,5"));
    // The translator belongs to the caller: it is taken out and deleted here.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QLocale::setDefault(before);
}

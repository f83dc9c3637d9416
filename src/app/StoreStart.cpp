#include "StoreStart.h"

#include "DbFile.h"
#include "Messages.h"
#include "SeedStore.h"

#include <QDir>
#include <QFileInfo>

namespace app {
namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

enum class Choice { Backup, New, Leave };

Choice ask(const store::Result& r, const QString& dbPath, const QString& keptAs, bool backupUsable)
{
    const QString head = r.error + QStringLiteral("\nФайл не будет изменен или удален; если работа продолжится, "
                                                  "он будет переименован в ")
                         + native(keptAs) + QStringLiteral(".\n\n");
    if (backupUsable) {
        const QString copy = store::backupPath(dbPath);
        const QString when = QFileInfo(copy).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        const msg::Answer a = msg::question(
            head + QStringLiteral("Начать работу с последней исправной копии базы данных ") + native(copy)
                + QStringLiteral(" от ") + when
                + QStringLiteral("? Расчеты, сохраненные позже, останутся только в поврежденном файле.\n")
                + QStringLiteral("Да - восстановить базу данных из этой копии.\n")
                + QStringLiteral("Нет - начать с новой базы данных из поставляемых данных.\n")
                + QStringLiteral("Отмена - выйти из программы, ничего не меняя."),
            msg::Buttons::YesNoCancel);
        return a == msg::Answer::Yes ? Choice::Backup : a == msg::Answer::No ? Choice::New : Choice::Leave;
    }
    const msg::Answer a = msg::question(
        head + QStringLiteral("Исправной резервной копии базы данных нет. Начать работу с новой базой данных "
                              "из поставляемых данных? Сохраненные расчеты останутся только в поврежденном файле.\n")
            + QStringLiteral("Да - создать новую базу данных.\n")
            + QStringLiteral("Нет - выйти из программы, ничего не меняя."),
        msg::Buttons::YesNo);
    return a == msg::Answer::Yes ? Choice::New : Choice::Leave;
}

}  // namespace

bool openStore(const QString& dbPath, const QString& seedRoot)
{
    store::Result r = store::ensure(dbPath, seedRoot);
    if (r.ok) return true;
    if (!r.damaged) {
        msg::error(r.error);
        return false;
    }
    const QString keptAs = store::damagedPath(dbPath);
    const bool backupUsable = dbfile::checkFile(store::backupPath(dbPath)).state == dbfile::State::Sound;
    const Choice choice = ask(r, dbPath, keptAs, backupUsable);
    if (choice == Choice::Leave) return false;

    QString error;
    const bool replaced = choice == Choice::Backup ? store::restoreBackup(dbPath, keptAs, &error)
                                                   : store::startNew(dbPath, keptAs, &error);
    if (!replaced) {
        msg::error(error);
        return false;
    }
    r = store::ensure(dbPath, seedRoot);
    if (!r.ok) {
        msg::error(r.error);
        return false;
    }
    msg::information((choice == Choice::Backup ? QStringLiteral("База данных восстановлена из резервной копии.")
                                               : QStringLiteral("Создана новая база данных из поставляемых данных."))
                     + QStringLiteral(" Поврежденный файл сохранен под именем ") + native(keptAs) + u'.');
    return true;
}

}  // namespace app

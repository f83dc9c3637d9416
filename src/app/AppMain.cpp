#include "AppMain.h"

#include "AliasRegistry.h"
#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "SeedStore.h"

#include <QApplication>
#include <QMainWindow>

namespace app {

int run(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolmarZU32"));
    const QString exeDir = QCoreApplication::applicationDirPath();

    // The alias only records where the data lie; a configuration that cannot be written
    // is worth a message, not the end of the start.
    const alias::Result aliasResult = alias::setUp(alias::dataPath(exeDir));
    if (!aliasResult.ok) msg::error(aliasResult.error);

    const store::Result storeResult = store::ensure(alias::dataPath(exeDir) + QStringLiteral("/TolmarZU32.sqlite"));
    if (!storeResult.ok) {
        msg::error(storeResult.error);
        return 1;
    }

    QMainWindow w;
    w.setObjectName(QStringLiteral("MainForm"));
    w.setWindowTitle(QStringLiteral("Программа Tolmar ZU 3.2."));
    DataModule1 = new TDataModule1(exeDir);
    DataModule2 = new TDataModule2();
    w.showMaximized();
    const int code = application.exec();

    destroyForms();
    delete DataModule2;
    delete DataModule1;
    DataModule2 = nullptr;
    DataModule1 = nullptr;
    db::close();
    return code;
}

}  // namespace app

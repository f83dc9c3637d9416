#include "AppMain.h"

#include <QApplication>
#include <QMainWindow>

namespace app {

int run(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolmarZU32"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Программа Tolmar ZU 3.2."));
    w.showMaximized();
    return application.exec();
}

}  // namespace app

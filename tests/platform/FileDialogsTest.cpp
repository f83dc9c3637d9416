// The file dialog's model shows a folder's type and the dates in Russian whatever the
// system's locale; an input query is wide enough for its title.
#include "FileDialogs.h"
#include "Messages.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(FileDialogs, FolderTypeAndDatesAreRussian)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Отчеты"));
    QFileSystemModel files;
    const QModelIndex root = files.setRootPath(dir.path());
    QElapsedTimer waited;
    waited.start();
    while (files.rowCount(root) == 0 && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(files.rowCount(root), 1);
    QAbstractProxyModel* proxy = filedialogs::russianFileModel(&files);
    proxy->setSourceModel(&files);
    const QModelIndex folder = proxy->mapFromSource(files.index(0, 0, root));
    EXPECT_EQ(proxy->index(folder.row(), 2, folder.parent()).data().toString(), "Папка");
    const QString date = proxy->index(folder.row(), 3, folder.parent()).data().toString();
    EXPECT_EQ(date, QLocale().toString(files.lastModified(files.index(0, 0, root)), QLocale::ShortFormat));
    EXPECT_FALSE(date.contains(QRegularExpression("[A-Za-z]"))) << date.toStdString();
    QLocale::setDefault(previous);
}

TEST(FileDialogs, AnInputQueryShowsItsTitleWhole)
{
    QInputDialog dialog;
    dialog.setWindowTitle("Введите наименование заземляющего устройства.");
    msg::widenForTitle(&dialog);
    EXPECT_GT(dialog.minimumWidth(), QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle()));
}

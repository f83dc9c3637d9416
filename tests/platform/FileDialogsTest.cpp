// The file dialog's model shows a folder's type and the dates in Russian whatever the
// system's locale; an input query is wide enough for its title.
#include "FileDialogs.h"
#include "Messages.h"
#include "PictureSave.h"
#include "ReportWindow.h"
#include "TestSupport.h"
#include "FileDialogSteps.h"
#include "ShortcutSteps.h"
#include "UserSettings.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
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

namespace {

// Types `name` into the next file dialog and presses Return there.
void typeIntoNextFileDialog(const QString& name) { testsupport::answerNextFileDialog({}, {}, name); }

}  // namespace

// A dialog that takes one file reads the name typed as it stands: Qt's own reads text with
// quotation marks as a list of quoted names and kept only "К-2" of the first case.
TEST(FileDialogs, TheNameTypedIsTheNameChosen)
{
    QTemporaryDir dir;
    const QStringList types{QStringLiteral("Документ Word (*.docx)")};
    const auto saveAs = [&] {
        const auto chosen = filedialogs::askSaveFile(nullptr, QStringLiteral("Сохранить"), dir.path(), {}, types);
        return chosen ? chosen->path : QString();
    };
    for (const QString& typed : {QStringLiteral("Отчет \"К-2\"; O'Neil.docx"), QStringLiteral("\"К-2\".docx"),
                                 QStringLiteral("Отчет.docx")}) {
        SCOPED_TRACE(typed.toStdString());
        typeIntoNextFileDialog(typed);
        EXPECT_EQ(saveAs(), dir.filePath(typed));
    }
    typeIntoNextFileDialog(QStringLiteral("a \"b\" \"c\""));
    EXPECT_EQ(saveAs(), dir.filePath(QStringLiteral("a \"b\" \"c\".docx")));
    // A file of that name is there: replaced only when the user agrees; opened as it is named.
    const QString there = QStringLiteral("Отчет \"К-2\".docx");
    QFile file(dir.filePath(there));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const msg::Answer answer : {msg::Answer::No, msg::Answer::Yes}) {
        msg::Recorder rec;
        rec.queueAnswer(answer);
        typeIntoNextFileDialog(there);
        EXPECT_EQ(saveAs(), answer == msg::Answer::Yes ? dir.filePath(there) : QString());
        EXPECT_EQ(rec.texts(), QStringList{"Файл " + QDir::toNativeSeparators(dir.filePath(there)) +
                                           " уже существует.\nЗаменить его?"});
    }
    const QString filter = types.first();
    typeIntoNextFileDialog(there);
    EXPECT_EQ(filedialogs::getOpenFileName(nullptr, QStringLiteral("Открыть"), dir.path(), filter), dir.filePath(there));
    // A name that holds no file to open is said so, and the dialog stays for another.
    msg::Recorder rec;
    typeIntoNextFileDialog(QStringLiteral("\"нет\".docx"));
    EXPECT_EQ(filedialogs::getOpenFileName(nullptr, QStringLiteral("Открыть"), dir.path(), filter), QString());
    EXPECT_EQ(rec.texts(), QStringList{"Файл " + QDir::toNativeSeparators(dir.filePath("\"нет\".docx")) + " не найден."});
}

// The report's "Сохранить как...": the file written is the one named, and no other.
TEST(FileDialogs, AReportIsSavedUnderTheNameTyped)
{
    QTemporaryDir dir;
    ReportWindow& report = ReportWindow::instance();
    ReportWindow::connectDocument().insertText(QStringLiteral("R = 3,48 Ом."));
    const QString typed = dir.filePath(QStringLiteral("Отчет \"К-2\"; O'Neil.docx"));
    typeIntoNextFileDialog(typed);
    msg::Recorder rec;
    EXPECT_TRUE(report.saveAs());
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Отчет \"К-2\"; O'Neil.docx")});
    report.document()->setModified(false);
    report.closeDocument();
    report.hide();
}

// After a save refused for a folder that is not there, the next save opens where the user was,
// the nearest folder of the name that is there (it opened in the home folder, and a report went
// there unnoticed).
TEST(FileDialogs, AfterARefusedSaveTheDialogOpensInTheLastFolderThatExists)
{
    QTemporaryDir dir;
    UserSettings().setValue(QStringLiteral("report/folder"), dir.path());
    ReportWindow& report = ReportWindow::instance();
    ReportWindow::connectDocument().insertText(QStringLiteral("R = 3,48 Ом."));
    {
        msg::Recorder rec;
        testsupport::answerNextFileDialog({}, QStringLiteral("docx"), QStringLiteral("нет/отчет"));
        EXPECT_FALSE(report.saveAs());
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Не удалось сохранить отчет в файл %1: папка %2 не найдена.")
                                               .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("нет/отчет.docx"))),
                                                    QDir::toNativeSeparators(dir.filePath(QStringLiteral("нет"))))});
    }
    testsupport::FileDialogSeen seen;
    testsupport::answerNextFileDialog({}, {}, {}, &seen);
    EXPECT_FALSE(report.saveAs());
    EXPECT_EQ(seen.folder, dir.path());
    report.document()->setModified(false);
    report.closeDocument();
    report.hide();
    UserSettings().remove(QStringLiteral("report/folder"));
}

// "Сохранить как..." of the report window acts by Ctrl+Shift+S on every desktop: the key came
// from Qt's keys of GNOME and KDE only, and under openbox, Xfce and the like the menu showed none
// and the keys did nothing (Ctrl+P did act).
TEST(FileDialogs, TheReportIsSavedByItsShortcutOnEveryDesktop)
{
    ReportWindow& report = ReportWindow::instance();
    auto* saveAs = report.findChild<QAction*>(QStringLiteral("actSaveAs"));
    ASSERT_TRUE(saveAs);
    const QKeySequence keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    EXPECT_TRUE(saveAs->shortcuts().contains(keys));
    EXPECT_TRUE(testsupport::shortcutReaches(&report, saveAs, keys));
    report.hide();
}

// A picture's name typed with the extension of a picture type is saved under that name in that
// type, whichever type the list shows (before, "схема.png" was written as "схема.png.bmp"); a name
// without one takes the chosen type's.
TEST(FileDialogs, APictureIsSavedUnderTheNameTyped)
{
    QTemporaryDir dir;
    const struct {
        QString typed, saved;
        picture::Format format;
    } cases[] = {
        {QStringLiteral("схема.png"), QStringLiteral("схема.png"), picture::Format::Png},
        {QStringLiteral("схема \"А\".SVG"), QStringLiteral("схема \"А\".SVG"), picture::Format::Svg},
        {QStringLiteral("схема"), QStringLiteral("схема.bmp"), picture::Format::Bmp},
        {QStringLiteral("схема.v2"), QStringLiteral("схема.v2.bmp"), picture::Format::Bmp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeIntoNextFileDialog(c.typed);
        const std::optional<picture::Choice> choice = picture::askPath(nullptr, dir.path());
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->path, dir.filePath(c.saved));
        EXPECT_EQ(choice->format, c.format);
    }
}

// Where the program reads its shipped files and writes the user's: beside the executable in
// the build tree or a copied folder (a writable Data folder), the prefix's share folder and
// the user's own folders once installed.
#include "ProgramFolders.h"
#include "TempSettings.h"
#include "SeedFixture.h"
#include "ReportWindow.h"
#include "UserSettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A HOME of the test's own for the user's folders, the real one restored after.
class ProgramFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        savedHome = qgetenv("HOME");
        home = root.filePath(QStringLiteral("home"));
        QDir().mkpath(home);
        qputenv("HOME", home.toUtf8());
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    QString make(const QString& relative)
    {
        const QString path = root.filePath(relative);
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir root;
    QByteArray savedHome;
    QString home;
};

TEST_F(ProgramFoldersTest, DatabaseStaysBesideTheExecutableOnlyInAWritableDataFolder)
{
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString portable = make(QStringLiteral("portable"));
    make(QStringLiteral("portable/Data"));
    const QString installed = make(QStringLiteral("usr/bin"));
    const QString withFile = make(QStringLiteral("odd"));
    QFile file(QDir(withFile).filePath(QStringLiteral("Data")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        QString exeDir, data;
        bool portable;
    };
    for (const Case& c : {Case{portable, portable + QStringLiteral("/Data"), true}, Case{installed, userData, false},
                          Case{withFile, userData, false}}) {
        EXPECT_EQ(folders::dataDir(c.exeDir), c.data) << c.exeDir.toStdString();
        EXPECT_EQ(folders::portable(c.exeDir), c.portable) << c.exeDir.toStdString();
    }

    // A Data folder that is used, or nothing of that name: not a word.
    for (const QString& exeDir : {portable, installed}) EXPECT_EQ(folders::dataDirNote(exeDir), QString());
    // A file in the folder's place: the saved calculations would seem gone without a word.
    const QString fileNote = folders::dataDirNote(withFile);
    EXPECT_TRUE(fileNote.contains(QString::fromUtf8("вместо папки данных находится файл ")
                                  + QDir::toNativeSeparators(withFile + "/Data")))
        << fileNote.toStdString();
    EXPECT_TRUE(fileNote.contains(QDir::toNativeSeparators(userData + "/TolmarZU32.sqlite"))) << fileNote.toStdString();

    // A Data folder the user may not write (a system-wide copy): the user's own folder instead,
    // and the user is told which database that is and why.
    const QString shared = make(QStringLiteral("shared"));
    const QString data = make(QStringLiteral("shared/Data"));
    if (!seedfixture::makeReadOnly(data, true)) GTEST_SKIP() << "a folder cannot be made read-only here";
    EXPECT_EQ(folders::dataDir(shared), userData);
    const QString note = folders::dataDirNote(shared);
    seedfixture::makeReadOnly(data, false);
    EXPECT_TRUE(note.contains(QString::fromUtf8("В папку данных ") + QDir::toNativeSeparators(data)
                              + QString::fromUtf8(" рядом с программой нет права записи")))
        << note.toStdString();
    EXPECT_TRUE(note.contains(QDir::toNativeSeparators(userData + "/TolmarZU32.sqlite"))) << note.toStdString();
}

TEST_F(ProgramFoldersTest, ShippedFilesComeFromThePrefixWhenInstalled)
{
    const QString bin = make(QStringLiteral("usr/bin"));
    const QString buildBin = make(QStringLiteral("build/bin"));
    EXPECT_EQ(folders::sharedDir(buildBin), buildBin);
    const QString share = make(QStringLiteral("usr/share/tolmarzu32"));
    EXPECT_EQ(folders::sharedDir(bin), share);
    EXPECT_EQ(folders::sharedDir(bin + u'/'), share);
}

TEST_F(ProgramFoldersTest, SavedPicturesAndReportsAreOfferedInFoldersThatExist)
{
    const QString portable = make(QStringLiteral("portable"));
    make(QStringLiteral("portable/Data"));
    EXPECT_EQ(folders::picturesDir(portable), portable + QStringLiteral("/Pic_Korvel"));
    EXPECT_TRUE(QDir(portable + QStringLiteral("/Pic_Korvel")).exists());

    const QString installed = make(QStringLiteral("usr/bin"));
    EXPECT_EQ(folders::documentsDir(), home);  // no documents folder yet: the home folder
    EXPECT_EQ(folders::picturesDir(installed), home);
    const QString documents = make(QStringLiteral("home/Documents"));
    const QString pictures = make(QStringLiteral("home/Pictures"));
    EXPECT_EQ(folders::documentsDir(), documents);
    EXPECT_EQ(folders::picturesDir(installed), pictures);
}

// The report's save dialog: the documents folder (or home), never a folder that is missing and
// so lets the dialog fall back to the program's; then the last folder used, or the nearest folder
// above it that is left when it was deleted since.
TEST_F(ProgramFoldersTest, ReportIsOfferedInTheDocumentsFolderThenTheLastOneUsed)
{
    const testsupport::TempSettings settings;
    UserSettings().remove(QStringLiteral("report/folder"));
    ReportWindow& w = ReportWindow::instance();
    w.setSuggestedName({});
    EXPECT_EQ(w.suggestedPath(), QDir(home).filePath(QStringLiteral("Отчет.docx")));
    const QString documents = make(QStringLiteral("home/Documents"));
    EXPECT_EQ(w.suggestedPath(), QDir(documents).filePath(QStringLiteral("Отчет.docx")));
    const QString last = make(QStringLiteral("reports"));
    UserSettings().setValue(QStringLiteral("report/folder"), last);
    EXPECT_EQ(w.suggestedPath(), QDir(last).filePath(QStringLiteral("Отчет.docx")));
    UserSettings().setValue(QStringLiteral("report/folder"), QDir(last).filePath(QStringLiteral("gone/deeper")));
    EXPECT_EQ(w.suggestedPath(), QDir(last).filePath(QStringLiteral("Отчет.docx")));
    UserSettings().remove(QStringLiteral("report/folder"));
}

}  // namespace

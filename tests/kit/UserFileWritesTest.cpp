// Every file the program writes for the user (reports in each format, a report printed to a PDF
// file, pictures, the calculation order as text): a write that cannot be finished leaves an
// earlier file of that name as it was and says why, with the real cause.
#include "FileWrite.h"
#include "FullDisk.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "PictureSave.h"
#include "ReportWindow.h"
#include "TestSupport.h"
#include "UserSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <cerrno>
#include <functional>

namespace {

// A picture no compression makes small: `side` pixels square.
QImage userFileNoise(int side)
{
    QImage noise(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) noise.setPixel(x, y, QRandomGenerator::global()->generate());
    return noise;
}

// One writer of a user's file: what its failure message begins with, and the write of content of
// about `side` (a picture's side, lines of text) as the file `path`; false with its message.
struct UserFileWriter {
    const char* name;
    const char* lead;
    int small;  // the side of content a little larger than 4 KB
    std::function<bool(const QString& path, int side, QString* error)> write;
};

void userFileReport(int side)
{
    ReportWindow& w = ReportWindow::instance();
    if (w.hasDocument()) {
        w.document()->setModified(false);
        w.closeDocument();
    }
    ReportWriter writer = ReportWindow::connectDocument();
    writer.insertText(QStringLiteral("Вертикальный заземлитель у поверхности земли.\r"));
    writer.insertPicture(userFileNoise(side));
}

const std::vector<UserFileWriter>& userFileWriters()
{
    static const std::vector<UserFileWriter> writers = [] {
        std::vector<UserFileWriter> list;
        for (const char* ext : {"docx", "odt", "pdf"})
            list.push_back({ext, "Не удалось сохранить отчет в файл ", 48, [](const QString& path, int side, QString* error) {
                                 userFileReport(side);
                                 return ReportWindow::instance().saveTo(path, error);
                             }});
        list.push_back({"print.pdf", "Не удалось напечатать отчет в файл ", 48, [](const QString& path, int side, QString* error) {
                            userFileReport(side);
                            QPrinter printer(QPrinter::HighResolution);
                            printer.setOutputFormat(QPrinter::PdfFormat);
                            printer.setOutputFileName(path);
                            return ReportWindow::instance().printTo(printer, error);
                        }});
        for (const char* ext : {"png", "bmp", "jpg", "svg"})
            list.push_back({ext, "Не удалось записать файл ", QByteArray(ext) == "jpg" ? 100 : 48, [](const QString& path, int side, QString* error) {
                                return picture::save(path, *picture::formatOf(path), userFileNoise(side), error);
                            }});
        list.push_back({"txt", "Ошибка. Не удалось записать файл ", 48, [](const QString& path, int side, QString* error) {
                            TMemoForm form;
                            QStringList lines;
                            for (int i = 0; i < side * 4; ++i)
                                lines << QStringLiteral("R%1 = ρ / (2·π·L) · ln(4·L / d) = %2 Ом").arg(i).arg(i * 0.37);
                            form.setLines(lines);
                            msg::Recorder rec;
                            const bool saved = form.saveToFile(path);
                            *error = rec.texts(msg::Kind::Error).join(u'\n');
                            return saved;
                        }});
        return list;
    }();
    return writers;
}

QString userFilePath(const QString& folder, const UserFileWriter& writer, const char* size)
{
    const QString ext = QFileInfo(QString::fromUtf8(writer.name)).suffix();
    const QString base = QString::fromUtf8(writer.name).chopped(ext.size()).remove(u'.');
    return QDir(folder).filePath(QStringLiteral("отчет-%1%2.%3").arg(base, QString::fromUtf8(size), ext.isEmpty() ? base : ext));
}

class UserFileWrites : public ::testing::Test {
protected:
    void TearDown() override
    {
        msg::Recorder r;
        r.setDefaultAnswer(msg::Answer::No);
        ReportWindow::instance().close();
    }

    // Each writer, with content smaller than Qt's write buffer (which commit() wrote out after the
    // fact) and larger, into `folder` where a file of the name was saved before; `refuse` makes
    // the disk refuse what goes past its 4 KB (or all of it). The message names the file and `cause`.
    void writeEachOnAFullDisk(const QString& folder, const std::function<void(const std::function<void()>&)>& refuse,
                              const QString& cause)
    {
        const QByteArray earlier("отчет, сохраненный раньше");
        QStringList kept;
        QTemporaryDir roomy;
        for (const UserFileWriter& writer : userFileWriters()) {
            for (const auto& [size, side] : {std::pair{"-мал", writer.small}, std::pair{"-вел", 300}}) {
                const QString path = userFilePath(folder, writer, size);
                SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
                // Written where there is room, the content is what the case wants.
                const QString free = userFilePath(roomy.path(), writer, size);
                QString error;
                ASSERT_TRUE(writer.write(free, side, &error)) << error.toStdString();
                const qint64 written = QFileInfo(free).size();
                EXPECT_GT(written, 4096 + 1024);
                if (side == writer.small) {
                    EXPECT_LT(written, 16384);
                }
                testsupport::writeFileBytes(path, earlier);
                kept << QFileInfo(path).fileName();
                bool saved = true;
                refuse([&] { saved = writer.write(path, side, &error); });
                EXPECT_FALSE(saved);
                EXPECT_EQ(error.toStdString(),
                          (QString::fromUtf8(writer.lead) + QDir::toNativeSeparators(path) + QStringLiteral(": ") + cause
                           + QStringLiteral(". Файл, сохраненный ранее под этим именем, не изменен."))
                              .toStdString());
                EXPECT_TRUE(testsupport::fileBytes(path) == earlier) << testsupport::fileBytes(path).size() << " bytes";
            }
        }
        // Nothing of the failed writes is left beside the files.
        QStringList there = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        there.removeAll(QStringLiteral(".filler"));
        kept.sort();
        there.sort();
        EXPECT_EQ(there, kept);
    }
};

}  // namespace

// The disk of the report: a small file system with 4 KB free where the system lets the test mount
// one, which says "No space left on device".
TEST_F(UserFileWrites, OnAFullDiskTheEarlierFileStaysAndTheMessageSaysSo)
{
    testsupport::SmallDisk disk(512 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here; the file size limit stands for it below";
    writeEachOnAFullDisk(disk.path(), [&](const std::function<void()>& write) {
        disk.leaveFree(4096);
        write();
    }, QStringLiteral("недостаточно места на диске"));
}

// A file saved before on a disk mounted read-only since: the disk is the cause, not the file.
TEST_F(UserFileWrites, OverAFileOnAReadOnlyDiskTheMessageNamesTheDisk)
{
    testsupport::SmallDisk disk(4 * 1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
    writeEachOnAFullDisk(disk.path(), [&](const std::function<void()>& write) {
        ASSERT_TRUE(disk.setReadOnly(true));
        write();
        ASSERT_TRUE(disk.setReadOnly(false));
    }, QStringLiteral("диск доступен только для чтения"));
}

// The same through the process's file size limit, which any machine has ("File too large").
TEST_F(UserFileWrites, PastTheFileSizeLimitTheEarlierFileStaysAndTheMessageSaysSo)
{
    QTemporaryDir dir;
    writeEachOnAFullDisk(dir.path(), [](const std::function<void()>& write) {
        testsupport::FullDiskAfter full(4096);
        write();
    }, QStringLiteral("превышен допустимый размер файла"));
}

// The report file name the program offers saves in every format, however long the calculation's
// name: the file written beside it until the report is whole fits the file system as well.
TEST_F(UserFileWrites, TheOfferedReportNameSavesInEveryFormat)
{
    QTemporaryDir folder;
    UserSettings().setValue(QStringLiteral("report/folder"), folder.path());
    userFileReport(10);
    ReportWindow& w = ReportWindow::instance();
    for (const QString& name : {QStringLiteral("i2 ") + QString(300, u'Ж'), QStringLiteral("i3 ") + QString(300, u'a'),
                                QStringLiteral("R\U0001F50C").repeated(100)}) {
        w.setSuggestedName(name);
        const QString offered = w.suggestedPath();
        for (const char* ext : {"docx", "odt", "pdf"}) {
            const QString path = QFileInfo(offered).dir().filePath(ReportFileName(name, QString::fromLatin1(ext)));
            SCOPED_TRACE(path.toStdString());
            EXPECT_LE(QFileInfo(path).fileName().toUtf8().size(), filewrite::kNameBytes);
            // Saved again, the report replaces the first.
            for (int time = 0; time < 2; ++time) {
                QString error;
                EXPECT_TRUE(w.saveTo(path, &error)) << error.toStdString();
                EXPECT_GT(QFileInfo(path).size(), 0);
            }
        }
        EXPECT_EQ(offered, QDir(folder.path()).filePath(ReportFileName(name, QStringLiteral("docx"))));
    }
    w.setSuggestedName({});
    UserSettings().remove(QStringLiteral("report/folder"));
}

// A save that fails names what is wrong, never a full disk where there is room.
TEST_F(UserFileWrites, AFailedSaveNamesItsRealCause)
{
    QTemporaryDir dir;
    userFileReport(10);
    ReportWindow& w = ReportWindow::instance();
    QDir(dir.path()).mkdir(QStringLiteral("папка.pdf"));
    const struct {
        QString path, cause;
    } cases[] = {
        // A name the system takes, but not the file beside it while the report is written.
        {dir.filePath(QString(250 - 4, u'a') + QStringLiteral(".pdf")), QStringLiteral("имя файла слишком длинное")},
        {dir.filePath(QString(150, u'Ж') + QStringLiteral(".docx")), QStringLiteral("имя файла слишком длинное")},
        {dir.filePath(QStringLiteral("нет/отчет.odt")),
         QStringLiteral("папка %1 не найдена").arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("нет"))))},
        {dir.filePath(QStringLiteral("папка.pdf")), QStringLiteral("под этим именем есть папка")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Saved before: a name that fits the file system alone is made at once, but replacing the
        // file takes one beside it.
        if (c.path.endsWith(u'a' + QStringLiteral(".pdf"))) testsupport::writeFileBytes(c.path, "saved");
        QString error;
        EXPECT_FALSE(w.saveTo(c.path, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось сохранить отчет в файл %1: %2.")
                                         .arg(QDir::toNativeSeparators(c.path), c.cause)))
            << error.toStdString();
    }
    // On a small disk (280 KB free) a name too long is still a name too long; a disk mounted read-only says so.
    testsupport::SmallDisk small(280 * 1024), readOnly(64 * 1024, true);
    if (!small.mounted()) return;
    const QString longName = small.filePath(QStringLiteral("i2 ") + QString(126, u'Ж') + QStringLiteral(".docx"));
    QString error;
    EXPECT_FALSE(w.saveTo(longName, &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral(": имя файла слишком длинное."))) << error.toStdString();
    EXPECT_TRUE(w.saveTo(small.filePath(QStringLiteral("отчет.docx")), &error)) << error.toStdString();
    ASSERT_TRUE(readOnly.mounted());
    EXPECT_FALSE(w.saveTo(readOnly.filePath(QStringLiteral("отчет.pdf")), &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral(": диск доступен только для чтения."))) << error.toStdString();
}

// Qt keeps only the system's text of an error; each text leads back to its number, in the
// words Qt gives it for reading and for a file written in place of another.
TEST(FileWrite, TheSystemsTextLeadsBackToItsNumber)
{
    for (const int code : {ENOSPC, EDQUOT, EFBIG, ENAMETOOLONG, EACCES, EROFS, ENOENT, EIO, EMFILE})
        EXPECT_EQ(filewrite::codeOf(qt_error_string(code)), code) << code;
    EXPECT_EQ(filewrite::codeOf(QStringLiteral("Permission denied")), EACCES);
    EXPECT_EQ(filewrite::codeOf(QStringLiteral("No space left on device")), ENOSPC);
    EXPECT_EQ(filewrite::codeOf(QStringLiteral("Unknown error")), 0);
}

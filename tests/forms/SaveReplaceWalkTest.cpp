// Every save the program offers (the report in each format, the calculation order, the scheme
// viewer's views and the constructors' pictures in each picture type), tried with a file of the
// name plus the type's extension in the folder and the name typed without it: the question names
// that file, "Нет" leaves it byte for byte as it was, "Да" replaces it with the type chosen, and
// nothing else is written beside it.
#include "MemoUnit.h"
#include "Messages.h"
#include "ReportWindow.h"
#include "TestSupport.h"
#include "FileDialogSteps.h"
#include "UViewShem.h"
#include "ViewModelU.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>

namespace {

// One save of the program: the name offered, the type's extension, another type of its kind
// (none for a text), and the user's step that opens its save dialog.
struct SavePath {
    QString name;
    QString ext;
    QString other;
    std::function<void()> open;
};

QByteArray saveWalkMagic(const QString& ext)
{
    if (ext == u"docx" || ext == u"odt") return "PK";
    if (ext == u"pdf") return "%PDF";
    if (ext == u"bmp") return "BM";
    if (ext == u"jpg") return "\xFF\xD8";
    if (ext == u"png") return "\x89PNG";
    if (ext == u"svg") return "<?xml";
    return "Порядок";
}

QImage saveWalkPicture()
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

zu::PlanPainting saveWalkPainting() { return zu::PlainPainting(QSize(60, 40), Qt::darkGreen); }

// Picks `action` of the context menu that the next popup shows.
void saveWalkPickFromNextMenu(const QString& action)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        timer->stop();
        timer->deleteLater();
        QAction* chosen = menu->findChild<QAction*>(action);
        ASSERT_TRUE(chosen);
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    timer->start(10);
}

std::vector<SavePath> saveWalkPaths(zu::TViewModelF& model)
{
    std::vector<SavePath> paths;
    for (const char* ext : {"docx", "odt", "pdf"})
        paths.push_back({QStringLiteral("отчет"), QString::fromLatin1(ext), ext == QByteArray("odt") ? "pdf" : "odt", [] {
                             ReportWindow::connectDocument().insertText(QStringLiteral("R = 3,48 Ом."));
                             ReportWindow::instance().findChild<QAction*>(QStringLiteral("actSaveAs"))->trigger();
                         }});
    paths.push_back({QStringLiteral("порядок"), QStringLiteral("txt"), {}, [] {
                         MemoForm()->setLines({QStringLiteral("Порядок расчета."), QStringLiteral("R = 3,48 Ом")});
                         MemoForm()->Button2->click();
                     }});
    for (const char* ext : {"bmp", "jpg", "png", "svg"}) {
        paths.push_back({QStringLiteral("схема1"), QString::fromLatin1(ext), ext == QByteArray("png") ? "svg" : "png", [] {
                             TViewShemF& viewer = TViewShemF::instance();
                             viewer.setView(viewer.ImageMainVid, saveWalkPicture());
                             viewer.PopupMenu1Popup(viewer.ImageMainVid);
                             viewer.popSave->trigger();
                         }});
        for (QWidget* image : {static_cast<QWidget*>(model.ImageZU), static_cast<QWidget*>(model.ImageModel)})
            paths.push_back({QStringLiteral("модель1"), QString::fromLatin1(ext), ext == QByteArray("jpg") ? "bmp" : "jpg", [image] {
                                 saveWalkPickFromNextMenu(QStringLiteral("popSave"));
                                 emit image->customContextMenuRequested(QPoint(5, 5));
                             }});
    }
    return paths;
}

class SaveReplaceWalk : public ::testing::Test {
protected:
    void TearDown() override
    {
        ReportWindow& report = ReportWindow::instance();
        if (report.hasDocument()) report.document()->setModified(false);
        report.closeDocument();
        report.hide();
    }
};

TEST_F(SaveReplaceWalk, NoFileIsReplacedWithoutTheUsersYes)
{
    zu::TViewModelF model;
    model.setPictures(saveWalkPainting(), saveWalkPainting(), 100);
    int tried = 0;
    for (const SavePath& path : saveWalkPaths(model)) {
        SCOPED_TRACE((path.name + u'.' + path.ext).toStdString() + " #" + std::to_string(tried + 1));
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(path.name + u'.' + path.ext);
        const QByteArray earlier("сохранен раньше");
        testsupport::writeFileBytes(file, earlier);
        const QString question = QStringLiteral("Файл %1 уже существует.\nЗаменить его?").arg(QDir::toNativeSeparators(file));
        for (const msg::Answer answer : {msg::Answer::No, msg::Answer::Yes}) {
            msg::Recorder rec;
            rec.queueAnswer(answer);
            testsupport::FileDialogSeen seen;
            testsupport::answerNextFileDialog(folder.path(), path.ext, path.name, &seen);
            path.open();
            ASSERT_TRUE(seen.shown);
            EXPECT_EQ(rec.texts(), QStringList{question});
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
            const QByteArray bytes = testsupport::fileBytes(file);
            if (answer == msg::Answer::No) {
                EXPECT_TRUE(seen.stayedOpen);  // the user names another file, or cancels
                EXPECT_TRUE(bytes == earlier) << bytes.size() << " bytes";
            } else {
                EXPECT_TRUE(bytes.startsWith(saveWalkMagic(path.ext))) << bytes.left(16).toHex().toStdString();
            }
        }
        ++tried;
    }
    std::cout << "save paths tried over an existing file: " << tried << std::endl;
}

// The name typed is the name written, completed the one way: trailing spaces dropped, the chosen
// type's extension added unless the name ends in one of its kind (in any letter case, its type
// then written); a dot in a folder's name or inside the name is no extension. Each save of its
// kind chosen in its first type.
TEST_F(SaveReplaceWalk, TheFileWrittenIsTheNameTyped)
{
    zu::TViewModelF model;
    model.setPictures(saveWalkPainting(), saveWalkPainting(), 100);
    for (const SavePath& path : saveWalkPaths(model)) {
        if (path.ext != u"docx" && path.ext != u"txt" && path.ext != u"bmp") continue;
        const QString named = path.name + u'.' + path.ext;
        struct Case {
            QString folder, typed, written, ext;
        };
        std::vector<Case> cases{
            {{}, path.name + QStringLiteral("  "), named, path.ext},
            {{}, named + u' ', named, path.ext},
            {QStringLiteral("папка.с.точкой"), path.name, named, path.ext},
            {{}, path.name + QStringLiteral(".v2"), path.name + QStringLiteral(".v2.") + path.ext, path.ext},
        };
        if (!path.other.isEmpty())
            cases.push_back({{}, path.name + u'.' + path.other.toUpper(), path.name + u'.' + path.other.toUpper(), path.other});
        for (const Case& c : cases) {
            SCOPED_TRACE(("*." + path.ext + " typed \"" + c.typed + "\" in " + c.folder).toStdString());
            QTemporaryDir top;
            ASSERT_TRUE(c.folder.isEmpty() || QDir(top.path()).mkdir(c.folder));
            const QString folder = QDir(top.path()).filePath(c.folder);
            msg::Recorder rec;
            testsupport::answerNextFileDialog(folder, path.ext, c.typed);
            path.open();
            EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join(u'|').toStdString();
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{c.written});
            const QByteArray bytes = testsupport::fileBytes(QDir(folder).filePath(c.written));
            EXPECT_TRUE(bytes.startsWith(saveWalkMagic(c.ext.toLower()))) << bytes.left(16).toHex().toStdString();
        }
    }
}

}  // namespace

// A message box belongs to the window whose action it answers, and the focus goes back there
// when it closes: never to the modal form the report window stands beside.
#include "FullDisk.h"
#include "Messages.h"
#include "ReportWindow.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `action` on the next message box that shows.
void onNextMessageBox(std::function<void(QMessageBox*)> action)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action(box);
    });
    timer->start(10);
}

// The calculation form as the main window shows it (modal), a field of it with the focus.
struct MessageOwnerForm {
    QDialog form;
    QLineEdit* field = new QLineEdit(QStringLiteral("100"), &form);
    MessageOwnerForm()
    {
        form.setWindowModality(Qt::ApplicationModal);
        form.show();
        form.activateWindow();
    }
    bool active()
    {
        if (!QTest::qWaitForWindowActive(&form)) return false;
        field->setFocus();
        return true;
    }
};

// The report saved where no file can be written: a disk mounted read-only where the test may
// mount one, else a folder standing where the file would go.
TEST(MessageOwner, AFailedSaveLeavesTheReportActiveWithTheFocusWhereItWas)
{
    testsupport::SmallDisk disk(64 * 1024, true);
    QTemporaryDir folder;
    QString path = disk.filePath(QStringLiteral("отчет.docx"));
    if (!disk.mounted()) {
        path = folder.filePath(QStringLiteral("отчет.docx"));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("отчет.docx")));
    }

    // The calculation form, its report window beside it.
    MessageOwnerForm owner;
    ASSERT_TRUE(owner.active());
    ReportWindow::connectDocument().insertText(QStringLiteral("Сопротивление растеканию: R = 3,48 Ом."));
    ReportWindow& report = ReportWindow::instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&report));
    QTextEdit* editor = report.editor();
    editor->setFocus();
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(5);
    editor->setTextCursor(cursor);

    QPointer<QWidget> boxOwner;
    QString boxText;
    testsupport::onNextModal([path] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(files);
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();
    });
    onNextMessageBox([&](QMessageBox* box) {
        boxOwner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        boxText = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    report.findChild<QAction*>(QStringLiteral("actSaveAs"))->trigger();

    EXPECT_TRUE(boxText.startsWith(QStringLiteral("Не удалось сохранить отчет в файл"))) << boxText.toStdString();
    EXPECT_EQ(boxOwner, &report);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &report; }, 30000))
        << (QApplication::activeWindow() ? std::string(QApplication::activeWindow()->metaObject()->className()) + " «" +
                                                QApplication::activeWindow()->windowTitle().toStdString() + "»"
                                          : "no window");
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->textCursor().position(), 5);

    msg::Recorder quiet;
    quiet.setDefaultAnswer(msg::Answer::No);
    ReportWindow::closeIfOpen();
}

// The report closed: the keys go back to the form it came from, not to the help or another window
// of the program that happens to be open.
TEST(MessageOwner, TheReportClosedGivesTheKeysBackToTheFormItCameFrom)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Справка"));
    other.show();
    MessageOwnerForm owner;
    QDialog& form = owner.form;
    QLineEdit* field = owner.field;
    ASSERT_TRUE(owner.active());
    ReportWindow::connectDocument().insertText(QStringLiteral("R = 3,48 Ом."));
    ReportWindow& report = ReportWindow::instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&report));
    msg::Recorder quiet;
    quiet.setDefaultAnswer(msg::Answer::No);
    report.close();
    EXPECT_FALSE(report.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }, 30000))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "no window");
    EXPECT_EQ(QApplication::focusWidget(), field);
}

}  // namespace

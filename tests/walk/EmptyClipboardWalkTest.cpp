// Every text box of every window (the report with a document open, the project's note, a memo of
// a reference table, the calculation orders and descriptions of every registered form) pasted into
// with Ctrl+V and Shift+Insert while the clipboard offers no format at all, as an X clipboard
// nobody owns does (a fresh start ended the program there): the box stays as it was and the walk
// goes on; each one the user may write into takes a text pasted after that.
#include "DbMemo.h"
#include "DbTable.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ReportWindow.h"
#include "ShellWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class EmptyClipboardWalk : public walk::FormsData {
protected:
    void TearDown() override
    {
        QApplication::clipboard()->clear();
        walk::FormsData::TearDown();
    }

    static QString textOf(QWidget* box)
    {
        if (auto* t = qobject_cast<QTextEdit*>(box)) return t->toPlainText();
        return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
    }
    static bool editable(QWidget* box)
    {
        if (auto* t = qobject_cast<QTextEdit*>(box)) return !t->isReadOnly();
        return !qobject_cast<QPlainTextEdit*>(box)->isReadOnly();
    }

    void walk(QWidget* window)
    {
        if (qobject_cast<ReportWindow*>(window)) ReportWindow::instance().ensureDocument();
        QList<QWidget*> found;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->window() == window && (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))) found << w;
        if (found.isEmpty()) return;
        window->show();
        for (QWidget* box : found) {
            const std::string where = window->objectName().toStdString() + '/' + box->objectName().toStdString();
            SCOPED_TRACE(where);
            const QString before = textOf(box);
            box->setFocus();
            for (const auto& [key, modifiers] : {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
                QApplication::clipboard()->setMimeData(new QMimeData);
                QTest::keyClick(box, key, modifiers);
                EXPECT_EQ(textOf(box), before) << QKeySequence(int(modifiers) | key).toString().toStdString();
            }
            ++boxes;
            if (!editable(box)) continue;
            auto* text = new QMimeData;
            text->setText(QStringLiteral("вставка"));
            QApplication::clipboard()->setMimeData(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_TRUE(textOf(box).contains(QStringLiteral("вставка"))) << textOf(box).toStdString();
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            if (auto* memo = qobject_cast<TDBMemo*>(box); memo && memo->table() &&
                (memo->table()->state() == DbState::Edit || memo->table()->state() == DbState::Insert))
                memo->table()->cancel();
            written << QString::fromStdString(where);
        }
        window->hide();
        rec.clear();
    }

    msg::Recorder rec;
    int boxes = 0;
    QStringList written;
};

TEST_F(EmptyClipboardWalk, EveryTextBoxOfEveryWindowPastesOnlyWhatTheClipboardHolds)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
    walk::eachConstructor([this](QWidget* window) { walk(window); });
    for (const QString& text : app::registeredForms()) walk(app::formByListText(text));
    std::printf("[empty clipboard] %d text boxes, written into: %s\n", boxes, qPrintable(written.join(u' ')));
    // The report, the project's note and the methods' memo at least take what the user writes.
    EXPECT_TRUE(written.contains(QStringLiteral("ReportWindow/ReportEdit"))) << written.join(u' ').toStdString();
    EXPECT_GE(written.size(), 3);
}

}  // namespace

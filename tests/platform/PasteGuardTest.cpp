// A paste into a text box takes what the clipboard holds that the box can insert, and nothing
// otherwise: a clipboard offering no format at all (an X clipboard nobody owns) ended the program
// in Qt's own paste. Every test runs with the rule in place, as the program does.
#include "PasteGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

struct PasteGuardBox {
    const char* what;
    std::function<QWidget*()> make;
    bool rich;  // takes HTML
};

struct PasteGuardClip {
    const char* what;
    std::function<QMimeData*()> data;  // null: the clipboard cleared
    const char* richShows;             // what a box that takes HTML shows after it
    const char* plainShows;            // what the others show
};

QString pasteGuardText(QWidget* box)
{
    if (auto* t = qobject_cast<QTextEdit*>(box)) return t->toPlainText();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

void pasteGuardFill(QWidget* box, const QString& text)
{
    if (auto* t = qobject_cast<QTextEdit*>(box)) {
        t->setPlainText(text);
        t->moveCursor(QTextCursor::End);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(box)) {
        p->setPlainText(text);
        p->moveCursor(QTextCursor::End);
    }
}

}  // namespace

TEST(PasteGuardTest, EachKeyOfThePasteInsertsOnlyWhatTheBoxCanTake)
{
    const PasteGuardBox boxes[] = {
        {"a rich text box", [] { return new QTextEdit; }, true},
        {"a text box of plain text", [] {
             auto* t = new QTextEdit;
             t->setAcceptRichText(false);
             return t;
         }, false},
        {"a plain text box", [] { return new QPlainTextEdit; }, false},
    };
    const PasteGuardClip clips[] = {
        {"no format at all", [] { return new QMimeData; }, "отчет", "отчет"},
        {"nothing (cleared)", nullptr, "отчет", "отчет"},
        {"an empty text", [] {
             auto* d = new QMimeData;
             d->setText(QString());
             return d;
         }, "отчет", "отчет"},
        {"a picture alone", [] {
             auto* d = new QMimeData;
             QImage image(4, 4, QImage::Format_RGB32);
             image.fill(Qt::red);
             d->setImageData(image);
             return d;
         }, "отчет", "отчет"},
        {"HTML alone", [] {
             auto* d = new QMimeData;
             d->setHtml(QStringLiteral("<b>жирный</b>"));
             return d;
         }, "отчетжирный", "отчет"},
        {"a text", [] {
             auto* d = new QMimeData;
             d->setText(QStringLiteral(" и вставка"));
             return d;
         }, "отчет и вставка", "отчет и вставка"},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const PasteGuardBox& b : boxes)
        for (const PasteGuardClip& c : clips)
            for (const auto& [key, modifiers] : keys) {
                SCOPED_TRACE(std::string(b.what) + ", the clipboard holding " + c.what + ", " +
                             QKeySequence(int(modifiers) | key).toString().toStdString());
                std::unique_ptr<QWidget> box(b.make());
                box->show();
                box->activateWindow();
                box->setFocus();
                pasteGuardFill(box.get(), QStringLiteral("отчет"));
                if (c.data) QApplication::clipboard()->setMimeData(c.data());
                else QApplication::clipboard()->clear();
                QTest::keyClick(box.get(), key, modifiers);
                EXPECT_EQ(pasteGuardText(box.get()), QString::fromUtf8(b.rich ? c.richShows : c.plainShows));
            }
    QApplication::clipboard()->clear();
}

// A box the user cannot write into takes no paste, whatever the clipboard holds; a box made
// editable again (the report's next document) takes one.
TEST(PasteGuardTest, AReadOnlyBoxTakesNoPasteAndTakesOneOnceEditable)
{
    QTextEdit box;
    box.setPlainText(QStringLiteral("отчет"));
    box.setReadOnly(true);
    box.show();
    box.setFocus();
    for (const bool empty : {true, false}) {
        auto* data = new QMimeData;
        if (!empty) data->setText(QStringLiteral("!"));
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.toPlainText(), QStringLiteral("отчет")) << (empty ? "no format" : "a text");
    }
    box.setReadOnly(false);
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("отчет!"));
    QApplication::clipboard()->clear();
}

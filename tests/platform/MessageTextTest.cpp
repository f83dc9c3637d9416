// A message box shows its whole text inside its edge: a file path longer than the box is wide
// (a 200-character file name) is wrapped, not cut.
#include "FieldChecks.h"
#include "Messages.h"
#include "ScreenFit.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

TEST(MessageText, ALongPathWrapsInsideTheBox)
{
    const QString folder = QStringLiteral("/home/пользователь/Документы/Расчеты заземления/");
    const QString name = QStringLiteral("Порядок").repeated(28) + QStringLiteral(".txt");
    const QString text = QStringLiteral("Ошибка. Не удалось записать файл ") + folder + name +
                         QStringLiteral(": недостаточно места на диске.");
    bool checked = false;
    ASSERT_TRUE(testsupport::onModalOf<QMessageBox>([&] { msg::error(text); }, [&](QMessageBox* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        EXPECT_LE(box->width(), ScreenRoom(box).width());
        EXPECT_LE(label->geometry().right(), box->contentsRect().right());
        // every line of the text as the label lays it out stands within the label
        const QRect laidOut = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                                Qt::TextWordWrap, label->text());
        EXPECT_LE(laidOut.width(), label->width());
        EXPECT_LE(laidOut.height(), label->height());
        // what the box says reads as it was said: the break points are invisible
        QString shown = label->text();
        EXPECT_EQ(shown.remove(QChar(0x200B)), text);
        checked = true;
        box->reject();
    }));
    EXPECT_TRUE(checked);
}

// Ten thousand characters pasted into a field: its refusal quotes the value's beginning on one
// line, and a box whose text would be taller than the screen is cut at its end ("…") so that it
// stands on the screen with its OK.
TEST(MessageText, ALongValueIsShortenedAndTheBoxStaysOnTheScreen)
{
    EXPECT_EQ(InvalidValueText(QString(10000, u'7'), QStringLiteral("числового параметра")),
              u'"' + QString(57, u'7') + QStringLiteral("…\" - некорректное значение для числового параметра."));
    EXPECT_EQ(msg::shownValue(QStringLiteral("глина\nпесок;\t\"x\"")), QStringLiteral("глина песок; \"x\""));
    EXPECT_EQ(msg::shownValue(QStringLiteral("суглинок")), QStringLiteral("суглинок"));

    const QString text = QStringLiteral("Ошибка. ") + QStringLiteral("очень длинное сообщение ").repeated(1500);
    bool checked = false;
    ASSERT_TRUE(testsupport::onModalOf<QMessageBox>([&] { msg::error(text); }, [&](QMessageBox* box) {
        const QSize room = ScreenRoom(box);
        EXPECT_LE(box->height(), room.height());
        QAbstractButton* ok = box->buttons().value(0);
        ASSERT_TRUE(ok);
        EXPECT_LE(ok->mapTo(box, QPoint(0, ok->height())).y(), room.height());
        QString shown = box->text();
        shown.remove(QChar(0x200B));
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Ошибка. очень длинное сообщение"))) << shown.left(80).toStdString();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.right(80).toStdString();
        checked = true;
        box->reject();
    }));
    EXPECT_TRUE(checked);
}

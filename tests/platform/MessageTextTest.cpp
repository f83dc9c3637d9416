// A message box shows its whole text inside its edge: a file path longer than the box is wide
// (a 200-character file name) is wrapped, not cut.
#include "Messages.h"
#include "ScreenFit.h"
#include "TestSupport.h"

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

// Every message box is wide enough for its title bar to show the caption whole: a short text
// under a long caption ("Удалить запись?" under "Подтверждение") left the desktop to cut it.
#include "Messages.h"
#include "TestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a title bar needs for a caption: the text in the widest usual title font, and room for
// the window's icon and its three buttons.
int msgTitleNeed(const QString& caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + 4 * 24;
}

struct TitleCase {
    const char* name;
    QString caption;
    std::function<void()> say;
};

}  // namespace

TEST(MessageTitle, EveryKindOfBoxShowsItsCaptionWhole)
{
    const QString longCaption = QStringLiteral("Сохранение расчета заземляющего устройства");
    const TitleCase cases[] = {
        {"removal", QStringLiteral("Подтверждение"), [] { msg::confirmRemoval(QStringLiteral("Удалить запись?")); }},
        {"question", QStringLiteral("Подтверждение"), [] { msg::question(QStringLiteral("Да?")); }},
        {"error", QStringLiteral("Ошибка"), [] { msg::error(QStringLiteral("Нет.")); }},
        {"information", QStringLiteral("Информация"), [] { msg::information(QStringLiteral("Да.")); }},
        {"warning", QStringLiteral("Предупреждение"), [] { msg::warning(QStringLiteral("Нет.")); }},
        {"own caption", longCaption, [longCaption] { msg::information(QStringLiteral("Да."), longCaption); }},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString caption;
        int width = 0;
        ASSERT_TRUE(testsupport::onModalOf<QMessageBox>(c.say, [&](QMessageBox* box) {
            caption = box->windowTitle();
            width = box->width();
            box->reject();
        }));
        EXPECT_EQ(caption, c.caption);
        EXPECT_GE(width, msgTitleNeed(caption));
    }
}

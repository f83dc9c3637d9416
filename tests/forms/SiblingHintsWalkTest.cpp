// The menu of similar calculations of every registered form shows its items' hints, and the
// items of the single rods name the book of their form's method, whichever form offers them.
#include "CalcForm.h"
#include "AllForms.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "btnFrame.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// The books of the single rods' methods, whichever form offers them.
const QHash<QString, QString>& rodBooks()
{
    static const QString book1988 = "Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. "
                                    "Справочник. М.: Военное издательство. 1988.";
    static const QString book1987 = "Заземляющие устройства электроустановок. М.: Энергоатомиздат. 1987.";
    static const QString book1982 = "Справочник по технике безопасности. М.: Энергоиздат. 1982.";
    static const QString rd = "Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних "
                              "перенапряжений РД 153-34.3-35.125-99. Разработан АО НИИПТ и АО ВНИИЭ. 1999.";
    static const QString pipes = "Нормы проектирования электрохимической защиты магистральных трубопроводов и "
                                 "площадок МН. РД 153-39.4-039-99. Разработан АО \"ВНИИСТ\", ТОО \"КоррОлл\" и ОАО "
                                 "\"Гипротрубопровод\". Москва. 1999.";
    static const QHash<QString, QString> books{
        {"popDVertFm", book1988},  {"popDVertFm1", book1987}, {"popVert2Fm", book1982},
        {"popVert2_1F", book1988}, {"popVert2_2F", book1987}, {"popVertNFrm", rd},
        {"popUVertFm", book1988},  {"popUVert2Fm", book1988}, {"popUVertNFm", rd},
        {"popDGlubFrm", pipes},
    };
    return books;
}

// The forms are only built, not shown: their menus are filled as they are made.
TEST(SiblingHintsWalk, EveryItemShowsTheBookOfItsMethod)
{
    testsupport::FormData data;
    QString error;
    ASSERT_TRUE(data.open(&error)) << error.toStdString();
    testsupport::registerAllForms();
    msg::Recorder rec;
    int menus = 0;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::formByListText(text));
        if (!form) continue;
        SCOPED_TRACE(form->metaObject()->className());
        QMenu* menu = form->ButtonFrame1->PopupMenuScore;
        if (menu->actions().isEmpty()) continue;
        ++menus;
        EXPECT_TRUE(menu->toolTipsVisible());
        for (QAction* item : menu->actions())
            if (rodBooks().contains(item->objectName())) {
                EXPECT_EQ(item->toolTip(), rodBooks().value(item->objectName())) << item->objectName().toStdString();
            }
    }
    EXPECT_GT(menus, 40);
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    testsupport::FormData::close();
}

}  // namespace

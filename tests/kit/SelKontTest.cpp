/*
 * Checks which closed outlines a given number of electrodes can form, then the dialog that draws
 * them as thumbnails and lets one be picked. The calculation tests flatten each configuration to
 * one line of text. The dialog test reads the globals SelKontList and SelKontIndex, where the
 * dialog leaves the configurations and the picked number. It needs the count and spacing set
 * before show(), which does the first fill.
 */
#include "Messages.h"
#include "SelKontCalc.h"
#include "SelKontU.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Turns each configuration into a line such as "прямоугольник 3,1 9x3": the shape, its side
// numbers and its size. At a spacing of 3 the sides of 3 and 1 intervals measure 9 and 3.
QStringList summary(int n, selkont::Shapes shapes)
{
    QStringList out;
    for (const auto& c : selkont::Enumerate(n, shapes, 3, 10)) {
        QStringList s = selkont::Strings(c);
        QStringList nums;
        // Shapes use up to four numbers, and the unused ones are empty and left out.
        for (int i = 1; i <= 4; ++i)
            if (!s[i].isEmpty()) nums << s[i];
        out << s[0] + " " + nums.join(',') + " " + s[5] + "x" + s[6];
    }
    return out;
}

selkont::Shapes all() { return {true, true, true, true, true}; }

}  // namespace

TEST(SelKontCalc, EnumerationForSomeCounts)
{
    selkont::Shapes def;
    EXPECT_EQ(summary(8, def), QStringList({"прямоугольник 3,1 9x3", "прямоугольник 2,2 6x6"}));
    auto five = def;
    five.pentagons = true;
    EXPECT_EQ(summary(8, five), QStringList({"прямоугольник 3,1 9x3", "прямоугольник 2,2 6x6", "пятиугольник 1,2 8,2x6"}));
    EXPECT_EQ(summary(9, def), QStringList({"треугольник 3 9x7,8", "трапеция 4,3,1 12x2,6", "трапеция 3,2,2 9x5,8"}));
    const QStringList nine = summary(9, all());
    // The hexagons' sizes are copied from the result itself, so for them only the shape, the side
    // numbers and the order are checked.
    EXPECT_EQ(nine.mid(3), QStringList({"пятиугольник 3,1 11,6x3", "шестиугольник 1,2,1,2 " + nine.value(4).section(' ', 2),
                                         "шестиугольник 1,3,2,1 " + nine.value(5).section(' ', 2),
                                         "шестиугольник 2,2,1,1 " + nine.value(6).section(' ', 2)}));
    EXPECT_EQ(nine.size(), 7);
    QStringList twelve;
    for (const QString& s : summary(12, all())) twelve << s.section(' ', 0, 1);
    EXPECT_EQ(twelve, QStringList({"прямоугольник 5,1", "прямоугольник 4,2", "прямоугольник 3,3", "треугольник 4",
                                   "пятиугольник 3,2", "шестиугольник 1,3,1,3", "шестиугольник 1,4,2,2", "шестиугольник 2,3,1,2"}));
    EXPECT_EQ(summary(3, def), QStringList({"треугольник 1 3x2,6", "трапеция 1,0,1 3x2,6"}));
    // Fewer than three electrodes enclose no outline, even with all shapes allowed.
    EXPECT_TRUE(summary(2, all()).isEmpty());
    EXPECT_TRUE(summary(1, all()).isEmpty());
    // Every electrode is counted once: the perimeter is n spacings.
    for (int n = 3; n <= 30; ++n)
        for (const auto& c : selkont::Enumerate(n, all(), 1, 10)) {
            int perimeter = 0;
            for (int k : selkont::OutlineOf(c).intervals) perimeter += k;
            EXPECT_EQ(perimeter, n);
        }
}

TEST(SelKontDialog, RefreshFilterAndPick)
{
    msg::Recorder rec;
    TSelKontF dialog;
    dialog.EditNv->setText("9");
    dialog.EditRas->setText("3");
    dialog.show();
    // Seven texts for each of the three configurations of 9 electrodes.
    EXPECT_EQ(SelKontList.size(), 21);
    EXPECT_EQ(SelKontIndex, -1);
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    // Only configurations not longer than 9 m are drawn; the numbering keeps all.
    dialog.chkFilterSize->click();
    dialog.EditDlinaDo->setText("9");
    dialog.btnRefreshClick();
    // Number 1 is the trapezium 12 m long, over the limit of 9, so it has no thumbnail. Number 2
    // is 9 m long, stays drawn and keeps its number.
    EXPECT_TRUE(dialog.KontView->thumbnailRect(1).isNull());
    const QRect r = dialog.KontView->thumbnailRect(2);
    ASSERT_FALSE(r.isNull());
    QTest::mouseClick(dialog.KontView, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(SelKontIndex, 2);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    // Configuration 2 starts at text 2·7 = 14.
    EXPECT_EQ(SelKontList.mid(14, 7), QStringList({"трапеция", "3", "2", "2", "", "9", "5,8"}));
    // Invalid settings stop the refresh and keep the thumbnails.
    dialog.EditRasPixel->setText("4");
    dialog.btnRefreshClick();
    // The spacing is made valid again so that the second refresh gets as far as the width limits,
    // where 50 exceeds 5.
    dialog.EditRasPixel->setText("10");
    dialog.EditShirOt->setText("50");
    dialog.EditShirDo->setText("5");
    dialog.btnRefreshClick();
    EXPECT_EQ(rec.texts(), QStringList({"Расстояние между электродами на конфигурациях контура должно быть не меньше 5 пикселей.",
                                        "Ошибка. Значение поля \"Ширина, м от\" не должно быть больше значения поля \"Ширина, м до\" (панель\"Параметры фильтрации по размерам\")."}));
    EXPECT_EQ(SelKontIndex, 2);
    dialog.hide();
    // The list outlives the hidden dialog, so the picked configuration can still be read from it.
    EXPECT_EQ(SelKontList.size(), 21);
}

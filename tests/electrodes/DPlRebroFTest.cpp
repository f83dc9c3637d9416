// The plate on edge in homogeneous soil.
#include "DPlRebroU.h"
#include "DiagForm.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "ShapeFixture.h"
#include "SweepTable.h"

#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QToolButton>

namespace {

using DPlRebro = ShapeFixture<TDPlRebroF>;

const QString EdgeSides =
    "Ошибка. Длина прямоугольной пластины должна быть больше  ее ширины, но меньше четырехкратного значения ширины.";
const QString EdgeDepth = "Ошибка. Двойное значение глубины заложения должно быть больше либо равно ширине пластины.";

}  // namespace

TEST_F(DPlRebro, BothFormulasAndTheLine)
{
    soil("100");
    sizes({"1", "0,5", "0,7"});
    EXPECT_EQ(calc(), "27,75");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100/(2*3,1416*0,5) * [Ln(4*0,5/1)+0,5/(4*0,7)] = 27,75 Ом");
    EXPECT_EQ(form->lblFormula->text(), "Расчетная формула:   R = p/(2*П*a) * [Ln(4*a/b)+a/(4*To)], Ом");
    form->rdgFormula->setItemIndex(1);
    form->rdgFormulaClick();
    EXPECT_EQ(calc(), "33,43");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100/(2*3,1416*0,5) * [Ln(4*0,5/1)+0,5/(2*0,7)] = 33,43 Ом");
    EXPECT_EQ(form->lblFormula->text(), "Расчетная формула:   R = p/(2*П*a) * [Ln(4*a/b)+a/(2*To)], Ом");
    form->rdgFormula->setItemIndex(0);
    soil("100", "1,5");
    sizes({"1,5", "0,5", "1"});
    EXPECT_EQ(calc(), "19,7");
}

TEST_F(DPlRebro, BoundsOfThePlate)
{
    soil("100");
    struct Case {
        const char *b, *a, *to;
        QString message;  // empty: accepted
    };
    for (const Case& c : {Case{"1", "1", "0,7", EdgeSides}, Case{"2", "0,5", "0,7", EdgeSides},
                          Case{"1", "0,5", "0,25", ""}, Case{"1", "0,5", "0,24", EdgeDepth}}) {
        sizes({c.b, c.a, c.to});
        const QString r = calc();
        EXPECT_EQ(r.isEmpty(), !c.message.isEmpty()) << c.b << " " << c.a << " " << c.to;
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
    // An empty width empties the labels that follow it and disables the calculation.
    sizes({"1", "", "0,7"});
    EXPECT_EQ(form->lblRangeB->text(), "");
    EXPECT_EQ(form->lblRangeTo->text(), "");
    EXPECT_FALSE(form->btnScore->isEnabled());
}

TEST_F(DPlRebro, LinkPullsTheOtherSizesIntoTheBounds)
{
    soil("100");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    struct Case {
        int field;  // 0 b, 1 a, 2 To
        const char *typed, *b, *a, *to;
    };
    for (const Case& c : {Case{0, "0,4", "0,4", "0,3", "0,7"}, Case{1, "1,6", "1,7", "1,6", "0,8"},
                          Case{2, "0,2", "1", "0,4", "0,2"}, Case{0, "0,12", "0,12", "0,13", "0,7"}}) {
        sizes({"1", "0,5", "0,7"});
        type(form->sizes()[size_t(c.field)].edit, c.typed);
        EXPECT_EQ(form->EditDlina->text(), c.b) << c.typed;
        EXPECT_EQ(form->EditShir->text(), c.a) << c.typed;
        EXPECT_EQ(form->EditGlub->text(), c.to) << c.typed;
    }
    EXPECT_EQ(form->lblRangeA->text(), "( 0,03 < a < 0,12 )");
}

TEST_F(DPlRebro, SweepOfTheWidthMarksPlatesOutOfBounds)
{
    soil("100");
    sizes({"1,9", "0,5", "1,5"});
    form->frmEU1->EditRtreb->setText("1");
    TDiagForm* diag = DiagForm();
    QStringList rs;
    onNextModal([diag, &rs] {
        const testsupport::SweepTable t = testsupport::readSweepTable(diag);
        rs = t.column(t.columnCount() - 1);
        diag->btnClose->click();
    });
    ASSERT_TRUE(form->PopupMenu1Popup());
    form->N2Click(form->EditShir);
    EXPECT_EQ(diag->lblItog->text(), "подбор параметра неудачен.");
    ASSERT_EQ(rs.size(), 5);  // a from 1 to 5
    EXPECT_TRUE(num::isNumberText(rs[0])) << rs[0].toStdString();
    // The plates out of bounds say why, as "Расчет" does.
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(rs[i], "Длина прямоугольной пластины должна быть больше  ее ширины, но меньше четырехкратного значения ширины") << i;
    for (int i = 3; i < 5; ++i) EXPECT_EQ(rs[i], "Двойное значение глубины заложения должно быть больше либо равно ширине пластины") << i;
}

TEST_F(DPlRebro, ReportAndScheme)
{
    soil("100");
    sizes({"1", "0,5", "0,7"});
    ASSERT_EQ(calc(), "27,75");
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Глубина заложения заземлителя: Тo = 0,7 м.")) << text.toStdString();
    EXPECT_TRUE(text.contains("R = 100/(2*3,1416*0,5) * [Ln(4*0,5/1)+0,5/(4*0,7)] = 27,75 Ом.")) << text.toStdString();
    // 1 : 100: the plate 38 × 19 pixels, its top 27 pixels down.
    EXPECT_EQ(form->DrawScheme(100).height(), 27 + 19 + 90);
}

TEST_F(DPlRebro, SimilarCalculations)
{
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    QStringList items;
    for (QAction* a : menu->actions()) items << a->objectName();
    EXPECT_TRUE(items.contains("popDPlRebro2F"));
    EXPECT_TRUE(items.contains("popDPlManyF"));
}

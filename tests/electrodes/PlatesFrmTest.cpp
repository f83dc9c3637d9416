// The flat plates: round at the surface and in the ground, square and rectangular at the surface.
#include "DKrugUnt.h"
#include "DiagForm.h"
#include "KartaFrm.h"
#include "PrPlastU.h"
#include "ReportWindow.h"
#include "ShapeFixture.h"
#include "UKrugUnt.h"
#include "UKvadUnt.h"

#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QToolButton>

namespace {

using UKrug = ShapeFixture<TUKrugFrm>;
using DKrug = ShapeFixture<TDKrugFrm>;
using UKvad = ShapeFixture<TUKvadFrm>;
using PrPlast = ShapeFixture<TPrPlastF>;

// The comparison is strict: D = 1,4 at a depth of 0,7 has a radius equal to the depth and already
// gets this message.
const QString DKrugDepth = "Ошибка. Глубина заложения должна быть больше радиуса круглой пластины.";
// R contains Ln(4*a/b), which is 0 at b = 4*a, so the upper bound keeps the resistance above 0.
// Both bounds are exclusive, so a square, b = a, is refused too.
const QString PlateSides =
    "Ошибка. Длина прямоугольной пластины должна быть больше ее ширины, но меньше четырехкратного значения ширины.";

// Every caller reads the one document of the shared report window, so it is emptied first;
// otherwise lines of an earlier report could satisfy a `contains` check. Calculate the form before
// calling this, since the expected lines quote the result.
QString reportText(TCalcForm* form)
{
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    return ReportWindow::instance().document()->toPlainText();
}

}  // namespace

TEST_F(UKrug, ResultsAndPotentials)
{
    soil("100");
    sizes({"0,5"});
    EXPECT_EQ(calc(), "100");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (2*0,5) = 100 Ом");
    // The factor K multiplies ρ0 before the formula: 150*1,2 = 180, and 180/(2*0,8) = 112,5. The
    // potentials window must receive this 180, not the 150 typed.
    soil("150", "1,2");
    sizes({"0,8"});
    EXPECT_EQ(calc(), "112,5");
    QStringList shown;
    // The handler is set before the click that opens the window. It copies the fields before
    // closing it, and if no window comes up `shown` stays empty and the comparison below fails.
    onNextModal([&shown] {
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        shown << karta->EditTipZaz->text() << karta->EditRo_->text() << karta->EditD_->text() << karta->EditRz_->text();
        karta->close();
    });
    form->btnPotencial->click();
    EXPECT_EQ(shown, QStringList({"Круглая пластина на поверхности земли", "180", "0,8", "112,5"}));
}

// ρ0 is checked as a positive number: one message, no result (also where the soil's range
// starts at 0, which would let R = 0 through).
TEST_F(UKrug, ResistivityThatIsNoPositiveNumberGivesOneMessage)
{
    soil("100");
    sizes({"0,5"});
    for (const char* bad : {"0", "абв"}) {
        form->pFrame->EditRo0->setText(bad);
        EXPECT_EQ(calc(), "") << bad;
        // The count is also 1 on the second pass, so messages must not pile up from one
        // calculation to the next.
        EXPECT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
        EXPECT_TRUE(rec.texts().value(0).contains("удельного сопротивления грунта")) << bad;
    }
}

TEST_F(UKvad, ResultsAndReport)
{
    soil("100");
    sizes({"0,5"});
    EXPECT_EQ(calc(), "88,8");
    EXPECT_EQ(form->EditRaschet->text(), "R = 0,444 * 100 / 0,5 = 88,8 Ом");
    // ρ = 100*1,5 = 150 gives 0,444*150/3 = 22,2; the report must quote the 150 as well.
    soil("100", "1,5");
    sizes({"3"});
    EXPECT_EQ(calc(), "22,2");
    const QString text = reportText(form);
    EXPECT_TRUE(text.contains("квадратную пластину со стороной b = 3 м.")) << text.toStdString();
    EXPECT_TRUE(text.contains("R = 0,444 * 150 / 3 = 22,2 Ом.")) << text.toStdString();
    form->pFrame->EditRo0->setText("0");
    EXPECT_EQ(calc(), "");
    EXPECT_EQ(rec.texts(), QStringList{"Значение удельного сопротивления грунта должно быть больше 0."});
}

TEST_F(DKrug, ResultLimitsAndTheDepthBound)
{
    soil("100");
    sizes({"0,5", "0,7"});
    EXPECT_EQ(calc(), "55,62");
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 100 / (4*0,5) * [1+2/3,1416*arcsin(0,5 / (Корень(16*0,7*0,7+0,5*0,5)))] = 55,62 Ом");
    // The limits follow the other field: D stays under 2*0,7 = 1,4 and To above 0,5/2 = 0,25.
    EXPECT_EQ(form->lblRangeD->text(), "( D < 1,4 )");
    EXPECT_EQ(form->lblRangeT->text(), "( To > 0,25 )");
    struct Case {
        const char *d, *to, *r;
    };
    // The second case lies just inside the depth limit, 0,26 against 0,25; the third lies exactly
    // on it and gives no result.
    for (const Case& c : {Case{"1", "0,6", "31,28"}, Case{"0,5", "0,26", "64,26"}, Case{"1,4", "0,7", ""}}) {
        sizes({c.d, c.to});
        EXPECT_EQ(calc(), c.r) << c.d << " " << c.to;
    }
    EXPECT_EQ(rec.texts(), QStringList{DKrugDepth});
    // The range of ρ0 is checked before the sizes are compared.
    form->pFrame->EditRo0->setText("151");
    // The sizes are still the refused 1,4 and 0,7, so a depth message here would mean that the
    // order of the checks has changed.
    calc();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."});
}

TEST_F(DKrug, LinkOfDiameterAndDepth)
{
    soil("100");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    sizes({"0,5", "0,7"});
    // With the link on, a diameter too large for the depth moves the depth to the radius plus 0,1:
    // 2/2 + 0,1 = 1,1. The limit label then follows the new depth, 2*1,1 = 2,2.
    type(form->EditDiam, "2");
    EXPECT_EQ(form->EditGlub->text(), "1,1");
    EXPECT_EQ(form->lblRangeD->text(), "( D < 2,2 )");
    sizes({"0,5", "0,7"});
    // In the other direction the diameter becomes twice the depth less 0,1: 2*0,2 - 0,1 = 0,3.
    type(form->EditGlub, "0,2");
    EXPECT_EQ(form->EditDiam->text(), "0,3");
    // Here 2*0,04 - 0,1 would be negative, so the diameter keeps its last value.
    type(form->EditGlub, "0,04");
    EXPECT_EQ(form->EditDiam->text(), "0,3");
}

TEST_F(DKrug, FittingTheDiameterStopsShortOfTheDepth)
{
    soil("100");
    sizes({"0,5", "0,7"});
    // At a depth of 0,7 the diameter must stay under 1,4, where R is still about 23 Ом, so 1 Ом
    // cannot be reached by the diameter alone.
    form->frmEU1->EditRtreb->setText("1");
    fitInDialog(form, "Диаметр круглой пластины, м");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    // A failed fit puts the starting diameter back and leaves the result empty, while the
    // resistivity stays filled.
    EXPECT_EQ(form->EditDiam->text(), "0,5");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->pFrame->EditRo->text(), "100");
}

TEST_F(DKrug, ReportSchemeAndTopView)
{
    soil("100");
    sizes({"0,5", "0,7"});
    ASSERT_EQ(calc(), "55,62");
    const QString text = reportText(form);
    EXPECT_TRUE(text.contains("Глубина заложения заземлителя Т = 0,7 м.")) << text.toStdString();
    // Plain text loses the raised exponents: "0,7 2" is 0,7 squared and "1/2" after the bracket is
    // the square root.
    EXPECT_TRUE(text.contains("R = 100/(4*0,5) * [1 + 2/3,1416 * arcsin(0,5 / (16*0,7 2 +0,5 2 ) 1/2 )] = 55,62 Ом."))
        << text.toStdString();
    const draw::Bitmap main = form->DrawScheme(100);
    EXPECT_EQ(main.width(), 144);
    EXPECT_EQ(main.height(), 127);
}

TEST_F(PrPlast, ResultLimitsAndSides)
{
    soil("100");
    // The length b comes first and the width a second; R = 100/(3,1416*0,5)*Ln(4*0,5/1) =
    // 63,66*0,693 = 44,13.
    sizes({"1", "0,5"});
    EXPECT_EQ(calc(), "44,13");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (3,1416*0,5) * Ln(4*0,5 / 1) = 44,13 Ом");
    // Both labels express a < b < 4*a, each solved for its own side: b from 0,5 to 4*0,5 = 2, a
    // from 1/4 = 0,25 to 1.
    EXPECT_EQ(form->lblRangeB->text(), "( 0,5 < b < 2 )");
    EXPECT_EQ(form->lblRangeA->text(), "( 0,25 < a < 1 )");
    // The other two examples of the method (ρ = 375 from a loam's 150 · 2,5).
    sizes({"1,9", "0,5"});
    EXPECT_EQ(calc(), "3,27");
    soil("150", "2,5");
    sizes({"2", "1"});
    EXPECT_EQ(calc(), "82,74");
    EXPECT_EQ(form->pFrame->EditRo->text(), "375");
    soil("100");
    // One plate sits on each bound, b = a and b = 4*a; both get the same single message.
    for (const QStringList& bad : {QStringList{"0,5", "0,5"}, QStringList{"2", "0,5"}}) {
        sizes(bad);
        EXPECT_EQ(calc(), "");
        EXPECT_EQ(rec.texts(), QStringList{PlateSides});
    }
    sizes({"1", "0,5"});
    ASSERT_EQ(calc(), "44,13");
    const QString report = reportText(form);
    EXPECT_TRUE(report.contains("R = 100/(3,1416*0,5) * Ln(4*0,5/1) = 44,13 Ом.")) << report.toStdString();
    EXPECT_TRUE(report.contains("прямоугольную пластину  длиной b = 1 м и шириной a = 0,5 м."));
}

TEST_F(PrPlast, LinkOfTheSides)
{
    soil("100");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    sizes({"1", "0,5"});
    // A length shorter than the width pulls the width to 0,1 below it: 0,4 - 0,1 = 0,3.
    type(form->EditDlina, "0,4");
    EXPECT_EQ(form->EditShir->text(), "0,3");
    sizes({"1", "0,5"});
    // A width above the length pushes the length to 0,1 above it: 2 + 0,1 = 2,1.
    type(form->EditShir, "2");
    EXPECT_EQ(form->EditDlina->text(), "2,1");
}

TEST_F(PrPlast, FittingTheWidthAloneMeetsNoPlate)
{
    soil("100");
    sizes({"1", "0,5"});
    // With b kept at 1, R falls towards 0 only as a nears 0,25, and 4 Ом lies near a = 0,258,
    // right beside that bound. The fit is expected to give up and restore the width.
    form->frmEU1->EditRtreb->setText("4");
    fitInDialog(form, "Ширина пластины, м");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditShir->text(), "0,5");
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(PrPlast, ThreeViewsOfTheScheme)
{
    soil("100");
    sizes({"1", "0,5"});
    ASSERT_EQ(calc(), "44,13");
    // The main view shares its width of 153 with the top view and its height of 100 with the left
    // one, so a change to the scale or margins of one view shows up here.
    const draw::Bitmap main = form->DrawScheme(100);
    EXPECT_EQ(QSize(main.width(), main.height()), QSize(153, 100));
    const draw::Bitmap left = *form->DrawLeftView(100);
    EXPECT_EQ(QSize(left.width(), left.height()), QSize(134, 100));
    const draw::Bitmap top = *form->DrawTopView(100);
    EXPECT_EQ(QSize(top.width(), top.height()), QSize(153, 94));
}

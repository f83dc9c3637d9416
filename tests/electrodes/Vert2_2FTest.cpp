/*
 * Tests the resistance of one vertical rod in two-layer soil, first through the plain functions of
 * vert2_2 and then through the TVert2_2F form with the same figures. The depth T, the length L and
 * the upper layer's thickness H give the parts L1 and L2, these give the equivalent resistivity
 * ρэ, and ρэ gives R. The form tests enter inputs through fill(), mostly by way of example(),
 * press btnScore where R is needed, and read edit fields, report text or the message boxes
 * recorded in rec.
 */
#include "NumText.h"
#include "Database.h"
#include "EUFrame.h"
#include "Formula.h"
#include "HistUnt1.h"
#include "KartaFrm.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "Rod2Fixture.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "UVertFixtureSupport.h"
#include "Vert2_2Calc.h"
#include "Vert2_1U.h"
#include "Vert2_2U.h"
#include "FormRegistry.h"
#include "VertFixture.h"
#include "pFrame.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

// ---- arithmetic ------------------------------------------------------------------------------

TEST(Vert2_2Calc, WorkedExamplesSplitCasesAndOwnCase)
{
    // Inputs stand in the first row, expected values in the second. The inputs are not in the
    // argument order of ComputeR, which takes d, l, h, t after the resistivities.
    struct Case {
        double ro01, k1, ro02, k2, h, t, l, d;
        double l1, l2, roE, r;
    };
    // The first row traced: L1 = H - T = 3 - 0,7 = 2,3, L2 = 5 - 2,3 = 2,7, ρэ = 5/(2,3/100 +
    // 2,7/50) = 64,94. The rows with H = T and H = T + L pin the two ends of the split: a rod that
    // merely touches the boundary counts as lying in one layer. R is proportional to ρэ, so 100
    // gives 20,62 where 50 gives 10,31.
    for (const Case& c : {Case{100, 1, 50, 1, 3, 0.7, 5, 0.016, 2.3, 2.7, 64.94, 13.39},    // across
                          Case{100, 1, 50, 1, 0.5, 0.7, 5, 0.016, 0, 5, 50, 10.31},         // H < T
                          Case{100, 1, 50, 1, 0.7, 0.7, 5, 0.016, 0, 5, 50, 10.31},         // H = T
                          Case{100, 1, 50, 1, 6, 0.7, 5, 0.016, 5, 0, 100, 20.62},          // wholly upper
                          Case{100, 1, 50, 1, 5.7, 0.7, 5, 0.016, 5, 0, 100, 20.62},        // H = T + L
                          Case{100, 1, 50, 1, 3, 0.7, 2.3, 0.016, 2.3, 0, 100, 37.91},      // T + L = H
                          // ρ1 = 300, ρ2 = 48, ρэ = 3/(1,2/300 + 1,8/48) = 72,29.
                          Case{200, 1.5, 40, 1.2, 2, 0.8, 3, 0.012, 1.2, 1.8, 72.29, 23.31}}) {
        // ComputeR returns R already rounded to two places and hands the intermediate values back
        // through p. Hence R is compared as it comes, while ρэ is rounded here first.
        vert2_2::Parts p;
        EXPECT_DOUBLE_EQ(vert2_2::ComputeR(c.ro01, c.k1, c.ro02, c.k2, c.d, c.l, c.h, c.t, p), c.r)
            << c.h << " " << c.l;
        EXPECT_DOUBLE_EQ(p.ro1, c.ro01 * c.k1);
        EXPECT_DOUBLE_EQ(p.ro2, c.ro02 * c.k2);
        EXPECT_DOUBLE_EQ(p.l1, c.l1);
        EXPECT_DOUBLE_EQ(p.l2, c.l2);
        EXPECT_DOUBLE_EQ(num::round(p.roE, 2), c.roE);
    }
}

TEST(Vert2_2Calc, CalculationLine)
{
    // The values arrive as text already formatted for display, except the diameter, which is a
    // number and must come out with a decimal comma. The square of L is written out as 5*5.
    EXPECT_EQ(vert2_2::CalculationLine("64,94", "5", 0.016, "0,7", "13,39"),
              "R = 64,94 / (2*3,1416*5*5) * [5*Ln(4*5/0,016) + (5+0,7)*Ln((5+0,7)/(5+2*0,7)) + "
              "0,7*Ln(2*0,7/(5+2*0,7)) - 0,307*5] = 13,39 Ом");
}

// ---- the form --------------------------------------------------------------------------------

namespace {

class Vert2_2 : public Rod2Fixture<TVert2_2F> {
protected:
    // Takes H before L, while fill() takes L before H. Both are strings, so a swap compiles and
    // shows up only in the results.
    void example(const char* h = "3", const char* l = "5")
    {
        fill("суглинок", "100", "1", "суглинок", "50", "1", "0,016", l, h, "0,7");
    }
};

}  // namespace

TEST_F(Vert2_2, ResultsAsTheFormShowsThem)
{
    // Expected values are the exact field texts: decimal comma, no trailing zeros, and "0" rather
    // than an empty field for a part of zero length.
    struct Case {
        const char *h, *l, *l1, *l2, *pekv, *r;
    };
    for (const Case& c : {Case{"3", "5", "2,3", "2,7", "64,94", "13,39"},    // across
                          Case{"0,5", "5", "0", "5", "50", "10,31"},         // H < T
                          Case{"0,7", "5", "0", "5", "50", "10,31"},         // H = T
                          Case{"6", "5", "5", "0", "100", "20,62"},          // wholly upper
                          Case{"5,7", "5", "5", "0", "100", "20,62"},        // H = T + L
                          Case{"3", "2,3", "2,3", "0", "100", "37,91"}}) {   // T + L = H
        example(c.h, c.l);
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.h << " " << c.l;
        EXPECT_EQ(form->EditL1->text(), c.l1) << c.h << " " << c.l;
        EXPECT_EQ(form->EditL2->text(), c.l2) << c.h << " " << c.l;
        EXPECT_EQ(form->EditPekv->text(), c.pekv) << c.h << " " << c.l;
    }
    // ρэ = 5/(2,3/60 + 2,7/80) = 69,3642 to 69,36: R 14,3045 (the whole ρэ gives 14,3053, 14,31).
    fill("суглинок", "60", "1", "суглинок", "80", "1", "0,016", "5", "3", "0,7");
    form->btnScore->click();
    EXPECT_EQ(form->EditPekv->text(), "69,36");
    // 14,3045 rounds to 14,30, and the field drops the last zero.
    EXPECT_EQ(form->EditVS1->text(), "14,3");
    // ρ1 = 200·1,5 = 300, ρ2 = 40·1,2 = 48: ρэ = 3/(1,2/300 + 1,8/48) = 72,29.
    fill("супесь", "200", "1,5", "глина", "40", "1,2", "0,012", "3", "2", "0,8");
    // R depends on the diameter, so the test stops here unless the box really holds 0,012 after
    // fill().
    ASSERT_EQ(form->frmSech1->cmbDiam->currentText(), "0,012");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "23,31");
    EXPECT_EQ(form->EditPekv->text(), "72,29");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // Back to the example: the form must show the same line that the CalculationLine test gets
    // straight from the function.
    example();
    form->btnScore->click();
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 64,94 / (2*3,1416*5*5) * [5*Ln(4*5/0,016) + (5+0,7)*Ln((5+0,7)/(5+2*0,7)) + 0,7*Ln(2*0,7/(5+2*0,7))"
              " - 0,307*5] = 13,39 Ом");
}

TEST_F(Vert2_2, ChecksInOrder)
{
    // Each entry pairs an edit that spoils the example with the message it must bring. Zero itself
    // is refused, not just negative values, and so is a length equal to the diameter, as in the
    // entry with L = D = 0,016.
    const QList<CheckCase> cases{
        {[](TVert2_2F* f) { f->pFrame->EditPKV->setText("0"); }, "Значение коэффициента поправки верхнего слоя должно быть больше 0."},
        {[](TVert2_2F* f) { f->pFrame1->EditRo0->setText("0"); }, "Значение удельного сопротивления грунта нижнего слоя должно быть больше 0."},
        {[](TVert2_2F* f) { f->EditDlina->setText("0"); }, "Значение длины заземлителя должно быть больше 0."},
        {[](TVert2_2F* f) { f->EditGlub->setText("0"); }, "Значение расстояния от поверхности земли до заземлителя должно быть больше 0."},
        {[](TVert2_2F* f) { f->EditH->setText("0"); }, "Значение толщины (мощности) верхнего слоя земли должно быть больше 0."},
        {[](TVert2_2F* f) { f->pFrame->EditRo0->setText("20"); }, "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."},
        {[](TVert2_2F* f) { f->EditDlina->setText("0,016"); }, "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."},
        // Two faults: the depth comes before the thickness.
        {[](TVert2_2F* f) {
             // Both fields are invalid at once, so the message that appears tells which check runs
             // first.
             f->EditGlub->setText("0");
             f->EditH->setText("0");
         },
         "Значение расстояния от поверхности земли до заземлителя должно быть больше 0."},
    };
    expectChecks([this] { example(); }, cases);
    // No depth limit beyond T > 0.
    example();
    // The rod now starts 0,1 m below the surface and the other inputs keep their valid example
    // values, so a message here could come only from the depth.
    form->EditGlub->setText("0,1");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(Vert2_2, ClearingTheThicknessEmptiesTheSplit)
{
    // There is no click on btnScore in this test: the split and ρэ follow the inputs as they are
    // entered, and only R waits for the button.
    example();
    EXPECT_EQ(form->EditPekv->text(), "64,94");
    form->EditH->clear();
    EXPECT_EQ(form->EditL1->text(), "");
    EXPECT_EQ(form->EditL2->text(), "");
    EXPECT_EQ(form->EditPekv->text(), "");
    EXPECT_FALSE(form->btnScore->isEnabled());
    // T steps down like L: it stops at one step.
    form->EditGlub->setText("0,3");
    // From 0,3 two clicks reach 0,1. The third would give 0, a depth the calculation refuses, so
    // the value stays.
    form->SpinButtonT01->clickDown();
    form->SpinButtonT01->clickDown();
    form->SpinButtonT01->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,1");
}

TEST_F(Vert2_2, AdviceFollowsTheLayerTheRodLiesIn)
{
    // A row holds ρ of the upper layer, ρ of the lower layer, H, and whether the lower layer is
    // advised. In the first two rows the position of the rod decides against the better conductor:
    // at H = T the lower layer is advised although its 100 is worse than 50. Resistivity counts
    // only when the rod crosses the boundary.
    expectAdvice({{"50", "100", "0,7", true},     // H = T: wholly below
                  {"100", "50", "5,7", false},   // H = T + L: wholly above
                  {"100", "50", "3", true},      // across: the better conductor
                  {"100", "100", "3", false}});  // across, a tie: the upper layer
    // 1,1 + 2,2 is above 3,3 in binary: the rod still lies wholly in the upper layer.
    fill("суглинок", "100", "1", "суглинок", "50", "1", "0,016", "2,2", "3,3", "1,1");
    // A plain comparison of T + L with H would leave a tiny part of the rod in the lower layer. As
    // that layer conducts better here, 50 against 100, the advice would then flip as well.
    EXPECT_EQ(form->EditL2->text(), "0");
    EXPECT_FALSE(advisesLowerLayer());
}

TEST_F(Vert2_2, SavedUnderItsCodeAndLoaded)
{
    const QString r = saveExampleAndChangeIt(304);
    // The load needs the record written by the save above, and r carries the value from before the
    // load over to the final check.
    loadInDialog(form, {{8, "Размер заземлителя, м:"}, {11, "Расстояние от поверхности земли до заземлителя, м:"}});
    expectExampleLoaded(r);
}

TEST_F(Vert2_2, FittingTheThicknessByTheRatioOfTheLayers)
{
    example();
    expectThicknessRangeFollowsTheRatio();

    // Entered again so that the fitting starts from the known H = 3, where R is 13,39 and misses
    // the target of 12.
    example();
    form->frmEU1->EditRtreb->setText("12");
    fitInDialog("Толщина (мощность) верхнего слоя земли, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // A thinner upper layer moves more of the rod into the better conductor: L1 = 2 - 0,7 = 1,3,
    // L2 = 3,7, ρэ = 5/(1,3/100 + 3,7/50) = 57,47. T was not offered to the fitting and must stay
    // 0,7.
    EXPECT_EQ(form->EditH->text(), "2");
    EXPECT_EQ(form->EditL1->text(), "1,3");
    EXPECT_EQ(form->EditL2->text(), "3,7");
    EXPECT_EQ(form->EditPekv->text(), "57,47");
    EXPECT_EQ(form->EditVS1->text(), "11,85");
    EXPECT_EQ(form->EditGlub->text(), "0,7");

    // The sweep of H reads its range under the ratio's name: from 1 up to 5 for ρ1 < ρ2.
    fill("суглинок", "50", "1", "суглинок", "100", "1", "0,016", "5", "3", "0,7");
    form->N1Click(form->EditH);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // Here the upper layer conducts better, so R falls as H grows: L1 = 4,3, L2 = 0,7 and ρэ =
    // 5/(4,3/50 + 0,7/100) = 53,76 give 11,09.
    EXPECT_EQ(form->EditH->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), "11,09");
}

TEST_F(Vert2_2, ReportsFollowTheSplit)
{
    example();
    form->btnScore->click();
    QString text = report(false);
    // Plain text loses character formatting, so the squares of L read "L2" and "52" in these
    // lines: 52 is 5 squared, not a length.
    for (const char* line :
         {"Вертикальный заземлитель в двухслойной земле.\n",
          "Расстояние от поверхности земли до верхнего края заземлителя: Т = 0,7 м.",
          "Заземлитель располагается в двух слоях земли: \n- длина части заземлителя в верхнем слое: L1 = H - T = 3 - 0,7 = 2,3 м;",
          "ρэ = 5 / (2,3/100 + 2,7/50) = 64,94 Ом м.",
          "R = ρэ / (2*П*L2) * [L*Ln(4*L/D) + (L+T)*Ln((L+T)/(L+2*T)) + T*Ln(2*T/(L+2*T)) - 0,307*L], Ом;",
          "R = 64,94 / (2*3,1416*52) * [5*Ln(4*5/0,016) + (5+0,7)*Ln((5+0,7)/(5+2*0,7)) + 0,7*Ln(2*0,7/(5+2*0,7)) - 0,307*5]"
          " = 13,39 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // Qt puts one object replacement character into the plain text for each inline image, so
    // counting them counts the pictures.
    EXPECT_EQ(report(true).count(QChar::ObjectReplacementCharacter), 4);
    // With H = 6 the rod ends at 5,7, inside the upper layer. There is no split to derive, ρЭ is
    // simply ρ1, and the report needs two pictures instead of four.
    example("6");
    form->btnScore->click();
    text = report(true);
    EXPECT_TRUE(text.contains("Заземлитель полностью располагается в верхнем слое земли: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("ρЭ = ρ1 = 100 Ом м.")) << text.toStdString();
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 2);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Vert2_2, SchemePotentialsAndFormulas)
{
    example();
    form->btnScore->click();
    expectSchemeAndPotentials("13,39");
    expectFormulasDrawn({&TVert2_2F::DrawFormulaPekv, &TVert2_2F::DrawFormulaR});
}

// The two forms of the equivalent resistivity open each other, and the veto names this one.
TEST_F(Vert2_2, OpensItsTwinAndVetoesTheCloseWhileItShows)
{
    EXPECT_TRUE(app::registeredForms().contains("Вертикальный заземлитель в двухслойной земле 2..."));
    EXPECT_TRUE(app::registeredForms().contains("Вертикальный заземлитель в двухслойной земле 3..."));
    auto* item = form->ButtonFrame1->PopupMenuScore->findChild<QAction*>(QStringLiteral("popVert2_1F"));
    ASSERT_TRUE(item);
    // The popup handler is called by hand because the menu is never shown here. It has to run
    // before the item's state is read.
    form->ButtonFrame1PopupMenuScorePopup(form->ButtonFrame1->PopupMenuScore);
    // Triggering a disabled QAction does nothing, so the test stops here rather than look for a
    // form that was not opened.
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* twin = qobject_cast<TVert2_1F*>(app::formByClass(QStringLiteral("TVert2_1F")));
    ASSERT_TRUE(twin);
    EXPECT_TRUE(twin->isVisible());
    EXPECT_EQ(twin->windowTitle(), "Вертикальный заземлитель в двухслойной земле 2.");
    // close() returns false when the form refuses its close event, which it must do as long as the
    // twin is open.
    EXPECT_FALSE(form->close());
    // Comparing the whole list also proves that opening the twin brought no message of its own.
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Вертикальный заземлитель в двухслойной "
                                       "земле 3\" возможно только после закрытия всех расчетных диалогов, вызванных из него."});
    twin->close();
    EXPECT_TRUE(form->close());
    app::destroyForms();
}

/*
 * Tests the resistance of a vertical rod that may cross the boundary between two soil layers. The
 * rod is split at the boundary into L1 and L2, the two parts give an equivalent resistivity ρэ,
 * and ρэ goes with the depth T of the rod's middle into a closed formula for R. The Vert2_1Calc
 * tests check these steps as plain functions, without a form. The Vert2_1 tests fill TVert2_1F
 * through Rod2Fixture and read back its fields, messages, reports and stored values.
 */
#include "NumText.h"
#include "Database.h"
#include "EUFrame.h"
#include "FitEngine.h"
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
#include "Vert2_1Calc.h"
#include "Vert2_1U.h"
#include "VertFixture.h"
#include "pFrame.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

// ---- arithmetic ------------------------------------------------------------------------------

TEST(Vert2_1Calc, SplitAtTheLayerBoundary)
{
    struct Case {
        double h, to, l, l1, l2;
    };
    for (const Case& c : {Case{3, 0.7, 5, 2.3, 2.7},      // across
                          Case{0.5, 0.7, 5, 0, 5},        // below the top: all in the lower layer
                          Case{0.7, 0.7, 5, 0, 5},        // boundary at the top: lower layer
                          Case{5.7, 0.7, 5, 5, 0},        // boundary at the bottom: upper layer
                          Case{3, 0.7, 2.3, 2.3, 0},      // the same with sums that are not exact
                          Case{10, 0.7, 5, 5, 0},
                          Case{1.23456, 0.5, 2, 0.735, 1.265},  // L1 to 3 decimals, L2 from the rounded L1
                          Case{0.4, 0.5, 2.00049, 0, 2}}) {
        // L1 is H - To held between 0 and L, and L2 is the rest. For H = 1,23456 and To = 0,5 the
        // difference 0,73456 becomes 0,735, and L2 = 2 - 0,735 = 1,265, so the rounded parts still
        // add up to the rod. L2 is rounded as well: 2,00049 gives 2.
        const vert2_1::Split s = vert2_1::SplitRod(c.h, c.to, c.l);
        EXPECT_DOUBLE_EQ(s.l1, c.l1) << c.h << " " << c.to << " " << c.l;
        EXPECT_DOUBLE_EQ(s.l2, c.l2) << c.h << " " << c.to << " " << c.l;
    }
}

TEST(Vert2_1Calc, EquivalentResistivityIgnoresAnEmptyPart)
{
    // The two parts conduct side by side: 5 / (2,3/100 + 2,7/50) = 64,935, rounded by the test
    // because the function returns more digits.
    EXPECT_DOUBLE_EQ(num::round(vert2_1::EquivalentRo(5, 2.3, 2.7, 100, 50), 2), 64.94);
    // The empty part's resistivity never enters: no 0/0 when it is 0.
    EXPECT_DOUBLE_EQ(vert2_1::EquivalentRo(5, 5, 0, 100, 0), 100);
    EXPECT_DOUBLE_EQ(vert2_1::EquivalentRo(5, 0, 5, 0, 33.333), 33.333);
}

TEST(Vert2_1Calc, WorkedExamplesAndOwnCase)
{
    // T is L/2 + To, as 5/2 + 0,7 = 3,2. This keeps the logarithm in R defined: 4T - L equals L +
    // 4To, here 12,8 - 5 = 7,8, which is positive for a buried rod.
    struct Case {
        double ro01, k1, ro02, k2, h, to, l, d;
        double l1, l2, t, roE, r;
    };
    for (const Case& c : {Case{100, 1, 50, 1, 3, 0.7, 5, 0.016, 2.3, 2.7, 3.2, 64.94, 14.16},
                          Case{100, 1, 50, 1, 10, 0.7, 5, 0.016, 5, 0, 3.2, 100, 21.81},
                          Case{100, 1, 50, 1, 0.5, 0.7, 5, 0.016, 0, 5, 3.2, 50, 10.9},
                          // ρ1 = 300, ρ2 = 48, ρэ = 3/(1,2/300 + 1,8/48) = 72,29, T = 2,3.
                          Case{200, 1.5, 40, 1.2, 2, 0.8, 3, 0.012, 1.2, 1.8, 2.3, 72.29, 25.13}}) {
        vert2_1::Parts p;
        EXPECT_DOUBLE_EQ(vert2_1::ComputeR(c.ro01, c.k1, c.ro02, c.k2, c.h, c.to, c.l, c.d, p), c.r) << c.h;
        EXPECT_DOUBLE_EQ(p.ro1, c.ro01 * c.k1);
        EXPECT_DOUBLE_EQ(p.ro2, c.ro02 * c.k2);
        EXPECT_DOUBLE_EQ(p.l1, c.l1);
        EXPECT_DOUBLE_EQ(p.l2, c.l2);
        EXPECT_DOUBLE_EQ(p.t, c.t);
        EXPECT_DOUBLE_EQ(num::round(p.roE, 2), c.roE);
    }
}

TEST(Vert2_1Calc, CalculationLine)
{
    // Apart from the diameter the arguments are ready texts, so the line repeats the digits of the
    // fields and does not round them again. The diameter comes as a number and has to be written
    // with a comma.
    EXPECT_EQ(vert2_1::CalculationLine("64,94", "5", 0.016, "3,2", "14,16"),
              "R = 64,94 / (2*3,1416*5) * [Ln(2*5/0,016) + 0,5*Ln((4*3,2+5) / (4*3,2-5))] = 14,16 Ом");
}

// ---- the form --------------------------------------------------------------------------------

namespace {

class Vert2_1 : public Rod2Fixture<TVert2_1F> {
protected:
    // Both layers are суглинок, whose range 40 .. 150 takes 100 as well as 50, so the
    // resistivities can be exchanged without a change of soil. H is the parameter because it
    // places the boundary: up to 0,7 the rod lies wholly below it, from 5,7 wholly above.
    void example(const char* h = "3") { fill("суглинок", "100", "1", "суглинок", "50", "1", "0,016", "5", h, "0,7"); }
};

}  // namespace

TEST_F(Vert2_1, ResultsAsTheFormShowsThem)
{
    struct Case {
        const char *soil1, *ro01, *k1, *soil2, *ro02, *k2, *size, *l, *h, *to;
        const char *l1, *l2, *t, *pekv, *r;
    };
    for (const Case& c : {Case{"суглинок", "100", "1", "суглинок", "50", "1", "0,016", "5", "3", "0,7", "2,3", "2,7", "3,2", "64,94", "14,16"},
                          Case{"суглинок", "100", "1", "суглинок", "50", "1", "0,016", "5", "10", "0,7", "5", "0", "3,2", "100", "21,81"},
                          Case{"суглинок", "100", "1", "суглинок", "50", "1", "0,016", "5", "0,5", "0,7", "0", "5", "3,2", "50", "10,9"},
                          // ρ1 = 200·1,5 = 300, ρ2 = 40·1,2 = 48: ρэ = 3/(1,2/300 + 1,8/48) = 72,29, T = 2,3.
                          Case{"супесь", "200", "1,5", "глина", "40", "1,2", "0,012", "3", "2", "0,8", "1,2", "1,8", "2,3", "72,29", "25,13"},
                          // ρэ = 5/(2,3/50 + 2,7/100) = 68,4932 to 68,49: R 14,9343 (the whole ρэ gives 14,9350, 14,94).
                          Case{"суглинок", "50", "1", "суглинок", "100", "1", "0,016", "5", "3", "0,7", "2,3", "2,7", "3,2", "68,49", "14,93"}}) {
        fill(c.soil1, c.ro01, c.k1, c.soil2, c.ro02, c.k2, c.size, c.l, c.h, c.to);
        // Stops the test if the size was not selected, as R would then be computed for another
        // diameter.
        ASSERT_EQ(form->frmSech1->cmbDiam->currentText(), c.size);
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.h;
        EXPECT_EQ(form->EditL1->text(), c.l1) << c.h;
        EXPECT_EQ(form->EditL2->text(), c.l2) << c.h;
        EXPECT_EQ(form->EditT->text(), c.t) << c.h;
        EXPECT_EQ(form->EditPekv->text(), c.pekv) << c.h;
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    example();
    form->btnScore->click();
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 64,94 / (2*3,1416*5) * [Ln(2*5/0,016) + 0,5*Ln((4*3,2+5) / (4*3,2-5))] = 14,16 Ом");
}

TEST_F(Vert2_1, DerivedFieldsFollowTypingAndEmptyOnBadInput)
{
    // Shown from the defaults (H = 3, To = 0,7, L = 5): the design-time texts are replaced.
    EXPECT_EQ(form->EditL1->text(), "2,3");
    EXPECT_EQ(form->EditT->text(), "3,2");
    // H goes to 1 and a result is computed first, so that the return to 3 really changes the text
    // and has a result to remove.
    example("1");
    EXPECT_EQ(form->EditL1->text(), "0,3");
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty());
    form->EditH->setText("3");
    // Automatic mode off: the result goes, the derived fields follow.
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditL1->text(), "2,3");
    EXPECT_EQ(form->EditL2->text(), "2,7");
    EXPECT_EQ(form->EditPekv->text(), "64,94");
    form->EditH->clear();
    EXPECT_EQ(form->EditL1->text(), "");
    EXPECT_EQ(form->EditL2->text(), "");
    EXPECT_EQ(form->EditPekv->text(), "");
    // T = L/2 + To does not use H, so it stays when H is empty, while L1, L2 and ρэ go blank.
    EXPECT_EQ(form->EditT->text(), "3,2");
    EXPECT_FALSE(form->btnScore->isEnabled());
    form->EditGlub->setText("x");
    EXPECT_EQ(form->EditT->text(), "");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Vert2_1, ChecksInOrder)
{
    // To = 0 also breaks the 0,5 m limit but is answered by the check for positive values, so that
    // one comes first. A length equal to the diameter, 0,016, is refused: it has to be greater.
    const QList<CheckCase> cases{
        {[](TVert2_1F* f) { f->pFrame1->EditPKV->setText("0"); }, "Значение коэффициента поправки нижнего слоя должно быть больше 0."},
        {[](TVert2_1F* f) { f->EditGlub->setText("0"); }, "Значение расстояния от поверхности земли до заземлителя должно быть больше 0."},
        {[](TVert2_1F* f) { f->EditH->setText("0"); }, "Значение толщины (мощности) верхнего слоя земли должно быть больше 0."},
        {[](TVert2_1F* f) { f->pFrame1->EditRo0->setText("200"); }, "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."},
        {[](TVert2_1F* f) { f->EditDlina->setText("0,016"); }, "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."},
        {[](TVert2_1F* f) { f->EditGlub->setText("0,49"); }, "Ошибка. Глубина заложения должна быть больше либо равна 0,5 м."},
        // Two faults: the diameter comes before the depth.
        {[](TVert2_1F* f) {
             f->EditGlub->setText("0,3");
             f->EditDlina->setText("0,01");
         },
         "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."},
    };
    expectChecks([this] { example(); }, cases);
    // A rod wholly in either layer and To = 0,5 pass; H has no bound against To or L.
    example("0,5");
    form->EditGlub->setText("0,5");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(Vert2_1, DepthStepsDownOnlyToHalfAMetre)
{
    form->EditGlub->setText("1,4");
    // 1,4 less 1 would be 0,4, under the 0,5 m limit, so the step is refused and the text kept;
    // 1,5 goes exactly to 0,5. From there the smaller step down is refused too.
    form->SpinButtonT1->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "1,4");
    form->EditGlub->setText("1,5");
    form->SpinButtonT1->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,5");
    form->SpinButtonT001->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,5");
    form->SpinButtonT01->clickUp();
    EXPECT_EQ(form->EditGlub->text(), "0,6");
}

TEST_F(Vert2_1, AdviceFollowsTheLayerTheRodLiesIn)
{
    // A row holds ρ1, ρ2, H and whether the lower layer is the one expected. The rod reaches from
    // 0,7 to 5,7 m, so these two values of H are the limits at which it lies in one layer. Between
    // them the smaller resistivity decides.
    expectAdvice({{"100", "50", "0,7", true},     // H = To: wholly below
                  {"50", "100", "5,7", false},   // H = To + L: wholly above
                  {"100", "50", "3", true},      // across: the better conductor
                  {"50", "100", "3", false},
                  {"100", "100", "3", false}});  // across, a tie: the upper layer
}

TEST_F(Vert2_1, SavedUnderItsCodeAndLoaded)
{
    const QString r = saveExampleAndChangeIt(40);
    // The coefficient is moved away from the stored 1,1, so that the 1,1 found after loading has
    // to come from the record.
    form->pFrame1->EditPKV->setText("1");
    loadInDialog(form, {{4, "Тип грунта нижнего слоя:"}, {11, "Расстояние от поверхности земли до заземлителя, м:"}});
    expectExampleLoaded(r);
    EXPECT_EQ(form->pFrame1->EditPKV->text(), "1,1");
    // The buffer restores the same way.
    form->ButtonFrame1btnCopyClick();
    form->EditGlub->setText("2");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(Vert2_1, FittingRowsAndWriteBack)
{
    example();
    expectThicknessRangeFollowsTheRatio();
    form->pFrame1->EditRo0->setText("50");
    EXPECT_EQ(thicknessFitRange(), "5..1");

    example();
    form->frmEU1->EditRtreb->setText("12");
    fitInDialog("Длина заземлителя, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // L = 5 gives 14,16, above the 12 asked for. With L = 6, L2 = 6 - 2,3 = 3,7, T = 6/2 + 0,7 =
    // 3,7, ρэ = 6 / (0,023 + 0,074) = 61,86 and R = 11,57. The derived fields must follow the
    // length written back.
    EXPECT_EQ(form->EditDlina->text(), "6");
    EXPECT_EQ(form->EditT->text(), "3,7");
    EXPECT_EQ(form->EditL2->text(), "3,7");
    EXPECT_EQ(form->EditPekv->text(), "61,86");
    EXPECT_EQ(form->EditVS1->text(), "11,57");
    EXPECT_EQ(form->EditGlub->text(), "0,7");

    // The sweep of H reads its range under the ratio's name: from 5 down to 1 for ρ1 ≥ ρ2.
    example();
    form->N1Click(form->EditH);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditH->text(), "1");
    // H = 1 leaves L1 = 0,3 and L2 = 4,7: ρэ = 5 / (0,003 + 0,094) = 51,55, which gives 11,24.
    EXPECT_EQ(form->EditVS1->text(), "11,24");

    // Fitting runs without the checks: a top above 0,5 m finds nothing.
    form->EditGlub->setText("0,3");
    form->N1Click(form->EditDlina);
    // value(0) yields an empty string when no box was raised, so a missing message fails the
    // comparison and nothing is read past the end of the list.
    EXPECT_TRUE(rec.texts().value(0).startsWith(fit::sweepFailedText("Длина заземлителя, м"))) << rec.texts().value(0).toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(Vert2_1, ReportsFollowTheSplit)
{
    example();
    form->btnScore->click();
    QString text = report(false);
    for (const char* line :
         {"Вертикальный заземлитель в двухслойной земле.\n",
          "- верхний слой: суглинок; мощность (толщина) Н = 3 м; удельное сопротивление ρ1 = 100 Ом м;",
          "Расстояние от поверхности земли до верхнего края заземлителя: То = 0,7 м.",
          "Глубина заложения заземлителя: Т = L/2 + To = 5/2 + 0,7 = 3,2 м.",
          "Заземлитель располагается в двух слоях земли: \n- длина части заземлителя в верхнем слое: L1 = H - To = 3 - 0,7 = 2,3 м;"
          "\n- длина части заземлителя в нижнем слое: L2 = L - L1 = 5 - 2,3 = 2,7 м.",
          "ρэ = 5 / (2,3/100 + 2,7/50) = 64,94 Ом м.",
          "R = ρэ / (2*П*L) * [Ln(2*L/D) + 0,5*Ln((4*T+L)/(4*T-L))], Ом;",
          "R = 64,94/(2*3,1416*5) * [Ln(2*5/0,016) + 0,5*Ln((4*3,2+5)/(4*3,2-5))] = 14,16 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 0);
    // An inline picture stands in the plain text as one object replacement character, so this
    // counts the pictures: four here and none in the other report.
    EXPECT_EQ(report(true).count(QChar::ObjectReplacementCharacter), 4);

    example("0,7");
    form->btnScore->click();
    text = report(false);
    EXPECT_TRUE(text.contains("Заземлитель полностью располагается в нижнем слое земли: \n- длина части заземлителя в "
                              "верхнем слое: L1 = 0 м;\n- длина части заземлителя в нижнем слое: L2 = L = 5 м."))
        << text.toStdString();
    text = report(true);
    EXPECT_TRUE(text.contains("ρЭ = ρ2 = 50 Ом м.")) << text.toStdString();
    // With H = To the rod counts as lying wholly in the lower layer, ρэ is simply ρ2, and two
    // pictures fewer are inserted.
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 2);
    example("10");
    form->btnScore->click();
    EXPECT_TRUE(report(false).contains("Заземлитель полностью располагается в верхнем слое земли: \n- длина части "
                                       "заземлителя в верхнем слое: L1 = L = 5 м;\n- длина части заземлителя в нижнем слое: L2 = 0 м."));
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Vert2_1, SchemePotentialsAndFormulas)
{
    example();
    form->btnScore->click();
    // The lambda gets the potentials window from the helper. EditRo_ must show the upper layer's
    // resistivity, 100 * 1, and EditH_ its thickness.
    expectSchemeAndPotentials("14,16", [](TKartaFrm* karta) {
        EXPECT_EQ(karta->EditRo_->text(), "100");
        EXPECT_EQ(karta->EditH_->text(), "3");
    });
    expectFormulasDrawn({&TVert2_1F::DrawFormulaPekv, &TVert2_1F::DrawFormulaR});
}

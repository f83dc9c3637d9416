/*
 * Checks the calculation of a closed contour of vertical rods in two-layer soil, first through its
 * plain functions and then through the form. The function tests fix the sides, the rod's split,
 * the method's limits and the range labels with hand-made numbers. The form tests start from one
 * calculable state, ρ1 = 100 over ρ2 = 50, and follow it into the memo, the report, saving,
 * fitting, the scheme and the bill. Many expected values rest on the form's defaults H = 2,5, T =
 * 0,5, Lв = 5, s = 5 and m = 4, so changing a default moves them.
 */
#include "ComplexFixture.h"
#include "Database.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "KitHooks.h"
#include "Kontur2U1.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SpecUnit.h"
#include "TwoLayerRodCalc.h"
#include "btnFrame.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The soils set here make ρ1/ρ2 = 2, and the tests that need another ratio change one layer
// themselves. Messages raised while the soils are being filled are dropped, so that rec holds just
// what the test body causes.
class Kontur2F1 : public ComplexFixture<TKontur2F1> {
protected:
    void SetUp() override
    {
        ComplexFixture<TKontur2F1>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        setSoil(form->pFrame1, "суглинок", "50");
        rec.clear();
    }
    // Picks the count and then the ratio as a user would. setCurrentText alone does not emit
    // activated, which the form's handlers for a user's choice wait for. The order matters: the
    // count refills the ratio list, so a ratio set first could be lost. With m = 6 the default
    // ratio "1" is not on offer, and the form stays at "2".
    void chooseM(const QString& m, const QString& ratio = "1")
    {
        form->cmbM->setCurrentText(m);
        emit form->cmbM->activated(form->cmbM->currentIndex());
        form->cmbA_B->setCurrentText(ratio);
        emit form->cmbA_B->activated(form->cmbA_B->currentIndex());
    }
    QStringList ratios() const
    {
        QStringList items;
        for (int i = 0; i < form->cmbA_B->count(); ++i) items << form->cmbA_B->itemText(i);
        return items;
    }
};

}  // namespace

// The rods stand s apart round the perimeter, so A + B = m·s/2, B = (A + B)/(1 + ratio) and A =
// ratio·B, both rounded to 3 decimals. For m = 12, ratio 2 and s = 1,6667 the half perimeter is
// 10,0002, which gives B = 3,3334 → 3,333 and A = 6,6668 → 6,667. With ratio 1 the side 5,0001
// becomes exactly 5. A count without a layout, such as 5, returns false.
TEST(Kontur2F1Calc, SidesByCountAndRatio)
{
    struct Case {
        int m, ratio;
        double s, a, b;
    };
    for (const Case& c : {Case{4, 1, 5.5, 5.5, 5.5}, Case{6, 2, 5.5, 11, 5.5}, Case{8, 1, 2.5, 5, 5},
                          Case{12, 1, 1.6667, 5, 5}, Case{12, 2, 1.6667, 6.667, 3.333}}) {
        double a = 0, b = 0;
        ASSERT_TRUE(kontur2f1::Sides(c.m, c.ratio, c.s, a, b)) << c.m;
        EXPECT_DOUBLE_EQ(a, c.a) << c.m << "/" << c.ratio;
        EXPECT_DOUBLE_EQ(b, c.b) << c.m << "/" << c.ratio;
    }
    double a = 0, b = 0;
    EXPECT_FALSE(kontur2f1::Sides(5, 1, 5, a, b));
}

// The rod runs from depth T to T + Lв and the boundary lies at H. With H = 1, T = 0,7 and Lв = 2,
// 0,3 m stand in the upper layer and 1,7 m in the lower. A boundary that only touches an end does
// not split the rod: H = T is all lower layer, and H = T + Lв (5,5 = 0,5 + 5) is all upper. In the
// last check 2 m lie in 100 Ом·м and 3 m in 50, so ρэ = 5/(2/100 + 3/50) = 62,5.
TEST(Kontur2F1Calc, RodSplitByTheLayerBoundary)
{
    using K = twolayerrod::RodSplit;
    struct Case {
        double h, t, lv;
        K::Kind kind;
        double l1, l2;
    };
    for (const Case& c : {Case{1, 0.7, 2, K::BothLayers, 1 - 0.7, 2 - (1 - 0.7)}, Case{5, 0.5, 5, K::BothLayers, 4.5, 0.5},
                          Case{0.5, 0.5, 5, K::LowerOnly, 0, 5}, Case{5.5, 0.5, 5, K::UpperOnly, 5, 0}}) {
        const K s = twolayerrod::SplitRod(c.h, c.t, c.lv);
        EXPECT_EQ(s.kind, c.kind) << c.h;
        EXPECT_DOUBLE_EQ(s.l1, c.l1) << c.h;
        EXPECT_DOUBLE_EQ(s.l2, c.l2) << c.h;
    }
    // ρэ of a rod is the harmonic mean of the layers it crosses.
    EXPECT_DOUBLE_EQ(twolayerrod::RodResistivity(twolayerrod::SplitRod(2.5, 0.5, 5), 5, 100, 50), 62.5);
}

// Each failing row starts from a layout that passes and breaks a limit, and the start of the
// message tells which check spoke. Where a row breaks two limits, the order of the checks is
// tested as well: H = 5,5 also makes H/Lв = 1,1, yet the thickness is reported.
TEST(Kontur2F1Calc, MethodLimitsOneRoutineForChecksAndFitting)
{
    struct Case {
        double p1p2, h, t, a, b;
        int m;
        double lv, s;
        const char* starts;  // empty: within the limits
    };
    const Case cases[] = {
        {2, 2.5, 0.5, 5, 5, 4, 5, 5, ""},
        {2, 2.5, 0.8, 5, 5, 4, 5, 5, ""},                                  // T = 0,8 taken
        {2, 2.5, 0.80001, 5, 5, 4, 5, 5, "Ошибка. Глубина заложения"},     // just above
        {2, 1, 0.5, 5, 5, 4, 5, 2.5, ""},                                 // s/Lв = 0,5 and H/Lв = 0,2 taken
        {2, 2.5, 0.5, 5, 5, 12, 5, 2.498, "Ошибка. Отношение расстояния"}, // 0,4996: five decimals, not three
        {2, 5.5, 0.5, 5, 5, 4, 5, 5, "Ошибка. Толщина (мощность)"},
        {2, 5, 0.5, 5, 5, 4, 4.545, 5, "Ошибка. Отношение толщины"},       // H/Lв = 1,1
        {2, 2.5, 0.5, 4, 5, 4, 5, 5, "Ошибка. Длина горизонтального элемента"},
        {10.001, 2.5, 0.5, 5, 5, 4, 5, 5, "Ошибка. Отношение удельных сопротивлений"},
        {2, 2.5, 0.5, 5, 5, 3, 5, 5, "Ошибка. Количество вертикальных электродов"},
    };
    for (const Case& c : cases) {
        // The sides are passed in rather than worked out from m and s, so a row may hold a pair
        // that the layout would not give, such as A = 4 beside B = 5.
        const QString v = kontur2f1::Violation(c.p1p2, c.h, c.t, c.a, c.b, c.m, c.lv, c.s);
        if (*c.starts == 0) EXPECT_TRUE(v.isEmpty()) << v.toStdString();
        else EXPECT_TRUE(v.startsWith(QString::fromUtf8(c.starts))) << c.s << " " << v.toStdString();
    }
}

TEST(Kontur2F1Calc, RangeLabels)
{
    // Lв = 5 asks for H from 0,2·5 = 1 to 5, the same as the limits of H itself. Lв = 20 lifts the
    // lower bound to about 4: 3,99991/20 = 0,1999955 still rounds to 0,20000.
    EXPECT_EQ(kontur2f1::RangeH(true, 5), "(1<=H<=5)");
    // s/Lв and H/Lв are checked to 5 decimals: each bound is the last value of 5 decimals they take.
    EXPECT_EQ(kontur2f1::RangeH(true, 20), "(3,99991<=H<=5)");
    EXPECT_EQ(kontur2f1::RangeH(false, 0), "(1<=H<=5)");
    // The range object carries the bounds from one call to the next, so the calls below depend on
    // their order.
    kontur2f1::LvRange kept;
    // s = 5 allows Lв from 5/2 = 2,5 to 5/0,5 = 10, and 5/10,0001 still rounds to 0,50000. In the
    // next call H = 1 needs H/Lв of at least 0,2, which pulls the upper bound down to about 5.
    EXPECT_EQ(kontur2f1::RangeLv(kept, true, 5, true, 2.5), "(2,5<=Lв<=10,0001)");
    EXPECT_EQ(kontur2f1::RangeLv(kept, true, 5, true, 1), "(2,5<=Lв<=5,00012)");
    // Without s the bounds of the last update stay; H still narrows them.
    EXPECT_EQ(kontur2f1::RangeLv(kept, false, 0, true, 3), "(2,99999<=Lв<=5,00012)");
    // s = 20 needs Lв of at least 10 while H = 1 allows about 5 at most. No length fits both, and
    // the label is "?".
    EXPECT_EQ(kontur2f1::RangeLv(kept, true, 20, true, 1), "?");
    // The lower bound is the stricter of s/Lв >= 0,5 and a side of at least 5 m. Lв = 5 alone
    // would allow 2,5, but with m = 4 the side equals s, hence 5. With m = 12 and ratio 1 the side
    // is 3·s, hence 1,667. With m = 6 and ratio 2, B = s must reach 5 while Lв = 2 stops s near 4,
    // so nothing is left.
    EXPECT_EQ(kontur2f1::RangeS(5, 4, 1), "(5<=s<=10,00002)");
    EXPECT_EQ(kontur2f1::RangeS(2, 12, 1), "(1,667<=s<=4,00001)");
    EXPECT_EQ(kontur2f1::RangeS(2, 6, 2), "?");
    // The counts whose sides reach 5 m at the given s. At s = 2 eight rods give 4 m and twelve
    // give 6 m, so 12 alone remains. At s = 1,5 even twelve give just 4,5 m.
    EXPECT_EQ(kontur2f1::RangeM(5), "(4<=m<=12)");
    EXPECT_EQ(kontur2f1::RangeM(2), "(12<=m<=12)");
    EXPECT_EQ(kontur2f1::RangeM(1.5), "?");
}

// The labels and ratios must be right before the first calculation, while saving has to wait for a
// result. The calculation then enables the report and the scheme and fills the memo.
TEST_F(Kontur2F1, DefaultsCalculationAndOrder)
{
    EXPECT_EQ(form->EditA->text(), "5");
    EXPECT_EQ(form->EditB->text(), "5");
    EXPECT_EQ(form->EditS_Lv->text(), "1");
    EXPECT_EQ(form->EditH_Lv->text(), "0,5");
    EXPECT_EQ(form->EditP1_P2->text(), "2");
    EXPECT_EQ(form->lblRangeH->text(), "(1<=H<=5)");
    EXPECT_EQ(form->lblRangeLv->text(), "(2,5<=Lв<=10,0001)");
    EXPECT_EQ(form->lblRangeS->text(), "(5<=s<=10,00002)");
    EXPECT_EQ(form->lblRangeM->text(), "(4<=m<=12)");
    EXPECT_EQ(form->lblRangeA_B->text(), "(1)");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());

    form->btnScore->click();
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    // Rв 13,03 → Gв 0,076746; ρэ/ρ2 1,848 of gz2_1land → Rг 21,75 → Gг 0,045977; Kи 0,575. The
    // resistances are rounded at their steps; the conductances stay whole, written with the digits
    // the line of R needs.
    EXPECT_EQ(form->EditVS1->text(), "3,543");
    EXPECT_TRUE(form->ButtonFrame1->btnReport->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnViewSchema->isEnabled());
    const QStringList lines = memo();
    for (const char* line :
         {"Вертикальный электрод располагается в двух слоях земли.", "L1в = H-T = 2,5-0,5 = 2 м.", "L2в = Lв-L1в = 5-2 = 3 м.",
          "pэ_в = 5 / (2/100+3/50) = 62,5 Ом м.", "Gв = 1 / Rв = 1 / 13,03 = 0,076746 1/Ом.",
          "Расчетный диаметр горизонтальных элементов: Dг = 0,5*В = 0,02 м.", "pэ_b = 1,848*50 = 92,4 Ом м.",
          "A/B = 5 / 5 = 1.", "H/Lв = 2,5 / 5 = 0,5.", "s/Lв = 5 / 5 = 1.",
          "Rо = 1 / [0,575*(4*0,076746+2*0,045977+2*0,045977)] = 3,543 Ом."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << lines.join(u'\n').toStdString();
    // Both coefficients are "1": no correction lines.
    EXPECT_FALSE(form->Memo1->toPlainText().contains("Kп1"));
    // MemoParamList is a flat list of triples: name, symbol, value. The total resistance must be
    // the last triple.
    EXPECT_EQ(MemoParamList.mid(MemoParamList.size() - 3),
              (QStringList{"Общее сопротивление сложного заземлителя", "Rо", "3,543"}));
    // Strictly greater than 0, because the symbol's name stands before it. The five entries taken
    // from here cover the symbol and value of L1в and the whole triple of L2в.
    const int l1 = MemoParamList.indexOf("L1в");
    ASSERT_GT(l1, 0);
    EXPECT_EQ(MemoParamList.mid(l1, 5), (QStringList{"L1в", "2", "Длина части вертикального электрода в нижнем слое земли",
                                                     "L2в", "3"}));
}

// R follows ρ from 1 to 20 000 Ом·м within 0,5 %: the elements' ρэ and R are rounded to 2
// decimals at their steps, their conductances stay whole (to 3 decimals every conductance of rock
// once came out 0 and R infinite).
TEST_F(Kontur2F1, ResistanceFollowsTheSoilsScale)
{
    // Only the resistivities change below, and ρ2 stays half of ρ1. The ratio and the geometry
    // that choose the table values are therefore the same in each run, and R should scale with ρ1.
    kontur2f1::Input in;
    in.ro01 = 100, in.k1 = 1, in.ro02 = 50, in.k2 = 1;
    in.dv = 0.016, in.dg = 0.02, in.h = 2.5, in.t = 0.5, in.lv = 5, in.s = 5;
    const kontur2f1::Result base = kontur2f1::Calculate(in);
    ASSERT_TRUE(base.ok) << base.problem.toStdString();
    for (const double ro1 : {1.0, 3.0, 10.0, 2000.0, 5000.0, 20000.0}) {
        in.ro01 = ro1, in.ro02 = ro1 / 2;
        const kontur2f1::Result r = kontur2f1::Calculate(in);
        ASSERT_TRUE(r.ok) << r.problem.toStdString();
        const double expected = base.r * ro1 / 100;
        // The fixed 0,0005 allows for R itself being rounded to 3 decimals, which matters at the
        // low end: at ρ1 = 1 the expected R is about 0,035, and 0,5 % of it is less than half of
        // the last digit.
        EXPECT_NEAR(r.r, expected, 0.0005 + 0.005 * expected) << ro1;
    }
}

// A rod whose Rв rounds to 0 has no conductance: no R, and the guard's words say why.
TEST_F(Kontur2F1, AnElementResistanceOfZeroIsRefused)
{
    kontur2f1::Input in;
    in.ro01 = 0.001, in.k1 = 1, in.ro02 = 0.0005, in.k2 = 1;
    in.dv = 0.016, in.dg = 0.02, in.h = 2.5, in.t = 0.5, in.lv = 5, in.s = 5;
    const kontur2f1::Result r = kontur2f1::Calculate(in);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.zero);
    EXPECT_EQ(r.problem, "сопротивление вертикального электрода");
    // The correction factors bring the form's 100 and 50 Ом·м down to the 0,001 and 0,0005 used
    // above, so the form must refuse for the same element and leave R empty.
    form->pFrame->EditPKV->setText("0,00001");
    form->pFrame1->EditPKV->setText("0,00001");
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{form->ZeroRefusal(r.problem)});
    EXPECT_EQ(form->EditVS1->text(), "");
}

// With both layers at 100 the ratio is 1, the lower edge of the method, and Kи changes from the
// 0,575 of ratio 2 to 0,488.
TEST_F(Kontur2F1, EqualLayersTakeTheOneKiRow)
{
    setSoil(form->pFrame1, "суглинок", "100");
    form->btnScore->click();
    EXPECT_EQ(form->EditP1_P2->text(), "1");
    EXPECT_TRUE(memo().contains("Kи = F(p1/p2, m, A/B, H/Lв, s/Lв) = 0,488."));
}

// At s = 5 six rods make a half perimeter of 15 m, split 2 : 1 into 10 and 5. Twelve make 30 m,
// either 15 and 15 or 20 and 10. After s = 4 it is 24 m, split into 16 and 8.
TEST_F(Kontur2F1, TheCountChoosesTheRatiosAndTheSides)
{
    chooseM("6");
    EXPECT_EQ(ratios(), QStringList{"2"});
    EXPECT_EQ(form->EditA->text(), "10");
    EXPECT_EQ(form->EditB->text(), "5");
    chooseM("12", "1");
    EXPECT_EQ(ratios(), (QStringList{"1", "2"}));
    EXPECT_EQ(form->lblRangeA_B->text(), "(1, 2)");
    EXPECT_EQ(form->EditA->text(), "15");
    chooseM("12", "2");
    EXPECT_EQ(form->EditA->text(), "20");
    EXPECT_EQ(form->EditB->text(), "10");
    // The chosen ratio stays while s changes; the calculation takes its sides.
    type(form->EditS, "4");
    EXPECT_EQ(form->cmbA_B->currentText(), "2");
    EXPECT_EQ(form->EditA->text(), "16");
    form->btnScore->click();
    EXPECT_TRUE(memo().contains("A/B = 16 / 8 = 2.")) << form->Memo1->toPlainText().toStdString();
    chooseM("8");
    EXPECT_EQ(ratios(), QStringList{"1"});
    EXPECT_EQ(form->EditB->text(), "8");
}

// Exactly one message may appear for each bad value, even where it breaks several limits. s = 2
// gives sides of 2 m and also s/Lв = 0,4, but the side is named. H = 0,5 also gives H/Lв = 0,1,
// but the thickness is named.
TEST_F(Kontur2F1, ChecksStopAtTheFirstFailure)
{
    struct Case {
        QLineEdit* field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {form->EditS, "2", "Ошибка. Длина горизонтального элемента заземлителя должна быть в пределах от 5 до 200 м."},
        {form->EditH, "0,5", "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 5 м."},
        {form->EditT, "0,80001", "Ошибка. Глубина заложения заземлителя должна быть в пределах от 0,5 до 0,8 м."},
        {form->EditS, "11", "Ошибка. Отношение расстояния между вертикальными электродами к их длине s/Lв должно быть в "
                            "пределах от 0,5 до 2."},
        {form->EditLv, "", "Введите значение длины вертикального электрода."},
    };
    for (const Case& c : cases) {
        const QString kept = c.field->text();
        type(c.field, QString::fromUtf8(c.text));
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.text;
        EXPECT_EQ(form->EditVS1->text(), "");
        // The old value goes back before the next case, otherwise the earlier failure would stop
        // the checks first and hide the one under test.
        type(c.field, kept);
    }
    // The range of m must follow s on typing, with no calculation in between.
    type(form->EditS, "2");
    EXPECT_EQ(form->lblRangeM->text(), "(12<=m<=12)");
    type(form->EditS, "1,5");
    EXPECT_EQ(form->lblRangeM->text(), "?");
}

// The same geometry as in the split test, taken through the form. Twelve rods are needed because
// at s = 2 a smaller count leaves the sides under 5 m: here A = 12·2/4 = 6.
TEST_F(Kontur2F1, TheRodCrossesTheBoundary)
{
    type(form->EditH, "1");
    type(form->EditT, "0,7");
    type(form->EditLv, "2");
    type(form->EditS, "2");
    chooseM("12", "1");
    EXPECT_EQ(form->EditA->text(), "6");
    form->btnScore->click();
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(memo().contains("L1в = H-T = 1-0,7 = 0,3 м."));
    EXPECT_TRUE(memo().contains("L2в = Lв-L1в = 2-0,3 = 1,7 м."));
}

// Each table is broken in turn, and its own name must appear in the single message.
TEST_F(Kontur2F1, AMissingTableCellGivesNoResult)
{
    // A ki_vesk cell of the layout: the table's message, no R, nothing to save.
    ASSERT_TRUE(db::exec("DELETE FROM ki_vesk WHERE M = 4"));
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("ki_vesk.DB")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    // Never a success in fitting either.
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);

    rec.clear();
    ASSERT_TRUE(db::exec("DELETE FROM gz2_1land WHERE L = 5 AND H = 3"));
    // m = 8 keeps clear of the ki_vesk rows deleted above, so the message can only come from
    // gz2_1land. s = 2,5 holds the side at 8·2,5/4 = 5 m, the length whose row is gone.
    chooseM("8");
    type(form->EditS, "2,5");
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("gz2_1land.DB")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}

// The coefficient is typed as "1,0" to show that the report repeats the text of the field
// ("50*1,0") while calculating with its number. The report reads the tables again, which is why a
// cell deleted after a good calculation can still stop it.
TEST_F(Kontur2F1, ReportsRecomputeTheElements)
{
    form->pFrame1->EditPKV->setText("1,0");
    form->btnScore->click();
    const QString text = report(false);
    for (const char* piece :
         {"- верхний слой: суглинок; мощность (толщина) Н = 2,5 м; удельное сопротивление ρ1 = 100 Ом м;\n",
          "удельное сопротивление ρ2 = 50 Ом м; поправочный коэффициент 1,0; с учетом поправочного коэффициента ρ2 = 50*1,0 = 50 Ом м.",
          "Отношение удельных сопротивлений слоев грунта: ρ1/ρ2 = 100/50 = 2.", " = H - T = 2,5 - 0,5 = 2 м;",
          " = 5 - 2 = 3 м.", "ρЭ_В = 5 / (2/100 + 3/50) = 62,5 Ом м.", "Gв = 1 / 13,03 = 0,076746 1/Ом.",
          "сталь полосовая 0,04x0,004 м с шириной полосы В = 0,04 м, что соответствует диаметру Dг = 0,5*B =0,02 м.",
          "Rг_а = 92,4/(2*3,1416*5) * [Ln(5 2/(0,5*0,02)) + 2*0,5/5 - 0,5*(2*0,5/5) 2 - 0,61] = 21,75 Ом.",
          "A/B = 5 / 5 = 1.", "H/Lв = 2,5 / 5 = 0,5.", "s/Lв = 5 / 5 = 1.",
          "R = 1 / [0,575*(4*0,076746+2*0,045977+2*0,045977)] = 3,543 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece << "\n" << text.toStdString();
    // The formulas drawn as pictures leave only their lead texts.
    const QString pictures = report(true);
    EXPECT_TRUE(pictures.contains("Сопротивление горизонтального элемента B:"));
    EXPECT_TRUE(pictures.contains("- длина части электрода в верхнем слое: LВ1 = H - T = 2,5 - 0,5 = 2 м;"));
    EXPECT_FALSE(pictures.contains("= 21,75 Ом."));
    EXPECT_TRUE(pictures.contains("Kи = F(ρ1/ρ2, m, A/B, H/Lв, s/Lв) = 0,575."));

    // A table that lost its cell since: the message, and nothing written from a missing value.
    ASSERT_TRUE(db::exec("DELETE FROM ki_vesk WHERE M = 4"));
    rec.clear();
    const QString stopped = report(true);
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("ki_vesk.DB"));
    EXPECT_FALSE(stopped.contains("-1"));
}

// The layout is changed before the load and again before the paste, so the values checked
// afterwards must come from the record or the copy and not be left over in the fields. m = 12,
// ratio 2 and s = 2,5 mean A = 10 and B = 5.
TEST_F(Kontur2F1, SaveLoadCopyAndPaste)
{
    EXPECT_FALSE(form->ButtonFrame1->btnPaste->isEnabled());
    chooseM("12", "2");
    type(form->EditS, "2,5");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty()) << rec.texts().join("|").toStdString();
    rec.queueInput(QString("Контур вертикальных"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT A_B FROM hist1 WHERE KodTip = 400").toDouble(), 2);
    form->ButtonFrame1btnCopyClick();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());

    chooseM("4");
    type(form->EditS, "5");
    type(form->EditH, "3");
    // Must be queued before the load is called, because the dialog blocks until it is accepted.
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->cmbM->currentText(), "12");
    EXPECT_EQ(form->cmbA_B->currentText(), "2");
    EXPECT_EQ(form->EditA->text(), "10");
    EXPECT_EQ(form->EditB->text(), "5");
    EXPECT_EQ(form->EditH->text(), "2,5");
    EXPECT_EQ(form->EditVS1->text(), r);

    chooseM("4");
    type(form->EditS, "5");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->cmbA_B->currentText(), "2");
    EXPECT_EQ(form->EditA->text(), "10");
    EXPECT_EQ(form->EditVS1->text(), r);
}

// The upper layer resists more here, so a thinner one lowers R. That is why the sweep goes down
// from 5, where R is highest.
TEST_F(Kontur2F1, FittingRowsAndTheThicknessSweep)
{
    FitHost host = form->fitHost();
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_EQ(names, (QStringList{"Удельное сопротивление верхнего слоя грунта, Ом м", "Коэффициент поправки верхнего слоя",
                                  "Удельное сопротивление нижнего слоя грунта, Ом м", "Коэффициент поправки нижнего слоя",
                                  "Толщина (мощность) верхнего слоя земли, м", "Длина вертикального электрода, м",
                                  "Расстояние между вертикальными электродами, м"}));
    // ρ1 ≥ ρ2: H is fitted from 5 down.
    EXPECT_EQ(host.offers[4].begin, "5");
    // A combination with H/Lв = 1,1 breaks the conditions and is not computed.
    host.start();
    host.setValue("Толщина (мощность) верхнего слоя земли, м", 5.5);
    EXPECT_FALSE(host.compute().valid);

    // The sweep of H runs from 5 down and stops at the first H whose R meets Rтреб.
    form->frmEU1->EditRtreb->setText("3,6");
    form->SweepParameter(form->EditH, false);
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    const double h = num::parseOr(form->EditH->text(), 0);
    // The fallback 99 makes an empty result fail this check instead of passing as 0.
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 99), 3.6);
    EXPECT_GT(h, 1);
    EXPECT_LT(h, 5);
    // The dependent ratio must belong to the H that was written back, not to the last one tried.
    EXPECT_EQ(form->EditH_Lv->text(), num::general(num::round(h / 5, 5)));
    EXPECT_FALSE(form->Memo1->toPlainText().isEmpty());

    // With automatic mode down the write-back shows the fitted R, not one of a half-written set.
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    form->frmEU1->EditRtreb->setText("3");
    // This time ρ1 is swept, with recalculation on each change switched on. The sweep must also
    // leave that switch as it found it.
    form->SweepParameter(form->pFrame->EditRo0, false);
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 99), 3);
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
}

// The rods are limited to part of their sections while the horizontal element has all of its own,
// so the refusal must speak of the rods alone. Focus in EditH makes H the parameter the menu is
// opened for.
TEST_F(Kontur2F1, SweepOfHNeedsAllRodSections)
{
    form->btnScore->click();
    form->frmEU1->EditRtreb->setText("4");
    form->frmSechV->btnRecMat->click();
    ASSERT_FALSE(form->frmSechV->btnAllMat->isChecked());
    form->frmSechG->btnAllMat->click();
    form->EditH->setFocus();
    rec.clear();
    EXPECT_FALSE(form->PopupMenu1Popup());
    EXPECT_EQ(rec.texts().value(0), "Для подбора параметра \"Н - толщина (мощность) верхнего слоя земли\" необходимо, чтобы "
                                    "были доступны все конструкции и размеры вертикальных электродов заземлителя в панели "
                                    "выбора конструкций.");
}

// A = 10 m at 1 : 200 is 50 mm on paper, drawn as 190 pixels. The first view must be wider than
// the second, as A is twice B.
TEST_F(Kontur2F1, SchemeSiblingsAndHelp)
{
    chooseM("12", "2");
    type(form->EditS, "2,5");
    form->btnScore->click();
    const std::vector<draw::Bitmap> views = form->DrawSchemeViews(200);
    ASSERT_EQ(views.size(), 3u);
    // At 1 : 200 the 10 m side is 190 pixels; the plan holds it with its margins.
    EXPECT_GT(views[2].width(), 190 + 80);
    EXPECT_GT(views[0].width(), views[1].width());
    QStringList items;
    for (QAction* a : form->ButtonFrame1->PopupMenuScore->actions()) items << a->objectName();
    EXPECT_EQ(items, (QStringList{"popStandFrm", "popGreben2F", "popStandFmD", "popStandNFm", "popStandNFm1", "popStanNapNF"}));
    EXPECT_EQ(form->HelpContext(), 400);
    // The six marks of the methods reference have their drawers.
    for (const char* d : {"DrawFormulaPe_v", "DrawFormulaRV", "DrawFormulaGV", "DrawFormulaRG", "DrawFormulaGG", "DrawFormulaR"})
        EXPECT_TRUE(app::drawer(QStringLiteral("TKontur2F1.") + QLatin1String(d))) << d;
    EXPECT_EQ(form->closeVetoName(), "Сложный заземлитель в виде \"контура\" в двухслойной земле");
}

// The two bitmaps start at different sizes, one wider than any formula and one narrower. Equal
// images show that a drawer sets the size itself and keeps nothing of what it was given. The width
// limits rule out a bitmap left at 2000 or 30 pixels.
TEST(Kontur2F1Drawers, EachDrawerPaintsTheSamePictureTwice)
{
    for (auto* drawer : {&TKontur2F1::DrawFormulaPe_v, &TKontur2F1::DrawFormulaRV, &TKontur2F1::DrawFormulaGV,
                         &TKontur2F1::DrawFormulaRG, &TKontur2F1::DrawFormulaGG, &TKontur2F1::DrawFormulaR}) {
        draw::Bitmap first(2000, 10), second(30, 30);
        drawer(first);
        drawer(second);
        EXPECT_GT(first.width(), 60);
        EXPECT_LT(first.width(), 1000);
        EXPECT_EQ(first.image, second.image);
    }
}

TEST_F(Kontur2F1, MaterialsOfTheSectionInFrontAndTheBill)
{
    QStringList opened;
    const auto kept = kithooks::materialsDialog;
    // The hook records what would be opened instead of showing a dialog. It holds a reference to
    // the local list, so the previous hook has to be put back before the test ends.
    kithooks::materialsDialog = [&opened](const QString& construct, const QString& size) { opened << construct + " " + size; };
    // With focus in the strip's size list the strip is looked up. With focus outside both
    // sections, in EditH, it is the rod's round steel.
    form->frmSechG->cmbDiam->setFocus();
    form->ButtonFrame1btnMaterialClick();
    form->EditH->setFocus();
    form->ButtonFrame1btnMaterialClick();
    kithooks::materialsDialog = kept;
    EXPECT_EQ(opened, (QStringList{"сталь полосовая 0,04x0,004", "сталь круглая 0,016"}));
    EXPECT_EQ(form->frmSechG->cmbDiam->currentText(), "0,04x0,004");

    // m rods of Lв and the conductor of 2·A + 2·B.
    chooseM("12", "2");
    type(form->EditS, "2,5");
    // The first row is the rods, 12·5 = 60 m, and the second the conductor, 2·10 + 2·5 = 30 m. The
    // handler closes the bill itself, or the call below would never return.
    onNextModal([] {
        QTableWidget* grid = SpecForm()->StringGrid1;
        EXPECT_TRUE(grid->item(0, 1)->text().contains("N = 12 шт.")) << grid->item(0, 1)->text().toStdString();
        EXPECT_EQ(grid->item(0, 4)->text(), "60");
        EXPECT_EQ(grid->item(1, 4)->text(), "30");
        SpecForm()->reject();
    });
    form->ButtonFrame1btnSpecifikationClick();
}

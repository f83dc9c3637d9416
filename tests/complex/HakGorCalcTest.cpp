/*
 * Checks the hakgor calculation without its form, on a small database built anew for each test.
 * Compute reduces the soil layers to a two-layer model, finds the equivalent resistivity, the
 * resistance of one electrode in its fill, the utilisation factor and the resistance of the whole
 * device. The tests take these steps one by one through Reduce, ElectrodeResistance and
 * CheckInputs, then look at how Evaluate turns the same outcome into a fitting step. Nearly all of
 * them start from inputs() and change one or two values, so its numbers are the base of the
 * expected ones.
 */
#include "Database.h"
#include "HakGorCalc.h"
#include "HakGorU.h"
#include "NumText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The same ro goes on both sides of the coefficient "1", which leaves a resistivity unchanged.
// Numbers are texts with a decimal comma, as in the grid of the form.
layers::LayerRow hakGorLayer(const char* ro, const char* h)
{
    return {QStringLiteral("суглинок"), QString::fromLatin1(ro), "1", QString::fromLatin1(ro), QString::fromUtf8(h), {}, {}};
}

// The ratio and utilisation tables with the cells the worked case reads.
struct HakGorCalcTest : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        // The database file is in a temporary folder of its own, so the rows that a test deletes
        // are back for the next one.
        ASSERT_TRUE(db::open(dir.filePath("hakgor.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE gor_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE Kivz (Razm TEXT, N INTEGER, Otnosh REAL, KI REAL)"));
        for (const char* row : {"(0.5, 0, 0.8)", "(0.5, 1, 0.6)", "(1, 0, 1)", "(1, 1, 1)"})
            ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO gor_2land1 VALUES ") + row));
        // The worked case has S/L = 6,6/3 = 2,2, between the cells 2 and 3: 0,9 + 0,2*0,02 =
        // 0,904, kept as 0,9. The "контур" rows differ clearly, so reading the wrong arrangement
        // would show in the result.
        for (const char* row : {"('ряд', 2, 2, 0.9)", "('ряд', 2, 3, 0.92)", "('контур', 4, 2, 0.7)", "('контур', 4, 3, 0.74)"})
            ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO Kivz VALUES ") + row));
    }
    // The base is closed before dir is destroyed and removes the folder, since some systems refuse
    // to delete an open file.
    void TearDown() override { db::close(); }

    // Two electrodes 3 m long, d 0,054, at 0,5 m, in fill 3,3 m long of 0,15 and 20 Ом м, C 0,2,
    // 6,6 m apart in a row, in loam of 100 Ом м 2 m thick over sand of 300 Ом м; Hрасч 1,4.
    static hakgor::Inputs inputs()
    {
        hakgor::Inputs in;
        in.d = 0.054;
        in.l = 3;
        in.t = 0.5;
        in.to = 0.5;
        in.c = 0.2;
        in.s = 6.6;
        in.n = 2;
        in.dl = 0.15;
        in.da = 0.15;
        in.ro0n = 20;
        in.kpn = 1;
        in.rows = {hakGorLayer("100", "2"), hakGorLayer("300", "20")};
        in.settings.model.kHras = 0.3;
        in.settings.model.hMax = 10;
        in.settings.stand.minNvManyRyad = 6;
        in.settings.stand.allowTwoRyad = false;
        return in;
    }
};

}  // namespace

// Hрасч = 0,3*3 + 0,5 = 1,4 m ends inside the first layer, 2 m thick. The sand below therefore
// takes no part: the second thickness is 0, the ratio is 1 and ρэ is the 100 of the loam.
TEST_F(HakGorCalcTest, OneThickLayerGivesTheWholeModelAndTheDeviceResistance)
{
    const hakgor::Result r = hakgor::Compute(inputs());
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_EQ(r.model.he1, "1,4");
    EXPECT_EQ(r.model.he2, "0");
    EXPECT_EQ(r.model.pe1Pe2, "1");
    EXPECT_DOUBLE_EQ(r.eq.pe, 100);
    EXPECT_DOUBLE_EQ(r.la, 3.3);
    // r = 0,2·100/(2π·3,3)·[ln(6,6/0,15) + ln((3,3 + √(3,3² + 16·0,5²))/2) + 0,2·ln(0,15/0,054)]
    // = 5,0773, to 2 decimals; R = 5,08/(2·0,9).
    EXPECT_DOUBLE_EQ(r.r1, 5.08);
    EXPECT_DOUBLE_EQ(r.ki, 0.9);  // S/L 2,2 between the cells 2 and 3, rounded to 2 decimals
    EXPECT_DOUBLE_EQ(r.r, 2.82);
}

// ρэ is read as "0.##" writes it; one that comes out 0 is not divided by in ρн/ρэ.
TEST_F(HakGorCalcTest, TheEquivalentResistivityIsTakenAsShown)
{
    hakgor::Inputs in = inputs();
    in.rows = {hakGorLayer("123,456", "20")};
    const hakgor::Result r = hakgor::Compute(in);
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_DOUBLE_EQ(r.eq.pe, 123.46);
    // 0,004 has no digit left at two decimals and reads as 0, although the layer itself has a
    // positive resistivity.
    in.rows = {hakGorLayer("0,004", "20")};
    const hakgor::Result none = hakgor::Compute(in);
    EXPECT_FALSE(none.ok());
    EXPECT_TRUE(none.zeroPe);
    EXPECT_EQ(none.problem, hakgor::ZeroResistivityName());
    EXPECT_TRUE(hakgor::Evaluate(in, 100, false).violated);
}

TEST_F(HakGorCalcTest, TheDivisorOfTheFormulaScalesRByLaOverL)
{
    // The first argument picks the length that divides in the formula: 0 takes L = 3, 1 takes La =
    // 3,3. The tolerance leaves room for rounding: to 2 decimals the values are 5,59 and 5,08, a
    // ratio of 1,1004 against 1,1.
    const double a = hakgor::ElectrodeResistance(0, 0.2, 100, 3, 3.3, 0.15, 0.5, 20, 0.054);
    const double b = hakgor::ElectrodeResistance(1, 0.2, 100, 3, 3.3, 0.15, 0.5, 20, 0.054);
    EXPECT_NEAR(a / b, 3.3 / 3, 0.005);
}

TEST_F(HakGorCalcTest, TheReductionCapsTheDepthAndTakesTheMinimaFromTheConductorsLayer)
{
    hakgor::Inputs in = inputs();
    layers::ModelSettings s = in.settings.model;
    // Hрасч = 0,3·3 + 0,5 = 1,4; capped at 1.
    s.hMax = 1;
    const layers::Model capped = hakgor::Reduce(in.rows, 0.5, 3, 0.5, s, false);
    EXPECT_DOUBLE_EQ(capped.hRasch0, 1.4);
    EXPECT_DOUBLE_EQ(capped.hRasch, 1);
    EXPECT_EQ(capped.he1, "1");

    // Layer 1 thin: the electrode is in it, the conductor below it. Only the minima follow To.
    in.rows = {hakGorLayer("100", "0,3"), hakGorLayer("300", "0,2"), hakGorLayer("50", "5")};
    // T = 0,2 lies in layer 1, which ends at 0,3. To = 0,2 is in the same layer, while To = 0,4 is
    // in layer 2, between 0,3 and 0,5. The electrode's whole 3 m count in the layer that holds T,
    // so li is "3" and "0" even for the deeper conductor. The layers end at 5,5 m, which is why To
    // = 9 finds none.
    in.t = 0.2;
    const layers::Model upper = hakgor::Reduce(in.rows, 0.2, 3, 0.2, in.settings.model, false);
    const layers::Model lower = hakgor::Reduce(in.rows, 0.2, 3, 0.4, in.settings.model, false);
    EXPECT_EQ(upper.roMin, "100");
    EXPECT_EQ(lower.roMin, "300");
    EXPECT_EQ(lower.he1, upper.he1);
    EXPECT_EQ(lower.pe2, upper.pe2);
    EXPECT_EQ(lower.rows[0].li, "3");
    EXPECT_EQ(lower.rows[1].li, "0");
    // No layer holds To: no minima.
    EXPECT_EQ(hakgor::Reduce(in.rows, 0.2, 3, 9, in.settings.model, false).roMin, "");
}

TEST_F(HakGorCalcTest, TheChecksInTheirOrder)
{
    const hakgor::Inputs base = inputs();
    // Reduce takes neither S nor Da, so one model serves all the cases of the table.
    const layers::Model shown = hakgor::Reduce(base.rows, base.t, base.l, base.to, base.settings.model, true);
    struct Case {
        double s, da, t;
        QString message;
    };
    // Da = 0,054 breaks two rules, being equal to D and below 0,15; the message about the diameter
    // is expected, so that check comes first. For the fill radius, 1/2 = 0,5 just reaches T, and
    // 1,01/2 = 0,505 passes it.
    const std::vector<Case> cases = {
        {6.6, 0.15, 0.5, {}},                          // S = 2,2·L
        {18, 0.15, 0.5, {}},                           // S = 6·L
        {6.59, 0.15, 0.5, hakgor::SpacingMessage()},   // just below
        {18.01, 0.15, 0.5, hakgor::SpacingMessage()},  // just above
        {6.6, 0.054, 0.5, hakgor::DiameterMessage()},  // Da = D
        {6.6, 0.149, 0.5, hakgor::FillMinimumMessage()},
        {6.6, 1, 0.5, {}},                             // Da/2 = T
        {6.6, 1.01, 0.5, hakgor::FillRadiusMessage()},
    };
    for (const Case& c : cases) {
        hakgor::Inputs in = base;
        in.s = c.s;
        in.da = c.da;
        in.t = c.t;
        EXPECT_EQ(hakgor::CheckInputs(in, shown), c.message) << c.s << " " << c.da;
    }
    hakgor::Inputs rows = base;
    rows.placement = stand::Rows;
    EXPECT_EQ(hakgor::CheckInputs(rows, shown), hakgor::RowsMessage());
    hakgor::Inputs empty = base;
    empty.rows = {layers::LayerRow{}};
    EXPECT_EQ(hakgor::CheckInputs(empty, hakgor::Reduce(empty.rows, 0.5, 3, 0.5, base.settings.model, false)),
              hakgor::EmptyGridMessage());
    // The single layer ends at 1 m, above Hрасч = 1,4, so the grid has a row and still gives no
    // model.
    hakgor::Inputs thin = base;
    thin.rows = {hakGorLayer("100", "1")};
    EXPECT_EQ(hakgor::CheckInputs(thin, hakgor::Reduce(thin.rows, 0.5, 3, 0.5, base.settings.model, false)),
              hakgor::NoModelMessage());
}

TEST_F(HakGorCalcTest, MissingTableCellsGiveNoResultAndViolateTheStep)
{
    // ρ1э/ρ2э = 150/200 with a corner of its cell missing: three rows, no bracket.
    ASSERT_TRUE(db::exec("DELETE FROM gor_2land1 WHERE P1_P2 = 1 AND H_T_Lv = 1"));
    // 150/200 = 0,75 falls between the tabulated 0,5 and 1, so the interpolation needs the corner
    // just deleted. The requirement of 1000 is generous, so the violation comes from the table and
    // not from R.
    hakgor::Inputs ratio = inputs();
    ratio.rows = {hakGorLayer("150", "0,6"), hakGorLayer("200", "20")};
    const hakgor::Result r1 = hakgor::Compute(ratio);
    EXPECT_FALSE(r1.ok());
    EXPECT_TRUE(r1.problem.contains("gor_2land1")) << r1.problem.toStdString();
    EXPECT_TRUE(hakgor::Evaluate(ratio, 1000, false).violated);

    // Kivz.DB without its "ряд" rows.
    ASSERT_TRUE(db::exec("INSERT INTO gor_2land1 VALUES (1, 1, 1)"));
    ASSERT_TRUE(db::exec("DELETE FROM Kivz WHERE Razm = 'ряд'"));
    const hakgor::Inputs ki = inputs();
    const hakgor::Result r2 = hakgor::Compute(ki);
    EXPECT_FALSE(r2.ok());
    EXPECT_TRUE(r2.problem.contains("Kivz")) << r2.problem.toStdString();
    EXPECT_EQ(r2.r, 0);
    const hakgor::FitEval e = hakgor::Evaluate(ki, 1000, false);
    EXPECT_TRUE(e.violated);
    EXPECT_FALSE(e.success);

}

TEST_F(HakGorCalcTest, AFittingStepSucceedsWithinRtrebAndChecksTheGeometryFirst)
{
    EXPECT_TRUE(hakgor::Evaluate(inputs(), 1000, false).success);
    // R = 2,82 is above 0,1: the step lies within the method but misses the requirement. A
    // violated step is another matter, as the inputs below have no usable result at all.
    const hakgor::FitEval tight = hakgor::Evaluate(inputs(), 0.1, false);
    EXPECT_FALSE(tight.violated);
    EXPECT_FALSE(tight.success);
    hakgor::Inputs far = inputs();
    far.s = 18.1;  // S/L above 6
    EXPECT_TRUE(hakgor::Evaluate(far, 1000, false).violated);
    hakgor::Inputs thin = inputs();
    thin.da = 0.05;  // D < Da only in the sweeps, Da ≥ 0,15 always
    EXPECT_TRUE(hakgor::Evaluate(thin, 1000, false).violated);
    hakgor::Inputs count = inputs();
    count.n = 101;
    EXPECT_TRUE(hakgor::Evaluate(count, 1000, false).violated);
}

TEST(HakGorOrder, TheRootNumeratorRaisesItsSquaresAndTheHalf)
{
    const auto [text, marks] = hakgororder::rootNumerator("3,3", "0,6");
    // The text carries no power signs: "3,32" is 3,3 squared. The marks are pairs of a position,
    // counted from 1, and a style: 9 and 17 are the squares, 19 to 21 the "1/2" after the bracket.
    // The positions move with the length of the operands.
    EXPECT_EQ(text, "3,3+(3,32+16*0,62)1/2");
    EXPECT_EQ(marks, (QStringList{"9", "Super", "17", "Super", "19", "Super", "20", "Super", "21", "Super"}));
}

#include "Greben2Calc.h"
#include "NumText.h"

#include <gtest/gtest.h>

namespace {

greben2::PeP2Lookup greben2Constant(double kt)
{
    return [kt](double, double, double, double) {
        coef::Result r;
        r.value = kt;
        r.rows = 1;
        return r;
    };
}

greben2::Inputs greben2Defaults()
{
    greben2::Inputs in;
    in.ro01 = 100, in.k1 = 1, in.ro02 = 50, in.k2 = 1;
    in.h = 2.5, in.t = 0.5, in.lv = 5, in.a = 5, in.m = 3;
    in.dv = 0.016, in.dg = 0.02;
    return in;
}

}  // namespace

// The rod across the boundary, wholly below it (H = T) and wholly above it (T + Lв = H).
TEST(Greben2Calc, RodPartsAndTheWholeChain)
{
    struct Case {
        double h, l1, l2, peV, rv, r;
    };
    // Rв and Rг to 2 decimals, their conductances whole: R = 1/(0,716·(3/13,03 + 1/8,3)) = 3,982.
    const Case cases[] = {{2.5, 2, 3, 62.5, 13.03, 3.982}, {0.5, 0, 5, 50, 10.42, 3.42}, {5.5, 5, 0, 100, 20.85, 5.283}};
    for (const Case& c : cases) {
        greben2::Inputs in = greben2Defaults();
        in.h = c.h;
        const greben2::Result r = greben2::Calculate(in, greben2Constant(1.2));
        ASSERT_TRUE(r.ok());
        EXPECT_DOUBLE_EQ(r.l1, c.l1) << c.h;
        EXPECT_DOUBLE_EQ(r.l2, c.l2) << c.h;
        EXPECT_DOUBLE_EQ(r.peV, c.peV) << c.h;
        EXPECT_DOUBLE_EQ(r.rv, c.rv) << c.h;
        EXPECT_DOUBLE_EQ(r.gv, 1 / c.rv) << c.h;
        EXPECT_DOUBLE_EQ(r.lg, 10);
        EXPECT_DOUBLE_EQ(r.peG, 60);
        EXPECT_DOUBLE_EQ(r.rg, 8.3);
        EXPECT_DOUBLE_EQ(r.gg, 1 / 8.3);
        EXPECT_DOUBLE_EQ(r.ki, 0.716);
        EXPECT_DOUBLE_EQ(r.r, c.r) << c.h;
    }
}

// R follows ρ from 1 to 20 000 Ом·м within 0,5 % and what the rounded steps carry: Rв and Rг to 2
// decimals (half a hundredth each, and what half a hundredth of their ρэ moves them), their
// conductances whole (to 3 decimals every conductance of rock once came out 0 and R infinite,
// and at 5 000 Ом·м R lost a quarter). In rock the allowance is nothing; at 1 Ом·м Rг rounds to
// 0,08 from 0,083, 6 % of it.
TEST(Greben2Calc, ResistanceFollowsTheSoilsScale)
{
    greben2::Inputs in = greben2Defaults();
    const greben2::Result base = greben2::Calculate(in, greben2Constant(1.2));
    ASSERT_TRUE(base.ok());
    const auto carried = [](const greben2::Result& r, double m) {
        const double dv = 0.005 + 0.005 * r.rv / r.peV, dg = 0.005 + 0.005 * r.rg / r.peG;
        return r.r * r.r * r.ki * (m * dv / (r.rv * r.rv) + dg / (r.rg * r.rg));
    };
    for (const double ro1 : {1.0, 3.0, 10.0, 2000.0, 5000.0, 20000.0}) {
        in.ro01 = ro1, in.ro02 = ro1 / 2;
        const greben2::Result r = greben2::Calculate(in, greben2Constant(1.2));
        ASSERT_TRUE(r.ok());
        const double expected = base.r * ro1 / 100;
        EXPECT_NEAR(r.r, expected, 0.0005 + 0.005 * expected + carried(r, in.m)) << ro1;
        if (ro1 >= 2000) {
            EXPECT_LT(carried(r, in.m), 0.0001 * expected) << ro1;
        }
    }
}

// Rв that rounds to 0 has no conductance: no R, and why.
TEST(Greben2Calc, AnElementResistanceOfZeroGivesNoResult)
{
    greben2::Inputs in = greben2Defaults();
    in.ro01 = 0.001, in.ro02 = 0.0005;
    const greben2::Result r = greben2::Calculate(in, greben2Constant(1.2));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.zero);
    EXPECT_EQ(r.problem, "сопротивление вертикального электрода");
}

TEST(Greben2Calc, NoTableCellGivesNoResult)
{
    const greben2::Result r = greben2::Calculate(greben2Defaults(), [](double, double, double, double) {
        coef::Result none;
        none.problem = QStringLiteral("нет ячейки");
        return none;
    });
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.problem, "нет ячейки");
    EXPECT_DOUBLE_EQ(r.ratio, 2);
    EXPECT_DOUBLE_EQ(r.r, 0);
}

// The quoted values round B1 and B2 to 5 decimals; Kи and the parts as the calculation.
TEST(Greben2Calc, QuotedValuesRoundTheCoefficients)
{
    const greben2::Quoted q = greben2::QuotedValues(100, 50, 2, 2.5, 0.5, 5, 3, 10, 0.016, 0.02, greben2Constant(1.2));
    EXPECT_DOUBLE_EQ(q.b1, 0.92024);
    EXPECT_DOUBLE_EQ(q.b2, 0.22847);
    EXPECT_DOUBLE_EQ(q.ki, 0.716);
    // The resistances as the calculation rounds them; the conductances keep 4 significant digits
    // in the texts.
    EXPECT_DOUBLE_EQ(q.rv, 13.03);
    EXPECT_DOUBLE_EQ(q.rg, 8.3);
    EXPECT_EQ(num::detailed(q.gv, 3), "0,07675");
    EXPECT_EQ(num::detailed(q.gg, 3), "0,1205");
    // At p1/p2 = 0,24 and m = 2 the rounded B1 and B2 would give Kи 0,664; the calculation has 0,665.
    const greben2::Quoted edge = greben2::QuotedValues(24, 100, 0.24, 2.5, 0.5, 5, 2, 5, 0.016, 0.02, greben2Constant(1.2));
    EXPECT_DOUBLE_EQ(edge.ki, 0.665);
}

TEST(Greben2Calc, LimitsInTheirOrderAndAtTheirBounds)
{
    const greben2::Limits ok{10, 2.667, 2.5, 0.5, 3, 1, 0.1, 0.5};
    EXPECT_EQ(greben2::LimitProblem(ok), "");
    struct Case {
        void (*change)(greben2::Limits&);
        int which;  // -1: accepted
    };
    const Case cases[] = {
        {[](greben2::Limits& l) { l.lg = 199.94; }, -1},
        {[](greben2::Limits& l) { l.lg = 200.07; }, 0},
        {[](greben2::Limits& l) { l.lg = 4.99; }, 0},
        {[](greben2::Limits& l) { l.ratio = 0.49; }, 1},
        // The ratio is tested before the thickness.
        {[](greben2::Limits& l) { l.ratio = 21, l.h = 6; }, 1},
        {[](greben2::Limits& l) { l.h = 5.01; }, 2},
        {[](greben2::Limits& l) { l.t = 0.8; }, -1},
        {[](greben2::Limits& l) { l.t = 0.80001; }, 3},
        {[](greben2::Limits& l) { l.t = 0.49999; }, 3},
        {[](greben2::Limits& l) { l.m = 15; }, 4},
        {[](greben2::Limits& l) { l.aLv = 0.5; }, -1},
        {[](greben2::Limits& l) { l.aLv = 2; }, -1},
        {[](greben2::Limits& l) { l.aLv = 2.001; }, 5},
        {[](greben2::Limits& l) { l.tLv = 0.05; }, -1},
        {[](greben2::Limits& l) { l.tLv = 0.1001; }, 6},
        {[](greben2::Limits& l) { l.hLv = 0.1; }, -1},
        {[](greben2::Limits& l) { l.hLv = 1.001; }, 7},
    };
    for (const Case& c : cases) {
        greben2::Limits l = ok;
        c.change(l);
        int which = -1;
        const QString problem = greben2::LimitProblem(l, &which);
        EXPECT_EQ(which, c.which) << problem.toStdString();
        EXPECT_EQ(problem.isEmpty(), c.which < 0);
    }
    EXPECT_EQ(greben2::LimitProblem({4, 2, 2.5, 0.5, 3, 1, 0.1, 0.5}),
              "Ошибка. Длина горизонтального элемента заземлителя должна быть в пределах от 5 до 200 м.");
}

TEST(Greben2Calc, LimitsOfACombinationRoundAsShown)
{
    greben2::Inputs in = greben2Defaults();
    in.m = 14;
    in.a = 15.38;
    in.lv = 10;
    in.h = 5;
    in.t = 0.8;
    const greben2::Limits l = greben2::LimitsOf(in);
    EXPECT_DOUBLE_EQ(l.lg, 199.94);
    EXPECT_EQ(greben2::LimitProblem(l), "");
    in.a = 15.39;
    EXPECT_DOUBLE_EQ(greben2::LimitsOf(in).lg, 200.07);
    EXPECT_EQ(greben2::LimitProblem(greben2::LimitsOf(in)),
              "Ошибка. Длина горизонтального элемента заземлителя должна быть в пределах от 5 до 200 м.");
}

TEST(Greben2Calc, RangeLabels)
{
    greben2::RangeFields f;
    EXPECT_EQ(greben2::RangeH(f), "(1<=H<=5)");
    EXPECT_EQ(greben2::RangeT(f), "(0,5<=T<=0,8)");
    EXPECT_EQ(greben2::RangeLv(f), "");
    EXPECT_EQ(greben2::RangeA(f), "");
    EXPECT_EQ(greben2::RangeM(f), "");
    // The ratios are checked rounded: each bound is the last value of 3 decimals they take.
    f.lv = 4;
    EXPECT_EQ(greben2::RangeH(f), "(1<=H<=4,002)");
    EXPECT_EQ(greben2::RangeT(f), "(0,5<=T<=0,5)");
    f.a = 20;
    EXPECT_EQ(greben2::RangeM(f), "(2<=m<=11)");
    f.a = 0.3;
    EXPECT_EQ(greben2::RangeM(f), "?");
    f.a = 5, f.t = 0.5, f.h = 2.5;
    EXPECT_EQ(greben2::RangeLv(f), "(4,998<=Lв<=10,01)");
    f.m = 3;
    f.lv = 5;
    EXPECT_EQ(greben2::RangeA(f), "(2,5<=a<=10,002)");
    f.m = 14;
    EXPECT_EQ(greben2::RangeA(f), "(2,498<=a<=10,002)");
    f.m = 1;
    EXPECT_EQ(greben2::RangeA(f), "?");
}

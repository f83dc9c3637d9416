#include "NumText.h"
#include "SlKomb2Calc.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

slkomb2::Inputs slkomb2Base(double ro01, double ro02)
{
    return {ro01, 1, ro02, 1, 3.5, 0.5, 400, 400, 5, 5};
}

}  // namespace

TEST(SlKomb2Calc, ResistanceInEachRangeOfTheRatio)
{
    struct Case {
        slkomb2::Inputs in;
        double x, q, e1, e2, r;
    };
    const Case cases[] = {
        {slkomb2Base(100, 125), 0.8, 20, 0.31645, 0.62125, 2.053},
        // x = 2 still belongs to the second set.
        {slkomb2Base(100, 50), 2, 20, 0.48155, 0.48675, 0.971},
        // Third set: Q by the depth the electrodes reach below the layer boundary.
        {slkomb2Base(300, 100), 3, 8, 0.30975, 0.45575, 2.403},
        // Equal layers: B1 and B2 are the bare coefficients.
        {{100, 1, 100, 1, 2, 0.5, 900, 600, 10, 10}, 1, 20, 0.2464, 0.559, 1.109},
        // x = 10, the upper end.
        {{500, 1, 50, 1, 3, 0.6, 2500, 1000, 10, 8}, 10, 19, 0.2985, 0.427, 0.376},
    };
    for (const Case& c : cases) {
        const slkomb2::Result r = slkomb2::Calculate(c.in);
        EXPECT_DOUBLE_EQ(r.x, c.x);
        EXPECT_DOUBLE_EQ(r.q, c.q);
        EXPECT_NEAR(r.e1, c.e1, 1e-12);
        EXPECT_NEAR(r.e2, c.e2, 1e-12);
        EXPECT_DOUBLE_EQ(r.r, c.r) << c.x;
    }
    const slkomb2::Result equal = slkomb2::Calculate(cases[3].in);
    EXPECT_DOUBLE_EQ(equal.b1, 0.52);
    EXPECT_DOUBLE_EQ(equal.b2, 0.149);
}

TEST(SlKomb2Calc, CoefficientSetChangesJustAboveTwo)
{
    // ρ1/ρ2 = 2,001: the third set, Q by T + Lв − H.
    const slkomb2::Result r = slkomb2::Calculate({200.1, 1, 100, 1, 3.5, 0.5, 400, 400, 5, 5});
    EXPECT_DOUBLE_EQ(r.x, 2.001);
    EXPECT_DOUBLE_EQ(r.q, 8);
    EXPECT_NEAR(r.c1, 0.5225, 1e-12);
}

TEST(SlKomb2Calc, ConditionsOfTheMethod)
{
    EXPECT_TRUE(slkomb2::WithinConditions(slkomb2Base(100, 125)));
    struct Case {
        const char* what;
        slkomb2::Inputs in;
        bool ok;
    };
    const Case cases[] = {
        {"T 0,4", {100, 1, 125, 1, 3.5, 0.4, 400, 400, 5, 5}, true},
        {"T 0,39", {100, 1, 125, 1, 3.5, 0.39, 400, 400, 5, 5}, false},
        {"S 10000, L/√S 4", {100, 1, 125, 1, 3.5, 0.5, 10000, 400, 5, 5}, true},
        {"S 10001", {100, 1, 125, 1, 3.5, 0.5, 10001, 400, 5, 5}, false},
        {"x 0,4", {100, 1, 250, 1, 3.5, 0.5, 400, 400, 5, 5}, false},
        {"Q 80", {100, 1, 125, 1, 3.5, 0.5, 400, 800, 10, 5}, false},
        {"a/Lв 0,4", {100, 1, 125, 1, 3.5, 0.5, 400, 400, 10, 4}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(slkomb2::WithinConditions(c.in), c.ok) << c.what;
}

TEST(SlKomb2Calc, RangeLabels)
{
    using F = slkomb2::RangeLabels::Fields;
    const auto captions = [](const slkomb2::RangeLabels& r) {
        using R = slkomb2::RangeLabels;
        return QStringList{R::caption(r.h, "<=H<="), R::caption(r.t, "<=T<="), R::caption(r.s, "<=S<="),
                           R::caption(r.l, "<=L<="), R::caption(r.lv, "<=Lв<="), R::caption(r.a, "<=a<=")};
    };
    slkomb2::RangeLabels r;
    r.update(F{0.8, 3.5, 0.5, 400, 400, 5, 5, true});
    // a/Lв, L/√S and Q are checked rounded: each bound is the last value of 3 decimals they take.
    EXPECT_EQ(captions(r), (QStringList{"(1<=H<=5)", "(0,4<=T<=0,8)", "(400<=S<=10000)", "(79,99<=L<=800,01)", "(5<=Lв<=10)",
                                       "(2,5<=a<=20,002)"}));

    // A thinner upper layer would make Q exceed 40.
    r.update(F{3, 3.5, 0.5, 400, 800, 5, 2.5, true});
    EXPECT_EQ(captions(r)[0], "(3<=H<=5)");

    // 0,5·Lв..4·Lв and the Q bounds 25..2000 do not overlap.
    r.update(F{0.8, 3.5, 0.5, 400, 4000, 5, 5, true});
    EXPECT_EQ(captions(r)[5], "?");

    // Without Lв the label of a keeps what it showed.
    r.update(F{0.8, 3.5, 0.5, 400, 400, 5, 5, true});
    r.update(F{0.8, 3.5, 0.5, 400, 400, std::nullopt, 5, false});
    EXPECT_EQ(captions(r)[5], "(2,5<=a<=20,002)");
}

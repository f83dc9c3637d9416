// The arithmetic of the horizontal grid in two-layer soil: the branches of ρ1/ρ2, Q and R,
// and the method's bounds.
#include "HorSet2Calc.h"

#include <gtest/gtest.h>

// Each upper edge belongs to the lower branch: 0,8 is still branch 1 and 0,801 is already 2.
// Outside 0,1 .. 10 the index is 0 and the range text is empty, and RatioInRange has to agree with
// that index.
TEST(HorSet2Calc, BranchOfTheRatio)
{
    struct Case {
        double k;
        int branch;
        const char* range;
    };
    for (const Case& c : {Case{0.1, 1, "(0,6 .. 14)"}, Case{0.8, 1, "(0,6 .. 14)"}, Case{0.801, 2, "(4 .. 50)"},
                          Case{5, 2, "(4 .. 50)"}, Case{5.001, 3, "(3 .. 100)"}, Case{10, 3, "(3 .. 100)"},
                          Case{10.001, 0, ""}, Case{0.099, 0, ""}}) {
        const horset2::Branch b = horset2::BranchOf(c.k, 3.5, 9620, 2134);
        EXPECT_EQ(b.index, c.branch) << c.k;
        EXPECT_EQ(b.range, c.range) << c.k;
        EXPECT_EQ(horset2::RatioInRange(c.k), c.branch != 0) << c.k;
    }
    // The form's first values: k 0,227 gives Q 4,773.
    EXPECT_DOUBLE_EQ(horset2::BranchOf(0.227, 3.5, 9620, 2134).q, 4.773);
    // The first branch's formula would give 100*2/30*lg(300/30) = 6,667 here, so 10 shows that
    // branch 2 has its own Q.
    EXPECT_DOUBLE_EQ(horset2::BranchOf(2, 2, 900, 300).q, 10);
}

TEST(HorSet2Calc, ResistanceByBranchAndSignOfE2)
{
    struct Case {
        double ro01, ro02, h, s, l;
        bool negative;
        double k, q, r;
    };
    // The first two rows differ only in the sign of E2: k = 100/200 and Q stay the same, and only
    // R moves.
    for (const Case& c : {Case{100, 200, 3.5, 9620, 2134, false, 0.5, 4.773, 0.912},
                          Case{100, 200, 3.5, 9620, 2134, true, 0.5, 4.773, 0.832},
                          Case{200, 100, 2, 900, 300, false, 2, 10, 2.519}}) {
        const horset2::Outcome o = horset2::ComputeR(c.ro01, 1, c.ro02, 1, c.h, c.s, c.l, c.negative);
        EXPECT_DOUBLE_EQ(o.k, c.k);
        EXPECT_DOUBLE_EQ(o.q, c.q);
        EXPECT_DOUBLE_EQ(o.r, c.r) << c.negative;
    }
}

TEST(HorSet2Calc, BoundsOfTheMethod)
{
    // Both ends of a range are accepted.
    EXPECT_TRUE(horset2::DepthInRange(0.4));
    EXPECT_TRUE(horset2::DepthInRange(0.8));
    EXPECT_FALSE(horset2::DepthInRange(0.39));
    EXPECT_FALSE(horset2::DepthInRange(0.81));
    EXPECT_TRUE(horset2::ThicknessInRange(1));
    EXPECT_TRUE(horset2::ThicknessInRange(4));
    EXPECT_FALSE(horset2::ThicknessInRange(4.01));
    // a/b is compared at 3 decimals.
    EXPECT_TRUE(horset2::SidesInRange(2.0004, 1));
    // 2,0006 rounds to 2,001 and is over 2, while 2,0004 rounds to 2.
    EXPECT_FALSE(horset2::SidesInRange(2.0006, 1));
    // 1/1,01 = 0,99 is below 1: a may not be shorter than b.
    EXPECT_FALSE(horset2::SidesInRange(1, 1.01));
    EXPECT_TRUE(horset2::AreaInRange(400));
    EXPECT_FALSE(horset2::AreaInRange(10000.01));
    // The model's side 98,08 gives S 9619,69; L of the elements to 2 decimals.
    EXPECT_DOUBLE_EQ(horset2::Area(98.08, 98.08), 9619.69);
    // Arguments go count, side, count, side: 11*98,08 + 11*98,08 = 2157,76.
    EXPECT_DOUBLE_EQ(horset2::Length(11, 98.08, 11, 98.08), 2157.76);
}

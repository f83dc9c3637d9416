/*
 * Pins the functions of fundn to hand-worked numbers: the resistance with its printed line, and
 * the limits on the block's sizes and on the model's depth, where an empty string means the check
 * passed.
 */
#include "FundNCalc.h"
#include "NumText.h"

#include <gtest/gtest.h>

TEST(FundNCalc, ResistanceAndItsLineWithTheWorkedKr)
{
    const double r = fundn::ComputeR(20, 5, 3, 96.3, 0.58);
    EXPECT_EQ(num::general(r), "13,84");
    EXPECT_EQ(fundn::CalcLine("5", "96,3", "0,58", "20", "3", num::general(r)), "R = 5*96,3 / (0,58*20*3) = 13,84 Ом");
}

TEST(FundNCalc, ProportionBoundsPassAtFiveDecimals)
{
    struct Case {
        double a, b, c, t;
        bool ok;
    };
    // 1.9999999/20 = 0.099999995 still counts as 0.1, while 1.999999/20 = 0.09999995 is refused,
    // so the slack at this limit is under 5e-8.
    for (const Case& k : {Case{20, 20, 5, 3, true}, Case{20, 2, 1, 1, true}, Case{20, 10, 10, 3, true},
                          Case{20, 10, 1, 1, true}, Case{20, 10, 5, 5, true}, Case{20, 1.9999999, 1, 1, true},
                          Case{20, 1.999999, 1, 1, false}, Case{20, 20.00001, 5, 3, false}, Case{20, 10, 10.00001, 3, false},
                          Case{20, 10, 5, 5.00001, false}}) {
        SCOPED_TRACE(testing::Message() << k.a << ' ' << k.b << ' ' << k.c << ' ' << k.t);
        EXPECT_EQ(fundn::CheckProportions(k.a, k.b, k.c, k.t).isEmpty(), k.ok);
    }
    // The ratio (first - second)/third must lie in 0..1: (23 - 3)/20 = 1 passes, 20.001/20 =
    // 1.00005 does not.
    EXPECT_TRUE(fundn::CheckRelativeDepth(3, 3, 20).isEmpty());
    EXPECT_TRUE(fundn::CheckRelativeDepth(23, 3, 20).isEmpty());
    EXPECT_FALSE(fundn::CheckRelativeDepth(23.001, 3, 20).isEmpty());
    EXPECT_FALSE(fundn::CheckRelativeDepth(2.999, 3, 20).isEmpty());
}

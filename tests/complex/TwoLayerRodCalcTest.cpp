#include "TwoLayerRodCalc.h"

#include <gtest/gtest.h>

// The rounded split names the layers by the rounded parts: a part of the rod that rounds to 0
// leaves it wholly in the other layer, as the reports then describe it.
TEST(TwoLayerRodCalc, RoundedSplitKindFollowsTheRoundedParts)
{
    using K = twolayerrod::RodSplit;
    struct Case {
        double h, t, lv;
        K::Kind kind;
        double l1, l2;
    };
    for (const Case& c : {Case{1, 0.7, 2, K::BothLayers, 0.3, 1.7}, Case{0.5, 0.5, 5, K::LowerOnly, 0, 5},
                          Case{5.5, 0.5, 5, K::UpperOnly, 5, 0}, Case{0.5004, 0.5, 5, K::LowerOnly, 0, 5},
                          Case{5.4996, 0.5, 5, K::UpperOnly, 5, 0}}) {
        const K s = twolayerrod::RoundedSplit(c.h, c.t, c.lv);
        EXPECT_EQ(s.kind, c.kind) << c.h;
        EXPECT_DOUBLE_EQ(s.l1, c.l1) << c.h;
        EXPECT_DOUBLE_EQ(s.l2, c.l2) << c.h;
    }
    // Unrounded, the same rod just above the boundary crosses it.
    EXPECT_EQ(twolayerrod::SplitRod(0.5004, 0.5, 5).kind, K::BothLayers);
}

// The admissible intervals of the grid in multi-layer soil: density and depth bounds of the
// cell sides, the counts and the depth.
#include "GorSetNRanges.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(GorSetNRanges, LabelsOfTheFiveInputs)
{
    // A 3, B 2, Nг = Nв = 5, T 0,7, H1э 2.
    // Density 0,06644 .. 60,15573, each written into the range to 3 decimals; capped at 30.
    EXPECT_EQ(gorsetn::RangeA(3, 2, 5, 5, true, 0.7, 2), "(0,067 .. 30)");
    EXPECT_EQ(gorsetn::RangeNg(3, 2, 5, 5, true, 0.7, 2), "(1 .. 43)");
    EXPECT_EQ(gorsetn::RangeNg(3, 2, 5, 5, false, 0, 0), "(1 .. 43)");
    EXPECT_EQ(gorsetn::RangeT(3, 2, 5, 5, 2), "(0 .. 1,923)");
    // The depth bound narrows a side: D = 0,01 allows A ≤ (0,01/0,00625)²/(2·25) = 0,051.
    EXPECT_EQ(gorsetn::RangeA(3, 2, 5, 5, true, 0.7, 0.71), "?");
    // A model layer that ends above the grid's band leaves no depth: "?".
    EXPECT_EQ(gorsetn::RangeT(3, 2, 5, 5, 0.001), "?");
    const auto b = gorsetn::SideDensity(false, 3, 2, 5, 5);
    ASSERT_TRUE(b);
    EXPECT_LE(b->lo, 2);
    EXPECT_GE(b->hi, 2);
}

TEST(GorSetNRanges, DensityRootsMeetTheBound)
{
    // At a root L/√S = 34 exactly.
    const auto r = gorsetn::SideDensity(true, 3, 2, 5, 5);
    ASSERT_TRUE(r);
    const double a = 60.1557281388863, s = a * 2 * 25, l = a * 5 * 6 + 2 * 5 * 6;
    EXPECT_NEAR(l / std::sqrt(s), 34, 1e-9);
    EXPECT_DOUBLE_EQ(r->hi, 60.155);
    EXPECT_DOUBLE_EQ(r->lo, 0.067);
}

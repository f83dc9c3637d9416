// The bounds of a range hint where the check reads a value rounded: the last value of the hint's
// decimals the check takes, whichever side of it the estimate lies.
#include "NumText.h"
#include "RangeHint.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// (Lв + 0,7)/10 checked as rounded to 4 decimals within 0 .. 0,5: taken up to 4,30049 (at 4,3005
// the ratio lies a hair above the half and reads 0,5001).
bool rodTaken(double lv) { return num::round((lv + 0.7) / 10, 4) <= 0.5; }

TEST(RangeHint, TheLastValueTakenFromAnyEstimate)
{
    struct Case {
        double estimate;
        int decimals;
        double upper;
    };
    // From the bound unrounded (outward), from beyond it (inward), from far beyond it, to
    // 5 and to 3 decimals.
    for (const Case& c : {Case{4.3, 5, 4.30049}, Case{4.31, 5, 4.30049}, Case{40, 5, 4.30049}, Case{4.3, 3, 4.3}}) {
        const double upper = rangehint::greatestTaken(c.estimate, c.decimals, rodTaken);
        EXPECT_DOUBLE_EQ(upper, c.upper) << c.estimate << " " << c.decimals;
        EXPECT_TRUE(rodTaken(upper));
        EXPECT_FALSE(rodTaken(num::round(upper + std::pow(10.0, -c.decimals), c.decimals)));
    }
    // A lower bound: the least To with (4,3 + To)/10 >= 0,4999 as rounded (at 0,6985 the ratio
    // is the half, which goes to the even 0,4998).
    const auto depthTaken = [](double to) { return num::round((4.3 + to) / 10, 4) >= 0.4999; };
    EXPECT_DOUBLE_EQ(rangehint::leastTaken(0.699, 5, depthTaken), 0.69851);
}

TEST(RangeHint, AValueTakenLeadsWhereTheEstimateMissesTheRange)
{
    // Taken only within 5,0 .. 5,0002 (a narrow range the doubling steps from 4,99 would jump).
    const auto takes = [](double x) { return x >= 5 && x <= 5.0002; };
    EXPECT_DOUBLE_EQ(rangehint::greatestTaken(4.99, 5, takes), 4.99);  // nothing settled: the estimate
    EXPECT_DOUBLE_EQ(rangehint::greatestTaken(4.99, 5, takes, 5.0001), 5.0002);
    const rangehint::Span both = rangehint::takenSpan(5.001, 4.99, 5, takes, 5.0001);
    EXPECT_DOUBLE_EQ(both.lo, 5);
    EXPECT_DOUBLE_EQ(both.hi, 5.0002);
    // One bound taken seeds the other.
    const rangehint::Span seeded = rangehint::takenSpan(5.001, 5.0001, 5, takes);
    EXPECT_DOUBLE_EQ(seeded.lo, 5);
    EXPECT_DOUBLE_EQ(seeded.hi, 5.0002);
}

}  // namespace

// Rounding up and down to n decimals, as range hints write their bounds into the range.
#include "NumText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(NumRoundToward, BoundsGoIntoTheirRange)
{
    struct Case {
        double value;
        int n;
        double up, down;
    };
    for (const Case& c : {Case{1.46414, 3, 1.465, 1.464}, Case{0.06644, 3, 0.067, 0.066}, Case{-0.0004, 3, -0.0, -0.001},
                          Case{36.76964, 3, 36.77, 36.769}, Case{17.5697, 2, 17.57, 17.56}, Case{5, 0, 5, 5}}) {
        EXPECT_DOUBLE_EQ(num::roundUp(c.value, c.n), c.up) << c.value;
        EXPECT_DOUBLE_EQ(num::roundDown(c.value, c.n), c.down) << c.value;
    }
    // A value on the grid but for its binary form stays: 6·0,167 is 1,0020000000000002.
    EXPECT_DOUBLE_EQ(num::roundDown(6 * 0.167, 3), 1.002);
    EXPECT_DOUBLE_EQ(num::roundUp(0.1 + 0.2, 1), 0.3);
    EXPECT_TRUE(std::isnan(num::roundUp(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_TRUE(std::isinf(num::roundDown(std::numeric_limits<double>::infinity(), 2)));
}

#include "InputChecks.h"

#include <gtest/gtest.h>

TEST(InputChecks, RoundDigitsCountTheDecimalsOfTheGeneralText)
{
    const std::pair<double, int> cases[] = {{0.25, -2}, {0.1, -1}, {5, 0}, {0.01, -2}, {2, 0}, {0.00001, 0}, {12.125, -3}};
    for (const auto& [x, digits] : cases) EXPECT_EQ(GetRoundDigits(x), digits) << x;
}

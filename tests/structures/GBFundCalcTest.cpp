/*
 * Checks the building foundation formulas without a form: the equivalent resistivity of two
 * layers, the area text, the coating factor k and the resistance.
 */
#include "BuildFundCalc.h"
#include "NumText.h"

#include <gtest/gtest.h>

TEST(BuildFundCalc, TwoLayerPekvTakesItsCoefficientsFromTheLayersOrder)
{
    struct Case {
        double ro1, ro2, a, b;
        const char* pekv;  // "0.##"
    };
    // The order of ρ1 and ρ2 selects the coefficients. The first case is 300*(1 - exp(-0,72)) +
    // 100*(1 - exp(-0,5)) = 193,32.
    for (const Case& c : {Case{300, 100, 3.6, 0.1, "193,32"}, Case{50, 200, 110, 0.003, "52,98"}}) {
        SCOPED_TRACE(c.pekv);
        const buildfund::Coefficients k = buildfund::PekvCoefficients(c.ro1, c.ro2);
        EXPECT_DOUBLE_EQ(k.a, c.a);
        EXPECT_DOUBLE_EQ(k.b, c.b);
        EXPECT_EQ(num::format("0.##", buildfund::ComputePekv(c.ro1, c.ro2, 2, 100)), c.pekv);
    }
    // The report's exponents: −3,6·2/10 and −0,1·10/2.
    EXPECT_DOUBLE_EQ(buildfund::ExponentA(300, 100, 2, 100), -0.72);
    EXPECT_DOUBLE_EQ(buildfund::ExponentB(300, 100, 2, 100), -0.5);
}

TEST(BuildFundCalc, AreaIsTheProductToTwoDecimals)
{
    EXPECT_EQ(buildfund::AreaText(10, 12), "120");
    // 25,1001 becomes 25,1 without a trailing zero, and 30,018 rounds up to 30,02.
    EXPECT_EQ(buildfund::AreaText(5.01, 5.01), "25,1");
    EXPECT_EQ(buildfund::AreaText(6, 5.003), "30,02");
}

TEST(GBFundCalc, CoatingFactorAndResistance)
{
    // k = 1 + 3,27*100/(100*10) = 1,327; with it 0,52*1,327*100/10 = 6,9004 shows as 6,9.
    EXPECT_DOUBLE_EQ(gbfund::ComputeK(100, 100, 100), 1.327);
    EXPECT_EQ(num::general(gbfund::ComputeR(1, 100, 100)), "5,2");
    EXPECT_EQ(num::general(gbfund::ComputeR(1.327, 100, 100)), "6,9");
    // 0,52·77/10 = 4,004 and 0,52·78/10 = 4,056.
    EXPECT_EQ(num::general(gbfund::ComputeR(1, 100, 77)), "4");
    EXPECT_EQ(num::general(gbfund::ComputeR(1, 100, 78)), "4,06");
}

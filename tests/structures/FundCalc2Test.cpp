#include "FundCalc2.h"

#include <gtest/gtest.h>

TEST(FundCalc2, ResistanceAndItsLine)
{
    EXPECT_DOUBLE_EQ(fund2::Resistance(0.85, 0.3, 100, 3), 8.5);
    EXPECT_EQ(fund2::CalculationLine("0,85", "0,3", "100", "3", "8,5"), "R = 0,85 * 0,3 * 100/3 = 8,5 Ом");
}

TEST(FundCalc2, RatiosAreComparedToFourDecimals)
{
    EXPECT_TRUE(fund2::Within(0.19996, 0.2, 1.25));
    EXPECT_FALSE(fund2::Within(0.1999, 0.2, 1.25));
    EXPECT_TRUE(fund2::Within(1.25004, 0.2, 1.25));

    // p from the unrounded ρ0·Кп, H/Lв, Lв ≤ L, c/Lв, then the distances of the type.
    fund2::Inputs in{300, 1, 100, 1, 2.5, 3, 0.3, 0, 0};
    EXPECT_TRUE(fund2::Applicable(fund2::Type::SingleStand, in, 4));
    EXPECT_FALSE(fund2::Applicable(fund2::Type::SingleStand, in, 2.9999));
    EXPECT_FALSE(fund2::Applicable(fund2::Type::FourStands, in, 4));  // c/Lв 0,1 is beyond 0,07
    in.c = 0.15;
    in.a1 = 1.2;
    EXPECT_TRUE(fund2::Applicable(fund2::Type::FourStands, in, 4));
    in.ro01 = 99;
    EXPECT_FALSE(fund2::Applicable(fund2::Type::FourStands, in, 4));
    // Footings: a2/a1 within 0,6 … 1 and a2/Lв within 1,2 … 2,7; a1 of 0 never divides.
    fund2::Inputs f{300, 1, 100, 1, 2.5, 3, 0.3, 5, 4};
    EXPECT_TRUE(fund2::Applicable(fund2::Type::FourFootings, f, 4));
    f.a1 = 0;
    EXPECT_FALSE(fund2::Applicable(fund2::Type::FourFootings, f, 4));
}

TEST(FundCalc2, RangeHints)
{
    // The ratios are checked to 4 decimals: each bound is the last value of 5 decimals they take.
    EXPECT_EQ(fund2::RangeH(3), "(0,59985<=H<=3,75014)");
    EXPECT_EQ(fund2::RangeC(fund2::Type::SingleStand, 3), "(0,05985<=с<=0,60015)");
    EXPECT_EQ(fund2::RangeC(fund2::Type::FourFootings, 2), "(0,15991<=с<=0,4401)");
    // The lower bound from H/1,25, the upper the least of H/0,2, c/0,02 (0,1/5,01253 is 0,0200 to
    // 4 decimals) and L.
    EXPECT_EQ(fund2::RangeLv(fund2::Type::SingleStand, 2.5, 0.3, 0, 0, 4), "(1,99993<=Lв<=4,00005)");
    EXPECT_EQ(fund2::RangeLv(fund2::Type::FourStands, 2.5, 0.1, 4.4, 0, 10), "(1,99996<=Lв<=5,01253)");
    EXPECT_EQ(fund2::RangeLv(fund2::Type::SingleStand, 2.5, 0.3, 0, 0, 1), "?");
    EXPECT_EQ(fund2::RangeA1(fund2::Type::FourStands, 3, 0), "(1,19985<=a<=6,60015)");
    EXPECT_EQ(fund2::RangeA1(fund2::Type::FourFootings, 3, 3), "(2,99986<=a1<=5,00041)");
    EXPECT_EQ(fund2::RangeA2(2, 2), "?");
    EXPECT_EQ(fund2::RangeA2(2, 5), "(2,99975<=a2<=5,00024)");
    // A value they need that is not above 0 empties them.
    EXPECT_EQ(fund2::RangeH(0), "");
    EXPECT_EQ(fund2::RangeLv(fund2::Type::FourStands, 2.5, 0.3, 0, 0, 4), "");
    EXPECT_EQ(fund2::RangeA1(fund2::Type::SingleStand, 3, 3), "");
}

TEST(FundCalc2, CorrectionsMoveInwardOnTheMillimetreGrid)
{
    EXPECT_NEAR(fund2::Raise(0.3, 0.40004), 0.401, 1e-12);
    EXPECT_NEAR(fund2::Lower(3, 2.19996), 2.199, 1e-12);
    EXPECT_DOUBLE_EQ(fund2::Raise(0.5, 0.4), 0.5);
    EXPECT_DOUBLE_EQ(fund2::Lower(2.2004, 2.2), 2.2);
    EXPECT_DOUBLE_EQ(fund2::CapByHeight(4.5, 3.9996), 4);

    // Lв 3 → 1 on a single stand brings H = 2,5 down to 1,25.
    fund2::Dims d{2.5, 1, 0, 0};
    fund2::LinkFromLv(fund2::Type::SingleStand, d);
    EXPECT_DOUBLE_EQ(d.h, 1.25);
    // H 1 leaves Lв = 3 inside [0,8; 5]; H 0,5 brings it to 2,5; with H 10 the height caps the depth.
    for (auto [h, lv] : {std::pair{1.0, 3.0}, {0.5, 2.5}, {10.0, 4.0}}) {
        d = {h, 3, 0, 0};
        fund2::LinkFromH(d, 4);
        EXPECT_DOUBLE_EQ(d.lv, lv) << h;
    }
    // a2 drags Lв and a1 along.
    d = {2.5, 3, 2, 9};
    fund2::LinkFromA2(d, 10);
    EXPECT_NEAR(d.lv, 3.334, 1e-12);
    EXPECT_DOUBLE_EQ(d.a1, 9);
    d = {2.5, 3, 5, 2};
    fund2::LinkFromA1(fund2::Type::FourFootings, d, 10);
    EXPECT_DOUBLE_EQ(d.a2, 3);
}

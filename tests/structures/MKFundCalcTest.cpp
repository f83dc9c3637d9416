/*
 * Checks the resistance of a field of foundation bolts without any form. Distance rows are checked
 * and normalised by CheckDistanceGrid, ComputeKp turns them into the factor Kп, and ComputeField
 * takes that factor as a number among its other inputs. Rows are changed in place, and results are
 * compared as the rounded text a user would read.
 */
#include "MKFundCalc.h"
#include "NumText.h"

#include <gtest/gtest.h>

namespace {

// Returns a fresh copy, so a test can alter one value freely. The kp here belongs to bolts 0,3 m
// apart and 0,6 m long; a test that changes the distance must compute it again.
mkfund::FieldInput mkFundExample()
{
    mkfund::FieldInput in;
    in.nb = 2;
    in.n = 1;
    in.pekv = 120;
    in.l = 0.6;
    in.pb = 200;
    in.db = 0.042;
    in.dbb = 0.3;
    in.p1 = 80;
    in.s = 100;
    in.kp = 17.94;
    return in;
}

}  // namespace

TEST(MKFundCalc, WorkedExampleStepByStep)
{
    mkfund::DistanceRows rows{{"", "", "0,3", ""}};
    EXPECT_EQ(mkfund::ComputeKp(rows, 0.6), "17,94");
    EXPECT_EQ(rows[0].k, "17,94");
    const mkfund::Field f = mkfund::ComputeField(mkFundExample());
    // With 2π*0,6 = 3,77 this is 200/3,77*(ln(2,4/0,042) - ln(2,4/0,3)) + 80/3,77*ln(2,4/0,3) =
    // 104,31 + 44,13.
    EXPECT_EQ(num::general(f.rb), "148,43");
    EXPECT_EQ(num::general(f.dk), "0,0022");
    EXPECT_EQ(num::general(f.srb), "89,53");
    EXPECT_EQ(num::general(f.dekv), "0,04");
    EXPECT_EQ(num::general(f.c), "10,047");
    // 10,047*120/√100 = 120,56.
    EXPECT_EQ(num::general(f.r), "120,56");
}

TEST(MKFundCalc, DiametersThatRoundToZero)
{
    mkfund::FieldInput in = mkFundExample();
    in.pb = 2000;
    EXPECT_EQ(mkfund::ComputeDk(in), 0);
    // Closely spaced bolts in concrete much worse than the soil: Rб 133,45 and Dэ 0.
    in = mkFundExample();
    in.pb = 320;
    mkfund::DistanceRows rows{{"", "", "0,1", ""}};
    in.kp = num::parseOr(mkfund::ComputeKp(rows, 0.6), 0);
    // Dк must still be above 0, or the zero Dэ below could come from it and not from Dэ's own
    // rounding.
    ASSERT_GT(mkfund::ComputeDk(in), 0);
    const mkfund::Field f = mkfund::ComputeField(in);
    EXPECT_EQ(num::general(f.srb), "133,45");
    EXPECT_EQ(f.dekv, 0);
}

TEST(MKFundCalc, DistanceGridRules)
{
    struct Case {
        mkfund::DistanceRow in, out;
        int column;  // of the fault, 0 when the row passes
        const char* message;
    };
    const char* nonZero = "В ячейке должно быть ненулевое значение.";
    for (const Case& c : {
             // A lone Xi or Yi is itself the distance and moves to Zi, replacing the 9 in the
             // second case. With both given, a typed Zi such as 7 is dropped, since it is derived
             // from them later.
             Case{{"0,3", "", "", ""}, {"", "", "0,3", ""}, 0, ""},
             Case{{"", "0,4", "9", ""}, {"", "", "0,4", ""}, 0, ""},
             Case{{"3", "4", "7", ""}, {"3", "4", "", ""}, 0, ""},
             Case{{"", "", "", ""}, {}, 1,
                  "Заполнение хотя бы одной из ячеек строки в столбцах 2 .. 4 (Xi, Yi, Zi) обязательно."},
             Case{{"", "", "0", ""}, {}, 3, nonZero},
             Case{{"0", "", "", ""}, {}, 1, nonZero},
             Case{{"", "0", "", ""}, {}, 2, nonZero},
             Case{{"0", "0", "", ""}, {}, 1, "В одной из ячеек строки в столбцах X, Y должно быть ненулевое значение."},
             Case{{"", "", "x", ""}, {}, 3, "Ошибочное значение для числового параметра."},
         }) {
        SCOPED_TRACE(c.message);
        // A valid row stands first, so a fault must be reported at index 1. Columns count Xi as 1,
        // the bolt number being column 0.
        mkfund::DistanceRows rows{{"", "", "1", ""}, c.in};
        const mkfund::GridProblem p = mkfund::CheckDistanceGrid(rows);
        if (c.column == 0) {
            EXPECT_TRUE(p.ok());
            EXPECT_EQ(rows[1], c.out);
        } else {
            EXPECT_EQ(p.row, 1);
            EXPECT_EQ(p.column, c.column);
            EXPECT_EQ(p.message, c.message);
        }
    }
    // Xi and Yi give Zi; no row gives Kп 1.
    mkfund::DistanceRows rows{{"3", "4", "", ""}};
    mkfund::ComputeKp(rows, 0.6);
    // √(3² + 4²) = 5, written back into the row by ComputeKp.
    EXPECT_EQ(rows[0].z, "5");
    mkfund::DistanceRows none;
    EXPECT_EQ(mkfund::ComputeKp(none, 0.6), "1");
}

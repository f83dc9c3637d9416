// The arithmetic of the grid and the lattice, and the lookup of m on a small table of its own.
#include "CoefLookup.h"
#include "Database.h"
#include "Set1Calc.h"
#include "Set3Calc.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Set1Calc, SizesResistanceAndLine)
{
    struct Case {
        double a, b;
        int ng, nv;
        double s, l, r;  // with ρ = 100
    };
    for (const Case& c : {Case{3, 2, 4, 3, 72, 78, 6.51}, Case{3, 2, 1, 1, 6, 10, 28.13},
                          // S and L are rounded to 2 decimals before they enter R.
                          Case{1.111, 1.111, 2, 2, 4.94, 13.33, 27.48}}) {
        const set1::Sizes s = set1::GridSizes(c.a, c.b, c.ng, c.nv);
        EXPECT_DOUBLE_EQ(s.s, c.s) << c.ng;
        EXPECT_DOUBLE_EQ(s.l, c.l) << c.ng;
        double ro = 0;
        EXPECT_DOUBLE_EQ(set1::ComputeR(50, 2, s.s, s.l, ro), c.r) << c.ng;
        EXPECT_DOUBLE_EQ(ro, 100);
    }
    EXPECT_EQ(set1::CalculationLine("100", "72", "78", "6,51"), "R = 0,444*100 / Корень(72) + 100 /78 = 6,51 Ом");
}

TEST(Set3Calc, LatticeOfEachTypeFromOneCell)
{
    struct Case {
        int type;
        double b, a, ratio, l;
        const char *lengthCaption, *widthCaption;
    };
    for (const Case& c : {Case{1, 2, 2, 1, 8, "b - длина ячейки, м:", "а - ширина ячейки, м:"},
                          Case{2, 4, 2, 2, 14, "b/2 - длина ячейки, м:", "а - ширина ячейки, м:"},
                          Case{3, 4, 4, 1, 24, "b/2 - длина ячейки, м:", "а/2 - ширина ячейки, м:"},
                          Case{4, 6, 2, 3, 20, "b/3 - длина ячейки, м:", "а - ширина ячейки, м:"},
                          Case{5, 6, 6, 1, 48, "b/3 - длина ячейки, м:", "а/3 - ширина ячейки, м:"}}) {
        const set3::Lattice t = set3::Sizes(c.type, 2, 2);
        EXPECT_DOUBLE_EQ(t.b, c.b) << c.type;
        EXPECT_DOUBLE_EQ(t.a, c.a) << c.type;
        EXPECT_DOUBLE_EQ(t.ratio, c.ratio) << c.type;
        EXPECT_DOUBLE_EQ(t.l, c.l) << c.type;
        EXPECT_EQ(set3::LengthCaption(c.type), c.lengthCaption);
        EXPECT_EQ(set3::WidthCaption(c.type), c.widthCaption);
    }
    EXPECT_DOUBLE_EQ(set3::Sizes(4, 1, 3).ratio, 1);
    EXPECT_DOUBLE_EQ(set3::Sizes(1, 2, 3).ratio, 0.6667);
}

TEST(Set3Calc, RangeLabelsByType)
{
    struct Case {
        int type;
        double size;
        const char *length, *width;  // the length's range for w = size, the width's for c = size
    };
    // b/a is checked to 4 decimals: each bound is the last value of 5 decimals it takes.
    for (const Case& c : {Case{1, 2, "( 1,9999 =< b =< 8,0001 )", "( 0,5 =< a =< 2,0001 )"},
                          Case{2, 3, "( 1,49993 =< b/2 =< 6,00007 )", "( 1,49999 =< a =< 6,0003 )"},
                          Case{3, 2, "( 1,9999 =< b/2 =< 8,0001 )", "( 0,5 =< a/2 =< 2,0001 )"},
                          Case{4, 1, "( 0,33332 =< b/3 =< 1,33335 )", "( 0,75 =< a =< 3,00015 )"},
                          Case{5, 2, "( 1,9999 =< b/3 =< 8,0001 )", "( 0,5 =< a/3 =< 2,0001 )"}}) {
        EXPECT_EQ(set3::LengthRangeText(c.type, c.size), c.length) << c.type;
        EXPECT_EQ(set3::WidthRangeText(c.type, c.size), c.width) << c.type;
    }
}

TEST(Set3Calc, LinkKeepsTheRatioWithinOneToFour)
{
    struct Case {
        int type;
        double c, w;
        bool fromLength;
        double linked;
    };
    for (const Case& c : {Case{1, 9, 2, true, 2.25}, Case{1, 1, 2, true, 1}, Case{1, 5, 2, true, 2},
                          Case{4, 2, 1, true, 1.5}, Case{2, 1, 3, true, 2}, Case{2, 10, 4, true, 5},
                          // k·c/4 = 3·0,35/4 = 0,2625 rounds to 0,26, too small by a step: 0,27.
                          Case{4, 0.35, 0.1, true, 0.27},
                          Case{1, 2, 9, false, 9}, Case{1, 40, 5, false, 20}, Case{2, 1, 3, false, 1.5},
                          // 4·w/3 = 0,6667 rounds up to 0,67, too long: type 4 gives way by a step.
                          Case{4, 5, 1, false, 1.33}, Case{4, 5, 0.5, false, 0.66}, Case{4, 0.1, 1, false, 0.34}, Case{3, 2, 2, false, 2}}) {
        const double v = c.fromLength ? set3::LinkedWidth(c.type, c.c, c.w) : set3::LinkedLength(c.type, c.c, c.w);
        EXPECT_NEAR(v, c.linked, 1e-12) << c.type << " " << c.c << " " << c.w;
    }
}

namespace {

class LatticeLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("m.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE m (N INTEGER, Otn REAL, M REAL)"));
        for (auto [n, otn, m] : {std::tuple{1, 1.0, 0.93}, std::tuple{1, 1.5, 0.99}, std::tuple{1, 2.0, 1.09},
                                 std::tuple{1, 3.0, 1.31}, std::tuple{1, 4.0, 1.52}, std::tuple{2, 1.0, 2.4},
                                 std::tuple{2, 2.0, 2.4}, std::tuple{2, 4.0, 2.3}})
            db::exec("INSERT INTO m VALUES (?, ?, ?)", {n, otn, m});
    }
    void TearDown() override { db::close(); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(LatticeLookup, TypeExactRatioBracketedWithinIt)
{
    struct Case {
        int type;
        double ratio, m;
        int rows;
    };
    for (const Case& c : {Case{1, 2, 1.09, 1}, Case{1, 2.5, 1.2, 2}, Case{1, 3.7, 1.46, 2},
                          // Equal values need no interpolation.
                          Case{2, 1.7, 2.4, 2},
                          // Type 2 has no row at 1,5 or 3: its own rows bracket the ratio.
                          Case{2, 3, 2.35, 2}}) {
        const coef::Result r = coef::InterpolateM(c.type, c.ratio);
        ASSERT_TRUE(r.value) << r.problem.toStdString();
        EXPECT_DOUBLE_EQ(*r.value, c.m) << c.type << " " << c.ratio;
        EXPECT_EQ(r.rows, c.rows);
    }
}

// m comes out to 2 decimals however many rows give it: a stored value of more decimals is
// rounded on its node as between nodes (0,934 stood on the form for a ratio of 1).
TEST_F(LatticeLookup, StoredDecimalsBeyondTheTwoAreRoundedOnANodeToo)
{
    ASSERT_TRUE(db::exec("UPDATE m SET M = 0.934 WHERE N = 1 AND Otn = 1"));
    ASSERT_TRUE(db::exec("UPDATE m SET M = 2.3875 WHERE N = 2 AND Otn < 3"));
    struct Case {
        int type;
        double ratio, m;
        int rows;
    };
    for (const Case& c : {Case{1, 1, 0.93, 1}, Case{1, 1.25, 0.96, 2}, Case{2, 1, 2.39, 1}, Case{2, 1.5, 2.39, 2}}) {
        const coef::Result r = coef::InterpolateM(c.type, c.ratio);
        ASSERT_TRUE(r.value) << r.problem.toStdString();
        EXPECT_DOUBLE_EQ(*r.value, c.m) << c.type << " " << c.ratio;
        EXPECT_EQ(r.rows, c.rows);
    }
    EXPECT_DOUBLE_EQ(set3::ComputeR(1, 100, 1, 1, 8, 0.7, 0.02).m, 0.93);
}

TEST_F(LatticeLookup, MissingRowAroundTheRatioNamesTheTable)
{
    ASSERT_TRUE(db::exec("DELETE FROM m WHERE N = 1 AND Otn = 4"));
    const coef::Result r = coef::InterpolateM(1, 3.5);
    EXPECT_FALSE(r.value);
    // Of two types one has 4 and one not: no row the table should have, the ratio is past type 1's.
    EXPECT_EQ(r.problem, "Ошибка. В таблице коэффициентов \"m.DB\" нет ячейки для Тип = 1, Отношение = 3,5: значение "
                         "Отношение = 3,5 вне диапазона таблицы (1 .. 3).");
    // A row inside the range may go: its neighbours bracket the ratio.
    ASSERT_TRUE(db::exec("DELETE FROM m WHERE N = 1 AND Otn = 2"));
    EXPECT_DOUBLE_EQ(coef::InterpolateM(1, 2).value.value_or(-1), 1.1);
    // A type without rows has no cell, whatever its neighbours hold.
    EXPECT_FALSE(coef::InterpolateM(3, 2).value);
    const set3::Outcome o = set3::ComputeR(1, 100, 1, 3.5, 20, 0.7, 0.02);
    EXPECT_FALSE(o.found());
    EXPECT_TRUE(o.problem.contains("m.DB"));
}

TEST_F(LatticeLookup, ResistanceUsesTheFullPi)
{
    // Type 1, c = w = 2: L = 8, b/a = 1, m = 0,93.
    const set3::Outcome o = set3::ComputeR(1, 100, 1, 1, 8, 0.7, 0.02);
    ASSERT_TRUE(o.found());
    EXPECT_DOUBLE_EQ(o.m, 0.93);
    EXPECT_DOUBLE_EQ(o.r, 18.62);
    EXPECT_EQ(set3::CalculationLine("100", "8", "0,7", "0,02", "0,93", "18,62"),
              "R = 100/(2*П*8) * [Ln(8*8/(0,7*0,02)) + 0,93] = 18,62 Ом");
}

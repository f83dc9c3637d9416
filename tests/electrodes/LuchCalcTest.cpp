// The ray electrodes' lookups on small tables of their own, and their arithmetic.
#include "Database.h"
#include "LuchCalc.h"
#include "LuchUnit.h"
#include "LuchUnt1.h"
#include "NumText.h"
#include "RayStar.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LuchLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("luch.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE Kiluch1 (N INTEGER, Diam REAL, Dlina REAL, KI REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE Kiluch (N INTEGER, Dlina REAL, KI REAL)"));
        for (int n : {2, 4})
            for (double d : {0.01, 0.02})
                for (double l : {5.0, 10.0})
                    db::exec("INSERT INTO Kiluch1 (N, Diam, Dlina, KI) VALUES (?, ?, ?, ?)", {n, d, l, ki(n, d, l)});
        for (auto [n, l, k] : {std::tuple{3, 10.0, 0.85}, {3, 20.0, 0.75}, {1, 10.0, 0.864}, {1, 100.0, 0.903}, {4, 15.0, 0.5}})
            db::exec("INSERT INTO Kiluch (N, Dlina, KI) VALUES (?, ?, ?)", {n, l, k});
    }
    void TearDown() override { db::close(); }
    // Stored coefficients that no linear rule reproduces.
    static double ki(int n, double d, double l) { return 0.9 - 0.03 * n - 2.1 * d + 0.004 * l + 0.0007 * n * l; }
    static double lerp(double a, double b, double t) { return num::round(a - (a - b) * t, 3); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(LuchLookups, StarCoefficientInterpolatesLengthThenDiameterThenCount)
{
    // One row: as stored.
    EXPECT_DOUBLE_EQ(TLuchFrm1::InterpolateKI(2, 0.01, 5), ki(2, 0.01, 5));
    // Two rows: in l.
    const auto two = coef::InterpolateKIStar(2, 0.01, 7.5);
    EXPECT_EQ(two.rows, 2);
    EXPECT_DOUBLE_EQ(*two.value, lerp(ki(2, 0.01, 5), ki(2, 0.01, 10), 0.5));
    // Eight rows: l within each pair, then D, then N, each step rounded.
    const auto eight = coef::InterpolateKIStar(3, 0.015, 7.5);
    EXPECT_EQ(eight.rows, 8);
    const auto atD = [](int n, double t) {
        return lerp(lerp(ki(n, 0.01, 5), ki(n, 0.01, 10), 0.5), lerp(ki(n, 0.02, 5), ki(n, 0.02, 10), 0.5), t);
    };
    EXPECT_DOUBLE_EQ(*eight.value, lerp(atD(2, 0.5), atD(4, 0.5), 0.5));
    // A diameter below the table is held at 0,01, never extrapolated.
    EXPECT_DOUBLE_EQ(TLuchFrm1::InterpolateKI(2, 0.008, 7.5), two.value.value());
}

TEST_F(LuchLookups, StarCoefficientWithoutACellGivesTheMessage)
{
    db::exec("DELETE FROM Kiluch1 WHERE N = 4 AND Diam = 0.02 AND Dlina = 10");
    const auto r = coef::InterpolateKIStar(3, 0.015, 7.5);
    EXPECT_FALSE(r.value);
    EXPECT_TRUE(r.problem.contains("Kiluch1.DB")) << r.problem.toStdString();
    EXPECT_EQ(TLuchFrm1::InterpolateKI(3, 0.015, 7.5), -1);
}

TEST_F(LuchLookups, LayoutCoefficientBracketsWithinItsOwnRows)
{
    struct Case {
        int layout;
        double l;
        double k;  // -1: no cell
    };
    for (const Case& c : {Case{3, 12, 0.83}, {3, 20, 0.75}, {3, 10, 0.85},
                          // The 15-m row of layout 4 does not split layout 3's bracket.
                          {3, 15, 0.8},
                          // One row rounds to two decimals.
                          {1, 10, 0.86},
                          // Beyond the layout's rows: no bracket, no cell.
                          {3, 5, -1}, {1, 150, -1}, {6, 20, -1}}) {
        EXPECT_DOUBLE_EQ(TLuchForm::InterpolateKI(c.layout, c.l), c.k) << c.layout << " " << c.l;
    }
    EXPECT_TRUE(coef::InterpolateKILayout(1, 150).problem.contains("Kiluch.DB"));
}

TEST(LuchArithmetic, ResistancesAndTheFunctionOfTheCount)
{
    double ro = 0, nn = 0;
    EXPECT_DOUBLE_EQ(luch::ComputeR(100, 1, 5, 0.01, 0.7, 3, 0.8, ro), 10.85);
    EXPECT_DOUBLE_EQ(luch::ComputeR2(50, 0.5, 3, 0.8), 10.42);
    for (auto [n, v] : {std::pair{2, 0.69}, {3, 1.54}, {4, 2.46}, {100, 111.32}}) EXPECT_DOUBLE_EQ(luch::FunctionN(n), v) << n;
    EXPECT_DOUBLE_EQ(luch::ComputeRSurface(100, 1, 5, 0.01, 3, ro, nn), 17.28);
    EXPECT_DOUBLE_EQ(nn, 1.54);
}

TEST(LuchArithmetic, AnglesOfTheStars)
{
    EXPECT_EQ(draw::SurfaceStarAngles(3), (std::vector<double>{60, 180, 300}));
    EXPECT_EQ(draw::SurfaceStarAngles(4), (std::vector<double>{0, 90, 180, 270}));
    const std::vector<double> seven = draw::SurfaceStarAngles(7);
    EXPECT_DOUBLE_EQ(seven[0], 25.713);
    EXPECT_DOUBLE_EQ(seven[3], 180);
    EXPECT_EQ(draw::BuriedStarAngles(5), (std::vector<double>{36, 108, 180, 252, 324}));
    // The colours of N = 3: 60° colour 2, 180° colour 1, 300° colour 6; N = 6 draws 60° in colour 3.
    EXPECT_EQ(draw::StarRayColour(60, 3), 2);
    EXPECT_EQ(draw::StarRayColour(300, 3), 6);
    EXPECT_EQ(draw::StarRayColour(60, 6), 3);
}

#include "CoefLookup.h"
#include "Database.h"
#include "NumText.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const double Ls[] = {5, 10, 20}, Hs[] = {1, 3}, Ps[] = {0.5, 5}, Ds[] = {0.02, 0.04};

// A stored value that no linear rule reproduces, with five decimals.
double storedA(double l, double h, double p, double d)
{
    return num::round(1 / (l + 0.7 * h * p) + std::sqrt(p) * d * 3.3 + h * h / (l * 97.0), 5);
}

class CoefLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("coef.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE vz2land (D REAL, L REAL, H1 REAL, P1_P2 REAL, A REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE vert_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE Psr (H_L REAL, D_L REAL, Psr REAL)"));
        // Shuffled insertion order: the query's ordering must not depend on it.
        for (double d : Ds)
            for (double p : Ps)
                for (double h : Hs)
                    for (double l : Ls)
                        db::exec("INSERT INTO vz2land (D, L, H1, P1_P2, A) VALUES (?, ?, ?, ?, ?)",
                                 {d, l, h, p, storedA(l, h, p, d)});
        for (auto [hl, dl, v] : {std::tuple{0.0, 0.001, 7.949}, {0.0, 0.01, 6.101}, {0.5, 0.001, 7.3}, {0.5, 0.01, 5.5}})
            db::exec("INSERT INTO Psr (H_L, D_L, Psr) VALUES (?, ?, ?)", {hl, dl, v});
    }
    void TearDown() override { db::close(); }
    QTemporaryDir dir;
};

double lerp(double va, double vb, double t) { return num::round(va - (va - vb) * t, 3); }

}  // namespace

TEST_F(CoefLookup, OneNodeGivesTheStoredValueUnrounded)
{
    const auto r = coef::InterpolateCoefA(0.02, 10, 3, 5);
    EXPECT_EQ(r.rows, 1);
    ASSERT_TRUE(r.value);
    EXPECT_DOUBLE_EQ(*r.value, storedA(10, 3, 5, 0.02));
}

TEST_F(CoefLookup, TwoRowsInterpolateAlongTheBracketedKey)
{
    const auto r = coef::InterpolateCoefA(0.02, 7.5, 3, 5);
    EXPECT_EQ(r.rows, 2);
    EXPECT_DOUBLE_EQ(*r.value, lerp(storedA(5, 3, 5, 0.02), storedA(10, 3, 5, 0.02), 0.5));
    // Outside the table a key is held at its edge.
    const auto edge = coef::InterpolateCoefA(0.02, 25, 3, 5);
    EXPECT_EQ(edge.rows, 1);
    EXPECT_DOUBLE_EQ(*edge.value, storedA(20, 3, 5, 0.02));
    EXPECT_DOUBLE_EQ(*coef::InterpolateCoefA(0.01, 7.5, 0.5, 5).value, *coef::InterpolateCoefA(0.02, 7.5, 1, 5).value);
}

TEST_F(CoefLookup, SixteenRowsFollowTheOrderDThenRatioThenThicknessThenLength)
{
    const double l = 7.3, h = 1.9, p = 3.7, d = 0.027;
    const auto r = coef::InterpolateCoefA(d, l, h, p);
    EXPECT_EQ(r.rows, 16);
    const auto t = [](double x, double a, double b) { return (x - a) / (b - a); };
    auto alongD = [&](double ll, double hh, double pp) {
        return lerp(storedA(ll, hh, pp, 0.02), storedA(ll, hh, pp, 0.04), t(d, 0.02, 0.04));
    };
    auto alongP = [&](double ll, double hh) { return lerp(alongD(ll, hh, 0.5), alongD(ll, hh, 5), t(p, 0.5, 5)); };
    auto alongH = [&](double ll) { return lerp(alongP(ll, 1), alongP(ll, 3), t(h, 1, 3)); };
    const double expected = lerp(alongH(5), alongH(10), t(l, 5, 10));
    ASSERT_TRUE(r.value);
    EXPECT_DOUBLE_EQ(*r.value, expected);
    // Eight rows: the three bracketed keys, the fourth on a node.
    const auto eight = coef::InterpolateCoefA(0.04, l, h, p);
    EXPECT_EQ(eight.rows, 8);
    auto p8 = [&](double ll, double hh) {
        return lerp(storedA(ll, hh, 0.5, 0.04), storedA(ll, hh, 5, 0.04), t(p, 0.5, 5));
    };
    auto h8 = [&](double ll) { return lerp(p8(ll, 1), p8(ll, 3), t(h, 1, 3)); };
    EXPECT_DOUBLE_EQ(*eight.value, lerp(h8(5), h8(10), t(l, 5, 10)));
}

TEST_F(CoefLookup, KeysGoIntoTheQueryAsNumbersWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::Russian));
    const auto r = coef::InterpolateCoefA(0.02, 10, 3, 0.5);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(r.rows, 1);
    EXPECT_DOUBLE_EQ(*r.value, storedA(10, 3, 0.5, 0.02));
}

TEST_F(CoefLookup, NoCellGivesNoValueAndAMessageNamingTableAndArgument)
{
    db::exec("DELETE FROM vz2land WHERE L = 10 AND H1 = 3 AND P1_P2 = 5 AND D = 0.04");
    const auto r = coef::InterpolateCoefA(0.03, 7.5, 2, 3);
    EXPECT_FALSE(r.value);
    EXPECT_DOUBLE_EQ(coef::lookupValue(coef::vz2land(), {7.5, 2, 3, 0.03}), -1);
    EXPECT_TRUE(r.problem.contains("\"vz2land.DB\" нет ячейки для L, м = 7,5, H, м = 2, р1/р2 = 3, D, м = 0,03: "))
        << r.problem.toStdString();
    // The row of the cell that is not there.
    EXPECT_TRUE(r.problem.endsWith(": нет строки L, м = 10, H, м = 3, р1/р2 = 5, D, м = 0,04.")) << r.problem.toStdString();
    // A row at a new D in one group: D is bracketed over the whole table, so the cell around it
    // asks the other groups for that D too.
    db::exec("INSERT INTO vz2land (D, L, H1, P1_P2, A) VALUES (0.03, 10, 1, 0.5, 0.5)");
    const auto across = coef::InterpolateCoefA(0.035, 7.5, 1, 0.5);
    EXPECT_FALSE(across.value);
    EXPECT_TRUE(across.problem.endsWith(": нет строки L, м = 5, H, м = 1, р1/р2 = 0,5, D, м = 0,03.")) << across.problem.toStdString();
    EXPECT_EQ(across.rows, 3);

    const auto empty = coef::InterpolatePeP2(1, 0.5);
    EXPECT_EQ(empty.rows, 0);
    EXPECT_FALSE(empty.value);
    EXPECT_EQ(empty.problem, "Ошибка. В таблице коэффициентов \"vert_2land1.db\" нет ячейки для p1э/p2э = 1, "
                             "(H1э-To)/L = 0,5: таблица пуста.");
}

TEST_F(CoefLookup, DeepElectrodeTableRoundsOnlyTheFinalValue)
{
    // H_L = 1/4 = 0.25, D_L = 0.022/4 = 0.0055: four rows.
    const auto r = coef::InterpolatePsr(1, 4, 0.022);
    EXPECT_EQ(r.rows, 4);
    const double td = (0.0055 - 0.001) / (0.01 - 0.001);
    const double a = 7.949 - (7.949 - 6.101) * td, b = 7.3 - (7.3 - 5.5) * td;
    EXPECT_DOUBLE_EQ(*r.value, num::round(a - (a - b) * 0.5, 2));
    // D_L below 0.001 is raised to it; a node gives the stored value.
    EXPECT_DOUBLE_EQ(*coef::InterpolatePsr(0, 4, 0.0001).value, 7.949);
    db::exec("DELETE FROM Psr");
    EXPECT_DOUBLE_EQ(coef::lookupValue(coef::psr(), {0.25, 0.0055}), 0);
}

// The two-layer foundation tables on small fixtures of their own.
class FoundationLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("fund.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE vert_2land (P1_P2 REAL, H_Lv REAL, Pe_P2 REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE fund1_land2 (C_Lv REAL, R1 REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE fund4_land2 (A_Lv REAL, C_Lv REAL, R1 REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE fund4gr_land2 (A2_Lv REAL, A2_A1 REAL, C_Lv REAL, R1 REAL)"));
        for (auto [p, h, v] : {std::tuple{1.0, 0.2, 1.0}, {1.0, 1.25, 1.0}, {5.0, 0.2, 1.9}, {5.0, 1.25, 1.1}})
            db::exec("INSERT INTO vert_2land VALUES (?, ?, ?)", {p, h, v});
        for (auto [c, v] : {std::pair{0.02, 0.7554}, {0.2, 0.4}}) db::exec("INSERT INTO fund1_land2 VALUES (?, ?)", {c, v});
        for (auto [a, c, v] : {std::tuple{0.4, 0.02, 0.35}, {0.4, 0.07, 0.3}, {2.2, 0.02, 0.2}, {2.2, 0.07, 0.15}})
            db::exec("INSERT INTO fund4_land2 VALUES (?, ?, ?)", {a, c, v});
        // Equal along C_Lv, so each half's pairs give the stored value; the halves along A2_A1
        // then carry a fourth decimal.
        for (auto [a, b, v] : {std::tuple{1.2, 0.6, 0.1}, {1.2, 1.0, 0.109}, {2.7, 0.6, 0.304}, {2.7, 1.0, 0.306}})
            for (double c : {0.08, 0.22}) db::exec("INSERT INTO fund4gr_land2 VALUES (?, ?, ?, ?)", {a, b, c, v});
    }
    void TearDown() override { db::close(); }
    QTemporaryDir dir;
};

TEST_F(FoundationLookups, CountsWeightsAndEdges)
{
    // Four rows of ρэ/ρ2: along H_Lv first, then along P1_P2.
    auto r = coef::InterpolateVert2Land(3, 0.725);
    EXPECT_EQ(r.rows, 4);
    EXPECT_DOUBLE_EQ(*r.value, num::round(1.0 - (1.0 - 1.5) * 0.5, 3));
    // Beyond the greatest ratio the edge holds.
    EXPECT_DOUBLE_EQ(*coef::InterpolateVert2Land(60, 0.2).value, 1.9);
    EXPECT_DOUBLE_EQ(*coef::InterpolateKf1(0.11).value, num::round(0.7554 - (0.7554 - 0.4) * 0.5, 3));
    EXPECT_DOUBLE_EQ(*coef::InterpolateKf1(0.02).value, 0.7554);
    r = coef::InterpolateKf4(1.3, 0.045);
    EXPECT_EQ(r.rows, 4);
    EXPECT_DOUBLE_EQ(*r.value, num::round(0.325 - (0.325 - 0.175) * 0.5, 3));
}

TEST_F(FoundationLookups, EightFootingRowsKeepTheirHalvesUnrounded)
{
    // A2_A1 0,76 (weight 0,4) gives the halves 0,1036 and 0,3048; A2_Lv 2,25 (weight 0,7)
    // gives 0,24444 → 0,244. Rounded halves (0,104 and 0,305) would give 0,245.
    const auto r = coef::InterpolateKf4gr(2.25, 0.76, 0.15);
    EXPECT_EQ(r.rows, 8);
    EXPECT_DOUBLE_EQ(*r.value, 0.244);
}

TEST_F(FoundationLookups, EmptiedTablesGiveTheirNoCellValueAndMessage)
{
    for (const char* t : {"vert_2land", "fund1_land2", "fund4_land2", "fund4gr_land2"})
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1").arg(t)));
    EXPECT_EQ(coef::lookupValue(coef::vert2land(), {3, 0.5}), -1);
    EXPECT_EQ(coef::lookupValue(coef::fund1land2(), {0.1}), 0);
    EXPECT_EQ(coef::lookupValue(coef::fund4land2(), {1, 0.05}), -1);
    EXPECT_EQ(coef::lookupValue(coef::fund4grland2(), {2, 0.8, 0.1}), -1);
    const auto r = coef::InterpolateKf4(1, 0.05);
    EXPECT_FALSE(r.value);
    EXPECT_TRUE(r.problem.contains("\"fund4_land2.db\"")) << r.problem.toStdString();
}

TEST_F(CoefLookup, InputResistanceInterpolatesOverLThenRpRoundingOnlyTheEnd)
{
    ASSERT_TRUE(db::exec("CREATE TABLE Z15 (L REAL, Rp REAL, Zo REAL)"));
    // Inserted against the grid's order: the four rows must still pair up by L, then Rp.
    for (auto [l, rp, zo] : {std::tuple{2.0, 0.5, 0.9}, {2.0, 0.25, 0.6}, {1.0, 0.5, 0.7}, {1.0, 0.25, 0.4}})
        db::exec("INSERT INTO Z15 (L, Rp, Zo) VALUES (?, ?, ?)", {l, rp, zo});
    const coef::Table* z15 = coef::inputResistance(QStringLiteral("Z15"));
    ASSERT_TRUE(z15);
    EXPECT_FALSE(coef::inputResistance(QStringLiteral("Z16")));
    // t = 0,4 along Rp (0,52 and 0,72), then u = 0,3 along L: 0,58, not rounded on the way.
    const auto four = coef::lookup(*z15, {1.3, 0.35});
    EXPECT_EQ(four.rows, 4);
    EXPECT_DOUBLE_EQ(*four.value, 0.58);
    EXPECT_DOUBLE_EQ(*coef::lookup(*z15, {1.0, 0.5}).value, 0.7);
    EXPECT_DOUBLE_EQ(*coef::lookup(*z15, {1.5, 0.25}).value, 0.5);

    // With two corners gone the cell's remaining rows differ in both keys: no value, both named.
    db::exec("DELETE FROM Z15 WHERE (L = 1 AND Rp = 0.5) OR (L = 2 AND Rp = 0.25)");
    const auto broken = coef::lookup(*z15, {1.5, 0.35});
    EXPECT_FALSE(broken.value);
    EXPECT_TRUE(broken.problem.endsWith(": нет строк L, км = 1, Rпер., Ом км = 0,5; L, км = 2, Rпер., Ом км = 0,25."))
        << broken.problem.toStdString();
}

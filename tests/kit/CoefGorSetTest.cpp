// The lookups of the horizontal grids in multi-layer soil over small tables whose values are
// linear in the keys, so that every interpolated value is known; the pair steps and the final
// value are rounded to 3 decimals, the eight-row halves not.
#include "CoefLookup.h"
#include "Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a new SQLite store holding four small tables. Every table is a full product of
// two nodes per key, so a lookup uses one row on a node and twice as many for each key that falls
// between nodes: up to four with two keys, eight with three.
class GorSetLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no lookup runs against a store
        // that did not open.
        ASSERT_TRUE(db::open(dir.filePath("gorset.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE gor_setka (P1_P2 REAL, L_S REAL, H_T_S REAL, Pe_P2 REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE gorset1_A (D_S REAL, M INTEGER, A REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE gorset1_dH (T_S REAL, M INTEGER, DH REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE gorset1_Pe (P1_P2 REAL, M INTEGER, H_T_S REAL, Pe_P2 REAL)"));
        // The row 1, 4, 0.1 stores 0.1 + 0.04 + 0.1 = 0.24.
        for (double p : {1.0, 2.0})
            for (double l : {4.0, 6.0})
                for (double h : {0.1, 0.2}) db::exec("INSERT INTO gor_setka VALUES (?, ?, ?, ?)", {p, l, h, 0.1 * p + 0.01 * l + h});
        // The 0.00001 tail shows where rounding happens: a node returns 0.35001 as stored, while
        // halfway along m 0.40001 becomes 0.4.
        for (double d : {0.0005, 0.001})
            for (int m : {3, 4}) db::exec("INSERT INTO gorset1_A VALUES (?, ?, ?)", {d, m, 100 * d + 0.1 * m + 0.00001});
        // At t 0.01 the rows hold 0.68 and 0.76; m 10 lies a quarter of the way from 8 to 16,
        // giving 0.7.
        for (double t : {0.01, 0.02})
            for (int m : {8, 16}) db::exec("INSERT INTO gorset1_dH VALUES (?, ?, ?)", {t, m, 0.5 + 10 * t + 0.01 * m});
        for (double p : {1.0, 2.0})
            for (int m : {4, 8})
                for (double h : {0.02, 0.04}) db::exec("INSERT INTO gorset1_Pe VALUES (?, ?, ?, ?)", {p, m, h, 0.1 * p + 0.01 * m + h});
    }
    // Runs before the fixture's members are destroyed, so the store is closed by the time dir
    // removes its folder.
    void TearDown() override { db::close(); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(GorSetLookups, RowCountsOfEachTable)
{
    struct Case {
        const char* what;
        coef::Result r;
        int rows;
        double value;
    };
    // The lookups run while this array is being filled, so the tables must already be complete.
    const Case cases[] = {
        {"grid, one node", coef::InterpolateGorSetkaPeP2(1, 4, 0.1), 1, 0.24},
        {"grid, along H", coef::InterpolateGorSetkaPeP2(1, 4, 0.15), 2, 0.29},
        {"grid, along L and H", coef::InterpolateGorSetkaPeP2(1, 5, 0.15), 4, 0.3},
        // Pairs 0,263 0,283 0,363 0,383; halves 0,278 and 0,378 unrounded; 0,328.
        {"grid, all three", coef::InterpolateGorSetkaPeP2(1.5, 5.5, 0.1234), 8, 0.328},
        {"grid, below the table", coef::InterpolateGorSetkaPeP2(0.1, 4, 0.1), 1, 0.24},
        {"Aп stored unrounded", coef::InterpolateGorSet1Ap(0.0005, 3), 1, 0.35001},
        {"Aп halfway along m", coef::InterpolateGorSet1Ap(0.0005, 3.5), 2, 0.4},
        {"Aп four rows", coef::InterpolateGorSet1Ap(0.00075, 3.5), 4, 0.425},
        {"dH at m 10", coef::InterpolateGorSet1DH(0.01, 10), 2, 0.7},
        {"dH four rows", coef::InterpolateGorSet1DH(0.015, 10), 4, 0.75},
        {"ρэ/ρ2э one node", coef::InterpolateGorSet1PeP2(1, 4, 0.02), 1, 0.16},
        {"ρэ/ρ2э along H", coef::InterpolateGorSet1PeP2(1, 4, 0.03), 2, 0.17},
        {"ρэ/ρ2э along m and H", coef::InterpolateGorSet1PeP2(1, 6, 0.03), 4, 0.19},
        {"ρэ/ρ2э all three", coef::InterpolateGorSet1PeP2(1.5, 6, 0.03), 8, 0.24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.rows, c.rows) << c.what;
        // Stops before the dereference below, which needs a value to be present.
        ASSERT_TRUE(c.r.value) << c.what;
        EXPECT_DOUBLE_EQ(*c.r.value, c.value) << c.what;
    }
}

TEST_F(GorSetLookups, AMissingRowIsNoCellWithTheTablesName)
{
    // Only one corner goes. Its key values remain in other rows, so the brackets stay the same and
    // the cell around 1.5, 5, 0.15 has seven of its eight rows.
    db::exec("DELETE FROM gor_setka WHERE P1_P2 = 2 AND L_S = 6 AND H_T_S = 0.2");
    db::exec("DELETE FROM gorset1_A WHERE D_S = 0.001 AND M = 4");
    db::exec("DELETE FROM gorset1_dH WHERE T_S = 0.02 AND M = 16");
    db::exec("DELETE FROM gorset1_Pe WHERE P1_P2 = 2 AND M = 8 AND H_T_S = 0.04");
    const std::pair<coef::Result, const char*> cases[] = {
        {coef::InterpolateGorSetkaPeP2(1.5, 5, 0.15), "gor_setka.DB"},
        {coef::InterpolateGorSet1Ap(0.00075, 3.5), "gorset1_A.DB"},
        {coef::InterpolateGorSet1DH(0.015, 10), "gorset1_dH.DB"},
        {coef::InterpolateGorSet1PeP2(1.5, 6, 0.03), "gorset1_Pe.DB"},
    };
    for (const auto& [r, table] : cases) {
        EXPECT_FALSE(r.value) << table;
        EXPECT_TRUE(r.problem.contains(QLatin1String(table))) << r.problem.toStdString();
    }
    // lookupValue returns a plain number, so the missing cell shows up as -1 for this table.
    EXPECT_DOUBLE_EQ(coef::lookupValue(coef::gorSetka(), {1.5, 5, 0.15}), -1);
    // The rows left still serve a cell they fully hold.
    EXPECT_DOUBLE_EQ(*coef::InterpolateGorSetkaPeP2(1, 5, 0.15).value, 0.3);
}

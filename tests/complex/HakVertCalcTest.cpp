/*
 * Runs the calculation without any window: worked numbers for both formulas of one electrode, the
 * utilisation tables, the conductor's length, and the refusals. Each test gets a fresh SQLite file
 * with a few hand-made cells, so the expected numbers follow from the rows inserted here. Tests
 * that compute start from one set of inputs with a known result, change a field or empty a table,
 * and compute again. Evaluate, the fitting step, marks a refused condition as violated and a met
 * requirement as success.
 */
#include "NumText.h"
#include "CoefLookup.h"
#include "Database.h"
#include "HakVertCalc.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

layers::LayerRows hakVertGrid(double ro, double h)
{
    // The thickness gets a decimal comma, as in the layer grids. The coefficient is the text 1, so
    // the given resistivity and the one after the coefficient are the same string.
    const QString r = QString::number(ro), t = QString::number(h).replace('.', ',');
    return {layers::LayerRow{QStringLiteral("суглинок"), r, "1", r, t, {}, {}}};
}

// The ratio and utilisation tables with the cells the worked case reads.
struct HakVertCalcTest : ::testing::Test {
    // gtest builds a new fixture for each test and runs TearDown before the members are destroyed,
    // so the database is closed before its folder is deleted.
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("hakvert.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE vert_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE gor_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)"));
        for (const char* t : {"Kivz", "KIGZ"})
            ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE %1 (Razm TEXT, N INTEGER, Otnosh REAL, KI REAL)").arg(t)));
        // One uniform layer makes P1/P2 equal to 1, so this single cell yields ρэ = 1 · 100 for
        // the electrodes and, from the next table, 1 · 150 for the conductor.
        db::exec("INSERT INTO vert_2land1 VALUES (1, 1, 1)");
        db::exec("INSERT INTO gor_2land1 VALUES (1, 1, 1)");
        db::exec("INSERT INTO Kivz VALUES ('ряд', 3, 2.2, 0.8)");
        db::exec("INSERT INTO KIGZ VALUES ('ряд', 3, 2.2, 0.9)");
    }
    void TearDown() override { db::close(); }

    // Three electrodes 3 m long, d 0,054, in fill of 0,15 and 20 Ом м, C 0,2, 6,6 m apart in a
    // row; ρэ_в 100 and ρэ_г 150 (one thick layer each); a conductor of 0,01 at 0,5 m.
    static hakvert::Inputs inputs()
    {
        hakvert::Inputs in;
        in.nv = 3;
        in.placement = stand::Row;
        in.lv = 3;
        in.dv = 0.054;
        in.t = 0.5;
        in.s = 6.6;
        in.dg = 0.01;
        in.c = 0.2;
        in.da = 0.15;
        in.ro0n = 20;
        in.kpn = 1;
        in.rowsV = hakVertGrid(100, 30);
        in.rowsG = hakVertGrid(150, 30);
        in.vert.kHras = 2;
        in.gor.kHras = 1;
        in.gor.hMax = 100;
        return in;
    }
};

}  // namespace

TEST_F(HakVertCalcTest, WorkedValuesOfBothFormulasAndTheDevice)
{
    // First formula: 0,2/(2π·3) · [100·4,075 + 20·5,097 − 20·4,075] = 0,01061 · 428 = 4,54.
    EXPECT_DOUBLE_EQ(num::round(hakvert::ElectrodeResistance(0, 0.2, 3, 0.054, 0.15, 100, 20), 2), 4.54);
    EXPECT_DOUBLE_EQ(num::round(hakvert::ElectrodeResistance(1, 0.2, 3, 0.054, 0.15, 100, 20), 2), 4.87);
    const hakvert::Result r = hakvert::Compute(inputs());
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_DOUBLE_EQ(r.eqV.pe, 100);
    EXPECT_DOUBLE_EQ(r.rv1, 4.54);
    EXPECT_DOUBLE_EQ(r.kiv, 0.8);
    // The rounded rв goes on: 4,54/(3·0,8) = 1,8917, kept as 1,89. Likewise 18,92/0,9 gives the
    // 21,02 below.
    EXPECT_DOUBLE_EQ(r.rv, 1.89);
    EXPECT_DOUBLE_EQ(r.lg, 13.2);
    EXPECT_DOUBLE_EQ(r.eqG.pe, 150);
    EXPECT_DOUBLE_EQ(r.rg1, 18.92);
    EXPECT_DOUBLE_EQ(r.kig, 0.9);
    EXPECT_DOUBLE_EQ(r.rg, 21.02);
    // R from the rounded Rв and Rг: 1,89·21,02/22,91 (the whole ones gave 1,74).
    EXPECT_DOUBLE_EQ(r.r, 1.73);
    // The fill's coefficient enters through ρн = ρ0н·Кпн.
    hakvert::Inputs in = inputs();
    in.ro0n = 10;
    in.kpn = 2;
    EXPECT_DOUBLE_EQ(hakvert::Compute(in).rv1, 4.54);
}

TEST_F(HakVertCalcTest, FourUtilisationRowsInterpolateAlongBothKeys)
{
    db::exec("DELETE FROM Kivz");
    for (auto [n, o, k] : {std::tuple{4, 2.0, 0.7}, {4, 3.0, 0.8}, {6, 2.0, 0.6}, {6, 3.0, 0.7}})
        db::exec("INSERT INTO Kivz VALUES ('ряд', ?, ?, ?)", {n, o, k});
    // Five electrodes at 2,5 fall between both keys: 0,75 for 4 and 0,65 for 6, so 0,7 in the
    // middle. SQLite ignores case in table names, so kivz and Kivz are one table.
    const coef::Result r = coef::utilisation({QStringLiteral("kivz"), stand::Row, 5, 2.5, stand::Contour, {}});
    ASSERT_TRUE(r.value);
    EXPECT_DOUBLE_EQ(*r.value, 0.7);
}

TEST_F(HakVertCalcTest, ConductorLengthByPlacement)
{
    struct Case {
        QString placement;
        int nv;
        stand::RowSize size;
        double lg;
    };
    // Counted in gaps of 6,6 m: a row has N − 1, a closed contour N, and rows have (b−1)·a +
    // (a−1)·b, so 3 by 2 gives 7 and 3 by 4 gives 17. Seven electrodes without a row size give
    // length 0.
    for (const Case& c : {Case{stand::Row, 3, {}, 13.2}, Case{stand::Contour, 4, {}, 26.4}, Case{stand::Rows, 6, {3, 2}, 46.2},
                          Case{stand::Rows, 12, {3, 4}, 112.2}, Case{stand::Rows, 7, {}, 0}}) {
        hakvert::Inputs in = inputs();
        in.placement = c.placement;
        in.nv = c.nv;
        in.rowSize = c.size;
        EXPECT_NEAR(twomodel::ConductorLength(in), c.lg, 1e-9) << c.placement.toStdString() << ' ' << c.nv;
    }
}

TEST_F(HakVertCalcTest, AMissingCoefficientOrRatioCellGivesNoResult)
{
    db::exec("DELETE FROM Kivz");
    hakvert::Result r = hakvert::Compute(inputs());
    EXPECT_EQ(r.problem, hakvert::ElectrodesKIMessage() + " В таблице коэффициентов \"Kivz.DB\" нет ячейки для Размещение = ряд, "
                                                          "Количество, шт. = 3, Отношение = 2,2: таблица пуста.");
    EXPECT_DOUBLE_EQ(r.r, 0);
    EXPECT_TRUE(hakvert::Evaluate(inputs(), 1000, stand::Settings{}).violated);
    // Put back so that the conductor's coefficient is the only cell missing in the next step.
    db::exec("INSERT INTO Kivz VALUES ('ряд', 3, 2.2, 0.8)");
    db::exec("DELETE FROM KIGZ");
    EXPECT_EQ(hakvert::Compute(inputs()).problem, hakvert::ConductorKIMessage() + " В таблице коэффициентов \"KIGZ.DB\" нет ячейки "
                                                                                  "для Размещение = ряд, Количество, шт. = 3, "
                                                                                  "Отношение = 2,2: таблица пуста.");
    db::exec("INSERT INTO KIGZ VALUES ('ряд', 3, 2.2, 0.9)");
    db::exec("DELETE FROM gor_2land1");
    r = hakvert::Compute(inputs());
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.conductorDone);
    EXPECT_DOUBLE_EQ(r.r, 0);
}

TEST_F(HakVertCalcTest, TheDevicesOwnConditionsInTheirOrder)
{
    hakvert::Inputs in = inputs();
    const hakvert::Result ok = hakvert::Compute(in);
    const auto check = [&](const hakvert::Inputs& i) { return hakvert::CheckModels(i, ok.modelV, ok.modelG, 13.2); };
    EXPECT_TRUE(check(in).isEmpty()) << check(in).toStdString();
    in.t = 0.49;
    EXPECT_EQ(check(in), hakvert::DepthMessage());
    in.t = 0.5;
    in.dv = in.da = 0.1;  // equal diameters fail before the 0,15 rule
    EXPECT_EQ(check(in), hakvert::FillDiameterMessage());
    in.dv = 0.054;
    in.da = 0.149;
    EXPECT_EQ(check(in), hakvert::FillMinimumMessage());
    // Both ends of 2,2 to 6 belong to the range. In doubles 6.6 / 3 comes out just under 2.2, so a
    // bare comparison of the quotient would refuse the lower end.
    for (auto [s, pass] : {std::pair{6.6, true}, {18.0, true}, {18.01, false}, {6.59, false}})
        EXPECT_EQ(hakvert::RatioInRange(s / 3), pass) << s;
    // A fitting step refuses the same conditions without computing.
    const stand::Settings settings;
    in = inputs();
    EXPECT_FALSE(hakvert::Evaluate(in, 5, settings).violated);
    EXPECT_TRUE(hakvert::Evaluate(in, 5, settings).success);
    // The device's 1,73 Ом meets a requirement of 5 but not one of 1,7.
    EXPECT_FALSE(hakvert::Evaluate(in, 1.7, settings).success);
    // The unary plus turns each lambda into a plain function pointer, which gives the list one
    // element type. The empty sh checked at the end shows that the refusal came before a model was
    // built.
    for (auto change : {+[](hakvert::Inputs& i) { i.t = 0.4; }, +[](hakvert::Inputs& i) { i.da = 0.054; },
                        +[](hakvert::Inputs& i) { i.s = 18.1; }, +[](hakvert::Inputs& i) { i.nv = 101; }}) {
        hakvert::Inputs bad = inputs();
        change(bad);
        const hakvert::FitEval e = hakvert::Evaluate(bad, 1000, settings);
        EXPECT_TRUE(e.violated);
        EXPECT_TRUE(e.result.modelV.sh.isEmpty());
    }
}

/*
 * Checks the resistance of a row of concrete stands joined by a horizontal conductor against a
 * small database built anew for each test. inputs() gives a worked example, and the tests change a
 * field or delete table cells to reach a certain path. Compute reduces the soil to one model for
 * the stands and another for the conductor, looks up ρэ/ρ2э and the utilisation factors, and joins
 * the two resistances. The lookups read the one open database, so a deleted cell stays missing for
 * the rest of that test.
 */
#include "NumText.h"
#include "FundSvNCalc.h"
#include "Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only the thickness gets a decimal comma; the resistivities passed in this file are whole numbers
// and need none.
layers::LayerRows fundSvnGrid(std::initializer_list<std::pair<double, double>> layers)
{
    layers::LayerRows rows;
    int i = 0;
    for (auto [ro, h] : layers) {
        const QString r = QString::number(ro), t = QString::number(h).replace('.', ',');
        rows << layers::LayerRow{QStringLiteral("слой %1").arg(++i), r, "1", r, t, {}, {}};
    }
    return rows;
}

// The ratio and utilisation tables with the cells the cases read.
struct FundSvNCalcTest : ::testing::Test {
    // Members are destroyed after TearDown, so the database is closed before its folder is
    // deleted.
    QTemporaryDir dir;
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no case runs without the database and
        // its tables.
        ASSERT_TRUE(db::open(dir.filePath("fundsvn.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE vert_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE gor_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)"));
        for (const char* t : {"Kivz", "KIGZ"})
            ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE %1 (Razm TEXT, N INTEGER, Otnosh REAL, KI REAL)").arg(t)));
        for (auto [p, h, v] : {std::tuple{1.0, 0.5, 1.0}, {1.0, 1.0, 1.0}, {2.0, 0.5, 1.6}, {2.0, 1.0, 1.4}})
            db::exec("INSERT INTO vert_2land1 VALUES (?, ?, ?)", {p, h, v});
        for (auto [p, h, v] : {std::tuple{1.0, 0.0, 1.0}, {1.0, 0.5, 1.0}, {2.0, 0.0, 1.6}, {2.0, 0.5, 1.2}})
            db::exec("INSERT INTO gor_2land1 VALUES (?, ?, ?)", {p, h, v});
        // One cell for each factor: 5 stands at S/Lв = 3/3 = 1.
        db::exec("INSERT INTO Kivz VALUES ('ряд', 5, 1, 0.75)");
        db::exec("INSERT INTO KIGZ VALUES ('ряд', 5, 1, 0.7)");
    }
    void TearDown() override { db::close(); }

    // Five stands of c 0,3 in a row, 3 m apart and 3 m deep, a conductor of 0,016 at 0,7 m.
    static fundsvn::Inputs inputs()
    {
        fundsvn::Inputs in;
        in.nv = 5;
        in.placement = stand::Row;
        in.kb = 1.75;
        in.lv = 3;
        in.dv = fundsvn::StandDiameter(0.3, 0);
        in.t = 0.7;
        in.s = 3;
        in.dg = 0.016;
        in.rowsV = in.rowsG = fundSvnGrid({{100, 3}, {50, 20}});
        // The stands' model reaches 2*3 = 6 m and the conductor's 1*12 + 0,7 = 12,7 m. The 23 m of
        // soil hold both, and the limit of 100 m does not cut in.
        in.vert.kHras = 2;
        in.gor.kHras = 1;
        in.gor.hMax = 100;
        return in;
    }
};

}  // namespace

TEST_F(FundSvNCalcTest, StandsAndConductorThroughBothModels)
{
    // A circle with the area of a 0,3 square has the diameter 2*0,3/√π = 0,3385, one with its
    // perimeter 4*0,3/π = 0,38197; the expected values are these to three decimals.
    EXPECT_DOUBLE_EQ(fundsvn::StandDiameter(0.3, 0), 0.339);
    EXPECT_DOUBLE_EQ(fundsvn::StandDiameter(0.3, 1), 0.382);
    const fundsvn::Result r = fundsvn::Compute(inputs());
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    // Stands: ρ1э 100 over ρ2э 50 at H1э/Lв = 1, ρэ/ρ2э 1,4.
    EXPECT_DOUBLE_EQ(r.eqV.pe, 70);
    EXPECT_DOUBLE_EQ(num::round(r.rv1, 2), 23.18);
    EXPECT_DOUBLE_EQ(r.kiv, 0.75);
    // Five stands with their factor: 23,18/(5*0,75) = 6,18.
    EXPECT_DOUBLE_EQ(num::round(r.rv, 2), 6.18);
    // Conductor: Lг 12, (3 − 0,7)/12 read as 0,192, ρэ/ρ2э 1,446.
    EXPECT_DOUBLE_EQ(r.lg, 12);
    // Read between the cells 0 and 0,5 at ratio 2: 1,6 - 0,4*0,192/0,5 = 1,4464, taken as 1,446,
    // and 1,446*50 = 72,3.
    EXPECT_DOUBLE_EQ(r.eqG.htl, 0.192);
    EXPECT_DOUBLE_EQ(r.eqG.pe, 72.3);
    EXPECT_DOUBLE_EQ(num::round(r.rg1, 2), 9.07);
    // A single conductor, so only the factor divides: 9,07/0,7 = 12,96.
    EXPECT_DOUBLE_EQ(num::round(r.rg, 2), 12.96);
    // R of Rв and Rг as rounded: 6,18·12,96/(6,18 + 12,96).
    EXPECT_DOUBLE_EQ(r.r, 4.18);
}

TEST_F(FundSvNCalcTest, WithoutTheConductorRIsRvAndItsLookupIsSkipped)
{
    fundsvn::Inputs in = inputs();
    in.useConductor = false;
    // With KIGZ empty a lookup for the conductor would fail, so a good result proves that none was
    // made.
    db::exec("DELETE FROM KIGZ");
    const fundsvn::Result r = fundsvn::Compute(in);
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_DOUBLE_EQ(r.r, 6.18);
    EXPECT_FALSE(r.conductorDone);

    in.useConductor = true;
    const fundsvn::Result missing = fundsvn::Compute(in);
    EXPECT_EQ(missing.problem, fundsvn::ConductorKIMessage() + " В таблице коэффициентов \"KIGZ.DB\" нет ячейки для Размещение = "
                                                               "ряд, Количество, шт. = 5, Отношение = 1: таблица пуста.");
    // A failed calculation leaves R at 0, so ok() or problem has to be read before R is used.
    EXPECT_DOUBLE_EQ(missing.r, 0);
}

TEST_F(FundSvNCalcTest, MissingCellsGiveAMessageAndNoResult)
{
    fundsvn::Inputs in = inputs();
    in.nv = 6;  // no Kivz cell for 6 stands... the edge row of 5 holds: one row
    EXPECT_TRUE(fundsvn::Compute(in).ok());
    db::exec("DELETE FROM Kivz");
    EXPECT_EQ(fundsvn::Compute(in).problem, fundsvn::StandsKIMessage() + " В таблице коэффициентов \"Kivz.DB\" нет ячейки для "
                                                                         "Размещение = ряд, Количество, шт. = 6, Отношение = 1: "
                                                                         "таблица пуста.");

    // A ratio table without the cell gives its lookup message, never a negative ρэ.
    db::exec("DELETE FROM vert_2land1 WHERE P1_P2 = 2 AND H_T_Lv = 1");
    // Kivz is still empty here, yet the message names the ratio table: ρэ is looked up before the
    // utilisation factor.
    const fundsvn::Result r = fundsvn::Compute(inputs());
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.problem.contains("vert_2land1")) << r.problem.toStdString();
    EXPECT_DOUBLE_EQ(r.r, 0);
}

TEST_F(FundSvNCalcTest, ModelsThickenTogetherAndTheConductorsDepthIsCapped)
{
    fundsvn::Inputs in = inputs();
    in.rowsV = in.rowsG = fundSvnGrid({{100, 2}, {50, 5}});
    in.vert.kHras = 3;  // Hрасч_в 9 over 7 m of layers
    // The flag allows the last layer to be thickened. Without it 9 m over 7 m of soil is refused
    // and the fields stay blank; with it the last layer grows from 5 to 7, as 2 + 7 = 9.
    layers::Model v = fundsvn::ReduceStands(in, false);
    EXPECT_EQ(v.status, layers::Status::Insufficient);
    EXPECT_TRUE(v.pe1.isEmpty());
    v = fundsvn::ReduceStands(in, true);
    ASSERT_TRUE(v.thickenedTo);
    EXPECT_EQ(*v.thickenedTo, "7");

    const fundsvn::Result r = fundsvn::Compute(in);
    EXPECT_EQ(*r.modelV.thickenedTo, "7");
    ASSERT_TRUE(r.modelG.thickenedTo);  // from 9 m on to the conductor's 12,7
    EXPECT_EQ(*r.modelG.thickenedTo, "10,7");

    in.gor.hMax = 5;
    // 12 + 0,7 = 12,7 is cut to hMax = 5, which the 7 m of layers already hold.
    const layers::Model g = fundsvn::ReduceConductor(in, 12, true);
    EXPECT_TRUE(g.capped());
    EXPECT_DOUBLE_EQ(g.hRasch, 5);
}

TEST_F(FundSvNCalcTest, TwoRealLayersServeTheStandsOnlyWithTheOption)
{
    fundsvn::Inputs in = inputs();
    in.rowsV = in.rowsG = fundSvnGrid({{100, 2}, {50, 20}});
    // With this option the stands take the two layers as they are. The conductor gets the same
    // rows but still a reduced model.
    in.noCreateModel = true;
    const fundsvn::Result r = fundsvn::Compute(in);
    EXPECT_TRUE(r.modelV.realLayers);
    EXPECT_EQ(r.modelV.he1, "2");  // H1 as typed, not Lв
    EXPECT_EQ(r.modelV.pe1, "100");
    EXPECT_FALSE(r.modelG.realLayers);
}

TEST_F(FundSvNCalcTest, CheckBoundsOfTheModelsAndOfTheSpacing)
{
    const fundsvn::Inputs in = inputs();
    layers::Model v, g;
    v.pe1 = "100";
    v.pe2 = "50";
    v.he1 = "3";
    g.pe1 = "100";
    g.pe2 = "50";
    struct Case {
        const char* he1g;
        bool ok;
    } cases[] = {{"12,7", true}, {"12,70012", false}, {"0,7", true}, {"0,69988", false}};
    for (const Case& c : cases) {
        g.he1 = c.he1g;  // (H1э_г − 0,7)/12: 1, 1,00001, 0, −0,00001
        EXPECT_EQ(fundsvn::CheckModels(in, v, g, 12).isEmpty(), c.ok) << c.he1g;
    }
    // Back inside the conductor's range, so that from here on only the stands' values can fail.
    g.he1 = "3";
    v.he1 = "0,15";  // 0,05 of Lв passes, just below does not
    EXPECT_TRUE(fundsvn::CheckModels(in, v, g, 12).isEmpty());
    v.he1 = "0,14997";
    EXPECT_TRUE(fundsvn::CheckModels(in, v, g, 12).contains("H1э_в/Lв"));
    v.he1 = "3";
    v.pe1 = "0,5";  // 0,01
    EXPECT_TRUE(fundsvn::CheckModels(in, v, g, 12).isEmpty());
    // 0,4/50 = 0,008 is under the lowest allowed ratio of 0,01.
    v.pe1 = "0,4";
    EXPECT_TRUE(fundsvn::CheckModels(in, v, g, 12).contains("p1э_в/p2э_в"));
    // pe1 is still out of range, but the blank field is what gets reported, with the model it
    // belongs to.
    v.pe2.clear();
    EXPECT_TRUE(fundsvn::CheckModels(in, v, g, 12).contains("для железобетонных стоек заземляющего устройства"));

    // Both ends belong to the range, and 0,00001 beyond either is already outside.
    for (auto [ratio, ok] : {std::pair{0.5, true}, {6.0, true}, {0.49999, false}, {6.00001, false}})
        EXPECT_EQ(fundsvn::RatioInRange(ratio), ok) << ratio;
}

TEST_F(FundSvNCalcTest, AFittingStepWithoutACoefficientIsViolated)
{
    const stand::Settings settings;
    fundsvn::Inputs in = inputs();
    // The second argument is the required R: the example's 4,18 meets 5 and misses 4.
    fundsvn::FitEval e = fundsvn::Evaluate(in, 5, settings);
    EXPECT_FALSE(e.violated);
    EXPECT_TRUE(e.success);
    EXPECT_FALSE(fundsvn::Evaluate(in, 4, settings).success);
    in.s = 1.4;  // S/Lв below 0,5: not computed
    e = fundsvn::Evaluate(in, 5, settings);
    EXPECT_TRUE(e.violated);
    // The stands' model stays blank: 1,4/3 = 0,467 is refused before the soil is reduced.
    EXPECT_TRUE(e.result.modelV.sh.isEmpty());
    in.s = 3;
    db::exec("DELETE FROM KIGZ");
    // The R of a failed step is 0, which would meet any target, so success must also depend on the
    // step being valid.
    e = fundsvn::Evaluate(in, 1000, settings);
    EXPECT_TRUE(e.violated);
    EXPECT_FALSE(e.success);
}

TEST_F(FundSvNCalcTest, FittingStepsFollowEveryChangeOfTheStandsLayersLengthAndSettings)
{
    // Steps one after another, as the fitting and then a second fitting with other inputs run
    // them: each gives what the whole calculation gives for its inputs.
    const stand::Settings settings;
    fundsvn::Inputs base = inputs();
    // Each step is a fresh copy of the base with one input changed, and the last is the base
    // again, so the run goes into the changes and back out.
    std::vector<fundsvn::Inputs> steps{base};
    steps.push_back(base);
    steps.back().rowsV = fundSvnGrid({{100, 2}, {50, 20}});
    steps.push_back(base);
    steps.back().lv = 2.5;
    steps.push_back(base);
    steps.back().vert.kHras = 1.5;
    steps.push_back(base);
    steps.back().noCreateModel = true;
    steps.push_back(base);
    steps.back().rowsV = fundSvnGrid({{80, 3}, {50, 20}});
    steps.push_back(base);
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < steps.size(); ++i) {
            // Compared exactly, as both ways have to do the same arithmetic. The second round
            // repeats the steps after all the others, when a value kept from an earlier one would
            // show.
            const fundsvn::Result whole = fundsvn::Compute(steps[i]);
            const fundsvn::FitEval step = fundsvn::Evaluate(steps[i], 5, settings);
            EXPECT_EQ(step.result.problem, whole.problem) << i;
            EXPECT_EQ(step.result.eqV.pe, whole.eqV.pe) << i;
            EXPECT_EQ(step.result.r, whole.r) << i;
        }
    // The steps differ: the case would not see a model kept from the step before.
    EXPECT_NE(fundsvn::Compute(steps[1]).eqV.pe, fundsvn::Compute(steps[0]).eqV.pe);
    // 80/50 = 1,6 reads 1 + 0,4*0,6 = 1,24 from the table, so ρэ is 62 against the base's 70.
    EXPECT_NE(fundsvn::Compute(steps[5]).eqV.pe, fundsvn::Compute(steps[0]).eqV.pe);
}

#include "KontCalc.h"

#include "Database.h"
#include "KontCoefRows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kont;
using kontcoef::kontOptions;

namespace {

// 2 m of 100 Ом м over 10 m of 50 Ом м, the same for electrodes and conductor.
SoilTable twoLayers()
{
    return {{"Глина", "100", "1", "100", "1", "100", "2"}, {"Песок", "50", "1", "50", "1", "50", "10"}};
}


struct KontCalc : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("kont.sqlite")));
        kontcoef::fillKontCoefTables(true);
    }
    void TearDown() override { db::close(); }

    // Four electrodes of the given lengths on a contour, at the depth 0,5 m; conductor at 0,7 m.
    static KontCalcInput device(const QStringList& lengths, const QString& lvSr, const QString& a)
    {
        KontCalcInput in;
        in.soil = twoLayers();
        in.options = kontOptions();
        for (int i = 0; i < lengths.size(); ++i)
            in.electrodes.push_back({QString::number(i * 5), "0", lengths[i]});
        in.toV = 0.5;
        in.toG = 0.7;
        in.dV = 0.016;
        in.dG = 0.02;
        in.Lg = "20";
        in.Nv = QString::number(lengths.size());
        in.LvSr = lvSr;
        in.A = a;
        return in;
    }
};

}  // namespace

TEST(KontReduction, RodAndConductorModelsOfTwoLayers)
{
    SoilTable soil = twoLayers();
    QStringList row{"0", "0", "3"};
    putRodModel(row, reduceKontRod(soil, 3, 0.5, kontOptions()));
    EXPECT_EQ(row.mid(3, 6), (QStringList{"3,5", "70", "3,5", "50", "1,4", "1"}));

    const ConductorTexts g = conductorTexts(reduceKontConductor(soil, 20, 0.7, kontOptions()));
    EXPECT_EQ((QStringList{g.roMin0, g.roMin, g.he1, g.pe1, g.he2, g.pe2, g.pe1Pe2, g.hTL}),
              (QStringList{"100", "100", "2", "100", "0,7", "50", "2", "0,065"}));
    EXPECT_TRUE(g.pePe2.isEmpty());
}

TEST(KontReduction, ThickFirstLayerIsHomogeneousAndThinSoilIsThickenedOnlyWhenAllowed)
{
    SoilTable thick{{"Глина", "80", "1", "80", "1", "80", "30"}};
    QStringList row{"0", "0", "3"};
    putRodModel(row, reduceKontRod(thick, 3, 0.5, kontOptions()));
    EXPECT_EQ(row[4], "80");
    EXPECT_EQ(row[6], "80");
    EXPECT_EQ(row[7], "1");
    EXPECT_EQ(row[10], "80");
    const ConductorTexts g = conductorTexts(reduceKontConductor(thick, 20, 0.7, kontOptions()));
    EXPECT_EQ(g.he2, "0");
    EXPECT_EQ(g.pePe2, "1");
    EXPECT_EQ(g.pe, "80");

    // 4 m of soil, a rod that needs 7 m: refused, columns 3 and 5 keep the model's thicknesses.
    SoilTable thin{{"Глина", "100", "1", "100", "1", "100", "4"}};
    const layers::Model m = reduceKontRod(thin, 3, 0.5, kontOptions());
    EXPECT_FALSE(m.sufficient());
    putRodModel(row, m);
    EXPECT_EQ(row[3], "3,5");
    EXPECT_TRUE(row[4].isEmpty());
    EXPECT_EQ(thin[0][6], "4");
    SoilOptions adjust = kontOptions();
    adjust.adjustLastLayer = true;
    EXPECT_TRUE(reduceKontRod(thin, 3, 0.5, adjust).sufficient());
    EXPECT_EQ(thin[0][6], "7");
}

TEST_F(KontCalc, OneLengthDividesTheSingleRodAndTheConductorJoinsInParallel)
{
    const KontCalcResult r = computeKont(device({"3", "3", "3", "3"}, "3", "6"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // rв,1 from ρэ and t as their cells show them, to 2 decimals, and gв,1 = 1/14,76 of it.
    EXPECT_EQ(r.grid[0].mid(9), (QStringList{"0,88", "44", "2", "14,76", "0,06775"}));
    EXPECT_EQ(r.lengths, QStringList{"3"});
    EXPECT_EQ((QStringList{r.roMin0V, r.roMinV}), (QStringList{"50", "50"}));
    EXPECT_EQ((QStringList{r.rv1, r.kiv, r.rv}), (QStringList{"3,69", "0,73", "5,05"}));
    EXPECT_EQ((QStringList{r.g.pePe2, r.g.pe}), (QStringList{"1,065", "53,25"}));
    // rв = 14,76/4, Rв = 14,76/(4·0,73); Rг = 4,35/0,55 of the rounded rг (7,9 from the whole one)
    // and R = 5,05·7,91/(5,05 + 7,91).
    EXPECT_EQ((QStringList{r.rg1, r.kig, r.rg, r.r}), (QStringList{"4,35", "0,55", "7,91", "3,08"}));
}

TEST_F(KontCalc, SeveralLengthsAddTheConductances)
{
    const KontCalcResult r = computeKont(device({"3", "5", "3", "5"}, "4", "8"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.lengths, (QStringList{"3", "5"}));
    EXPECT_EQ(r.grid[1].mid(7), (QStringList{"1,222", "1", "0,844", "42,2", "3", "9,24", "0,10823"}));
    // 1 / (2/14,76 + 2/9,24) to 2 decimals, of the whole conductances, and 2,84/0,73
    EXPECT_EQ((QStringList{r.rv1, r.rv}), (QStringList{"2,84", "3,89"}));
}

TEST_F(KontCalc, SpacingOverLengthLimits)
{
    struct Case {
        const char* aLv;
        bool allow;
        bool ok;
    } cases[] = {{"0,5", false, true},  {"6", false, true},      {"0,49999", false, false},
                 {"6,00001", false, false}, {"0,49999", true, true}, {"7", true, true}};
    for (const Case& c : cases) {
        KontCalcInput in = device({"3", "3", "3", "3"}, "1", c.aLv);
        in.allowALv = c.allow;
        const KontCalcResult r = computeKont(in);
        EXPECT_EQ(r.ok(), c.ok) << c.aLv << " " << r.message.toStdString();
        if (!c.ok) {
            EXPECT_EQ(r.focus, CalcFocus::A);
            EXPECT_EQ(r.rv1, "3,69");
            EXPECT_TRUE(r.kiv.isEmpty());
        }
    }
}

TEST_F(KontCalc, FailuresStopWithOneMessage)
{
    KontCalcInput none = device({"3", "3", "3", "3"}, "3", "6");
    none.soil = {{"", "", "", "", "", "", ""}};
    KontCalcResult r = computeKont(none);
    EXPECT_EQ(r.message, "Заполните таблицу слоев многослойного грунта. Расчет невозможен.");

    KontCalcInput three = device({"3", "3", "3"}, "3", "6");
    r = computeKont(three);
    EXPECT_EQ(r.focus, CalcFocus::Nv);
    three.contour = false;
    EXPECT_TRUE(computeKont(three).ok());

    // A ratio the table does not bracket: the lookup's message, no negative ρэ.
    db::exec("DELETE FROM vert_2land1");
    r = computeKont(device({"3", "3", "3", "3"}, "3", "6"));
    EXPECT_EQ(r.focus, CalcFocus::RodCell);
    EXPECT_EQ(r.focusColumn, 9);
    EXPECT_TRUE(r.grid[0][10].isEmpty());
    EXPECT_TRUE(r.rv1.isEmpty());
}

// A soil of next to no resistivity: a rounded resistance of 0 is never divided by. An electrode's
// rв,r of 0 within its 2 decimals has no conductance and stops at its cell; a device whose Rв and
// Rг are both 0 has no R.
TEST_F(KontCalc, AResistanceOfZeroWithinItsDecimalsIsRefused)
{
    struct Case {
        const char* ro;
        const char* what;
        CalcFocus focus;
    };
    for (const Case& c : {Case{"0,006", "сопротивление вертикального электрода", CalcFocus::RodCell},
                          Case{"0,03", "сопротивление растеканию", CalcFocus::None}}) {
        KontCalcInput in = device({"3", "3", "3", "3"}, "3", "6");
        const QString ro = QString::fromUtf8(c.ro);
        in.soil = {{"Глина", ro, "1", ro, "1", ro, "2"}, {"Песок", ro, "1", ro, "1", ro, "10"}};
        const KontCalcResult r = computeKont(in);
        EXPECT_EQ(r.message, "Ошибка. При заданных значениях расчетная формула неприменима: " + QString::fromUtf8(c.what)
                                 + " получается равным нулю в пределах точности формы. Проверьте удельное сопротивление "
                                   "грунта, коэффициент поправки.")
            << c.ro;
        EXPECT_EQ(r.focus, c.focus) << c.ro;
        EXPECT_TRUE(r.r.isEmpty()) << c.ro;
        if (c.focus == CalcFocus::RodCell) {
            EXPECT_EQ(r.focusColumn, 12);
            EXPECT_EQ(r.grid[0][12], "0");
            EXPECT_TRUE(r.grid[0][13].isEmpty());
        }
    }
}

TEST_F(KontCalc, AConductorWithoutModelKeepsTheElectrodesResults)
{
    // The conductor's depth lies below every layer: 12 m of soil, the conductor at 13 m.
    KontCalcInput in = device({"3", "3", "3", "3"}, "3", "6");
    in.toG = 13;
    const KontCalcResult r = computeKont(in);
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.conductorBuilt);
    EXPECT_FALSE(r.conductorMessage.isEmpty());
    EXPECT_EQ(r.rv, "5,05");
    EXPECT_TRUE(r.rg1.isEmpty());
    EXPECT_TRUE(r.r.isEmpty());
}

// The horizontal mode of the layer reduction: Hрасч = K·L + T with its cap, the upper model
// layer down to the bottom of the layer holding the conductor, and gor_2land1.DB.
#include "TestSupport.h"
#include "LayerModel.h"
#include "CoefLookup.h"
#include "Database.h"
#include "NumText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace layermodelgor {

// Resistivity first, then thickness, so {100, 0.7} is 0,7 m of 100.
struct Layer {
    double ro, h;
};

// Builds the rows as the table would hold them, as texts. K is 1, so both resistivities agree, and
// Li stays empty because the reduction fills it in.
layers::LayerRows grid(std::initializer_list<Layer> ls)
{
    layers::LayerRows rows;
    int i = 0;
    for (const Layer& l : ls) {
        const QString ro = num::general(l.ro);
        rows << layers::LayerRow{QStringLiteral("Глина %1").arg(++i), ro, QStringLiteral("1"), ro, num::general(l.h),
                                 {}, {}};
    }
    return rows;
}

layers::ModelInput input(const layers::LayerRows& rows, double t, double len, double k, bool adjust = false)
{
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    in.rows = rows;
    in.To = t;
    in.L = len;
    // The order is K, the switch for rising ρ, the switch for falling ρ, and the cap on Hрасч. A
    // cap of 100 stays out of the way unless a test lowers it.
    in.settings = {k, 0, 1, 100};
    in.adjustLastLayer = adjust;
    return in;
}

// Takes a pointer to member, so one helper can read any text cell down the rows.
QStringList column(const layers::LayerRows& rows, QString layers::LayerRow::*cell)
{
    QStringList out;
    for (const layers::LayerRow& r : rows) out << r.*cell;
    return out;
}

}  // namespace layermodelgor

TEST(LayerModelGor, DepthOnABoundaryBelongsToTheLowerLayerAndTheLastLayerReachesHrasch)
{
    const layers::LayerRows rows = layermodelgor::grid({{100, 0.7}, {50, 3}});
    const layers::Model adjusted = layers::reduce(layermodelgor::input(rows, 0.7, 10, 1, true));
    EXPECT_DOUBLE_EQ(adjusted.hRasch, 10.7);
    EXPECT_FALSE(adjusted.capped());
    // T = 0,7 equals the bottom of layer 1, so the whole conductor length goes to layer 2.
    EXPECT_EQ(layermodelgor::column(adjusted.rows, &layers::LayerRow::li), (QStringList{"0", "10"}));
    // The last layer grows from 3 to 10,7 − 0,7 = 10, just enough for the sum to reach Hрасч.
    EXPECT_EQ(layermodelgor::column(adjusted.rows, &layers::LayerRow::h), (QStringList{"0,7", "10"}));
    EXPECT_EQ(adjusted.sh, "10,7");
    EXPECT_EQ(adjusted.status, layers::Status::Sufficient);
    EXPECT_EQ(adjusted.he1, "10,7");
    EXPECT_EQ(adjusted.he2, "0");
    EXPECT_EQ(adjusted.pe1, "51,69");  // 10,7 / (0,7/100 + 10/50)
    EXPECT_EQ(adjusted.pe2, adjusted.pe1);
    EXPECT_EQ(adjusted.pe1Pe2, "1");
    EXPECT_EQ(adjusted.hTL, "1");
    EXPECT_EQ(adjusted.roMin, "50");
    EXPECT_TRUE(adjusted.steps.upperToDepth);
    ASSERT_EQ(adjusted.steps.upper.size(), 2);
    EXPECT_EQ(adjusted.steps.upper[1].mark, layers::Mark::Prime);

    // The same rows without adjusting add up to 3,7 against a needed 10,7. The sum is still shown,
    // but the model fields stay empty so that no partial result can be used.
    const layers::Model plain = layers::reduce(layermodelgor::input(rows, 0.7, 10, 1, false));
    EXPECT_EQ(plain.status, layers::Status::Insufficient);
    EXPECT_EQ(plain.statusText, layers::insufficientText());
    EXPECT_EQ(plain.sh, "3,7");
    for (const QString& f : {plain.he1, plain.pe1, plain.he2, plain.pe2, plain.pe1Pe2, plain.hTL}) EXPECT_TRUE(f.isEmpty());
    EXPECT_FALSE(layers::checkSoil(plain).isEmpty());
}

TEST(LayerModelGor, TheModelByWhereHraschEnds)
{
    // Hрасч = 0,2·10 + 0,7 = 2,7 within a 20 m layer: homogeneous.
    const layers::Model inLayer1 = layers::reduce(layermodelgor::input(layermodelgor::grid({{80, 20}, {40, 5}}), 0.7, 10, 0.2));
    EXPECT_TRUE(inLayer1.steps.inLayer1);
    EXPECT_EQ(inLayer1.he1, "2,7");
    EXPECT_EQ(inLayer1.pe, "80");
    EXPECT_EQ(inLayer1.pe2, "80");
    EXPECT_EQ(inLayer1.he2, "0");
    EXPECT_EQ(inLayer1.pe1Pe2, "1");
    // (2,7 − 0,7)/10, the distance from the conductor to the bottom of the upper model layer over
    // its length.
    EXPECT_EQ(inLayer1.hTL, "0,2");

    // The conductor in layer 1, Hрасч 10,7 inside layer 2: H1э = H1, ρ2э is layer 2's text.
    const layers::Model oneLower = layers::reduce(layermodelgor::input(layermodelgor::grid({{100, 2}, {50, 20}}), 0.7, 10, 1));
    EXPECT_TRUE(oneLower.steps.upperInLayer1());
    EXPECT_EQ(oneLower.steps.boundary, 2);
    EXPECT_TRUE(oneLower.steps.lowerInOneLayer);
    EXPECT_EQ(oneLower.he1, "2");
    EXPECT_EQ(oneLower.pe1, "100");
    // What is left of Hрасч below the upper model layer: 10,7 − 2.
    EXPECT_EQ(oneLower.he2, "8,7");
    EXPECT_EQ(oneLower.pe2, "50");
    EXPECT_EQ(oneLower.pe1Pe2, "2");
    EXPECT_EQ(oneLower.hTL, "0,13");

    // The conductor below layer 1, cut at Hрасч = 1,7 inside the layer holding it.
    const layers::Model primed = layers::reduce(layermodelgor::input(layermodelgor::grid({{100, 0.5}, {50, 3}, {200, 10}}), 0.7, 5, 0.2));
    EXPECT_EQ(layermodelgor::column(primed.rows, &layers::LayerRow::li), (QStringList{"0", "5", "0"}));
    EXPECT_EQ(primed.roMin0, "50");
    ASSERT_EQ(primed.steps.upper.size(), 2);
    EXPECT_EQ(primed.steps.upper[0].mark, layers::Mark::None);
    EXPECT_EQ(primed.steps.upper[1].mark, layers::Mark::Prime);
    // Hрасч cuts layer 2 at 1,7, so it counts with 1,7 − 0,5 = 1,2 m of its 3 m; the Prime mark
    // flags such a cut layer, and layer 3 is not reached.
    EXPECT_DOUBLE_EQ(primed.steps.upper[1].thickness, 1.2);
    EXPECT_EQ(primed.he1, "1,7");
    EXPECT_EQ(primed.pe1, "58,62");  // 1,7 / (0,5/100 + 1,2/50)
    EXPECT_TRUE(primed.steps.upperToDepth);
    EXPECT_EQ(primed.pe1Pe2, "1");
}

TEST(LayerModelGor, SeveralLowerLayersTakeTheMeanOfTheirSwitch)
{
    // Layers 100/2, 50/4, 30/1, 200/10; T 0,7, L 10, K 1: H1э = 2, Hрасч 10,7, ρ falls from
    // layer 2 to 3, so DecRoFormula decides; layer 4 enters with 3,7 m.
    struct Case {
        int dec;
        const char *pe2, *ratio;
    };
    // The lower layers enter as 4, 1 and 3,7 m. With the switch at 1 the mean is weighted by
    // thickness, (50·4 + 30·1 + 200·3,7)/8,7 = 111,49. With 0 it is harmonic, 8,7/(4/50 + 1/30 +
    // 3,7/200) = 65,99.
    for (const Case& c : {Case{1, "111,49", "0,897"}, Case{0, "65,99", "1,515"}}) {
        SCOPED_TRACE(c.dec);
        layers::ModelInput in = layermodelgor::input(layermodelgor::grid({{100, 2}, {50, 4}, {30, 1}, {200, 10}}), 0.7, 10, 1);
        in.settings.decRoFormula = c.dec;
        in.settings.incRoFormula = 1 - c.dec;  // the other switch must not matter
        const layers::Model m = layers::reduce(in);
        EXPECT_EQ(m.he2, "8,7");
        EXPECT_EQ(m.pe2, c.pe2);
        EXPECT_EQ(m.pe1Pe2, c.ratio);
        EXPECT_FALSE(m.steps.rising);
        EXPECT_EQ(m.steps.weighted, c.dec == 1);
        ASSERT_EQ(m.steps.lower.size(), 3);
        EXPECT_EQ(m.steps.lower[2].mark, layers::Mark::Double);
        EXPECT_DOUBLE_EQ(m.steps.lower[2].thickness, 3.7);
    }
}

TEST(LayerModelGor, CapAndDepthsOutsideTheLayers)
{
    layers::ModelInput capped = layermodelgor::input(layermodelgor::grid({{100, 2}, {50, 20}}), 0.7, 10, 1);
    capped.settings.hMax = 5;
    const layers::Model m = layers::reduce(capped);
    // hRasch0 keeps the depth before the cap, and the rest of the model works with hRasch, so H2э
    // is 5 − 2 = 3.
    EXPECT_DOUBLE_EQ(m.hRasch0, 10.7);
    EXPECT_DOUBLE_EQ(m.hRasch, 5);
    EXPECT_TRUE(m.capped());
    EXPECT_EQ(m.he2, "3");

    // T below every layer and below the cap while typing: no layer holds the conductor, the
    // model stays empty with a message, nothing fails.
    layers::ModelInput deep = layermodelgor::input(layermodelgor::grid({{100, 2}, {50, 3}}), 6, 10, 0.2);
    // Hрасч = 0,2·10 + 6 = 8 is cut to 4, which the 5 m of layers do cover. The thickness test
    // alone would therefore pass, although the conductor at 6 m lies below them.
    deep.settings.hMax = 4;
    const layers::Model d = layers::reduce(deep);
    EXPECT_FALSE(d.problem.isEmpty());
    EXPECT_TRUE(d.roMin.isEmpty());
    EXPECT_TRUE(d.pe1.isEmpty());
    EXPECT_EQ(layers::checkSoil(d), d.problem);

    // Adjusting brings the last layer down to T, then to Hрасч.
    const layers::Model grown = layers::reduce(layermodelgor::input(layermodelgor::grid({{100, 2}}), 3, 5, 0.2, true));
    // 0,2·5 + 3 = 4, so the single 2 m layer doubles and then holds both the conductor and Hрасч.
    EXPECT_EQ(grown.rows[0].h, "4");
    EXPECT_EQ(grown.rows[0].li, "5");
    EXPECT_TRUE(grown.steps.inLayer1);
}

TEST(LayerModelGor, CellsTheModelCannotTakeAreNamed)
{
    layers::LayerRows zeroK = layermodelgor::grid({{100, 2}, {50, 20}});
    // K and the calculated resistivity are separate texts in a row, so both are set to keep it
    // consistent: 50·0 = 0.
    zeroK[1].k = "0";
    zeroK[1].ro = "0";
    layers::LayerRows text = layermodelgor::grid({{100, 2}, {50, 20}});
    text[0].h = "два";
    for (const layers::LayerRows& rows : {zeroK, text}) {
        // Adjusting is switched on to show that stretching the last layer does not hide a bad
        // cell.
        const layers::Model m = layers::reduce(layermodelgor::input(rows, 0.7, 10, 1, true));
        EXPECT_TRUE(m.problem.startsWith("Ошибка.")) << m.problem.toStdString();
        EXPECT_TRUE(m.pe1.isEmpty());
        EXPECT_EQ(layers::checkSoil(m), m.problem);
    }
    // An empty table has its own message, which asks for the layers instead of naming a cell.
    EXPECT_EQ(layers::checkSoil(layers::reduce(layermodelgor::input({}, 0.7, 10, 1))), "Заполните таблицу параметров слоев грунта.");
}

TEST(LayerModelGor, RatioChecksReadTheModelAsShown)
{
    struct Case {
        const char *ratio, *he1;
        bool ok;
    };
    // T 0,7, L 10: (H1э − T)/L from H1э.
    for (const Case& c : {Case{"0,009", "2", false}, Case{"0,01", "2", true}, Case{"100", "2", true},
                          Case{"100,001", "2", false}, Case{"1", "0,7", true}, Case{"1", "10,7", true},
                          Case{"1", "10,71", false}, Case{"1", "0,69", false}}) {
        SCOPED_TRACE(std::string(c.ratio) + " " + c.he1);
        // Only the electrode and two texts are filled in, because the check reads the shown texts
        // and not the numeric fields.
        layers::Model m;
        m.electrode = layers::Electrode::Horizontal;
        m.pe1Pe2 = c.ratio;
        m.he1 = c.he1;
        EXPECT_EQ(layers::checkRatios(m, 0.7, 10).isEmpty(), c.ok);
    }
    EXPECT_TRUE(layers::withinLimits(layers::Electrode::Horizontal, 0.5, 0));
    EXPECT_FALSE(layers::withinLimits(layers::Electrode::Horizontal, 0.5, 1.1));
    // A relative depth of 0 is valid for a horizontal conductor but not for a rod.
    EXPECT_FALSE(layers::withinLimits(layers::Electrode::Rod, 0.5, 0));
}

// Gives each test its own small table of four nodes, two ratios by two depths, in a temporary
// database.
class LayerModelGorDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a database.
        ASSERT_TRUE(db::open(dir.filePath("gor.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE gor_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)"));
        // The ratio 1 row is 1 at both depths, since equal layers leave nothing to correct; the
        // ratio 2 row falls from 1,7777 to 1,3.
        for (auto [p, h, v] : {std::tuple{1.0, 0.1, 1.0}, {1.0, 0.5, 1.0}, {2.0, 0.1, 1.7777}, {2.0, 0.5, 1.3}})
            db::exec("INSERT INTO gor_2land1 (P1_P2, H_T_Lv, Pe_P2) VALUES (?, ?, ?)", {p, h, v});
    }
    // Runs before the members are destroyed, so the database is closed by the time QTemporaryDir
    // deletes its folder.
    void TearDown() override { db::close(); }
    QTemporaryDir dir;
};

TEST_F(LayerModelGorDb, LookupOfTheEquivalentRatio)
{
    EXPECT_DOUBLE_EQ(*coef::InterpolateGorPeP2(2, 0.1).value, 1.7777);   // a node, unrounded
    // Halfway between the depths: (1,7777 + 1,3)/2 = 1,53885, rounded to 1,539.
    EXPECT_DOUBLE_EQ(*coef::InterpolateGorPeP2(2, 0.3).value, 1.539);    // one key, 3 decimals
    EXPECT_DOUBLE_EQ(*coef::InterpolateGorPeP2(1.25, 0.3).value, 1.135);  // 1 + 0,539·0,25
    // Each key is held separately: 5 falls back to 2 and 0,05 to 0,1, which lands on a node.
    EXPECT_DOUBLE_EQ(*coef::InterpolateGorPeP2(5, 0.05).value, 1.7777);   // held at the edges
}

TEST_F(LayerModelGorDb, EquivalentResistivityOfTheModel)
{
    // H1э 2, ρ1э 100 over ρ2э 50 at (2 − 0,7)/10 = 0,13 → ρэ/ρ2э between the nodes of P1_P2 = 2.
    const layers::Model m = layers::reduce(layermodelgor::input(layermodelgor::grid({{100, 2}, {50, 20}}), 0.7, 10, 1));
    const layers::Equivalent e = layers::equivalent(m, 0.7, 10);
    ASSERT_TRUE(e.ok()) << e.problem.toStdString();
    EXPECT_DOUBLE_EQ(e.p1p2, 2);
    EXPECT_DOUBLE_EQ(e.htl, 0.13);
    EXPECT_DOUBLE_EQ(e.pep2, 1.742);  // 1,7777 − 0,4777·0,075
    // ρэ is the rounded ratio times ρ2э: 1,742·50.
    EXPECT_DOUBLE_EQ(e.pe, 87.1);

    // Outside the table's ratios on one side the edge holds; a missing cell is no result.
    ASSERT_TRUE(db::exec("DELETE FROM gor_2land1 WHERE P1_P2 = 2 AND H_T_Lv = 0.5"));
    // The model is unchanged and only a table row is gone, so this also shows that the lookup goes
    // back to the database on each call.
    const layers::Equivalent missing = layers::equivalent(m, 0.7, 10);
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.problem.contains("gor_2land1.DB")) << missing.problem.toStdString();
}

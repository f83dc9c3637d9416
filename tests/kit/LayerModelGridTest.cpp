// The grid variant of the horizontal reduction: the grid's conductor length L and area S, the
// relative depth (H1э − T)/√S, and the cases of the grid forms' model as one table.
#include "LayerModel.h"
#include "NumText.h"

#include <gtest/gtest.h>

namespace layermodelgrid {

// Resistivity first, then thickness in metres.
struct Layer {
    double ro, h;
};

// K is 1 and Li is empty, so each expected Li below must come from the reduction.
layers::LayerRows rowsOf(std::initializer_list<Layer> ls)
{
    layers::LayerRows rows;
    int i = 0;
    for (const Layer& l : ls) {
        const QString ro = num::general(l.ro);
        rows << layers::LayerRow{QStringLiteral("Суглинок %1").arg(++i), ro, QStringLiteral("1"), ro, num::general(l.h), {}, {}};
    }
    return rows;
}

}  // namespace layermodelgrid

TEST(LayerModelGrid, CasesOfTheGridModel)
{
    using layermodelgrid::rowsOf;
    // Each case pairs an input with the texts the model must show. For the grid on a boundary,
    // Hрасч is 4,7 and H1э ends at 2,7, the bottom of layer 2; ρ1э = 2,7/(0,7/100 + 2/50) = 57,45,
    // H2э = 2 and the relative depth is (2,7 − 0,7)/20 = 0,1.
    struct Case {
        const char* what;
        layers::LayerRows rows;
        double t, hMax;
        int incRo;
        bool adjust;
        // Empty texts stand for a model that was not built; li joins the Li column from top to
        // bottom with "|".
        const char *sh, *he1, *pe1, *he2, *pe2, *ratio, *hts, *li;
    };
    // L 20, S 400, KHrasGor 0,2: Hрасч = 0,2·20 + T.
    const Case cases[] = {
        {"first layer below Hрасч", rowsOf({{100, 10}}), 0.7, 100, 0, false, "10", "4,7", "100", "0", "100", "1", "0,2", "20"},
        {"grid on a boundary belongs to the lower layer", rowsOf({{100, 0.7}, {50, 2}, {200, 10}}), 0.7, 100, 0, false,
         "12,7", "2,7", "57,45", "2", "200", "0,287", "0,1", "0|20|0"},
        {"Hрасч inside the grid's layer", rowsOf({{100, 0.5}, {50, 10}}), 0.7, 100, 0, false, "10,5", "4,7", "52,81", "0",
         "52,81", "1", "0,2", "0|20"},
        {"Hрасч capped", rowsOf({{100, 10}}), 0.7, 3, 0, false, "10", "3", "100", "0", "100", "1", "0,115", "20"},
        {"lower layer weighted", rowsOf({{100, 1}, {50, 1}, {200, 1}, {400, 10}}), 0.7, 100, 1, false, "13", "1", "100",
         "3,7", "251,35", "0,398", "0,015", "20|0|0|0"},
        {"lower layer harmonic", rowsOf({{100, 1}, {50, 1}, {200, 1}, {400, 10}}), 0.7, 100, 0, false, "13", "1", "100",
         "3,7", "126,5", "0,791", "0,015", "20|0|0|0"},
        {"too thin", rowsOf({{100, 1}, {50, 1}}), 0.7, 100, 0, false, "2", "", "", "", "", "", "", "20|0"},
        {"too thin, last layer thickened", rowsOf({{100, 1}, {50, 1}}), 0.7, 100, 0, true, "4,7", "1", "100", "3,7", "50", "2",
         "0,015", "20|0"},
        {"grid below every layer, stretched", rowsOf({{100, 0.3}}), 0.7, 100, 0, true, "4,7", "4,7", "100", "0", "100", "1",
         "0,2", "20"},
    };
    for (const Case& c : cases) {
        layers::ModelInput in;
        in.electrode = layers::Electrode::Horizontal;
        in.rows = c.rows;
        in.To = c.t;
        in.L = 20;
        // √400 = 20 is the divisor of the relative depth.
        in.gridArea = 400;
        // The rising switch varies by case: below layer 1 lie 1 m of 50, 1 m of 200 and 1,7 m of
        // 400, which give 930/3,7 = 251,35 weighted or 126,5 harmonic.
        in.settings = {0.2, c.incRo, 0, c.hMax};
        in.adjustLastLayer = c.adjust;
        const layers::Model m = layers::reduce(in);
        QStringList li;
        for (const layers::LayerRow& r : m.rows) li << r.li;
        EXPECT_EQ(m.sh, c.sh) << c.what;
        EXPECT_EQ(m.he1, c.he1) << c.what;
        EXPECT_EQ(m.pe1, c.pe1) << c.what;
        EXPECT_EQ(m.he2, c.he2) << c.what;
        EXPECT_EQ(m.pe2, c.pe2) << c.what;
        EXPECT_EQ(m.pe1Pe2, c.ratio) << c.what;
        EXPECT_EQ(m.hTL, c.hts) << c.what;
        EXPECT_EQ(li.join('|'), c.li) << c.what;
        // Holds for the layers that are too thin as well: that is a status, not a problem.
        EXPECT_TRUE(m.problem.isEmpty()) << c.what;
    }
}

TEST(LayerModelGrid, GridBelowEveryLayerUnderACappedDepthIsAProblem)
{
    // Hрасч capped at 3 lies within the layers, the grid at 12 m below them: no layer holds it.
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    in.rows = layermodelgrid::rowsOf({{100, 1}, {50, 10}});
    in.To = 12;
    in.L = 20;
    in.gridArea = 400;
    // 0,2·20 + 12 = 16 is capped to 3, well within the 11 m of layers, so it is the depth of 12
    // that must be caught.
    in.settings = {0.2, 0, 1, 3};
    const layers::Model m = layers::reduce(in);
    EXPECT_FALSE(m.problem.isEmpty());
    EXPECT_FALSE(m.sufficient());
    EXPECT_EQ(m.pe1, "");
    EXPECT_EQ(m.hTL, "");
}

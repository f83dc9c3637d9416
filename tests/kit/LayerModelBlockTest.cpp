// The box foundation's variant of the horizontal reduction: Hрасч = K·A + T, the block's
// length in every layer that starts at or above its base.
#include "LayerModel.h"
#include "NumText.h"

#include <gtest/gtest.h>

namespace layermodelblock {

layers::ModelInput blockInput(std::initializer_list<std::pair<double, double>> layersRoH, double t, double a, bool block)
{
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    int i = 0;
    for (const auto& [ro, h] : layersRoH) {
        const QString r = num::general(ro);
        in.rows << layers::LayerRow{QStringLiteral("Песок %1").arg(++i), r, QStringLiteral("1"), r, num::general(h), {}, {}};
    }
    in.To = t;
    in.L = a;
    in.settings = {0.5, 0, 1, 100};
    in.adjustLastLayer = true;
    in.block = block;
    return in;
}

QStringList blockColumn(const layers::Model& m, QString layers::LayerRow::*cell)
{
    QStringList out;
    for (const layers::LayerRow& r : m.rows) out << r.*cell;
    return out;
}

}  // namespace layermodelblock

TEST(LayerModelBlock, BaseOnABoundaryPutsTheBlockInBothLayers)
{
    // Hрасч = 0,5·20 + 3 = 13; the layer that starts at the base holds it down to Hрасч.
    const layers::Model m = layers::reduce(layermodelblock::blockInput({{100, 3}, {50, 5}}, 3, 20, true));
    EXPECT_DOUBLE_EQ(m.hRasch, 13);
    EXPECT_EQ(layermodelblock::blockColumn(m, &layers::LayerRow::li), (QStringList{"20", "20"}));
    EXPECT_EQ(layermodelblock::blockColumn(m, &layers::LayerRow::h), (QStringList{"3", "10"}));
    ASSERT_TRUE(m.sufficient());
    EXPECT_EQ(m.he1, "13");
    EXPECT_EQ(m.pe1, "56,52");  // 13 / (3/100 + 10/50)
    EXPECT_EQ(m.he2, "0");
    EXPECT_EQ(m.pe2, m.pe1);
    EXPECT_EQ(m.hTL, "0,5");  // (13 − 3)/20

    // The conductor's rule on the same grid: only the layer that holds the depth.
    const layers::Model conductor = layers::reduce(layermodelblock::blockInput({{100, 3}, {50, 5}}, 3, 20, false));
    EXPECT_EQ(layermodelblock::blockColumn(conductor, &layers::LayerRow::li), (QStringList{"0", "20"}));
    EXPECT_EQ(conductor.he1, m.he1);
    EXPECT_EQ(conductor.pe1, m.pe1);
}

TEST(LayerModelBlock, ShortLayersStretchToTheBaseThenToHrasch)
{
    // One layer ending above T: first down to T = 3, then to Hрасч = 0,5·10 + 3 = 8.
    const layers::Model m = layers::reduce(layermodelblock::blockInput({{100, 1}}, 3, 10, true));
    EXPECT_EQ(layermodelblock::blockColumn(m, &layers::LayerRow::h), (QStringList{"8"}));
    EXPECT_EQ(layermodelblock::blockColumn(m, &layers::LayerRow::li), (QStringList{"10"}));
    ASSERT_TRUE(m.sufficient());
    EXPECT_EQ(m.pe1, "100");
    EXPECT_EQ(m.pe1Pe2, "1");
    EXPECT_EQ(m.hTL, "0,5");
    // A layer below the base gets no part of the block.
    const layers::Model deep = layers::reduce(layermodelblock::blockInput({{100, 2}, {50, 2}, {30, 20}}, 3, 10, true));
    EXPECT_EQ(layermodelblock::blockColumn(deep, &layers::LayerRow::li), (QStringList{"10", "10", "0"}));
}

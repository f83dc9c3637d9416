// The reduction's numbers are its texts read back (ρ1э and ρ2э kept whole), and a fitting step that asks for numbers
// only gets the same numbers, status and kept rows, over rods, conductors, grids and blocks.
#include "LayerModel.h"
#include "NumShown.h"
#include "NumText.h"

#include <gtest/gtest.h>

namespace {

// Takes the cells as raw texts, so a cell such as "abc" can be passed. Li is preset to 9, which
// makes it visible later whether a run rewrote the cell or left it alone.
layers::LayerRows numbersTestGrid(const std::vector<std::pair<const char*, const char*>>& layers)
{
    layers::LayerRows rows;
    for (const auto& [ro, h] : layers)
        rows << layers::LayerRow{QStringLiteral("суглинок"), QString::fromUtf8(ro), QStringLiteral("1"),
                                 QString::fromUtf8(ro), QString::fromUtf8(h), QStringLiteral("9"), {}};
    return rows;
}

// An empty text reads back as 0, so for a model that was not built the check demands that the
// numbers are 0 too. The comparison is exact, without a tolerance: a value that keeps more digits
// than its text shows fails.
void expectNumbersOfTexts(const layers::Model& m, const std::string& where)
{
    const std::pair<const QString*, double> fields[] = {{&m.he1, m.he1Value}, {&m.he2, m.he2Value},
                                                        {&m.pe, m.peValue},   {&m.pe1Pe2, m.pe1Pe2Value},
                                                        {&m.hTL, m.hTLValue}};
    for (const auto& [text, value] : fields) EXPECT_EQ(num::parseOr(*text, 0), value) << where << " " << text->toStdString();
    // ρ1э and ρ2э are kept whole; their texts show them to 2 decimals.
    for (const auto& [text, value] : {std::pair{&m.pe1, m.pe1Value}, std::pair{&m.pe2, m.pe2Value}})
        EXPECT_EQ(num::parseOr(*text, 0), num::shown(value, 2)) << where << " " << text->toStdString();
}

}  // namespace

TEST(LayerModelNumbers, NumbersOnlyGivesTheNumbersOfTheTexts)
{
    const std::vector<layers::LayerRows> grids{
        numbersTestGrid({{"100", "2"}, {"50", "20"}}),
        numbersTestGrid({{"100", "0,8"}, {"170", "0,8"}, {"240", "0,8"}, {"310", "1,3"}}),  // rising, thin
        numbersTestGrid({{"300", "1,55"}, {"70", "2,125"}, {"700", "30"}}),
        numbersTestGrid({{"45,5", "12"}, {"120", "3"}}),  // deep first layer
        numbersTestGrid({{"100", "abc"}, {"50", "3"}}),   // a cell that is no number
        numbersTestGrid({{"100", "2"}, {"0", "3"}}),      // ρ = 0
        {},
    };
    // One way of running the reduction: a rod with its two options, a plain conductor, a grid with
    // an area, or a block.
    struct Kind {
        layers::Electrode electrode;
        double gridArea;
        bool block, noCreateModel, roundRowsFirst;
    };
    const Kind kinds[] = {{layers::Electrode::Rod, 0, false, false, false},
                          {layers::Electrode::Rod, 0, false, true, false},
                          {layers::Electrode::Rod, 0, false, false, true},
                          {layers::Electrode::Horizontal, 0, false, false, false},
                          {layers::Electrode::Horizontal, 150, false, false, false},
                          {layers::Electrode::Horizontal, 0, true, false, false}};
    // Counted so that the test cannot pass on empty models alone: two runs that both give nothing
    // would agree on every field.
    int sufficient = 0, thickened = 0;
    // 7 grids, 6 kinds, 6 lengths, 4 depths, 2 adjust states and 2 formula states make 4032
    // combinations, each reduced twice. Zero lengths and the depth 1,999, just above a boundary at
    // 2 m, are there for the edges.
    for (std::size_t g = 0; g < grids.size(); ++g)
        for (const Kind& k : kinds)
            for (double L : {0.0, 0.5, 2.5, 3.0, 7.77, 30.0})
                for (double to : {0.0, 0.5, 0.7, 1.999})
                    for (bool adjust : {false, true})
                        for (int formulas : {0, 1}) {
                            // Built anew for each combination, so numbersOnly, set further down,
                            // does not carry over into the next full run.
                            layers::ModelInput in;
                            in.electrode = k.electrode;
                            in.rows = grids[g];
                            in.L = L;
                            in.To = to;
                            in.Lg = 2 * L;
                            in.gridArea = k.gridArea;
                            in.block = k.block;
                            in.noCreateModel = k.noCreateModel;
                            in.roundRowsFirst = k.roundRowsFirst;
                            in.adjustLastLayer = adjust;
                            in.settings.kHras = k.electrode == layers::Electrode::Rod ? 1.3 : 0.3;
                            in.settings.hMax = 10;
                            // The two switches take opposite values, so over both passes each
                            // formula meets both rising and falling layers.
                            in.settings.incRoFormula = formulas;
                            in.settings.decRoFormula = 1 - formulas;
                            in.settings.gridCap = formulas == 1;
                            in.settings.kHrasGor = 0.2;
                            in.settings.hrasMaxGor = 4;
                            const std::string where = "grid " + std::to_string(g) + " L " + std::to_string(L) + " To " +
                                                      std::to_string(to) + " adjust " + std::to_string(adjust);
                            const layers::Model full = layers::reduce(in);
                            expectNumbersOfTexts(full, where);
                            // The flag is the one difference between the two runs, so a mismatch
                            // below can come from nothing else.
                            in.numbersOnly = true;
                            const layers::Model fit = layers::reduce(in);
                            EXPECT_EQ(fit.status, full.status) << where;
                            EXPECT_EQ(fit.problem, full.problem) << where;
                            EXPECT_EQ(fit.sufficient(), full.sufficient()) << where;
                            EXPECT_EQ(fit.thickenedTo, full.thickenedTo) << where;
                            EXPECT_EQ(fit.hRasch, full.hRasch) << where;
                            const double fitValues[] = {fit.he1Value, fit.he2Value, fit.pe1Value, fit.pe2Value,
                                                        fit.peValue, fit.pe1Pe2Value, fit.hTLValue};
                            const double fullValues[] = {full.he1Value, full.he2Value, full.pe1Value, full.pe2Value,
                                                         full.peValue, full.pe1Pe2Value, full.hTLValue};
                            // Compared bit for bit, since a fitting step must reach the same
                            // decisions as the full run; the index in the message is the position
                            // in the two arrays.
                            for (int i = 0; i < 7; ++i) EXPECT_EQ(fitValues[i], fullValues[i]) << where << " field " << i;
                            // The texts must stay empty, which shows that the short run really
                            // skipped them.
                            EXPECT_TRUE(fit.pe1.isEmpty() && fit.sh.isEmpty() && fit.roMin.isEmpty()) << where;
                            // Rows the run keeps are whole; others keep the input's Li cells.
                            if (full.thickenedTo) {
                                // A thickened last layer changes the rows themselves, so here the
                                // short run must deliver them complete, Li included.
                                EXPECT_EQ(fit.rows, full.rows) << where;
                                ++thickened;
                            } else {
                                // Without thickening the rows come back as they went in, with the
                                // preset 9 still in Li.
                                EXPECT_EQ(fit.rows, in.rows) << where;
                            }
                            if (full.sufficient()) ++sufficient;
                        }
    // The table reaches the model and the thickening often.
    EXPECT_GT(sufficient, 200);
    EXPECT_GT(thickened, 50);
}

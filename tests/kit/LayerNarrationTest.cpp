#include "LayerNarration.h"

#include <gtest/gtest.h>

using layers::Mark;
using layers::Term;

TEST(LayerNarration, SumsOfBothMeansWithTheirMarkedParts)
{
    // A stand 3 m long through H1 = 2 into layer 2; below it 3 m of layer 2 and 3 m of layer 3.
    const QVector<Term> upper{{1, u'H', Mark::None, 2, "2", 100, "100"}, {2, u'L', Mark::None, 1, "1", 50, "50"}};
    EXPECT_EQ(layernarration::sumSymbols(upper, "_в", false), "H1/p1_в + L2_в/p2_в");
    EXPECT_EQ(layernarration::meanLines("p1э_в", "H1э_в", "3", upper, "_в", false, "75"),
              (QStringList{"p1э_в = H1э_в / (H1/p1_в + L2_в/p2_в), Ом м;", "p1э_в = 3 / (2/100 + 1/50) = 75 Ом м."}));

    const QVector<Term> lower{{2, u'H', Mark::Double, 3, {}, 50, "50"}, {3, u'H', Mark::Double, 3.0004, {}, 30, "30"}};
    EXPECT_EQ(layernarration::meanLines("p2э_в", "H2э_в", "6", lower, "_в", true, "40"),
              (QStringList{"p2э_в = (p2_в*H2\" + p3_в*H3\") / H2э_в, Ом м;", "p2э_в = (50*3 + 30*3) / 6 = 40 Ом м."}));
    EXPECT_EQ(layernarration::sumSymbols(lower, "_г", false), "H2\"/p2_г + H3\"/p3_г");

    // The conductor's upper layer cut at Hрасч carries a prime.
    EXPECT_EQ(layernarration::symbol({2, u'H', Mark::Prime, 1.5, {}, 0, {}}, "_г"), "H2'");
}

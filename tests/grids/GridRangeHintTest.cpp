// The range hints of the grids in multi-layer soil where the registry walk does not reach: the
// depth's hint before the first model, the counts' hints while the rods are counted from the
// grid, and rods whose lower end the model's H1э shows rounded.
#include "GorSetNFixture.h"
#include "GorSetNU.h"
#include "VertSetCalc.h"
#include "VertSetF.h"
#include "VertSetN1U.h"

#include <QCheckBox>
#include <QLabel>

namespace {

class GorSetNDepthHint : public GorSetNFixture<TGorSetNF> {};

template <class Form>
class RodEndDepth : public GorSetNFixture<Form> {};
using VertSetRodEnd = RodEndDepth<TVertSetF>;
using VertSetN1RodEnd = RodEndDepth<TVertSetN1F>;

}  // namespace

// Before the first reduction no H1э is known: the hint shows the depth the check holds whatever
// the model (HrasMaxGorSet, 10 m), not the "?" of a depth no value meets.
TEST_F(GorSetNDepthHint, TheCheckedDepthBeforeTheModel)
{
    ASSERT_TRUE(form->EditHe1->text().isEmpty());
    EXPECT_EQ(form->lblRangeT->text(), "(0 .. 10)");
    setLayers({layer("суглинок", "100", "2"), layer("песок", "300", "30")});
    // H1э = 2: T up to 2 − 0,00625·√150 = 1,92346, written down to 1,923.
    EXPECT_EQ(form->lblRangeT->text(), "(0 .. 1,923)");
}

// While Nв = 2·Na + 2·Nb follows the grid, c/Lв is a mean of a/Lв and b/Lв: for a = 3 and
// b = 2 over rods of 2 m it stays within 1 .. 4 for every count, so only the depth's area bound
// is left, ((2 + 0,7)/0,5)²/(3·2·5) = 0,972: from 1 up. Rods of 2,5 m make b/Lв 0,8, and
// c/Lв >= 1 needs Na·(3 − 2,5) >= 5·(2,5 − 2): Na from 5.
TEST(VertSetCountHint, TheCountsBoundThemselvesWhenTheRodsFollowTheGrid)
{
    vertset::Grid g{3, 2, 5, 5, 0.7, 2, 20};
    EXPECT_EQ(vertset::RangeNa(g, true), "(1 .. )");
    g.lv = 2.5;
    EXPECT_EQ(vertset::RangeNa(g, true), "(5 .. )");
    // Rods of 0,7 m: c/Lв <= 4 needs Na·(3 − 2,8) <= 5·(2,8 − 2): Na up to 20.
    g.lv = 0.7;
    EXPECT_EQ(vertset::RangeNa(g, true), "(1 .. 20)");
    // Typed by hand, the count of rods stays what it is: c/Lв within 1 .. 4 for Nв = 20.
    g.lv = 2;
    EXPECT_EQ(vertset::RangeNa(g, false), "(4 .. 23)");
}

// The model's upper layer ends at the rods' lower end, so (H1э − T)/Lв is 1 whatever the
// decimals of T + Lв: rods of 1,5625 m at 0,7 m (H1э shown 2,263) were refused as 1,00032.
TEST_F(VertSetRodEnd, AnyRodLengthEndsTheModelLayer)
{
    setLayers({layer("суглинок", "100", "3"), layer("песок", "300", "30")});
    type(form->EditLv, "1,5625");
    EXPECT_EQ(calculate(), "");
    EXPECT_EQ(form->EditHe1->text(), "2,263");
    EXPECT_EQ(form->EditH_T_Lv->text(), "1");
}

TEST_F(VertSetN1RodEnd, AnyRodLengthEndsTheModelLayer)
{
    setLayers({layer("суглинок", "100", "3"), layer("песок", "300", "30")});
    type(form->EditLv, "1,5625");
    EXPECT_EQ(calculate(), "");
    EXPECT_EQ(form->EditH_T_Lv->text(), "1");
}

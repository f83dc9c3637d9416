// The method pictures of records 72 and 78 (the standard device in multi-layer soil).
#include "Formula.h"
#include "FormRegistry.h"
#include "StandardForms.h"

#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// The record's pictures drawn in mark order on one bitmap, as the methods reference lends it.
std::vector<draw::Bitmap> standNPictures(int record)
{
    standard::registerForms();
    const app::CalcForm* f = app::calcFormByRecord(record);
    std::vector<draw::Bitmap> out;
    if (!f) return out;
    draw::Bitmap bm = NewFormulaBitmap(1000, 5);
    for (const app::MarkDrawers& mark : f->marks)
        for (const app::DrawerRef& ref : mark) {
            const app::FormulaDrawer drawer = app::drawer(ref.name);
            if (!drawer) return {};
            drawer(bm, ref.variant);
            out.push_back(bm);
        }
    return out;
}

}  // namespace

TEST(StandNFormulas, ElevenPicturesWithTheRestKeepingTheConductorsHeight)
{
    const std::vector<draw::Bitmap> tops = standNPictures(72), surface = standNPictures(78);
    ASSERT_EQ(tops.size(), 11u);
    ASSERT_EQ(surface.size(), 11u);
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS"))
        for (size_t k = 0; k < tops.size(); ++k) {
            tops[k].image.save(QStringLiteral("/tmp/standn-72-%1.png").arg(k));
            surface[k].image.save(QStringLiteral("/tmp/standn-78-%1.png").arg(k));
        }
    for (const auto* pictures : {&tops, &surface})
        for (size_t k = 0; k < pictures->size(); ++k) {
            EXPECT_GT((*pictures)[k].width(), 60) << k;
            EXPECT_LT((*pictures)[k].width(), 1000) << k;
            EXPECT_GT((*pictures)[k].height(), 20) << k;
        }
    EXPECT_EQ(tops[9].height(), tops[8].height());
    EXPECT_EQ(tops[10].height(), tops[8].height());
    // rв from the surface has one logarithm, no bracket and no 0,5.
    EXPECT_LT(surface[6].width() + 100, tops[6].width());
    // rг with To is wider by the subscript O; the pictures of the models are the same.
    EXPECT_GT(tops[8].width(), surface[8].width());
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(tops[k].width(), surface[k].width()) << k;
}

TEST(StandNFormulas, ConductorWithElementsKeepsTheHeightItIsGiven)
{
    standard::registerForms();
    const app::FormulaDrawer rg = app::drawer("TStandNFm.DrawFormulaRG");
    ASSERT_TRUE(rg);
    draw::Bitmap bm = NewFormulaBitmap(1000, 90);
    rg(bm, 0);
    EXPECT_EQ(bm.height(), 90);
}

/*
 * Draws soil sections, electrodes, fillers and rows of rods into off-screen bitmaps, then checks
 * single pixels, counts of dark pixels and the layout values handed back. The DrawDb object opened
 * at the start of a drawing test supplies soil colours and drawing settings, so it has to outlive
 * the drawing calls. Expected coordinates follow from the scale: at 1 : 100 a metre takes 38
 * pixels, so with the ground line at y = 30 a depth of 0.5 m lands on y = 49. The row sections
 * also return the left margin, the conductor's length in pixels and whether the row was shortened.
 */
#include "DrawFixture.h"
#include "PlanViews.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SoilSections.h"

#include <gtest/gtest.h>

using namespace draw;

namespace {

// Row 0 is the header, so soils start at row 1. Column 1 holds the measured resistivity, column 3
// the calculated one and column 4 the thickness with a decimal comma. The thicknesses add up to
// 7.7 m, the depth that the layered row sections below are given, and the 0.2 m layer is only
// about 8 pixels high at 1 : 100.
LayerGrid threeLayers()
{
    LayerGrid g;
    g.rows.append(QStringList{"Грунт", "ρ изм", "", "ρ расч", "h"});
    g.rows.append(QStringList{QStringLiteral("Песок"), "300", "", "390", "1,5"});
    g.rows.append(QStringList{QStringLiteral("Суглинок"), "100", "", "130", "0,2"});
    g.rows.append(QStringList{QStringLiteral("Глина"), "50", "", "65", "6"});
    return g;
}

}  // namespace

TEST(SoilSection, SoilColoursComeFromTheSoilTableWithFallbacks)
{
    DrawDb db;
    Bitmap bm(300, 200);
    DrawGroundSurface(bm, 30);
    DrawHomogeneousSoil(bm, QStringLiteral("Суглинок"), QStringLiteral("100"), 30);
    EXPECT_EQ(bm.pixel(150, 100), QColor(192, 128, 64));
    // The bitmap is 200 high, so the fill ends at 190 and row 195 keeps the background.
    EXPECT_EQ(bm.pixel(150, 195), QColor(Qt::white));  // below Height - 10 nothing is filled

    Bitmap unknown(300, 200);
    DrawHomogeneousSoil(unknown, QStringLiteral("Нет такого"), QStringLiteral("100"), 30);
    EXPECT_EQ(unknown.pixel(150, 100), QColor(255, 255, 255));  // the window colour
}

// No DrawDb is created here. The soil name that gave brown in the test above must now fall back to
// white instead of failing.
TEST(SoilSection, SoilColourWithoutTheDatabaseIsTheFallback)
{
    Bitmap bm(300, 200);
    DrawHomogeneousSoil(bm, QStringLiteral("Суглинок"), QStringLiteral("100"), 30);
    EXPECT_EQ(bm.pixel(150, 100), QColor(255, 255, 255));
}

TEST(SoilSection, TwoLayersAreSplitAtTheUpperThicknessWithItsDimension)
{
    DrawDb db;
    Bitmap bm(300, 300);
    DrawTwoLayerSoil(bm, QStringLiteral("Песок"), QStringLiteral("300"), QStringLiteral("Глина"),
                     QStringLiteral("50"), 2, 200, 30, 250, 100);
    EXPECT_EQ(bm.pixel(150, 50), QColor(255, 255, 128));
    // The upper layer is 2 m thick, 76 pixels at 1 : 100, which puts the boundary at y = 106. The
    // probes at 50 and 120 lie on either side of it.
    EXPECT_EQ(bm.pixel(150, 30 + 76), QColor(Qt::black));  // boundary line
    EXPECT_EQ(bm.pixel(150, 120), QColor(64, 128, 64));
    EXPECT_GT(darkPixels(bm, 235, 31, 250, 106), 5);       // "2000" beside the dimension line
}

TEST(SoilSection, LayerLabelsFollowTheResistivitySetting)
{
    for (int setting : {0, 1}) {
        // The last argument selects which resistivity the labels show: 0 takes the measured
        // column, 50 for the last layer, and 1 the calculated column, 65.
        DrawDb db(4, 10, 400, setting);
        Bitmap bm(400, 400);
        DrawLayeredSoil(bm, threeLayers(), 300, 30, 100);
        // The label of the last layer stands on its bottom at the left.
        const int b = 30 + MetersToPixels(100, 1.5) + MetersToPixels(100, 0.2)
                      + MetersToPixels(100, 6);
        const QString expected = setting ? QStringLiteral("65 Ом м") : QStringLiteral("50 Ом м");
        Bitmap probe(10, 10);
        Bitmap label(400, 400);
        // The expected label is drawn alone on white and then compared with the same rectangle of
        // the section. The two can match only if the label also covers the soil colour behind it.
        label.image.fill(Qt::white);
        drawSoilLabel(label, expected, b);
        // The probe bitmap serves for measuring the text, so neither of the compared pictures is
        // touched.
        const int w = textWidth(probe, expected), h = textHeight(probe, expected);
        EXPECT_EQ(label.image.copy(12, b - h - 1, w, h), bm.image.copy(12, b - h - 1, w, h))
            << setting;
    }
}

TEST(SoilSection, LayeredSoilUnknownSoilIsWhite)
{
    DrawDb db;
    LayerGrid g = threeLayers();
    g.rows[1][0] = QStringLiteral("Нет такого");
    Bitmap bm(400, 400);
    // Red shows that the white found below was painted by the section and is not a leftover
    // background.
    bm.image.fill(Qt::red);
    DrawLayeredSoil(bm, g, 300, 30, 100);
    EXPECT_EQ(bm.pixel(200, 50), QColor(Qt::white));
    // 57 pixels are the 1.5 m of the first layer. A further 100 pixels pass the thin second layer
    // and land in the third, whose soil is known and keeps its colour.
    EXPECT_EQ(bm.pixel(200, 30 + 57 + 100), QColor(64, 128, 64));
}

TEST(Electrodes, ThinRodIsDrawnAtTheMinimumWidthWithItsTrueDiameterLabel)
{
    // Sets the minimum drawn width to six pixels. A rod of 0.012 m would take less than half a
    // pixel at 1 : 100.
    DrawDb db(6);
    Bitmap bm(400, 300);
    DrawGroundSurface(bm, 30);
    DrawHomogeneousSoil(bm, QStringLiteral("Суглинок"), QStringLiteral("100"), 30);
    DrawVerticalElectrode(bm, 150, 30, 250, 100, 0.012, 0.5, 3);
    keepPicture(bm, QStringLiteral("rod"));
    // The ground line plus the top depth: 0.5 m is 19 pixels, so the rod starts at y = 49.
    const int top = 30 + 19;
    // The body spans x - 3 .. x + 3 (six pixels), white inside with a 2-pixel edge.
    EXPECT_EQ(bm.pixel(150, top + 40), clWindow());
    EXPECT_EQ(bm.pixel(147, top + 40), QColor(Qt::black));
    EXPECT_NE(bm.pixel(144, top + 40), QColor(Qt::black));
    // Top-depth and length dimensions at DimX, the diameter "12" in the air band.
    EXPECT_EQ(bm.pixel(250, 40), QColor(Qt::black));
    // The rod is 3 m long, 114 pixels, so top + 100 is still on its length dimension, while y = 40
    // above falls within the depth dimension from 30 to 49.
    EXPECT_EQ(bm.pixel(250, top + 100), QColor(Qt::black));
    EXPECT_GT(darkPixels(bm, 150, 0, 200, 20), 5);
}

TEST(Electrodes, RodAtTheSurfaceHasNoTopDepthDimension)
{
    DrawDb db;
    Bitmap bm(400, 300);
    DrawVerticalElectrode(bm, 150, 30, 250, 100, 0.012, 0, 3);
    // With the top depth at 0 the length dimension starts at the ground line, y = 30. A depth
    // dimension would leave its marks or text above that.
    EXPECT_EQ(darkPixels(bm, 230, 0, 250, 24), 0);  // nothing above the length dimension
}

TEST(Electrodes, LongHorizontalElectrodeIsCappedAndBrokenOnlyWhenAsked)
{
    // The third argument caps a shortened electrode at 200 pixels. The 10 m electrode below would
    // take 380, so it is cut when shortening is asked for, and its middle M falls 100 pixels from
    // the start.
    DrawDb db(4, 10, 200);
    const int y = 30 + 19;
    Bitmap capped(600, 200);
    DrawHorizontalElectrode(capped, 20, 30, 0, 0, 0, 100, 0.5, 10, 0.2, true);
    EXPECT_EQ(capped.pixel(20 + 150, y), clWindow());
    EXPECT_EQ(capped.pixel(20 + 250, y), QColor(Qt::white));   // ends at X + 200
    EXPECT_EQ(capped.pixel(20 + 250, y - 1), QColor(Qt::white));
    EXPECT_EQ(capped.pixel(20 + 100, y - 7), QColor(Qt::white));  // the 4-pixel gap at M,
    EXPECT_EQ(capped.pixel(20 + 97, y), QColor(Qt::black));       // marked by the strokes

    Bitmap whole(600, 200);
    DrawHorizontalElectrode(whole, 20, 30, 0, 0, 0, 100, 0.5, 10, 0.2, false);
    // 370 lies beyond the cap of 200 but short of the full 380, so the point belongs to the
    // electrode only when it is drawn whole.
    EXPECT_EQ(whole.pixel(20 + 370, y), clWindow());  // 380 pixels long
}

TEST(Electrodes, LeftwardElectrodeKeepsItsGapOnTheRightSide)
{
    DrawDb db;
    Bitmap bm(400, 200);
    // This variant takes the length in pixels, and a negative one runs to the left: from x = 300
    // to x = 100, with the middle at 200.
    DrawHorizontalElectrodePx(bm, 300, 30, -200, 0, 0, 0, 100, 0.5, 5, 0.2, true);
    const int y = 30 + 19;
    EXPECT_EQ(bm.pixel(150, y), clWindow());
    EXPECT_EQ(bm.pixel(250, y), clWindow());
    EXPECT_EQ(bm.pixel(200, y - 7), QColor(Qt::white));  // the gap around M = 200
}

TEST(Fillers, NarrowFillerPutsItsLabelOutside)
{
    DrawDb db;
    Bitmap bm(500, 400);
    // Starts as true so that the false checked below must have been written by the call. The
    // second call then has to turn it back to true.
    bool inside = true;
    DrawVerticalFiller(bm, QStringLiteral("Бентонит"), QStringLiteral("5"), 150, 30, 100, 0.012,
                       0.5, 3, 0.2, 0.3, true, inside);
    EXPECT_FALSE(inside);
    EXPECT_EQ(bm.pixel(150, 150), QColor(192, 192, 255));

    // At 1 : 20 a metre takes 190 pixels, so the 1.2 m filler is about 228 wide and has room for
    // the label. The 0.2 m filler at 1 : 100 has about 8.
    Bitmap wide(800, 400);
    DrawVerticalFiller(wide, QStringLiteral("Бентонит"), QStringLiteral("5"), 300, 30, 20, 0.012,
                       0.5, 3, 1.2, 0.3, true, inside);
    EXPECT_TRUE(inside);
}

TEST(Fillers, FillerColumnReachesTheSurfaceWhenTheRodStartsShallowerThanTheOverhang)
{
    DrawDb db;
    Bitmap bm(500, 400);
    bool inside = false;
    // The rod starts at 0.1 m and the filler reaches 0.3 m above it, which would put the column's
    // top 0.2 m above the ground. It is cut at the ground line instead, so y = 32 is already
    // filled.
    DrawVerticalFiller(bm, QStringLiteral("Бентонит"), QStringLiteral("5"), 150, 30, 100, 0.012,
                       0.1, 3, 0.5, 0.3, false, inside);
    EXPECT_EQ(bm.pixel(150, 32), QColor(192, 192, 255));
}

TEST(Fillers, HorizontalBandAtDepthZeroIsCentredOnTheGroundLine)
{
    DrawDb db;
    Bitmap bm(600, 300);
    DrawHorizontalFiller(bm, QStringLiteral("Бентонит"), QStringLiteral("5"), 100, 100, 100, 0.01,
                         0, 3, 0.5, 0.2, 0, false, false);
    EXPECT_EQ(bm.pixel(200, 95), QColor(192, 192, 255));   // above the ground line too
    Bitmap cut(600, 300);
    DrawHorizontalFiller(cut, QStringLiteral("Бентонит"), QStringLiteral("5"), 100, 100, 100, 0.01,
                         0.1, 3, 0.5, 0.2, 0, false, false);
    // The band is 0.5 m high, 19 pixels. At a depth of 0.1 m its axis is near y = 104, so uncut it
    // would reach up to about 94 and cover this point.
    EXPECT_NE(cut.pixel(200, 95), QColor(192, 192, 255));  // cut at the ground line
    EXPECT_EQ(cut.pixel(200, 104), QColor(192, 192, 255));
}

// The arguments are the row's length in pixels, the number of rods, their spacing in pixels, a rod
// allowance, the NoBreak flag and the longest length drawn whole.
TEST(RowSections, ShorteningFollowsTheCountAndSpacingRule)
{
    EXPECT_FALSE(rowIsBroken(500, 3, 50, 2, false, 400));   // three: never
    EXPECT_FALSE(rowIsBroken(500, 1, 50, 2, false, 400));
    EXPECT_TRUE(rowIsBroken(500, 2, 500, 2, false, 400));   // two: always when longer
    EXPECT_FALSE(rowIsBroken(400, 2, 400, 2, false, 400));
    // Half of the limit less the allowance and a clearance of 4 pixels gives 194. The comparison
    // is strict: a spacing of 193 breaks the row, 194 does not.
    EXPECT_TRUE(rowIsBroken(500, 4, 193, 2, false, 400));   // 193 < 200 - 2 - 4
    EXPECT_FALSE(rowIsBroken(500, 4, 194, 2, false, 400));
    EXPECT_FALSE(rowIsBroken(500, 4, 50, 2, true, 400));    // NoBreak
}

TEST(RowSections, ShortenedRowReportsItsLayoutAndKeepsRodsClearOfTheBreak)
{
    DrawDb db;
    Bitmap bm;
    int lm = 0, px = 0;
    bool broken = false;
    // 27 m at 1 : 100 is 1026 pixels, well over 400, and the spacing of 3 m is 114 pixels, below
    // 194, so ten rods allow the break. The bitmap starts without a size and the call gives it
    // one.
    DrawRowSectionLayered(bm, threeLayers(), 10, 0.7, 27, 0.04, 3, 0.016, 3, 7.7, 100, lm, px,
                          false, broken);
    keepPicture(bm, QStringLiteral("row-layered"));
    Bitmap probe(10, 10);
    // The margin grows with the widest resistivity label, so it is derived from the measured text
    // and not fixed in pixels.
    EXPECT_EQ(lm, textWidth(probe, QStringLiteral("300 Ом м")) + 62);
    EXPECT_EQ(px, 400);
    EXPECT_TRUE(broken);
    const int yc = 30 + MetersToPixels(100, 0.7);
    const int mid = lm + 200;
    // The conductor's gap in the middle, rods only more than 4 pixels away from it.
    EXPECT_EQ(bm.pixel(mid, yc), bm.pixel(mid, yc + 20));
    for (int x = mid - 6; x <= mid + 6; ++x)
        EXPECT_NE(bm.pixel(x, yc + 60), QColor(Qt::black)) << x;
    // Rods are drawn at least four pixels wide here and centred on their position, so the edge
    // lies two pixels to the left.
    EXPECT_EQ(bm.pixel(lm - 2, yc + 60), QColor(Qt::black));        // first rod's edge
    EXPECT_EQ(bm.pixel(lm + 400 - 2, yc + 60), QColor(Qt::black));  // last rod at the end
    EXPECT_GE(bm.width(), lm + 400 + 80);
}

TEST(RowSections, NoBreakDrawsTheWholeLength)
{
    DrawDb db;
    Bitmap bm;
    int lm = 0, px = 0;
    // Starts as true, the opposite of the expected answer, so that a call that left it alone would
    // be noticed.
    bool broken = true;
    DrawRowSectionLayered(bm, threeLayers(), 10, 0.7, 27, 0.04, 3, 0.016, 3, 7.7, 100, lm, px,
                          true, broken);
    EXPECT_EQ(px, MetersToPixels(100, 27));
    EXPECT_FALSE(broken);
}

TEST(RowSections, HomogeneousRowOfTwoHasNoSpacingDimension)
{
    DrawDb db;
    Bitmap bm;
    int lm = 0, px = 0;
    bool broken = false;
    DrawRowSectionHomogeneous(bm, QStringLiteral("Суглинок"), QStringLiteral("100"), 0.7, 5,
                              0.04, 3, 0.016, 5, 2, 100, lm, px, broken);
    keepPicture(bm, QStringLiteral("row-homogeneous"));
    Bitmap probe(10, 10);
    EXPECT_EQ(lm, textWidth(probe, QStringLiteral("100 Ом м")) + 37);
    // 5 m is 190 pixels, under the limit of 400. A row of two rods is shortened only above that
    // limit.
    EXPECT_EQ(px, 190);
    EXPECT_FALSE(broken);
    // Bottom of the rods: the ground at 30, the conductor's depth of 27, two pixels back up from
    // its axis, then 114 for the 3 m rod.
    const int yb = 30 + 27 - 2 + 114;
    EXPECT_EQ(bm.height(), 30 + 27 + 114 + 55);
    // The conductor's length dimension stands 25 pixels below the rods.
    EXPECT_EQ(bm.pixel(lm + 100, yb + 25), QColor(Qt::black));
}

TEST(RowSections, EveryVariantDrawsWithoutCrashingOnDegenerateInput)
{
    DrawDb db;
    int lm = 0, px = 0;
    bool broken = false;
    // A grid holding nothing but its header, so the section has no soil layer to draw.
    const LayerGrid none{{QStringList{"header"}}};
    for (int n : {0, 1, 2, 3, 5}) {
        // Zero gives a row without extent. 1e7 m is about 3.8e8 pixels at 1 : 100 and at 1 : 1,
        // used by one of the calls, about 3.8e10, more than a 32-bit int holds.
        for (double len : {0.0, 5.0, 1e7}) {
            Bitmap a, b, c, d, e, f, g, h, i;
            DrawRowSectionHomogeneous(a, "x", "1", 0, len, 0, 0, 0, 0, n, 100, lm, px, broken);
            DrawRowSectionTwoLayer(b, "x", "1", "y", "2", 0, len, 0, 0, 0, 0, 0, 0, n, 100, lm, px,
                                   false, broken);
            DrawRowSectionLayered(c, none, n, 0, len, 0, 0, 0, 0, 0, 100, lm, px, false, broken);
            DrawRowSectionLayeredFromSurface(d, threeLayers(), n, 0, len, 0, 0, 0, 0, 0, 1, lm, px,
                                             false, broken);
            DrawPileRowSectionLayered(e, none, n, 0, len, 0, 0, 0, 0, 0, 0, 100, lm, px, false,
                                      false, broken);
            DrawFilledRowSectionLayered(f, none, "x", 0, len, 0, 0, 0, 0, 0, 0, 0, 0, 0, n, 100,
                                        "1", true, lm, px, false, broken);
            DrawElectrolyticVerticalSection(g, none, "x", 0, len, 0, 0, 0, 0, 0, 0, 0, n, 100, "1",
                                            true, lm, px, false, broken);
            DrawElectrolyticHorizontalFrontView(h, none, "x", 0, len, 0, 0, 0, 0, 0, 0, 0, n, 100,
                                                "1", lm, px, false, broken);
            DrawElectrolyticHorizontalSideView(i, none, "x", 0, len, 0, 0, 0, 0, 0, 0, 0, 0, n,
                                               100, "1", lm, px, false, broken);
        }
    }
    SUCCEED();
}

// A grid without rods (the horizontal grid in multi-layer soil) draws no dimension of its rods'
// length: a "0" stood on the conductor's depth "700", read "0700".
TEST(RowSections, ARowWithoutRodsDrawsNoDimensionOfZero)
{
    DrawDb db;
    int lm = 0, px = 0;
    bool broken = false;
    Bitmap bm;
    DrawRowSectionLayered(bm, threeLayers(), 0, 0.7, 20, 0, 0, 0, 4, 7.7, 500, lm, px, false, broken);
    keepPicture(bm, QStringLiteral("row-without-rods"));
    // At 1 : 500 a depth of 0.7 m is only about 5 pixels, so a stray digit beside the conductor
    // would run into the depth's own text.
    const int end = lm + px, yc = 30 + MetersToPixels(500, 0.7);
    // The rods' "0" stood between the ground and the conductor, under the depth's "700".
    EXPECT_EQ(darkPixels(bm, end + 8, 30 + 2, end + 19, yc - 1), 0);
    // A zero dimension asked for directly is not drawn either.
    Bitmap blank(200, 200);
    blank.image.fill(Qt::white);
    // Start and end coincide in the measured direction here and in the next call, and the text is
    // that of zero millimetres.
    DrawVerticalDimension(blank, 20, 50, 45, 50, mmText(0), true, true);
    DrawHorizontalDimension(blank, 20, 100, 20, 125, mmText(0), true, true);
    EXPECT_EQ(darkPixels(blank, 0, 0, 200, 200), 0);
}

/*
 * Checks the arithmetic and the drawing of section parts, the model strip, the plan grid and its
 * rulers by calling them and reading back numbers, single pixels or recorded texts. The tests that
 * draw section parts create a DrawDb first and keep it alive while they draw on a Bitmap, though
 * it is never passed on. Expected coordinates rest on 38 pixels to a metre at 1 : 100, while text
 * sizes are measured at run time, so they follow the font in use.
 */
#include "DrawFixture.h"
#include "PlanSheet.h"
#include "SchemeBase.h"
#include "SectionPieces.h"

#include "CanvasVectors.h"
#include "SoilSections.h"
#include <QFontMetricsF>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

using namespace draw;

TEST(FitElectrodesAlong, WalksTheRectangleSideBySide)
{
    // Electrodes stand every 3 m round a 10 by 5 m rectangle, counted on from side to side: 0, 3,
    // 6, 9 on the first, 12, 15 on the second, 18, 21, 24 on the third, 27, 30 on the fourth. The
    // outs fit distances to the corners: 10 - 9 = 1, 12 - 10 = 2, 18 - 15 = 3 with 25 - 24 = 1 in
    // pixels, and 27 - 25 = 2 in pixels.
    struct Case {
        int side;
        int count;
        double metres;
        int pixels;
    };
    const int px1 = MetersToPixels(100, 1), px2 = MetersToPixels(100, 2);
    const Case cases[] = {{1, 4, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, px1}, {4, 2, 0, px2}};
    for (const Case& c : cases) {
        // The outs start at -1, a value no case expects, so an out that was left unwritten fails
        // the comparison.
        double metres = -1;
        int pixels = -1, count = -1;
        FitElectrodesAlong(c.side, 100, metres, 10, 5, 3, pixels, count);
        EXPECT_EQ(count, c.count) << c.side;
        EXPECT_NEAR(metres, c.metres, 1e-9) << c.side;
        EXPECT_EQ(pixels, c.pixels) << c.side;
    }
}

TEST(FitElectrodesAlong, QuotientsAHairBelowAWholeNumberCountWhole)
{
    double metres = -1;
    int pixels = -1, count = -1;
    FitElectrodesAlong(1, 100, metres, 0.9, 5, 0.3, pixels, count);  // 0.9 / 0.3 = 2.9999999...
    // Electrodes at 0, 0.3, 0.6 and 0.9 make four; plain truncation of the quotient would give 2 +
    // 1 = 3 and lose the one at the end.
    EXPECT_EQ(count, 4);
}

TEST(FitElectrodesAlong, ASideWithoutElectrodesLeavesTheOutsAndAZeroSpacingFitsNone)
{
    // 7 and 9 are marks to find again: with no electrode on the side only count is written, so a
    // caller must look at count before using the other two.
    double metres = 7;
    int pixels = 9, count = -1;
    FitElectrodesAlong(2, 100, metres, 10, 1, 6, pixels, count);  // next one at 12 > 11
    EXPECT_EQ(count, 0);
    EXPECT_EQ(metres, 7);
    EXPECT_EQ(pixels, 9);
    FitElectrodesAlong(1, 100, metres, 10, 5, 0, pixels, count);
    EXPECT_EQ(count, 0);
}

TEST(RowDimensions, ShortenedRowDrawsElectrodesOnlyClearOfTheMiddle)
{
    DrawDb db(4, 10, 200);
    Bitmap bm(600, 300);
    // 20 m at 1 : 100 is 760 pixels, drawn 200 long; electrodes every 38 pixels.
    DrawRowDimensions(bm, 50, 50, 38, 30, 21, 1, 0, 100, 20, 0, 0.04, 1, 0.5, 2, 0.02, 0, 0, true);
    keepPicture(bm, QStringLiteral("row-dimensions"));
    // The row is drawn from 50 to 250, which puts its middle at 150. The break's place is probed 6
    // pixels to either side, where an electrode would show black.
    const int mid = 50 + 100, y = 30 + 19 + 30;
    for (int x = mid - 6; x <= mid + 6; ++x)
        EXPECT_NE(bm.pixel(x, y), QColor(Qt::black)) << x;
    EXPECT_EQ(bm.pixel(50 - 2, y), QColor(Qt::black));
    EXPECT_EQ(bm.pixel(250 - 2, y), QColor(Qt::black));
    // Nothing runs on past the shortened end; at full length the row would reach 50 + 760.
    EXPECT_EQ(bm.pixel(300, y), QColor(Qt::white));
}

TEST(TwoLayerModelStrip, WidensTheBitmapAndShowsOneLayerWhenHTwoIsZero)
{
    DrawDb db;
    Bitmap bm(300, 300);
    DrawTwoLayerModelStrip(bm, QStringLiteral("120"), QStringLiteral("40"), 2, 0, 30, 100);
    keepPicture(bm, QStringLiteral("model-strip"));
    Bitmap probe(10, 10);
    // The strip is added at the right of the existing 300 pixels, as wide as its label plus 40, so
    // x = 320 below lies in the added part.
    EXPECT_EQ(bm.width(), 300 + textWidth(probe, QStringLiteral("120 Ом м")) + 40);
    EXPECT_EQ(bm.pixel(320, 50), QColor(255, 255, 128));  // GraphicModelColor1
    // The 2 m layer covers 76 pixels down from the ground at 30; 20 pixels further the strip is
    // still white, as the second thickness is 0.
    EXPECT_EQ(bm.pixel(320, 30 + 76 + 20), QColor(Qt::white));
}

namespace {

// The ink boxes of the drawing's texts of `text`, from its vectors.
QList<QRectF> piecesTextBoxes(const Bitmap& bm, const QString& text)
{
    // Stays empty when the bitmap has no vectors, so callers must check the size before indexing.
    // The boxes come in drawing order.
    QList<QRectF> out;
    if (const auto v = vectorsOf(bm))
        for (const vec::Op& op : v->ops)
            if (const auto* t = std::get_if<vec::Text>(&op); t && t->text == text)
                out << QFontMetricsF(t->font).tightBoundingRect(t->text).translated(t->baseline);
    return out;
}

}  // namespace

// Layers thinner than a line of text keep their labels apart, below the ground and within the
// picture, in the model strip, the two-layer section and the multi-layer one: two «100 Ом м»
// stood over each other, the upper cut in half by the lower layer's fill, or in the sky.
TEST(TwoLayerModelStrip, ThinLayersKeepTheirLabelsApartAndWhole)
{
    DrawDb db;
    const QString label = QStringLiteral("100 Ом м");
    struct Case {
        const char* what;
        std::function<void(Bitmap&)> draw;
    };
    // At 1 : 100 a layer of 0.05 m is about 2 pixels high, far less than a line of text, so labels
    // placed simply inside their layers would collide.
    const Case cases[] = {
        {"model strip", [](Bitmap& bm) { DrawTwoLayerModelStrip(bm, "100", "100", 0.05, 0.05, 30, 100); }},
        {"two-layer section", [](Bitmap& bm) { DrawTwoLayerSoil(bm, "", "100", "", "100", 0.05, 100, 30, 120, 100); }},
        // The standard constructor's multi-layer section: a top layer of 0,05 m over one of 0,2 m.
        {"multi-layer section", [](Bitmap& bm) {
             LayerGrid g;
             g.rows.append(QStringList{"Грунт", "ρ изм", "", "ρ расч", "h"});
             g.rows.append(QStringList{"", "100", "", "100", "0,05"});
             g.rows.append(QStringList{"", "100", "", "100", "0,2"});
             DrawLayeredSoil(bm, g, 120, 30, 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap bm(200, 60);
        c.draw(bm);
        const QList<QRectF> boxes = piecesTextBoxes(bm, label);
        // An ASSERT, since both boxes are indexed below.
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_FALSE(boxes[0].intersects(boxes[1])) << boxes[0].top() << " " << boxes[1].top();
        for (const QRectF& b : boxes) {
            EXPECT_GT(b.top(), 30) << "above the ground";
            // The height is read after the drawing, so a picture that was enlarged to hold the
            // labels passes too.
            EXPECT_LE(b.bottom(), bm.height());
        }
        // The upper label is not painted over: its ink shows in the picture.
        const QRect upper = boxes[0].toAlignedRect();
        // The boxes come from the recorded texts, which stay in the list even when a later fill
        // covers them; only the pixels can show that.
        EXPECT_GT(darkPixels(bm, upper.left(), upper.top(), upper.right(), upper.bottom()), 10);
    }
}

TEST(Pieces, PileWithoutAboveGroundPartAndFoundationDrawWithTheirDimensions)
{
    DrawDb db;
    Bitmap bm(400, 400);
    // With no part above the ground the buried length equals the total 3 m, so one dimension line
    // is drawn, 25 pixels from the pile's edge, and the place of the second, about 50 pixels out,
    // stays empty.
    DrawPileSection(bm, 100, 60, 100, 0.3, 0, 3, true);
    EXPECT_EQ(bm.pixel(100, 100), clWindow());
    EXPECT_EQ(bm.pixel(100 + 5 + 25, 100), QColor(Qt::black));   // buried length = total
    EXPECT_EQ(darkPixels(bm, 100 + 5 + 45, 60, 100 + 5 + 55, 170), 0);  // no total length
    Bitmap f(400, 400);
    DrawPrefabFoundationSection(f, 150, 60, 50, 2, 0.3, 0.4, 1.8, 0.3, true);
    keepPicture(f, QStringLiteral("prefab"));
    EXPECT_EQ(f.pixel(150, 100), clWindow());
}

TEST(Pieces, ConductorFillerBandAtDepthZeroDrawsTheLowerHalfOnly)
{
    DrawDb db;
    Bitmap bm(300, 200);
    DrawConductorFillerBand(bm, QStringLiteral("Бентонит"), 50, 100, 0, 100, 20, 5);
    // The band's axis is at y = 100: 5 pixels below it is filled, 5 above is untouched.
    EXPECT_EQ(bm.pixel(100, 105), QColor(192, 192, 255));
    EXPECT_EQ(bm.pixel(100, 95), QColor(Qt::white));
}

TEST(SnapToStep, SnapsTheFractionToTheNearestStepHalvesUp)
{
    struct Case {
        double x, step, expected;
    };
    // Only the fraction is snapped: 7.9 with step 5 gives 7, not 10, as 0.9 is nearer 0 than 5. It
    // may carry into the whole part: 0.99 is nearest to four quarters, so 1.99 becomes 2.
    const Case cases[] = {{12.37, 0.25, 12.25}, {12.38, 0.25, 12.5}, {3.5, 1, 4},
                          {7.9, 5, 7},          {2.125, 0.05, 2.1}, {0.04, 0.1, 0},
                          {6.579, 0.5, 6.5},    {5, 0.01, 5},        {1.99, 0.25, 2}};
    // 2.125: the 12.5 hundredths round to the even 12, which lies nearer 10 than 15.
    for (const Case& c : cases)
        EXPECT_NEAR(SnapToStep(c.x, c.step), c.expected, 1e-9) << c.x << " " << c.step;
    EXPECT_EQ(SnapToStep(3.3, 0), 3.3);  // no step, nothing snapped
    // At 1 : 500 38 pixels are 5 m, so 50 pixels are 6.5789 m, given to three decimals; the flag
    // turns the snapping on.
    EXPECT_DOUBLE_EQ(PixelsToMetersSnapped(50, 500, false, 0.5), 6.579);
    EXPECT_DOUBLE_EQ(PixelsToMetersSnapped(50, 500, true, 0.5), 6.5);
}

TEST(PlanSheet, WithoutAProjectTheSheetIs380SquareWithDottedLinesEvery38)
{
    Bitmap bm;
    DrawPlanGrid(bm, nullptr, 0, 0);
    EXPECT_EQ(bm.width(), 380);
    EXPECT_EQ(bm.height(), 380);
    EXPECT_EQ(bm.pixel(38, 10), QColor(128, 128, 128));
    EXPECT_EQ(bm.pixel(38, 11), QColor(Qt::white));  // dotted
    EXPECT_EQ(bm.pixel(37, 10), QColor(Qt::white));
    EXPECT_EQ(bm.pixel(0, 0), QColor(Qt::white));    // no line at 0
}

TEST(PlanSheet, RulersLabelEveryIntervalAndGrowForTheLastLabel)
{
    Bitmap v;
    DrawVerticalRuler(v, nullptr, 0);
    keepPicture(v, QStringLiteral("ruler-v"));
    Bitmap probe(10, 10);
    EXPECT_EQ(v.width(), textHeight(probe, QStringLiteral("1")) + 6);
    // Ten intervals of 5 m end at "50", centred on the line at 380, so half of its width needs
    // room beyond the sheet.
    EXPECT_EQ(v.height(), 380 + textWidth(probe, QStringLiteral(" 50 ")) / 2);

    PlanProject p;
    // Labels on every second line only: 10, 20 and so on.
    p.labelEvery = 2;
    Bitmap h;
    DrawHorizontalRuler(h, &p, 0);
    keepPicture(h, QStringLiteral("ruler-h"));
    // "5" is not written at 38, "10" is at 76.
    EXPECT_EQ(darkPixels(h, 38 - 3, 0, 38 + 4, h.height() / 2 - 3), 0);
    EXPECT_GT(darkPixels(h, 76 - 8, 0, 76 + 8, h.height()), 8);

    QLabel image;
    ShowVerticalRuler(&image, nullptr);
    EXPECT_EQ(image.pixmap().height(), v.height());
    p.gridStep = 0;  // a zero step draws no grid instead of looping
    // No expectation follows: the check is that both calls return.
    DrawPlanGrid(v, &p, 100, 100);
    DrawVerticalRuler(v, &p, 100);
}

/*
 * Checks the drawing helpers from unit conversion up to complete dimension marks, mostly by
 * drawing on a small bitmap and reading single pixels back. Pen and brush settings live in each
 * bitmap's canvas, so they carry over from one call to the next within a test. Label tests measure
 * the text first and derive their coordinates from that, which keeps them independent of the
 * installed font. The layer tests compare computed column positions and the required width instead
 * of pixels.
 */
#include "Canvas.h"
#include "DrawFixture.h"
#include "SchemeBase.h"
#include "SoilSections.h"

#include <gtest/gtest.h>

using namespace draw;

// The cases all follow metres · 3800 / scale: 0.5 m at scale 200 is 9.5 pixels. Ties matter
// because plain rounding away from zero would turn 28.5 into 29.
TEST(Scale, MetersToPixelsRoundsTiesToEven)
{
    struct Case {
        int scale;
        double metres;
        int px;
    };
    const Case cases[] = {
        {100, 1, 38}, {500, 5, 38}, {100, 0, 0}, {100, -1, -38},
        {200, 0.5, 10},  // 9.5 goes up to the even 10
        {200, 1.5, 28},  // 28.5 goes down to the even 28
        {200, 2.5, 48},  // 47.5 goes up to 48
        {400, 3, 28},    // 28.5
        {400, -1, -10},  // -9.5
        {100, 0.012, 0}, {25, 0.012, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MetersToPixels(c.scale, c.metres), c.px) << c.scale << " " << c.metres;
}

// A zero or negative scale and a NaN length count as 0 pixels. For huge lengths only the sign is
// checked, so the exact clamping limit may change: 1e12 m at scale 1 would be 3.8e15 pixels, far
// beyond an int.
TEST(Scale, DegenerateScalesAndLengthsGiveFinitePixelCounts)
{
    EXPECT_EQ(MetersToPixels(0, 5), 0);
    EXPECT_EQ(MetersToPixels(-100, 5), 0);
    EXPECT_EQ(MetersToPixels(100, std::nan("")), 0);
    EXPECT_GT(MetersToPixels(1, 1e12), 0);  // clamped, no overflow
    EXPECT_LT(MetersToPixels(1, -1e12), 0);
}

// The pixel count comes first here and the scale second, the reverse of MetersToPixels. 50 pixels
// at scale 500 are 50 · 500 / 3800 = 6.5789, rounded to 6.579.
TEST(Scale, PixelsToMetersRoundsToThreeDecimals)
{
    EXPECT_DOUBLE_EQ(PixelsToMeters(38, 100), 1.0);
    EXPECT_DOUBLE_EQ(PixelsToMeters(1, 100), 0.026);
    EXPECT_DOUBLE_EQ(PixelsToMeters(50, 500), 6.579);
}

// Whole millimetres appear without decimals, fractions with a decimal comma.
TEST(Scale, DimensionLabelsShowMillimetres)
{
    EXPECT_EQ(mmText(5), QStringLiteral("5000"));
    EXPECT_EQ(mmText(0.012), QStringLiteral("12"));
    EXPECT_EQ(mmText(2.5), QStringLiteral("2500"));
    EXPECT_EQ(mmText(0.0005), QStringLiteral("0,5"));
}

TEST(Canvas, LinesLeaveOutTheirEndPointAndRectanglesTheirRightAndBottomEdges)
{
    Bitmap bm(40, 40);
    line(bm, 2, 5, 10, 5);
    EXPECT_EQ(bm.pixel(2, 5), QColor(Qt::black));
    EXPECT_EQ(bm.pixel(9, 5), QColor(Qt::black));
    EXPECT_EQ(bm.pixel(10, 5), QColor(Qt::white));

    bm.canvas.brushColor = QColor(255, 0, 0);
    rectangle(bm, 20, 20, 30, 30);
    EXPECT_EQ(bm.pixel(20, 20), QColor(Qt::black));   // outline on the first row and column
    EXPECT_EQ(bm.pixel(29, 29), QColor(Qt::black));   // and on the last ones inside
    EXPECT_EQ(bm.pixel(25, 25), QColor(255, 0, 0));
    EXPECT_EQ(bm.pixel(30, 25), QColor(Qt::white));   // the right edge is left out
    EXPECT_EQ(bm.pixel(25, 30), QColor(Qt::white));

    // Uses the red brush set above and draws no outline; the corner (3, 3) is exclusive, so pixels
    // 0 to 2 are painted.
    fillRect(bm, 0, 0, 3, 3);
    EXPECT_EQ(bm.pixel(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(bm.pixel(3, 2), QColor(Qt::white));
}

TEST(Canvas, FloodFillStopsAtTheBorderColour)
{
    Bitmap bm(30, 30);
    // With a clear brush the rectangle leaves only its outline, which then serves as the border
    // for the fill.
    bm.canvas.brushStyle = BrushStyle::Clear;
    rectangle(bm, 5, 5, 15, 15);
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = QColor(0, 255, 0);
    floodFillBorder(bm, 10, 10, Qt::black);
    EXPECT_EQ(bm.pixel(10, 10), QColor(0, 255, 0));
    EXPECT_EQ(bm.pixel(6, 6), QColor(0, 255, 0));
    EXPECT_EQ(bm.pixel(5, 5), QColor(Qt::black));
    EXPECT_EQ(bm.pixel(20, 20), QColor(Qt::white));
}

TEST(Canvas, CopyStretchesOntoTheDestination)
{
    Bitmap src(4, 4);
    src.image.fill(QColor(0, 0, 255));
    Bitmap dst(20, 20);
    // The destination is given by its corners, not by width and height: 2, 2, 10, 6 covers columns
    // 2 to 9 and rows 2 to 5, so the 4 × 4 source is stretched to 8 × 4.
    copyRect(dst, 2, 2, 10, 6, src.image, 0, 0, 4, 4);
    EXPECT_EQ(dst.pixel(9, 5), QColor(0, 0, 255));
    EXPECT_EQ(dst.pixel(10, 5), QColor(Qt::white));
    EXPECT_EQ(dst.pixel(2, 6), QColor(Qt::white));
}

TEST(Canvas, DegenerateBitmapsDrawNothingAndDoNotCrash)
{
    Bitmap empty;
    line(empty, 0, 0, 10, 10);
    rectangle(empty, 0, 0, 10, 10);
    ellipse(empty, 0, 0, 10, 10);
    floodFillBorder(empty, 1, 1, Qt::black);
    textOut(empty, 0, 0, QStringLiteral("x"));
    RotateBitmap90(empty);
    Bitmap huge(1 << 30, 1 << 30);  // cut to the largest side, or left empty
    EXPECT_LE(huge.width(), kMaxBitmapSide);
    Bitmap bm(50, 50);
    // Each coordinate fits an int, but their difference of 4000000000 does not fit 32 bits.
    line(bm, -2000000000, 0, 2000000000, 10);  // far outside: clipped, not looped over
    SUCCEED();
}

TEST(Rotate, TurnsAQuarterCounterClockwise)
{
    Bitmap bm(3, 2);
    bm.image.setPixel(0, 0, qRgb(255, 0, 0));  // top left
    RotateBitmap90(bm);
    ASSERT_EQ(bm.width(), 2);
    ASSERT_EQ(bm.height(), 3);
    EXPECT_EQ(bm.pixel(0, 2), QColor(255, 0, 0));  // now bottom left
}

TEST(Dimensions, VerticalLabelGoesBesideTheLineOnlyWhenItFits)
{
    Bitmap probe(10, 10);
    Bitmap label = renderLabel(probe, QStringLiteral("5000"));
    // After the turn the label's height is the length of the text, which is what must fit along a
    // vertical line.
    RotateBitmap90(label);
    const int h = label.height();

    // Exactly the label's height + 2: above the first end, with the line prolonged upward.
    Bitmap a(200, 300);
    DrawVerticalDimension(a, 50, 150, 100, 150 + h + 2, QStringLiteral("5000"), true, true);
    EXPECT_GT(darkPixels(a, 100 - label.width() - 1, 150 - h - 1, 99, 149), 3);
    EXPECT_EQ(a.pixel(100, 150 - h - 2), QColor(Qt::black));

    // One pixel longer: beside the line, nothing above the first end's overshoot.
    Bitmap b(200, 300);
    DrawVerticalDimension(b, 50, 150, 100, 150 + h + 3, QStringLiteral("5000"), true, true);
    EXPECT_EQ(darkPixels(b, 100 - label.width() - 1, 150 - h - 1, 99, 140), 0);
    EXPECT_GT(darkPixels(b, 100 - label.width() - 1, 151, 99, 150 + h + 3), 3);
}

TEST(Dimensions, HorizontalLabelStandsOnTheLineOrRightOfTheSecondEnd)
{
    Bitmap probe(10, 10);
    const int w = textWidth(probe, QStringLiteral("5000"));
    const int h = textHeight(probe, QStringLiteral("5000"));

    // The limit is one pixel lower than for vertical labels: a line of text width + 2 already
    // holds its label, and w + 1 sends it outside.
    Bitmap fits(300, 100);
    DrawHorizontalDimension(fits, 50, 20, 50 + w + 2, 60, QStringLiteral("5000"), true, true);
    EXPECT_GT(darkPixels(fits, 50, 60 - h, 50 + w + 2, 60), 3);

    Bitmap outside(300, 100);
    DrawHorizontalDimension(outside, 50, 20, 50 + w + 1, 60, QStringLiteral("5000"), true, true);
    const int x2 = 50 + w + 1;
    EXPECT_GT(darkPixels(outside, x2 + 3, 60 - h, x2 + 5 + w, 60), 3);
    EXPECT_EQ(outside.pixel(x2 + 4 + w, 60), QColor(Qt::black));  // the lead line under it
}

TEST(Dimensions, UnmarkedEndsGetNoExtensionLineNorTick)
{
    // The line runs from 50 to 150 and overshoots to 45 and 155; as the end point is exclusive,
    // 154 is the last black pixel.
    Bitmap bm(200, 200);
    DrawHorizontalDimension(bm, 50, 20, 150, 100, QStringLiteral("1"), false, false);
    EXPECT_EQ(darkPixels(bm, 50, 20, 51, 95), 0);     // no extension line
    EXPECT_EQ(bm.pixel(54, 96), QColor(Qt::white));   // no tick
    EXPECT_EQ(bm.pixel(45, 100), QColor(Qt::black));  // the line still overshoots by 5
    EXPECT_EQ(bm.pixel(154, 100), QColor(Qt::black));
    EXPECT_EQ(bm.pixel(155, 100), QColor(Qt::white));  // its end point is left out
}

TEST(BreakMark, OddSizeUsesHalfRoundedDown)
{
    // Half of 5 is taken as 2. The pen is 2 pixels wide after the call, so later drawing on the
    // same bitmap has to set its own width.
    Bitmap bm(100, 100);
    DrawBreakMark(bm, 50, 50, 5, BreakKind::Horiz);
    EXPECT_EQ(bm.pixel(47, 45), QColor(Qt::black));
    EXPECT_EQ(bm.pixel(47, 43), QColor(Qt::white));
    EXPECT_EQ(bm.pixel(52, 53), QColor(Qt::black));
    EXPECT_EQ(bm.canvas.penWidth, 2);
}

TEST(Ground, FillsTheAirBandAndDrawsTheGroundLine)
{
    Bitmap bm(200, 100);
    DrawGroundSurface(bm, 30);
    EXPECT_EQ(bm.pixel(100, 10), QColor(166, 202, 240));
    EXPECT_EQ(bm.pixel(5, 10), QColor(Qt::white));    // outside the band
    EXPECT_EQ(bm.pixel(100, 30), QColor(Qt::black));
    EXPECT_EQ(bm.pixel(100, 50), QColor(Qt::white));
}

namespace {
// Builds a grid whose first row is the header and whose last column holds the thickness in metres
// as text, with a decimal comma.
LayerGrid layers(std::initializer_list<QString> thicknesses)
{
    LayerGrid g;
    g.rows.append(QStringList{"Грунт", "ρ изм", "", "ρ расч", "h"});
    for (const QString& t : thicknesses)
        g.rows.append(QStringList{QStringLiteral("Суглинок"), "100", "", "130", t});
    return g;
}
}  // namespace

TEST(LayerDimensions, ThinLayersTakeOuterColumnsAndWidenTheBitmap)
{
    // The bitmap may be smaller than the measured drawing. maxX is passed in and updated, hence
    // the reset to 200 before each call.
    Bitmap bm(10, 10);
    int maxX = 200;
    MeasureLayerDimensions(bm, layers({"2", "3"}), 180, 30, 100, maxX);
    EXPECT_EQ(maxX, 200);  // every layer tall enough for its label

    // At scale 100 a layer of 0,1 m is only 4 pixels high, too short for its label, so its
    // dimension moves out by one column of 25; 20 more are kept to the right, giving 225.
    maxX = 200;
    MeasureLayerDimensions(bm, layers({"2", "0,1"}), 180, 30, 100, maxX);
    EXPECT_EQ(maxX, 180 + 25 + 20);

    maxX = 200;
    MeasureLayerDimensions(bm, layers({"2", "0,1", "0,1"}), 180, 30, 100, maxX);
    EXPECT_EQ(maxX, 180 + 50 + 20);  // the first outer column is blocked by the new lines

    // A grid with only a header has no layers and leaves maxX alone.
    maxX = 200;
    MeasureLayerDimensions(bm, LayerGrid{{QStringList{"header"}}}, 180, 30, 100, maxX);
    EXPECT_EQ(maxX, 200);
}

TEST(LayerDimensions, AThinLayerWellBelowReusesTheFirstColumn)
{
    // The 2 m layer between the thin ones, 76 pixels high, keeps their dimensions apart, so both
    // can use column 180 + 25 = 205. The header row yields no entry.
    Bitmap bm(10, 10);
    const auto dims = placeLayerDimensions(bm, layers({"2", "0,1", "2", "0,1"}), 180, 30, 100,
                                           nullptr);
    ASSERT_EQ(dims.size(), 4u);
    EXPECT_EQ(dims[0].lineX, 180);
    EXPECT_EQ(dims[1].lineX, 205);
    EXPECT_EQ(dims[2].lineX, 180);
    EXPECT_EQ(dims[3].lineX, 205);
}

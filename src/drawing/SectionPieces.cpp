/*
 * Draws the single pieces from which side sections are put together: rows of electrodes with their
 * dimensions, filler bodies, piles, prefabricated foundations and a strip showing a two-layer soil
 * model. Sizes given in metres are converted with MetersToPixels, and thin parts are widened to
 * diamVertMin from the settings so that they stay visible. DrawRowDimensions and
 * DrawRowDimensionsPx both end in one helper and differ in who decides the drawn length. The
 * pieces paint over one another on the caller's bitmap, so the order of calls decides what stays
 * visible. FitElectrodesAlong draws nothing and only works out positions.
 */
#include "SectionPieces.h"

#include "DrawSettings.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SoilSections.h"

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

// Sets up the outline and fill of a solid body. The pen is left 2 wide, so routines that go on to
// dimension lines set it back to 1 afterwards.
void whiteBody(Bitmap& bm)
{
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
}

// Whole part of a quotient after rounding it to 3 decimals, so 9 / 3 counts 3 spacings
// even when it comes out a hair below.
int wholeSpacings(double x) { return int(std::trunc(num::round(x, 3))); }

// Draws a row in a drawn length of d pixels, while the labels keep the true lengths in metres.
// dimMode 0 gives no dimensions, any other value the horizontal ones, and 2 the vertical ones as
// well.
void rowDimensionsAndElectrodes(Bitmap& bm, int conductorX, int firstX, int spacingPx,
                                int groundY, int count, int dimMode, int dimOffset,
                                int lengthDimX, int scale, double conductorLength,
                                double endOffset, double conductorThickness, double spacing,
                                double conductorDepth, double electrodeLength,
                                double electrodeWidth, double boundaryDepth, double lowerPart,
                                int d, bool shortened, bool lengthDiffers)
{
    const DrawSettings s = drawSettings();
    const int e = conductorX + d;
    // j and k are half sizes, taken after the minimum is applied, so a very thin rod still gets a
    // body.
    const int j = std::max(MetersToPixels(scale, electrodeWidth), s.diamVertMin) / 2;
    const int k = std::max(MetersToPixels(scale, conductorThickness), s.diamVertMin) / 2;
    const int b = MetersToPixels(scale, conductorDepth);
    const int elPx = MetersToPixels(scale, electrodeLength);
    // The electrodes begin at the upper edge of the conductor, not at its axis, hence the k taken
    // off both ends. l is the middle of the drawn length, where a shortened row is broken.
    const int top = groundY + b - k, bottom = groundY + b + elPx - k, l = d / 2;
    const int endOffsetPx = MetersToPixels(scale, endOffset);
    bm.canvas.penWidth = 1;
    if (dimMode != 0) {
        const int y = bottom + dimOffset + 25;
        if (count > 1 && spacing != 0) {
            // The spacing can be shown between two neighbours only if both stand on the same side
            // of the break. With d = 400 and j = 5, l is 200: up to 191 pixels it is shown so,
            // from 209 on it spans the first and the last electrode, and in between there is no
            // spacing dimension.
            if (!shortened || spacingPx <= l - j - 4) {
                // A row that starts at the conductor's left end is measured from there; otherwise
                // the dimension is set at the right end.
                if (firstX == conductorX)
                    DrawHorizontalDimension(bm, firstX - 1, bottom, firstX + spacingPx - 1, y,
                                            mmText(spacing), true, true);
                else
                    DrawHorizontalDimension(bm, e - spacingPx - 1, bottom, e - 1, y,
                                            mmText(spacing), true, true);
            } else if (spacingPx >= l + j + 4) {
                // Only the first electrode and the last are drawn: the spacing stands between them.
                DrawHorizontalDimension(bm, firstX - 1, bottom, e - endOffsetPx - 1, y,
                                        mmText(spacing), true, true);
            }
        }
        // Left out where the length equals the spacing, since it would repeat the same number.
        // With a single electrode there is no spacing dimension, so this one moves up into its
        // place.
        if (conductorLength != 0 && lengthDiffers)
            DrawHorizontalDimension(bm, conductorX - 1, bottom, e - 1,
                                    bottom + dimOffset + (count == 1 ? 25 : 50),
                                    mmText(conductorLength), true, true);
        if (dimMode == 2) {
            DrawVerticalDimension(bm, e, groundY + b, lengthDimX, bottom - 1,
                                  mmText(electrodeLength), false, true);
            // The part of the electrode below the layer boundary. If its label fits the span, the
            // line stands at e + 50; if not, the label goes outside the span, so the line moves
            // out to e + 75 with its own upper extension line.
            if (lowerPart > 0) {
                const int c = MetersToPixels(scale, boundaryDepth);
                const QString label = mmText(conductorDepth + electrodeLength - boundaryDepth);
                if (textWidth(bm, mmText(lowerPart)) + 4 < b + elPx - c - k - 1)
                    DrawVerticalDimension(bm, e, groundY + c, e + 50, bottom - 1, label, false,
                                          true);
                else
                    DrawVerticalDimension(bm, e + 25, groundY + c, e + 75, bottom - 1, label,
                                          true, true);
            }
        }
    }
    // Set after the dimensions, which need the thin pen, and before the bodies, which then cover
    // any line that touches them.
    whiteBody(bm);
    if (!shortened) {
        for (int i = 0; i < std::clamp(count, 0, kMaxDrawnItems); ++i) {
            // The rounding of one spacing adds up along the row, so the last electrode is held at
            // the conductor's end. At scale 100 a spacing of 1.25 m is 48 pixels, and four of them
            // make 192 where the 5 m conductor has 190.
            const int x = std::min(firstX + i * spacingPx, e);
            rectangle(bm, x - j, top, x + j, bottom);
        }
    } else {
        // From the left up to the break. With d = 400, j = 5, firstX at the conductor's start and
        // a spacing of 100, electrodes stand at 0 and 100; the one at 200 would lie in the break.
        // A spacing of zero pixels stops after one body instead of repeating it.
        for (int i = 0; i < kMaxDrawnItems; ++i) {
            const int x = firstX + i * spacingPx;
            if (x >= conductorX + l - j - 4 || (i > 0 && spacingPx <= 0))
                break;
            rectangle(bm, x - j, top, x + j, bottom);
        }
        // From the right back to the break, starting endOffsetPx before the end. In the same
        // example with no offset these are 400 and 300.
        for (int i = 0; i < kMaxDrawnItems; ++i) {
            const int x = e - endOffsetPx - i * spacingPx;
            if (x <= conductorX + l + j + 4 || (i > 0 && spacingPx <= 0))
                break;
            rectangle(bm, x - j, top, x + j, bottom);
        }
    }
    bm.canvas.penWidth = 1;
}

}  // namespace

// Widens the bitmap and paints the strip into the new space on the right. With h2 of zero or less
// the strip has the upper layer only.
void DrawTwoLayerModelStrip(Bitmap& bm, const QString& rho1Text, const QString& rho2Text,
                            double h1, double h2, int groundY, int scale)
{
    const DrawSettings s = drawSettings();
    const int w0 = bm.width();
    const int y1 = groundY + MetersToPixels(scale, h1);
    const int h2px = MetersToPixels(scale, h2), y2 = y1 + h2px;
    const QString l1 = resistivityLabel(rho1Text), l2 = resistivityLabel(rho2Text);
    bm.canvas.penWidth = 1;
    line(bm, w0 - 11, groundY, w0 - 11, y2 + 1);
    // A lower layer too thin for its thickness label has that label put above it, beside the upper
    // layer. The strip then gets 25 more pixels, and the upper dimension is moved left out of the
    // way further down.
    const bool h2Above = h2 > 0 && h2px < textWidth(bm, mmText(h2)) + 6;
    bm.setSize(w0 + std::max(textWidth(bm, l1), textWidth(bm, l2)) + 40 + (h2Above ? 25 : 0),
               bm.height());
    const int w = bm.width();
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clSkyBlue();
    fillRect(bm, w0 - 10, 0, w - 10, groundY);
    line(bm, w0 - 11, groundY, w - 10, groundY);
    bm.canvas.penWidth = 1;
    auto layer = [&](int top, int bottom, const QColor& colour) {
        fillRect(bm, w0 - 10, top, w - 10, bottom, colour);
        line(bm, w0 - 11, bottom, w - 10, bottom);
    };
    // Each label above its layer's foot, and below the ground and the label above where the layer
    // is thinner than a line of text: two «100 Ом м» stood over each other, the upper cut in half.
    auto label = [&](int bottom, const QString& text) {
        const int th = textHeight(bm, text);
        bm.canvas.brushColor = clWindow();
        fillRect(bm, w0 - 8, bottom - th - 1, w0 - 6 + textWidth(bm, text), bottom - 1);
        textOut(bm, w0 - 8, bottom - th - 1, text);
    };
    // Example with groundY = 100, text 13 high and layers of 5 pixels each: y1 = 105 and y2 = 110,
    // but b1 becomes 116 and b2 131. The labels then fill 102 to 115 and 117 to 130 without
    // touching.
    const int b1 = std::max(y1, groundY + textHeight(bm, l1) + 3);
    const int b2 = std::max(y2, b1 + textHeight(bm, l2) + 2);
    // Taller only for a label pushed down below the picture, never for the layers themselves.
    if (h2 > 0 && b2 > y2 && b2 + 2 > bm.height())
        bm.setSize(bm.width(), b2 + 2);
    // Both layers are painted before either label, because a label pushed down would otherwise be
    // covered by the fill of the lower layer.
    layer(groundY + 1, y1, s.modelColor1);
    if (h2 > 0)
        layer(y1 + 1, y2, s.modelColor2);
    label(b1, l1);
    if (h2 > 0)
        label(b2, l2);
    if (h2 != 0 && h2Above)
        DrawVerticalDimension(bm, w - 50, groundY, w - 45, y1, mmText(h1), true, true);
    else
        DrawVerticalDimension(bm, w - 25, groundY, w - 20, y1, mmText(h1), true, true);
    if (h2 > 0)
        DrawVerticalDimension(bm, w - 25, y1, w - 20, y2, mmText(h2), true, true);
}

// Here shorten is a permission: the row is drawn shortened only if the conductor is also longer
// than gorZazDlinaMax. With a limit of 400 pixels, 20 m at scale 100 would be 760, so it is drawn
// 400 long and still labelled 20000.
void DrawRowDimensions(Bitmap& bm, int conductorX, int firstX, int spacingPx, int groundY,
                       int count, int dimMode, int dimOffset, int scale, double conductorLength,
                       double endOffset, double conductorThickness, double spacing,
                       double conductorDepth, double electrodeLength, double electrodeWidth,
                       double boundaryDepth, double lowerPart, bool shorten)
{
    const int m = drawSettings().gorZazDlinaMax;
    int d = MetersToPixels(scale, conductorLength);
    const bool shortened = shorten && d > m;
    if (shortened)
        d = m;
    // The length and the spacing are compared to the millimetre, so that a rounding difference in
    // a computed length does not bring out a second dimension with the same text.
    rowDimensionsAndElectrodes(bm, conductorX, firstX, spacingPx, groundY, count, dimMode,
                               dimOffset, conductorX + d + 25, scale, conductorLength, endOffset,
                               conductorThickness, spacing, conductorDepth, electrodeLength,
                               electrodeWidth, boundaryDepth, lowerPart, d, shortened,
                               num::round(conductorLength, 3) != num::round(spacing, 3));
}

// Here the caller has already settled the drawn length, and shorten states as a fact that the row
// is broken; nothing is checked against the limit. sideOffset moves the electrode length dimension
// further right, but not the one for the part below the boundary.
void DrawRowDimensionsPx(Bitmap& bm, int conductorX, int firstX, int spacingPx, int groundY,
                         int drawnLengthPx, int count, int dimMode, int sideOffset,
                         int dimOffset, int scale, double conductorLength, double endOffset,
                         double conductorThickness, double spacing, double conductorDepth,
                         double electrodeLength, double electrodeWidth, double boundaryDepth,
                         double lowerPart, bool shorten)
{
    rowDimensionsAndElectrodes(bm, conductorX, firstX, spacingPx, groundY, count, dimMode,
                               dimOffset, conductorX + drawnLengthPx + sideOffset + 25, scale,
                               conductorLength, endOffset, conductorThickness, spacing,
                               conductorDepth, electrodeLength, electrodeWidth, boundaryDepth,
                               lowerPart, drawnLengthPx, shorten, spacing != conductorLength);
}

// Follows electrodes set every spacing metres round a rectangle, starting at a corner, and gives
// those that fall on one side; sides 1 and 3 are sideA long, 2 and 4 sideB. metresOut and
// pixelsOut hold the gaps at the two ends of the side, but which is which depends on the side.
// Where count comes back 0 they may be left as they were, so count must be read first.
void FitElectrodesAlong(int side, int scale, double& metresOut, double sideA, double sideB,
                        double spacing, int& pixelsOut, int& count)
{
    const double a = sideA, b = sideB, s = spacing;
    // Written as a negation so that a spacing that is not a number is turned away together with
    // zero and negative ones.
    if (!(s > 0)) {
        count = 0;
        return;
    }
    switch (side) {
    case 1: {
        // With a = 10 and s = 4 the electrodes stand at 0, 4 and 8: k = 2, count = 3, and
        // metresOut is the 2 m left before the corner. The start corner itself carries an
        // electrode, so pixelsOut is 0.
        const int k = wholeSpacings(a / s);
        count = k + 1;
        metresOut = a - s * k;
        pixelsOut = 0;
        break;
    }
    case 2: {
        // p is the first position strictly past the corner, so an electrode exactly on the corner
        // belongs to the side before. With a = 10, b = 6 and s = 4, p is 12: metresOut is the 2 m
        // from the corner, count is 2 (at 12 and 16), and the rest, in pixels, is 0.
        const double p = s * (wholeSpacings(a / s) + 1);
        if (a < p && p <= a + b) {
            metresOut = p - a;
            count = wholeSpacings((b - metresOut) / s) + 1;
            pixelsOut = MetersToPixels(scale, b - metresOut - s * (count - 1));
        } else {
            count = 0;
        }
        break;
    }
    case 3: {
        // Measured from the start, this side begins at a + b. With the same numbers that is 16, p
        // is 20 and metresOut 4; count is 2 (at 20 and 24), and the 2 m left over give 76 pixels
        // at scale 100.
        const double p = s * (wholeSpacings((a + b) / s) + 1);
        if (a + b < p && p <= 2 * a + b) {
            metresOut = p - a - b;
            count = wholeSpacings((a - metresOut) / s) + 1;
            pixelsOut = MetersToPixels(scale, a - metresOut - s * (count - 1));
        } else {
            count = 0;
        }
        break;
    }
    case 4: {
        const double p = s * (wholeSpacings((2 * a + b) / s) + 1);
        if (2 * a + b < p && p <= 2 * a + 2 * b) {
            // The two outputs change roles on this side: pixelsOut is the way from the corner to
            // the first electrode, metresOut the rest after the last. With a = 10, b = 6 and s = 5
            // the side begins at 26 and p is 30, so o = 4 gives 152 pixels at scale 100, count is
            // 1 and metresOut 2.
            const double o = p - 2 * a - b;
            count = wholeSpacings((b - o) / s) + 1;
            pixelsOut = MetersToPixels(scale, o);
            metresOut = b - o - s * (count - 1);
        } else {
            count = 0;
        }
        break;
    }
    default:
        count = 0;
    }
}

// The body hangs from the upper edge of the conductor, and lengthPx counts from that edge, not
// from the axis at depthPx.
void DrawElectrodeAtConductor(Bitmap& bm, int x, int baseY, int conductorPx, int lengthPx,
                              int widthPx, int depthPx)
{
    whiteBody(bm);
    const int top = baseY + depthPx - conductorPx / 2;
    rectangle(bm, x - widthPx / 2, top, x + widthPx / 2, top + lengthPx);
    bm.canvas.penWidth = 1;
}

// Draws two bodies and leaves the conductor visible between them, each reaching one pixel over its
// edge. With topY = 100, offset 30, conductor 10 and length 200 they span 100 to 126 and 134 to
// 300.
void DrawElectrodeThroughConductor(Bitmap& bm, int x, int topY, int conductorPx, int lengthPx,
                                   int widthPx, int conductorOffsetPx)
{
    whiteBody(bm);
    rectangle(bm, x - widthPx / 2, topY, x + widthPx / 2,
              topY + conductorOffsetPx - conductorPx / 2 + 1);
    rectangle(bm, x - widthPx / 2, topY + conductorOffsetPx + conductorPx / 2 - 1,
              x + widthPx / 2, topY + lengthPx);
    bm.canvas.penWidth = 1;
}

// The filler reaches extraPx above the conductor's upper edge and as far below the electrode's
// end. It has to be drawn before the electrode, which it would otherwise cover.
void DrawElectrodeFillerColumn(Bitmap& bm, const QString& fillerSoil, int x, int groundY,
                               int conductorDepthPx, int electrodeLengthPx, int conductorPx,
                               int fillerPx, int gapPx, int extraPx, bool open)
{
    fillerBrush(bm, fillerSoil);
    const int c = groundY + conductorDepthPx - conductorPx / 2;
    const int top = c - extraPx, bottom = c + electrodeLengthPx + extraPx;
    if (!open) {
        rectangle(bm, x - fillerPx / 2 - 1, top, x + fillerPx / 2, bottom);
        return;
    }
    // An open column leaves a gap about the conductor's axis. With groundY = 100, depth 30,
    // conductor 10 and extraPx 20 the top is 105. A gap of 40 gives an upper piece down to 111; a
    // gap of 60 would end it at 101, above its own top, so it is left out.
    const int upperEnd = groundY + conductorDepthPx - gapPx / 2 + 1;
    if (upperEnd > top)
        rectangle(bm, x - fillerPx / 2 - 1, top, x + fillerPx / 2 + 1, upperEnd);
    rectangle(bm, x - fillerPx / 2 - 1, groundY + conductorDepthPx + gapPx / 2 - 1,
              x + fillerPx / 2, bottom);
}

// Both offsets count from topY. The filler goes belowPx deeper than the electrode and is drawn
// first, so that the electrode stands on it.
void DrawFilledElectrodeSection(Bitmap& bm, const QString& fillerSoil, int x, int topY,
                                int conductorOffsetPx, int bottomOffsetPx, int electrodePx,
                                int gapPx, int fillerPx, int belowPx, bool open, bool withFiller,
                                bool withElectrode)
{
    const int m = topY + conductorOffsetPx, bot = topY + bottomOffsetPx;
    // Shared by filler and electrode, so an open gap falls at the same height in both.
    auto column = [&](int left, int right, int to) {
        if (open) {
            rectangle(bm, left, topY, right, m - gapPx / 2);
            rectangle(bm, left, m + gapPx / 2, right, to);
        } else {
            rectangle(bm, left, topY, right, to);
        }
    };
    if (withFiller) {
        const int oldWidth = bm.canvas.penWidth;
        fillerBrush(bm, fillerSoil);
        column(x - fillerPx / 2 - 1, x + fillerPx / 2, bot + belowPx);
        bm.canvas.penWidth = oldWidth;
    }
    if (withElectrode) {
        // whiteBody changes the brush colour, so the filler's is kept and put back, and later
        // drawing goes on with it. Without filler the window colour stays.
        const QColor filler = bm.canvas.brushColor;
        whiteBody(bm);
        column(x - electrodePx / 2, x + electrodePx / 2, bot);
        bm.canvas.penWidth = 1;
        bm.canvas.brushColor = withFiller ? filler : clWindow();
    }
}

// Builds the picture from back to front: the round filler about the electrode's axis, a body from
// the ground down to the electrode, the electrode seen end-on as a square, and last the conductor
// passing in front.
void DrawElectrolyticHorizontalCrossSection(Bitmap& bm, const QString& fillerSoil, int x,
                                            int groundY, int conductorDepthPx,
                                            int electrodeDepthPx, int electrodePx,
                                            int conductorPx, int fillerPx)
{
    const int e = groundY + electrodeDepthPx, k = groundY + conductorDepthPx;
    fillerBrush(bm, fillerSoil);
    bm.canvas.penWidth = 1;
    ellipse(bm, x - fillerPx / 2 - 1, e - fillerPx / 2, x + fillerPx / 2, e + fillerPx / 2);
    whiteBody(bm);
    rectangle(bm, x - electrodePx / 2, groundY, x + electrodePx / 2, e + conductorPx / 2);
    rectangle(bm, x - electrodePx / 2, e - electrodePx / 2, x + electrodePx / 2,
              e + electrodePx / 2);
    bm.canvas.penWidth = 1;
    const int x1 = x - fillerPx / 2 - 1, x2 = x + fillerPx / 2 + 1;
    // The conductor is a filled stripe with just its two long edges drawn, so it has no end lines
    // and seems to run on past the filler.
    fillRect(bm, x1, k - conductorPx / 2, x2, k + conductorPx / 2 - 1, clWindow());
    line(bm, x1, k - conductorPx / 2, x2, k - conductorPx / 2);
    line(bm, x1, k + conductorPx / 2 - 1, x2, k + conductorPx / 2 - 1);
}

void DrawConductorFillerBand(Bitmap& bm, const QString& fillerSoil, int x, int groundY,
                             int depthPx, int lengthPx, int bandPx, int extraPx)
{
    fillerBrush(bm, fillerSoil);
    // A band thicker than the depth allows is cut off at the ground. With depth 15 and band 40 it
    // runs from groundY to groundY + 35, not from 5 pixels above the ground.
    const int top = depthPx < bandPx / 2 ? groundY : groundY + depthPx - bandPx / 2;
    rectangle(bm, x - extraPx - 1, top, x + lengthPx + extraPx, groundY + depthPx + bandPx / 2);
}

// totalLength includes the part above the ground, so the pile starts aboveHeight over groundY and
// its foot lies totalLength below that start.
void DrawPileSection(Bitmap& bm, int x, int groundY, int scale, double diameter,
                     double aboveHeight, double totalLength, bool withDimensions)
{
    const int d = std::max(MetersToPixels(scale, diameter), drawSettings().diamVertMin);
    const int m = d / 2, top = groundY - MetersToPixels(scale, aboveHeight);
    const int bottom = top + MetersToPixels(scale, totalLength);
    whiteBody(bm);
    rectangle(bm, x - m, top, x + m, bottom);
    bm.canvas.penWidth = 1;
    if (!withDimensions)
        return;
    DrawHorizontalDimension(bm, x - m - 1, top, x + m - 1, top - 15, mmText(diameter), true, true);
    // The buried part is always shown, the total further out only if something stands above the
    // ground, as the two are otherwise equal. A pile of 6 m with 0.5 m above gets 5500 and 6000.
    DrawVerticalDimension(bm, x + m, groundY - 1, x + m + 25, bottom - 1,
                          mmText(totalLength - aboveHeight), true, true);
    if (aboveHeight > 0)
        DrawVerticalDimension(bm, x + m, top - 1, x + m + 50, bottom - 1, mmText(totalLength),
                              true, true);
}

// The stem starts stemAbove over the ground, and the plate hangs from the stem's foot, so
// stemLength does not include plateThickness.
void DrawPrefabFoundationSection(Bitmap& bm, int x, int groundY, int scale, double stemLength,
                                 double stemAbove, double stemWidth, double plateWidth,
                                 double plateThickness, bool withDimensions)
{
    const int p = MetersToPixels(scale, stemLength), l = MetersToPixels(scale, stemAbove);
    const int q = std::max(MetersToPixels(scale, stemWidth), drawSettings().diamVertMin);
    const int r = MetersToPixels(scale, plateWidth), s = MetersToPixels(scale, plateThickness);
    const int y1 = groundY - l, yp = y1 + p;
    whiteBody(bm);
    rectangle(bm, x - q / 2, y1, x + q / 2, yp);
    // The top of the plate slopes from the stem's width to the full width and ends in an upright
    // edge 3 pixels high, whatever the thickness.
    polygon(bm, {QPoint(x - q / 2, yp), QPoint(x + q / 2, yp), QPoint(x + r / 2, yp + s - 3),
                 QPoint(x + r / 2, yp + s), QPoint(x - r / 2, yp + s),
                 QPoint(x - r / 2, yp + s - 3)});
    bm.canvas.penWidth = 1;
    if (!withDimensions)
        return;
    DrawHorizontalDimension(bm, x - q / 2 - 1, y1, x + q / 2 - 1, y1 - 15, mmText(stemWidth), true,
                            true);
    DrawVerticalDimension(bm, x + q / 2, groundY - 1, x + q / 2 + 25, yp - 1,
                          mmText(stemLength - stemAbove), true, true);
    if (stemAbove > 0)
        DrawVerticalDimension(bm, x + q / 2, y1 - 1, x + q / 2 + 50, yp - 1, mmText(stemLength),
                              true, true);
    const QString thick = mmText(plateThickness);
    // True where the plate reaches at least as far as the outermost stem dimension: 50 pixels from
    // the stem with a part above the ground, 25 without.
    const bool beyond = r / 2 >= q / 2 + (stemAbove > 0 ? 50 : 25);
    // A thickness label that does not fit is put above its span, among the stem's dimensions, so
    // the line then has to stand outside them. With a stem of 20 and a plate of 100 pixels, part
    // of the stem above ground and a label too long, it goes to x + 85; a plate of 140 passes the
    // stem's lines and gives x + 95.
    const int lineX = s >= textWidth(bm, thick) + 4 || beyond
                          ? x + r / 2 + 25
                          : (stemAbove > 0 ? x + q / 2 + 75 : x + q / 2 + 50);
    DrawVerticalDimension(bm, x - q / 2, yp - 1, lineX, yp + s - 1, thick, true, true);
    DrawHorizontalDimension(bm, x - r / 2 - 1, yp + s, x + r / 2 - 1, yp + s + 25,
                            mmText(plateWidth), true, true);
}

// Seen from above: the plate, four lines from its corners towards the stem for the sloping faces,
// and the stem last, so that its fill covers the inner ends of the lines.
void DrawPrefabFoundationPlan(Bitmap& bm, int x, int y, int scale, double stemWidth,
                              double plateWidth, double plateDepth, int)
{
    const int l = MetersToPixels(scale, plateWidth) / 2, m = MetersToPixels(scale, plateDepth) / 2;
    const int o = std::max(MetersToPixels(scale, stemWidth), drawSettings().diamVertMin) / 2;
    whiteBody(bm);
    rectangle(bm, x - l, y - m, x + l, y + m);
    line(bm, x - l, y - m, x - o, y - o);
    line(bm, x + l - 1, y + m - 1, x + o - 1, y + o - 1);
    line(bm, x + l - 1, y - m - 1, x + o - 1, y - o - 1);
    line(bm, x - l - 1, y + m - 1, x - o - 1, y + o - 1);
    rectangle(bm, x - o, y - o, x + o, y + o);
    bm.canvas.penWidth = 1;
}

}  // namespace draw

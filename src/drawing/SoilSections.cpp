/*
 * Paints the pieces of a ground section onto a bitmap: soil bands, and over them fillers,
 * electrode bodies, resistivity labels and dimensions. Metres become pixels through MetersToPixels
 * at the caller's scale, and thin rods and fillers are widened to minimums from drawSettings(),
 * while dimension texts come from the original metres, so figures stay true where the picture is
 * out of proportion. Order of calls matters because solid fills cover what is already there: soil
 * first, then filler, then electrode. Pen and brush are shared state on the bitmap's canvas, so a
 * routine that changes them for a body sets them back before drawing dimensions.
 */
#include "SoilSections.h"

#include "DrawSettings.h"
#include "SchemeBase.h"

#include <algorithm>

namespace draw {

// Leaves the filler colour on the canvas, so the caller has to put the window colour back before
// drawing anything that should have a plain background.
void fillerBrush(Bitmap& bm, const QString& fillerSoil)
{
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = soilColor(fillerSoil, clWindow());
}

QString resistivityLabel(const QString& resistivityText)
{
    return resistivityText + QStringLiteral(" Ом м");
}

// Row 0 is not a layer: DrawLayeredSoil starts at row 1. Column 0 holds the soil name used for the
// colour, and the resistivity comes from column 3 when the setting is nonzero, otherwise from
// column 1.
QString layerLabel(const LayerGrid& grid, int row, int gruntRoUdel)
{
    return resistivityLabel(grid.cell(gruntRoUdel != 0 ? 3 : 1, row));
}

// The text gets a window-coloured box so that it stays readable on the soil colour. With b = 200
// and a text 13 high and 60 wide, the box runs from y 186 to 199 and from x 12 to 74. The brush
// stays window-coloured afterwards, so a caller that goes on filling soil must set its colour
// again.
void drawSoilLabel(Bitmap& bm, const QString& label, int b)
{
    const int h = textHeight(bm, label), w = textWidth(bm, label);
    bm.canvas.brushColor = clWindow();
    bm.canvas.brushStyle = BrushStyle::Solid;
    fillRect(bm, 12, b - h - 1, w + 14, b - 1);
    textOut(bm, 12, b - h - 1, label);
}

// The fill starts one pixel under groundY, which leaves the ground line itself visible, and keeps
// a 10-pixel margin at the sides and bottom.
void DrawHomogeneousSoil(Bitmap& bm, const QString& soil, const QString& resistivityText,
                         int groundY)
{
    bm.canvas.penWidth = 1;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = soilColor(soil, clWindow());
    fillRect(bm, 10, groundY + 1, bm.width() - 10, bm.height() - 10);
    drawSoilLabel(bm, resistivityLabel(resistivityText), bm.height() - 10);
    bm.canvas.brushColor = clWindow();
}

void DrawTwoLayerSoil(Bitmap& bm, const QString& upperSoil, const QString& upperResistivityText,
                      const QString& lowerSoil, const QString& lowerResistivityText,
                      double upperThickness, int dimX0, int groundY, int dimX, int scale)
{
    // This is the drawn thickness, which may come out at a few pixels or none; the label positions
    // below therefore do not rely on it alone.
    const int h1 = MetersToPixels(scale, upperThickness);
    const int w = bm.width();
    bm.canvas.penWidth = 1;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = soilColor(upperSoil, clWindow());
    fillRect(bm, 10, groundY + 1, w - 10, groundY + h1);
    bm.canvas.brushColor = soilColor(lowerSoil, clWindow());
    fillRect(bm, 10, groundY + h1 + 1, w - 10, bm.height() - 10);
    line(bm, 10, groundY + h1, w - 10, groundY + h1);
    // Below the ground line and above the lower layer's label however thin the upper layer is
    // drawn: the two labels stood over each other.
    const QString upper = resistivityLabel(upperResistivityText), lower = resistivityLabel(lowerResistivityText);
    // With groundY = 100, h1 = 5 and text 13 high, the foot is max(105, 116) = 116, so the label's
    // box starts at 102, just under the ground line. The lower label's foot is then at least 116 +
    // 13 + 2 = 131, which puts its box at 117, clear of the upper one.
    const int upperFoot = std::max(groundY + h1, groundY + textHeight(bm, upper) + 3);
    drawSoilLabel(bm, upper, upperFoot);
    drawSoilLabel(bm, lower, std::max(bm.height() - 10, upperFoot + textHeight(bm, lower) + 2));
    DrawVerticalDimension(bm, dimX0, groundY, dimX, groundY + h1, mmText(upperThickness), true,
                          true);
    bm.canvas.brushColor = clWindow();
}

// Works in three passes over the layers: fills, then labels, then dimensions. A label of a thin
// layer may be pushed down into the next layer, whose fill would paint over it if both were done
// in one loop.
void DrawLayeredSoil(Bitmap& bm, const LayerGrid& grid, int dimX, int groundY, int scale)
{
    const DrawSettings s = drawSettings();
    const int w = bm.width();
    bm.canvas.penWidth = 1;
    bm.canvas.brushStyle = BrushStyle::Solid;
    // One entry per layer is expected here, in grid order: grid row r is read from dims[r - 1],
    // and its top and bottom are already pixel positions.
    const auto dims = placeLayerDimensions(bm, grid, dimX, groundY, scale, nullptr);
    for (int r = 1; r < grid.rowCount(); ++r) {
        const LayerDimension& d = dims[size_t(r - 1)];
        bm.canvas.brushColor = soilColor(grid.cell(0, r), Qt::white);
        fillRect(bm, 10, d.top + 1, w - 10, d.bottom);
        line(bm, 10, d.bottom, w - 10, d.bottom);
    }
    // Each label above its layer's foot, and below the ground line and the label above where the
    // layer is thinner than a line of text: a 0,05 m top layer's «100 Ом м» stood in the sky.
    int foot = groundY + 1;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const QString label = layerLabel(grid, r, s.gruntRoUdel);
        // The foot carries over from row to row, so one thin layer pushes down the labels after it
        // as far as needed. With groundY = 100, text 13 high and layer bottoms at 105, 110 and
        // 200, the feet are 116, 131 and 200.
        foot = std::max(dims[size_t(r - 1)].bottom, foot + textHeight(bm, label) + 2);
        drawSoilLabel(bm, label, foot);
    }
    for (const LayerDimension& d : dims)
        DrawVerticalDimension(bm, 100, d.top, d.lineX, d.bottom, d.label, true, true);
    bm.canvas.brushColor = clWindow();
}

namespace {

// An electrode body: white, 2-pixel outline in the caller's pen colour.
void body(Bitmap& bm, int x1, int y1, int x2, int y2)
{
    // Pen width 2 stays set after the call, so callers return it to 1 before they draw dimensions.
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    rectangle(bm, x1, y1, x2, y2);
}

// Keeps a thin rod or filler visible at small scales: 1 pixel with a minimum of 6 is drawn as 6,
// while 9 stays 9.
int atLeast(int px, int minimum) { return std::max(px, minimum); }

}  // namespace

// x is the rod's axis. Only the diameter is raised to a minimum; depth and length are drawn to
// scale. The half-width is an integer, so an odd width loses a pixel: d = 7 gives d2 = 3 and a
// body 6 wide.
void DrawVerticalElectrode(Bitmap& bm, int x, int groundY, int dimX, int scale, double diameter,
                           double topDepth, double length)
{
    const DrawSettings s = drawSettings();
    const int d = atLeast(MetersToPixels(scale, diameter), s.diamVertMin), d2 = d / 2;
    const int z = MetersToPixels(scale, topDepth), l = MetersToPixels(scale, length);
    const int top = groundY + z;
    body(bm, x - d2, top, x + d2, top + l);
    bm.canvas.penWidth = 1;
    DrawHorizontalDimension(bm, x - d2 - 1, top, x + d2 - 1, groundY - 10, mmText(diameter), true,
                            true);
    // A rod whose top is at the surface has no depth to show. Otherwise this dimension ends at top
    // - 1, where the length dimension starts, so the two form a chain on the same line dimX.
    if (topDepth > 0)
        DrawVerticalDimension(bm, x, groundY - 1, dimX, top - 1, mmText(topDepth), true, true);
    DrawVerticalDimension(bm, x, top - 1, dimX, top + l - 1, mmText(length), true, true);
}

// Here x is the left edge and depth is measured to the upper face. An offset of 0 switches its
// dimension off, and the sign of an offset decides the side on which the line stands. The
// thickness is not raised to a minimum.
void DrawPlateSection(Bitmap& bm, int x, int groundY, int depthOffset, int lengthOffset,
                      int thicknessOffset, int scale, double depth, double length,
                      double thickness)
{
    const int z = MetersToPixels(scale, depth), l = MetersToPixels(scale, length);
    const int th = MetersToPixels(scale, thickness);
    const int top = groundY + z, lower = top + th;
    body(bm, x, top, x + l, lower);
    bm.canvas.penWidth = 1;
    if (lengthOffset != 0)
        DrawHorizontalDimension(bm, x - 1, lower, x + l - 1, lower + lengthOffset, mmText(length),
                                true, true);
    if (depthOffset != 0 && depth > 0)
        DrawVerticalDimension(bm, x + l, groundY - 1, x + l + depthOffset, top - 1, mmText(depth),
                              true, true);
    if (thicknessOffset != 0) {
        const QString label = mmText(thickness);
        // The thickness line keeps its plain offset if the label fits within the drawn thickness.
        // Otherwise, for a buried plate, it moves out to twice the offset, since the depth
        // dimension is measured from the same edge. With an offset of 20, a label 30 wide and th =
        // 12, the test 34 < 11 fails and the line stands at x + l + 40, or at x + l + 20 when
        // depth is 0.
        const bool beside = textWidth(bm, label) + 4 < th - 1;
        const int xLine = !beside && depth != 0 ? x + l + 2 * thicknessOffset
                                                : x + l + thicknessOffset;
        DrawVerticalDimension(bm, x + l, top - 1, xLine, lower - 1, label, true, true);
    }
}

namespace {

// A horizontal body from x to x + l around the axis yc (or with its lower face at yc when
// `lowerFace`), shortened to the maximum with a break mark when asked.
int horizontalBody(Bitmap& bm, int x, int yTop, int d, int l, bool cap, int markY)
{
    const DrawSettings s = drawSettings();
    // A body exactly at the maximum is drawn whole. With a maximum of 400, a 1000-pixel body
    // becomes two pieces, x to x + 198 and x + 202 to x + 400, with the break mark in the gap at x
    // + 200.
    if (cap && l > s.gorZazDlinaMax) {
        l = s.gorZazDlinaMax;
        const int m = x + l / 2;
        body(bm, x, yTop, m - 2, yTop + d);
        body(bm, m + 2, yTop, x + l, yTop + d);
        DrawBreakMark(bm, m, markY, d, BreakKind::Horiz);
    } else {
        body(bm, x, yTop, x + l, yTop + d);
    }
    bm.canvas.penWidth = 1;
    // Callers must place their dimensions by this drawn length and not by the scaled one, or the
    // extension lines would miss the end of a shortened body.
    return l;
}

}  // namespace

// Depth is measured to the axis, unlike in DrawFoundationSection. The length text gives the full
// metres even when the body is shortened. Each dimension disappears with a zero offset, and a
// positive diameterOffset goes to the left of x.
void DrawHorizontalElectrode(Bitmap& bm, int x, int groundY, int depthOffset, int diameterOffset,
                             int lengthOffset, int scale, double depth, double length,
                             double diameter, bool capLength)
{
    const DrawSettings s = drawSettings();
    const int d = atLeast(MetersToPixels(scale, diameter), s.diamVertMin), d2 = d / 2;
    const int yc = groundY + MetersToPixels(scale, depth);
    const int l = horizontalBody(bm, x, yc - d2, 2 * d2, MetersToPixels(scale, length),
                                 capLength, yc);
    if (lengthOffset != 0)
        DrawHorizontalDimension(bm, x - 1, yc, x + l - 1, yc + lengthOffset, mmText(length), true,
                                true);
    if (depth > 0 && depthOffset != 0)
        DrawVerticalDimension(bm, x + l, groundY - 1, x + l + depthOffset, yc - 1, mmText(depth),
                              true, true);
    if (diameter != 0 && diameterOffset != 0)
        DrawVerticalDimension(bm, x, yc - d2 - 1, x - diameterOffset, yc + d2 - 1,
                              mmText(diameter), true, true);
}

// Depth is measured to the lower face, so the body grows upwards from it: a depth of 60 pixels and
// a thickness of 20 fill groundY + 40 to groundY + 60. If the thickness is raised to the minimum,
// the lower face stays put and the upper one rises. All three dimensions are drawn whatever the
// offsets.
void DrawFoundationSection(Bitmap& bm, int x, int groundY, int depthOffset, int thicknessOffset,
                           int lengthOffset, int scale, double depth, double length,
                           double thickness, bool capLength)
{
    const DrawSettings s = drawSettings();
    const int d = atLeast(MetersToPixels(scale, thickness), s.diamVertMin), d2 = d / 2;
    const int yb = groundY + MetersToPixels(scale, depth);
    const int l = horizontalBody(bm, x, yb - d, d, MetersToPixels(scale, length), capLength,
                                 yb - d2 - 1);
    DrawHorizontalDimension(bm, x - 1, yb, x + l - 1, yb + lengthOffset, mmText(length), true,
                            true);
    DrawVerticalDimension(bm, x + l, groundY - 1, x + l + depthOffset, yb - 1, mmText(depth), true,
                          true);
    DrawVerticalDimension(bm, x, yb - d - 1, x - thicknessOffset, yb - 1, mmText(thickness), true,
                          true);
}

// The caller fixes the drawn length in pixels, and `length` serves only for the text, so the two
// need not agree. A break mark here does not shorten the body. A negative lengthPx draws leftwards
// from x.
void DrawHorizontalElectrodePx(Bitmap& bm, int x, int groundY, int lengthPx, int depthOffset,
                               int diameterOffset, int lengthOffset, int scale, double depth,
                               double length, double diameter, bool breakIt)
{
    const DrawSettings s = drawSettings();
    const int d = atLeast(MetersToPixels(scale, diameter), s.diamVertMin), d2 = d / 2;
    const int yc = groundY + MetersToPixels(scale, depth);
    const int end = x + lengthPx;
    if (breakIt) {
        const int m = x + lengthPx / 2;
        // The gap follows the drawing direction so that the halves do not overlap at the mark. For
        // x = 300 and lengthPx = -100, m is 250 and the pieces are 300 to 252 and 248 to 200.
        const int gap = lengthPx > 0 ? 2 : -2;
        body(bm, x, yc - d2, m - gap, yc + d2);
        body(bm, m + gap, yc - d2, end, yc + d2);
        DrawBreakMark(bm, m, yc, d, BreakKind::Horiz);
    } else {
        body(bm, x, yc - d2, end, yc + d2);
    }
    bm.canvas.penWidth = 1;
    if (lengthOffset != 0)
        DrawHorizontalDimension(bm, x - 1, yc, end - 1, yc + lengthOffset, mmText(length), true,
                                true);
    if (depth > 0 && depthOffset != 0)
        DrawVerticalDimension(bm, end, groundY - 1, end + depthOffset, yc - 1, mmText(depth), true,
                              true);
    if (diameter != 0 && diameterOffset != 0)
        DrawVerticalDimension(bm, x, yc - d2 - 1, x - diameterOffset, yc + d2 - 1,
                              mmText(diameter), true, true);
}

bool drawVerticalFillerLabelAt(Bitmap& bm, const QString& resistivityText, int x, int yr,
                               int fillerPx, int rodPx, int lift)
{
    Bitmap label = renderLabel(bm, resistivityLabel(resistivityText));
    // After the turn, w is the height of the text line and h is its length, so the fit test below
    // compares the line height with half the column.
    RotateBitmap90(label);
    const int w = label.width(), h = label.height();
    const int f2 = fillerPx / 2;
    // A turned label 14 wide needs f2 of at least 22, a column of about 44 pixels. It is then
    // centred in the right half of the column, a quarter of the filler width from the axis, which
    // leaves the axis to the rod.
    const bool inside = f2 >= w + 8;
    const int y1 = yr - h - lift, y2 = yr - lift;
    if (inside) {
        const int left = x + fillerPx / 4 - w / 2;
        copyRect(bm, left, y1, left + w, y2, label, 0, 0, w, h);
    } else {
        const int left = x + f2 + 5, right = left + w;
        copyRect(bm, left, y1, right, y2, label, 0, 0, w, h);
        // The 20-pixel label's leader runs 2 pixels higher, as it always did.
        const int leadY = lift == 5 ? yr - 5 : yr - 18;
        const int leadTop = lift == 5 ? yr - h - 7 : yr - h - 20;
        // The leader starts midway between the rod's face and the filler's edge, so it points into
        // the filler and not at the rod. For a 30-pixel filler and a 6-pixel rod that is x + 3 +
        // (15 - 3) / 2 = x + 9.
        line(bm, x + rodPx / 2 + (f2 - rodPx / 2) / 2, leadY, right + 2, leadY);
        line(bm, right + 2, leadY, right + 2, leadTop);
    }
    return inside;
}

void drawHorizontalFillerLabelAt(Bitmap& bm, const QString& resistivityText, int x, int yc,
                                 int lengthPx, int bandPx, int conductorPx, int raise)
{
    Bitmap label = renderLabel(bm, resistivityLabel(resistivityText), 3);
    const int w = label.width(), h = label.height();
    const int b2 = bandPx / 2;
    const int cx = x + lengthPx / 2, left = cx - w / 2;
    // When half the band is at least 12 pixels higher than the text, the label sits in the middle
    // of the upper half, above the conductor. Otherwise it stands above the band, lifted by
    // `raise`, with an underline and a leader.
    if (b2 >= h + 12) {
        const int y1 = yc - bandPx / 4 - h / 2;
        copyRect(bm, left, y1, left + w, y1 + h, label, 0, 0, w, h);
    } else {
        const int y2 = yc - b2 - raise - 5;
        copyRect(bm, left, y2 - h, left + w, y2, label, 0, 0, w, h);
        const int footY = yc - b2 - raise - 4;
        line(bm, left, footY, left + w, footY);
        // The leader ends halfway between the band's top and the conductor's top: with a 40-pixel
        // band and an 8-pixel conductor it stops at yc - 20 + 8 = yc - 12.
        line(bm, left + w, footY, left + w, yc - b2 + (b2 - conductorPx / 2) / 2);
    }
}

// Draws the filler column and its label but no rod. The column is a solid rectangle, so the rod
// has to be drawn afterwards or it would be covered. labelInside tells the caller whether the
// label fitted into the column or went beside it.
void DrawVerticalFiller(Bitmap& bm, const QString& fillerSoil, const QString& resistivityText,
                        int x, int groundY, int scale, double rodDiameter, double rodTopDepth,
                        double rodLength, double fillerDiameter, double fillerOverhang,
                        bool withDimensions, bool& labelInside)
{
    const DrawSettings s = drawSettings();
    const int f = atLeast(MetersToPixels(scale, fillerDiameter), s.diamNapMin);
    const int o = MetersToPixels(scale, fillerOverhang);
    const int z = MetersToPixels(scale, rodTopDepth), l = MetersToPixels(scale, rodLength);
    const int c = atLeast(MetersToPixels(scale, rodDiameter), s.diamVertMin);
    const int yr = groundY + z + l;
    int top = groundY + z - o, bottom = yr + o;
    // The column normally reaches the overhang beyond both ends of the rod. It is cut at the
    // ground line when the rod starts at the surface or less than one overhang below it: a depth
    // of 0,5 m with an overhang of 0,8 m starts the column at groundY.
    if (rodTopDepth == 0) {
        top = groundY;
        bottom = groundY + l + o;
    } else if (rodTopDepth > 0 && rodTopDepth < fillerOverhang) {
        top = groundY;
    }
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = soilColor(fillerSoil, clWindow());
    rectangle(bm, x - f / 2 - 1, top, x + f / 2, bottom);
    bm.canvas.brushColor = clWindow();
    if (withDimensions)
        DrawHorizontalDimension(bm, x - f / 2 - 1, yr + o, x + f / 2 - 1, yr + o + 20,
                                mmText(fillerDiameter), true, true);
    labelInside = drawVerticalFillerLabelAt(bm, resistivityText, x, yr, f, c, 5);
    if (withDimensions) {
        const int xd = x - f / 2 - 10;
        if (rodTopDepth > 0) {
            // Above the rod only the filler that exists is dimensioned: with a depth of 0,5 m and
            // an overhang of 0,8 m the text shows the 0,5 m, otherwise the full overhang. The
            // overhang below the rod is whole in either case.
            if (rodTopDepth < fillerOverhang)
                DrawVerticalDimension(bm, x, groundY, xd, groundY + z - 1, mmText(rodTopDepth),
                                      true, true);
            else
                DrawVerticalDimension(bm, x, groundY + z - o, xd, groundY + z - 1,
                                      mmText(fillerOverhang), true, true);
        }
        DrawVerticalDimension(bm, x, yr - 1, xd, yr + o - 1, mmText(fillerOverhang), true, true);
    }
}

// Draws the band round a horizontal conductor, reaching the overhang past both ends, without the
// conductor itself. Either cap flag limits the length to the same maximum as horizontalBody, so
// that a shortened electrode and its filler match; no break mark is drawn here.
void DrawHorizontalFiller(Bitmap& bm, const QString& fillerSoil, const QString& resistivityText,
                          int x, int groundY, int scale, double conductorDiameter, double depth,
                          double length, double fillerHeight, double fillerOverhang,
                          double vertFillerDiameter, bool capLength1, bool capLength2)
{
    const DrawSettings s = drawSettings();
    const int b = atLeast(MetersToPixels(scale, fillerHeight), s.diamNapMin), b2 = b / 2;
    int l = MetersToPixels(scale, length);
    if ((capLength1 || capLength2) && l > s.gorZazDlinaMax)
        l = s.gorZazDlinaMax;
    const int o = MetersToPixels(scale, fillerOverhang);
    // Zero means there is no vertical filler to keep clear of, so it must not be raised to the
    // minimum width like a real one.
    const int v = vertFillerDiameter == 0
                      ? 0
                      : atLeast(MetersToPixels(scale, vertFillerDiameter), s.diamNapMin);
    const int z = MetersToPixels(scale, depth), yc = groundY + z;
    const int c = MetersToPixels(scale, conductorDiameter);
    // A band buried less deep than half its height is cut at the ground line. At zero depth it is
    // left whole, centred on that line.
    const int top = z > 0 && z < b2 ? groundY : yc - b2;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = soilColor(fillerSoil, clWindow());
    rectangle(bm, x - o - 1, top, x + l + o, yc + b2);
    bm.canvas.brushColor = clWindow();
    DrawVerticalDimension(bm, x + l + o, yc - b2, x + l + std::max(o, v / 2) + (z == 0 ? 25 : 50),
                          yc + b2 - 1, mmText(fillerHeight), true, true);
    // This is how far the vertical filler rises above the band; the label is lifted by that much
    // to clear it. With v = 80 and b = 40, u = 40 - 20 = 20. The two overhang dimensions below
    // move out under the same condition b < v.
    const int u = b < v ? v / 2 - b2 : 0;
    drawHorizontalFillerLabelAt(bm, resistivityText, x, yc, l, b, c, u);
    DrawHorizontalDimension(bm, x - o - 1, yc, x - 1, b < v ? yc - v / 2 - 15 : yc - b2 - 15,
                            mmText(fillerOverhang), true, true);
    DrawHorizontalDimension(bm, x + l - 1, yc, x + l + o - 1,
                            b < v ? yc + v / 2 + 25 : yc + b2 + 25, mmText(fillerOverhang), true,
                            true);
}

// Places the label without repainting the band. The length cap and minimum height repeat those of
// DrawHorizontalFiller and must change together with them, or the label would shift against the
// band. Here y is the band's axis, and the caller supplies the lift that DrawHorizontalFiller
// works out itself.
void DrawHorizontalFillerLabel(Bitmap& bm, const QString& resistivityText, int x, int y,
                               int raise, int scale, double conductorDiameter, double length,
                               double fillerHeight, bool capLength)
{
    const DrawSettings s = drawSettings();
    int l = MetersToPixels(scale, length);
    if (capLength && l > s.gorZazDlinaMax)
        l = s.gorZazDlinaMax;
    const int b = std::max(MetersToPixels(scale, fillerHeight), s.diamNapMin);
    drawHorizontalFillerLabelAt(bm, resistivityText, x, y, l, b,
                                MetersToPixels(scale, conductorDiameter), raise);
}

// Takes the top of the rod and finds its bottom from the length, which can be capped here, unlike
// in DrawVerticalFiller. Whether the label fitted inside the column is not passed on to the
// caller.
void DrawVerticalFillerLabel(Bitmap& bm, const QString& resistivityText, int x, int rodTopY,
                             int scale, double rodDiameter, double rodLength,
                             double fillerDiameter, bool capLength)
{
    const DrawSettings s = drawSettings();
    int l = MetersToPixels(scale, rodLength);
    if (capLength && l > s.gorZazDlinaMax)
        l = s.gorZazDlinaMax;
    const int f = std::max(MetersToPixels(scale, fillerDiameter), s.diamNapMin);
    drawVerticalFillerLabelAt(bm, resistivityText, x, rodTopY + l, f,
                              MetersToPixels(scale, rodDiameter), 20);
}

}  // namespace draw

/*
 * Turns device sizes in metres into pixels and draws the plans in two ways. Grid plans fill a
 * GridSpec through gridSpec and leave the painting to drawGrid; the rectangular contour is painted
 * here by drawContour with outlines and flood fills. The filled plans then add the band's
 * dimension and the resistivity label, which come last because the plan paints the background over
 * its own rectangle. Minimum sizes and the length limit come from drawSettings.
 */
#include "GridPlans.h"

#include "DrawSettings.h"
#include "GridCore.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SoilSections.h"

#include <algorithm>

namespace draw {

namespace {

// Fills only the axes and the background. The part sizes stay 0, which drawGrid takes as absent,
// until the caller sets them.
GridSpec gridSpec(int x0, int y0, int cellsX, int cellsY, const QColor& back, int scale,
                  double cellWidth, double cellHeight, bool shortenX, bool shortenY)
{
    const DrawSettings s = drawSettings();
    GridSpec g;
    // The whole length is converted from metres instead of being added up from rounded cells: if a
    // cell comes to 12.54 pixels, ten come to 125, while ten cells of 12 or 13 would make 120 or
    // 130.
    g.cols = gridAxis(x0, cellsX, MetersToPixels(scale, cellWidth),
                      MetersToPixels(scale, cellWidth * cellsX), shortenX, s.gorZazDlinaMax);
    g.rows = gridAxis(y0, cellsY, MetersToPixels(scale, cellHeight),
                      MetersToPixels(scale, cellHeight * cellsY), shortenY, s.gorZazDlinaMax);
    g.back = back;
    return g;
}

}  // namespace

// Sets neither band nor circles, so drawGrid gives bare conductors with electrodes and, at a gap,
// plain break marks.
void DrawGridPlanWithElectrodes(Bitmap& bm, int x0, int y0, int cellsX, int cellsY,
                                const QColor& back, int scale, double cellWidth,
                                double cellHeight, double conductorWidth, double electrodeSize,
                                const QString& placement, bool shortenX, bool shortenY)
{
    const DrawSettings s = drawSettings();
    GridSpec g = gridSpec(x0, y0, cellsX, cellsY, back, scale, cellWidth, cellHeight, shortenX,
                          shortenY);
    // The minimum keeps a thin conductor visible where its width comes to almost no pixels; a 0
    // would make drawGrid leave the conductors out.
    g.conductorPx = std::max(MetersToPixels(scale, conductorWidth), s.diamVertMin);
    g.electrodePx = std::max(MetersToPixels(scale, electrodeSize), s.diamVertMin);
    g.placement = placement;
    drawGrid(bm, g);
}

// conductorPx stays 0, so only the pile squares appear, and a gap shows as one dotted line across
// the plan instead of a mark on each conductor.
void DrawPileGridPlan(Bitmap& bm, int x0, int y0, int cellsX, int cellsY, const QColor& back,
                      int scale, double cellWidth, double cellHeight, double /*conductorWidth*/,
                      double pileSize, const QString& placement, bool shortenX, bool shortenY)
{
    GridSpec g = gridSpec(x0, y0, cellsX, cellsY, back, scale, cellWidth, cellHeight, shortenX,
                          shortenY);
    g.electrodePx = std::max(MetersToPixels(scale, pileSize), drawSettings().diamVertMin);
    g.placement = placement;
    g.marks = CutMarks::Dotted;
    drawGrid(bm, g);
}

// Writes inside the band when its upper half is at least 12 pixels higher than the text, else
// above the plan with a lead line: a label 14 high goes inside from bandPx 52 on. bandPx,
// conductorPx and reach are full widths, halved here; y0 is the centre line of the upper
// conductor.
void drawBandLabel(Bitmap& bm, const QString& resistivityText, int centreX, int y0, int bandPx,
                   int conductorPx, int reach, int insideX)
{
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    Bitmap label = renderLabel(bm, resistivityLabel(resistivityText), 3);
    const int w = label.width(), h = label.height();
    const int b = bandPx / 2, c = conductorPx / 2;
    bm.canvas.penWidth = 1;
    bm.canvas.penColor = Qt::black;
    if (b < h + 12) {
        // Measured from reach and not from the band, so the label also clears circles wider than
        // the band.
        const int bottom = y0 - reach / 2 - 5;
        copyRect(bm, centreX - w / 2, bottom - h, centreX - w / 2 + w, bottom, label, 0, 0,
                 w, h);
        const int lead = y0 - reach / 2 - 4;
        line(bm, centreX - w / 2, lead, centreX + w / 2, lead);
        // The lead ends midway between the band's outer edge and the conductor: with bandPx 40 and
        // conductorPx 6 at y0 - 20 + 8, which is y0 - 12.
        line(bm, centreX + w / 2, lead, centreX + w / 2, y0 - b + (b - c) / 2);
    } else {
        // A quarter of the band's width up from the centre line is the middle of its upper half.
        const int cy = y0 - bandPx / 4;
        copyRect(bm, insideX - w / 2, cy - h / 2, insideX - w / 2 + w, cy - h / 2 + h,
                 label, 0, 0, w, h);
    }
}

// The dimension and the label are placed from the pixel sizes the grid was drawn with, minimums
// included, so they fit a band drawn wider than its scale gives, while the dimension's text states
// the real bandWidth.
void DrawFilledGridPlan(Bitmap& bm, int x0, int y0, int cellsX, int cellsY, const QColor& back,
                        const QColor& filler, int scale, double cellWidth, double cellHeight,
                        double conductorWidth, double electrodeSize, double bandWidth,
                        double /*bandExtension*/, double circleDiameter,
                        const QString& resistivityText, const QString& placement,
                        bool shortenX, bool shortenY)
{
    const DrawSettings s = drawSettings();
    GridSpec g = gridSpec(x0, y0, cellsX, cellsY, back, scale, cellWidth, cellHeight, shortenX,
                          shortenY);
    g.conductorPx = std::max(MetersToPixels(scale, conductorWidth), s.diamVertMin);
    g.electrodePx = std::max(MetersToPixels(scale, electrodeSize), s.diamVertMin);
    g.bandPx = std::max(MetersToPixels(scale, bandWidth), s.diamNapMin);
    g.circlePx = std::max(MetersToPixels(scale, circleDiameter), s.diamNapMin);
    g.filler = filler;
    g.placement = placement;
    g.marks = CutMarks::Filled;
    drawGrid(bm, g);
    const int b = g.bandPx / 2, r = g.circlePx / 2;
    bm.canvas.brushColor = clWindow();
    // The dimension stands 15 pixels left of whichever reaches farther, circle or band: with b 10
    // and r 25 at x0 - 40.
    DrawVerticalDimension(bm, x0 - b, y0 - b - 1, r > b ? x0 - r - 15 : x0 - b - 15, y0 + b,
                          mmText(bandWidth), true, true);
    // The width as drawn, after shortening, so that the label above is centred on the picture.
    const int w = g.cols.last() - g.cols.first();
    // An inside label goes over the middle of the first cell, between two nodes. With a single
    // line there is no cell and it falls on x0.
    const int u = g.cols.lines.size() > 1 ? g.cols.lines[1] - g.cols.lines[0] : 0;
    drawBandLabel(bm, resistivityText, x0 + w / 2, y0, g.bandPx, g.conductorPx,
                  std::max(g.bandPx, g.circlePx), x0 + u / 2);
    bm.canvas.penWidth = 1;
    bm.canvas.brushColor = clWindow();
}

// Paints background, circles, band, conductor, electrodes and gaps in that order. The flood fills
// depend on the pixels already there, so moving a step changes what they reach.
QSize drawContour(Bitmap& bm, const ContourSpec& c)
{
    const DrawSettings s = drawSettings();
    const int m = s.gorZazDlinaMax;
    // With m at 400, a side of 600 is drawn 400 long and counts as cut; one of exactly 400 stays
    // whole, since cutX and cutY compare the drawn side with the given one.
    const int a = c.shortenX && c.a > m ? m : c.a;
    const int b = c.shortenY && c.b > m ? m : c.b;
    const bool cutX = a != c.a, cutY = b != c.b;
    const int cc = c.conductorPx / 2, g = c.bandPx / 2;
    const int circle = std::max(MetersToPixels(c.scale, c.circleDiameter), s.diamNapMin);
    const int r = c.circles ? circle / 2 : 0;
    const int e = std::max(MetersToPixels(c.scale, c.electrodeSize), s.diamVertMin) / 2;
    const int reach = std::max({cc, g, r, e}) + (cutX || cutY ? 3 : 1);
    const int x0 = c.x0, y0 = c.y0;
    fillRect(bm, x0 - reach, y0 - reach, x0 + a + reach + 1, y0 + b + reach + 1, c.back);

    if (c.circles) {
        // The order is bottom, right, top, left, so at a shared corner the later row lies on top;
        // the electrode rows below keep the same order.
        DrawFillerRowPlanReal(bm, x0, y0 + b, a, c.countA, c.filler, c.scale, c.spacing,
                              c.circleDiameter, 0, cutX);
        DrawFillerRowPlanReal(bm, x0 + a, y0, b, c.countB, c.filler, c.scale, c.spacing,
                              c.circleDiameter, 90, cutY);
        DrawFillerRowPlanReal(bm, x0, y0, a, c.countA, c.filler, c.scale, c.spacing,
                              c.circleDiameter, 0, cutX);
        DrawFillerRowPlanReal(bm, x0, y0, b, c.countB, c.filler, c.scale, c.spacing,
                              c.circleDiameter, 90, cutY);
    }
    bm.canvas.penColor = Qt::black;
    if (g > 0) {
        bm.canvas.penWidth = 1;
        // The clear brush draws outlines only, so the circles already painted are not wiped.
        bm.canvas.brushStyle = BrushStyle::Clear;
        rectangle(bm, x0 - g - 1, y0 - g - 1, x0 + a + g + 1, y0 + b + g + 1);
        rectangle(bm, x0 + g, y0 + g, x0 + a - g, y0 + b - g);
        bm.canvas.brushStyle = BrushStyle::Solid;
        bm.canvas.brushColor = c.filler;
        // The start point lies one pixel inside the outer outline and black stops the fill, so
        // both outlines have to stand first. It also has to run before the conductor is outlined,
        // whose black lines would hold it in the outer half of the band.
        floodFillBorder(bm, x0 - g, y0 - g, Qt::black);
    }
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = BrushStyle::Clear;
    // The two outlines enclose a ring, which the flood below fills with the window colour from a
    // pixel just inside the outer one.
    rectangle(bm, x0 - cc, y0 - cc, x0 + a + cc + 1, y0 + b + cc + 1);
    rectangle(bm, x0 + cc + 1, y0 + cc + 1, x0 + a - cc, y0 + b - cc);
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    floodFillBorder(bm, x0 - cc + 1, y0, Qt::black);

    // Drawn after the conductor's flood fill, so that the electrodes lie over the ring and their
    // edges cannot stop that fill.
    DrawElectrodeRowPlanReal(bm, x0, y0 + b, 0, a, c.countA, c.scale, c.spacing, c.electrodeSize,
                             cutX);
    DrawElectrodeRowPlanReal(bm, x0 + a, y0, 90, b, c.countB, c.scale, c.spacing,
                             c.electrodeSize, cutY);
    DrawElectrodeRowPlanReal(bm, x0, y0, 0, a, c.countA, c.scale, c.spacing, c.electrodeSize,
                             cutX);
    DrawElectrodeRowPlanReal(bm, x0, y0, 90, b, c.countB, c.scale, c.spacing, c.electrodeSize,
                             cutY);

    // Takes the point where a gap crosses a side's centre line. Without a band the mark is plain
    // and sized by the conductor alone.
    auto mark = [&](int x, int y, BreakKind kind) {
        if (g > 0)
            DrawFilledBreakMark(bm, x, y, c.conductorPx, c.bandPx, c.filler, kind);
        else
            DrawBreakMark(bm, x, y, c.conductorPx, kind);
    };
    if (cutX) {
        // A cut side is m long, so m / 2 is its middle. The strip wipes both horizontal sides
        // there, hence the two marks after it.
        const int gx = x0 + m / 2;
        fillRect(bm, gx - 3, y0 - reach, gx + 2, y0 + b + reach + 1, c.back);
        mark(gx, y0, BreakKind::Horiz);
        mark(gx, y0 + b, BreakKind::Horiz);
    }
    if (cutY) {
        const int gy = y0 + m / 2;
        fillRect(bm, x0 - reach, gy - 3, x0 + a + reach + 1, gy + 2, c.back);
        mark(x0, gy, BreakKind::Vert);
        mark(x0 + a, gy, BreakKind::Vert);
    }
    bm.canvas.penWidth = 1;
    bm.canvas.penColor = Qt::black;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    return QSize(a, b);
}

// Packs the sizes into a ContourSpec, whose circles flag stays at its default of true, and places
// the dimension and label round what drawContour returns.
void DrawFilledContourPlan(Bitmap& bm, int x0, int y0, const QColor& back, const QColor& filler,
                           int countA, int countB, int scale, double sideA, double sideB,
                           double spacing, double conductorWidth, double electrodeSize,
                           double bandWidth, double /*bandExtension*/, double circleDiameter,
                           const QString& resistivityText, bool shortenX, bool shortenY)
{
    const DrawSettings s = drawSettings();
    ContourSpec c;
    c.x0 = x0;
    c.y0 = y0;
    // The full sides go in; drawContour itself decides whether they are shortened.
    c.a = MetersToPixels(scale, sideA);
    c.b = MetersToPixels(scale, sideB);
    c.countA = countA;
    c.countB = countB;
    c.scale = scale;
    c.spacing = spacing;
    c.electrodeSize = electrodeSize;
    c.circleDiameter = circleDiameter;
    c.conductorPx = std::max(MetersToPixels(scale, conductorWidth), s.diamVertMin);
    c.bandPx = std::max(MetersToPixels(scale, bandWidth), s.diamNapMin);
    c.back = back;
    c.filler = filler;
    c.shortenX = shortenX;
    c.shortenY = shortenY;
    const QSize drawn = drawContour(bm, c);
    const int g = c.bandPx / 2;
    // Repeats drawContour's own sum for the circle's radius, so a change to one has to be made in
    // the other or the dimension no longer clears the circles.
    const int r = std::max(MetersToPixels(scale, circleDiameter), s.diamNapMin) / 2;
    DrawVerticalDimension(bm, x0 - g, y0 - g - 1, r > g ? x0 - r - 15 : x0 - g - 15, y0 + g,
                          mmText(bandWidth), true, true);
    // reach is a full width, hence 2 * r. Both label positions are the middle of the upper side as
    // drawn, not of its real length.
    drawBandLabel(bm, resistivityText, x0 + drawn.width() / 2, y0, c.bandPx, c.conductorPx,
                  std::max(c.bandPx, 2 * r), x0 + drawn.width() / 2);
    bm.canvas.penWidth = 1;
    bm.canvas.brushColor = clWindow();
}

}  // namespace draw

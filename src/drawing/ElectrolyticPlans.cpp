/*
 * Draws the plans by converting metres to pixels, raising widths to the minimum sizes of the
 * settings and painting back to front. The row and side functions take their element positions
 * from sidePoints, while the contour and grid forms fill a spec for drawContour or drawGrid.
 * Filler beds are solid, so for the same row or side the filler function has to run before the one
 * that draws the electrodes. The functions share the bitmap's canvas, whose pen and brush they
 * change, and several put back only the pen's width or colour at the end.
 */
#include "ElectrolyticPlans.h"

#include "DrawSettings.h"
#include "GridCore.h"
#include "GridPlans.h"
#include "SchemeBase.h"
#include "SoilSections.h"

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

// Gives the point p pixels from (x0, y0) at `angle` degrees, where positive angles turn downwards
// because y grows down. The two axis directions need no trigonometry. For 30° and p = 100 the
// offsets are 87 and 50, each rounded by itself.
QPoint pointAt(int x0, int y0, double angle, int p)
{
    if (angle == 0)
        return QPoint(x0 + p, y0);
    if (angle == 90)
        return QPoint(x0, y0 + p);
    const double a = angle * 3.14159265358979323846 / 180.0;
    return QPoint(x0 + int(std::lround(p * std::cos(a))), y0 + int(std::lround(p * std::sin(a))));
}

// The turned label of the beds, left of the first bed or inside it near its lower end.
void bedLabel(Bitmap& bm, const QString& resistivityText, int x0, int bottom, int halfBed,
              int halfInner, int insideX)
{
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    Bitmap label = renderLabel(bm, resistivityLabel(resistivityText));
    RotateBitmap90(label);
    // Measured after the turn, so w is the height of the text line and h its length.
    const int w = label.width(), h = label.height();
    bm.canvas.penWidth = 1;
    bm.canvas.penColor = Qt::black;
    // The label goes inside only if half the bed holds its width and 8 px more; a label 14 px wide
    // needs halfBed of at least 22. Otherwise it stands 7 px left of the bed, tied to it by a
    // leader line.
    if (halfBed < w + 8) {
        copyRect(bm, x0 - halfBed - w - 7, bottom - h - 5, x0 - halfBed - 7, bottom - 5,
                 label, 0, 0, w, h);
        // The leader starts about midway through the visible filler, between the inner element's
        // edge and the bed's edge. With halfInner 2 and halfBed 10 that is x0 - 8, from where it
        // runs left to x0 - 16 and up beside the label.
        const int leadX = x0 - halfInner - (halfBed - halfInner) / 2 - 2;
        line(bm, leadX, bottom - 5, x0 - halfBed - 6, bottom - 5);
        line(bm, x0 - halfBed - 6, bottom - 5, x0 - halfBed - 6, bottom - h - 7);
    } else {
        copyRect(bm, insideX - w / 2, bottom - h - 5, insideX - w / 2 + w, bottom - 5,
                 label, 0, 0, w, h);
    }
}

}  // namespace

// Positions are converted from true distances even on a shortened side: the spacing stays to scale
// and only elements round the middle are left out. lengthPx is the drawn length, already cut by
// the caller, and h is half an element's width. When shortened, the result is not in order along
// the side, so callers must go by the `first` and `last` flags and not by the index.
std::vector<SidePoint> sidePoints(int x0, int y0, double angle, int lengthPx, int count,
                                  int scale, double spacing, bool shorten, int h)
{
    std::vector<SidePoint> pts;
    // A negative count becomes 0 and gives an empty list; the upper limit bounds the work for a
    // huge count.
    count = std::clamp(count, 0, kMaxDrawnItems);
    if (count == 0)
        return pts;
    auto pk = [&](int k) { return MetersToPixels(scale, k * spacing); };
    if (!shorten) {
        for (int k = 0; k < count - 1; ++k)
            pts.push_back({pointAt(x0, y0, angle, pk(k)), k == 0, false});
        // The last element takes lengthPx itself and not pk(count - 1), so it meets the drawn end
        // whatever the rounding. A single element therefore stands at the end of the side, flagged
        // both first and last.
        pts.push_back({pointAt(x0, y0, angle, lengthPx), count == 1, true});
        return pts;
    }
    const int half = lengthPx / 2;
    for (int k = 0; k < count - 1; ++k) {
        // With lengthPx 400, h 10 and a spacing of 50 px the limit is 186, so 0, 50, 100 and 150
        // are kept. The second test stops the loop when the spacing is too small to advance by a
        // pixel, which would stack elements on one spot.
        if (pk(k) >= half - h - 4 || (k > 0 && pk(k) <= pk(k - 1)))
            break;
        pts.push_back({pointAt(x0, y0, angle, pk(k)), k == 0, false});
    }
    pts.push_back({pointAt(x0, y0, angle, lengthPx), count == 1, true});
    // The right half mirrors the left, measured back from the end. In the same example 350, 300
    // and 250 are kept, and 200 is dropped because it is not beyond 214. k starts at 1 since the
    // end element is already in the list.
    for (int k = 1; k < count - 1; ++k) {
        if (lengthPx - pk(k) <= half + h + 4 || pk(k) <= pk(k - 1))
            break;
        pts.push_back({pointAt(x0, y0, angle, lengthPx - pk(k)), false, false});
    }
    return pts;
}

// Only the sides and the conductor are turned into pixels here; spacing, electrode size and circle
// diameter go into the spec as received, together with the scale.
void DrawContourPlanWithFilledElectrodes(Bitmap& bm, int x0, int y0, const QColor& back,
                                         const QColor& filler, int countA, int countB, int scale,
                                         double sideA, double sideB, double spacing,
                                         double conductorWidth, double electrodeSize,
                                         double circleDiameter, bool shortenX, bool shortenY)
{
    ContourSpec c;
    c.x0 = x0;
    c.y0 = y0;
    c.a = MetersToPixels(scale, sideA);
    c.b = MetersToPixels(scale, sideB);
    c.countA = countA;
    c.countB = countB;
    c.scale = scale;
    c.spacing = spacing;
    c.electrodeSize = electrodeSize;
    c.circleDiameter = circleDiameter;
    c.conductorPx = std::max(MetersToPixels(scale, conductorWidth), drawSettings().diamVertMin);
    c.back = back;
    c.filler = filler;
    c.shortenX = shortenX;
    c.shortenY = shortenY;
    drawContour(bm, c);
}

// Electrode, conductor and circle are all converted to pixels here, each with its minimum size,
// unlike in the contour form above.
void DrawGridPlanWithFilledElectrodes(Bitmap& bm, int x0, int y0, int cellsX, int cellsY,
                                      const QColor& back, const QColor& filler, int scale,
                                      double cellWidth, double cellHeight, double conductorWidth,
                                      double electrodeSize, double circleDiameter,
                                      const QString& /*resistivityText*/,
                                      const QString& placement, bool shortenX, bool shortenY)
{
    const DrawSettings s = drawSettings();
    GridSpec g;
    // The whole length is converted from metres by itself and not as cells times cell pixels, so
    // the rounding of one cell does not add up over the axis.
    g.cols = gridAxis(x0, cellsX, MetersToPixels(scale, cellWidth),
                      MetersToPixels(scale, cellWidth * cellsX), shortenX, s.gorZazDlinaMax);
    g.rows = gridAxis(y0, cellsY, MetersToPixels(scale, cellHeight),
                      MetersToPixels(scale, cellHeight * cellsY), shortenY, s.gorZazDlinaMax);
    g.back = back;
    g.filler = filler;
    g.conductorPx = std::max(MetersToPixels(scale, conductorWidth), s.diamVertMin);
    g.electrodePx = std::max(MetersToPixels(scale, electrodeSize), s.diamVertMin);
    g.circlePx = std::max(MetersToPixels(scale, circleDiameter), s.diamNapMin);
    g.placement = placement;
    drawGrid(bm, g);
}

// Draws one bed per electrode of a horizontal row. The beds' outline keeps the pen colour the
// caller has set; the pen is left black and 1 px wide.
void DrawElectrolyticRowFillerPlan(Bitmap& bm, const QString& fillerSoil, int x0, int y0,
                                   int lengthPx, int extensionPx, int rowLengthPx, int count,
                                   int scale, double spacing, double electrodeWidth,
                                   double fillerWidth, const QString& resistivityText,
                                   bool withLabel, bool shorten)
{
    const DrawSettings s = drawSettings();
    const int p = std::max(MetersToPixels(scale, fillerWidth), s.diamNapMin);
    const int q = std::max(MetersToPixels(scale, electrodeWidth), s.diamVertMin);
    // The extension is the filler beyond the electrode's lower end. The same amount is added above
    // y0 when the beds are drawn, there on top of half the electrode's width.
    const int bottom = y0 + lengthPx + extensionPx;
    bm.canvas.penWidth = 1;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = soilColor(fillerSoil, clWindow());
    for (const SidePoint& sp : sidePoints(x0, y0, 0, rowLengthPx, count, scale, spacing, shorten,
                                          p / 2))
        rectangle(bm, sp.at.x() - p / 2 - 1, y0 - q / 2 - extensionPx - 1, sp.at.x() + p / 2,
                  bottom);
    if (withLabel) {
        // The inside position lies near the middle of the bed's left half, which keeps the label
        // off the electrode on the axis: for p = 80 it is centred at x0 - 22.
        bedLabel(bm, resistivityText, x0, bottom, p / 2, q / 2, x0 - p / 4 - 2);
    }
    bm.canvas.penColor = Qt::black;
    bm.canvas.penWidth = 1;
}

// Draws the electrodes hanging down from y0, filled with the window colour. They have to come
// after the beds of DrawElectrolyticRowFillerPlan, whose solid fill would cover them.
void DrawElectrolyticRowPlan(Bitmap& bm, int x0, int y0, int, int rowLengthPx, int count,
                             int scale, double spacing, double electrodeLength,
                             double electrodeWidth, bool shorten)
{
    // The minimum is applied before halving, so a setting of 4 px gives e = 2 and a rectangle from
    // x - 2 to x + 2.
    const int e = std::max(MetersToPixels(scale, electrodeWidth), drawSettings().diamVertMin) / 2;
    const int len = MetersToPixels(scale, electrodeLength);
    bm.canvas.penWidth = 2;
    bm.canvas.penColor = Qt::black;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    for (const SidePoint& sp : sidePoints(x0, y0, 0, rowLengthPx, count, scale, spacing, shorten,
                                          e))
        rectangle(bm, sp.at.x() - e, y0, sp.at.x() + e, y0 + len);
    bm.canvas.penWidth = 1;
}

// Lets drawGrid paint the conductors and nodes first and then fits the beds in round them, so the
// beds must be clipped. The electrode bodies and the label come last.
void DrawElectrolyticRowsPlan(Bitmap& bm, int x0, int y0, int cellsX, int cellsY,
                              const QColor& back, const QColor& filler, int scale,
                              double cellWidth, double cellHeight, double conductorWidth,
                              double electrodeWidth, double fillerWidth, double electrodeLength,
                              double fillerExtension, const QString& resistivityText,
                              const QString& placement, bool withLabel, bool shortenX,
                              bool shortenY)
{
    const DrawSettings s = drawSettings();
    GridSpec g;
    g.cols = gridAxis(x0, cellsX, MetersToPixels(scale, cellWidth),
                      MetersToPixels(scale, cellWidth * cellsX), shortenX, s.gorZazDlinaMax);
    g.rows = gridAxis(y0, cellsY, MetersToPixels(scale, cellHeight),
                      MetersToPixels(scale, cellHeight * cellsY), shortenY, s.gorZazDlinaMax);
    g.back = back;
    g.conductorPx = std::max(MetersToPixels(scale, conductorWidth), s.diamVertMin);
    g.electrodePx = std::max(MetersToPixels(scale, electrodeWidth), s.diamVertMin);
    g.placement = placement;
    const int c = g.conductorPx / 2, w2 = g.electrodePx / 2;
    const int a = std::max(MetersToPixels(scale, fillerWidth), s.diamNapMin), a2 = a / 2;
    const int bl = MetersToPixels(scale, electrodeLength);
    const int ext = MetersToPixels(scale, fillerExtension);
    // The beds below the last row lie outside the grid: clear that band first.
    fillRect(bm, g.cols.first() - a2 - 3, g.rows.last(), g.cols.last() + a2 + 4,
             g.rows.last() + bl + ext + 4, back);
    // This has to follow the clearing of the band above, which starts on the last row's own line
    // and would wipe the lower half of its conductor.
    drawGrid(bm, g);
    const auto& xs = g.cols.lines;
    const auto& ys = g.rows.lines;
    // Beds are drawn only for placement "S" and only where they show beside the conductor: with a
    // 4 px conductor the filler needs at least 6 px.
    if (placement == QLatin1String("S") && a >= g.conductorPx + 2) {
        // One strip for each grid line, covering the conductor over its full run. QRect built from
        // two points includes both corners, so c = 2 gives a strip 6 px thick.
        std::vector<QRect> strips;
        for (int y : ys)
            strips.push_back(QRect(QPoint(xs.front() - c - 1, y - c - 1), QPoint(xs.back() + c, y + c)));
        for (int x : xs)
            strips.push_back(QRect(QPoint(x - c - 1, ys.front() - c - 1), QPoint(x + c, ys.back() + c)));
        for (size_t i = 0; i < xs.size(); ++i)
            for (size_t j = 0; j < ys.size(); ++j) {
                // The strips are copied afresh for each node, so that only this node's own
                // electrode square is added to what its bed must leave free.
                std::vector<QRect> around = strips;  // the conductors and this node's electrode
                around.push_back(QRect(QPoint(xs[i] - w2 - 1, ys[j] - w2 - 1),
                                       QPoint(xs[i] + w2, ys[j] + w2)));
                // The bed hangs down from its node, with the filler extension added above the node
                // and below the electrode's end.
                const QRect bed(QPoint(xs[i] - a2, ys[j] - ext - 1),
                                QPoint(xs[i] + a2, ys[j] + bl + ext));
                drawClippedRect(bm, bed, around, filler);
            }
        bm.canvas.penWidth = 2;
        bm.canvas.penColor = Qt::black;
        bm.canvas.brushColor = clWindow();
        // Bodies are drawn only below the last row. Higher up, the vertical conductor runs down
        // the same x and takes their place in the plan. They start at the conductor's lower edge
        // so as not to paint over it.
        for (int x : xs)
            rectangle(bm, x - w2, ys.back() + c, x + w2, ys.back() + bl);
    }
    bm.canvas.penWidth = 1;
    bm.canvas.brushColor = clWindow();
    if (withLabel)
        bedLabel(bm, resistivityText, x0, ys.back() + bl + ext, a2, c, x0 - a / 4 - 2);
}

// Draws the beds along a side at any angle. Only their positions follow the angle; the beds
// themselves stay upright, hanging down from each point. sideLengthPx must already be the
// shortened length when `shorten` is set.
void DrawElectrolyticSideFillerPlan(Bitmap& bm, int x0, int y0, int sideLengthPx,
                                    int conductorPx, int count, const QColor& fill, int scale,
                                    double spacing, double fillerWidth, double electrodeLength,
                                    double fillerExtension, double angle, bool shorten)
{
    const DrawSettings s = drawSettings();
    const int a2 = std::max(MetersToPixels(scale, fillerWidth), s.diamNapMin) / 2;
    const int bl = MetersToPixels(scale, electrodeLength);
    const int ext = MetersToPixels(scale, fillerExtension);
    bm.canvas.penWidth = 1;
    bm.canvas.penColor = cl3DDkShadow();
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = fill;
    for (const SidePoint& sp : sidePoints(x0, y0, angle, sideLengthPx, count, scale, spacing,
                                          shorten, a2)) {
        const int left = angle == 0 ? sp.at.x() - a2 - 1 : sp.at.x() - a2;
        // The bed starts above the conductor's upper edge by the extension, hence the half
        // conductor width taken off y.
        rectangle(bm, left, sp.at.y() - conductorPx / 2 - ext, sp.at.x() + a2,
                  sp.at.y() + bl + ext);
    }
    bm.canvas.penColor = Qt::black;
}

// Draws a square at each point and, where endCode allows, an electrode body hanging from it. An
// element that is both first and last gets no body under "WithoutLast" or "WithoutFirstLast".
void DrawElectrolyticSidePlan(Bitmap& bm, int x0, int y0, int sideLengthPx, int count, int scale,
                              double spacing, double electrodeWidth, double electrodeLength,
                              double angle, const QString& endCode, bool shorten)
{
    const int e = std::max(MetersToPixels(scale, electrodeWidth), drawSettings().diamVertMin) / 2;
    const int len = MetersToPixels(scale, electrodeLength);
    bm.canvas.penWidth = 2;
    bm.canvas.penColor = Qt::black;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    for (const SidePoint& sp : sidePoints(x0, y0, angle, sideLengthPx, count, scale, spacing,
                                          shorten, e)) {
        bool strip = false;
        if (endCode == QLatin1String("All"))
            strip = true;
        else if (endCode == QLatin1String("WithoutLast"))
            strip = !sp.last;
        else if (endCode == QLatin1String("WithoutFirstLast"))
            strip = !sp.first && !sp.last;
        const int x = sp.at.x(), y = sp.at.y();
        if (strip)
            rectangle(bm, x - e, y - e, x + e, y + len);
        // The square is drawn after the body, which starts at the same top edge, so its outline
        // stays visible across the body's upper end.
        rectangle(bm, x - e, y - e, x + e, y + e);
    }
    bm.canvas.penWidth = 1;
}

// Paints in layers: background, beds of the four sides, conductor ring, electrodes, break gaps and
// label. The order matters, because each layer covers parts of those before it.
void DrawElectrolyticRectContourPlan(Bitmap& bm, int x0, int y0, const QColor& back,
                                     const QColor& filler, int countA, int countB, int scale,
                                     double sideA, double sideB, double spacing,
                                     double conductorWidth, double electrodeWidth,
                                     double fillerWidth, double electrodeLength,
                                     double fillerExtension, const QString& resistivityText,
                                     bool withLabel, bool shortenX, bool shortenY)
{
    const DrawSettings s = drawSettings();
    const int m = s.gorZazDlinaMax;
    const int fullA = MetersToPixels(scale, sideA), fullB = MetersToPixels(scale, sideB);
    // A side is cut to m only if shortening is allowed and it is longer than m: with m = 400, 650
    // px becomes 400 while 380 px stays. cutX and cutY below record whether that happened, and
    // they, not the shorten flags, go to the side functions, so a side that fits keeps all its
    // elements.
    const int a = shortenX && fullA > m ? m : fullA, b = shortenY && fullB > m ? m : fullB;
    const int cpx = std::max(MetersToPixels(scale, conductorWidth), s.diamVertMin), c = cpx / 2;
    const int a2 = std::max(MetersToPixels(scale, fillerWidth), s.diamNapMin) / 2;
    const int bl = MetersToPixels(scale, electrodeLength);
    const int ext = MetersToPixels(scale, fillerExtension);
    const bool cutX = a != fullA, cutY = b != fullB;
    const int margin = std::max(a2, c) + (cutX || cutY ? 3 : 1);
    fillRect(bm, x0 - margin, y0 - ext - c - 2, x0 + a + margin + 1, y0 + b + bl + ext + 2, back);

    // The lower side comes first and the upper side after it, so where long beds of the upper side
    // reach down to the lower ones they are drawn over them.
    DrawElectrolyticSideFillerPlan(bm, x0, y0 + b, a, cpx, countA, filler, scale, spacing,
                                   fillerWidth, electrodeLength, fillerExtension, 0, cutX);
    DrawElectrolyticSideFillerPlan(bm, x0 + a, y0, b, cpx, countB, filler, scale, spacing,
                                   fillerWidth, electrodeLength, fillerExtension, 90, cutY);
    DrawElectrolyticSideFillerPlan(bm, x0, y0, a, cpx, countA, filler, scale, spacing,
                                   fillerWidth, electrodeLength, fillerExtension, 0, cutX);
    DrawElectrolyticSideFillerPlan(bm, x0, y0, b, cpx, countB, filler, scale, spacing,
                                   fillerWidth, electrodeLength, fillerExtension, 90, cutY);
    bm.canvas.penWidth = 2;
    bm.canvas.penColor = Qt::black;
    bm.canvas.brushStyle = BrushStyle::Clear;
    // Two outlines drawn with a clear brush bound the conductor as a ring and leave the beds
    // inside the contour untouched.
    rectangle(bm, x0 - c, y0 - c, x0 + a + c + 1, y0 + b + c + 1);
    rectangle(bm, x0 + c + 1, y0 + c + 1, x0 + a - c, y0 + b - c);
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    // The fill starts just inside the ring's left edge and spreads up to black. It must run before
    // the electrodes are drawn, since their black outlines across the ring would stop it.
    floodFillBorder(bm, x0 - c + 1, y0, Qt::black);
    // On the lower side every electrode hangs free below the contour, so all of them get a body.
    DrawElectrolyticSidePlan(bm, x0, y0 + b, a, countA, scale, spacing, electrodeWidth,
                             electrodeLength, 0, QStringLiteral("All"), cutX);
    DrawElectrolyticSidePlan(bm, x0 + a, y0, b, countB, scale, spacing, electrodeWidth,
                             electrodeLength, 90, QStringLiteral("Nothing"), cutY);
    // The upper side's corner bodies would lie along the left and right conductors, so those two
    // points get squares only.
    DrawElectrolyticSidePlan(bm, x0, y0, a, countA, scale, spacing, electrodeWidth,
                             electrodeLength, 0, QStringLiteral("WithoutFirstLast"), cutX);
    // "Nothing" matches none of the codes and gives squares only, because bodies hanging from a
    // vertical side would run along its own conductor.
    DrawElectrolyticSidePlan(bm, x0, y0, b, countB, scale, spacing, electrodeWidth,
                             electrodeLength, 90, QStringLiteral("Nothing"), cutY);
    if (cutX) {
        // A cut side is exactly m long, so this is its middle. The 5 px gap removes conductor and
        // background alike across both horizontal sides. sidePoints has kept their beds clear of
        // it: for m = 400 and a2 = 10 the nearest bed on the left ends at 195, and the gap starts
        // at 197.
        const int gx = x0 + m / 2;
        fillRect(bm, gx - 3, y0 - ext - c - 2, gx + 2, y0 + b + bl + ext + 2, back);
        DrawBreakMark(bm, gx, y0, cpx, BreakKind::Horiz);
        DrawBreakMark(bm, gx, y0 + b, cpx, BreakKind::Horiz);
    }
    if (cutY) {
        const int gy = y0 + m / 2;
        // The gap spans the full width including the margin, so it also clears whatever beds of
        // the upper side hang through this height. The break marks follow it, or they would be
        // wiped out.
        fillRect(bm, x0 - margin, gy - 3, x0 + a + margin + 1, gy + 2, back);
        DrawBreakMark(bm, x0, gy, cpx, BreakKind::Vert);
        DrawBreakMark(bm, x0 + a, gy, cpx, BreakKind::Vert);
    }
    bm.canvas.penWidth = 1;
    bm.canvas.brushColor = clWindow();
    // The label comes after the gaps so that they cannot cut it, and it refers to the lower left
    // bed, whose lower end is passed as the bottom.
    if (withLabel)
        bedLabel(bm, resistivityText, x0, y0 + b + bl + ext, a2, c, x0 - a2 / 2 - 2);
}

}  // namespace draw

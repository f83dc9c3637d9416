/*
 * Paints conductors, rows of electrodes and fillers, and conductor grids into a Bitmap. Lengths of
 * conductors and rows arrive in pixels, while diameters and spacings arrive in metres and are
 * converted here, diameters being raised to the minimum in the draw settings. Apart from the row
 * with offsets, which finds its own positions, rows take their centres from rowPoints() and pass
 * them to squares() or circles(). With breakIt a conductor is cut at half its length and a row
 * leaves its middle empty, so both need the same start, angle and length for the gaps to meet.
 */
#include "PlanViews.h"

#include "DrawSettings.h"
#include "GridCore.h"
#include "SchemeBase.h"

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The point d pixels from (x, y); y grows downward, so 90 degrees points down the picture. At 30
// degrees and d = 100 the offsets round to 87 and 50.
QPoint along(int x, int y, double angle, int d)
{
    if (angle == 0)
        return QPoint(x + d, y);
    if (angle == 90)
        return QPoint(x, y + d);
    return QPoint(x + int(std::lround(d * std::cos(angle * kDegree))),
                  y + int(std::lround(d * std::sin(angle * kDegree))));
}

void whiteBrush(Bitmap& bm)
{
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
}

}  // namespace

std::vector<int> rowPositions(int lengthPx, int n, int spacingPx, bool breakIt, int g)
{
    std::vector<int> pos;
    n = std::clamp(n, 0, kMaxDrawnItems);
    if (!breakIt) {
        for (int k = 0; k < n - 1; ++k)
            pos.push_back(k * spacingPx);
        // The last electrode takes the row's exact end, so the last interval absorbs the rounding
        // of the spacing: n = 4, spacing 30 and length 100 give 0, 30, 60, 100. A single electrode
        // stands at the end, not the start.
        if (n > 0)
            pos.push_back(lengthPx);
        return pos;
    }
    // A broken row ignores n and fills both halves by spacing alone. Length 200, spacing 30 and g
    // = 5 give 0, 30, 60, 90 below the limit of 91, then 200, 170, 140, 110 above 109. The result
    // is therefore not in ascending order.
    const int half = lengthPx / 2;
    for (int k = 0; k < kMaxDrawnItems; ++k) {
        const long p = long(k) * spacingPx;
        // Without a positive spacing only the first electrode is kept, instead of a pile of them
        // on one spot.
        if (p >= half - g - 4 || (k > 0 && spacingPx <= 0))
            break;
        pos.push_back(int(p));
    }
    pos.push_back(lengthPx);
    for (int k = 1; k < kMaxDrawnItems && spacingPx > 0; ++k) {
        const long p = lengthPx - long(k) * spacingPx;
        if (p <= half + g + 4)
            break;
        pos.push_back(int(p));
    }
    return pos;
}

std::vector<QPoint> rowPoints(int x, int y, double angle, int lengthPx, int n, int spacingPx,
                              bool breakIt, int g)
{
    std::vector<QPoint> pts;
    // Only 0 and 90 count as axes here; a broken row at 270 goes through the slanted branch.
    const bool axis = angle == 0 || angle == 90;
    if (!breakIt || axis) {
        for (int p : rowPositions(lengthPx, n, spacingPx, breakIt, g))
            pts.push_back(along(x, y, angle, p));
        return pts;
    }
    // A slanted row compares the lengths of the rounded offsets with the middle.
    const int half = lengthPx / 2;
    auto dist = [&](const QPoint& p) { return std::hypot(p.x() - x, p.y() - y); };
    for (int k = 0; k < kMaxDrawnItems; ++k) {
        const QPoint p = along(x, y, angle, k * spacingPx);
        if (dist(p) >= half - g - 4 || (k > 0 && spacingPx <= 0))
            break;
        pts.push_back(p);
    }
    pts.push_back(along(x, y, angle, lengthPx));
    for (int k = 1; k < kMaxDrawnItems && spacingPx > 0; ++k) {
        const QPoint p = along(x, y, angle, lengthPx - k * spacingPx);
        // A distance has no sign, so a position behind the start would look far from the middle
        // again. With length 100 and spacing 300 the first step back lands at -200, and only the
        // second test stops it.
        if (dist(p) <= half + g + 4 || lengthPx - k * spacingPx <= 0)
            break;
        pts.push_back(p);
    }
    return pts;
}

void DrawConductorPlanReal(Bitmap& bm, int x, int y, double angle, int lengthPx, int scale,
                           double diameter, bool breakIt)
{
    const DrawSettings s = drawSettings();
    const int d = std::max(MetersToPixels(scale, diameter), s.diamVertMin);
    // The long edges of a slanted outline lie t1 + u = d - 1 pixels apart: d = 6 gives 2 + 3, d =
    // 5 gives 2 + 2.
    const int u = d / 2, t1 = (d - 1) / 2;
    bm.canvas.penWidth = 2;
    whiteBrush(bm);
    const int b = lengthPx / 2;
    // 270 is drawn as an upright conductor running up from y, hence the subtracted distances in
    // its rectangle and break mark.
    if (angle == 0 || angle == 90 || angle == 270) {
        auto piece = [&](int from, int to) {  // distances along the conductor
            if (angle == 0)
                rectangle(bm, x + from, y - u, x + to, y + u);
            else if (angle == 90)
                rectangle(bm, x - u, y + from, x + u, y + to);
            else
                rectangle(bm, x - u, y - from, x + u, y - to);
        };
        if (!breakIt) {
            piece(0, lengthPx);
        } else {
            piece(0, b - 2);
            piece(b + 2, lengthPx);
            if (angle == 0)
                DrawBreakMark(bm, x + b, y, d, BreakKind::Horiz);
            else
                DrawBreakMark(bm, x, angle == 90 ? y + b : y - b, d, BreakKind::Vert);
        }
    } else {
        const double c = std::cos(angle * kDegree), sn = std::sin(angle * kDegree);
        auto r = [](double v) { return int(std::lround(v)); };
        // Corners go round the outline: start and end on the t1 side, then end and start on the u
        // side. At 45 degrees with d = 6 the start corners are (px + 1, py - 1) and (px - 2, py +
        // 2).
        auto poly = [&](int px, int py, int l) {
            polygon(bm, {QPoint(px + r(sn * t1), py - r(c * t1)),
                         QPoint(px + r(c * l + sn * t1), py + r(sn * l - c * t1)),
                         QPoint(px + r(c * l - sn * u), py + r(sn * l + c * u)),
                         QPoint(px - r(sn * u), py + r(c * u))});
        };
        if (!breakIt) {
            poly(x, y, lengthPx);
        } else {
            poly(x, y, b - 3);
            // The second part begins at b + 2 and is b - 2 long, so it ends at 2b: for a length of
            // 100 the parts cover 0 to 47 and 52 to 100.
            const QPoint second = along(x, y, angle, b + 2);
            poly(second.x(), second.y(), b - 2);
            // A stroke across each cut end, reaching 3 pixels beyond u on both sides, marks the
            // break.
            for (int dd : {b - 3, b + 2}) {
                const QPoint p = along(x, y, angle, dd);
                line(bm, p.x() - r(sn * (u + 3)), p.y() + r(c * (u + 3)),
                     p.x() + r(sn * (u + 3)), p.y() - r(c * (u + 3)));
            }
        }
    }
    bm.canvas.penWidth = 1;
}

void DrawConductorPlan(Bitmap& bm, int x, int y, int angle, int lengthPx, int scale,
                       double diameter, bool breakIt)
{
    DrawConductorPlanReal(bm, x, y, double(angle), lengthPx, scale, diameter, breakIt);
}

namespace {

// t is half the side, whereas circles() takes the full diameter and leaves pen and brush to its
// caller.
void squares(Bitmap& bm, const std::vector<QPoint>& pts, int t)
{
    bm.canvas.penWidth = 2;
    whiteBrush(bm);
    for (const QPoint& p : pts)
        rectangle(bm, p.x() - t, p.y() - t, p.x() + t, p.y() + t);
    bm.canvas.penWidth = 1;
}

void circles(Bitmap& bm, const std::vector<QPoint>& pts, int f)
{
    for (const QPoint& p : pts)
        ellipse(bm, p.x() - f / 2, p.y() - f / 2, p.x() + f / 2, p.y() + f / 2);
}

}  // namespace

void DrawElectrodeRowPlanReal(Bitmap& bm, int x, int y, double angle, int lengthPx, int n,
                              int scale, double spacing, double diameter, bool breakIt)
{
    // The half side also serves as the clearance g around the break.
    const int t = std::max(MetersToPixels(scale, diameter), drawSettings().diamVertMin) / 2;
    squares(bm, rowPoints(x, y, angle, lengthPx, n, MetersToPixels(scale, spacing), breakIt, t),
            t);
}

void DrawElectrodeRowPlan(Bitmap& bm, int x, int y, int angle, int lengthPx, int n, int scale,
                          double spacing, double diameter, bool breakIt)
{
    DrawElectrodeRowPlanReal(bm, x, y, double(angle), lengthPx, n, scale, spacing, diameter,
                             breakIt);
}

void DrawFilledElectrodeRowPlan(Bitmap& bm, int x, int y, double angle, int lengthPx, int n,
                                int scale, double spacing, double diameter,
                                double fillerDiameter, bool breakIt)
{
    const DrawSettings s = drawSettings();
    const int t = std::max(MetersToPixels(scale, diameter), s.diamVertMin) / 2;
    // The break is cleared by the filler's radius, not the electrode's. DrawFillerRowPlan() and
    // DrawFillerRowPlanReal() pass the same value, so each square keeps its circle; with t the two
    // rows could differ in number near the gap.
    const int g = std::max(MetersToPixels(scale, fillerDiameter), s.diamNapMin) / 2;
    squares(bm, rowPoints(x, y, angle, lengthPx, n, MetersToPixels(scale, spacing), breakIt, g),
            t);
}

void DrawElectrodeRowPlanOffset(Bitmap& bm, int startX, int firstX, int startY, int firstY,
                                int angle, int lengthPx, int n, int scale, double spacing,
                                double endOffset, double diameter, bool breakIt)
{
    if (angle != 0 && angle != 90)
        return;
    const int t = std::max(MetersToPixels(scale, diameter), drawSettings().diamVertMin) / 2;
    const int sp = MetersToPixels(scale, spacing);
    const bool across = angle == 0;
    const int start = across ? startX : startY, first = across ? firstX : firstY;
    const int end = start + lengthPx;
    std::vector<int> at;
    if (!breakIt) {
        // Electrodes that would pass the end are held at it: first 10, spacing 30 and end 100 with
        // n = 5 give 10, 40, 70, 100, 100.
        for (int k = 0; k < std::clamp(n, 0, kMaxDrawnItems); ++k)
            at.push_back(std::min(first + k * sp, end));
    } else {
        // The middle is that of the whole length from start, not of the stretch between the outer
        // electrodes, so the gap stays at the conductor's break.
        const int mid = start + lengthPx / 2;
        for (int k = 0; k < kMaxDrawnItems; ++k) {
            const int p = first + k * sp;
            if (p >= mid - t - 4 || (k > 0 && sp <= 0))
                break;
            at.push_back(p);
        }
        const int back = end - MetersToPixels(scale, endOffset);
        for (int k = 0; k < kMaxDrawnItems; ++k) {
            const int p = back - k * sp;
            // Unlike in rowPositions(), the end electrode is tested as well and is left out when
            // its offset brings it into the gap.
            if (p <= mid + t + 4 || (k > 0 && sp <= 0))
                break;
            at.push_back(p);
        }
    }
    std::vector<QPoint> pts;
    for (int p : at)
        pts.push_back(across ? QPoint(p, startY) : QPoint(startX, p));
    squares(bm, pts, t);
}

void DrawFillerRowPlan(Bitmap& bm, const QString& fillerSoil, int x, int y, int angle,
                       int lengthPx, int n, int scale, double spacing, double fillerDiameter,
                       bool breakIt)
{
    const int f = std::max(MetersToPixels(scale, fillerDiameter), drawSettings().diamNapMin);
    bm.canvas.penWidth = 1;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = soilColor(fillerSoil, clWindow());
    circles(bm, rowPoints(x, y, angle, lengthPx, n, MetersToPixels(scale, spacing), breakIt, f / 2),
            f);
}

void DrawFillerRowPlanReal(Bitmap& bm, int x, int y, int lengthPx, int n, const QColor& fill,
                           int scale, double spacing, double fillerDiameter, double angle,
                           bool breakIt)
{
    const int f = std::max(MetersToPixels(scale, fillerDiameter), drawSettings().diamNapMin);
    bm.canvas.penWidth = 1;
    bm.canvas.penColor = cl3DDkShadow();
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = fill;
    circles(bm, rowPoints(x, y, angle, lengthPx, n, MetersToPixels(scale, spacing), breakIt, f / 2),
            f);
    // The pen becomes black whatever colour it had before the call.
    bm.canvas.penColor = Qt::black;
}

void DrawGridPlan(Bitmap& bm, int x, int y, int columns, int rows, const QColor& back, int scale,
                  double cellWidth, double cellHeight, double conductorDiameter, bool breakX,
                  bool breakY)
{
    const DrawSettings s = drawSettings();
    GridSpec g;
    // The full width is converted in one go rather than as columns times a rounded cell: ten cells
    // of 10.4 pixels make 104, not 100.
    g.cols = gridAxis(x, columns, MetersToPixels(scale, cellWidth),
                      MetersToPixels(scale, cellWidth * columns), breakX, s.gorZazDlinaMax);
    g.rows = gridAxis(y, rows, MetersToPixels(scale, cellHeight),
                      MetersToPixels(scale, cellHeight * rows), breakY, s.gorZazDlinaMax);
    g.back = back;
    g.conductorPx = std::max(MetersToPixels(scale, conductorDiameter), s.diamVertMin);
    drawGrid(bm, g);
}

}  // namespace draw

/*
 * Draws the view from above of a row, a grid or a closed contour of electrodes. DrawStandPlan
 * sizes the bitmap with StartPlanBitmap, then draws fill, conductors, electrodes and dimensions in
 * that order, because later strokes cover earlier ones. The row, rows and rectangle go straight to
 * the row and grid routines, while the other shapes pass through planShape, whose list of sides
 * feeds the drawing loops. Strokes follow the pixel fields and the dimension text follows the
 * metre fields, so a broken side is drawn short but labelled in full. Angles are in degrees and
 * grow clockwise on the screen, since y runs down.
 */
#include "StandPlan.h"

#include "GridPlans.h"
#include "NumText.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SoilSections.h"

#include <QPointF>
#include <QVector>

#include <cmath>
#include <numbers>
#include <vector>

namespace draw {

namespace {

double standPlanRad(double d) { return d * std::numbers::pi / 180; }
int standPlanRound(double x) { return int(std::nearbyint(x)); }  // ties to even

// The band round a convex contour: its outline moved out and in by d, each corner on the
// bisector of the contour's corner, then filled between the two outlines from a point of the
// contour's line.
void drawContourBand(Bitmap& bm, const std::vector<QPoint>& contour, int d, const QColor& colour, QPoint seed)
{
    const int n = int(contour.size());
    double area = 0;
    // Twice the signed area by the shoelace sum. Its sign gives the order of the corners, so the
    // normals point outward whichever way round the contour is listed: (0,0), (10,0), (10,10),
    // (0,10) sum to +200, and the top edge gets the normal (0,-1), up on the screen.
    for (int i = 0; i < n; ++i) {
        const QPoint a = contour[size_t(i)], b = contour[size_t((i + 1) % n)];
        area += double(a.x()) * b.y() - double(b.x()) * a.y();
    }
    const double turn = area > 0 ? 1 : -1;  // the outward side of each edge
    QVector<QPoint> outer, inner;
    for (int i = 0; i < n; ++i) {
        const QPointF p = contour[size_t(i)], prev = contour[size_t((i + n - 1) % n)], next = contour[size_t((i + 1) % n)];
        const auto normal = [turn](QPointF from, QPointF to) {
            const QPointF e = to - from;
            const double l = std::hypot(e.x(), e.y());
            // Two corners that coincide give a zero normal instead of a division by zero.
            return l > 0 ? QPointF(turn * e.y() / l, -turn * e.x() / l) : QPointF();
        };
        const QPointF n1 = normal(prev, p), n2 = normal(p, next);
        // The miter (n1 + n2) * d / (1 + n1·n2) ends at the point that lies d from both edges:
        // 1.41 d long at a right corner, 2 d at a corner of 60°. The divisor nears 0 as the edges
        // fold back on each other.
        const double cosine = 1 + n1.x() * n2.x() + n1.y() * n2.y();
        // A corner sharper than about 18° (a flattened figure) keeps its miter short.
        const QPointF m = cosine > 0.05 ? (n1 + n2) * (d / cosine) : n1 * d;
        outer.append(QPoint(standPlanRound(p.x() + m.x()), standPlanRound(p.y() + m.y())));
        inner.append(QPoint(standPlanRound(p.x() - m.x()), standPlanRound(p.y() - m.y())));
    }
    bm.canvas.penWidth = 1;
    bm.canvas.penColor = Qt::black;
    // With a clear brush the polygons leave just their outlines. The flood takes black as its
    // border, so both outlines have to be closed before it starts, and the seed has to lie between
    // them.
    bm.canvas.brushStyle = BrushStyle::Clear;
    polygon(bm, outer);
    polygon(bm, inner);
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = colour;
    floodFillBorder(bm, seed.x(), seed.y(), Qt::black);
    bm.canvas.brushColor = clWindow();
}

}  // namespace

PlanShape planShape(const StandSides& d, int x0, int y0, int scale, bool uprightWhenFlat)
{
    PlanShape s;
    // This fits the shapes whose side a lies wb below y0; the triangle and the trapezium set their
    // own line. Without a break, wb and wc pass through unchanged.
    s.lineA = y0 + d.wb;
    s.wb = d.wb;
    s.bb = d.bb;
    s.wc = d.wc;
    s.bc = d.bc;
    const int M = scale;
    switch (d.shape) {
    case StandShape::Rectangle:
        s.sides = {{x0, y0 + d.wb, 0, d.wa, d.na, d.ba}, {x0 + d.wa, y0, 90, d.wb, d.nb, d.bb}, {x0, y0, 0, d.wa, d.na, d.ba},
                   {x0, y0, 90, d.wb, d.nb, d.bb}};
        break;
    case StandShape::Triangle: {
        // Unbroken, the height is wb, which came from metres. Broken, it has to follow the
        // shortened side so that the 60° sides still meet side a: wa 200 gives 173.
        // StartPlanBitmap uses the same expression, and the two have to agree.
        s.lineA = (d.ba ? standPlanRound(std::sin(standPlanRad(60)) * d.wa) : d.wb) + y0;
        s.sides = {{x0, s.lineA, 0, d.wa, d.na, d.ba}, {x0 + half(d.wa), y0, 60, d.wa, d.na, d.ba},
                   {x0 + half(d.wa), y0, 120, d.wa, d.na, d.ba}};
        s.contour = {{x0, s.lineA}, {x0 + half(d.wa), y0}, {x0 + d.wa, s.lineA}};
        s.slant = 60;
        break;
    }
    case StandShape::Trapezium: {
        // A broken base a takes the short base with it.
        if (d.ba) {
            // The short base loses as many pixels as side a did, which keeps the overhang at both
            // ends: when a goes from 300 to 200, a base of 180 becomes 80. On entry d.wb must
            // still be the full length.
            s.wb = d.wb + d.wa - MetersToPixels(M, d.la);
            s.bb = d.ba;
        }
        double u = d.u;
        int wc = d.wc;
        // Once wh is shortened, the angle found from metres no longer joins the bases, so angle
        // and length are worked out again from drawn pixels: a height of 50 over an overhang of 50
        // gives 45° and 71 px.
        if (d.bc) {
            if (uprightWhenFlat) {
                const int e = half(d.wa - s.wb);
                u = e != 0 ? std::atan2(double(d.wh), double(e)) * 180 / std::numbers::pi : 90;
                const double sn = std::sin(standPlanRad(u));
                wc = sn != 0 ? standPlanRound(d.wh / sn) : d.wh;
            } else {
                trapeziumJoiningSlant(d.wa, s.wb, d.wh, u, wc);
            }
        }
        // Both ends move in by the same half, so the figure stays symmetric. The lateral sides
        // start at these two points and run down, the left one at 180 - u as the mirror of the
        // right.
        const int xs = x0 + half(d.wa - s.wb), xr = x0 + d.wa - half(d.wa - s.wb);
        s.lineA = y0 + d.wh;
        s.sides = {{x0, s.lineA, 0, d.wa, d.na, d.ba}, {xr, y0, u, wc, d.nc, d.bc}, {xs, y0, 0, s.wb, d.nb, s.bb},
                   {xs, y0, 180 - u, wc, d.nc, d.bc}};
        s.contour = {{x0, s.lineA}, {xs, y0}, {xr, y0}, {x0 + d.wa, s.lineA}};
        s.slant = u;
        s.topX = xs;
        break;
    }
    case StandShape::Pentagon: {
        // The slanted sides are as long as the upright side b and form an equilateral triangle
        // with it. That fixes the 30° and puts the tip halfway down side b.
        const double c = std::cos(standPlanRad(30)), sn = std::sin(standPlanRad(30));
        s.sides = {{x0, y0 + d.wb, 0, d.wa, d.na, d.ba}, {x0 + d.wa, y0 + d.wb - 1, 330, d.wb, d.nb, d.bb},
                   {x0 + d.wa, y0 - 1, 30, d.wb, d.nb, d.bb}, {x0, y0, 0, d.wa, d.na, d.ba}, {x0, y0, 90, d.wb, d.nb, d.bb}};
        s.contour = {{x0, y0 + d.wb},
                     {x0, y0},
                     {x0 + d.wa, y0},
                     {x0 + d.wa + standPlanRound(c * d.wb), y0 + standPlanRound(sn * d.wb)},
                     {x0 + d.wa, y0 + d.wb}};
        break;
    }
    case StandShape::Hexagon: {
        // A broken side b takes the right side with it; broken slanted sides leave it what
        // they span.
        const double c = std::cos(standPlanRad(d.u)), sn = std::sin(standPlanRad(d.u));
        if (d.bb) {
            s.wc = d.wc + d.wb - MetersToPixels(M, d.lb);
            s.bc = d.bb;
        }
        // This has to come after the case of side b, because it replaces that result: wb 300 with
        // slanted sides of 100 px at 30° leaves 300 - 2 * 50 = 200.
        if (d.bd) s.wc = d.wb - 2 * standPlanRound(sn * d.wd);
        // cy lies 1 px below the corner where the upper slanted side ends; the contour takes that
        // pixel off again.
        const int cx = standPlanRound(c * d.wd) + x0 + d.wa, cy = standPlanRound(sn * d.wd) + y0 + 1;
        s.sides = {{x0, y0 + d.wb, 0, d.wa, d.na, d.ba}, {x0 + d.wa, y0 + d.wb - 1, 360 - d.u, d.wd, d.nd, d.bd},
                   {cx, cy, 90, s.wc, d.nc, s.bc},        {x0 + d.wa, y0 - 1, d.u, d.wd, d.nd, d.bd},
                   {x0, y0, 0, d.wa, d.na, d.ba},         {x0, y0, 90, d.wb, d.nb, d.bb}};
        s.contour = {{x0, y0 + d.wb}, {x0, y0}, {x0 + d.wa, y0}, {cx, cy - 1}, {cx, cy - 1 + s.wc}, {x0 + d.wa, y0 + d.wb}};
        break;
    }
    // The row and the rows get neither sides nor contour; DrawStandPlan finishes them before it
    // asks for a shape.
    default:
        break;
    }
    return s;
}

void StartPlanBitmap(Bitmap& bm, const StandSides& d, const PlanFrame& f)
{
    const int g = f.out;
    const auto under = [&f](bool two) { return f.shortUnderTwo && two ? 75 : 100; };
    int width = f.x0 + d.wa + 80 + g, height = f.y0 + d.wb + g + 100;
    switch (d.shape) {
    case StandShape::Row:
        width = f.x0 + d.lgPx + 80 + f.rowExtra;
        height = f.y0 + g + (d.nv < 3 ? 75 : 100);
        break;
    case StandShape::Rows:
        width = f.x0 + d.wa + 80 + f.rowExtra;
        height = f.y0 + d.wb + g + under(d.na == 2);
        break;
    case StandShape::Rectangle:
        height = f.y0 + d.wb + g + under(d.na == 2);
        break;
    case StandShape::Triangle:
        height = f.y0 + (d.ba ? standPlanRound(std::sin(standPlanRad(60)) * d.wa) : d.wb) + g
                 + (f.triangleShortUnderTwo && d.na == 2 ? 75 : 100);
        break;
    case StandShape::Trapezium:
        height = f.y0 + d.wh + g + 100;
        break;
    case StandShape::Pentagon:
        // The tip reaches beyond side a by this projection: a wb of 100 adds 87 px.
        width += standPlanRound(std::cos(standPlanRad(30)) * d.wb);
        height = f.y0 + d.wb + g + under(d.na == 2 && d.nb == 2);
        break;
    case StandShape::Hexagon:
        width += standPlanRound(std::cos(standPlanRad(d.u)) * d.wd);
        height = f.y0 + d.wb + g + under(d.na == 2 && d.nd == 2);
        break;
    }
    width += f.extraWidth;
    bm = Bitmap(std::max(width, 1), std::max(height, 1));
    SetSchemeFont(bm);
    DrawHomogeneousSoil(bm, f.soil, f.ro, 0);
    // The soil's label falls below the picture.
    bm.setSize(bm.width(), std::max(1, height - 30));
}

void DrawPlanFillerCircles(Bitmap& bm, const std::vector<PlanSide>& sides, const QColor& colour, int scale, double s,
                           double fillerM)
{
    for (const PlanSide& side : sides)
        DrawFillerRowPlanReal(bm, side.x, side.y, side.length, side.n, colour, scale, s, fillerM, side.angle, side.broken);
}

void DrawPlanSideLines(Bitmap& bm, const std::vector<PlanSide>& sides, int scale, double s, double conductorM,
                       double elementM, double fillerM)
{
    // The conductors of all sides go first. In a single loop, the conductor of a later side would
    // run over the element already drawn at the corner they share.
    for (const PlanSide& side : sides)
        DrawConductorPlanReal(bm, side.x, side.y, side.angle, side.length, scale, conductorM, side.broken);
    for (const PlanSide& side : sides) {
        if (fillerM > 0)
            DrawFilledElectrodeRowPlan(bm, side.x, side.y, side.angle, side.length, side.n, scale, s, elementM, fillerM,
                                       side.broken);
        else
            DrawElectrodeRowPlanReal(bm, side.x, side.y, side.angle, side.length, side.n, scale, s, elementM, side.broken);
    }
}

void DrawPlanSideDimensions(Bitmap& bm, bool vertical, int start, int ref, int line, int near, int sp, double s, int n, int w,
                            double l)
{
    const auto dim = [&](int end, int at, double metres) {
        if (vertical) DrawVerticalDimension(bm, ref, start - 1, at, end, mmText(metres), true, true);
        else DrawHorizontalDimension(bm, start - 1, ref, end, at, mmText(metres), true, true);
    };
    // With two elements the spacing is the whole length, so one dimension is enough. For start 10,
    // sp 40, w 200 and n 6 the spacing runs from 9 to 49 and the length from 9 to 209.
    if (n > 2) dim(start + sp - 1, line + near, s);
    // The sign of near picks the side of the line: 25 puts the length at +50, while -15 puts it at
    // -40, further out to the left or above.
    dim(start + w - 1, line + (n < 3 ? near : near + (near > 0 ? 25 : -25)), l);
}

void DrawPlanTipDimensions(Bitmap& bm, const StandSides& d, int x0, int y0, int dg2, int out, int wc, bool cornerLines)
{
    // The pentagon's slanted sides are its sides b at a fixed 30°, the hexagon's are its sides d
    // at the angle u. From here on n, w and l stand for whichever applies.
    const bool pentagon = d.shape == StandShape::Pentagon;
    const double u = pentagon ? 30 : d.u, c = std::cos(standPlanRad(u)), sn = std::sin(standPlanRad(u));
    const int n = pentagon ? d.nb : d.nd, w = pentagon ? d.wb : d.wd;
    const double l = pentagon ? d.lb : d.ld;
    const int xa = x0 + d.wa, bottom = y0 + d.wb, yRef = bottom + dg2;
    const int xTip = xa + standPlanRound(c * w), yTip = y0 + standPlanRound(sn * w);
    // One spacing along the slanted side, projected on both axes: sp 40 at 30° gives 35 across and
    // 20 down.
    const int px = standPlanRound(c * d.sp), py = standPlanRound(sn * d.sp);
    const auto hdim = [&bm](int x1, int yRef, int x2, int yLine, double metres) {
        DrawHorizontalDimension(bm, x1, yRef, x2, yLine, mmText(metres), true, true);
    };
    const auto vdim = [&bm](int xRef, int y1, int xLine, int y2, double metres) {
        DrawVerticalDimension(bm, xRef, y1, xLine, y2, mmText(metres), true, true);
    };
    // Below: one projected spacing (up to the first element of the lower side) and the width.
    if (n > 2) {
        // The text is the projection in metres, not the spacing itself: 5 m at 30° reads 4.33.
        hdim(xa - 1, yRef, xa + px - 1, bottom + out + 25, num::round(c * d.s, 3));
        if (cornerLines) line(bm, xa + px - 1, bottom - py, xa + px - 1, yRef);
        else line(bm, xa + px - 1, yRef, xa + px - 1, yRef - py);
    }
    hdim(xa - 1, yRef, xTip - 1, bottom + out + (n < 3 ? 25 : 50), num::round(c * l, 3));
    // The rightmost point is the tip for the pentagon but the lower end of the right side for the
    // hexagon, hence the added wc.
    if (cornerLines) line(bm, xTip - 1, pentagon ? yTip : yTip + wc, xTip - 1, yRef);
    else line(bm, xTip - 1, yRef, xTip - 1, yRef - standPlanRound(sn * w));
    // Right: the height of one spacing beside the first element of the upper side, and the
    // height of the tip (the hexagon's right side below it), from the line of the top side.
    if (n > 2) {
        vdim(xa + px + dg2, y0 - 1, xa + px + out + 25, y0 + py - 1, num::round(sn * d.s, 3));
        if (cornerLines) line(bm, xa, y0 - 1, xa + px + dg2, y0 - 1);
        else line(bm, xa + px + dg2, y0 - 1, xa + dg2, y0 - 1);
    }
    const auto height = [&] { vdim(xTip + dg2, y0 - 1, xTip + out + 25, yTip - 1, num::round(sn * l, 3)); };
    const auto right = [&] {
        // The right side shares its dimension line with the height of the tip and continues it
        // downwards from yTip.
        if (!pentagon) vdim(xTip + dg2, yTip - 1, xTip + out + 25, yTip + wc - 1, d.lc);
    };
    // The two styles also differ in drawing order, which decides what stays on top where the
    // strokes meet.
    if (cornerLines) {
        height();
        line(bm, xa, y0 - 1, xTip + dg2, y0 - 1);
        right();
    } else {
        right();
        height();
        line(bm, xTip + dg2, y0 - 1, xa + dg2, y0 - 1);
    }
}

void DrawStandPlan(Bitmap& bm, StandSides& d, const StandPlan& p)
{
    const int x0 = p.x0, y0 = p.y0, dg2 = half(p.dg), sp = d.sp;
    const std::optional<StandPlanFill>& f = p.fill;
    // The fill's half width: the plan grows by it and the dimension lines stand off by it.
    const int dmax2 = f ? half(std::max(f->dav, f->dag)) : 0;
    const int out = f ? dmax2 : dg2;
    const double sin60 = std::sin(standPlanRad(60)), cos60 = std::cos(standPlanRad(60));
    const double su = std::sin(standPlanRad(d.u)), cu = std::cos(standPlanRad(d.u));
    PlanFrame frame;
    frame.x0 = x0;
    frame.y0 = y0;
    frame.out = dmax2;
    frame.rowExtra = f ? f->margin : 0;
    frame.extraWidth = p.extraWidth;
    frame.shortUnderTwo = true;
    // The same flag sets the triangle's dimension offset further down, so the bitmap is shortened
    // only when the dimensions are drawn close.
    frame.triangleShortUnderTwo = p.triangleByCount;
    frame.soil = p.soil;
    frame.ro = p.ro;
    StartPlanBitmap(bm, d, frame);

    const int M = d.scale;
    const double S = d.s, dvM = p.dvM, dgM = p.dgM;
    const QColor& back = p.back;
    const auto hdim = [&bm](int x1, int yRef, int x2, int yl, double metres) {
        DrawHorizontalDimension(bm, x1, yRef, x2, yl, mmText(metres), true, true);
    };
    const auto vdim = [&bm](int xRef, int y1, int xl, int y2, double metres) {
        DrawVerticalDimension(bm, xRef, y1, xl, y2, mmText(metres), true, true);
    };

    switch (d.shape) {
    case StandShape::Row: {
        // The fill lies at the bottom, so the conductor and the electrodes drawn after it stay
        // visible.
        if (f) {
            DrawFillerRowPlan(bm, f->soil, x0, y0, 0, d.lgPx, d.nv, M, S, f->davM, d.br);
            DrawHorizontalFiller(bm, f->soil, f->ro, x0, y0, M, f->dgM, 0, d.lg, f->dagM, f->dlgM, f->davM, d.br, d.br);
        }
        DrawConductorPlan(bm, x0, y0, 0, d.lgPx, M, dgM, d.br);
        DrawElectrodeRowPlan(bm, x0, y0, 0, d.lgPx, d.nv, M, S, dvM, d.br);
        DrawPlanSideDimensions(bm, false, x0, y0 + half(p.dv), y0 + (f ? dmax2 : half(p.dv)), 25, sp, S, d.nv, d.lgPx, d.lg);
        if (p.rowDiameter) vdim(x0, y0 - 1 - dg2, x0 - 15, y0 - 1 + dg2, dgM);
        return;
    }
    case StandShape::Rows:
    case StandShape::Rectangle: {
        // The grid routines take cells while na and nb count electrodes, hence the - 1: 4 by 3
        // electrodes make 3 by 2 cells.
        if (d.shape == StandShape::Rows) {
            if (f)
                DrawFilledGridPlan(bm, x0, y0, d.na - 1, d.nb - 1, back, f->color, M, S, S, 0, dvM, f->dagM, f->dlgM, f->davM,
                                   f->ro, QStringLiteral("S"), d.ba, d.bb);
            else
                DrawGridPlanWithElectrodes(bm, x0, y0, d.na - 1, d.nb - 1, back, M, S, S, dgM, dvM, QStringLiteral("S"), d.ba,
                                           d.bb);
        } else if (f) {
            DrawFilledContourPlan(bm, x0, y0, back, f->color, d.na, d.nb, M, d.la, d.lb, S, f->dgM, dvM, f->dagM, f->dlgM,
                                  f->davM, f->ro, d.ba, d.bb);
        } else {
            // A grid of one cell measuring la by lb is the contour itself. The electrodes follow
            // as four rows, where the opposite sides share their count, length and break.
            DrawGridPlan(bm, x0, y0, 1, 1, back, M, d.la, d.lb, dgM, d.ba, d.bb);
            DrawElectrodeRowPlanOffset(bm, x0, x0, d.wb + y0, d.wb + y0, 0, d.wa, d.na, M, S, 0, dvM, d.ba);
            DrawElectrodeRowPlanOffset(bm, x0 + d.wa, x0 + d.wa, y0, y0, 90, d.wb, d.nb, M, S, 0, dvM, d.bb);
            DrawElectrodeRowPlanOffset(bm, x0, x0, y0, y0, 0, d.wa, d.na, M, S, 0, dvM, d.ba);
            DrawElectrodeRowPlanOffset(bm, x0, x0, y0, y0, 90, d.wb, d.nb, M, S, 0, dvM, d.bb);
        }
        DrawPlanSideDimensions(bm, false, x0, y0 + d.wb + dg2, y0 + d.wb + out, 25, sp, S, d.na, d.wa, d.la);
        DrawPlanSideDimensions(bm, true, y0, x0 + d.wa + dg2, x0 + d.wa + out, 25, sp, S, d.nb, d.wb, d.lb);
        return;
    }
    default:
        break;
    }

    // The closed shapes other than the rectangle: the fill, conductors, electrodes, then
    // dimensions. The trapezium's short base and the hexagon's right side keep their breaks.
    const PlanShape shape = planShape(d, x0, y0, M, false);
    // planShape reads wb and wc as full lengths, so it has to run before they are overwritten, and
    // once for each d: after a base went from 180 to 80 px, a second pass with the same cut of 100
    // would give -20. The dimensions below rely on the shortened values.
    d.wb = shape.wb;
    d.bb = shape.bb;
    d.wc = shape.wc;
    d.bc = shape.bc;
    const int lineA = shape.lineA;
    if (f) {
        DrawPlanFillerCircles(bm, shape.sides, f->color, M, S, f->davM);
        // The middle of side a's width at y0 lies on the contour of each shape that gets here: the
        // apex of the triangle, the short base of the trapezium, the top side of the other two. So
        // the seed falls inside the band.
        drawContourBand(bm, shape.contour, half(f->dag), f->color, QPoint(x0 + half(d.wa), y0));
    }
    // The trapezium's and pentagon's rods keep room for a fill circle beside a break.
    const bool filledRows = f && (d.shape == StandShape::Trapezium || d.shape == StandShape::Pentagon);
    DrawPlanSideLines(bm, shape.sides, M, S, dgM, dvM, filledRows ? f->davM : 0);
    if (f) {
        // The band's resistivity on side a, above the band when it does not fit, clear of the
        // circles; the band's width at its left end.
        const int raise = f->dag < f->dav ? half(f->dav) - half(f->dag) : 0;
        DrawHorizontalFillerLabel(bm, f->ro, x0, lineA - 1, raise, M, f->dgM, d.la, f->dagM, d.ba);
        const int g = half(f->dag);
        // These two have a slanted left side, so the width is measured upright across the band of
        // side a. Its outer edge crosses that line g / sin(slant) left of the corner: g 10 at 60°
        // gives 12 px. The other shapes have an upright left side, and the width is measured
        // across it, above the figure.
        if (d.shape == StandShape::Triangle || d.shape == StandShape::Trapezium)
            vdim(x0 - standPlanRound(g / std::sin(standPlanRad(shape.slant))) + 3, lineA - g - 1, x0, lineA + g, f->dagM);
        else
            hdim(x0 - g - 1, y0 - g - 1, x0 + g - 1, y0 - dmax2 - 15, f->dagM);
    }

    // Side a below the shape; the triangle broken keeps its lines by the conductor.
    const int outA = d.shape == StandShape::Triangle && d.ba ? dg2 : out;
    DrawPlanSideDimensions(bm, false, x0, lineA + dg2, lineA + outA, 25, sp, S, d.na, d.wa, d.la);
    const int xr = x0 + d.wa + dg2;
    switch (d.shape) {
    case StandShape::Triangle: {
        // Without triangleByCount a side of two still gets the spacing, and the height then keeps
        // the outer place at 50 px so that the two do not collide.
        if (!p.triangleByCount || d.nb > 2) {
            const int hs = standPlanRound(sin60 * sp);
            vdim(xr, y0 - 1, xr + 25, hs + y0 - 1, num::round(sin60 * S, 3));
            line(bm, x0 + half(d.wa) + dg2, y0 - 1, xr, y0 - 1);
            // The second electrode of the right side stands cos 60° * sp to the right of the apex
            // and hs below it, so its extension line starts there.
            line(bm, x0 + half(d.wa) + dg2 + standPlanRound(cos60 * sp), hs + y0 - 1, xr, hs + y0 - 1);
        }
        const int offset = p.triangleByCount && d.nb < 3 ? 25 : 50;
        vdim(xr, y0 - 1, x0 + d.wa + outA + offset, lineA - 1, d.lb);
        break;
    }
    case StandShape::Trapezium: {
        const int xs = shape.topX;
        // The short base is measured above the figure. It is drawn with the wb that planShape
        // returned and labelled with the full lb.
        hdim(xs - 1, y0 - dg2, xs + d.wb - 1, y0 - out - 15, d.lb);
        const int xLine = x0 + d.wa + out;
        // With two electrodes on the lateral side one spacing is the whole height, so the height
        // alone is drawn and moves in to 25 px.
        if (d.nc > 2) {
            const int hs = standPlanRound(su * sp);
            vdim(xr, y0 - 1, xLine + 25, hs + y0 - 1, d.st);
            line(bm, xr, y0 - 1, xs + d.wb, y0 - 1);
            line(bm, xr, hs + y0 - 1, standPlanRound(cu * sp) + xs + d.wb + dg2 - 2, hs + y0 - 1);
        }
        vdim(xr, y0 - 1, xLine + (d.nc < 3 ? 25 : 50), d.wh + y0 - 1, d.ht);
        line(bm, xr, y0 - 1, xs + d.wb + dg2 - 2, y0 - 1);
        break;
    }
    case StandShape::Pentagon:
    case StandShape::Hexagon:
        // The negative distance puts these lines to the left of side b, 15 and 40 px beyond the
        // fill or the conductor, so x0 has to leave room for them.
        DrawPlanSideDimensions(bm, true, y0, x0 - dg2, x0 - out, -15, sp, S, d.nb, d.wb, d.lb);
        // For the hexagon, d.wc is by now the right side as drawn, which places its lower end; its
        // text still comes from lc.
        DrawPlanTipDimensions(bm, d, x0, y0, dg2, out, d.wc, false);
        break;
    default:
        break;
    }
}

}  // namespace draw

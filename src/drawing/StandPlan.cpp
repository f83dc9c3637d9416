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

// One side of a contour: from (x, y) at `angle` degrees, `length` px, n electrodes.
struct StandPlanSide {
    int x, y;
    double angle;
    int length, n;
    bool broken;
};

// The band round a convex contour: its outline moved out and in by d, each corner on the
// bisector of the contour's corner, then filled between the two outlines from a point of the
// contour's line.
void drawContourBand(Bitmap& bm, const std::vector<QPoint>& contour, int d, const QColor& colour, QPoint seed)
{
    const int n = int(contour.size());
    double area = 0;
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
            return l > 0 ? QPointF(turn * e.y() / l, -turn * e.x() / l) : QPointF();
        };
        const QPointF n1 = normal(prev, p), n2 = normal(p, next);
        const double cosine = 1 + n1.x() * n2.x() + n1.y() * n2.y();
        // A corner sharper than about 18° (a flattened figure) keeps its miter short.
        const QPointF m = cosine > 0.05 ? (n1 + n2) * (d / cosine) : n1 * d;
        outer.append(QPoint(standPlanRound(p.x() + m.x()), standPlanRound(p.y() + m.y())));
        inner.append(QPoint(standPlanRound(p.x() - m.x()), standPlanRound(p.y() - m.y())));
    }
    bm.canvas.penWidth = 1;
    bm.canvas.penColor = Qt::black;
    bm.canvas.brushStyle = BrushStyle::Clear;
    polygon(bm, outer);
    polygon(bm, inner);
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = colour;
    floodFillBorder(bm, seed.x(), seed.y(), Qt::black);
    bm.canvas.brushColor = clWindow();
}

}  // namespace

void DrawStandPlan(Bitmap& bm, StandSides& d, const StandPlan& p)
{
    const int x0 = p.x0, y0 = p.y0, dg2 = half(p.dg), sp = d.sp;
    const std::optional<StandPlanFill>& f = p.fill;
    // The fill's half width: the plan grows by it and the dimension lines stand off by it.
    const int dmax2 = f ? half(std::max(f->dav, f->dag)) : 0;
    const int out = f ? dmax2 : dg2;
    const double sin60 = std::sin(standPlanRad(60)), cos60 = std::cos(standPlanRad(60));
    const double cos30 = std::cos(standPlanRad(30)), sin30 = std::sin(standPlanRad(30));
    const double su = std::sin(standPlanRad(d.u)), cu = std::cos(standPlanRad(d.u));
    // Sizes.
    int width = x0 + d.wa + 80 + dmax2, height = y0 + d.wb + dmax2 + 100;
    switch (d.shape) {
    case StandShape::Row:
        width = x0 + d.lgPx + 80 + (f ? f->margin : 0);
        height = y0 + dmax2 + (d.nv < 3 ? 75 : 100);
        break;
    case StandShape::Rows:
    case StandShape::Rectangle:
        if (f && d.shape == StandShape::Rows) width = x0 + d.wa + 80 + f->margin;
        height = y0 + d.wb + dmax2 + (d.na == 2 ? 75 : 100);
        break;
    case StandShape::Triangle:
        height = y0 + (d.ba ? standPlanRound(sin60 * d.wa) : d.wb) + dmax2 + (p.triangleByCount && d.na == 2 ? 75 : 100);
        break;
    case StandShape::Trapezium:
        height = y0 + d.wh + dmax2 + 100;
        break;
    case StandShape::Pentagon:
        width += standPlanRound(cos30 * d.wb);
        height = y0 + d.wb + dmax2 + (d.na == 2 && d.nb == 2 ? 75 : 100);
        break;
    case StandShape::Hexagon:
        width += standPlanRound(cu * d.wd);
        height = y0 + d.wb + dmax2 + (d.na == 2 && d.nd == 2 ? 75 : 100);
        break;
    }
    width += p.extraWidth;
    bm = Bitmap(std::max(width, 1), std::max(height, 1));
    SetSchemeFont(bm);
    DrawHomogeneousSoil(bm, p.soil, p.ro, 0);
    bm.setSize(bm.width(), std::max(1, height - 30));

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
        if (f) {
            DrawFillerRowPlan(bm, f->soil, x0, y0, 0, d.lgPx, d.nv, M, S, f->davM, d.br);
            DrawHorizontalFiller(bm, f->soil, f->ro, x0, y0, M, f->dgM, 0, d.lg, f->dagM, f->dlgM, f->davM, d.br, d.br);
        }
        DrawConductorPlan(bm, x0, y0, 0, d.lgPx, M, dgM, d.br);
        DrawElectrodeRowPlan(bm, x0, y0, 0, d.lgPx, d.nv, M, S, dvM, d.br);
        const int y = y0 + half(p.dv), off = f ? dmax2 : half(p.dv);
        if (d.nv > 2) hdim(x0 - 1, y, x0 + sp - 1, y0 + off + 25, S);
        hdim(x0 - 1, y, x0 + d.lgPx - 1, y0 + off + (d.nv < 3 ? 25 : 50), d.lg);
        if (p.rowDiameter) vdim(x0, y0 - 1 - dg2, x0 - 15, y0 - 1 + dg2, dgM);
        return;
    }
    case StandShape::Rows:
    case StandShape::Rectangle: {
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
            DrawGridPlan(bm, x0, y0, 1, 1, back, M, d.la, d.lb, dgM, d.ba, d.bb);
            DrawElectrodeRowPlanOffset(bm, x0, x0, d.wb + y0, d.wb + y0, 0, d.wa, d.na, M, S, 0, dvM, d.ba);
            DrawElectrodeRowPlanOffset(bm, x0 + d.wa, x0 + d.wa, y0, y0, 90, d.wb, d.nb, M, S, 0, dvM, d.bb);
            DrawElectrodeRowPlanOffset(bm, x0, x0, y0, y0, 0, d.wa, d.na, M, S, 0, dvM, d.ba);
            DrawElectrodeRowPlanOffset(bm, x0, x0, y0, y0, 90, d.wb, d.nb, M, S, 0, dvM, d.bb);
        }
        const int y = y0 + d.wb + dg2;
        if (d.na > 2) hdim(x0 - 1, y, x0 + sp - 1, y0 + d.wb + out + 25, S);
        hdim(x0 - 1, y, x0 + d.wa - 1, y0 + d.wb + out + (d.na < 3 ? 25 : 50), d.la);
        const int xr = x0 + d.wa + dg2;
        if (d.nb > 2) vdim(xr, y0 - 1, x0 + d.wa + out + 25, sp + y0 - 1, S);
        vdim(xr, y0 - 1, x0 + d.wa + out + (d.nb < 3 ? 25 : 50), d.wb + y0 - 1, d.lb);
        return;
    }
    default:
        break;
    }

    // The closed shapes other than the rectangle: their sides in the order the fill walks them
    // and the contour's corners; the fill, conductors, electrodes, then dimensions.
    std::vector<StandPlanSide> sides;
    std::vector<QPoint> contour;
    int lineA = y0 + d.wb;  // the line of side a
    double slant = 0;        // the triangle's and trapezium's base angle as drawn
    switch (d.shape) {
    case StandShape::Triangle: {
        const int h = standPlanRound(sin60 * d.wa);
        lineA = (d.ba ? h : d.wb) + y0;
        sides = {{x0, lineA, 0, d.wa, d.na, d.ba}, {x0 + half(d.wa), y0, 60, d.wa, d.na, d.ba},
                 {x0 + half(d.wa), y0, 120, d.wa, d.na, d.ba}};
        contour = {{x0, lineA}, {x0 + half(d.wa), y0}, {x0 + d.wa, lineA}};
        slant = 60;
        break;
    }
    case StandShape::Trapezium: {
        if (d.ba) {
            d.wb = d.wb + d.wa - MetersToPixels(M, d.la);
            d.bb = d.ba;
        }
        double u = d.u;
        int wc = d.wc;
        if (d.bc) trapeziumJoiningSlant(d.wa, d.wb, d.wh, u, wc);
        const int xs = x0 + half(d.wa - d.wb);
        const int xr = x0 + d.wa - half(d.wa - d.wb);
        lineA = y0 + d.wh;
        sides = {{x0, lineA, 0, d.wa, d.na, d.ba}, {xr, y0, u, wc, d.nc, d.bc}, {xs, y0, 0, d.wb, d.nb, d.bb},
                 {xs, y0, 180 - u, wc, d.nc, d.bc}};
        contour = {{x0, lineA}, {xs, y0}, {xr, y0}, {x0 + d.wa, lineA}};
        slant = u;
        break;
    }
    case StandShape::Pentagon:
        sides = {{x0, y0 + d.wb, 0, d.wa, d.na, d.ba}, {x0 + d.wa, y0 + d.wb - 1, 330, d.wb, d.nb, d.bb},
                 {x0 + d.wa, y0 - 1, 30, d.wb, d.nb, d.bb}, {x0, y0, 0, d.wa, d.na, d.ba}, {x0, y0, 90, d.wb, d.nb, d.bb}};
        contour = {{x0, y0 + d.wb},
                   {x0, y0},
                   {x0 + d.wa, y0},
                   {x0 + d.wa + standPlanRound(cos30 * d.wb), y0 + standPlanRound(sin30 * d.wb)},
                   {x0 + d.wa, y0 + d.wb}};
        break;
    case StandShape::Hexagon: {
        if (d.bb) {
            d.wc = d.wc + d.wb - MetersToPixels(M, d.lb);
            d.bc = d.bb;
        }
        if (d.bd) d.wc = d.wb - 2 * standPlanRound(su * d.wd);
        const int cx = standPlanRound(cu * d.wd) + x0 + d.wa, cy = standPlanRound(su * d.wd) + y0 + 1;
        sides = {{x0, y0 + d.wb, 0, d.wa, d.na, d.ba}, {x0 + d.wa, y0 + d.wb - 1, 360 - d.u, d.wd, d.nd, d.bd},
                 {cx, cy, 90, d.wc, d.nc, d.bc},       {x0 + d.wa, y0 - 1, d.u, d.wd, d.nd, d.bd},
                 {x0, y0, 0, d.wa, d.na, d.ba},        {x0, y0, 90, d.wb, d.nb, d.bb}};
        contour = {{x0, y0 + d.wb}, {x0, y0}, {x0 + d.wa, y0}, {cx, cy - 1}, {cx, cy - 1 + d.wc}, {x0 + d.wa, y0 + d.wb}};
        break;
    }
    default:
        break;
    }
    if (f) {
        for (const StandPlanSide& s : sides)
            DrawFillerRowPlanReal(bm, s.x, s.y, s.length, s.n, f->color, M, S, f->davM, s.angle, s.broken);
        drawContourBand(bm, contour, half(f->dag), f->color, QPoint(x0 + half(d.wa), y0));
    }
    for (const StandPlanSide& s : sides) DrawConductorPlanReal(bm, s.x, s.y, s.angle, s.length, M, dgM, s.broken);
    // The trapezium's and pentagon's rods keep room for a fill circle beside a break.
    const bool filledRows = f && (d.shape == StandShape::Trapezium || d.shape == StandShape::Pentagon);
    for (const StandPlanSide& s : sides) {
        if (filledRows) DrawFilledElectrodeRowPlan(bm, s.x, s.y, s.angle, s.length, s.n, M, S, dvM, f->davM, s.broken);
        else DrawElectrodeRowPlanReal(bm, s.x, s.y, s.angle, s.length, s.n, M, S, dvM, s.broken);
    }
    if (f) {
        // The band's resistivity on side a, above the band when it does not fit, clear of the
        // circles; the band's width at its left end.
        const int raise = f->dag < f->dav ? half(f->dav) - half(f->dag) : 0;
        DrawHorizontalFillerLabel(bm, f->ro, x0, lineA - 1, raise, M, f->dgM, d.la, f->dagM, d.ba);
        const int g = half(f->dag);
        if (d.shape == StandShape::Triangle || d.shape == StandShape::Trapezium)
            vdim(x0 - standPlanRound(g / std::sin(standPlanRad(slant))) + 3, lineA - g - 1, x0, lineA + g, f->dagM);
        else
            hdim(x0 - g - 1, y0 - g - 1, x0 + g - 1, y0 - dmax2 - 15, f->dagM);
    }

    // Side a below the shape; the triangle broken keeps its lines by the conductor.
    const int outA = d.shape == StandShape::Triangle && d.ba ? dg2 : out;
    const int yA = lineA + dg2;
    if (d.na > 2) hdim(x0 - 1, yA, x0 + sp - 1, lineA + outA + 25, S);
    hdim(x0 - 1, yA, x0 + d.wa - 1, lineA + outA + (d.na < 3 ? 25 : 50), d.la);
    const int xr = x0 + d.wa + dg2;
    switch (d.shape) {
    case StandShape::Triangle: {
        if (!p.triangleByCount || d.nb > 2) {
            const int hs = standPlanRound(sin60 * sp);
            vdim(xr, y0 - 1, xr + 25, hs + y0 - 1, num::round(sin60 * S, 3));
            line(bm, x0 + half(d.wa) + dg2, y0 - 1, xr, y0 - 1);
            line(bm, x0 + half(d.wa) + dg2 + standPlanRound(cos60 * sp), hs + y0 - 1, xr, hs + y0 - 1);
        }
        const int offset = p.triangleByCount && d.nb < 3 ? 25 : 50;
        vdim(xr, y0 - 1, x0 + d.wa + outA + offset, lineA - 1, d.lb);
        break;
    }
    case StandShape::Trapezium: {
        const int xs = x0 + half(d.wa - d.wb);
        hdim(xs - 1, y0 - dg2, xs + d.wb - 1, y0 - out - 15, d.lb);
        const int xLine = x0 + d.wa + out;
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
    case StandShape::Hexagon: {
        const bool pent = d.shape == StandShape::Pentagon;
        const double cs = pent ? cos30 : cu, sn = pent ? sin30 : su;
        const double L = pent ? d.lb : d.ld;
        const int w = pent ? d.wb : d.wd, n = pent ? d.nb : d.nd;
        const int yo = y0 + d.wb + dg2;
        if (n > 2) {
            const int xe = standPlanRound(cs * sp) + x0 + d.wa - 1;
            hdim(x0 + d.wa - 1, yo, xe, y0 + d.wb + out + 25, num::round(cs * S, 3));
            line(bm, xe, yo, xe, y0 + d.wb + dg2 - standPlanRound(sn * sp));
        }
        const int xw = standPlanRound(cs * w) + x0 + d.wa - 1;
        hdim(x0 + d.wa - 1, yo, xw, y0 + d.wb + out + (n < 3 ? 25 : 50), num::round(cs * L, 3));
        line(bm, xw, yo, xw, y0 + d.wb + dg2 - standPlanRound(sn * w));
        const int xl = x0 - dg2;
        if (d.nb > 2) vdim(xl, y0 - 1, x0 - out - 15, sp + y0 - 1, S);
        vdim(xl, y0 - 1, x0 - out - (d.nb < 3 ? 15 : 40), d.wb + y0 - 1, d.lb);
        // Right of the tip: the lines stand off the side's line, the extension lines start at
        // the conductor's edge.
        const int beyond = out + 25;
        if (pent) {
            const int xs = standPlanRound(cos30 * sp) + x0 + d.wa;
            if (d.nb > 2) {
                vdim(xs + dg2, y0 - 1, xs + beyond, standPlanRound(sin30 * sp) + y0 - 1, num::round(sin30 * S, 3));
                line(bm, xs + dg2, y0 - 1, xr, y0 - 1);
            }
            const int xq = standPlanRound(cos30 * d.wb) + x0 + d.wa;
            vdim(xq + dg2, y0 - 1, xq + beyond, standPlanRound(sin30 * d.wb) + y0 - 1, num::round(sin30 * d.lb, 3));
            line(bm, xq + dg2, y0 - 1, xr, y0 - 1);
        } else {
            if (d.nd > 2) {
                const int xs = standPlanRound(cu * sp) + x0 + d.wa;
                vdim(xs + dg2, y0 - 1, xs + beyond, standPlanRound(su * sp) + y0 - 1, num::round(su * S, 3));
                line(bm, xs + dg2, y0 - 1, xr, y0 - 1);
            }
            const int xq = standPlanRound(cu * d.wd) + x0 + d.wa;
            const int top = standPlanRound(su * d.wd) + y0 - 1;
            vdim(xq + dg2, top, xq + beyond, top + d.wc, d.lc);
            vdim(xq + dg2, y0 - 1, xq + beyond, top, num::round(su * d.ld, 3));
            line(bm, xq + dg2, y0 - 1, xr, y0 - 1);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace draw

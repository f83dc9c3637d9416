#include "StandPlan.h"

#include "GridPlans.h"
#include "NumText.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SoilSections.h"

#include <cmath>
#include <numbers>

namespace draw {

namespace {

double standPlanRad(double d) { return d * std::numbers::pi / 180; }
int standPlanRound(double x) { return int(std::nearbyint(x)); }  // ties to even

}  // namespace

void DrawStandPlan(Bitmap& bm, StandSides& d, const StandPlan& p)
{
    const int x0 = p.x0, dg2 = half(p.dg), sp = d.sp;
    const double sin60 = std::sin(standPlanRad(60)), cos60 = std::cos(standPlanRad(60));
    const double cos30 = std::cos(standPlanRad(30)), sin30 = std::sin(standPlanRad(30));
    const double su = std::sin(standPlanRad(d.u)), cu = std::cos(standPlanRad(d.u));
    // Sizes.
    int width = x0 + d.wa + 80, height = d.wb + 140;
    switch (d.shape) {
    case StandShape::Row:
        width = x0 + d.lgPx + 80;
        height = d.nv < 3 ? 115 : 140;
        break;
    case StandShape::Rows:
    case StandShape::Rectangle:
        height = d.wb + (d.na == 2 ? 115 : 140);
        break;
    case StandShape::Triangle:
        height = (d.ba ? standPlanRound(sin60 * d.wa) : d.wb) + (p.triangleByCount && d.na == 2 ? 115 : 140);
        break;
    case StandShape::Trapezium:
        height = d.wh + 140;
        break;
    case StandShape::Pentagon:
        width = standPlanRound(cos30 * d.wb) + x0 + d.wa + 80;
        height = d.wb + (d.na == 2 && d.nb == 2 ? 115 : 140);
        break;
    case StandShape::Hexagon:
        width = standPlanRound(cu * d.wd) + x0 + d.wa + 80;
        height = d.wb + (d.na == 2 && d.nd == 2 ? 115 : 140);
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
    const auto hdim = [&bm](int x1, int y0, int x2, int yl, double metres) {
        DrawHorizontalDimension(bm, x1, y0, x2, yl, mmText(metres), true, true);
    };
    const auto vdim = [&bm](int x0v, int y1, int xl, int y2, double metres) {
        DrawVerticalDimension(bm, x0v, y1, xl, y2, mmText(metres), true, true);
    };

    switch (d.shape) {
    case StandShape::Row: {
        DrawConductorPlan(bm, x0, 40, 0, d.lgPx, M, dgM, d.br);
        DrawElectrodeRowPlan(bm, x0, 40, 0, d.lgPx, d.nv, M, S, dvM, d.br);
        const int y = half(p.dv) + 40;
        if (d.nv > 2) hdim(x0 - 1, y, x0 + sp - 1, half(p.dv) + 65, S);
        hdim(x0 - 1, y, x0 + d.lgPx - 1, half(p.dv) + (d.nv < 3 ? 65 : 90), d.lg);
        if (p.rowDiameter) vdim(x0, 39 - dg2, x0 - 15, 39 + dg2, dgM);
        return;
    }
    case StandShape::Rows:
    case StandShape::Rectangle: {
        if (d.shape == StandShape::Rows) {
            DrawGridPlanWithElectrodes(bm, x0, 40, d.na - 1, d.nb - 1, back, M, S, S, dgM, dvM, QStringLiteral("S"), d.ba, d.bb);
        } else {
            DrawGridPlan(bm, x0, 40, 1, 1, back, M, d.la, d.lb, dgM, d.ba, d.bb);
            DrawElectrodeRowPlanOffset(bm, x0, x0, d.wb + 40, d.wb + 40, 0, d.wa, d.na, M, S, 0, dvM, d.ba);
            DrawElectrodeRowPlanOffset(bm, x0 + d.wa, x0 + d.wa, 40, 40, 90, d.wb, d.nb, M, S, 0, dvM, d.bb);
            DrawElectrodeRowPlanOffset(bm, x0, x0, 40, 40, 0, d.wa, d.na, M, S, 0, dvM, d.ba);
            DrawElectrodeRowPlanOffset(bm, x0, x0, 40, 40, 90, d.wb, d.nb, M, S, 0, dvM, d.bb);
        }
        const int y = d.wb + dg2 + 40;
        if (d.na > 2) hdim(x0 - 1, y, x0 + sp - 1, d.wb + dg2 + 65, S);
        hdim(x0 - 1, y, x0 + d.wa - 1, d.wb + dg2 + (d.na < 3 ? 65 : 90), d.la);
        const int xr = x0 + d.wa + dg2;
        if (d.nb > 2) vdim(xr, 39, xr + 25, sp + 39, S);
        vdim(xr, 39, xr + (d.nb < 3 ? 25 : 50), d.wb + 39, d.lb);
        return;
    }
    default:
        break;
    }

    // The closed shapes other than the rectangle: conductors, electrodes, then dimensions.
    int yA = d.wb + dg2 + 40;
    switch (d.shape) {
    case StandShape::Triangle: {
        const int h = standPlanRound(sin60 * d.wa);
        const int base = (d.ba ? h : d.wb) + 40;
        DrawConductorPlan(bm, x0, base, 0, d.wa, M, dgM, d.ba);
        DrawConductorPlan(bm, x0 + half(d.wa), 40, 60, d.wa, M, dgM, d.ba);
        DrawConductorPlan(bm, x0 + half(d.wa), 40, 120, d.wa, M, dgM, d.ba);
        DrawElectrodeRowPlan(bm, x0, base, 0, d.wa, d.na, M, S, dvM, d.ba);
        DrawElectrodeRowPlan(bm, x0 + half(d.wa), 40, 60, d.wa, d.na, M, S, dvM, d.ba);
        DrawElectrodeRowPlan(bm, x0 + half(d.wa), 40, 120, d.wa, d.na, M, S, dvM, d.ba);
        if (d.ba) yA = h + dg2 + 40;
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
        DrawConductorPlanReal(bm, xr, 40, u, wc, M, dgM, d.bc);
        DrawConductorPlanReal(bm, xs, 40, 0, d.wb, M, dgM, d.ba);
        DrawConductorPlanReal(bm, xs, 40, 180 - u, wc, M, dgM, d.bc);
        DrawConductorPlanReal(bm, x0, d.wh + 40, 0, d.wa, M, dgM, d.ba);
        DrawElectrodeRowPlanReal(bm, x0, d.wh + 40, 0, d.wa, d.na, M, S, dvM, d.ba);
        DrawElectrodeRowPlanReal(bm, xr, 40, u, wc, d.nc, M, S, dvM, d.bc);
        DrawElectrodeRowPlanReal(bm, xs, 40, 0, d.wb, d.nb, M, S, dvM, d.bb);
        DrawElectrodeRowPlanReal(bm, xs, 40, 180 - u, wc, d.nc, M, S, dvM, d.bc);
        yA = d.wh + dg2 + 40;
        break;
    }
    case StandShape::Pentagon:
        DrawConductorPlanReal(bm, x0 + d.wa, d.wb + 39, 330, d.wb, M, dgM, d.bb);
        DrawConductorPlanReal(bm, x0, d.wb + 40, 0, d.wa, M, dgM, d.ba);
        DrawConductorPlanReal(bm, x0 + d.wa, 39, 30, d.wb, M, dgM, d.bb);
        DrawConductorPlanReal(bm, x0, 40, 0, d.wa, M, dgM, d.ba);
        DrawConductorPlanReal(bm, x0, 40, 90, d.wb, M, dgM, d.bb);
        DrawElectrodeRowPlanReal(bm, x0 + d.wa, d.wb + 40, 330, d.wb, d.nb, M, S, dvM, d.bb);
        DrawElectrodeRowPlanReal(bm, x0, d.wb + 40, 0, d.wa, d.na, M, S, dvM, d.ba);
        DrawElectrodeRowPlanReal(bm, x0 + d.wa, 40, 30, d.wb, d.nb, M, S, dvM, d.bb);
        DrawElectrodeRowPlanReal(bm, x0, 40, 0, d.wa, d.na, M, S, dvM, d.ba);
        DrawElectrodeRowPlanReal(bm, x0, 40, 90, d.wb, d.nb, M, S, dvM, d.bb);
        break;
    case StandShape::Hexagon: {
        if (d.bb) {
            d.wc = d.wc + d.wb - MetersToPixels(M, d.lb);
            d.bc = d.bb;
        }
        if (d.bd) d.wc = d.wb - 2 * standPlanRound(su * d.wd);
        const int cx = standPlanRound(cu * d.wd) + x0 + d.wa, cy = standPlanRound(su * d.wd) + 41;
        DrawConductorPlanReal(bm, x0 + d.wa, d.wb + 39, 360 - d.u, d.wd, M, dgM, d.bd);
        DrawConductorPlanReal(bm, x0, d.wb + 40, 0, d.wa, M, dgM, d.ba);
        DrawConductorPlanReal(bm, x0 + d.wa, 39, d.u, d.wd, M, dgM, d.bd);
        DrawConductorPlanReal(bm, cx, cy, 90, d.wc, M, dgM, d.bc);
        DrawConductorPlanReal(bm, x0, 40, 0, d.wa, M, dgM, d.ba);
        DrawConductorPlanReal(bm, x0, 40, 90, d.wb, M, dgM, d.bb);
        DrawElectrodeRowPlanReal(bm, x0 + d.wa, d.wb + 40, 360 - d.u, d.wd, d.nd, M, S, dvM, d.bd);
        DrawElectrodeRowPlanReal(bm, x0, d.wb + 40, 0, d.wa, d.na, M, S, dvM, d.ba);
        DrawElectrodeRowPlanReal(bm, x0 + d.wa, 40, d.u, d.wd, d.nd, M, S, dvM, d.bd);
        DrawElectrodeRowPlanReal(bm, cx, cy, 90, d.wc, d.nc, M, S, dvM, d.bc);
        DrawElectrodeRowPlanReal(bm, x0, 40, 0, d.wa, d.na, M, S, dvM, d.ba);
        DrawElectrodeRowPlanReal(bm, x0, 40, 90, d.wb, d.nb, M, S, dvM, d.bb);
        break;
    }
    default:
        break;
    }

    // Side a below the shape.
    if (d.na > 2) hdim(x0 - 1, yA, x0 + sp - 1, yA + 25, S);
    hdim(x0 - 1, yA, x0 + d.wa - 1, yA + (d.na < 3 ? 25 : 50), d.la);
    const int xr = x0 + d.wa + dg2;
    switch (d.shape) {
    case StandShape::Triangle: {
        if (!p.triangleByCount || d.nb > 2) {
            const int hs = standPlanRound(sin60 * sp);
            vdim(xr, 39, xr + 25, hs + 39, num::round(sin60 * S, 3));
            line(bm, x0 + half(d.wa) + dg2, 39, xr, 39);
            line(bm, x0 + half(d.wa) + dg2 + standPlanRound(cos60 * sp), hs + 39, xr, hs + 39);
        }
        const int offset = p.triangleByCount && d.nb < 3 ? 25 : 50;
        vdim(xr, 39, xr + offset, (d.ba ? standPlanRound(sin60 * d.wa) : d.wb) + 39, d.lb);
        break;
    }
    case StandShape::Trapezium: {
        const int xs = x0 + half(d.wa - d.wb);
        hdim(xs - 1, 40 - dg2, xs + d.wb - 1, 25 - dg2, d.lb);
        if (d.nc > 2) {
            const int hs = standPlanRound(su * sp);
            vdim(xr, 39, xr + 25, hs + 39, d.st);
            line(bm, xr, 39, xs + d.wb, 39);
            line(bm, xr, hs + 39, standPlanRound(cu * sp) + xs + d.wb + dg2 - 2, hs + 39);
        }
        vdim(xr, 39, xr + (d.nc < 3 ? 25 : 50), d.wh + 39, d.ht);
        line(bm, xr, 39, xs + d.wb + dg2 - 2, 39);
        break;
    }
    case StandShape::Pentagon:
    case StandShape::Hexagon: {
        const bool pent = d.shape == StandShape::Pentagon;
        const double cs = pent ? cos30 : cu, sn = pent ? sin30 : su;
        const double L = pent ? d.lb : d.ld;
        const int w = pent ? d.wb : d.wd, n = pent ? d.nb : d.nd;
        const int yo = d.wb + dg2 + 40;
        if (n > 2) {
            const int xe = standPlanRound(cs * sp) + x0 + d.wa - 1;
            hdim(x0 + d.wa - 1, yo, xe, d.wb + dg2 + 65, num::round(cs * S, 3));
            line(bm, xe, yo, xe, d.wb + dg2 - standPlanRound(sn * sp) + 40);
        }
        const int xw = standPlanRound(cs * w) + x0 + d.wa - 1;
        hdim(x0 + d.wa - 1, yo, xw, d.wb + dg2 + (n < 3 ? 65 : 90), num::round(cs * L, 3));
        line(bm, xw, yo, xw, d.wb + dg2 - standPlanRound(sn * w) + 40);
        const int xl = x0 - dg2;
        if (d.nb > 2) vdim(xl, 39, xl - 15, sp + 39, S);
        vdim(xl, 39, xl - (d.nb < 3 ? 15 : 40), d.wb + 39, d.lb);
        if (pent) {
            const int xs = standPlanRound(cos30 * sp) + x0 + d.wa + dg2;
            if (d.nb > 2) {
                vdim(xs, 39, xs + 25, standPlanRound(sin30 * sp) + 39, num::round(sin30 * S, 3));
                line(bm, xs, 39, xr, 39);
            }
            const int xq = standPlanRound(cos30 * d.wb) + x0 + d.wa + dg2;
            vdim(xq, 39, xq + 25, standPlanRound(sin30 * d.wb) + 39, num::round(sin30 * d.lb, 3));
            line(bm, xq, 39, xr, 39);
        } else {
            if (d.nd > 2) {
                const int xs = standPlanRound(cu * sp) + x0 + d.wa + dg2;
                vdim(xs, 39, xs + 25, standPlanRound(su * sp) + 39, num::round(su * S, 3));
                line(bm, xs, 39, xr, 39);
            }
            const int xq = standPlanRound(cu * d.wd) + x0 + d.wa + dg2;
            const int top = standPlanRound(su * d.wd) + 39;
            vdim(xq, top, xq + 25, top + d.wc, d.lc);
            vdim(xq, 39, xq + 25, top, num::round(su * d.ld, 3));
            line(bm, xq, 39, xr, 39);
        }
        break;
    }
    default:
        break;
    }
}


}  // namespace draw

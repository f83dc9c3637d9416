#include "DeviceViews.h"

#include "ElectrolyticPlans.h"
#include "GridPlans.h"
#include "NumText.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"

#include <cmath>
#include <numbers>

namespace draw {

namespace {

double deviceViewRad(double degrees) { return degrees * std::numbers::pi / 180; }
int deviceViewRound(double x) { return int(std::nearbyint(x)); }

// One side of the plan: from (x, y) at `angle` degrees, `length` px, n elements.
struct DeviceViewSide {
    int x, y;
    double angle;
    int length, n;
    bool broken;
};

// The rods of side a and of the projected side from the ground line, their length beyond the
// device and their diameter above the ground line.
void drawSlantedRodsFromSurface(Bitmap& bm, const StandSides& d, const DeviceView& v, int proj, int sp, int nt, double ltProj,
                                double sProj, bool bt)
{
    const int top = 30 + half(v.dg), right = v.x0 + d.wa + proj;
    DrawRowDimensions(bm, v.x0, v.x0, d.sp, top, d.na, 1, 0, v.scale, d.la, 0, 0, d.s, 0, v.lvM, v.dvM, 0, 0, d.ba);
    DrawRowDimensionsPx(bm, v.x0 + d.wa, v.x0 + d.wa, sp, top, proj, nt, 1, 0, 0, v.scale, ltProj, 0, 0, sProj, 0, v.lvM, v.dvM,
                        0, 0, bt);
    DrawVerticalDimension(bm, right, 30, right + 50, 30 + MetersToPixels(v.scale, v.lvM) - 1, mmText(v.lvM), true, true);
    DrawHorizontalDimension(bm, v.x0 - half(v.dv) - 1, 30, v.x0 + half(v.dv) - 1, 20, mmText(v.dvM), true, true);
}

}  // namespace

std::vector<int> DeviceMainRearElements(const StandSides& d, const DeviceView& v)
{
    if (d.shape == StandShape::Triangle) return midwayElectrodes(v.x0, d.wa, d.sp, d.na, d.ba, v.dv);
    if (d.shape != StandShape::Trapezium) return {};
    std::vector<int> xs =
        centredElectrodes(v.x0, d.wa, d.wb, MetersToPixels(v.scale, (d.la - d.lb) / 2), d.sp, d.nb, d.ba, v.dv);
    if (d.nc >= 3)
        for (int x : trapeziumLateralElectrodes(v.x0, d.wa, d.sp, d.nc, d.u)) xs.push_back(x);
    return xs;
}

void DrawDeviceSlantedMain(Bitmap& bm, StandSides& d, DeviceView& v)
{
    const bool pentagon = d.shape == StandShape::Pentagon;
    const double theta = pentagon ? 30 : d.u;
    const int nt = pentagon ? d.nb : d.nd;
    const double lt = pentagon ? d.lb : d.ld;
    int& wt = pentagon ? d.wb : d.wd;
    bool& bt = pentagon ? d.bb : d.bd;
    // Filled columns break a side only when a spacing clears half a column strictly.
    const auto broken = [&](int w, int n) {
        return v.columnPx > 0 ? slantedSideBroken(w, n, d.sp + 1, v.columnPx, v.lenMax) : slantedSideBroken(w, n, d.sp, v.dv, v.lenMax);
    };
    if (broken(d.wa, d.na)) {
        d.wa = v.lenMax;
        d.ba = true;
    }
    if (broken(wt, nt)) {
        wt = v.lenMax;
        bt = true;
    }
    const double c = std::cos(deviceViewRad(theta));
    const int g = v.plainRods ? 0 : std::max(v.ra, half(v.dv));
    v.x0 = v.margin(bm);
    const int proj = deviceViewRound(c * wt), sp = deviceViewRound(c * d.sp);
    const int x1 = proj + v.x0 + d.wa + g + v.sideMargin + (v.fromSurface ? 85 : 60);
    v.soil(bm, x1, x1 + 20);
    if (v.band) v.band(bm, v.x0, d.wa + proj);
    // The elements of side a, then those of the projected side beyond its right end.
    if (v.column) {
        const int clear = std::max(g, half(v.dv));
        for (int x : rowPositions(d.wa, d.na, d.sp, d.ba, clear)) v.column(bm, v.x0 + x);
        const std::vector<int> tip = rowPositions(proj, nt, sp, bt, clear);
        for (size_t k = 1; k < tip.size(); ++k) v.column(bm, v.x0 + d.wa + tip[k]);
    }
    bm.canvas.brushColor = clWindow();
    const double ltProj = num::round(c * lt, 3);
    DrawHorizontalElectrode(bm, v.x0, 30, 0, 15, 0, v.scale, v.toM, d.la, 0, d.ba);
    DrawHorizontalElectrodePx(bm, v.x0 + d.wa, 30, proj, g + v.sideMargin + 25, 0, 0, v.scale, v.toM, ltProj, 0, bt);
    if (v.fromSurface) {
        drawSlantedRodsFromSurface(bm, d, v, proj, sp, nt, ltProj, num::round(c * d.s, 3), bt);
        return;
    }
    const double top = v.elementsFromGround ? 0 : v.toM;
    DrawRowDimensions(bm, v.x0, v.x0, d.sp, 30, d.na, 1, v.mainDimOffset, v.scale, d.la, 0, 0, d.s, top, v.lvM, v.dvM, 0, 0,
                      d.ba);
    DrawRowDimensionsPx(bm, v.x0 + d.wa, v.x0 + d.wa, sp, 30, proj, nt, 2, v.sideMargin, v.tipDimOffset, v.scale, ltProj, 0, 0,
                        num::round(c * d.s, 3), top, v.lvM, v.dvM, 0, 0, bt);
    if (v.plainRods) {
        // The rods' diameter above the conductor's upper edge.
        const int edge = 30 + MetersToPixels(v.scale, v.toM) - half(v.dg);
        DrawHorizontalDimension(bm, v.x0 - half(v.dv) - 1, edge, v.x0 + half(v.dv) - 1, edge - 15, mmText(v.dvM), true, true);
    }
}

void DrawDeviceLeftView(Bitmap& bm, StandSides& d, DeviceView& v)
{
    switch (d.shape) {
    case StandShape::Row:
        v.single(bm);
        break;
    case StandShape::Rows:
    case StandShape::Rectangle:
    case StandShape::Pentagon:
        v.section(bm, d.lb, d.s, d.nb, true, d.wb, d.bb);
        if (d.shape == StandShape::Pentagon) v.rear(bm, midwayElectrodes(v.x0, d.wb, d.sp, d.nb, d.bb, v.dv));
        break;
    case StandShape::Triangle:
        // Seen from the left the apex side shows its height; it breaks only with the base.
        v.section(bm, d.lb, num::round(std::sin(deviceViewRad(60)) * d.s, 3), d.na, d.ba, d.wb, d.bb);
        break;
    case StandShape::Trapezium:
        v.section(bm, d.ht, d.st, d.nc, true, d.wh, d.bc);
        break;
    case StandShape::Hexagon: {
        const int wb = MetersToPixels(v.scale, d.lb), wc = MetersToPixels(v.scale, d.lc);
        v.section(bm, d.lb, d.s, d.nb, hexagonSideBMayBreak(wb, wc, v.dv, v.lenMax), d.wb, d.bb);
        // With an even count the right side's elements stand behind those of the left one.
        if (d.nv % 2 == 1)
            v.rear(bm, centredElectrodes(v.x0, d.wb, wc, MetersToPixels(v.scale, (d.lb - d.lc) / 2), d.sp, d.nc, d.bb, v.dv));
        if (d.nd >= 3) v.rear(bm, hexagonDElectrodes(v.x0, d.wb, d.sp, d.nd, d.u));
        break;
    }
    }
}

void DrawDevicePlan(Bitmap& bm, StandSides& d, const DeviceView& v)
{
    const int x0 = v.x0, dg2 = half(v.dg), sp = d.sp, ra = v.ra;
    const int y0 = ra > 0 ? ra + 50 : 40;
    const int g = std::max(ra, half(v.dv));  // what stands out of a side's line
    const double sin60 = std::sin(deviceViewRad(60)), cos30 = std::cos(deviceViewRad(30));
    const double su = std::sin(deviceViewRad(d.u)), cu = std::cos(deviceViewRad(d.u));
    int width = x0 + d.wa + g + 80, height = y0 + d.wb + g + 100;
    switch (d.shape) {
    case StandShape::Row:
        width = x0 + d.lgPx + g + 80;
        height = y0 + g + (d.nv < 3 ? 75 : 100);
        break;
    case StandShape::Triangle:
        height = y0 + (d.ba ? deviceViewRound(sin60 * d.wa) : d.wb) + g + 100;
        break;
    case StandShape::Trapezium:
        height = y0 + d.wh + g + 100;
        break;
    case StandShape::Pentagon:
        width = deviceViewRound(cos30 * d.wb) + x0 + d.wa + g + 80;
        break;
    case StandShape::Hexagon:
        width = deviceViewRound(cu * d.wd) + x0 + d.wa + g + 80;
        break;
    default:
        break;
    }
    bm = Bitmap(std::max(width, 1), std::max(height, 1));
    SetSchemeFont(bm);
    DrawHomogeneousSoil(bm, v.planSoil, v.planRo, 0);
    // The soil's label falls below the picture.
    bm.setSize(bm.width(), std::max(1, height - 30));

    const int M = v.scale;
    const double S = d.s;
    const auto hdim = [&bm](int x1, int yRef, int x2, int yLine, double metres) {
        DrawHorizontalDimension(bm, x1, yRef, x2, yLine, mmText(metres), true, true);
    };
    const auto vdim = [&bm](int xRef, int y1, int xLine, int y2, double metres) {
        DrawVerticalDimension(bm, xRef, y1, xLine, y2, mmText(metres), true, true);
    };
    // The sides: filler circles first, then the conductors, then the elements.
    const auto drawSides = [&](const std::vector<DeviceViewSide>& sides) {
        if (ra > 0)
            for (const DeviceViewSide& s : sides)
                DrawFillerRowPlanReal(bm, s.x, s.y, s.length, s.n, v.filler, M, S, v.daM, s.angle, s.broken);
        for (const DeviceViewSide& s : sides) DrawConductorPlanReal(bm, s.x, s.y, s.angle, s.length, M, v.dgM, s.broken);
        for (const DeviceViewSide& s : sides)
            DrawElectrodeRowPlanReal(bm, s.x, s.y, s.angle, s.length, s.n, M, S, v.dvM, s.broken);
    };

    int bottom = y0 + d.wb;  // the line of side a
    double lateralU = d.u;   // the trapezium's lateral sides as drawn
    int hexagonWc = d.wc;    // the hexagon's right side as drawn
    switch (d.shape) {
    case StandShape::Row: {
        drawSides({{x0, y0, 0, d.lgPx, d.nv, d.br}});
        const int y = y0 + dg2;
        if (d.nv > 2) hdim(x0 - 1, y, x0 + sp - 1, y0 + g + 25, S);
        hdim(x0 - 1, y, x0 + d.lgPx - 1, y0 + g + (d.nv < 3 ? 25 : 50), d.lg);
        return;
    }
    case StandShape::Rows:
        if (ra > 0)
            DrawGridPlanWithFilledElectrodes(bm, x0, y0, d.na - 1, d.nb - 1, v.planColor, v.filler, M, S, S, v.dgM, v.dvM, v.daM,
                                             v.fillerRo, QStringLiteral("S"), d.ba, d.bb);
        else
            DrawGridPlanWithElectrodes(bm, x0, y0, d.na - 1, d.nb - 1, v.planColor, M, S, S, v.dgM, v.dvM, QStringLiteral("S"),
                                       d.ba, d.bb);
        break;
    case StandShape::Rectangle:
        drawSides({{x0, y0 + d.wb, 0, d.wa, d.na, d.ba}, {x0 + d.wa, y0, 90, d.wb, d.nb, d.bb}, {x0, y0, 0, d.wa, d.na, d.ba},
                   {x0, y0, 90, d.wb, d.nb, d.bb}});
        break;
    case StandShape::Triangle: {
        const int h = d.ba ? deviceViewRound(sin60 * d.wa) : d.wb;
        drawSides({{x0, y0 + h, 0, d.wa, d.na, d.ba}, {x0 + half(d.wa), y0, 60, d.wa, d.na, d.ba},
                   {x0 + half(d.wa), y0, 120, d.wa, d.na, d.ba}});
        bottom = y0 + h;
        break;
    }
    case StandShape::Trapezium: {
        int wb = d.wb;
        bool bb = d.bb;
        if (d.ba) {
            wb = d.wb + d.wa - MetersToPixels(M, d.la);
            bb = true;
        }
        double u = d.u;
        int wc = d.wc;
        if (d.bc) {
            const int e = half(d.wa - wb);
            u = e != 0 ? std::atan2(double(d.wh), double(e)) * 180 / std::numbers::pi : 90;
            const double s = std::sin(deviceViewRad(u));
            wc = s != 0 ? deviceViewRound(d.wh / s) : d.wh;
        }
        const int xs = x0 + half(d.wa - wb), xr = x0 + d.wa - half(d.wa - wb);
        drawSides({{x0, y0 + d.wh, 0, d.wa, d.na, d.ba}, {xr, y0, u, wc, d.nc, d.bc}, {xs, y0, 0, wb, d.nb, bb},
                   {xs, y0, 180 - u, wc, d.nc, d.bc}});
        hdim(xs - 1, y0 - dg2, xs + wb - 1, y0 - g - 15, d.lb);
        bottom = y0 + d.wh;
        lateralU = u;
        break;
    }
    case StandShape::Pentagon:
        drawSides({{x0, y0 + d.wb, 0, d.wa, d.na, d.ba}, {x0 + d.wa, y0 + d.wb - 1, 330, d.wb, d.nb, d.bb},
                   {x0 + d.wa, y0 - 1, 30, d.wb, d.nb, d.bb}, {x0, y0, 0, d.wa, d.na, d.ba}, {x0, y0, 90, d.wb, d.nb, d.bb}});
        break;
    case StandShape::Hexagon: {
        int wc = d.wc;
        if (d.bb) wc = d.wc + d.wb - MetersToPixels(M, d.lb);
        if (d.bd) wc = d.wb - 2 * deviceViewRound(su * d.wd);
        hexagonWc = wc;
        const int cx = deviceViewRound(cu * d.wd) + x0 + d.wa, cy = deviceViewRound(su * d.wd) + y0 + 1;
        drawSides({{x0, y0 + d.wb, 0, d.wa, d.na, d.ba}, {x0 + d.wa, y0 + d.wb - 1, 360 - d.u, d.wd, d.nd, d.bd},
                   {cx, cy, 90, wc, d.nc, d.bc || d.bb}, {x0 + d.wa, y0 - 1, d.u, d.wd, d.nd, d.bd},
                   {x0, y0, 0, d.wa, d.na, d.ba}, {x0, y0, 90, d.wb, d.nb, d.bb}});
        break;
    }
    }

    // Side a below the shape; rows, the rectangle and the shapes with a left side: side b.
    const int yA = bottom + dg2;
    if (d.na > 2) hdim(x0 - 1, yA, x0 + sp - 1, bottom + g + 25, S);
    hdim(x0 - 1, yA, x0 + d.wa - 1, bottom + g + (d.na < 3 ? 25 : 50), d.la);
    if (d.shape == StandShape::Rows || d.shape == StandShape::Rectangle) {
        const int xr = x0 + d.wa + dg2;
        if (d.nb > 2) vdim(xr, y0 - 1, x0 + d.wa + g + 25, y0 + sp - 1, S);
        vdim(xr, y0 - 1, x0 + d.wa + g + (d.nb < 3 ? 25 : 50), y0 + d.wb - 1, d.lb);
    } else if (d.shape == StandShape::Pentagon || d.shape == StandShape::Hexagon) {
        const int xl = x0 - dg2;
        if (d.nb > 2) vdim(xl, y0 - 1, x0 - g - 15, y0 + sp - 1, S);
        vdim(xl, y0 - 1, x0 - g - (d.nb < 3 ? 15 : 40), y0 + d.wb - 1, d.lb);
    } else if (d.shape == StandShape::Trapezium || d.shape == StandShape::Triangle) {
        const bool trapezium = d.shape == StandShape::Trapezium;
        const int xr = x0 + d.wa + dg2, xLine = x0 + d.wa + g + 25;
        const int h = trapezium ? d.wh : bottom - y0, n = trapezium ? d.nc : d.na;
        // The first spacing of the right side, projected on the height, with an extension line
        // from its first element.
        const double u = trapezium ? lateralU : 60;
        const int xTop = x0 + d.wa - (trapezium ? half(d.wa - d.wb) : half(d.wa));
        if (n > 2) {
            const int xe = xTop + deviceViewRound(std::cos(deviceViewRad(u)) * sp);
            const int ye = y0 + deviceViewRound(std::sin(deviceViewRad(u)) * sp);
            vdim(xr, y0 - 1, xLine, ye - 1, trapezium ? d.st : num::round(sin60 * S, 3));
            line(bm, xe + dg2, ye - 1, xr, ye - 1);
        }
        vdim(xr, y0 - 1, xLine + (n < 3 ? 0 : 25), y0 + h - 1, trapezium ? d.ht : d.lb);
        line(bm, xr, y0 - 1, xTop, y0 - 1);
    }
    if (d.shape == StandShape::Pentagon || d.shape == StandShape::Hexagon) DrawDevicePlanTip(bm, d, v, y0, hexagonWc);
}

void DrawDevicePlanTip(Bitmap& bm, const StandSides& d, const DeviceView& v, int y0, int wc)
{
    // The pentagon's tip or the hexagon's slanted sides beyond side a: their projections below
    // the shape and on its right, each from the corner where side a ends.
    const bool pentagon = d.shape == StandShape::Pentagon;
    const double u = pentagon ? 30 : d.u, c = std::cos(deviceViewRad(u)), sn = std::sin(deviceViewRad(u));
    const int n = pentagon ? d.nb : d.nd, w = pentagon ? d.wb : d.wd;
    const double l = pentagon ? d.lb : d.ld;
    const int x0 = v.x0, dg2 = half(v.dg), sp = d.sp, g = std::max(v.ra, half(v.dv));
    const int xa = x0 + d.wa, bottom = y0 + d.wb, yRef = bottom + dg2;
    const int xTip = xa + deviceViewRound(c * w), yTip = y0 + deviceViewRound(sn * w);
    const int px = deviceViewRound(c * sp), py = deviceViewRound(sn * sp);
    const auto hdim = [&bm](int x1, int yRef, int x2, int yLine, double metres) {
        DrawHorizontalDimension(bm, x1, yRef, x2, yLine, mmText(metres), true, true);
    };
    const auto vdim = [&bm](int xRef, int y1, int xLine, int y2, double metres) {
        DrawVerticalDimension(bm, xRef, y1, xLine, y2, mmText(metres), true, true);
    };
    // Below: one projected spacing (up to the first element of the lower side) and the width.
    if (n > 2) {
        hdim(xa - 1, yRef, xa + px - 1, bottom + g + 25, num::round(c * d.s, 3));
        line(bm, xa + px - 1, bottom - py, xa + px - 1, yRef);
    }
    hdim(xa - 1, yRef, xTip - 1, bottom + g + (n < 3 ? 25 : 50), num::round(c * l, 3));
    line(bm, xTip - 1, pentagon ? yTip : yTip + wc, xTip - 1, yRef);
    // Right: the height of one spacing beside the first element of the upper side, and the
    // height of the tip (the hexagon's right side below it), from the line of the top side.
    if (n > 2) {
        vdim(xa + px + dg2, y0 - 1, xa + px + g + 25, y0 + py - 1, num::round(sn * d.s, 3));
        line(bm, xa, y0 - 1, xa + px + dg2, y0 - 1);
    }
    vdim(xTip + dg2, y0 - 1, xTip + g + 25, yTip - 1, num::round(sn * l, 3));
    line(bm, xa, y0 - 1, xTip + dg2, y0 - 1);
    if (!pentagon) vdim(xTip + dg2, yTip - 1, xTip + g + 25, yTip + wc - 1, d.lc);
}

}  // namespace draw

/*
 * Draws an electrode device on scheme bitmaps: a main view with one side slanted away from the
 * picture plane, the left view, and the plan. The slanted main view stores the left margin in the
 * DeviceView and the shortened widths with their break flags in the StandSides; the rear elements
 * and the other views read these same structures, so the order of calls matters. Ground, columns
 * and sections are drawn through callables held in the DeviceView.
 */
#include "DeviceViews.h"

#include "ElectrolyticPlans.h"
#include "GridPlans.h"
#include "NumText.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "StandPlan.h"

#include <cmath>
#include <numbers>

namespace draw {

namespace {

double deviceViewRad(double degrees) { return degrees * std::numbers::pi / 180; }
// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int deviceViewRound(double x) { return int(std::nearbyint(x)); }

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

// Positions follow x0, side a's width and its break flag as they stand at the call, so those must
// be settled first. Shapes other than the triangle and trapezium give an empty list. The
// trapezium's shorter side is inset by half the difference in length: la = 10 and lb = 6 give 2 m.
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

// Side a is drawn at full width and the slanted side beyond it as a projection: side b at 30
// degrees for the pentagon, otherwise side d at angle u. Either is cut to lenMax when broken,
// before anything is projected.
void DrawDeviceSlantedMain(Bitmap& bm, StandSides& d, DeviceView& v)
{
    const bool pentagon = d.shape == StandShape::Pentagon;
    const double theta = pentagon ? 30 : d.u;
    const int nt = pentagon ? d.nb : d.nd;
    const double lt = pentagon ? d.lb : d.ld;
    // References, so a cut made below stays in `d` for later views; `lt` is a copy in metres and
    // keeps the true length for the dimensions.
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
    // Taken after the cut, from the width to be drawn: 200 pixels at 30 degrees give 173.
    const int proj = deviceViewRound(c * wt), sp = deviceViewRound(c * d.sp);
    const int x1 = proj + v.x0 + d.wa + g + v.sideMargin + (v.fromSurface ? 85 : 60);
    v.soil(bm, x1, x1 + 20);
    if (v.band) v.band(bm, v.x0, d.wa + proj);
    // The elements of side a, then those of the projected side beyond its right end.
    if (v.column) {
        const int clear = std::max(g, half(v.dv));
        for (int x : rowPositions(d.wa, d.na, d.sp, d.ba, clear)) v.column(bm, v.x0 + x);
        const std::vector<int> tip = rowPositions(proj, nt, sp, bt, clear);
        // Position 0 is the corner already drawn as the last element of side a, so the loop starts
        // at 1.
        for (size_t k = 1; k < tip.size(); ++k) v.column(bm, v.x0 + d.wa + tip[k]);
    }
    // The canvas keeps whatever brush the callables left, so it is set again before the
    // electrodes.
    bm.canvas.brushColor = clWindow();
    // Projected from metres, not pixels, so a cut side still shows its real projection: 5 m at 30
    // degrees gives 4.33.
    const double ltProj = num::round(c * lt, 3), dgM = v.conductorDimensioned ? v.dgM : 0;
    DrawHorizontalElectrode(bm, v.x0, 30, 0, 15, 0, v.scale, v.toM, d.la, dgM, d.ba);
    DrawHorizontalElectrodePx(bm, v.x0 + d.wa, 30, proj, g + v.sideMargin + 25, 0, 0, v.scale, v.toM, ltProj, dgM, bt);
    if (v.fromSurface) {
        drawSlantedRodsFromSurface(bm, d, v, proj, sp, nt, ltProj, num::round(c * d.s, 3), bt);
        return;
    }
    const double top = v.elementsFromGround ? 0 : v.toM;
    DrawRowDimensions(bm, v.x0, v.x0, d.sp, 30, d.na, 1, v.mainDimOffset, v.scale, d.la, 0, dgM, d.s, top, v.lvM, v.dvM,
                      v.boundaryM, v.lowerM, d.ba);
    DrawRowDimensionsPx(bm, v.x0 + d.wa, v.x0 + d.wa, sp, 30, proj, nt, 2, v.sideMargin, v.tipDimOffset, v.scale, ltProj, 0, dgM,
                        num::round(c * d.s, 3), top, v.lvM, v.dvM, v.boundaryM, v.lowerM, bt);
    if (v.plainRods) {
        // The rods' diameter above the conductor's upper edge.
        const int edge = 30 + MetersToPixels(v.scale, v.toM) - half(v.dg);
        DrawHorizontalDimension(bm, v.x0 - half(v.dv) - 1, edge, v.x0 + half(v.dv) - 1, edge - 15, mmText(v.dvM), true, true);
    }
}

// Hands the side seen from the left to the section callable. Rear elements come after it, placed
// from v.x0 and the side's width and break flag as they stand then.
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
        // Measured from metres, not taken from d.wb, which may hold a cut width, so the break is
        // decided on full lengths.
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
    PlanFrame frame;
    frame.x0 = x0;
    frame.y0 = y0;
    frame.out = g;
    frame.rowExtra = g;
    frame.soil = v.planSoil;
    frame.ro = v.planRo;
    StartPlanBitmap(bm, d, frame);

    const int M = v.scale;
    const double S = d.s;
    // The sides: filler circles first, then the conductors, then the elements.
    const auto drawSides = [&](const std::vector<PlanSide>& sides) {
        // A zero ra means no filler; circles painted any later would cover the conductors.
        if (ra > 0) DrawPlanFillerCircles(bm, sides, v.filler, M, S, v.daM);
        DrawPlanSideLines(bm, sides, M, S, v.dgM, v.dvM);
    };

    if (d.shape == StandShape::Row) {
        drawSides({{x0, y0, 0, d.lgPx, d.nv, d.br}});
        DrawPlanSideDimensions(bm, false, x0, y0 + dg2, y0 + g, 25, sp, S, d.nv, d.lgPx, d.lg);
        return;
    }
    PlanShape shape;
    // These presets serve Rows, which does not call planShape; for the remaining shapes the whole
    // structure is replaced below.
    shape.lineA = y0 + d.wb;
    shape.wc = d.wc;
    // The grid routines take cells, not elements: 4 by 3 electrodes make 3 by 2 cells.
    if (d.shape == StandShape::Rows) {
        if (ra > 0)
            DrawGridPlanWithFilledElectrodes(bm, x0, y0, d.na - 1, d.nb - 1, v.planColor, v.filler, M, S, S, v.dgM, v.dvM, v.daM,
                                             v.fillerRo, QStringLiteral("S"), d.ba, d.bb);
        else
            DrawGridPlanWithElectrodes(bm, x0, y0, d.na - 1, d.nb - 1, v.planColor, M, S, S, v.dgM, v.dvM, QStringLiteral("S"),
                                       d.ba, d.bb);
    } else {
        shape = planShape(d, x0, y0, M, true);
        drawSides(shape.sides);
        if (d.shape == StandShape::Trapezium)
            DrawHorizontalDimension(bm, shape.topX - 1, y0 - dg2, shape.topX + shape.wb - 1, y0 - g - 15, mmText(d.lb), true,
                                    true);
    }

    // Side a below the shape; rows, the rectangle and the shapes with a left side: side b.
    const int bottom = shape.lineA;
    DrawPlanSideDimensions(bm, false, x0, bottom + dg2, bottom + g, 25, sp, S, d.na, d.wa, d.la);
    if (d.shape == StandShape::Rows || d.shape == StandShape::Rectangle) {
        DrawPlanSideDimensions(bm, true, y0, x0 + d.wa + dg2, x0 + d.wa + g, 25, sp, S, d.nb, d.wb, d.lb);
    } else if (d.shape == StandShape::Pentagon || d.shape == StandShape::Hexagon) {
        DrawPlanSideDimensions(bm, true, y0, x0 - dg2, x0 - g, -15, sp, S, d.nb, d.wb, d.lb);
    } else if (d.shape == StandShape::Trapezium || d.shape == StandShape::Triangle) {
        const bool trapezium = d.shape == StandShape::Trapezium;
        const double sin60 = std::sin(deviceViewRad(60));
        const auto vdim = [&bm](int xRef, int y1, int xLine, int y2, double metres) {
            DrawVerticalDimension(bm, xRef, y1, xLine, y2, mmText(metres), true, true);
        };
        const int xr = x0 + d.wa + dg2, xLine = x0 + d.wa + g + 25;
        const int h = trapezium ? d.wh : bottom - y0, n = trapezium ? d.nc : d.na;
        // The first spacing of the right side, projected on the height, with an extension line
        // from its first element.
        const double u = trapezium ? shape.slant : 60;
        // The right end of the top side, or the apex: with wa = 300 and wb = 180 the trapezium
        // gives x0 + 240, the triangle x0 + 150.
        const int xTop = x0 + d.wa - (trapezium ? half(d.wa - d.wb) : half(d.wa));
        // With two elements the only spacing is the whole height, so just the total is drawn, on
        // the nearer line; otherwise the total moves 25 pixels further out.
        if (n > 2) {
            // y grows downward, so the next element lies to the right and below: sp = 100 at 60
            // degrees gives 50 and 87.
            const int xe = xTop + deviceViewRound(std::cos(deviceViewRad(u)) * sp);
            const int ye = y0 + deviceViewRound(std::sin(deviceViewRad(u)) * sp);
            vdim(xr, y0 - 1, xLine, ye - 1, trapezium ? d.st : num::round(sin60 * S, 3));
            line(bm, xe + dg2, ye - 1, xr, ye - 1);
        }
        vdim(xr, y0 - 1, xLine + (n < 3 ? 0 : 25), y0 + h - 1, trapezium ? d.ht : d.lb);
        line(bm, xr, y0 - 1, xTop, y0 - 1);
    }
    if (d.shape == StandShape::Pentagon || d.shape == StandShape::Hexagon)
        DrawPlanTipDimensions(bm, d, x0, y0, dg2, g, shape.wc, true);
}

}  // namespace draw

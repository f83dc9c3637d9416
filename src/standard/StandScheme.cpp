// The scheme of the standard device in homogeneous soil: the main view, the view from the
// left and the plan, for a row, rows and the five contour shapes.
#include "StandUnt.h"

#include "DrawSettings.h"
#include "GridPlans.h"
#include "KitData.h"
#include "NumText.h"
#include "PlanViews.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "SelKontU.h"
#include "SoilSections.h"
#include "StandGeometry.h"
#include "UViewShem.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <cmath>
#include <numbers>

namespace {

using namespace draw;

double rad(double d) { return d * std::numbers::pi / 180; }
int rnd(double x) { return int(std::nearbyint(x)); }

// What the three views share: the inputs in pixels and the soils' texts.
struct Scheme {
    StandSides d;
    int scale = 200;
    double to = 0, lv = 0, dvM = 0, dgM = 0, h1M = 0, ln = 0;
    int toPx = 0, lvPx = 0, dv = 0, dg = 0, h1 = 0, x0 = 0, lenMax = 400;
    QString soilG, roG, soilV, roV;

    // The section of a side through DrawRowSectionTwoLayer.
    void section(Bitmap& bm, double l, double s, int n, bool breaking, int& drawn, bool& broken)
    {
        DrawRowSectionTwoLayer(bm, soilG, roG, soilV, roV, to, l, dgM, lv, dvM, s, h1M, ln, n, scale, x0, drawn,
                               !breaking, broken);
    }
    // An electrode of another side behind the drawn conductor.
    void rear(Bitmap& bm, const std::vector<int>& xs) const
    {
        for (int x : xs) DrawElectrodeAtConductor(bm, x, dg + 29, dg, lvPx - dg + 1, dv, toPx);
    }
    // The extra width the dimension of the electrodes' lower part needs.
    int lowerExtra(const Bitmap& bm) const
    {
        return ln > 0 && textWidth(bm, num::general(ln * 1000)) + 4 >= lvPx + toPx - h1 - half(dg) - 1 ? 25 : 0;
    }
    int margin(const Bitmap& bm) const
    {
        return std::max(textWidth(bm, resistivityLabel(roV)), textWidth(bm, resistivityLabel(roG))) + 62;
    }
};

Bitmap freshBitmap(int w, int h)
{
    Bitmap bm(std::max(w, 1), std::max(h, 1));
    SetSchemeFont(bm);
    return bm;
}

// The main view of the pentagon and the hexagon: side a and the slanted side after it.
void drawSlantedMain(Bitmap& bm, Scheme& c, double theta, int nt, double lt, int& wt, bool& bt)
{
    StandSides& d = c.d;
    if (slantedSideBroken(d.wa, d.na, d.sp, c.dv, c.lenMax)) {
        d.wa = c.lenMax;
        d.ba = true;
    }
    if (slantedSideBroken(wt, nt, d.sp, c.dv, c.lenMax)) {
        wt = c.lenMax;
        bt = true;
    }
    c.x0 = c.margin(bm);
    const int proj = rnd(std::cos(rad(theta)) * wt);
    int width = proj + c.x0 + d.wa + 80;
    const int height = c.toPx + c.lvPx + (d.na > 2 || nt > 2 ? 110 : 85);
    width += c.lowerExtra(bm);
    bm = freshBitmap(width, height);
    DrawGroundSurface(bm, 30);
    DrawTwoLayerSoil(bm, c.soilG, c.roG, c.soilV, c.roV, c.h1M, c.x0, 30, proj + c.x0 + d.wa + 50, c.scale);
    DrawHorizontalElectrode(bm, c.x0, 30, 0, 15, 0, c.scale, c.to, d.la, c.dgM, d.ba);
    DrawRowDimensions(bm, c.x0, c.x0, d.sp, 30, d.na, 1, 0, c.scale, d.la, 0, c.dgM, d.s, c.to, c.lv, c.dvM, c.h1M, c.ln,
                      d.ba);
    const double cosT = std::cos(rad(theta));
    const double ltProj = num::round(cosT * lt, 3);
    DrawHorizontalElectrodePx(bm, c.x0 + d.wa, 30, proj, 25, 0, 0, c.scale, c.to, ltProj, c.dgM, bt);
    DrawRowDimensionsPx(bm, c.x0 + d.wa, c.x0 + d.wa, rnd(cosT * d.sp), 30, proj, nt, 2, 0, 0, c.scale, ltProj, 0, c.dgM,
                        num::round(cosT * d.s, 3), c.to, c.lv, c.dvM, c.h1M, c.ln, bt);
    DrawHorizontalDimension(bm, c.x0 - half(c.dv) - 1, c.toPx - half(c.dg) + 30, c.x0 + half(c.dv) - 1,
                            c.toPx - half(c.dg) + 15, mmText(c.dvM), true, true);
}

void drawMain(Bitmap& bm, Scheme& c)
{
    StandSides& d = c.d;
    switch (d.shape) {
    case StandShape::Row:
        c.section(bm, d.lg, d.s, d.nv, true, d.lgPx, d.br);
        break;
    case StandShape::Rows:
    case StandShape::Rectangle:
        c.section(bm, d.la, d.s, d.na, true, d.wa, d.ba);
        break;
    case StandShape::Triangle:
        c.section(bm, d.la, d.s, d.na, true, d.wa, d.ba);
        c.rear(bm, midwayElectrodes(c.x0, d.wa, d.sp, d.na, d.ba, c.dv));
        break;
    case StandShape::Trapezium:
        c.section(bm, d.la, d.s, d.na, true, d.wa, d.ba);
        c.rear(bm, centredElectrodes(c.x0, d.wa, d.wb, MetersToPixels(c.scale, (d.la - d.lb) / 2), d.sp, d.nb, d.ba, c.dv));
        if (d.nc >= 3) c.rear(bm, trapeziumLateralElectrodes(c.x0, d.wa, d.sp, d.nc, d.u));
        break;
    case StandShape::Pentagon:
        drawSlantedMain(bm, c, 30, d.nb, d.lb, d.wb, d.bb);
        break;
    case StandShape::Hexagon:
        drawSlantedMain(bm, c, d.u, d.nd, d.ld, d.wd, d.bd);
        break;
    }
}

void drawLeft(Bitmap& bm, Scheme& c)
{
    StandSides& d = c.d;
    switch (d.shape) {
    case StandShape::Row: {
        bm = freshBitmap(c.x0 + 80 + c.lowerExtra(bm), bm.height());
        DrawGroundSurface(bm, 30);
        DrawTwoLayerSoil(bm, c.soilG, c.roG, c.soilV, c.roV, c.h1M, c.x0, 30, c.x0 + half(c.dg) + 50, c.scale);
        DrawHorizontalElectrodePx(bm, c.x0, 30, half(c.dg), 25, 0, 0, c.scale, c.to, c.dgM, c.dgM, false);
        DrawElectrodeAtConductor(bm, c.x0, 30, c.dg, c.lvPx, c.dv, c.toPx);
        const int bottom = c.toPx + c.lvPx - half(c.dg) + 29;
        DrawVerticalDimension(bm, c.x0 + half(c.dv), c.toPx + 29, c.x0 + half(c.dv) + 25, bottom, mmText(c.lv), true, true);
        if (c.ln > 0) {
            const QString label = mmText(c.ln);
            const bool fits = textWidth(bm, label) + 4 < c.lvPx + c.toPx - c.h1 - half(c.dg) - 1;
            DrawVerticalDimension(bm, c.x0 + half(c.dv) + 25, c.h1 + 30, c.x0 + half(c.dv) + (fits ? 50 : 75), bottom, label,
                                  true, true);
        }
        break;
    }
    case StandShape::Rows:
    case StandShape::Rectangle:
    case StandShape::Pentagon:
        c.section(bm, d.lb, d.s, d.nb, true, d.wb, d.bb);
        if (d.shape == StandShape::Pentagon) c.rear(bm, midwayElectrodes(c.x0, d.wb, d.sp, d.nb, d.bb, c.dv));
        break;
    case StandShape::Triangle:
        c.section(bm, d.lb, num::round(std::sin(rad(60)) * d.s, 3), d.na, d.ba, d.wb, d.bb);
        break;
    case StandShape::Trapezium:
        c.section(bm, d.ht, d.st, d.nc, true, d.wh, d.bc);
        break;
    case StandShape::Hexagon: {
        const int wb = MetersToPixels(c.scale, d.lb), wc = MetersToPixels(c.scale, d.lc);
        c.section(bm, d.lb, d.s, d.nb, hexagonSideBMayBreak(wb, wc, c.dv, c.lenMax), d.wb, d.bb);
        if (d.nv % 2 == 1)
            c.rear(bm, centredElectrodes(c.x0, d.wb, wc, MetersToPixels(c.scale, (d.lb - d.lc) / 2), d.sp, d.nc, d.bb, c.dv));
        if (d.nd >= 3) c.rear(bm, hexagonDElectrodes(c.x0, d.wb, d.sp, d.nd, d.u));
        break;
    }
    }
}

void drawPlan(Bitmap& bm, Scheme& c, const QColor& back)
{
    StandSides& d = c.d;
    const int x0 = c.x0, dg2 = half(c.dg), sp = d.sp;
    const double sin60 = std::sin(rad(60)), cos60 = std::cos(rad(60));
    const double cos30 = std::cos(rad(30)), sin30 = std::sin(rad(30));
    const double su = std::sin(rad(d.u)), cu = std::cos(rad(d.u));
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
        height = d.ba ? rnd(sin60 * d.wa) + 140 : d.wb + 140;
        break;
    case StandShape::Trapezium:
        height = d.wh + 140;
        break;
    case StandShape::Pentagon:
        width = rnd(cos30 * d.wb) + x0 + d.wa + 80;
        height = d.wb + (d.na == 2 && d.nb == 2 ? 115 : 140);
        break;
    case StandShape::Hexagon:
        width = rnd(cu * d.wd) + x0 + d.wa + 80;
        height = d.wb + (d.na == 2 && d.nd == 2 ? 115 : 140);
        break;
    }
    width += c.lowerExtra(bm);
    bm = freshBitmap(width, height);
    DrawHomogeneousSoil(bm, c.soilG, c.roG, 0);
    bm.setSize(bm.width(), std::max(1, height - 30));

    const int M = c.scale;
    const double S = d.s, dvM = c.dvM, dgM = c.dgM;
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
        const int y = half(c.dv) + 40;
        if (d.nv > 2) hdim(x0 - 1, y, x0 + sp - 1, half(c.dv) + 65, S);
        hdim(x0 - 1, y, x0 + d.lgPx - 1, half(c.dv) + (d.nv < 3 ? 65 : 90), d.lg);
        vdim(x0, 39 - dg2, x0 - 15, 39 + dg2, dgM);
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
        const int h = rnd(sin60 * d.wa);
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
        if (d.bc) {
            const int e = half(d.wa - d.wb);
            u = e != 0 ? std::atan2(double(d.wh), double(e)) * 180 / std::numbers::pi : 90;
            const double s = std::sin(rad(u));
            wc = s != 0 ? rnd(d.wh / s) : d.wh;
        }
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
        if (d.bd) d.wc = d.wb - 2 * rnd(su * d.wd);
        const int cx = rnd(cu * d.wd) + x0 + d.wa, cy = rnd(su * d.wd) + 41;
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
        const int hs = rnd(sin60 * sp);
        vdim(xr, 39, xr + 25, hs + 39, num::round(sin60 * S, 3));
        line(bm, x0 + half(d.wa) + dg2, 39, xr, 39);
        line(bm, x0 + half(d.wa) + dg2 + rnd(cos60 * sp), hs + 39, xr, hs + 39);
        vdim(xr, 39, xr + 50, (d.ba ? rnd(sin60 * d.wa) : d.wb) + 39, d.lb);
        break;
    }
    case StandShape::Trapezium: {
        const int xs = x0 + half(d.wa - d.wb);
        hdim(xs - 1, 40 - dg2, xs + d.wb - 1, 25 - dg2, d.lb);
        if (d.nc > 2) {
            const int hs = rnd(su * sp);
            vdim(xr, 39, xr + 25, hs + 39, d.st);
            line(bm, xr, 39, xs + d.wb, 39);
            line(bm, xr, hs + 39, rnd(cu * sp) + xs + d.wb + dg2 - 2, hs + 39);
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
            const int xe = rnd(cs * sp) + x0 + d.wa - 1;
            hdim(x0 + d.wa - 1, yo, xe, d.wb + dg2 + 65, num::round(cs * S, 3));
            line(bm, xe, yo, xe, d.wb + dg2 - rnd(sn * sp) + 40);
        }
        const int xw = rnd(cs * w) + x0 + d.wa - 1;
        hdim(x0 + d.wa - 1, yo, xw, d.wb + dg2 + (n < 3 ? 65 : 90), num::round(cs * L, 3));
        line(bm, xw, yo, xw, d.wb + dg2 - rnd(sn * w) + 40);
        const int xl = x0 - dg2;
        if (d.nb > 2) vdim(xl, 39, xl - 15, sp + 39, S);
        vdim(xl, 39, xl - (d.nb < 3 ? 15 : 40), d.wb + 39, d.lb);
        if (pent) {
            const int xs = rnd(cos30 * sp) + x0 + d.wa + dg2;
            if (d.nb > 2) {
                vdim(xs, 39, xs + 25, rnd(sin30 * sp) + 39, num::round(sin30 * S, 3));
                line(bm, xs, 39, xr, 39);
            }
            const int xq = rnd(cos30 * d.wb) + x0 + d.wa + dg2;
            vdim(xq, 39, xq + 25, rnd(sin30 * d.wb) + 39, num::round(sin30 * d.lb, 3));
            line(bm, xq, 39, xr, 39);
        } else {
            if (d.nd > 2) {
                const int xs = rnd(cu * sp) + x0 + d.wa + dg2;
                vdim(xs, 39, xs + 25, rnd(su * sp) + 39, num::round(su * S, 3));
                line(bm, xs, 39, xr, 39);
            }
            const int xq = rnd(cu * d.wd) + x0 + d.wa + dg2;
            const int top = rnd(su * d.wd) + 39;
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

}  // namespace

std::vector<draw::Bitmap> TStandFrm::drawSchemeViews(int scale, bool& cancelled)
{
    cancelled = false;
    Scheme c;
    c.scale = scale;
    const double s = num::parseOr(EditRasSt->text(), 0);
    int nv = 0;
    num::tryParseInt(SpinNV->text(), nv);
    if (layout() == stand::Contour) {
        TSelKontF* picker = SelKontF();
        picker->EditNv->setText(SpinNV->text());
        picker->EditRas->setText(EditRasSt->text());
        if (picker->exec() != QDialog::Accepted || SelKontIndex < 0) {
            cancelled = true;
            return {};
        }
        const int k = SelKontIndex * 7;
        const auto sides = standContour(scale, s, SelKontList.value(k), SelKontList.mid(k + 1, 4));
        if (!sides) {
            cancelled = true;
            return {};
        }
        c.d = *sides;
        c.d.nv = nv;
    } else if (layout() == stand::Rows) {
        const stand::RowSize size = rowSize();
        c.d = standRows(scale, s, size.b, size.a);
        c.d.nv = nv;
    } else {
        c.d = standRow(scale, s, nv, num::parseOr(EditDlinaG->text(), 0));
    }
    const DrawSettings settings = drawSettings();
    c.lenMax = settings.gorZazDlinaMax;
    c.to = num::parseOr(EditGlub->text(), 0);
    c.lv = num::parseOr(EditDlinaV->text(), 0);
    c.dvM = num::parseOr(frmSechV->designDiameterText(), 0);
    c.dgM = num::parseOr(frmSechG->designDiameterText(), 0);
    c.toPx = MetersToPixels(scale, c.to);
    c.lvPx = MetersToPixels(scale, c.lv);
    c.dv = std::max(MetersToPixels(scale, c.dvM), settings.diamVertMin);
    c.dg = std::max(MetersToPixels(scale, c.dgM), settings.diamVertMin);
    c.h1M = c.to + 0.3;
    c.h1 = MetersToPixels(scale, c.h1M);
    c.ln = num::round(c.lv + c.to - c.h1M, 3);
    const bool design = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    c.soilG = FramePG->ComboGrunt->currentText();
    c.roG = (design ? FramePG->EditRo : FramePG->EditRo0)->text();
    c.soilV = FramePV->ComboGrunt->currentText();
    c.roV = (design ? FramePV->EditRo : FramePV->EditRo0)->text();

    std::vector<draw::Bitmap> views(3);
    views[0] = freshBitmap(10, 10);
    drawMain(views[0], c);
    views[1] = freshBitmap(10, views[0].height());
    drawLeft(views[1], c);
    views[2] = freshBitmap(10, 10);
    drawPlan(views[2], c, soilColor(c.soilG, Qt::black));
    return views;
}

void TStandFrm::ButtonFrame1btnViewSchemaClick()
{
    bool cancelled = false;
    const std::vector<draw::Bitmap> views = drawSchemeViews(ButtonFrame1->scale(), cancelled);
    if (cancelled || views.size() != 3) return;
    ShowSchemeViews(views[0], &views[1], &views[2]);
}

/*
 * Draws the two sections and the plan of a grid with rods along its perimeter, and shows them in
 * the viewer. drawViews makes the sections first, because they yield the margin, drawn lengths and
 * breaks that the plan is laid out with. Rods either follow the cells or are spread over the
 * perimeter by a given count, and sideRods decides the spacing for both. Pixel lengths may be
 * shortened, while dimension texts keep the true metres.
 */
#include "GridVertScheme.h"

#include "DrawSettings.h"
#include "GridPlans.h"
#include "NumText.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "UViewShem.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace gridscheme {

// Cuts lengthPx to maxPx in place and returns true when the side is to be drawn broken; otherwise
// the length stays, even if too long.
bool shortenSide(int& lengthPx, int cells, int cellPx, int conductorPx, int maxPx)
{
    if (lengthPx <= maxPx || cells == 2) return false;
    // One cell can be broken freely, but more cells need a whole cell to fit in half of the
    // shortened side. With a maximum of 400 and a conductor of 6 that is 200 − 3 − 4 = 193 pixels.
    // Two cells were ruled out above.
    if (cells == 1 || (cells > 2 && maxPx / 2 - conductorPx / 2 - 4 >= cellPx)) {
        lengthPx = maxPx;
        return true;
    }
    return false;
}

void drawPerimeterRods(draw::Bitmap& bm, const PerimeterPlan& p, int scale)
{
    // The edges come from the drawn lengths, possibly shortened, while the rods are fitted with
    // the true sides in metres. Mixing the two would put the rods beside a broken grid.
    const int right = p.x + p.drawnA, bottom = p.top + p.drawnB;
    for (int side = 1; side <= 4; ++side) {
        double offset = 0;
        int offsetPx = 0, count = 0;
        draw::FitElectrodesAlong(side, scale, offset, p.sideA, p.sideB, p.spacing, offsetPx, count);
        if (count <= 0) continue;
        const bool along = side == 1 || side == 3;
        // Side 1 along the bottom from the corner, 2 down the right edge, 3 along the top, 4 down the left edge.
        const int x = side == 2 ? right : p.x, y = side == 1 ? bottom : p.top;
        // Only the coordinate that runs along the side takes the offset; side 1 starts at the
        // corner and takes none.
        const int firstX = side == 3 ? p.x + offsetPx : x, firstY = side == 2 || side == 4 ? p.top + offsetPx : y;
        draw::DrawElectrodeRowPlanOffset(bm, x, firstX, y, firstY, along ? 0 : 90, along ? p.drawnA : p.drawnB, count, scale,
                                         p.spacing, offset, p.rodSize, along ? p.brokenA : p.brokenB);
    }
}

// In automatic mode a rod stands at each node, so 4 cells have 5 rods. Otherwise the perimeter is
// divided by the count: sides of 20 and 10 with 12 rods give a spacing of 5, and 5 rods on the
// side of 20.
SideRods sideRods(const Device& d, double length, double cell, int cells)
{
    if (d.automatic) return {cell, cells + 1};
    const double perimeter = 2 * (num::round(d.nx * d.a, 3) + num::round(d.ny * d.b, 3));
    // Without a count the side's own length serves as the spacing, which avoids dividing by zero;
    // a spacing of 0 then gives one rod.
    const double c = d.nv > 0 ? num::round(perimeter / d.nv, 3) : length;
    return {c, c > 0 ? int(num::round(length / c, 3)) + 1 : 1};
}

namespace {

// Both sides are kept in metres because fitting the rods of one side needs the whole perimeter;
// lengthPx and broken belong to the side being drawn.
struct GridVertSide {
    double sideA = 0, sideB = 0, spacing = 0;
    int lengthPx = 0;
    bool broken = false;
};

// The section along A (view 0) or B (view 1) of a hand-typed count: the rods of the far side
// behind the conductor, the conductor with its depth, the near side's rods with their dimensions.
void gridVertHandSection(draw::Bitmap& bm, const Device& d, int scale, const HandSoil& hand, const GridVertSide& s,
                         bool alongA, int conductorPx)
{
    const int dv = draw::drawSettings().diamVertMin;
    const int m = hand.margin, tPx = draw::MetersToPixels(scale, d.to), lvPx = draw::MetersToPixels(scale, d.lv);
    const int spacingPx = draw::MetersToPixels(scale, s.spacing);
    const double length = alongA ? s.sideA : s.sideB;
    const double conductor = d.conductor > 0 ? d.conductor : 0.01;
    // The callback gets the bitmap before anything else is drawn on it, so the device lands on top
    // of what it paints.
    hand.draw(bm, s.lengthPx);
    // Clears the three results before each fit, so that a value from the previous side does not
    // carry over.
    const auto fit = [&](int side, double& offset, int& offsetPx, int& count) {
        offset = 0;
        offsetPx = 0;
        count = 0;
        draw::FitElectrodesAlong(side, scale, offset, s.sideA, s.sideB, s.spacing, offsetPx, count);
    };
    const auto row = [&](int firstX, int count, int mode, double offset) {
        if (count > 0)
            draw::DrawRowDimensions(bm, m, firstX, spacingPx, 30, count, mode, 0, scale, length, offset, conductor,
                                    s.spacing, d.to, d.lv, 0.01, hand.boundary, hand.lowerPart, s.broken);
    };
    const auto rodAt = [&](int x) { draw::DrawElectrodeAtConductor(bm, x, 30, conductorPx, lvPx, dv, tPx); };
    double offset = 0;
    int offsetPx = 0, count = 0;
    if (d.nv >= 2) {
        // The side meeting this one end-on, then the opposite side seen behind the conductor.
        fit(alongA ? 2 : 3, offset, offsetPx, count);
        if (count > 0) rodAt(alongA ? m + s.lengthPx : m);
        fit(alongA ? 3 : 2, offset, offsetPx, count);
        row(m + offsetPx, count, 0, offset);
    }
    // Drawn after the far side's rods and before the near side's, which sets what covers what.
    draw::DrawHorizontalElectrodePx(bm, m, 30, s.lengthPx, 25, 15, 0, scale, d.to, length, d.conductor, s.broken);
    if (alongA) {
        // Rounding before the cut keeps a ratio just under a whole number from losing a rod. A
        // side of 20 with spacing 3 has 6 steps, 7 rods and a rest of 2.
        const int whole = s.spacing > 0 ? int(std::trunc(num::round(length / s.spacing, 3))) : 0;
        row(m, whole + 1, 2, num::round(length - whole * s.spacing, 3));
    } else {
        fit(4, offset, offsetPx, count);
        row(m + offsetPx, count, 2, offset);
        rodAt(m + s.lengthPx);
    }
}

}  // namespace

std::vector<draw::Bitmap> drawViews(const Device& d, int scale, const Section& section, const HandSoil& hand,
                                    const std::function<void(draw::Bitmap&)>& finish)
{
    const draw::DrawSettings st = draw::drawSettings();
    const double sideA = num::round(d.nx * d.a, 3), sideB = num::round(d.ny * d.b, 3);
    const int conductorPx = std::max(draw::MetersToPixels(scale, d.conductor), st.diamVertMin);

    std::vector<draw::Bitmap> views;
    // The section callback is used in automatic mode, and also when no hand-drawing callback was
    // supplied, so an empty hand.draw is not called.
    const bool whole = d.automatic || !hand.draw;
    int margin = whole ? 0 : hand.margin, drawnA = 0, drawnB = 0;
    bool brokenA = false, brokenB = false;
    for (int view = 0; view < 2; ++view) {
        draw::Bitmap bm(10, 10);
        draw::SetSchemeFont(bm);
        int px = 0;
        bool broken = false;
        const SideRods rods = view == 0 ? sideRods(d, sideA, d.a, d.nx) : sideRods(d, sideB, d.b, d.ny);
        if (whole) {
            // The callback returns the margin, drawn length and break through its last arguments.
            // The margin is shared by both passes, so the plan uses the one left by the second.
            section(bm, rods.count, rods.spacing, view == 0 ? sideA : sideB, margin, px, broken);
        } else {
            px = draw::MetersToPixels(scale, view == 0 ? sideA : sideB);
            broken = shortenSide(px, view == 0 ? d.nx : d.ny, draw::MetersToPixels(scale, view == 0 ? d.a : d.b),
                                     conductorPx, st.gorZazDlinaMax);
            gridVertHandSection(bm, d, scale, hand, {sideA, sideB, rods.spacing, px, broken}, view == 0, conductorPx);
        }
        // The optional callback is applied to the sections alone; the plan does not pass through
        // it.
        if (finish) finish(bm);
        (view == 0 ? drawnA : drawnB) = px;
        (view == 0 ? brokenA : brokenB) = broken;
        views.push_back(std::move(bm));
    }

    // The plan: the soil's colour round the grid, rods on the perimeter.
    const int top = 40;
    // Only a grid of one cell in both directions drops the cell dimensions, and with them the
    // wider margin.
    const bool single = d.nx == 1 && d.ny == 1;
    const int width = margin + drawnA + (single ? 75 : 100);
    const int height = top + drawnB + (single ? 75 : 100);
    draw::Bitmap plan(width, height);
    draw::SetSchemeFont(plan);
    const QColor back = draw::soilColor(d.soil, QColor(Qt::black));
    draw::fillRect(plan, 0, 0, width, height, back);
    if (d.automatic) {
        draw::DrawGridPlanWithElectrodes(plan, margin, top, d.nx, d.ny, back, scale, d.a, d.b, d.conductor, 0, QStringLiteral("P"),
                                         brokenA, brokenB);
    } else {
        draw::DrawGridPlan(plan, margin, top, d.nx, d.ny, back, scale, d.a, d.b, d.conductor, brokenA, brokenB);
        // The rods go over the finished grid. With a count above 0 the spacing comes from the
        // perimeter and is the same for both sides, so side A's serves here.
        drawPerimeterRods(plan,
                          {margin, top, drawnA, drawnB, sideA, sideB, sideRods(d, sideA, d.a, d.nx).spacing, 0, brokenA,
                           brokenB},
                          scale);
    }
    // Half the conductor's thickness moves the dimension lines out to its outer edge.
    const int g = conductorPx / 2;
    const int bottom = top + drawnB + g, right = margin + drawnA + g;
    if (!single) {
        draw::DrawHorizontalDimension(plan, margin, bottom, margin + draw::MetersToPixels(scale, d.a), bottom + 25,
                                      draw::mmText(d.a), true, true);
        draw::DrawVerticalDimension(plan, right, top, right + 25, top + draw::MetersToPixels(scale, d.b), draw::mmText(d.b),
                                    true, true);
    }
    // The side's dimension moves out to 50 when the cell's already takes the first 25.
    const int off = single ? 25 : 50;
    draw::DrawHorizontalDimension(plan, margin, bottom, margin + drawnA, bottom + off, draw::mmText(sideA), true, true);
    draw::DrawVerticalDimension(plan, right, top, right + off, top + drawnB, draw::mmText(sideB), true, true);
    views.push_back(std::move(plan));
    return views;
}

// Expects at least three views in the order drawViews returns them, as the indexes are not
// checked. The two flags are cleared before exec, which returns only when the viewer is closed.
void showViews(const std::vector<draw::Bitmap>& views, const QString& caption, const QString& scaleText)
{
    TViewShemF& viewer = TViewShemF::instance();
    viewer.setView(viewer.ImageMainVid, views[0]);
    viewer.setView(viewer.ImageVidSleva, views[1]);
    viewer.setView(viewer.ImageVidSverhu, views[2]);
    LeftViewEmpty = false;
    TopViewEmpty = false;
    viewer.MemoTip->setPlainText(caption);
    viewer.lblScale->setText(QStringLiteral("1 : ") + scaleText);
    viewer.exec();
}

}  // namespace gridscheme

// The scheme of the grid in two-layer soil: sections along a and b through both layers and
// the plan on the colour of the layer that holds the grid.
#include "HorSet2U.h"
#include "HorSet2Scheme.h"

#include "DrawSettings.h"
#include "FormWidgets.h"
#include "HorGridParts.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "PlanViews.h"
#include "TwoLayerSoil.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>


namespace horset2 {

// The order of the result is fixed and callers index into it: 0 is the section along a, 1 the
// section along b, 2 the plan.
std::array<draw::Bitmap, 3> DrawSchemeViews(const SchemeInput& in)
{
    const draw::DrawSettings set = draw::drawSettings();
    const int maxPx = set.gorZazDlinaMax, w = set.diamVertMin, scale = in.scale;
    const double t = in.t, h = in.h;
    const int f = in.grid.f, g = in.grid.g;
    const double a = in.grid.a, b = in.grid.b, cellA = in.grid.cellA, cellB = in.grid.cellB;
    const QString &upper = in.upperLabel, &lower = in.lowerLabel, &upperSoil = in.upperSoil, &lowerSoil = in.lowerSoil;
    std::array<draw::Bitmap, 3> views;
    // A throwaway bitmap used only to measure text, because x0 must be known before the real
    // bitmaps can be sized. It gets the same font as they do, so the widths match.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    const QString wider = draw::textWidth(probe, upper) >= draw::textWidth(probe, lower) ? upper : lower;
    const int x0 = draw::textWidth(probe, wider + QStringLiteral(" Ом м")) + 37;
    const int m = draw::MetersToPixels(scale, a), o = draw::MetersToPixels(scale, b);
    const int u = draw::MetersToPixels(scale, cellA), cellPxB = draw::MetersToPixels(scale, cellB);
    // Each side is judged on its own, and the plan reuses the flags of the sections, so a side is
    // broken in both or in neither.
    const bool breakA = horgrid::GridBreak(maxPx, m, f, u, w), breakB = horgrid::GridBreak(maxPx, o, g, cellPxB, w);
    // Only a broken side is capped: with maxPx 600, a broken side of 900 px is drawn 600 wide,
    // while one of 400 stays 400.
    const int drawnM = breakA ? std::min(maxPx, m) : m, drawnO = breakB ? std::min(maxPx, o) : o;
    // The deeper need wins. If h gives 100 px and t gives 50, the height is max(170, 140) = 170;
    // if t gives 90, it is 180.
    const int height = std::max(30 + draw::MetersToPixels(scale, h) + 40, 30 + draw::MetersToPixels(scale, t) + 60);
    const int tail = g == 1 ? 75 : 100;

    // Here drawn is the pixel width after any break and sizes the picture, while length stays in
    // metres and goes to the electrode unchanged.
    const auto section = [&](int drawn, double length, bool broken) {
        draw::Bitmap bm(x0 + drawn + tail, height);
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawTwoLayerSoil(bm, upperSoil, upper, lowerSoil, lower, h, x0, 30, x0 + drawn + 50, scale);
        draw::DrawHorizontalElectrode(bm, x0, 30, 25, 15, 30, scale, t, length, 0, broken);
        return bm;
    };
    views[0] = section(drawnM, a, breakA);
    views[1] = section(drawnO, b, breakB);

    // The plan on the layer that holds the grid; its soil label is cut off with the bottom band.
    const bool inUpper = t <= h;
    // A grid lying exactly on the boundary, t equal to h, counts as being in the upper layer.
    const QString planSoil = inUpper ? upperSoil : lowerSoil;
    draw::Bitmap& top = views[2];
    top = draw::Bitmap(x0 + drawnM + tail, 40 + drawnO + (f == 1 ? 75 : 100));
    draw::SetSchemeFont(top);
    draw::DrawHomogeneousSoil(top, planSoil, inUpper ? upper : lower, 0);
    // The crop has to follow the soil fill, which paints the label. With drawnO 200 and f 1, the
    // height goes from 315 to 285.
    top.setSize(top.width(), top.height() - 30);
    draw::DrawGridPlan(top, x0, 40, f, g, draw::soilColor(planSoil, Qt::black), scale, cellA, cellB, 0, breakA, breakB);
    const int yd = 40 + drawnO + w / 2, xr = x0 + drawnM + w / 2;
    if (f > 1) draw::DrawHorizontalDimension(top, x0 - 1, yd, x0 + u - 1, yd + 25, draw::mmText(cellA), true, true);
    // The full side sits 50 px out to leave room for the cell dimension at 25, and moves in to 25
    // when there is a single cell.
    draw::DrawHorizontalDimension(top, x0 - 1, yd, x0 + drawnM - 1, yd + (f <= 1 ? 25 : 50), draw::mmText(a), true, true);
    if (g > 1) draw::DrawVerticalDimension(top, xr, 39, xr + 25, 40 + cellPxB - 1, draw::mmText(cellB), true, true);
    draw::DrawVerticalDimension(top, xr, 39, xr + (g <= 1 ? 25 : 50), 40 + drawnO - 1, draw::mmText(b), true, true);
    return views;
}

}  // namespace horset2

std::array<draw::Bitmap, 3> THorSet2F::DrawSchemeViews(int scale)
{
    const double s = FieldNumber(EditS), l = FieldNumber(EditL);
    // One blank field is enough to mark the whole pair as not entered.
    const bool sides = !EditA->text().isEmpty() && !EditB->text().isEmpty();
    const bool counts = !EditNa->text().isEmpty() && !EditNb->text().isEmpty();
    horset2::SchemeInput in;
    in.scale = scale;
    in.t = FieldNumber(EditT);
    in.h = FieldNumber(EditH);
    // The int casts drop any fraction, so a count of 3.7 becomes 3.
    in.grid = horset2::SchemeGridOf(sides, FieldNumber(EditA), FieldNumber(EditB), counts, int(FieldNumber(EditNa)),
                                    int(FieldNumber(EditNb)), s, l);
    in.upperSoil = pFrame->ComboGrunt->currentText();
    in.lowerSoil = pFrame1->ComboGrunt->currentText();
    in.upperLabel = TwoSoilPages::schemeLabel(pFrame);
    in.lowerLabel = TwoSoilPages::schemeLabel(pFrame1);
    return horset2::DrawSchemeViews(in);
}

// All three views are drawn even though only the section along a is returned.
draw::Bitmap THorSet2F::DrawScheme(int scale) { return DrawSchemeViews(scale)[0]; }

void THorSet2F::ButtonFrame1btnViewSchemaClick()
{
    const std::array<draw::Bitmap, 3> views = DrawSchemeViews(ButtonFrame1->scale());
    ShowSchemeViews(views[0], &views[1], &views[2]);
}

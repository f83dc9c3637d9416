// The scheme of the contour of vertical electrodes: the sections of side A and side B through
// the two layers, and the plan with its dimensions.
#include "Kontur2U1.h"

#include "DrawSettings.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "PlanViews.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "TwoLayerSoil.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace kontur2f1scheme {

// Gives each view at least one pixel each way, whatever size was worked out, and the scheme font
// before anything is drawn on it.
draw::Bitmap fresh(int w, int h)
{
    draw::Bitmap bm(std::max(w, 1), std::max(h, 1));
    draw::SetSchemeFont(bm);
    return bm;
}

}  // namespace kontur2f1scheme

std::vector<draw::Bitmap> TKontur2F1::DrawSchemeViews(int scale)
{
    using namespace draw;
    namespace f = kontur2f1scheme;
    const double t = FieldNumber(EditT), a = FieldNumber(EditA), b = FieldNumber(EditB), lv = FieldNumber(EditLv),
                 s = FieldNumber(EditS), h = FieldNumber(EditH);
    const double dg = num::parseOr(frmSechG->designDiameterText(), 0), dv = num::parseOr(frmSechV->designDiameterText(), 0);
    int nA = 2, nB = 2;
    // Both counts start at 2, a rod at each end of a side; a count text that is not a number goes
    // in as 0.
    kontur2f1::RodsPerSide(int(num::parseOr(cmbM->currentText(), 0)), ratio(), nA, nB);
    const DrawSettings settings = drawSettings();
    int pA = MetersToPixels(scale, a), pB = MetersToPixels(scale, b);
    const int pS = MetersToPixels(scale, s);
    // A thin conductor or rod is widened to the minimum of the settings, so the dimension lines
    // below start clear of it at small scales too.
    const int wG = std::max(MetersToPixels(scale, dg), settings.diamVertMin);
    const int wV = std::max(MetersToPixels(scale, dv), settings.diamVertMin);
    // How far the rods reach below the layer boundary: lv = 3, t = 0.7 and h = 2 give 1.7. Rods
    // that end in the upper layer give a negative value.
    const double lower = num::round(lv + t - h, 3);
    const QString upperRo = TwoSoilPages::schemeLabel(pFrame), lowerRo = TwoSoilPages::schemeLabel(pFrame1);
    const QString upperSoil = pFrame->ComboGrunt->currentText(), lowerSoil = pFrame1->ComboGrunt->currentText();

    std::vector<Bitmap> views;
    int x0 = 0;
    bool brokenA = false, brokenB = false;
    Bitmap main = f::fresh(10, 10);
    // Has to come before the plan, which goes on with x0, pA and brokenA as they stand after this
    // call.
    DrawRowSectionTwoLayer(main, upperSoil, upperRo, lowerSoil, lowerRo, t, a, dg, lv, dv, s, h, lower, nA, scale, x0, pA,
                           false, brokenA);
    views.push_back(main);
    Bitmap left = f::fresh(10, main.height());
    // Side B gets its own offset, so that x0 stays that of side A for the plan.
    int x0b = 0;
    DrawRowSectionTwoLayer(left, upperSoil, upperRo, lowerSoil, lowerRo, t, b, dg, lv, dv, s, h, lower, nB, scale, x0b, pB,
                           false, brokenB);
    views.push_back(left);

    // The plan: the ground of the layer the conductor lies in, the four sides and their rods.
    const int height = 40 + pB + (nA < 3 ? 75 : 100);
    Bitmap plan = f::fresh(x0 + pA + 80, height);
    // A conductor lying exactly on the boundary counts as lying in the lower layer.
    if (t >= h) DrawHomogeneousSoil(plan, lowerSoil, lowerRo, 0);
    else DrawHomogeneousSoil(plan, upperSoil, upperRo, 0);
    plan.setSize(plan.width(), std::max(1, height - 30));
    plan.canvas.penWidth = 2;
    plan.canvas.brushColor = clWindow();
    plan.canvas.brushStyle = BrushStyle::Solid;
    struct SideRun {
        int x, y, angle, length, n;
        bool broken;
    };
    const SideRun sides[] = {{x0, 40, 0, pA, nA, brokenA},
                             {x0, 40, 90, pB, nB, brokenB},
                             {x0, 40 + pB, 0, pA, nA, brokenA},
                             {x0 + pA, 40, 90, pB, nB, brokenB}};
    // All the conductors go first and the rods after them, so that no side covers the rods at a
    // shared corner.
    for (const SideRun& r : sides) DrawConductorPlan(plan, r.x, r.y, r.angle, r.length, scale, dg, r.broken);
    plan.canvas.penWidth = 1;
    for (const SideRun& r : sides) DrawElectrodeRowPlan(plan, r.x, r.y, r.angle, r.length, r.n, scale, s, dv, r.broken);
    const int hv = wV / 2;
    DrawVerticalDimension(plan, x0 - 15, 40 - wG / 2 - 1, x0 - 15, 40 + wG / 2 - 1, mmText(dg), true, true);
    const int yExt = 40 + pB + hv;
    // With two rods the spacing is the side itself, so only the side is dimensioned. With more,
    // the side's line moves from 25 to 50 to leave room for s.
    if (nA > 2) DrawHorizontalDimension(plan, x0 - 1, yExt, x0 + pS - 1, yExt + 25, mmText(s), true, true);
    DrawHorizontalDimension(plan, x0 - 1, yExt, x0 + pA - 1, yExt + (nA < 3 ? 25 : 50), mmText(a), true, true);
    const int xExt = x0 + pA + hv;
    if (nB > 2) DrawVerticalDimension(plan, xExt, 39, xExt + 25, 40 + pS - 1, mmText(s), true, true);
    DrawVerticalDimension(plan, xExt, 39, xExt + (nB < 3 ? 25 : 50), 40 + pB - 1, mmText(b), true, true);
    views.push_back(plan);
    return views;
}

draw::Bitmap TKontur2F1::DrawScheme(int scale) { return DrawSchemeViews(scale).front(); }

void TKontur2F1::ButtonFrame1btnViewSchemaClick()
{
    // The vector always holds side A, side B and the plan, in this order; it must live through the
    // call, which gets pointers into it.
    const std::vector<draw::Bitmap> views = DrawSchemeViews(ButtonFrame1->scale());
    ShowSchemeViews(views[0], &views[1], &views[2]);
}

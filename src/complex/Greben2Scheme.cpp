// The comb's scheme: the side section in two-layer soil and the plan of the row.
#include "Greben2U.h"

#include "DrawSettings.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "PlanViews.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

// Gives the section first and the plan second. The section has to be drawn before the plan,
// because the plan takes its width and also x0, drawn and broken as the section's call leaves
// them.
std::pair<draw::Bitmap, draw::Bitmap> TGreben2F::DrawSchemeViews(int scale) const
{
    const double t = FieldNumber(EditT), lg = FieldNumber(EditL), dg = elementDiameter(), lv = FieldNumber(EditLv),
                 dv = rodDiameter(), a = FieldNumber(EditA), h = FieldNumber(EditH);
    const int m = int(num::parseOr(EditM->text(), 0));
    // Length of the rod under the layer boundary: Lв 5, T 0,5 and H 2,5 give 3. It is negative
    // when the rod ends above the boundary, as -0,5 for H 6.
    const double below = num::round(lv + t - h, 3);
    const int thinnest = draw::drawSettings().diamVertMin;
    const int e = std::max(draw::MetersToPixels(scale, dg), thinnest);
    const int v = std::max(draw::MetersToPixels(scale, dv), thinnest);
    const QString upperSoil = pFrame->ComboGrunt->currentText(), lowerSoil = pFrame1->ComboGrunt->currentText();
    const QString upperRo = TwoSoilPages::schemeLabel(pFrame), lowerRo = TwoSoilPages::schemeLabel(pFrame1);

    draw::Bitmap section(10, 10);
    draw::SetSchemeFont(section);
    int x0 = 0, drawn = draw::MetersToPixels(scale, lg);
    bool broken = false;
    draw::DrawRowSectionTwoLayer(section, upperSoil, upperRo, lowerSoil, lowerRo, t, lg, dg, lv, dv, a, h, below, m, scale, x0,
                                 drawn, false, broken);

    // The plan over the soil the device lies in.
    const int height = m > 2 ? 40 + 100 : 40 + 75;
    // With more than two rods two dimension lines are stacked under the row, 25 and 50 pixels
    // below its edge, which takes 140 rows instead of 115.
    draw::Bitmap plan(section.width(), height);
    draw::SetSchemeFont(plan);
    draw::fillRect(plan, 0, 0, plan.width(), plan.height(), Qt::white);
    // A device lying exactly on the boundary counts as lying in the lower layer, as
    // InitVerticalSection also has it.
    if (t >= h) draw::DrawHomogeneousSoil(plan, lowerSoil, lowerRo, 0);
    else draw::DrawHomogeneousSoil(plan, upperSoil, upperRo, 0);
    // The soil is drawn at the full height and the bitmap then loses 30 rows, leaving 110 or 85
    // for the conductors and dimensions.
    plan.setSize(plan.width(), height - 30);
    draw::DrawConductorPlan(plan, x0, 40, 0, drawn, scale, dg, broken);
    draw::DrawElectrodeRowPlan(plan, x0, 40, 0, drawn, m, scale, a, dv, broken);
    const int edge = 40 + v / 2;
    // Two rods have a single gap, which is the element's whole length, so the spacing gets no line
    // of its own.
    if (m > 2)
        draw::DrawHorizontalDimension(plan, x0 - 1, edge, x0 + draw::MetersToPixels(scale, a) - 1, edge + 25, draw::mmText(a),
                                      true, true);
    draw::DrawHorizontalDimension(plan, x0 - 1, edge, x0 + drawn - 1, edge + (m > 2 ? 50 : 25), draw::mmText(lg), true, true);
    draw::DrawVerticalDimension(plan, x0, 40 - e / 2 - 1, x0 - 15, 40 + e / 2 - 1, draw::mmText(dg), true, true);
    return {section, plan};
}

draw::Bitmap TGreben2F::DrawScheme(int scale) { return DrawSchemeViews(scale).first; }

void TGreben2F::ButtonFrame1btnViewSchemaClick()
{
    const auto [section, plan] = DrawSchemeViews(ButtonFrame1->scale());
    ShowSchemeViews(section, nullptr, &plan);
}

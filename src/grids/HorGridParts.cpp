/*
 * Offers the related calculations of the family and draws a rectangular grid in three views.
 * DrawGridViews turns metres into pixels, lets GridBreak decide for each side whether it is
 * shortened, and passes that decision to the two sections and to the plan, so the views agree on
 * it. Only the drawn lengths are capped; the dimension texts come from the real sizes in
 * GridScheme.
 */
#include "HorGridParts.h"

#include "CalcForm.h"
#include "DrawSettings.h"
#include "SchemeBase.h"
#include "PlanViews.h"
#include "SoilSections.h"

#include <algorithm>

namespace horgrid {

void AddHorizontalGridSiblings(TCalcForm& form, const QString& ownClass)
{
    struct Item {
        const char *item, *caption, *cls, *hint;
    };
    const char* safety = "Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. Справочник. 1988.";
    const Item items[] = {
        {"popSet1_Frm", "Сетка из горизонтальных электродов в земле...", "TSet1_Frm", safety},
        {"popSet3_Frm", "Горизонтальная прямоугольная решетка, размещенная на глубине...", "TSet3_Frm", safety},
        {"popHorSet2F", "Горизонтальная сетка в двухслойной земле...", "THorSet2F",
         "Заземляющие устройства электроустановок. 1987."},
        {"popGorSetNF", "Горизонтальная сетка в многослойной земле (2-слойная модель)...", "TGorSetNF",
         "РД 153-34.3-35.125-99. 1999."},
        {"popGorSetN1F", "Горизонтальная сетка в многослойной земле 1 (2-слойная модель)...", "TGorSetN1F",
         "Заземление и зануление электроустановок промышленных предприятий. 1991."}};
    // The form's own class is skipped so that it does not offer itself. A class that is not in the
    // table gets all five items.
    for (const Item& i : items)
        if (QString::fromUtf8(i.cls) != ownClass)
            form.addSibling(QString::fromUtf8(i.item), QString::fromUtf8(i.caption), QString::fromUtf8(i.cls),
                            QString::fromUtf8(i.hint));
}

bool GridBreak(int maxPx, int totalPx, int cells, int cellPx, int w)
{
    // A side exactly as long as the limit is still drawn whole. With maxPx = 400 and w = 4 a cell
    // may have up to 200 − 2 − 4 = 194 pixels: five cells of 100 are broken, three cells of 200
    // are not.
    if (maxPx >= totalPx) return false;
    return cells == 1 || (cells > 2 && maxPx / 2 - w / 2 - 4 >= cellPx);
}

namespace {

// The length a section draws (capped when broken) and the one a plan draws (shortened only
// with two cells or more).
int horGridSectionPx(int totalPx, bool broken, int maxPx) { return broken ? std::min(totalPx, maxPx) : totalPx; }
int horGridPlanPx(int totalPx, bool broken, int cells, int maxPx)
{
    return broken && cells >= 2 ? std::min(totalPx, maxPx) : totalPx;
}

draw::Bitmap horGridSection(const GridScheme& g, double length, bool broken, int drawnPx, int otherCells)
{
    // The ground line lies at 30 in this view, and the same 30 goes to the surface, the soil and
    // the electrode; change them together.
    const int x0 = 50, d = draw::MetersToPixels(g.scale, g.depth);
    draw::Bitmap bm(x0 + drawnPx + (otherCells == 1 ? 75 : 100), d + 110);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, g.soil, g.roText, 30);
    draw::DrawHorizontalElectrode(bm, x0, 30, 25, 15, 30, g.scale, g.depth, length, g.diameter, broken);
    return bm;
}

}  // namespace

std::array<draw::Bitmap, 3> DrawGridViews(const GridScheme& g)
{
    const draw::DrawSettings s = draw::drawSettings();
    const int maxPx = s.gorZazDlinaMax, w = s.diamVertMin, x0 = 50;
    const int cA = draw::MetersToPixels(g.scale, g.cellLength), cB = draw::MetersToPixels(g.scale, g.cellWidth);
    const int pA = draw::MetersToPixels(g.scale, g.length), pB = draw::MetersToPixels(g.scale, g.width);
    const bool breakA = GridBreak(maxPx, pA, g.along, cA, w), breakB = GridBreak(maxPx, pB, g.across, cB, w);

    std::array<draw::Bitmap, 3> views;
    views[0] = horGridSection(g, g.length, breakA, horGridSectionPx(pA, breakA, maxPx), g.across);
    views[1] = horGridSection(g, g.width, breakB, horGridSectionPx(pB, breakB, maxPx), g.across);

    const int planA = horGridPlanPx(pA, breakA, g.along, maxPx), planB = horGridPlanPx(pB, breakB, g.across, maxPx);
    draw::Bitmap& top = views[2];
    // The margins make room for the dimension lines: one line, 25 pixels out, when the side is a
    // single cell, and a second one at 50 otherwise, hence 25 pixels more.
    top = draw::Bitmap(x0 + planA + (g.across == 1 ? 75 : 100), planB + (g.along == 1 ? 115 : 140));
    draw::SetSchemeFont(top);
    draw::DrawHomogeneousSoil(top, g.soil, g.roText, 0);
    // The soil is drawn on the taller bitmap first and 30 pixels are taken off afterwards, which
    // leaves planB + 85 or planB + 110.
    top.setSize(top.width(), top.height() - 30);
    const QColor back = draw::soilColor(g.soil, draw::clWindow());
    draw::DrawGridPlan(top, x0, 40, g.along, g.across, back, g.scale, g.cellLength, g.cellWidth, 0, breakA, breakB);
    const int y0 = planB + w / 2 + 40, x1 = x0 + planA + w / 2;
    // With a single cell this would repeat the dimension of the whole side, so it is left out and
    // the whole one moves up from 50 to 25.
    if (g.along > 1)
        draw::DrawHorizontalDimension(top, x0 - 1, y0, x0 + cA - 1, y0 + 25, draw::mmText(g.cellLength), true, true);
    draw::DrawHorizontalDimension(top, x0 - 1, y0, x0 + planA - 1, y0 + (g.along == 1 ? 25 : 50), draw::mmText(g.length),
                                  true, true);
    if (g.across > 1)
        draw::DrawVerticalDimension(top, x1, 39, x1 + 25, 39 + cB, draw::mmText(g.cellWidth), true, true);
    draw::DrawVerticalDimension(top, x1, 39, x1 + (g.across == 1 ? 25 : 50), 39 + planB, draw::mmText(g.width), true, true);
    return views;
}

}  // namespace horgrid

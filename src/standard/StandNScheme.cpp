// The scheme of the standard device in multi-layer soil: the main view, the view from the left
// and the plan of a row, rows or a contour of one of the five shapes, over the layers of the
// grid the settings choose, with the two-layer models beside the sections. One routine serves
// both variants: the rods hang from the conductor at To, or start at the ground line.
#include "StandNBase.h"

#include "DeviceViews.h"
#include "DrawSettings.h"
#include "KitData.h"
#include "NumText.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "StandPlan.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// The label column of the layers: the design resistivity when the settings ask for it.
int standNSchemeRoColumn() { return kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? 3 : 1; }

}  // namespace

draw::LayerGrid TStandNBase::schemeGrid(bool conductor) const
{
    return Layers->drawingGrid(conductor ? TLayerGridPair::G : TLayerGridPair::V);
}

draw::LayerGrid TStandNBase::sectionGrid() const
{
    // The sections show the conductor's layers only when the settings ask for them; the
    // thickness dimensions are measured on the electrodes' grid.
    return schemeGrid(kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) == 1
                      && kitdata::paramInt(QStringLiteral("GraphicGruntRoUdelV_or_G")) != 0);
}

void TStandNBase::prepareSchemeView(draw::DeviceView& view, const draw::StandSides& sides)
{
    const draw::LayerGrid grid = sectionGrid(), gridV = schemeGrid(false);
    const int scale = view.scale, roColumn = standNSchemeRoColumn();
    const double sh = num::parseOr(Layers->EditSH->text(), 0);
    const double to = view.toM, lv = view.lvM, dv = view.dvM, dg = view.dgM;
    const int toPx = draw::MetersToPixels(scale, to), lvPx = draw::MetersToPixels(scale, lv);
    const int shPx = draw::MetersToPixels(scale, sh);
    const bool fromSurface = !tops();
    view.plainRods = true;
    view.fromSurface = fromSurface;

    view.section = [=, &view](draw::Bitmap& bm, double l, double s, int n, bool breaking, int& drawn, bool& broken) {
        if (fromSurface)
            draw::DrawRowSectionLayeredFromSurface(bm, grid, n, to, l, dg, lv, dv, s, sh, scale, view.x0, drawn, !breaking, broken);
        else
            draw::DrawRowSectionLayered(bm, grid, n, to, l, dg, lv, dv, s, sh, scale, view.x0, drawn, !breaking, broken);
    };
    view.rear = [=, &view](draw::Bitmap& bm, const std::vector<int>& xs) {
        // From the ground line through the front conductor, or hanging from its lower edge.
        for (int x : xs) {
            if (fromSurface) draw::DrawElectrodeThroughConductor(bm, x, 30, view.dg, lvPx, view.dv, toPx);
            else draw::DrawElectrodeAtConductor(bm, x, 30 + view.dg - 1, view.dg, lvPx - view.dg + 1, view.dv, toPx);
        }
    };
    view.single = [=, &view](draw::Bitmap& bm) {
        // A row seen end on: one rod (under the conductor's cross-section when it hangs from it).
        int width = 200;
        draw::MeasureLayerDimensions(bm, gridV, 170, 30, scale, width);
        bm = draw::Bitmap(width + 20, bm.height());
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawLayeredSoil(bm, grid, 180, 30, scale);
        const int x = view.x0, xd = x + view.dv / 2;
        if (fromSurface) {
            draw::DrawElectrodeAtConductor(bm, x, 30, view.dg, lvPx, view.dv, view.dg / 2);
            draw::DrawVerticalDimension(bm, xd, 29, xd + 25, 30 + lvPx - 1, draw::mmText(lv), true, true);
            return;
        }
        draw::DrawHorizontalElectrodePx(bm, x, 30, view.dg / 2, 25, 0, 0, scale, to, 0, 0, false);
        draw::DrawElectrodeAtConductor(bm, x, 30, view.dg, lvPx, view.dv, toPx);
        draw::DrawVerticalDimension(bm, xd, 30 + toPx - 1, xd + 25, 30 + toPx + lvPx - view.dg / 2 - 1, draw::mmText(lv), true,
                                    true);
    };
    view.margin = [grid, roColumn](const draw::Bitmap& bm) {
        int widest = 0;
        for (int r = 1; r < grid.rowCount(); ++r)
            widest = std::max(widest, draw::textWidth(bm, draw::resistivityLabel(grid.cell(roColumn, r))));
        return widest + 62;
    };
    // The pentagon's and the hexagon's main view: deep enough for the rods when a side has
    // more than two.
    const bool deep = sides.na > 2 || (sides.shape == draw::StandShape::Pentagon ? sides.nb : sides.nd) > 2;
    const int rodsBottom = fromSurface ? 30 + lvPx + 60 : 30 + toPx + lvPx - view.dg / 2 + 60;
    const int height = deep ? std::max(rodsBottom, 30 + shPx + 10) : 30 + shPx + 10;
    setSchemeSoil(view, height);
}

void TStandNBase::setSchemeSoil(draw::DeviceView& view, int height) const
{
    view.soil = [grid = sectionGrid(), gridV = schemeGrid(false), scale = view.scale, height](draw::Bitmap& bm, int x1, int width) {
        draw::MeasureLayerDimensions(bm, gridV, x1, 30, scale, width);
        bm = draw::Bitmap(width, height);
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawLayeredSoil(bm, grid, x1 - 10, 30, scale);
    };
}

void TStandNBase::drawSchemeMain(draw::Bitmap& bm, draw::StandSides& d, draw::DeviceView& view)
{
    // The row, or side a of the rows and of the contour with the rods of the sides behind it;
    // the pentagon's tip and the hexagon's slanted sides beyond side a.
    if (d.shape == draw::StandShape::Pentagon || d.shape == draw::StandShape::Hexagon) {
        draw::DrawDeviceSlantedMain(bm, d, view);
        return;
    }
    if (d.shape == draw::StandShape::Row) view.section(bm, d.lg, d.s, d.nv, true, d.lgPx, d.br);
    else view.section(bm, d.la, d.s, d.na, true, d.wa, d.ba);
    view.rear(bm, draw::DeviceMainRearElements(d, view));
}

void TStandNBase::drawSchemePlan(draw::Bitmap& bm, draw::StandSides& d, const draw::DeviceView& view)
{
    draw::DrawStandPlan(bm, d, schemePlan(view));
}

draw::StandPlan TStandNBase::schemePlan(const draw::DeviceView& view) const
{
    draw::StandPlan p;
    p.x0 = view.x0;
    p.dv = view.dv;
    p.dg = view.dg;
    p.dvM = view.dvM;
    p.dgM = 0;  // the plan's conductors are drawn at the smallest width
    p.rowDiameter = false;
    p.triangleByCount = true;
    // The plan lies on the first layer the electrodes reach.
    for (const layers::LayerRow& r : Layers->rows(TLayerGridPair::V))
        if (!r.li.isEmpty() && r.li != u"0") {
            p.soil = r.soil;
            p.ro = standNSchemeRoColumn() == 3 ? r.ro : r.ro0;
            break;
        }
    p.back = draw::soilColor(p.soil, Qt::black);
    return p;
}

void TStandNBase::appendSchemeModelStrips(draw::Bitmap& bm, int scale) const
{
    const auto strip = [&](const TModelFields& m) {
        draw::DrawTwoLayerModelStrip(bm, m.EditPe1->text(), m.EditPe2->text(), num::parseOr(m.EditHe1->text(), 0),
                                     num::parseOr(m.EditHe2->text(), 0), 30, scale);
    };
    // Two real layers are drawn as they are: no model strip for the electrodes.
    if (!shownV_.realLayers) strip(modelV);
    strip(modelG);
}

std::vector<draw::Bitmap> TStandNBase::drawSchemeViews(int scale, bool& cancelled)
{
    standard::StandSchemeInput in = schemeInput(num::parseOr(EditGlub->text(), 0));
    cancelled = false;
    std::optional<draw::StandSides> sides = standard::PickStandSides(in, scale);
    if (!sides) {
        cancelled = true;
        return {};
    }
    const draw::DrawSettings settings = draw::drawSettings();
    draw::DeviceView view;
    view.scale = scale;
    view.lenMax = settings.gorZazDlinaMax;
    view.dvM = num::parseOr(frmSechV->designDiameterText(), 0);
    view.dgM = num::parseOr(frmSechG->designDiameterText(), 0);
    view.dv = std::max(draw::MetersToPixels(scale, view.dvM), settings.diamVertMin);
    view.dg = std::max(draw::MetersToPixels(scale, view.dgM), settings.diamVertMin);
    view.toM = in.to;
    view.lvM = in.lv;
    prepareSchemeView(view, *sides);

    std::vector<draw::Bitmap> views(3, draw::Bitmap(10, 10));
    draw::SetSchemeFont(views[0]);
    drawSchemeMain(views[0], *sides, view);
    appendSchemeModelStrips(views[0], scale);
    views[1] = draw::Bitmap(10, views[0].height());
    draw::SetSchemeFont(views[1]);
    draw::DrawDeviceLeftView(views[1], *sides, view);
    appendSchemeModelStrips(views[1], scale);
    drawSchemePlan(views[2], *sides, view);
    return views;
}

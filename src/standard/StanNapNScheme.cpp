// The scheme of the standard device with fill: the multi-layer device's main view and view
// from the left with every electrode in its fill column and the conductor in its fill band,
// the fill's resistivity written on the first column; the plan with the fill circles and
// bands under the conductors and rods.
#include "StanNapNU.h"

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
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

// The fill as the scheme draws it at one scale.
struct SchemeFill {
    QString soil, roV, roG;       // the fill soil, the columns' and the band's resistivity
    double dlv = 0, dav = 0, dlg = 0, dag = 0;
    int dlvPx = 0, davPx = 0, dlgPx = 0, dagPx = 0;
    int margin = 0;               // half a column, or the band's reach beyond the conductor
};

SchemeFill schemeFill(const TStanNapNF& f, int scale)
{
    const draw::DrawSettings settings = draw::drawSettings();
    const bool designRo = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    SchemeFill s;
    s.soil = f.pFrameNap->ComboGrunt->currentText();
    s.roV = designRo ? f.pFrameNap->EditRoV->text() : f.pFrameNap->EditRo0->text();
    s.roG = designRo ? f.pFrameNap->EditRoG->text() : f.pFrameNap->EditRo0->text();
    s.dlv = num::parseOr(f.Edit_dLv->text(), 0);
    s.dav = num::parseOr(f.EditDa_v->text(), 0);
    s.dlg = num::parseOr(f.Edit_dLg->text(), 0);
    s.dag = num::parseOr(f.EditDa_g->text(), 0);
    s.dlvPx = draw::MetersToPixels(scale, s.dlv);
    s.dlgPx = draw::MetersToPixels(scale, s.dlg);
    s.davPx = std::max(draw::MetersToPixels(scale, s.dav), settings.diamNapMin);
    s.dagPx = std::max(draw::MetersToPixels(scale, s.dag), settings.diamNapMin);
    s.margin = std::max(s.davPx / 2, s.dlgPx);
    return s;
}

bool slantedShape(draw::StandShape shape) { return shape == draw::StandShape::Pentagon || shape == draw::StandShape::Hexagon; }

}  // namespace

void TStanNapNF::prepareSchemeView(draw::DeviceView& view, const draw::StandSides& sides)
{
    TStandNBase::prepareSchemeView(view, sides);
    const int scale = view.scale;
    const SchemeFill f = schemeFill(*this, scale);
    const QString soil = f.soil, roV = f.roV;
    const double dlv = f.dlv, dav = f.dav, dlg = f.dlg, dag = f.dag;
    const int dlvPx = f.dlvPx, davPx = f.davPx, dagPx = f.dagPx, margin = f.margin;
    const double sh = num::parseOr(Layers->EditSH->text(), 0);
    const int toPx = draw::MetersToPixels(scale, view.toM), lvPx = draw::MetersToPixels(scale, view.lvM);
    const int shPx = draw::MetersToPixels(scale, sh);
    const draw::LayerGrid grid = sectionGrid();
    const draw::LayerGrid gridV = schemeGrid(false);
    const draw::StandShape shape = sides.shape;
    view.ra = davPx / 2;
    view.daM = dav;
    view.filler = draw::soilColor(soil, Qt::white);
    view.fillerRo = roV;
    // The pentagon's and hexagon's main view: the band under the columns, the columns' own
    // break rule, the dimensions moved below the columns and beyond the fill.
    view.columnPx = davPx;
    view.sideMargin = margin;
    view.mainDimOffset = dlvPx + 25;
    view.tipDimOffset = dlvPx;
    view.band = [=](draw::Bitmap& bm, int x, int length) {
        draw::DrawConductorFillerBand(bm, soil, x, 30, toPx, length, dagPx, f.dlgPx);
    };
    const int height = std::max(30 + toPx + lvPx + dlvPx - view.dg / 2 + (sides.na < 3 ? 60 : 85), 30 + shPx + 10);
    setSchemeSoil(view, height);
    view.section = [=, this, &view](draw::Bitmap& bm, double l, double s, int n, bool breaking, int& drawn, bool& broken) {
        // The label goes on the first column where the view has room for it: the main view of a
        // row, the rows and the rectangle, and every view from the left but the slanted shapes'.
        const bool label = schemeMainView_ ? (shape == draw::StandShape::Row || shape == draw::StandShape::Rows
                                              || shape == draw::StandShape::Rectangle)
                                           : (!slantedShape(shape));
        draw::DrawFilledRowSectionLayered(bm, grid, soil, view.toM, l, view.dgM, view.lvM, view.dvM, s, sh, dav, dlv, dag, dlg, n,
                                          scale, roV, label, view.x0, drawn, !breaking, broken);
    };
    view.rear = [=, &view](draw::Bitmap& bm, const std::vector<int>& xs) {
        // Behind the front conductor: the column open where the band crosses, the rod below the band.
        for (int x : xs) {
            draw::DrawElectrodeFillerColumn(bm, soil, x, 30, toPx, lvPx, view.dg, davPx, dagPx, dlvPx, true);
            draw::DrawElectrodeAtConductor(bm, x, 30 + toPx + dagPx / 2, view.dg, lvPx - view.dg / 2 - dagPx / 2, view.dv, 0);
        }
    };
    view.column = [=](draw::Bitmap& bm, int x) {
        draw::DrawElectrodeFillerColumn(bm, soil, x, 30, toPx, lvPx, view.dg, davPx, dagPx, dlvPx, false);
    };
    view.margin = [grid, margin](const draw::Bitmap& bm) {
        const int roColumn = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? 3 : 1;
        int widest = 0;
        for (int r = 1; r < grid.rowCount(); ++r)
            widest = std::max(widest, draw::textWidth(bm, draw::resistivityLabel(grid.cell(roColumn, r))));
        return widest + margin + 62;
    };
    view.single = [=, &view](draw::Bitmap& bm) {
        // A row seen end on: the band's circle, the column with its label and dimensions, the rod.
        const int x = view.x0;
        const int h = draw::textHeight(bm, roV);
        int xl = (margin < h + 10 ? x + margin + h + 9 : x + margin) + 50;
        int width = xl + 30;
        draw::MeasureLayerDimensions(bm, gridV, xl, 30, scale, width);
        if (xl + 30 < width) width += 10;
        bm = draw::Bitmap(width, bm.height());
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawLayeredSoil(bm, grid, xl, 30, scale);
        draw::fillerBrush(bm, soil);
        draw::ellipse(bm, x - dagPx / 2 - 1, 30 + toPx - dagPx / 2 - 1, x + dagPx / 2, 30 + toPx + dagPx / 2);
        bool inside = false;
        draw::DrawVerticalFiller(bm, soil, roV, x, 30 - view.dg / 2, scale, view.dvM, view.toM, view.lvM, dav, dlv, true, inside);
        draw::DrawHorizontalElectrodePx(bm, x, 30, view.dg / 2, 25 + margin, 0, 0, scale, view.toM, 0, 0, false);
        draw::DrawElectrodeAtConductor(bm, x, 30, view.dg, lvPx, view.dv, toPx);
        draw::DrawVerticalDimension(bm, x + view.dv / 2, 30 + toPx - 1, xl - 25, 30 + toPx + lvPx - view.dg / 2 - 1,
                                    draw::mmText(view.lvM), true, true);
    };
}

void TStanNapNF::drawSchemeMain(draw::Bitmap& bm, draw::StandSides& sides, draw::DeviceView& view)
{
    schemeMainView_ = true;
    TStandNBase::drawSchemeMain(bm, sides, view);
    schemeMainView_ = false;
    if (!slantedShape(sides.shape)) return;
    // The first column of side a: the fill's resistivity, its diameter below it, its reach
    // beyond the rod's end.
    const SchemeFill f = schemeFill(*this, view.scale);
    const int x = view.x0, toPx = draw::MetersToPixels(view.scale, view.toM);
    const int end = 30 + toPx + draw::MetersToPixels(view.scale, view.lvM) - view.dg / 2;
    draw::DrawVerticalFillerLabel(bm, f.roV, x, 30 + toPx, view.scale, view.dvM, view.lvM, f.dav, false);
    draw::DrawHorizontalDimension(bm, x - f.davPx / 2 - 1, end + f.dlvPx, x + f.davPx / 2 - 1, end + f.dlvPx + 25,
                                  draw::mmText(f.dav), true, true);
    draw::DrawVerticalDimension(bm, x, end - 1, x - f.davPx / 2 - 10, end + f.dlvPx - 1, draw::mmText(f.dlv), true, true);
}

void TStanNapNF::drawSchemePlan(draw::Bitmap& bm, draw::StandSides& d, const draw::DeviceView& view)
{
    const SchemeFill f = schemeFill(*this, view.scale);
    draw::StandPlan p = schemePlan(view);
    // The first line lies below the room the fill takes.
    p.y0 = f.margin + 50;
    draw::StandPlanFill fill;
    fill.soil = f.soil;
    fill.color = view.filler;
    fill.ro = f.roG;
    fill.davM = f.dav;
    fill.dagM = f.dag;
    fill.dlgM = f.dlg;
    fill.dgM = view.dgM;
    fill.dav = f.davPx;
    fill.dag = f.dagPx;
    fill.margin = f.margin;
    p.fill = fill;
    draw::DrawStandPlan(bm, d, p);
}

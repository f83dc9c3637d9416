// The scheme of the standard device with fill: the multi-layer device's main view and view
// from the left with every electrode in its fill column and the conductor in its fill band,
// the fill's resistivity written on the first column; the plan of a row, the rows and the
// rectangle with the fill circles and bands under the conductors and rods.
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
#include "GridPlans.h"
#include "PlanViews.h"
#include "StandPlan.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

void TStanNapNF::prepareSchemeView(draw::DeviceView& view, const draw::StandSides& sides)
{
    TStandNBase::prepareSchemeView(view, sides);
    const draw::DrawSettings settings = draw::drawSettings();
    const int scale = view.scale;
    const bool designRo = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    const QString soil = pFrameNap->ComboGrunt->currentText();
    const QString roV = designRo ? pFrameNap->EditRoV->text() : pFrameNap->EditRo0->text();
    const double dlv = num::parseOr(Edit_dLv->text(), 0), dav = num::parseOr(EditDa_v->text(), 0);
    const double dlg = num::parseOr(Edit_dLg->text(), 0), dag = num::parseOr(EditDa_g->text(), 0);
    const double sh = num::parseOr(Layers->EditSH->text(), 0);
    const int dlvPx = draw::MetersToPixels(scale, dlv), dlgPx = draw::MetersToPixels(scale, dlg);
    const int davPx = std::max(draw::MetersToPixels(scale, dav), settings.diamNapMin);
    const int dagPx = std::max(draw::MetersToPixels(scale, dag), settings.diamNapMin);
    const int toPx = draw::MetersToPixels(scale, view.toM), lvPx = draw::MetersToPixels(scale, view.lvM);
    // The fill's margin: half a column, or the band's reach beyond the conductor's ends.
    const int margin = std::max(davPx / 2, dlgPx);
    const draw::LayerGrid grid = schemeGrid(kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) == 1
                                            && kitdata::paramInt(QStringLiteral("GraphicGruntRoUdelV_or_G")) != 0);
    const draw::LayerGrid gridV = schemeGrid(false);
    const draw::StandShape shape = sides.shape;
    view.ra = davPx / 2;
    view.daM = dav;
    view.filler = draw::soilColor(soil, Qt::white);
    view.fillerRo = roV;

    view.section = [=, this, &view](draw::Bitmap& bm, double l, double s, int n, bool breaking, int& drawn, bool& broken) {
        // The label goes on the first column where the view has room for it: the main view of a
        // row, the rows and the rectangle, and every view from the left but the slanted shapes'.
        const bool label = schemeMainView_ ? (shape == draw::StandShape::Row || shape == draw::StandShape::Rows
                                              || shape == draw::StandShape::Rectangle)
                                           : (shape != draw::StandShape::Pentagon && shape != draw::StandShape::Hexagon);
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
}

void TStanNapNF::drawSchemePlan(draw::Bitmap& bm, draw::StandSides& d, const draw::DeviceView& view)
{
    // The contours of slanted sides keep the multi-layer device's plan.
    if (d.shape != draw::StandShape::Row && d.shape != draw::StandShape::Rows && d.shape != draw::StandShape::Rectangle) {
        TStandNBase::drawSchemePlan(bm, d, view);
        return;
    }
    const draw::StandPlan p = schemePlan(view);
    const draw::DrawSettings settings = draw::drawSettings();
    const int M = d.scale, x0 = view.x0, dg2 = view.dg / 2, sp = d.sp;
    const QString soil = pFrameNap->ComboGrunt->currentText();
    const QString roG = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? pFrameNap->EditRoG->text()
                                                                                       : pFrameNap->EditRo0->text();
    const double dlg = num::parseOr(Edit_dLg->text(), 0), dag = num::parseOr(EditDa_g->text(), 0), dav = view.daM;
    const int davPx = 2 * view.ra, dagPx = std::max(draw::MetersToPixels(M, dag), settings.diamNapMin);
    const int margin = std::max(davPx / 2, draw::MetersToPixels(M, dlg)), dmax2 = std::max(davPx, dagPx) / 2;
    // The conductor line lies below the room the fill takes.
    const int y0 = margin + 50;
    const bool row = d.shape == draw::StandShape::Row;
    const int width = x0 + (row ? d.lgPx : d.wa) + margin + 80;
    const int height = y0 + (row ? 0 : d.wb) + dmax2 + ((row ? d.nv < 3 : d.na == 2) ? 75 : 100);
    bm = draw::Bitmap(std::max(width, 1), std::max(height, 1));
    draw::SetSchemeFont(bm);
    draw::DrawHomogeneousSoil(bm, p.soil, p.ro, 0);
    bm.setSize(bm.width(), std::max(1, height - 30));
    const double S = d.s;
    const auto hdim = [&bm](int x1, int y, int x2, int yl, double metres) {
        draw::DrawHorizontalDimension(bm, x1, y, x2, yl, draw::mmText(metres), true, true);
    };
    const auto vdim = [&bm](int x, int y1, int xl, int y2, double metres) {
        draw::DrawVerticalDimension(bm, x, y1, xl, y2, draw::mmText(metres), true, true);
    };
    if (row) {
        draw::DrawFillerRowPlan(bm, soil, x0, y0, 0, d.lgPx, d.nv, M, S, dav, d.br);
        draw::DrawHorizontalFiller(bm, soil, roG, x0, y0, M, view.dgM, 0, d.lg, dag, dlg, dav, d.br, d.br);
        draw::DrawConductorPlan(bm, x0, y0, 0, d.lgPx, M, 0, d.br);
        draw::DrawElectrodeRowPlan(bm, x0, y0, 0, d.lgPx, d.nv, M, S, view.dvM, d.br);
        const int y = y0 + view.dv / 2;
        if (d.nv > 2) hdim(x0 - 1, y, x0 + sp - 1, y0 + dmax2 + 25, S);
        hdim(x0 - 1, y, x0 + d.lgPx - 1, y0 + dmax2 + (d.nv < 3 ? 25 : 50), d.lg);
        return;
    }
    if (d.shape == draw::StandShape::Rows)
        draw::DrawFilledGridPlan(bm, x0, y0, d.na - 1, d.nb - 1, p.back, view.filler, M, S, S, 0, view.dvM, dag, dlg, dav, roG,
                                 QStringLiteral("S"), d.ba, d.bb);
    else
        draw::DrawFilledContourPlan(bm, x0, y0, p.back, view.filler, d.na, d.nb, M, d.la, d.lb, S, view.dgM, view.dvM, dag, dlg,
                                    dav, roG, d.ba, d.bb);
    // The dimensions beyond the fill's edge.
    const int y = y0 + d.wb + dg2;
    if (d.na > 2) hdim(x0 - 1, y, x0 + sp - 1, y0 + d.wb + dmax2 + 25, S);
    hdim(x0 - 1, y, x0 + d.wa - 1, y0 + d.wb + dmax2 + (d.na < 3 ? 25 : 50), d.la);
    const int xr = x0 + d.wa + dg2;
    if (d.nb > 2) vdim(xr, y0 - 1, x0 + d.wa + dmax2 + 25, y0 + sp - 1, S);
    vdim(xr, y0 - 1, x0 + d.wa + dmax2 + (d.nb < 3 ? 25 : 50), y0 + d.wb - 1, d.lb);
}

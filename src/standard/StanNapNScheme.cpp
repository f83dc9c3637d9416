// The scheme of the standard device with fill: the multi-layer device's main view and view
// from the left with every electrode in its fill column and the conductor in its fill band,
// the fill's resistivity written on the first column.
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

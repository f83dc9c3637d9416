// The scheme of the electrolytic electrodes: the electrodes in their filler columns from the
// ground surface, the conductor at Tо, over the layers of the grid the settings choose.
#include "HakVertU.h"

#include "DrawSettings.h"
#include "KitData.h"
#include "NumText.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

QString THakVertF::elementDiameterText() const { return EditDv->text(); }

void THakVertF::prepareDeviceView(draw::DeviceView& view, const draw::StandSides& sides)
{
    // The sections show the conductor's layers only when the settings ask for them.
    const int roUdel = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel"));
    const bool conductorGrid = roUdel == 1 && kitdata::paramInt(QStringLiteral("GraphicGruntRoUdelV_or_G")) != 0;
    const draw::LayerGrid grid = schemeGrid(conductorGrid ? TLayerGridPair::G : TLayerGridPair::V);
    const double sh = num::parseOr(Layers->EditSH->text(), 0);
    const double lv = num::parseOr(EditLv->text(), 0), dv = view.dvM, dg = view.dgM, to = num::parseOr(EditGlub->text(), 0);
    const double da = num::parseOr(EditDa_v->text(), 0), dl = num::parseOr(Edit_dLv->text(), 0);
    const QString soil = pFrameNap->ComboGrunt->currentText();
    const QString ro = (roUdel != 0 ? pFrameNap->EditRo : pFrameNap->EditRo0)->text();
    const int scale = view.scale;
    const draw::DrawSettings settings = draw::drawSettings();
    view.daM = da;
    view.ra = std::max(draw::MetersToPixels(scale, da), settings.diamNapMin) / 2;
    view.filler = draw::soilColor(soil, draw::clWindow());
    view.fillerRo = ro;
    const int lvPx = draw::MetersToPixels(scale, lv), dlPx = draw::MetersToPixels(scale, dl);
    const int toPx = draw::MetersToPixels(scale, to);
    view.section = [=, &view](draw::Bitmap& bm, double l, double s, int n, bool breaking, int& drawn, bool& broken) {
        draw::DrawElectrolyticVerticalSection(bm, grid, soil, to, l, dg, lv, dv, s, std::max(sh, lv + dl), da, dl, n, scale, ro,
                                              true, view.x0, drawn, !breaking, broken);
    };
    view.rear = [=, &view](draw::Bitmap& bm, const std::vector<int>& xs) {
        // Behind the conductor: filler and electrode interrupted where it passes.
        for (int x : xs)
            draw::DrawFilledElectrodeSection(bm, soil, x, 30, toPx, lvPx, view.dv, view.dg, 2 * view.ra, dlPx, true, true, true);
    };
    view.toM = to;
    view.lvM = lv;
    // The pentagon's and hexagon's main view: the electrodes from the ground through the
    // conductor, their dimensions below the fillers, 60 px under them for two on side a.
    view.elementsFromGround = true;
    view.mainDimOffset = dlPx + 25;
    view.tipDimOffset = dlPx;
    setSlantedSoil(view, grid, view.ra, lvPx + dlPx + (sides.na < 3 ? 60 : 85));
    view.column = [=, &view](draw::Bitmap& bm, int x) {
        bm.canvas.brushColor = view.filler;
        draw::DrawFilledElectrodeSection(bm, soil, x, 30, toPx, lvPx, view.dv, view.dg, 2 * view.ra, dlPx, false, true, true);
    };
    view.single = [=, &view](draw::Bitmap& bm) {
        // One filler column with its electrode, the layers beside it.
        const int ra = view.ra;
        view.x0 = ra + 62;
        const int xs = view.x0 + ra + 50;
        int width = xs + 30;
        draw::MeasureLayerDimensions(bm, grid, xs, 30, scale, width);
        bm = draw::Bitmap(width + 10, std::max(bm.height(), 30 + std::max(lvPx + dlPx + 60, draw::MetersToPixels(scale, sh) + 10)));
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawLayeredSoil(bm, grid, xs, 30, scale);
        bm.canvas.brushColor = view.filler;
        bool labelInside = false;
        draw::DrawVerticalFiller(bm, soil, ro, view.x0, 30, scale, dv, 0, lv, da, dl, true, labelInside);
        draw::DrawElectrodeAtConductor(bm, view.x0, 30, view.dg, lvPx, view.dv, toPx);
        draw::DrawVerticalDimension(bm, view.x0 + view.dv / 2, 29, xs - 25, 30 + lvPx - 1, draw::mmText(lv), true, true);
    };
}

void THakVertF::DrawMainView(draw::Bitmap& bm, draw::StandSides& d, draw::DeviceView& view)
{
    // The row, or side a of the rows and of the contour, with the electrodes of the other
    // sides behind it; the pentagon's tip and the hexagon's slanted sides beyond side a.
    if (d.shape == draw::StandShape::Pentagon || d.shape == draw::StandShape::Hexagon) {
        draw::DrawDeviceSlantedMain(bm, d, view);
        // The first electrode's Dв, filler label, Da and dL, as the section gives them elsewhere.
        const int scale = view.scale, x0 = view.x0, ra = view.ra, e2 = view.dv / 2;
        const double lv = num::parseOr(EditLv->text(), 0), dl = num::parseOr(Edit_dLv->text(), 0);
        const int bottom = 30 + draw::MetersToPixels(scale, lv), fillerBottom = bottom + draw::MetersToPixels(scale, dl);
        draw::DrawHorizontalDimension(bm, x0 - e2 - 1, 30, x0 + e2 - 1, 15, draw::mmText(view.dvM), true, true);
        draw::DrawVerticalFillerLabel(bm, view.fillerRo, x0, 30 + draw::MetersToPixels(scale, view.toM), scale, view.dvM, lv,
                                      view.daM, false);
        draw::DrawHorizontalDimension(bm, x0 - ra - 1, fillerBottom, x0 + ra - 1, fillerBottom + 25, draw::mmText(view.daM), true,
                                      true);
        draw::DrawVerticalDimension(bm, x0, bottom - 1, x0 - ra - 10, fillerBottom - 1, draw::mmText(dl), true, true);
        return;
    }
    if (d.shape == draw::StandShape::Row) view.section(bm, d.lg, d.s, d.nv, true, d.lgPx, d.br);
    else view.section(bm, d.la, d.s, d.na, true, d.wa, d.ba);
    view.rear(bm, draw::DeviceMainRearElements(d, view));
}

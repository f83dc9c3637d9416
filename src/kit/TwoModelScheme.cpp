// The scheme of the forms with vertical elements and a conductor in multi-layer soil: the sides
// of the placement (a contour's shape picked in TSelKontF), the form's main view, and the view
// from the left and the plan drawn through the form's own section of a side.
#include "TwoModelForm.h"

#include "DeviceViews.h"
#include "DrawSettings.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "KitData.h"
#include "SoilSections.h"
#include "StandPick.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

std::optional<draw::StandSides> TTwoModelForm::schemeSides(int scale) const
{
    return stand::pickSides(ComboRazm->currentText(), SpinNV->value(), num::parseOr(EditRasV->text(), 0), EditRasV->text(),
                            stand::parseRowSize(cmbRazmerRyad->currentText()), num::parseOr(EditLg->text(), 0), scale);
}

draw::LayerGrid TTwoModelForm::schemeGrid(TLayerGridPair::Side side) const
{
    return Layers->drawingGrid(side);
}

void TTwoModelForm::setSlantedSoil(draw::DeviceView& view, const draw::LayerGrid& grid, int half, int depthPx)
{
    // The layers' labels show the design resistivity when the settings ask for it.
    const int roColumn = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? 3 : 1;
    view.margin = [grid, roColumn, half](const draw::Bitmap& bm) {
        int widest = 0;
        for (int r = 1; r < grid.rowCount(); ++r)
            widest = std::max(widest, draw::textWidth(bm, draw::resistivityLabel(grid.cell(roColumn, r))));
        return widest + half + 62;
    };
    const int scale = view.scale;
    view.soil = [grid, scale, depthPx](draw::Bitmap& bm, int x1, int width) {
        const double total = draw::LayersDepth(grid);
        draw::MeasureLayerDimensions(bm, grid, x1, 30, scale, width);
        bm = draw::Bitmap(width, std::max(30 + depthPx, 30 + draw::MetersToPixels(scale, total) + 10));
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawLayeredSoil(bm, grid, x1 - 10, 30, scale);
    };
}

void TTwoModelForm::appendModelStrips(draw::Bitmap& bm, int scale) const
{
    const auto strip = [&](QLineEdit* pe1, QLineEdit* pe2, QLineEdit* he1, QLineEdit* he2) {
        if (pe1->text().isEmpty() || pe2->text().isEmpty()) return;
        draw::DrawTwoLayerModelStrip(bm, pe1->text(), pe2->text(), num::parseOr(he1->text(), 0), num::parseOr(he2->text(), 0), 30,
                                     scale);
    };
    // Two real layers are drawn as they are: no model strip for the elements.
    if (!modelV_.realLayers) strip(EditPe1_v, EditPe2_v, EditHe1_v, EditHe2_v);
    if (conductorInReport()) strip(EditPe1_g, EditPe2_g, EditHe1_g, EditHe2_g);
}

void TTwoModelForm::ButtonFrame1btnViewSchemaClick()
{
    const int scale = ButtonFrame1->scale();
    std::optional<draw::StandSides> sides = schemeSides(scale);
    if (!sides) return;
    const draw::DrawSettings settings = draw::drawSettings();
    draw::DeviceView view;
    view.scale = scale;
    view.lenMax = settings.gorZazDlinaMax;
    view.dvM = num::parseOr(elementDiameterText(), 0);
    view.dgM = conductorDiameter();
    view.dv = std::max(draw::MetersToPixels(scale, view.dvM), settings.diamVertMin);
    view.dg = std::max(draw::MetersToPixels(scale, view.dgM), settings.diamVertMin);
    // The plan lies on the first layer the elements reach.
    for (const layers::LayerRow& r : Layers->rows(TLayerGridPair::V))
        if (r.li != u"0" && !r.li.isEmpty()) {
            view.planSoil = r.soil;
            view.planRo = r.ro;
            break;
        }
    view.planColor = draw::soilColor(view.planSoil, Qt::black);
    prepareDeviceView(view, *sides);
    draw::Bitmap main(10, 10);
    draw::SetSchemeFont(main);
    DrawMainView(main, *sides, view);
    appendModelStrips(main, scale);
    draw::Bitmap left(10, main.height());
    draw::SetSchemeFont(left);
    draw::DrawDeviceLeftView(left, *sides, view);
    appendModelStrips(left, scale);
    draw::Bitmap top(10, 10);
    draw::DrawDevicePlan(top, *sides, view);
    ShowSchemeViews(main, &left, &top);
}

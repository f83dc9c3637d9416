// The scheme of the standard devices: the main view, the view from the left and the plan, for
// a row, rows and the five contour shapes, over two soils one above the other.
#include "StandUnt.h"
#include "StandScheme.h"

#include "DeviceViews.h"
#include "DrawSettings.h"
#include "GridPlans.h"
#include "KitData.h"
#include "NumText.h"
#include "PlanViews.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "StandPick.h"
#include "SoilSections.h"
#include "StandGeometry.h"
#include "StandPlan.h"
#include "UViewShem.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <cmath>
#include <numbers>

namespace {

using namespace draw;

// What the three views share: the inputs in pixels and the soils' texts.
struct Scheme {
    StandSides d;
    int scale = 200;
    double to = 0, lv = 0, dvM = 0, dgM = 0, hM = 0, ln = 0;
    int toPx = 0, lvPx = 0, dv = 0, dg = 0, h1 = 0, x0 = 0, lenMax = 400;
    // The upper soil down to hM, the lower one below; the plan shows `planSoil`.
    QString soilUp, roUp, soilLow, roLow, planSoil, planRo;

    // The section of a side through DrawRowSectionTwoLayer.
    void section(Bitmap& bm, double l, double s, int n, bool breaking, int& drawn, bool& broken)
    {
        DrawRowSectionTwoLayer(bm, soilUp, roUp, soilLow, roLow, to, l, dgM, lv, dvM, s, hM, ln, n, scale, x0, drawn,
                               !breaking, broken);
    }
    // An electrode of another side behind the drawn conductor.
    void rear(Bitmap& bm, const std::vector<int>& xs) const
    {
        for (int x : xs) DrawElectrodeAtConductor(bm, x, dg + 29, dg, lvPx - dg + 1, dv, toPx);
    }
    // The extra width the dimension of the electrodes' lower part needs.
    int lowerExtra(const Bitmap& bm) const
    {
        return ln > 0 && textWidth(bm, mmText(ln)) + 4 >= lvPx + toPx - h1 - half(dg) - 1 ? 25 : 0;
    }
    int margin(const Bitmap& bm) const
    {
        return std::max(textWidth(bm, resistivityLabel(roLow)), textWidth(bm, resistivityLabel(roUp))) + 62;
    }
    // The device as the shared views take it, from the left margin set so far.
    DeviceView view() const
    {
        DeviceView v;
        v.scale = scale, v.lenMax = lenMax, v.x0 = x0;
        v.dv = dv, v.dg = dg, v.dvM = dvM, v.dgM = dgM;
        v.toM = to, v.lvM = lv;
        return v;
    }
};

Bitmap freshBitmap(int w, int h)
{
    Bitmap bm(std::max(w, 1), std::max(h, 1));
    SetSchemeFont(bm);
    return bm;
}

// The main view of the pentagon and the hexagon: side a and the slanted side after it, over
// the two soils.
void drawSlantedMain(Bitmap& bm, Scheme& c)
{
    DeviceView v = c.view();
    v.plainRods = true;
    v.conductorDimensioned = true;
    v.boundaryM = c.hM;
    v.lowerM = c.ln;
    v.margin = [&c](const Bitmap& b) { return c.x0 = c.margin(b); };
    v.soil = [&c](Bitmap& b, int x1, int width) {
        const StandSides& d = c.d;
        const int nt = d.shape == StandShape::Pentagon ? d.nb : d.nd;
        b = freshBitmap(width + c.lowerExtra(b), c.toPx + c.lvPx + (d.na > 2 || nt > 2 ? 110 : 85));
        DrawGroundSurface(b, 30);
        DrawTwoLayerSoil(b, c.soilUp, c.roUp, c.soilLow, c.roLow, c.hM, c.x0, 30, x1 - 10, c.scale);
    };
    DrawDeviceSlantedMain(bm, c.d, v);
}

void drawMain(Bitmap& bm, Scheme& c)
{
    StandSides& d = c.d;
    switch (d.shape) {
    case StandShape::Row:
        c.section(bm, d.lg, d.s, d.nv, true, d.lgPx, d.br);
        break;
    case StandShape::Rows:
    case StandShape::Rectangle:
        c.section(bm, d.la, d.s, d.na, true, d.wa, d.ba);
        break;
    case StandShape::Triangle:
    case StandShape::Trapezium: {
        c.section(bm, d.la, d.s, d.na, true, d.wa, d.ba);
        c.rear(bm, DeviceMainRearElements(d, c.view()));
        break;
    }
    case StandShape::Pentagon:
    case StandShape::Hexagon:
        drawSlantedMain(bm, c);
        break;
    }
}

// A row seen end on: the conductor's cross-section and one electrode under it.
void drawRowEndOn(Bitmap& bm, Scheme& c)
{
    bm = freshBitmap(c.x0 + 80 + c.lowerExtra(bm), bm.height());
    DrawGroundSurface(bm, 30);
    DrawTwoLayerSoil(bm, c.soilUp, c.roUp, c.soilLow, c.roLow, c.hM, c.x0, 30, c.x0 + half(c.dg) + 50, c.scale);
    DrawHorizontalElectrodePx(bm, c.x0, 30, half(c.dg), 25, 0, 0, c.scale, c.to, c.dgM, c.dgM, false);
    DrawElectrodeAtConductor(bm, c.x0, 30, c.dg, c.lvPx, c.dv, c.toPx);
    const int bottom = c.toPx + c.lvPx - half(c.dg) + 29;
    DrawVerticalDimension(bm, c.x0 + half(c.dv), c.toPx + 29, c.x0 + half(c.dv) + 25, bottom, mmText(c.lv), true, true);
    if (c.ln > 0) {
        const QString label = mmText(c.ln);
        const bool fits = textWidth(bm, label) + 4 < c.lvPx + c.toPx - c.h1 - half(c.dg) - 1;
        DrawVerticalDimension(bm, c.x0 + half(c.dv) + 25, c.h1 + 30, c.x0 + half(c.dv) + (fits ? 50 : 75), bottom, label, true,
                              true);
    }
}

// The view from the left through the shared piece, with this device's section and rear rods.
void drawLeft(Bitmap& bm, Scheme& c)
{
    DeviceView v = c.view();
    v.section = [&c, &v](Bitmap& b, double l, double s, int n, bool breaking, int& drawn, bool& broken) {
        c.section(b, l, s, n, breaking, drawn, broken);
        v.x0 = c.x0;
    };
    v.rear = [&c](Bitmap& b, const std::vector<int>& xs) { c.rear(b, xs); };
    v.single = [&c](Bitmap& b) { drawRowEndOn(b, c); };
    DrawDeviceLeftView(bm, c.d, v);
}

void drawPlan(Bitmap& bm, Scheme& c, const QColor& back)
{
    StandPlan p;
    p.x0 = c.x0;
    p.dv = c.dv;
    p.dg = c.dg;
    p.dvM = c.dvM;
    p.dgM = c.dgM;
    p.extraWidth = c.lowerExtra(bm);
    p.soil = c.planSoil;
    p.ro = c.planRo;
    p.back = back;
    DrawStandPlan(bm, c.d, p);
}

}  // namespace

namespace standard {

std::optional<draw::StandSides> PickStandSides(const StandSchemeInput& in, int scale)
{
    return stand::pickSides(in.layout, in.nv, in.s, num::general(in.s), in.size, in.lg, scale);
}

std::vector<draw::Bitmap> DrawStandViews(const StandSchemeInput& in, int scale, bool& cancelled)
{
    Scheme c;
    c.scale = scale;
    const std::optional<StandSides> sides = PickStandSides(in, scale);
    cancelled = !sides;
    if (!sides) return {};
    c.d = *sides;
    const DrawSettings settings = drawSettings();
    c.lenMax = settings.gorZazDlinaMax;
    c.to = in.to;
    c.lv = in.lv;
    c.dvM = in.dv;
    c.dgM = in.dg;
    c.toPx = MetersToPixels(scale, c.to);
    c.lvPx = MetersToPixels(scale, c.lv);
    c.dv = std::max(MetersToPixels(scale, c.dvM), settings.diamVertMin);
    c.dg = std::max(MetersToPixels(scale, c.dgM), settings.diamVertMin);
    c.hM = in.h;
    c.h1 = MetersToPixels(scale, c.hM);
    c.ln = num::round(c.lv + c.to - c.hM, 3);
    c.soilUp = in.soilUp;
    c.roUp = in.roUp;
    c.soilLow = in.soilLow;
    c.roLow = in.roLow;
    c.planSoil = in.planSoil;
    c.planRo = in.planRo;

    std::vector<draw::Bitmap> views(3);
    views[0] = freshBitmap(10, 10);
    drawMain(views[0], c);
    views[1] = freshBitmap(10, views[0].height());
    drawLeft(views[1], c);
    views[2] = freshBitmap(10, 10);
    drawPlan(views[2], c, soilColor(c.planSoil, Qt::black));
    return views;
}

}  // namespace standard

std::vector<draw::Bitmap> TStandFrm::drawSchemeViews(int scale, bool& cancelled)
{
    standard::StandSchemeInput in = schemeInput(num::parseOr(EditGlub->text(), 0));
    in.dv = num::parseOr(frmSechV->designDiameterText(), 0);
    in.dg = num::parseOr(frmSechG->designDiameterText(), 0);
    // The conductor's soil over the electrodes' one, 0,3 m below the device.
    in.h = in.to + 0.3;
    const bool design = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    in.soilUp = in.planSoil = FramePG->ComboGrunt->currentText();
    in.roUp = in.planRo = (design ? FramePG->EditRo : FramePG->EditRo0)->text();
    in.soilLow = FramePV->ComboGrunt->currentText();
    in.roLow = (design ? FramePV->EditRo : FramePV->EditRo0)->text();
    return standard::DrawStandViews(in, scale, cancelled);
}

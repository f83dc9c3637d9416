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

double rad(double d) { return d * std::numbers::pi / 180; }
int rnd(double x) { return int(std::nearbyint(x)); }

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
        return ln > 0 && textWidth(bm, num::general(ln * 1000)) + 4 >= lvPx + toPx - h1 - half(dg) - 1 ? 25 : 0;
    }
    int margin(const Bitmap& bm) const
    {
        return std::max(textWidth(bm, resistivityLabel(roLow)), textWidth(bm, resistivityLabel(roUp))) + 62;
    }
};

Bitmap freshBitmap(int w, int h)
{
    Bitmap bm(std::max(w, 1), std::max(h, 1));
    SetSchemeFont(bm);
    return bm;
}

// The main view of the pentagon and the hexagon: side a and the slanted side after it.
void drawSlantedMain(Bitmap& bm, Scheme& c, double theta, int nt, double lt, int& wt, bool& bt)
{
    StandSides& d = c.d;
    if (slantedSideBroken(d.wa, d.na, d.sp, c.dv, c.lenMax)) {
        d.wa = c.lenMax;
        d.ba = true;
    }
    if (slantedSideBroken(wt, nt, d.sp, c.dv, c.lenMax)) {
        wt = c.lenMax;
        bt = true;
    }
    c.x0 = c.margin(bm);
    const int proj = rnd(std::cos(rad(theta)) * wt);
    int width = proj + c.x0 + d.wa + 80;
    const int height = c.toPx + c.lvPx + (d.na > 2 || nt > 2 ? 110 : 85);
    width += c.lowerExtra(bm);
    bm = freshBitmap(width, height);
    DrawGroundSurface(bm, 30);
    DrawTwoLayerSoil(bm, c.soilUp, c.roUp, c.soilLow, c.roLow, c.hM, c.x0, 30, proj + c.x0 + d.wa + 50, c.scale);
    DrawHorizontalElectrode(bm, c.x0, 30, 0, 15, 0, c.scale, c.to, d.la, c.dgM, d.ba);
    DrawRowDimensions(bm, c.x0, c.x0, d.sp, 30, d.na, 1, 0, c.scale, d.la, 0, c.dgM, d.s, c.to, c.lv, c.dvM, c.hM, c.ln,
                      d.ba);
    const double cosT = std::cos(rad(theta));
    const double ltProj = num::round(cosT * lt, 3);
    DrawHorizontalElectrodePx(bm, c.x0 + d.wa, 30, proj, 25, 0, 0, c.scale, c.to, ltProj, c.dgM, bt);
    DrawRowDimensionsPx(bm, c.x0 + d.wa, c.x0 + d.wa, rnd(cosT * d.sp), 30, proj, nt, 2, 0, 0, c.scale, ltProj, 0, c.dgM,
                        num::round(cosT * d.s, 3), c.to, c.lv, c.dvM, c.hM, c.ln, bt);
    DrawHorizontalDimension(bm, c.x0 - half(c.dv) - 1, c.toPx - half(c.dg) + 30, c.x0 + half(c.dv) - 1,
                            c.toPx - half(c.dg) + 15, mmText(c.dvM), true, true);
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
        DeviceView v;
        v.scale = c.scale;
        v.dv = c.dv;
        v.x0 = c.x0;
        c.rear(bm, DeviceMainRearElements(d, v));
        break;
    }
    case StandShape::Pentagon:
        drawSlantedMain(bm, c, 30, d.nb, d.lb, d.wb, d.bb);
        break;
    case StandShape::Hexagon:
        drawSlantedMain(bm, c, d.u, d.nd, d.ld, d.wd, d.bd);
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
    DeviceView v;
    v.scale = c.scale;
    v.lenMax = c.lenMax;
    v.dv = c.dv;
    v.dg = c.dg;
    v.x0 = c.x0;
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

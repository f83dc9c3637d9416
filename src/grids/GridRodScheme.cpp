// The scheme of both grid-and-rod forms: the section along the grid's length, the section
// along its width and the plan with the electrodes, at the scale of the button bar.
#include "GridRodScheme.h"

#include "GridRodForm.h"
#include "GridVertScheme.h"

#include "DrawSettings.h"
#include "FormWidgets.h"
#include "GridPlans.h"
#include "KitData.h"
#include "NumText.h"
#include "PlanViews.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "UViewShem.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The working values of one drawing: the inputs in metres and, with the Px suffix, their size at
// scale 1 : n. APx and BPx may be cut to fit the picture, with breakA or breakB set, while A and B
// keep the true lengths for the dimension texts.
struct GridRodScheme {
    int n = 200;
    double t = 0, a = 0, b = 0, lv = 0, A = 0, B = 0, dg = 0, dv = 0, s = 0;
    int ng = 1, nv = 1, ne = 1, placement = 0;
    QString soil, ro;
    int tPx = 0, aPx = 0, bPx = 0, APx = 0, BPx = 0, lvPx = 0, dgPx = 0, dvPx = 0, sApx = 0, sBpx = 0, x0 = 0;
    bool breakA = false, breakB = false;
};

// The size is held to at least 1 by 1, and the scheme font is set here so that text measured or
// drawn later on the bitmap uses it.
draw::Bitmap gridRodBitmap(int w, int h)
{
    draw::Bitmap bm(std::max(w, 1), std::max(h, 1));
    draw::SetSchemeFont(bm);
    return bm;
}

// The section of placement 2 along one side: the row seen end-on at one end, the far side's
// electrodes projected, the conductor and the near side's row with its dimensions.
void gridRodPerimeterSection(draw::Bitmap& bm, const GridRodScheme& c, bool alongA)
{
    const int lengthPx = alongA ? c.APx : c.BPx;
    const int spacingPx = alongA ? c.sApx : c.sBpx;
    const double length = alongA ? c.A : c.B;
    const bool broken = alongA ? c.breakA : c.breakB;
    // The ground line lies at y 30; below it come the burial depth, the electrode and 80 pixels of
    // room, with 100 more to the right of the conductor. The soil is painted before the device,
    // which would otherwise be covered.
    bm = gridRodBitmap(c.x0 + lengthPx + 100, 30 + c.tPx + c.lvPx + 80);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, c.soil, c.ro, 30);
    double offset = 0;
    int offsetPx = 0, count = 0;
    // A lone electrode stands at the start of the near side, so there is nothing to show on the
    // other sides.
    if (c.ne > 1) {
        // The side that meets this one end-on, then the opposite side projected.
        const int endSide = alongA ? 2 : 3, farSide = alongA ? 3 : 2;
        draw::FitElectrodesAlong(endSide, c.n, offset, c.A, c.B, c.s, offsetPx, count);
        // One rod is enough for the side seen end-on, since its electrodes lie behind one another.
        // It stands at the right end in the section along A and at the left end in the section
        // along B.
        if (count > 0)
            draw::DrawElectrodeAtConductor(bm, alongA ? c.x0 + lengthPx : c.x0, 30, c.dgPx, c.lvPx, c.dvPx, c.tPx);
        // FitElectrodesAlong takes its results through these variables, so they are zeroed before
        // they serve another side.
        offset = 0;
        offsetPx = 0;
        count = 0;
        draw::FitElectrodesAlong(farSide, c.n, offset, c.A, c.B, c.s, offsetPx, count);
        if (count > 0)
            draw::DrawRowDimensions(bm, c.x0, c.x0 + offsetPx, spacingPx, 30, count, 0, 0, c.n, length, offset, 0.01, c.s, c.t,
                              c.lv, 0.01, 0, 0, broken);
    }
    // The conductor is drawn between the two rows: over the far side's electrodes and under the
    // near side's.
    draw::DrawHorizontalElectrodePx(bm, c.x0, 30, lengthPx, 0, 15, 25, c.n, c.t, length, 0, broken);
    if (alongA) {
        // The ratio is rounded before it is cut, as 0.3 / 0.1 comes out just under 3 in floating
        // point and would lose an electrode. For A 20 and spacing 3 there are 6 whole steps, so 7
        // electrodes and a rest of 2.
        const double whole = std::trunc(num::round(c.A / c.s, 3));
        const int n1 = int(whole) + 1;
        const double rest = num::round(c.A - (n1 - 1) * c.s, 3);
        draw::DrawRowDimensions(bm, c.x0, c.x0, spacingPx, 30, n1, 2, 0, c.n, length, rest, 0.01, c.s, c.t, c.lv, 0.01, 0, 0,
                          broken);
    } else {
        // Unlike the row along A, which starts at the corner, this one starts where
        // FitElectrodesAlong puts the first electrode of side 4, hence the shift by offsetPx.
        offset = 0;
        offsetPx = 0;
        count = 0;
        draw::FitElectrodesAlong(4, c.n, offset, c.A, c.B, c.s, offsetPx, count);
        draw::DrawRowDimensions(bm, c.x0, c.x0 + offsetPx, spacingPx, 30, count, 2, 0, c.n, length, offset, 0.01, c.s, c.t,
                          c.lv, 0.01, 0, 0, broken);
        draw::DrawElectrodeAtConductor(bm, c.x0 + lengthPx, 30, c.dgPx, c.lvPx, c.dvPx, c.tPx);
    }
}

draw::Bitmap gridRodPlan(const GridRodScheme& c)
{
    const int width = c.x0 + c.APx + (c.nv == 1 ? 75 : 100);
    const int height = 40 + c.BPx + (c.ng == 1 ? 75 : 100);
    draw::Bitmap bm = gridRodBitmap(width, height);
    draw::DrawHomogeneousSoil(bm, c.soil, c.ro, 0);
    // The soil is painted at the full height and the lowest 30 pixels are then cut off, before the
    // grid and its dimensions are drawn.
    bm.setSize(width, height - 30);
    const QColor back = draw::soilColor(c.soil, Qt::white);
    if (c.placement != gridrod::AlongPerimeter) {
        draw::DrawGridPlanWithElectrodes(bm, c.x0, 40, c.ng, c.nv, back, c.n, c.a, c.b, c.dg, c.dv,
                                   c.placement == gridrod::AreaNodes ? QStringLiteral("S") : QStringLiteral("P"),
                                   c.breakA, c.breakB);
    } else {
        // The grid goes down first and the rods over it. Their spacing comes from the perimeter
        // and need not match the nodes, so they are placed side by side from the true lengths.
        draw::DrawGridPlan(bm, c.x0, 40, c.ng, c.nv, back, c.n, c.a, c.b, 0, c.breakA, c.breakB);
        gridscheme::drawPerimeterRods(bm, {c.x0, 40, c.APx, c.BPx, c.A, c.B, c.s, c.dv, c.breakA, c.breakB}, c.n);
    }
    // Dimensions in millimetres, below and right of the plan.
    const int yb = 40 + c.BPx + c.dgPx / 2;
    // With one cell the cell and the side are the same length, so a single line is drawn instead
    // of two equal ones.
    if (c.ng > 1) {
        draw::DrawHorizontalDimension(bm, c.x0 - 1, yb, c.x0 + c.aPx - 1, yb + 25, draw::mmText(c.a), true, true);
        draw::DrawHorizontalDimension(bm, c.x0 - 1, yb, c.x0 + c.APx - 1, yb + 50, draw::mmText(c.A), true, true);
    } else {
        draw::DrawHorizontalDimension(bm, c.x0 - 1, yb, c.x0 + c.APx - 1, yb + 25, draw::mmText(c.A), true, true);
    }
    const int xr = c.x0 + c.APx + c.dgPx / 2;
    if (c.nv > 1) {
        draw::DrawVerticalDimension(bm, xr, 39, xr + 25, 40 + c.bPx - 1, draw::mmText(c.b), true, true);
        draw::DrawVerticalDimension(bm, xr, 39, xr + 50, 40 + c.BPx - 1, draw::mmText(c.B), true, true);
    } else {
        draw::DrawVerticalDimension(bm, xr, 39, xr + 25, 40 + c.BPx - 1, draw::mmText(c.B), true, true);
    }
    return bm;
}

}  // namespace

// Works in a fixed order: clamp the inputs, turn metres into pixels, find the spacing and left
// margin, shorten long sides, then draw. The views depend on the shortened sides, so shortening
// cannot move below them.
std::vector<draw::Bitmap> gridrod::drawScheme(const SchemeInputs& in)
{
    GridRodScheme c;
    const draw::DrawSettings settings = draw::drawSettings();
    // Scale and counts are raised to at least 1; the electrode count is a divisor further down.
    c.n = std::max(in.scale, 1);
    c.t = in.t;
    c.a = in.a;
    c.b = in.b;
    c.ng = std::max(1, in.ng);
    c.nv = std::max(1, in.nv);
    c.lv = in.lv;
    c.ne = std::max(1, in.ne);
    c.placement = in.placement;
    c.A = in.A;
    c.B = in.B;
    c.dg = in.dg;
    c.dv = in.dv;
    c.soil = in.soil;
    c.ro = in.resistivity;
    c.tPx = draw::MetersToPixels(c.n, c.t);
    c.aPx = draw::MetersToPixels(c.n, c.a);
    c.bPx = draw::MetersToPixels(c.n, c.b);
    c.APx = draw::MetersToPixels(c.n, c.A);
    c.BPx = draw::MetersToPixels(c.n, c.B);
    c.lvPx = draw::MetersToPixels(c.n, c.lv);
    // A diameter of a few centimetres can shrink to nothing at a small scale, so the drawn
    // thickness has a minimum from the settings.
    c.dgPx = std::max(draw::MetersToPixels(c.n, c.dg), settings.diamVertMin);
    c.dvPx = std::max(draw::MetersToPixels(c.n, c.dv), settings.diamVertMin);
    if (c.placement == gridrod::AlongPerimeter) {
        // Electrodes share the whole perimeter evenly: sides of 20 and 10 with 12 electrodes give
        // 60 / 12 = 5, the same along both sides.
        c.s = num::round((2 * c.A + 2 * c.B) / c.ne, 3);
        c.sApx = c.sBpx = draw::MetersToPixels(c.n, c.s);
    } else {
        c.s = c.a;
        c.sApx = c.aPx;
        c.sBpx = c.bPx;
    }
    {
        // The bitmap exists only to measure the resistivity label in the scheme font; the margin
        // must hold that label plus 37 pixels.
        draw::Bitmap probe = gridRodBitmap(1, 1);
        c.x0 = draw::textWidth(probe, draw::resistivityLabel(c.ro)) + 37;
    }
    // shortenSide changes APx and BPx in place and reports whether it did. The metre values stay
    // whole, so a broken side still shows its real length.
    c.breakA = gridscheme::shortenSide(c.APx, c.ng, c.aPx, c.dgPx, settings.gorZazDlinaMax);
    c.breakB = gridscheme::shortenSide(c.BPx, c.nv, c.bPx, c.dgPx, settings.gorZazDlinaMax);

    std::vector<draw::Bitmap> views(3);
    if (c.placement != gridrod::AlongPerimeter) {
        views[0] = gridRodBitmap(10, 10);
        // Electrodes stand at both ends of the row, hence one more than the cells: 4 cells, 5
        // electrodes.
        draw::DrawRowSectionHomogeneous(views[0], c.soil, c.ro, c.t, c.A, c.dg, c.lv, c.dv, c.a, c.ng + 1, c.n, c.x0, c.APx,
                                  c.breakA);
        views[1] = gridRodBitmap(10, 10);
        draw::DrawRowSectionHomogeneous(views[1], c.soil, c.ro, c.t, c.B, c.dg, c.lv, c.dv, c.b, c.nv + 1, c.n, c.x0, c.BPx,
                                  c.breakB);
    } else {
        gridRodPerimeterSection(views[0], c, true);
        gridRodPerimeterSection(views[1], c, false);
    }
    views[2] = gridRodPlan(c);
    return views;
}

// Collects the form's values without checking them. The sides come from EditA and EditB, not from
// cell times count, so those fields must be up to date before the call.
std::vector<draw::Bitmap> TGridRodForm::DrawSchemeViews(int scale) const
{
    gridrod::SchemeInputs in;
    in.scale = scale;
    in.t = FieldNumber(EditT);
    in.a = FieldNumber(EditDlina);
    in.b = FieldNumber(EditShir);
    in.ng = SpinKolGor->value();
    in.nv = SpinKolVert->value();
    in.lv = FieldNumber(EditLv);
    in.ne = SpinNv->value();
    in.placement = placement();
    in.A = FieldNumber(EditA);
    in.B = FieldNumber(EditB);
    in.dg = gridDiameter();
    in.dv = rodDiameter();
    in.soil = pFrame->ComboGrunt->currentText();
    // The kit parameter decides which of the frame's two resistivity fields supplies the label.
    const bool design = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    in.resistivity = (design ? pFrame->EditRo : pFrame->EditRo0)->text();
    return gridrod::drawScheme(in);
}

draw::Bitmap TGridRodForm::DrawScheme(int scale) { return DrawSchemeViews(scale).front(); }

void TGridRodForm::ButtonFrame1btnViewSchemaClick()
{
    // The order of the vector is fixed by drawScheme: along the length, along the width, plan.
    // DrawScheme takes the first for the same reason. The views are local, so the pointers passed
    // on hold only during this call.
    const std::vector<draw::Bitmap> views = DrawSchemeViews(ButtonFrame1->scale());
    ShowSchemeViews(views[0], &views[1], &views[2]);
}

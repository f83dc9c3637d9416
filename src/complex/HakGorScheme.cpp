// The scheme of the horizontal electrolytic electrodes: the section along the conductor with
// the electrodes cut across, the section across it with the electrodes lengthwise, and the plan
// of a row, rows, or a rectangle, triangle or trapezium picked in TSelKontF (no pentagons or
// hexagons here).
#include "HakGorU.h"

#include "DrawSettings.h"
#include "ElectrolyticPlans.h"
#include "HakGorPlan.h"
#include "KitData.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "PlanViews.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SectionPieces.h"
#include "SelKontU.h"
#include "SoilSections.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>
#include <numbers>

namespace hakgorscheme {

using hakgorplan::Shape;

// The placement in metres and counts, as the scheme draws it.
struct Layout {
    Shape shape = Shape::Row;
    // The counts include both end electrodes, so a side of p electrodes has p - 1 gaps. A triangle
    // keeps the same count in p and q. The laterals' count w stays 0 for the other shapes.
    int p = 0, q = 0, w = 0;  // electrodes on side A (the row), B, the trapezium's laterals
    // What b means depends on the shape: the distance across the rows for Rows, the second side
    // for Rectangle, the height for Triangle and the short base for Trapezium. Only the trapezium
    // fills c, h and alpha. A single row leaves b, c and h at 0.
    double a = 0, b = 0, c = 0, h = 0, alpha = 90;  // sides, height, base angle (degrees)
};

// Rounds to three decimals, which is a millimetre for lengths in metres, so that sums of spacings
// carry no floating-point tail into the comparisons and the dimension texts.
double r3(double v) { return num::round(v, 3); }

// The shape picked in the contour dialog with its counts; nothing for a cancelled dialog.
std::optional<Layout> pickContour(int n, const QString& spacing, double s)
{
    TSelKontF* picker = SelKontF();
    picker->EditNv->setText(QString::number(n));
    picker->EditRas->setText(spacing);
    // The pentagon and hexagon boxes are cleared as well as disabled, so a choice left ticked
    // earlier cannot come back as the result. The last branch below relies on this, because it
    // treats an unrecognised name as a rectangle.
    for (QCheckBox* box : {picker->chkFiveUgol, picker->chkSixUgol}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    // An accepted dialog may still have nothing chosen. SelKontIndex must be at least 0 here
    // because it is multiplied into a list position below.
    const bool ok = picker->exec() == QDialog::Accepted && SelKontIndex >= 0;
    // The boxes are enabled again before the cancelled return, so both ways out restore them.
    // Moving this below the return would leave them disabled after a cancel.
    for (QCheckBox* box : {picker->chkFiveUgol, picker->chkSixUgol}) box->setEnabled(true);
    if (!ok) return std::nullopt;
    // The list is flat, with seven entries per variant: the name first, then the counts. Index 2
    // therefore starts at entry 14, and its first count is entry 15.
    const int at = SelKontIndex * 7;
    const QString name = SelKontList.value(at);
    // A position past the end, or text that is not a number, reads as 0. With the + 1 used below
    // that becomes one electrode and a side of length 0.
    const auto k = [at](int i) { return SelKontList.value(at + i).toInt(); };
    Layout l;
    if (name == QStringLiteral("треугольник")) {
        l.shape = Shape::Triangle;
        // The picked numbers are gaps, hence the + 1. With 4 gaps and a spacing of 2 m, p = q = 5,
        // the side is 8 m and b, the height of the equilateral triangle, is 0.866 * 8 = 6.928 m.
        l.p = l.q = k(1) + 1;
        l.a = r3((l.p - 1) * s);
        l.b = r3(std::sin(std::numbers::pi / 3) * (l.q - 1) * s);
    } else if (name == QStringLiteral("трапеция")) {
        l.shape = Shape::Trapezium;
        l.p = k(1) + 1;
        l.q = k(2) + 1;
        l.w = k(3) + 1;
        l.a = r3((l.p - 1) * s);
        l.b = r3((l.q - 1) * s);
        l.c = r3((l.w - 1) * s);
        // The base angle comes from the overhang of the long base over the lateral. With a = 12, b
        // = 6 and c = 6 the cosine is 3 / 6 = 0.5, so alpha is 60 degrees and h is 5.196. The
        // clamp keeps acos from returning NaN when the chosen counts cannot close a trapezium, and
        // a lateral of length 0 gives a right angle instead of a division by zero.
        l.alpha = l.c > 0 ? std::acos(std::clamp((l.a - l.b) / 2 / l.c, -1.0, 1.0)) * 180 / std::numbers::pi : 90;
        l.h = r3(std::sin(l.alpha * std::numbers::pi / 180) * l.c);
    } else {
        // A pentagon or hexagon cannot come back: the dialog does not offer them here.
        l.shape = Shape::Rectangle;
        l.p = k(1) + 1;
        l.q = k(2) + 1;
        l.a = r3((l.p - 1) * s);
        l.b = r3((l.q - 1) * s);
    }
    return l;
}

// "<ρ> Ом м" turned a quarter turn, its lower edge 5 pixels above `bottom`, in the first filler
// band at x0 or left of it with a leader.
void fillerLabel(draw::Bitmap& bm, const QString& ro, int x0, int bottom, int ra, int de)
{
    // The text is drawn level on a bitmap of its own, then turned and copied in. The label takes
    // the brush colour of the target, so its background matches whatever brush the caller left set
    // there.
    const QString text = draw::resistivityLabel(ro);
    draw::Bitmap label(draw::textWidth(bm, text) + 2, draw::textHeight(bm, text) + 2);
    draw::SetSchemeFont(label);
    label.canvas.brushColor = bm.canvas.brushColor;
    draw::fillRect(label, 0, 0, label.width(), label.height());
    draw::textOut(label, 1, 1, text);
    draw::RotateBitmap90(label);
    // Width and height are read after the turn, which swaps them: w is now the height of the text
    // line and h its length.
    const int w = label.width(), h = label.height();
    int x = x0 - ra - 7 - w;
    if (ra >= h + 8) {
        x = x0 - ra / 2 - 2 - w / 2;
    } else {
        // The leader starts near the middle of the filler ring, between the electrode's edge and
        // the filler's. With ra = 40 and de = 20 that is x0 - 10 - 15 - 2 = x0 - 27. Note that ra
        // is a radius while de is a diameter.
        const int from = x0 - de / 2 - (ra - de / 2) / 2 - 2;
        draw::line(bm, from, bottom - 5, x + w / 2, bottom - 5);
    }
    draw::copyRect(bm, x, bottom - 5 - h, x + w, bottom - 5, label, 0, 0, label.width(), label.height());
}

}  // namespace hakgorscheme

void THakGorF::ButtonFrame1btnViewSchemaClick()
{
    using namespace hakgorscheme;
    const int n = ButtonFrame1->scale();
    const double to = num::parseOr(EditTo->text(), 0), t = num::parseOr(EditGlub->text(), 0);
    // Both depths are rounded to a millimetre first, so equal depths pass despite floating-point
    // noise. The test comes before the contour dialog, so nobody picks a shape for a drawing that
    // will be refused.
    if (num::round(to, 3) > num::round(t, 3)) {
        msg::error(QStringLiteral("Ошибка. Глубина заложения горизонтального электрода не может быть меньше глубины заложения "
                                  "горизонтального проводника."));
        return;
    }
    const double s = num::parseOr(EditRasE->text(), 0);
    Layout lay;
    const QString placement = ComboRazm->currentText();
    // A cancelled dialog leaves here before anything is drawn, so the views shown earlier are left
    // as they were.
    if (placement == stand::Contour) {
        const std::optional<Layout> picked = pickContour(SpinNe->value(), EditRasE->text(), s);
        if (!picked) return;
        lay = *picked;
    } else if (placement == stand::Rows) {
        const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
        lay.shape = Shape::Rows;
        lay.p = size.b;
        lay.q = size.a;
        lay.a = r3((lay.p - 1) * s);
        lay.b = r3((lay.q - 1) * s);
    } else {
        // A single row takes its length from the form's field instead of computing it from the
        // count and the spacing, as the other placements do. The shape stays at its default, Row.
        lay.p = SpinNe->value();
        lay.a = num::parseOr(EditLg->text(), 0);
    }

    const draw::DrawSettings set = draw::drawSettings();
    const auto px = [n](double m) { return draw::MetersToPixels(n, m); };
    const double le = num::parseOr(EditLe->text(), 0), de = num::parseOr(EditDe->text(), 0);
    const double dl = num::parseOr(Edit_dL->text(), 0), da = num::parseOr(EditDa->text(), 0);
    const double la = num::parseOr(EditLa->text(), 0), sh = num::parseOr(LayerGrid1->EditSH->text(), 0);
    const QString sech = frmSech1->cmbSech->currentText();
    // Strip and angle sections have their size read from the edit field, the other sections from
    // the drop-down list. The kind is recognised by words inside the section's name, so renaming
    // the entries changes which field is read.
    const double dg = num::parseOr(sech.contains(QStringLiteral("полосовая")) || sech.contains(QStringLiteral("угловая"))
                                       ? frmSech1->EditDiam->text()
                                       : frmSech1->cmbDiam->currentText(),
                                   0);
    const QString ro = set.gruntRoUdel != 0 ? pFrameNap->EditRo->text() : pFrameNap->EditRo0->text();
    const QString filler = pFrameNap->ComboGrunt->currentText();
    const QColor fillerColour = draw::soilColor(filler, QColor(Qt::white));
    const layers::LayerRows rows = LayerGrid1->rows();
    const draw::LayerGrid grid = schemeLayerGrid(rows);
    // The minimum is applied to the filler's whole diameter, before halving: 12 pixels against a
    // minimum of 20 gives ra = 10. The minimums keep thin parts visible at small scales, so these
    // pixel sizes may exceed the true ones.
    const int ra = std::max(px(da), set.diamNapMin) / 2, dePx = std::max(px(de), set.diamVertMin);
    const int dlPx = px(dl), lePx = px(le), laPx = px(la), tPx = px(t), sPx = px(s);
    // The strip is left out until both resistivities of the two-layer model are filled in, so the
    // scheme can be drawn before a reduction has been made.
    const auto strip = [&](draw::Bitmap& bm) {
        if (!EditPe1->text().isEmpty() && !EditPe2->text().isEmpty())
            draw::DrawTwoLayerModelStrip(bm, EditPe1->text(), EditPe2->text(), num::parseOr(EditHe1->text(), 0),
                                         num::parseOr(EditHe2->text(), 0), 30, n);
    };

    // The main view: the section along the conductor (the row, or side A of the others).
    draw::Bitmap mainView;
    draw::SetSchemeFont(mainView);
    // The front view sets x0, drawnA and brokenA, and the later steps build on them. It must be
    // drawn first, because the row's left view also takes its height and the plan takes its axis
    // from it.
    int x0 = 0, drawnA = 0;
    bool brokenA = false;
    draw::DrawElectrolyticHorizontalFrontView(mainView, grid, filler, to, lay.a, dg, t, de, s, sh, da, dl, lay.p, n, ro, x0,
                                              drawnA, false, brokenA);
    // Seen from the front, electrodes on the slanted sides fall every half spacing, since cos 60 =
    // 0.5. Those on whole spacings coincide with the base's electrodes, so just the halfway ones
    // are added, and the test drops the one past the right corner.
    if (lay.shape == Shape::Triangle) {
        for (const int x : draw::rowPositions(drawnA, lay.p, sPx, brokenA, dePx / 2))
            if (x + sPx / 2 < drawnA)
                draw::DrawElectrolyticHorizontalCrossSection(mainView, filler, x0 + x + sPx / 2, 30, px(to), tPx, dePx,
                                                              std::max(px(dg), set.diamVertMin), ra * 2);
    } else if (lay.shape == Shape::Trapezium) {
        // The short base is centred above the long one: with a = 12 and b = 6 it starts 3 m in
        // from the left.
        const int off = px((lay.a - lay.b) / 2);
        for (int j = 0; j < lay.q; ++j)
            draw::DrawElectrolyticHorizontalCrossSection(mainView, filler, x0 + off + j * sPx, 30, px(to), tPx, dePx,
                                                          std::max(px(dg), set.diamVertMin), ra * 2);
        // One spacing along a lateral advances by its cosine on the front view, 1 m for 2 m at 60
        // degrees. The loop stops at w - 2 because the corners are already drawn with the two
        // bases; w = 4 gives j = 1 and 2, mirrored from both ends.
        const int step = int(std::lround(std::cos(lay.alpha * std::numbers::pi / 180) * sPx));
        for (int j = 1; j <= lay.w - 2; ++j)
            for (const int x : {x0 + step * j, x0 + drawnA - step * j})
                draw::DrawElectrolyticHorizontalCrossSection(mainView, filler, x, 30, px(to), tPx, dePx,
                                                              std::max(px(dg), set.diamVertMin), ra * 2);
    }
    strip(mainView);

    // The view from the left: one electrode lengthwise for a row, else side B (the height).
    draw::Bitmap leftView;
    draw::SetSchemeFont(leftView);
    int drawnB = 0;
    bool brokenB = false;
    if (lay.shape == Shape::Row) {
        const int th = draw::textHeight(leftView, ro);
        const int xs = (ra >= th + 10 ? x0 + ra : x0 + ra + th + 9) + laPx - 2 * dlPx + 50;
        int width = xs + 30;
        // The width is measured on an empty bitmap and the real one is created afterwards. The
        // assignment replaces the bitmap together with its font, so the font has to be set a
        // second time.
        draw::MeasureLayerDimensions(leftView, grid, xs, 30, n, width);
        if (width > xs + 30) width += 10;
        leftView = draw::Bitmap(width, mainView.height());
        draw::SetSchemeFont(leftView);
        draw::DrawGroundSurface(leftView, 30);
        draw::DrawLayeredSoil(leftView, grid, xs, 30, n);
        const int y = 30 + tPx;
        // The filler goes down first and the white electrode over it; the other order would hide
        // the electrode. The filler runs dL beyond both ends of the electrode.
        draw::fillRect(leftView, x0 - dePx / 2 - dlPx - 1, y - ra, x0 + lePx + dlPx, y + ra, fillerColour);
        leftView.canvas.penWidth = 2;
        leftView.canvas.brushColor = Qt::white;
        draw::rectangle(leftView, x0 - dePx / 2, 30, x0 + dePx / 2, y);
        draw::rectangle(leftView, x0 - dePx / 2, y - dePx / 2, x0 + lePx, y + dePx / 2);
        leftView.canvas.penWidth = 1;
        draw::DrawHorizontalDimension(leftView, x0 - dePx / 2, 30, x0 + dePx / 2, 15, draw::mmText(de), true, true);
        draw::DrawHorizontalDimension(leftView, x0, y + ra, x0 + lePx, y + ra + 25, draw::mmText(le), true, true);
        draw::DrawHorizontalDimension(leftView, x0 + lePx, y + ra, x0 + lePx + dlPx, y + ra + 25, draw::mmText(dl), true, true);
        draw::DrawVerticalDimension(leftView, x0 - dePx / 2 - dlPx, y - ra, x0 - dePx / 2 - dlPx - 15, y + ra, draw::mmText(da),
                                    true, true);
        draw::DrawVerticalDimension(leftView, x0 + lePx + dlPx, 30, x0 + lePx + dlPx + 25, y, draw::mmText(t), true, true);
    } else {
        // For the slanted shapes the spacing is projected onto the height: 2 m becomes 1.732 m at
        // 60 degrees. The triangle's height may be broken only if its base was, which keeps the
        // two in proportion.
        int count = lay.q;
        double length = lay.b, spacing = s;
        bool noBreak = false;
        if (lay.shape == Shape::Triangle) {
            count = lay.p;
            spacing = r3(std::sin(std::numbers::pi / 3) * s);
            noBreak = !brokenA;
        } else if (lay.shape == Shape::Trapezium) {
            count = lay.w;
            length = lay.h;
            spacing = r3(std::sin(lay.alpha * std::numbers::pi / 180) * s);
        }
        int margin = 0;
        draw::DrawElectrolyticHorizontalSideView(leftView, grid, filler, to, length, dg, t, de, le, spacing, sh, da, dl, count, n,
                                                 ro, margin, drawnB, noBreak, brokenB);
    }
    strip(leftView);

    // The plan on the colour of the first layer the electrodes lie in.
    const int y0 = ra + 50;
    int width = x0 + drawnA + ra + 80, height = 0;
    if (lay.shape == Shape::Row) {
        height = y0 + ra + laPx + (lay.p < 3 ? 75 : 100);
    } else {
        int pb = drawnB;
        // A triangle with a broken base is drawn equilateral on the shortened base, so its height
        // follows drawnA and not the side view's drawnB. The plan below computes its base line
        // from the same product.
        if (lay.shape == Shape::Triangle && brokenA) pb = int(std::lround(std::sin(std::numbers::pi / 3) * drawnA));
        height = y0 + pb + (lay.shape == Shape::Rows ? lePx : laPx) + dlPx + (lay.p == 2 ? 75 : 100);
    }
    draw::Bitmap topView(width, height + 30);
    draw::SetSchemeFont(topView);
    QColor soilColour = Qt::black;
    // The first layer whose length text is not "0" supplies the background. If there is none,
    // nothing is painted here and soilColour stays black.
    for (const layers::LayerRow& r : rows)
        if (r.li != QLatin1String("0")) {
            draw::DrawHomogeneousSoil(topView, r.soil, set.gruntRoUdel != 0 ? r.ro : r.ro0, 0);
            soilColour = draw::soilColor(r.soil, Qt::black);
            break;
        }
    topView.setSize(width, height);
    const int dgMin = set.diamVertMin;
    hakgorplan::Frame plan;
    plan.shape = lay.shape;
    plan.p = lay.p;
    plan.q = lay.q;
    plan.w = lay.w;
    plan.s = s;
    plan.a = lay.a;
    plan.b = lay.b;
    plan.h = lay.h;
    plan.alpha = plan.drawnAlpha = lay.alpha;
    plan.x0 = x0;
    plan.y0 = y0;
    plan.sPx = sPx;
    plan.pa = drawnA;
    plan.pb = drawnB;
    plan.ra = ra;
    plan.le = lePx;
    plan.dg = std::max(px(dg), dgMin);
    switch (lay.shape) {
    case Shape::Row:
        draw::DrawElectrolyticRowFillerPlan(topView, filler, x0, y0, lePx, dlPx, drawnA, lay.p, n, s, de, da, ro, true, brokenA);
        draw::DrawElectrolyticRowPlan(topView, x0, y0, 0, drawnA, lay.p, n, s, le, de, brokenA);
        draw::DrawConductorPlan(topView, x0, y0, 0, drawnA, n, 0, brokenA);
        draw::DrawElectrodeRowPlan(topView, x0, y0, 0, drawnA, lay.p, n, s, de, brokenA);
        break;
    case Shape::Rows:
        draw::DrawElectrolyticRowsPlan(topView, x0, y0, lay.p - 1, lay.q - 1, soilColour, fillerColour, n, s, s, dg, de, da, le,
                                       dl, ro, QStringLiteral("S"), true, brokenA, brokenB);
        break;
    case Shape::Rectangle:
        draw::DrawElectrolyticRectContourPlan(topView, x0, y0, soilColour, fillerColour, lay.p, lay.q, n, lay.a, lay.b, s, dg, de,
                                              da, le, dl, ro, true, brokenA, brokenB);
        break;
    case Shape::Triangle: {
        // The base is placed below the apex at the height of an equilateral triangle with side
        // drawnA. The ends setting shares out the corners: p on the base, p - 1 on the second side
        // and p - 2 on the third, so p = 5 draws 12 electrodes with none doubled.
        const int base = y0 + int(std::lround(std::sin(std::numbers::pi / 3) * drawnA));
        const QPoint apex(x0 + drawnA / 2, y0);
        const struct {
            QPoint from;
            double angle;
            const char* ends;
        } sides[] = {{{x0, base}, 0, "All"}, {apex, 60, "WithoutLast"}, {apex, 120, "WithoutFirstLast"}};
        // Three separate passes keep the layers in order: filler, conductor, electrodes. In a
        // single loop the filler of a later side would cover the conductor already drawn at a
        // shared corner.
        for (const auto& side : sides)
            draw::DrawElectrolyticSideFillerPlan(topView, side.from.x(), side.from.y(), drawnA, dgMin, lay.p, fillerColour, n, s,
                                                 da, le, dl, side.angle, brokenA);
        for (const auto& side : sides)
            draw::DrawConductorPlanReal(topView, side.from.x(), side.from.y(), side.angle, drawnA, n, 0, brokenA);
        for (const auto& side : sides)
            draw::DrawElectrolyticSidePlan(topView, side.from.x(), side.from.y(), drawnA, lay.p, n, s, de, le, side.angle,
                                           QString::fromLatin1(side.ends), brokenA);
        fillerLabel(topView, ro, x0, base + lePx + dlPx, ra, dePx);
        plan.pb = base - y0;
        break;
    }
    case Shape::Trapezium: {
        int pa = drawnA, pb = px(lay.b), ph = drawnB;
        // The short base loses as many pixels as the break took from the long one, which preserves
        // the overhang. With 600 drawn as 400, a short base of 300 becomes 100, and the overhang
        // is 150 both before and after.
        if (brokenA) pb -= px(lay.a) - pa;
        double alpha = lay.alpha;
        int lateral = px(lay.c);
        // A broken height flattens the laterals, so the angle and length are taken again from the
        // drawn pixels. A height of 100 over an overhang of 150 gives about 33.7 degrees and a
        // lateral of 180. Without this the laterals would miss the corners.
        if (brokenB && pa > pb) {
            alpha = std::atan2(double(ph), double((pa - pb) / 2)) * 180 / std::numbers::pi;
            lateral = int(std::lround(ph / std::sin(alpha * std::numbers::pi / 180)));
        }
        const int top = x0 + (pa - pb) / 2;
        const struct {
            QPoint from;
            double angle;
            int length, count;
            const char* ends;
            bool broken;
        } sides[] = {{{x0, y0 + ph}, 0, pa, lay.p, "All", brokenA},
                     {{x0 + pa - (pa - pb) / 2, y0}, alpha, lateral, lay.w, "WithoutFirstLast", brokenB},
                     {{top, y0}, 0, pb, lay.q, "All", brokenA},
                     {{top, y0}, 180 - alpha, lateral, lay.w, "WithoutFirstLast", brokenB}};
        for (const auto& side : sides)
            draw::DrawElectrolyticSideFillerPlan(topView, side.from.x(), side.from.y(), side.length, dgMin, side.count,
                                                 fillerColour, n, s, da, le, dl, side.angle, side.broken);
        for (const auto& side : sides)
            draw::DrawConductorPlanReal(topView, side.from.x(), side.from.y(), side.angle, side.length, n, 0, side.broken);
        for (const auto& side : sides)
            draw::DrawElectrolyticSidePlan(topView, side.from.x(), side.from.y(), side.length, side.count, n, s, de, le,
                                           side.angle, QString::fromLatin1(side.ends), side.broken);
        fillerLabel(topView, ro, x0, y0 + ph + lePx + dlPx, ra, dePx);
        // The dimension lines must follow the drawn outline, which differs from the real one after
        // a break, so the drawn short base and angle are passed on separately from the true
        // values.
        plan.shortBase = pb;
        plan.drawnAlpha = alpha;
        break;
    }
    }
    // Dimensions come last so that the filler and soil cannot paint over them.
    for (const hakgorplan::Dimension& d : hakgorplan::planDimensions(plan)) hakgorplan::drawDimension(topView, d);
    ShowSchemeViews(mainView, &leftView, &topView);
}

// The reports, the formula picture and the scheme of the inclined electrodes.
#include "NaklUnit.h"

#include "CountEdit.h"
#include "DrawSettings.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <numbers>

namespace naklreport {

// "R = ro/under * [ Ln 2*l/d" and the tail, drawn with its fractions.
void drawFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& l,
                 const QString& d, const QString& tail)
{
    // The callback draws left to right: x is passed by reference from piece to piece, so the order
    // of the calls is the order of the formula. The same routine draws the symbolic and the
    // substituted formula; only the strings and the marks on the numerator differ.
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFormulaFraction(bm, y, ro, under, roMarks, {}, x);
        DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
        DrawFraction(bm, y, QStringLiteral("2*") + l, d, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// The electrodes are inclined at 45°, so this factor turns a length into its horizontal
// projection, and equally into its depth.
double cos45() { return std::cos(std::numbers::pi / 4); }

// nearbyint follows the current rounding mode; in the default one halves go to the even number,
// 2.5 to 2 and 3.5 to 4.
int rint(double v) { return int(std::nearbyint(v)); }

}  // namespace naklreport

void TNaklForm::DrawFormulaR(draw::Bitmap& bm)
{
    naklreport::drawFormula(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*N*L"), QStringLiteral("L"), QStringLiteral("D"),
                            QStringLiteral("+An ], Ом,"));
}

// Takes L, N, An, ρ and R as the texts standing in the fields and calculates nothing anew, so the
// fields must already hold a finished result. The two branches give the same pair of formulas,
// first in symbols and then with numbers, as typed text or as pictures.
void TNaklForm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), n = SpinN->text(), an = EditAn->text(), r = EditVS1->text(), ro = pFrame->EditRo->text();
    WriteSoilParagraph(word, pFrame);
    advance();
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой cимметрично размещенные наклонные электроды у "
                                "поверхности земли с длиной электрода L = ")
                     + l + QStringLiteral(" м.\r"),
                 word);
    // The call both writes the construction paragraph and returns D, so it has to stay at this
    // place in the text; the returned number goes into the substituted formula below.
    const QString d = num::general(WriteConstructionParagraph(word, frmSech1, QStringLiteral("D")));
    advance();
    WordTypeText(QStringLiteral("Количество электродов заземляющего устройства N = ") + n + QStringLiteral(" шт.\r"), word);
    WordTypeText(QStringLiteral("Коэффициент An = F(N) = F(") + n + QStringLiteral(") = ") + an + QStringLiteral(".\r"), word);
    WordTypeText(QStringLiteral("Сопротивление заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral("/(2*П*N*L) * [Ln(2*L/D)+An], Ом.\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + n + u'*' + l + QStringLiteral(") * [Ln(2*") + l + u'/'
                         + d + QStringLiteral(")+") + an + QStringLiteral("] = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        naklreport::drawFormula(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*N*L"), QStringLiteral("L"),
                                QStringLiteral("D"), QStringLiteral("+An ], Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The bitmap is drawn over for the second formula, so the first must be inserted before
        // this call. The numbers carry no symbol marks, hence the empty argument.
        naklreport::drawFormula(bm, ro, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + n + u'*' + l, l, d,
                                QStringLiteral("+") + an + QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    advance();
}

// Builds three matching views: the section, the view from the left and the plan. Pixel sizes come
// from the drawn length w, while the dimension labels come from the real L, so the labels stay
// true when a long electrode is shortened on the drawing.
draw::StarViews TNaklForm::DrawSchemeViews(int scale)
{
    namespace f = naklreport;
    const draw::RaySettings rs = draw::raySettings();
    // The branches below know only the layouts for 2, 3 and 4 electrodes, so any other count is
    // drawn as the nearest of these.
    const int count = std::clamp(SpinN->value(), 2, 4);
    const double l = FieldNumber(EditDlina), d = diameter();
    int w = draw::MetersToPixels(scale, l);
    const bool broken = w > rs.lengthMax;
    if (broken) w = rs.lengthMax;
    // wc is the horizontal projection of an electrode in pixels and ws its depth; at 45° they come
    // out equal. The junction stands wc + 50 from the left edge, which leaves 50 pixels beyond the
    // left tip.
    const int wc = f::rint(w * f::cos45()), ws = f::rint(w * std::sin(std::numbers::pi / 4));
    const int cx = wc + 50, gy = 30;
    const QString soil = pFrame->ComboGrunt->currentText(), label = schemeRoText();
    // Rounded to the millimetre: L = 10 gives 7.071 m for both the projection and the depth.
    const QString horiz = draw::mmText(std::round(l * f::cos45() * 1000) / 1000),
                  vert = draw::mmText(std::round(l * std::sin(std::numbers::pi / 4) * 1000) / 1000);
    const auto section = [&](int width) {
        draw::Bitmap bm(width, ws + 110);
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, gy);
        draw::DrawHomogeneousSoil(bm, soil, label, gy);
        return bm;
    };
    const auto electrode = [&](draw::Bitmap& bm, int x, int y, int angle, int length) {
        draw::DrawConductorPlan(bm, x, y, angle, length, scale, d, broken);
    };
    draw::StarViews v;

    // Main view: the section through the electrode at 135°.
    const int cos60 = f::rint(wc * 0.5);
    // With three electrodes the right side needs only half the projection, because those two stand
    // at 60° to the view plane in plan and cos 60° = 0.5.
    v.main = section(count == 3 ? wc + cos60 + 110 : 2 * wc + 110);
    electrode(v.main, cx, gy, 135, w);
    if (count == 3) {
        // The two right-hand electrodes coincide in this view and look steeper, 63° instead of
        // 45°. Dividing wc by cos 27° = sin 63° makes the drawn tip reach the depth wc, level with
        // the left electrode. For L = 10 the label is 10 · 0.7071 / 0.8910 · 0.4540 ≈ 3.603 m.
        const double k27 = std::cos(27 * std::numbers::pi / 180);
        electrode(v.main, cx, gy, 63, f::rint(wc / k27));
        const double right = std::round(l * f::cos45() / k27 * std::cos(63 * std::numbers::pi / 180) * 1000) / 1000;
        draw::DrawHorizontalDimension(v.main, cx, gy, cx + f::rint(wc / k27 * std::cos(63 * std::numbers::pi / 180)), gy + ws + 40,
                                      draw::mmText(right), true, true);
    } else {
        electrode(v.main, cx, gy, 45, w);
        // The electrodes lying across the view plane are seen end-on in plan, so they show as one
        // vertical of length wc.
        if (count == 4) electrode(v.main, cx + 1, gy + 2, 90, wc);
        draw::DrawHorizontalDimension(v.main, cx, gy, cx + wc, gy + ws + 40, horiz, true, true);
    }
    draw::DrawHorizontalDimension(v.main, cx - wc, gy, cx, gy + ws + 40, horiz, true, true);
    draw::DrawVerticalDimension(v.main, cx, gy, v.main.width() - 30, gy + ws, vert, true, true);
    v.main.canvas.penColor = Qt::black;
    // The vertical reference line under the junction; with four electrodes the vertical one
    // already stands there.
    if (count != 4) draw::line(v.main, cx, gy + ws, cx, gy + 1);
    // The angle of inclination: an arc of 30 pixels from the ground line to the electrode.
    draw::Bitmap& m = v.main;
    const draw::BrushStyle brush = m.canvas.brushStyle;
    m.canvas.brushStyle = draw::BrushStyle::Clear;
    // Angles run from 180° to 135° with y growing downwards, so the arc goes from the ground line
    // left of the junction down to the electrode, one short stroke per degree.
    for (int a = 0; a <= 45; ++a) {
        const double t = (180 - a) * std::numbers::pi / 180;
        draw::line(m, cx + f::rint(30 * std::cos(t)), gy + f::rint(30 * std::sin(t)), cx + f::rint(30 * std::cos(t)) + 1,
                   gy + f::rint(30 * std::sin(t)));
    }
    // The label's background is filled first so that the digits stay readable over the soil.
    const int tx = cx - 30 - draw::textWidth(m, QStringLiteral("45")) - 8, ty = gy + 4;
    draw::fillRect(m, tx, ty, tx + draw::textWidth(m, QStringLiteral("45")) + 6, ty + draw::textHeight(m, QStringLiteral("45")),
                   draw::clWindow());
    draw::textOut(m, tx, ty, QStringLiteral("45"));
    // The degree sign, a small circle at the top right of the digits.
    draw::ellipse(m, tx + draw::textWidth(m, QStringLiteral("45")), ty, tx + draw::textWidth(m, QStringLiteral("45")) + 4, ty + 4);
    // The brush belongs to the canvas, not to this block, so the style found at the start is put
    // back.
    m.canvas.brushStyle = brush;

    // View from the left.
    if (count == 2) {
        // Both electrodes lie in the plane of the main view and cover each other from the side:
        // one vertical of length wc remains.
        v.left = section(110);
        electrode(v.left, 50, gy, 90, wc);
        draw::DrawVerticalDimension(v.left, 50, gy, 90, gy + ws, vert, true, true);
    } else if (count == 3) {
        // From the side the pair at ±60° spreads to both sides at 48° and 132°, and division by
        // cos 42° = sin 48° again brings the tips to the depth wc. The electrode in the main
        // view's plane shows as the vertical between them. For L = 10 each side is labelled about
        // 6.367 m.
        const double k42 = std::cos(42 * std::numbers::pi / 180);
        v.left = section(2 * wc + 90);
        const int lc = wc + 45;
        electrode(v.left, lc, gy, 48, f::rint(wc / k42));
        electrode(v.left, lc, gy, 132, f::rint(wc / k42));
        electrode(v.left, lc, gy, 90, wc);
        const int dx = f::rint(wc / k42 * std::cos(48 * std::numbers::pi / 180));
        const double real = std::round(l * f::cos45() / k42 * std::cos(48 * std::numbers::pi / 180) * 1000) / 1000;
        draw::DrawHorizontalDimension(v.left, lc - dx, gy, lc, gy + ws + 40, draw::mmText(real), true, true);
        draw::DrawHorizontalDimension(v.left, lc, gy, lc + dx, gy + ws + 40, draw::mmText(real), true, true);
        draw::DrawVerticalDimension(v.left, lc, gy, v.left.width() - 20, gy + ws, vert, true, true);
    } else {
        // Four electrodes look the same from the side as from the front, so the layout of the main
        // view is repeated.
        v.left = section(2 * wc + 110);
        electrode(v.left, cx, gy, 45, w);
        electrode(v.left, cx, gy, 135, w);
        electrode(v.left, cx + 1, gy + 2, 90, wc);
        draw::DrawHorizontalDimension(v.left, cx - wc, gy, cx, gy + ws + 40, horiz, true, true);
        draw::DrawHorizontalDimension(v.left, cx, gy, cx + wc, gy + ws + 40, horiz, true, true);
        draw::DrawVerticalDimension(v.left, cx, gy, v.left.width() - 30, gy + ws, vert, true, true);
    }

    // Plan: each electrode's horizontal projection from the centre.
    const int a = count == 3 ? f::rint(wc * std::cos(std::numbers::pi / 6)) + 30 : count == 4 ? wc + 30 : 40;
    const int height = count == 4 ? a + wc + 55 : count == 3 ? a + f::rint(wc * std::cos(std::numbers::pi / 6)) + 55 : a + 60;
    v.top = draw::Bitmap(v.main.width(), height);
    draw::SetSchemeFont(v.top);
    draw::DrawHomogeneousSoil(v.top, soil, label, 0);
    // The soil is painted at the full height and the 30 rows are taken off afterwards; the
    // electrodes are then drawn on the final size.
    v.top.setSize(v.main.width(), height - 30);
    const double step = 360.0 / count;
    // Three electrodes start at half a step and get 60°, 180° and 300°, so that one points left as
    // in the main view; two get 0° and 180°, four get 0° to 270° by 90°. The small margin keeps a
    // sum that lands just under 360° from adding a repeated electrode.
    for (double e = count == 3 ? std::round(step / 2 * 1000) / 1000 : 0; e < 360 - 1e-9; e += step) {
        const int whole = f::rint(e);
        // The left electrode is drawn from its tip at x = 50 rightwards, ending at the centre
        // because cx = 50 + wc.
        if (whole == 180) draw::DrawHorizontalElectrodePx(v.top, 50, a, wc, 0, 0, 0, scale, 0, l, d, broken);
        else if (whole == 0 || whole == 90 || whole == 270) electrode(v.top, cx, a, whole, wc);
        else electrode(v.top, cx, a - 2, whole, wc);
    }
    return v;
}

draw::Bitmap TNaklForm::DrawScheme(int scale) { return DrawSchemeViews(scale).main; }

void TNaklForm::ButtonFrame1btnViewSchemaClick()
{
    draw::ShowSchemeViews(DrawSchemeViews(ButtonFrame1->scale()), windowTitle(), ButtonFrame1->cmbScale->currentText());
}

// The scheme of the multi-ray electrode with vertical electrodes: the star of rays in its three
// views, with the vertical electrodes hanging from the rays in the sections and standing as
// squares in the plan.
#include "LuchVert2U.h"

#include "CountEdit.h"
#include "DrawSettings.h"
#include "FormWidgets.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "TwoLayerStar.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace luchvert2scheme {

double rad(double degrees) { return degrees * std::numbers::pi / 180; }

int rint(double v) { return int(std::nearbyint(v)); }

// The distances from the junction at which a ray's electrodes stand, in pixels along the ray as
// drawn: from the outer end inwards at the spacing a; on a shortened ray from both ends towards
// the break, stopping 4 pixels and half an electrode's width clear of its middle.
std::vector<int> rodOffsets(double l, double a, int k, int drawn, bool broken, int scale, int width)
{
    std::vector<int> at;
    if (!broken) {
        for (int i = 0; i < k && i < draw::kMaxDrawnItems; ++i) at.push_back(draw::MetersToPixels(scale, l - i * a));
        return at;
    }
    const int ap = std::max(draw::MetersToPixels(scale, a), 1), clear = drawn / 2;
    const int gap = 4 + width / 2;
    for (int i = 0; i < k && i < draw::kMaxDrawnItems; ++i) {
        const int outer = drawn - i * ap;
        if (outer <= clear + gap) break;
        at.push_back(outer);
    }
    for (int i = k - 1; i >= 0 && int(at.size()) < draw::kMaxDrawnItems; --i) {
        const int inner = draw::MetersToPixels(scale, l - i * a);
        if (inner >= clear - gap) break;
        at.push_back(inner);
    }
    return at;
}

}  // namespace luchvert2scheme

draw::StarViews TLuchVert2F::DrawSchemeViews(int scale)
{
    namespace f = luchvert2scheme;
    const draw::RaySettings rs = draw::raySettings();
    const draw::DrawSettings ds = draw::drawSettings();
    draw::BuriedStar s;
    s.n = std::clamp(SpinN->value(), 2, 6);
    s.l = FieldNumber(EditDlina);
    s.t = FieldNumber(EditGlub);
    s.d = diameter();
    s.scale = scale;
    const double h = FieldNumber(EditH), lv = FieldNumber(EditLv), a = FieldNumber(EditA);
    const int k = luchvert2::RodsPerRay(s.l, a);
    SetTwoLayerStarGround(s, *soil, h);
    s.margin = 80;
    const int tT = draw::MetersToPixels(scale, s.t), tLv = draw::MetersToPixels(scale, lv), tH = draw::MetersToPixels(scale, h);
    s.mainHeight = 30 + std::max(tT + tLv + 80, tH + 50) + (k > 2 ? 25 : 0);
    const int x0 = s.x0;
    draw::StarViews v = draw::DrawBuriedStar(s);

    // The rays are shortened as the star draws them.
    int u = draw::MetersToPixels(scale, s.l);
    const bool broken = u > rs.lengthMax;
    if (broken) u = rs.lengthMax;
    const int w = ds.diamVertMin, gy = 30, ry = gy + tT, c = x0 + u;
    const std::vector<int> along = f::rodOffsets(s.l, a, k, u, broken, scale, w);
    const std::vector<double> angles = draw::BuriedStarAngles(s.n);
    // One electrode of a section at x, hanging from the rays' depth.
    const auto rod = [&](draw::Bitmap& bm, int x) { draw::fillRect(bm, x - w / 2, ry, x - w / 2 + w, ry + tLv, bm.canvas.penColor); };

    // Sections: each ray's electrodes at their projections onto the plane of the view.
    const auto section = [&](draw::Bitmap& bm, int centre, bool across, bool junction) {
        for (double angle : angles) {
            const double proj = across ? std::sin(f::rad(angle)) : std::cos(f::rad(angle));
            // In the view from the left the rays with angles between 180° and 360° lie left.
            const double sign = across ? -proj : proj;
            if (std::abs(proj) < 1e-9) continue;
            draw::SetRayPen(bm, rs, draw::StarRayColour(angle, s.n));
            for (int p : along) rod(bm, centre + f::rint(sign * p));
        }
        draw::SetRayPen(bm, rs, 1);
        if (junction) rod(bm, centre);
        bm.canvas.penColor = Qt::black;
    };
    section(v.main, c, false, chkCenterVert->isChecked() || s.n == 4);
    int half = 0;
    for (double angle : angles) half = std::max(half, f::rint(std::abs(std::sin(f::rad(angle))) * u));
    section(v.left, s.n == 2 ? x0 : x0 + (s.n == 4 ? u : half), true, true);

    // Dimensions of the main view: Lв beside the outermost electrode on the right, the spacing
    // of the first two on the left and the part below the layer boundary.
    if (!along.empty() && tLv > 0) {
        const int xr = c + u;
        draw::DrawVerticalDimension(v.main, xr, ry, xr + 25, ry + tLv, draw::mmText(lv), true, true);
        const double part = std::round((lv + s.t - h) * 1000) / 1000;
        if (part > 0)
            draw::DrawVerticalDimension(v.main, xr, gy + tH, xr + 50, ry + tLv, draw::mmText(part), true, true);
        if (along.size() > 1 && !broken) {
            const int y = ry + tLv + 25;
            draw::DrawHorizontalDimension(v.main, x0, ry + tLv, c - along[1], y, draw::mmText(a), true, true);
        }
    }

    // Plan: squares of 0,02 m (at least the least width) along each ray, the junction's one.
    const int side = std::max(draw::MetersToPixels(scale, 0.02), w);
    const int py = s.n == 2 ? 40 : s.n == 4 ? u + 30 : half + 30;
    for (double angle : angles) {
        draw::SetRayPen(v.top, rs, draw::StarRayColour(angle, s.n));
        for (int p : along)
            draw::DrawRayEndSquare(v.top, c + f::rint(std::cos(f::rad(angle)) * p), py + f::rint(std::sin(f::rad(angle)) * p), side);
    }
    v.top.canvas.penColor = Qt::black;
    if (chkCenterVert->isChecked()) draw::DrawRayEndSquare(v.top, c, py, w);
    return v;
}

draw::Bitmap TLuchVert2F::DrawScheme(int scale) { return DrawSchemeViews(scale).main; }

void TLuchVert2F::ButtonFrame1btnViewSchemaClick()
{
    draw::ShowSchemeViews(DrawSchemeViews(ButtonFrame1->scale()), windowTitle(), ButtonFrame1->cmbScale->currentText());
}

#include "HakGorPlan.h"

#include "NumText.h"
#include "SchemeBase.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace hakgorplan {

namespace {

int hakGorPlanRound(double v) { return int(std::lround(v)); }
double hakGorPlanRad(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

std::vector<Dimension> planDimensions(const Frame& f)
{
    std::vector<Dimension> out;
    const auto across = [&out](int x1, int x2, int ref, int line, double m) { out.push_back({false, x1, x2, ref, ref, line, m}); };
    const auto down = [&out](int y1, int y2, int ref1, int ref2, int line, double m) {
        out.push_back({true, y1, y2, ref1, ref2, line, m});
    };
    const int dg2 = f.dg / 2;

    // Below the bottom side: the first spacing and the whole side.
    int bottom = f.y0 + f.le;
    if (f.shape == Shape::Rows) bottom = f.y0 + f.pb + f.le;
    if (f.shape == Shape::Rectangle || f.shape == Shape::Triangle || f.shape == Shape::Trapezium)
        bottom = f.y0 + f.pb + f.le - dg2;
    if (f.p > 2) across(f.x0, f.x0 + f.sPx, bottom, bottom + 25, f.s);
    across(f.x0, f.x0 + f.pa, bottom, bottom + (f.p < 3 ? 25 : 50), f.a);
    if (f.shape == Shape::Row) return out;

    // Right of the right side.
    const int right = f.x0 + f.pa, first = right + f.ra + 25, second = first + 25;
    switch (f.shape) {
    case Shape::Rows:
    case Shape::Rectangle:
        if (f.q > 2) down(f.y0, f.y0 + f.sPx, right + dg2, right + dg2, first, f.s);
        down(f.y0, f.y0 + f.pb, right + dg2, right + dg2, f.q < 3 ? first : second, f.b);
        break;
    case Shape::Triangle: {
        // From the apex's height down one spacing of the right side, and down to the base.
        const int apex = f.x0 + f.pa / 2 + dg2;
        const double sin60 = std::sin(std::numbers::pi / 3);
        if (f.q > 2)
            down(f.y0, f.y0 + hakGorPlanRound(sin60 * f.sPx), apex, apex + hakGorPlanRound(0.5 * f.sPx), first,
                 num::round(sin60 * f.s, 3));
        down(f.y0, f.y0 + f.pb, apex, right + dg2, f.q < 3 ? first : second, f.b);
        break;
    }
    case Shape::Trapezium: {
        // From the short base's right end: one spacing of the right lateral, and the height.
        const int corner = right - (f.pa - f.shortBase) / 2 + dg2;
        const double rad = hakGorPlanRad(f.drawnAlpha);
        if (f.w > 2)
            down(f.y0, f.y0 + hakGorPlanRound(std::sin(rad) * f.sPx), corner, corner + hakGorPlanRound(std::cos(rad) * f.sPx),
                 first, num::round(std::sin(hakGorPlanRad(f.alpha)) * f.s, 3));
        down(f.y0, f.y0 + f.pb, corner, right + dg2, f.w < 3 ? first : second, f.h);
        // The short base above its fillers.
        const int left = f.x0 + (f.pa - f.shortBase) / 2;
        across(left, left + f.shortBase, f.y0 - f.ra, f.y0 - f.ra - 15, f.b);
        break;
    }
    default:
        break;
    }
    return out;
}

void drawDimension(draw::Bitmap& bm, const Dimension& d)
{
    // The library draws both extension lines from one reference: take the one nearer the
    // dimension line and carry the other end on from its own point.
    const bool fromNearer = std::abs(d.line - d.refFrom) <= std::abs(d.line - d.refTo);
    const int ref = fromNearer ? d.refFrom : d.refTo;
    const QString text = draw::mmText(d.metres);
    if (d.vertical) {
        draw::DrawVerticalDimension(bm, ref, d.from, d.line, d.to, text, true, true);
        if (d.refFrom != ref) draw::line(bm, d.refFrom, d.from, ref, d.from);
        if (d.refTo != ref) draw::line(bm, d.refTo, d.to, ref, d.to);
    } else {
        draw::DrawHorizontalDimension(bm, d.from, ref, d.to, d.line, text, true, true);
        if (d.refFrom != ref) draw::line(bm, d.from, d.refFrom, d.from, ref);
        if (d.refTo != ref) draw::line(bm, d.to, d.refTo, d.to, ref);
    }
}

}  // namespace hakgorplan

/*
 * Turns electrode counts and a spacing in metres into side lengths, drawn pixel lengths and slant
 * angles, and works out where breaks and rear electrodes fall on a drawn side. standRows and
 * standContour start from the result of standRow, so a default set there reaches them too. Side
 * lengths are rounded to 3 decimals before they become pixels, so the dimension text and the
 * drawing share one number. The builders leave the break flags false, and the other functions keep
 * no state. Angles are handed over in degrees and become radians only inside a trigonometric call.
 */
#include "StandGeometry.h"

#include "NumText.h"
#include "SchemeBase.h"

#include <cmath>
#include <numbers>

namespace draw {

namespace {

double rad(double deg) { return deg * std::numbers::pi / 180; }
double deg(double r) { return r * 180 / std::numbers::pi; }
int roundPx(double x) { return int(std::nearbyint(x)); }  // ties to even in the default mode

// The length runs between the outer electrodes: 4 at 2.5 m make 7.5 m. A count of 0 would give a
// negative length, so standContour tests nc and nd before it calls this.
double sideLength(int n, double s) { return num::round((n - 1) * s, 3); }

}  // namespace

StandSides standRow(int scale, double s, int nv, double lg)
{
    StandSides d;
    d.shape = StandShape::Row;
    d.scale = scale;
    d.s = s;
    d.sp = MetersToPixels(scale, s);
    d.nv = nv;
    d.lg = lg;
    d.lgPx = MetersToPixels(scale, lg);
    return d;
}

StandSides standRows(int scale, double s, int b, int a)
{
    StandSides d = standRow(scale, s, 0, 0);
    d.shape = StandShape::Rows;
    d.na = b;
    d.nb = a;
    d.la = sideLength(d.na, s);
    d.lb = sideLength(d.nb, s);
    d.wa = MetersToPixels(scale, d.la);
    d.wb = MetersToPixels(scale, d.lb);
    return d;
}

std::optional<StandSides> standContour(int scale, double s, const QString& shape, const QStringList& intervals)
{
    StandSides d = standRow(scale, s, 0, 0);
    // A position past the end yields an empty string and toInt gives 0 for text that is no number,
    // so a missing interval becomes a count of 1, which is refused below for sides a and b.
    const auto count = [&intervals](int i) { return intervals.value(i).toInt() + 1; };
    const auto px = [scale](double m) { return MetersToPixels(scale, m); };
    if (shape == u"прямоугольник") {
        d.shape = StandShape::Rectangle;
        d.na = count(0);
        d.nb = count(1);
    } else if (shape == u"треугольник") {
        d.shape = StandShape::Triangle;
        d.na = d.nb = count(0);
    } else if (shape == u"трапеция") {
        d.shape = StandShape::Trapezium;
        d.na = count(0);
        d.nb = count(1);
        d.nc = count(2);
    } else if (shape == u"пятиугольник") {
        d.shape = StandShape::Pentagon;
        d.na = count(0);
        d.nb = count(1);
    } else if (shape == u"шестиугольник") {
        d.shape = StandShape::Hexagon;
        d.na = count(0);
        d.nb = count(1);
        d.nc = count(2);
        d.nd = count(3);
    } else {
        return std::nullopt;
    }
    if (d.na < 2 || d.nb < 2) return std::nullopt;
    d.la = sideLength(d.na, s);
    d.lb = sideLength(d.nb, s);
    d.lc = d.nc > 0 ? sideLength(d.nc, s) : 0;
    d.ld = d.nd > 0 ? sideLength(d.nd, s) : 0;
    // The triangle's lb holds its height, not a side, so wb becomes the drawn height: 3 electrodes
    // at 5 m give sin 60° * 10 = 8.66.
    if (d.shape == StandShape::Triangle) d.lb = num::round(std::sin(rad(60)) * (d.nb - 1) * s, 3);
    if (d.shape == StandShape::Trapezium) {
        if (d.lc <= 0) return std::nullopt;
        // Half the difference of the bases over the lateral side is the cosine of the base angle:
        // bases 10 and 5 with a lateral side of 5 give 0.5, so 60°. Beyond ±1 no such figure
        // closes and acos would return NaN.
        const double c = ((d.la - d.lb) / 2) / d.lc;
        if (c < -1 || c > 1) return std::nullopt;
        d.u = deg(std::acos(c));
        d.ht = num::round(std::sin(rad(d.u)) * d.lc, 3);
        d.wh = px(d.ht);
        d.st = num::round(std::sin(rad(d.u)) * s, 3);
    }
    if (d.shape == StandShape::Hexagon) {
        if (d.ld <= 0) return std::nullopt;
        // The angle of side d is taken from the horizontal, hence asin: b 10, c 5 and d 5 give
        // 30°.
        const double c = ((d.lb - d.lc) / 2) / d.ld;
        if (c < -1 || c > 1) return std::nullopt;
        d.u = deg(std::asin(c));
    }
    d.wa = px(d.la);
    d.wb = px(d.lb);
    d.wc = px(d.lc);
    d.wd = px(d.ld);
    return d;
}

bool slantedSideBroken(int w, int n, int sp, int dv, int maxPx)
{
    if (maxPx >= w) return false;
    // With maxPx 200, dv 4 and sp 80 the room is 100 - 2 - 4 = 94, enough for one spacing.
    return n == 2 || (n > 3 && half(maxPx) - half(dv) - 4 >= sp);
}

// With wb 300, maxPx 200 and dv 4 the limit is 24: wc 150 would keep 50 and passes, wc 120 would
// keep 20 and does not.
bool hexagonSideBMayBreak(int wb, int wc, int dv, int maxPx) { return !(maxPx < wb && wc + maxPx - wb < dv + 20); }

void trapeziumJoiningSlant(int wa, int wb, int wh, double& u, int& wc)
{
    const int e = half(wa - wb);
    if (e <= 0 || wh <= 0) return;
    u = deg(std::atan(double(wh) / e));
    wc = roundPx(wh / std::sin(rad(u)));
}

std::vector<int> midwayElectrodes(int x0, int w, int sp, int n, bool broken, int dv)
{
    std::vector<int> xs;
    // A step of zero would keep the two broken loops from ending.
    if (sp <= 0) return xs;
    if (!broken) {
        for (int i = 1; i <= n - 1; ++i) xs.push_back(x0 + half(sp) + (i - 1) * sp);
        return xs;
    }
    // Both loops walk from an end towards the middle, so the right half comes in falling order: x0
    // 10, w 200, sp 40 and dv 4 give 30, 70, 190, 150. The count n plays no part once the side is
    // broken.
    for (int x = x0 + half(sp); x < x0 + half(w) - half(dv) - 4; x += sp) xs.push_back(x);
    for (int x = x0 + w - half(sp); x > x0 + half(w) + half(dv) + 4; x -= sp) xs.push_back(x);
    return xs;
}

std::vector<int> centredElectrodes(int x0, int w, int wShort, int offset, int sp, int n, bool broken, int dv)
{
    std::vector<int> xs;
    if (sp <= 0) return xs;
    if (!broken) {
        for (int i = 1; i <= n; ++i) xs.push_back(x0 + half(w - wShort) + (i - 1) * sp);
        return xs;
    }
    for (int x = x0 + offset; x < x0 + half(w) - half(dv) - 4; x += sp) xs.push_back(x);
    for (int x = x0 + w - offset; x > x0 + half(w) + half(dv) + 4; x -= sp) xs.push_back(x);
    return xs;
}

std::vector<int> trapeziumLateralElectrodes(int x0, int wa, int sp, int nc, double u)
{
    std::vector<int> xs;
    const int step = roundPx(std::cos(rad(u)) * sp);
    // The first and last electrodes stand at the corners, so nc - 2 remain, added as mirrored
    // pairs; an nc of 2 gives none.
    for (int i = 1; i <= nc - 2; ++i) {
        xs.push_back(x0 + i * step);
        xs.push_back(x0 + wa - i * step);
    }
    return xs;
}

std::vector<int> hexagonDElectrodes(int x0, int wb, int sp, int nd, double u)
{
    std::vector<int> xs;
    if (sp <= 0) return xs;
    const int step = roundPx(std::sin(rad(u)) * sp);
    for (int i = 1; i <= nd - 2; ++i) {
        // Side b's electrodes are taken to stand at multiples of sp from x0, so the remainder
        // measures the distance to them: sp 40 at 30° gives a step of 20, where p = 20 stays and p
        // = 40 is dropped.
        const int p = i * step, r = p % sp;
        if (r < 3 || r > sp - 3) continue;
        xs.push_back(x0 + p);
        xs.push_back(x0 + wb - p);
    }
    return xs;
}

}  // namespace draw

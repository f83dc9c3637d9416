#include "GorSetNRanges.h"

#include "NumText.h"

#include <algorithm>
#include <cmath>

namespace gorsetn {

namespace {

// 34²: the density bound L/√S ≤ 34 squared.
constexpr double kDensity2 = 1156;

std::optional<Bounds> gorSetRoots(double a2, double b1, double c0)
{
    const double disc = b1 * b1 - 4 * a2 * c0;
    if (!(a2 > 0) || disc < 0) return std::nullopt;
    const double root = std::sqrt(disc);
    return Bounds{(-b1 - root) / (2 * a2), (-b1 + root) / (2 * a2)};
}

QString gorSetLabel(const std::optional<Bounds>& b)
{
    if (!b || !(b->lo <= b->hi) || !std::isfinite(b->lo) || !std::isfinite(b->hi)) return QStringLiteral("?");
    return u'(' + num::general(b->lo) + QStringLiteral(" .. ") + num::general(b->hi) + u')';
}

QString gorSetSideLabel(bool sideA, double a, double b, int ng, int nv, bool depth, double t, double he1)
{
    std::optional<Bounds> r = SideDensity(sideA, a, b, ng, nv);
    if (depth) {
        const Bounds d = SideDepth(he1 - t, (sideA ? b : a) * ng * nv);
        r = r ? Bounds{std::max(r->lo, d.lo), std::min(r->hi, d.hi)} : d;
    }
    if (r) r->hi = std::min(r->hi, 30.0);
    return gorSetLabel(r);
}

QString gorSetCountLabel(bool countG, double a, double b, int ng, int nv, bool depth, double t, double he1)
{
    std::optional<Bounds> r = CountDensity(countG, a, b, ng, nv);
    if (depth) {
        const Bounds d = CountDepth(he1 - t, a * b * (countG ? nv : ng));
        r = r ? Bounds{std::max(r->lo, d.lo), std::min(r->hi, d.hi)} : d;
    }
    return gorSetLabel(r);
}

}  // namespace

std::optional<Bounds> SideDensity(bool sideA, double a, double b, int ng, int nv)
{
    const double p = sideA ? ng * (nv + 1.0) : nv * (ng + 1.0);
    const double q = sideA ? b * nv * (ng + 1.0) : a * ng * (nv + 1.0);
    const double y = sideA ? b : a;
    std::optional<Bounds> r = gorSetRoots(p * p, 2 * p * q - kDensity2 * y * ng * nv, q * q);
    if (r) *r = {num::round(r->lo, 3), num::round(r->hi, 3)};
    return r;
}

std::optional<Bounds> CountDensity(bool countG, double a, double b, int ng, int nv)
{
    const int m = countG ? nv : ng;
    const double u = countG ? a * (m + 1.0) + b * m : b * (m + 1.0) + a * m;
    const double w = countG ? b * m : a * m;
    std::optional<Bounds> r = gorSetRoots(u * u, 2 * u * w - kDensity2 * a * b * m, w * w);
    if (r) *r = {std::ceil(r->lo), std::trunc(r->hi)};
    return r;
}

Bounds SideDepth(double d, double product)
{
    return {num::round(std::pow(d / 100, 2) / product, 3), num::round(std::pow(d / 0.00625, 2) / product, 3)};
}

Bounds CountDepth(double d, double product)
{
    return {std::ceil(std::pow(d / 100, 2) / product), std::trunc(num::round(std::pow(d / 0.00625, 2) / product, 5))};
}

QString RangeA(double a, double b, int ng, int nv, bool depth, double t, double he1)
{
    return gorSetSideLabel(true, a, b, ng, nv, depth, t, he1);
}

QString RangeB(double a, double b, int ng, int nv, bool depth, double t, double he1)
{
    return gorSetSideLabel(false, a, b, ng, nv, depth, t, he1);
}

QString RangeNg(double a, double b, int ng, int nv, bool depth, double t, double he1)
{
    return gorSetCountLabel(true, a, b, ng, nv, depth, t, he1);
}

QString RangeNv(double a, double b, int ng, int nv, bool depth, double t, double he1)
{
    return gorSetCountLabel(false, a, b, ng, nv, depth, t, he1);
}

QString RangeT(double a, double b, int ng, int nv, double he1)
{
    const double root = std::sqrt(a * b * ng * nv);
    Bounds r{num::round(he1 - 100 * root, 3), num::round(he1 - 0.00625 * root, 3)};
    if (r.lo < 0) r.lo = 0;
    return gorSetLabel(r);
}

}  // namespace gorsetn

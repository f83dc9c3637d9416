#include "GorSetNRanges.h"

#include "NumText.h"
#include "RangeHint.h"

#include <algorithm>
#include <functional>
#include <vector>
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

// A real interval to 3 decimals, each end rounded into it: the ends shown are values the
// conditions hold.
Bounds gorSetInward(const Bounds& b) { return {num::roundUp(b.lo, 3), num::roundDown(b.hi, 3)}; }

QString gorSetLabel(const std::optional<Bounds>& b)
{
    if (!b || !(b->lo <= b->hi) || !std::isfinite(b->lo) || !std::isfinite(b->hi)) return QStringLiteral("?");
    return u'(' + num::computed(b->lo) + QStringLiteral(" .. ") + num::computed(b->hi) + u')';
}

// A number as the form shows it through a mask, read back.
double gorSetShown(const char* mask, double v) { return num::parseOr(num::format(QLatin1String(mask), v), 0); }

bool gorSetWithin(double v, int decimals, double lo, double hi)
{
    const double x = num::round(v, decimals);
    return x >= lo && x <= hi;
}

// S and L of the grid as its fields show them, to 2 decimals.
struct GorSetArea {
    double s = 0, l = 0;
};
GorSetArea gorSetArea(double a, double b, double ng, double nv)
{
    return {num::round(a * b * ng * nv, 2), num::round(a * ng * (nv + 1) + b * nv * (ng + 1), 2)};
}

// Whether the checks of the grid by K take it as they read it: A and B to 4 decimals, L/√S "0.#####"
// within 4 .. 34, with `depth` (H1э − T)/√S "0.#######" within 0,00625 .. 100.
bool gorSetTakes(double a, double b, double ng, double nv, bool depth, double t, double he1)
{
    if (!(a > 0 && b > 0 && ng >= 1 && nv >= 1) || num::round(a, 4) > 30 || num::round(b, 4) > 30) return false;
    const GorSetArea g = gorSetArea(a, b, ng, nv);
    if (!(g.s > 0)) return false;
    const double root = std::sqrt(g.s);
    if (!gorSetWithin(gorSetShown("0.#####", g.l / root), 5, 4, 34)) return false;
    return !depth || gorSetWithin(gorSetShown("0.#######", (he1 - t) / root), 7, 0.00625, 100);
}

// The interval of one input from the bounds of the conditions unrounded: the last values (of 3
// decimals, a count whole) the checks take for the others, the input's own value within where
// they take it.
std::optional<Bounds> gorSetTaken(const std::optional<Bounds>& r, int decimals, double own,
                                  const std::function<bool(double)>& takes)
{
    if (!r || !std::isfinite(r->lo) || !std::isfinite(r->hi)) return r;
    const rangehint::Span x = rangehint::takenSpan(r->lo, r->hi, decimals, takes, takes(own) ? std::optional(own) : std::nullopt);
    return Bounds{x.lo, x.hi};
}

QString gorSetSideLabel(bool sideA, double a, double b, int ng, int nv, bool depth, double t, double he1)
{
    std::optional<Bounds> r = SideDensity(sideA, a, b, ng, nv);
    if (depth) {
        const Bounds d = SideDepth(he1 - t, (sideA ? b : a) * ng * nv);
        r = r ? Bounds{std::max(r->lo, d.lo), std::min(r->hi, d.hi)} : d;
    }
    if (r) r->hi = std::min(r->hi, 30.0);
    r = gorSetTaken(r, 3, sideA ? a : b, [&](double x) {
        return sideA ? gorSetTakes(x, b, ng, nv, depth, t, he1) : gorSetTakes(a, x, ng, nv, depth, t, he1);
    });
    return gorSetLabel(r);
}

QString gorSetCountLabel(bool countG, double a, double b, int ng, int nv, bool depth, double t, double he1)
{
    std::optional<Bounds> r = CountDensity(countG, a, b, ng, nv);
    if (depth) {
        const Bounds d = CountDepth(he1 - t, a * b * (countG ? nv : ng));
        r = r ? Bounds{std::max(r->lo, d.lo), std::min(r->hi, d.hi)} : d;
    }
    r = gorSetTaken(r, 0, countG ? ng : nv, [&](double n) {
        return countG ? gorSetTakes(a, b, n, nv, depth, t, he1) : gorSetTakes(a, b, ng, n, depth, t, he1);
    });
    return gorSetLabel(r);
}

}  // namespace

std::optional<Bounds> SideDensity(bool sideA, double a, double b, int ng, int nv)
{
    const double p = sideA ? ng * (nv + 1.0) : nv * (ng + 1.0);
    const double q = sideA ? b * nv * (ng + 1.0) : a * ng * (nv + 1.0);
    const double y = sideA ? b : a;
    std::optional<Bounds> r = gorSetRoots(p * p, 2 * p * q - kDensity2 * y * ng * nv, q * q);
    if (r) *r = gorSetInward(*r);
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
    return gorSetInward({std::pow(d / 100, 2) / product, std::pow(d / 0.00625, 2) / product});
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

QString RangeT(double a, double b, int ng, int nv, double he1, double cap)
{
    const double root = std::sqrt(a * b * ng * nv);
    std::optional<Bounds> r = gorSetInward({he1 - 100 * root, he1 - 0.00625 * root});
    r = gorSetTaken(r, 3, r->lo, [&](double t) { return gorSetTakes(a, b, ng, nv, true, t, he1); });
    if (r->lo < 0) r->lo = 0;
    if (cap > 0) r->hi = std::min(r->hi, cap);
    return gorSetLabel(r);
}

QString RangeTWithoutModel(double cap) { return cap > 0 ? gorSetLabel(Bounds{0, cap}) : QStringLiteral("?"); }

namespace {

// The narrowest of the intervals formed: the greatest lower and the smallest upper end.
void gorSetN1Narrow(std::optional<Bounds>& r, const Bounds& b)
{
    r = r ? Bounds{std::max(r->lo, b.lo), std::min(r->hi, b.hi)} : b;
}

// The interval of a side or a count whose partners multiply to `product`, by the depth, the
// diameter and the T/√S conditions (each squared ratio over the product).
std::vector<Bounds> gorSetN1Ratios(const Inputs1& in, double product)
{
    std::vector<Bounds> sets;
    const auto sq = [](double x) { return x * x; };
    if (in.tOk && in.he1Ok) sets.push_back({sq((in.he1 - in.t) / 0.1) / product, sq((in.he1 - in.t) / 0.005) / product});
    if (in.dOk) sets.push_back({sq(in.d / 0.002) / product, sq(in.d / 0.000125) / product});
    if (in.tOk) sets.push_back({sq(in.t / 0.2) / product, sq(in.t / 0.001) / product});
    return sets;
}

// Whether the checks of method 1 take the grid as they read them (each set of bounds where its
// inputs are valid): A and B to 4 decimals, m to 3 within 1 .. 16, D/√S "0.########", T/√S
// "0.#####" and (H1э − T)/√S "0.#######" within their ranges.
bool gorSetN1Takes(const Inputs1& in)
{
    if (!(in.a > 0 && in.b > 0 && in.ng >= 1 && in.nv >= 1) || num::round(in.a, 4) > 30 || num::round(in.b, 4) > 30)
        return false;
    const GorSetArea g = gorSetArea(in.a, in.b, in.ng, in.nv);
    if (!(g.s > 0)) return false;
    const double root = std::sqrt(g.s);
    if (!gorSetWithin(num::round(g.l / (2 * root) - 1, 3), 4, 1, 16)) return false;
    if (in.dOk && !gorSetWithin(gorSetShown("0.########", in.d / root), 8, 0.000125, 0.002)) return false;
    if (in.tOk && !gorSetWithin(gorSetShown("0.#####", in.t / root), 5, 0.001, 0.2)) return false;
    return !(in.tOk && in.he1Ok) || gorSetWithin(gorSetShown("0.#######", (in.he1 - in.t) / root), 7, 0.005, 0.1);
}

// The interval of one input of method 1 (`input` of `in`) made the last values the checks take.
std::optional<Bounds> gorSetN1Taken(const std::optional<Bounds>& r, const Inputs1& in, double Inputs1::*input, int decimals)
{
    return gorSetTaken(r, decimals, in.*input, [&](double x) {
        Inputs1 v = in;
        v.*input = x;
        return gorSetN1Takes(v);
    });
}

QString gorSetN1Side(bool sideA, const Inputs1& in)
{
    if (!((sideA ? in.bOk : in.aOk) && in.ngOk && in.nvOk)) return QStringLiteral("?");
    std::optional<Bounds> r = SideDensity(sideA, in.a, in.b, int(in.ng), int(in.nv));
    for (const Bounds& b : gorSetN1Ratios(in, (sideA ? in.b : in.a) * in.ng * in.nv))
        gorSetN1Narrow(r, gorSetInward(b));
    if (r) r->hi = std::min(r->hi, 30.0);
    return gorSetLabel(gorSetN1Taken(r, in, sideA ? &Inputs1::a : &Inputs1::b, 3));
}

QString gorSetN1Count(bool countG, const Inputs1& in)
{
    if (!(in.aOk && in.bOk && (countG ? in.nvOk : in.ngOk))) return QStringLiteral("?");
    const double m = countG ? in.nv : in.ng;
    const double k = countG ? in.a * (m + 1) + in.b * m : in.b * (m + 1) + in.a * m;
    const double w = countG ? in.b * m : in.a * m;
    std::optional<Bounds> r = gorSetRoots(k * k, 2 * k * w - kDensity2 * in.a * in.b * m, w * w);
    if (r) *r = {std::ceil(num::round(r->lo, 5)), std::trunc(r->hi)};
    for (const Bounds& b : gorSetN1Ratios(in, in.a * in.b * m))
        gorSetN1Narrow(r, {std::ceil(num::round(b.lo, 5)), std::trunc(num::round(b.hi, 5))});
    return gorSetLabel(gorSetN1Taken(r, in, countG ? &Inputs1::ng : &Inputs1::nv, 0));
}

}  // namespace

QString Range1A(const Inputs1& in) { return gorSetN1Side(true, in); }
QString Range1B(const Inputs1& in) { return gorSetN1Side(false, in); }
QString Range1Ng(const Inputs1& in) { return gorSetN1Count(true, in); }
QString Range1Nv(const Inputs1& in) { return gorSetN1Count(false, in); }

QString Range1T(const Inputs1& in)
{
    if (!(in.aOk && in.bOk && in.ngOk && in.nvOk)) return QStringLiteral("?");
    const double root = std::sqrt(in.a * in.b * in.ng * in.nv);
    std::optional<Bounds> r = gorSetInward({0.001 * root, 0.2 * root});
    if (in.he1Ok) {
        const Bounds b = gorSetInward({in.he1 - 0.1 * root, in.he1 - 0.005 * root});
        gorSetN1Narrow(r, {std::max(b.lo, 0.0), b.hi});
    }
    if (in.tOk) r = gorSetN1Taken(r, in, &Inputs1::t, 3);
    if (r && r->lo < 0) r->lo = 0;
    return gorSetLabel(r);
}

}  // namespace gorsetn

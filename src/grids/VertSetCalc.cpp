#include "VertSetCalc.h"

#include "CoefLookup.h"
#include "GridVertCalc.h"
#include "NumText.h"
#include "RangeHint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace vertset {

namespace {

double r3(double x) { return num::round(x, 3); }
// A bound of a range hint to 3 decimals, rounded into the range: the bound shown is a value the
// conditions hold.
double r3up(double x) { return num::roundUp(x, 3); }
double r3down(double x) { return num::roundDown(x, 3); }
double readBack(const char* mask, double v) { return num::parseOr(num::format(QLatin1String(mask), v), 0); }
QString g(double x) { return num::computed(x); }
bool vertsetWithin4(double v, double lo, double hi) { return num::round(v, 4) >= lo && num::round(v, 4) <= hi; }

QString vertsetInterval(double lo, double hi)
{
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {};  // a length of next to nothing: no count to give
    if (hi < lo) return QStringLiteral("?");
    return u'(' + g(lo) + QStringLiteral(" .. ") + g(hi) + u')';
}

// With the rods counted from the grid (Nв = 2·Na + 2·Nb) c/Lв = (Na·a + Nb·b)/((Na + Nb)·Lв):
// it moves from b/Lв towards a/Lв as the count Na along a grows, so 1 <= c/Lв <= 4 bounds Na
// from below, from above or not at all (an infinite `hi`); a bound the count cannot meet gives
// an infinite `lo`.
void vertsetAutomaticCount(double a, double b, double nOther, double lv, double& lo, double& hi)
{
    const auto atLeast = [&](double k, double m) {  // k·Na >= m
        if (k > 0) lo = std::max(lo, std::ceil(r3(m / k)));
        else if (k < 0) hi = std::min(hi, std::trunc(num::round(m / k, 5)));
        else if (m > 0) lo = std::numeric_limits<double>::infinity();
    };
    atLeast(a - lv, nOther * (lv - b));
    atLeast(4 * lv - a, nOther * (b - 4 * lv));
}

// "(lo .. hi)", "(lo .. )" without an upper bound, "?" when none is left.
QString vertsetCountInterval(double lo, double hi)
{
    if (std::isinf(lo) || hi < lo) return QStringLiteral("?");
    return std::isinf(hi) ? u'(' + g(lo) + QStringLiteral(" .. )") : vertsetInterval(lo, hi);
}

}  // namespace

// The form's conditions in the order its check shows them; p1p2 and htl not a number: not
// known yet (a fitting step before the model), not checked.
QString ConditionMessageK(double a, double b, double totn, double p1p2, double cLv, double htl, bool two)
{
    if (num::round(a, 4) > 30) return QStringLiteral("Ошибка. Длина ячейки горизонтальной сетки A не должна превышать 30 м.");
    if (num::round(b, 4) > 30) return QStringLiteral("Ошибка. Ширина ячейки горизонтальной сетки B не должна превышать 30 м.");
    if (num::round(totn, 4) > 0.5)
        return QStringLiteral("Ошибка. Относительная глубина заложения заземляющего устройства Тотн. должна быть в пределах "
                              "от 0 до 0,5.");
    if (!std::isnan(p1p2) && !vertsetWithin4(p1p2, 0.125, 10))
        return two ? QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                    "двухслойного грунта p1/p2 должно быть в пределах от 0,125 до 10.")
                   : QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                    "двухслойной модели земли p1э/p2э должно быть в пределах от 0,125 до 10.");
    if (!vertsetWithin4(cLv, 1, 4))
        return QStringLiteral("Ошибка. Отношение среднего расстояния между вертикальными электродами к длине "
                              "вертикального электрода c/Lв должно быть в пределах от 1 до 4.");
    if (!std::isnan(htl) && (num::round(htl, 5) < 0.025 || num::round(htl, 5) > 1))
        return two ? QStringLiteral("Ошибка. Относительная глубина заложения вертикального электрода (H1-T)/Lв должна "
                                    "быть в пределах от 0,025 до 1.")
                   : QStringLiteral("Ошибка. Относительная глубина заложения вертикального электрода (H1э-T)/Lв "
                                    "должна быть в пределах от 0,025 до 1.");
    return {};
}


Geometry geometry(const Grid& g, int decimals, int cLvDecimals)
{
    Geometry r;
    r.s = num::round(g.a * g.b * g.na * g.nb, decimals);
    r.lg = num::round(g.a * g.na * (g.nb + 1) + g.b * g.nb * (g.na + 1), decimals);
    const double c = 2 * (g.a * g.na + g.b * g.nb) / g.nv;
    r.c = r3(c);
    r.cExact = c;
    r.cLv = num::round(c / g.lv, cLvDecimals);
    // An area that comes out 0 at its decimals has no relative depth (the checks refuse it).
    r.totn = r.s > 0 ? num::round((g.lv + g.t) / std::sqrt(r.s), 4) : std::numeric_limits<double>::infinity();
    return r;
}

double Frequency(double s, double lg) { return r3(lg / (2 * std::sqrt(s)) - 1); }

double KOfDepth(double totn)
{
    return num::round(totn, 4) <= 0.1 ? 0.444 - 0.84 * totn : 0.385 - 0.25 * totn;
}

namespace {

// What of ρ2э and S comes out 0 at its decimals, which the formulas divide by; empty when neither.
QString vertsetZero(double pe2, double s)
{
    if (!(pe2 > 0))
        return QStringLiteral("эквивалентное удельное сопротивление нижнего слоя двухслойной модели р2э");
    if (!(s > 0)) return QStringLiteral("значение площади сетки S");
    return {};
}

}  // namespace

KResult ComputeK(double pe1, double pe2, double he1, const Grid& g, const Geometry& geo)
{
    KResult k;
    k.zero = vertsetZero(pe2, geo.s);
    if (!k.zero.isEmpty()) return k;
    k.p1p2 = readBack("0.###", pe1 / pe2);
    k.htl = readBack("0.###", (he1 - g.t) / g.lv);
    // The table's keys by name: ρ1э/ρ2э, c/Lв, (H1э − T)/Lв.
    const coef::Result c = coef::InterpolateHorSetVert1(k.p1p2, geo.cLv, k.htl);
    if (!c.value) {
        k.problem = c.problem;
        return k;
    }
    k.pep2 = *c.value;
    k.pe = num::parseOr(num::format(QStringLiteral("0.##"), pe2 * k.pep2), 0);  // "0.##", read back for R
    k.r = num::round(KOfDepth(geo.totn) * k.pe / std::sqrt(geo.s) + k.pe / (geo.lg + g.nv * g.lv), 3);
    return k;
}

double SimilarityCoefficient(double diameter, double s) { return r3(0.233 - 0.183 * std::log10(diameter / std::sqrt(s))); }

Method1Result ComputeMethod1(double pe1, double pe2, double he1, const Grid& g, double s, double m, double cLv,
                             double lvS, double tS, double diameter)
{
    Method1Result r;
    r.zero = vertsetZero(pe2, s);
    if (!r.zero.isEmpty()) return r;
    r.p1p2 = num::round(pe1 / pe2, 5);
    r.htl = num::round((he1 - g.t) / g.lv, 5);
    r.ap = SimilarityCoefficient(diameter, s);
    const coef::Result d = coef::InterpolateVertSet1D(lvS, cLv, m);
    const coef::Result dh = coef::InterpolateVertSet1DH(tS, cLv);
    const coef::Result pe = coef::InterpolateVertSet1Pe(r.p1p2, cLv, r.htl);
    for (const coef::Result* x : {&d, &dh, &pe})
        if (!x->value) {
            r.problem = x->problem;
            return r;
        }
    r.d = *d.value;
    r.dh = *dh.value;
    r.pep2 = *pe.value;
    r.pe = num::parseOr(num::format(QStringLiteral("0.##"), r.pep2 * pe2), 0);  // "0.##", read back for R
    r.r = num::round(r.ap * r.d * r.dh * r.pe / std::sqrt(s), 2);
    return r;
}

QString Method1Problem(const Method1Values& v)
{
    const auto within = [](double x, double lo, double hi, int decimals) {
        const double r = num::round(x, decimals);
        return r >= num::round(lo, decimals) && r <= num::round(hi, decimals);
    };
    if (!within(v.p1p2, 0.0625, 10, 5))
        return v.twoLayers ? QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                            "двухслойного грунта p1/p2 должно быть в пределах от 0,0625 до 10.")
                           : QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                            "двухслойной модели земли p1э/p2э должно быть в пределах от 0,0625 до 10.");
    if (num::round(v.a, 4) > 30) return QStringLiteral("Ошибка. Длина ячейки горизонтальной сетки A не должна превышать 30 м.");
    if (num::round(v.b, 4) > 30) return QStringLiteral("Ошибка. Ширина ячейки горизонтальной сетки B не должна превышать 30 м.");
    if (!within(v.m, 1, 16, 4))
        return QStringLiteral("Ошибка. Расчетное число ячеек на сторону горизонтальной сетки m должно быть в пределах от 1 до 16.");
    if (!within(v.cLv, 1, 4, 5))
        return QStringLiteral("Ошибка. Отношение среднего расстояния между вертикальными электродами к длине вертикального "
                              "электрода c/Lв должно быть в пределах от 1 до 4.");
    if (!within(v.lvS, 0.0312, 0.5, 6))
        return QStringLiteral("Ошибка. Отношение длины вертикального электрода к корню квадратному из площади горизонтальной "
                              "сетки Lв/Корень(S) должно быть в пределах от 0.0312 до 0,5.");
    if (!within(v.tS, 0.001, 0.1, 5))
        return QStringLiteral("Ошибка. Отношение глубины заложения горизонтальной сетки к корню квадратному из ее площади "
                              "T/Корень(S) должно быть в пределах от 0.001 до 0,1.");
    if (!within(v.htl, 0.025, 1, 5))
        return v.twoLayers ? QStringLiteral("Ошибка. Относительная глубина заложения вертикального электрода (H1-T)/Lв должна быть "
                                            "в пределах от 0,025 до 1.")
                           : QStringLiteral("Ошибка. Относительная глубина заложения вертикального электрода (H1э-T)/Lв должна "
                                            "быть в пределах от 0,025 до 1.");
    return QString();
}

// --- range labels of the grid by K ----------------------------------------------------------

namespace {

// Whether the checks take the grid as the form shows it (S, Lг and c to 3 decimals, c/Lв to 5,
// Тотн to 4; Nв from the counts where `automaticCount`; (H1 − T)/Lв to 5 with `h1` > 0): by K, or
// by method 1 (m, Lв/√S and T/√S as its fields show them).
bool vertsetTakes(Grid g, bool automaticCount, double h1, bool method1)
{
    if (automaticCount) g.nv = 2 * g.na + 2 * g.nb;
    if (!(g.a > 0 && g.b > 0 && g.na >= 1 && g.nb >= 1 && g.lv > 0 && g.nv > 0 && g.t >= 0)) return false;
    const Geometry geo = geometry(g);
    if (!(geo.s > 0)) return false;
    const bool two = h1 > 0;
    if (!method1) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return ConditionMessageK(g.a, g.b, geo.totn, nan, geo.cLv, two ? num::round((h1 - g.t) / g.lv, 5) : nan, two).isEmpty();
    }
    const double root = std::sqrt(geo.s);
    Method1Values v{1, g.a, g.b, Frequency(geo.s, geo.lg), geo.cLv, num::round(g.lv / root, 6), num::round(g.t / root, 5),
                    two ? (h1 - g.t) / g.lv : 0.5, two};
    return Method1Problem(v).isEmpty();
}

// The bounds of one input from those of the conditions unrounded: the last values (`decimals`)
// the checks take for the others, the input's own value within where they take it. An infinite
// bound stays as it is.
void vertsetTaken(double& lo, double& hi, int decimals, const Grid& g, double Grid::*input, bool automaticCount, double h1,
                  bool method1)
{
    const auto takes = [&](double x) {
        Grid v = g;
        v.*input = x;
        return vertsetTakes(v, automaticCount, h1, method1);
    };
    const std::optional<double> own = takes(g.*input) ? std::optional(g.*input) : std::nullopt;
    // A value the checks take where the conditions unrounded leave none (c/Lв a hair below 1
    // reads 1): the search starts from it.
    if (own) {
        if (!std::isfinite(lo) || lo > *own) lo = *own;
        if (std::isfinite(hi) && hi < *own) hi = *own;
    }
    if (std::isfinite(lo) && std::isfinite(hi)) {
        const rangehint::Span r = rangehint::takenSpan(lo, hi, decimals, takes, own);
        lo = r.lo, hi = r.hi;
    } else if (std::isfinite(lo)) {
        lo = rangehint::leastTaken(lo, decimals, takes, own);
    }
}

}  // namespace

QString RangeA(const Grid& x)
{
    double lo = r3up(std::pow((x.lv + x.t) / 0.5, 2) / (x.na * x.b * x.nb));
    lo = std::max(lo, r3up((x.lv * x.nv - 2 * x.b * x.nb) / (2 * x.na)));
    double hi = std::min(r3down((4 * x.lv * x.nv - 2 * x.b * x.nb) / (2 * x.na)), 30.0);
    vertsetTaken(lo, hi, 3, x, &Grid::a, false, 0, false);
    return vertsetInterval(lo, hi);
}

QString RangeB(const Grid& x) { return RangeA({x.b, x.a, x.nb, x.na, x.t, x.lv, x.nv}); }

QString RangeNa(const Grid& x, bool automaticCount)
{
    double lo = std::max(std::ceil(r3(std::pow((x.lv + x.t) / 0.5, 2) / (x.a * x.b * x.nb))), 1.0);
    if (automaticCount) {
        // Nв follows the count: the bounds of c/Lв are those of Na itself, not of today's Nв.
        double hi = std::numeric_limits<double>::infinity();
        vertsetAutomaticCount(x.a, x.b, x.nb, x.lv, lo, hi);
        vertsetTaken(lo, hi, 0, x, &Grid::na, true, 0, false);
        return vertsetCountInterval(lo, hi);
    }
    lo = std::max(lo, std::ceil(r3((x.lv * x.nv - 2 * x.b * x.nb) / (2 * x.a))));
    double hi = std::trunc(num::round((4 * x.lv * x.nv - 2 * x.b * x.nb) / (2 * x.a), 5));
    vertsetTaken(lo, hi, 0, x, &Grid::na, false, 0, false);
    return vertsetInterval(lo, hi);
}

QString RangeNb(const Grid& x, bool automaticCount) { return RangeNa({x.b, x.a, x.nb, x.na, x.t, x.lv, x.nv}, automaticCount); }

QString RangeT(const Grid& x, double h1)
{
    double lo = 0;
    double hi = r3down(0.5 * std::sqrt(x.na * x.a * x.nb * x.b) - x.lv);
    if (h1 > 0) {
        if (r3(h1 - x.lv) > 0) lo = r3up(h1 - x.lv);
        hi = std::min(hi, r3down(h1 - 0.025 * x.lv));
    }
    vertsetTaken(lo, hi, 3, x, &Grid::t, false, h1, false);
    return vertsetInterval(std::max(lo, 0.0), hi);
}

QString RangeLv(const Grid& x, double h1)
{
    double lo = r3up((x.na * x.a + x.nb * x.b) / (2 * x.nv));
    double hi = std::min(r3down(0.5 * std::sqrt(x.na * x.a * x.nb * x.b) - x.t), r3down(2 * (x.na * x.a + x.nb * x.b) / x.nv));
    if (h1 > 0) {
        lo = std::max(lo, r3up(h1 - x.t));
        hi = std::min(hi, r3down((h1 - x.t) / 0.025));
    }
    vertsetTaken(lo, hi, 3, x, &Grid::lv, false, h1, false);
    return vertsetInterval(lo, hi);
}

QString RangeNv(const Grid& x)
{
    const double p = 2 * (x.na * x.a + x.nb * x.b);
    double lo = std::ceil(r3(p / (4 * x.lv))), hi = std::trunc(num::round(p / x.lv, 3));
    vertsetTaken(lo, hi, 0, x, &Grid::nv, false, 0, false);
    return vertsetInterval(lo, hi);
}

// --- range labels of method 1 -------------------------------------------------------------------

namespace {

// The roots of q2·x² + q1·x + q0 (none when the discriminant is negative).
bool vertsetRoots(double q2, double q1, double q0, double& lo, double& hi)
{
    const double disc = q1 * q1 - 4 * q2 * q0;
    if (disc < 0 || q2 == 0) return false;
    const double a = (-q1 - std::sqrt(disc)) / (2 * q2), b = (-q1 + std::sqrt(disc)) / (2 * q2);
    lo = std::min(a, b);
    hi = std::max(a, b);
    return true;
}

// A or B of method 1: `x` the side sought, `y` the other with its count `ny`, `nx` the count
// along `x`. The quadratic comes from m ≤ 16.
QString vertset1Side(double Grid::*side, double nx, double ny, double y, const Grid& g, double q2, double q1, double q0)
{
    std::vector<double> los, his;
    double rlo = 0, rhi = 0;
    if (vertsetRoots(q2, q1, q0, rlo, rhi)) {
        los.push_back(r3up(rlo));
        his.push_back(r3down(rhi));
    }
    const double div = nx * y * ny;
    los.push_back(r3up(std::pow(g.t / 0.1, 2) / div));
    his.push_back(r3down(std::pow(g.t / 0.001, 2) / div));
    if (g.lv > 0) {
        los.push_back(r3up(std::pow(g.lv / 0.5, 2) / div));
        his.push_back(r3down(std::pow(g.lv / 0.0312, 2) / div));
        if (g.nv > 0) {
            los.push_back(r3up((g.lv * g.nv - 2 * y * ny) / (2 * nx)));
            his.push_back(r3down((4 * g.lv * g.nv - 2 * y * ny) / (2 * nx)));
        }
    }
    double lo = *std::max_element(los.begin(), los.end());
    double hi = std::min(*std::min_element(his.begin(), his.end()), 30.0);
    vertsetTaken(lo, hi, 3, g, side, false, 0, true);
    return vertsetInterval(lo, hi);
}

QString vertset1Count(double Grid::*count, double a, double b, double nOther, const Grid& g, bool automaticCount)
{
    // The count along a (cells of side a), the other count with cells b.
    std::vector<double> los{1}, his;
    const double p = a * (nOther + 1) + b * nOther;
    double rlo = 0, rhi = 0;
    if (vertsetRoots(p * p, 2 * p * b * nOther - 1156 * a * b * nOther, b * b * nOther * nOther, rlo, rhi)) {
        los.push_back(std::ceil(r3(rlo)));
        his.push_back(std::trunc(rhi));
    }
    const double div = a * b * nOther;
    los.push_back(std::ceil(r3(std::pow(g.t / 0.1, 2) / div)));
    his.push_back(std::trunc(r3(std::pow(g.t / 0.001, 2) / div)));
    if (g.lv > 0) {
        los.push_back(std::ceil(r3(std::pow(g.lv / 0.5, 2) / div)));
        his.push_back(std::trunc(r3(std::pow(g.lv / 0.0312, 2) / div)));
        if (automaticCount) {
            double lo = 1, hi = std::numeric_limits<double>::infinity();
            vertsetAutomaticCount(a, b, nOther, g.lv, lo, hi);
            los.push_back(lo);
            if (!std::isinf(hi)) his.push_back(hi);
        } else if (g.nv > 0) {
            los.push_back(std::ceil(r3((g.lv * g.nv - 2 * b * nOther) / (2 * a))));
            his.push_back(std::trunc(r3((4 * g.lv * g.nv - 2 * b * nOther) / (2 * a))));
        }
    }
    double lo = *std::max_element(los.begin(), los.end()), hi = *std::min_element(his.begin(), his.end());
    vertsetTaken(lo, hi, 0, g, count, automaticCount, 0, true);
    return vertsetInterval(lo, hi);
}

}  // namespace

QString Range1A(const Grid& x)
{
    const double q2 = x.na * x.na * (x.nb + 1) * (x.nb + 1);
    const double q1 = 2 * x.na * (x.nb + 1) * x.b * x.nb * (x.na + 1) - 1156 * x.b * x.na * x.nb;
    const double q0 = x.b * x.b * x.nb * x.nb * (x.na + 1) * (x.na + 1);
    return vertset1Side(&Grid::a, x.na, x.nb, x.b, x, q2, q1, q0);
}

QString Range1B(const Grid& x)
{
    const double q2 = x.nb * x.nb * (x.na + 1) * (x.na + 1);
    const double q1 = 2 * x.a * x.na * (x.nb + 1) * x.nb * (x.na + 1) - 1156 * x.a * x.na * x.nb;
    const double q0 = x.a * x.a * x.na * x.na * (x.nb + 1) * (x.nb + 1);
    return vertset1Side(&Grid::b, x.nb, x.na, x.a, x, q2, q1, q0);
}

QString Range1Na(const Grid& x, bool automaticCount) { return vertset1Count(&Grid::na, x.a, x.b, x.nb, x, automaticCount); }
QString Range1Nb(const Grid& x, bool automaticCount) { return vertset1Count(&Grid::nb, x.b, x.a, x.na, x, automaticCount); }

QString Range1T(const Grid& x, double h1)
{
    const double root = std::sqrt(x.na * x.a * x.nb * x.b);
    double lo = r3up(root * 0.001), hi = r3down(root * 0.1);
    if (h1 > x.t && h1 > 0) {
        lo = std::max(lo, std::max(0.0, r3up(h1 - x.lv)));
        hi = std::min(hi, r3down(h1 - 0.025 * x.lv));
    }
    vertsetTaken(lo, hi, 3, x, &Grid::t, false, h1 > x.t ? h1 : 0, true);
    if (lo <= 0) return hi < 0 ? QStringLiteral("?") : QStringLiteral("(0 .. ") + g(hi) + u')';
    return vertsetInterval(lo, hi);
}

QString Range1Lv(const Grid& x, double h1)
{
    const double root = std::sqrt(x.na * x.a * x.nb * x.b), p = x.na * x.a + x.nb * x.b;
    double lo = r3up(root * 0.0312), hi = r3down(root * 0.5);
    if (x.nv > 0) {
        lo = std::max(lo, r3up(p / (2 * x.nv)));
        hi = std::min(hi, r3down(2 * p / x.nv));
    }
    if (h1 > x.t && h1 > 0) {
        lo = std::max(lo, r3up(h1 - x.t));
        hi = std::min(hi, r3down((h1 - x.t) / 0.025));
    }
    vertsetTaken(lo, hi, 3, x, &Grid::lv, false, h1 > x.t ? h1 : 0, true);
    return vertsetInterval(lo, hi);
}

QString Range1Nv(const Grid& x)
{
    const double p = x.na * x.a + x.nb * x.b;
    double lo = std::ceil(r3(p / (2 * x.lv))), hi = std::trunc(r3(2 * p / x.lv));
    vertsetTaken(lo, hi, 0, x, &Grid::nv, false, 0, true);
    return vertsetInterval(lo, hi);
}

}  // namespace vertset

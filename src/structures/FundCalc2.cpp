/*
 * Looks up the two table coefficients for a foundation in two-layer soil and forms its resistance,
 * then serves the form around that result. The limits in CRange and the ratio bounds repeated here
 * drive three things that must agree: the test in Applicable, the hints of the Range functions and
 * the corrections of the Link functions. Tests and hints both go through Within, so a value at the
 * edge of a hint also passes the test.
 */
#include "FundCalc2.h"

#include "CoefLookup.h"
#include "NumText.h"
#include "RangeHint.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace fund2 {

namespace {

// A bound as the hints show it: 5 decimals.
double fund2Bound(double v) { return num::round(v, 5); }

QString fund2Hint(const QString& symbol, double lo, double hi, bool mayCross)
{
    lo = fund2Bound(lo);
    hi = fund2Bound(hi);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {};
    // Bounds can cross where they come from different sizes, as for Lв and a2. The other ranges
    // scale one size and pass false.
    if (mayCross && lo > hi) return QStringLiteral("?");
    return u'(' + num::general(lo) + QStringLiteral("<=") + symbol + QStringLiteral("<=") + num::general(hi) + u')';
}

// The upper bound is applied last, so it wins if the two cross.
double fund2Between(double y, double lo, double hi) { return Lower(Raise(y, lo), hi); }

}  // namespace

double Resistance(double peP2, double kf, double ro2, double lv) { return num::round(peP2 * kf * ro2 / lv, 2); }

Result Compute(Type type, const Inputs& in)
{
    Result res;
    res.ro1 = num::roundVisible(in.ro01 * in.k1, 5);
    res.ro2 = num::roundVisible(in.ro02 * in.k2, 5);
    const double p = num::round(res.ro1 / res.ro2, 3);
    const auto ratio = [&in](double x) { return num::round(x / in.lv, 3); };
    const coef::Result pe = coef::InterpolateVert2Land(p, ratio(in.h));
    // A failed lookup ends the calculation with r still 0. When the second one fails, ro1, ro2 and
    // peP2 are already filled, so problem is what tells a finished result.
    if (!pe.value) {
        res.problem = pe.problem;
        return res;
    }
    res.peP2 = *pe.value;
    coef::Result kf;
    switch (type) {
    case Type::SingleStand: kf = coef::InterpolateKf1(ratio(in.c)); break;
    case Type::FourStands: kf = coef::InterpolateKf4(ratio(in.a1), ratio(in.c)); break;
    case Type::FourFootings: kf = coef::InterpolateKf4gr(ratio(in.a2), num::round(in.a2 / in.a1, 3), ratio(in.c)); break;
    }
    if (!kf.value) {
        res.problem = kf.problem;
        return res;
    }
    res.kf = *kf.value;
    res.r = Resistance(res.peP2, res.kf, res.ro2, in.lv);
    return res;
}

QString CalculationLine(const QString& peP2, const QString& kf, const QString& ro2, const QString& lv, const QString& r)
{
    return QStringLiteral("R = ") + peP2 + QStringLiteral(" * ") + kf + QStringLiteral(" * ") + ro2 + u'/' + lv
           + QStringLiteral(" = ") + r + QStringLiteral(" Ом");
}

bool Within(double ratio, double lo, double hi)
{
    const double v = num::round(ratio, 4);
    return v >= num::round(lo, 4) && v <= num::round(hi, 4);
}

Bounds CRange(Type type)
{
    switch (type) {
    case Type::FourStands: return {0.02, 0.07};
    case Type::FourFootings: return {0.08, 0.22};
    default: return {0.02, 0.2};
    }
}

QString RatioRefusal(double ro1, double ro2)
{
    const double p = num::round(ro1 / ro2, 3);
    if (p >= 1 && p <= 50) return {};
    return QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно быть в "
                          "пределах от 1 до 50.");
}

bool Applicable(Type type, const Inputs& in, double l)
{
    // Must come first: the ratios below divide by Lв and by the lower layer's resistivity.
    if (in.lv <= 0 || in.ro02 * in.k2 <= 0) return false;
    if (!Within(in.ro01 * in.k1 / (in.ro02 * in.k2), 1, 50)) return false;
    if (!Within(in.h / in.lv, 0.2, 1.25)) return false;
    if (num::round(in.lv, 4) > num::round(l, 4)) return false;
    const Bounds c = CRange(type);
    if (!Within(in.c / in.lv, c.lo, c.hi)) return false;
    if (type == Type::FourStands) return Within(in.a1 / in.lv, 0.4, 2.2);
    if (type == Type::FourFootings)
        return in.a1 > 0 && Within(in.a2 / in.a1, 0.6, 1) && Within(in.a2 / in.lv, 1.2, 2.7);
    return true;
}

namespace {

// The range of a value the checks hold through ratios rounded by Within: from the bounds of the
// ratios unrounded, the last values of 5 decimals the checks take.
QString fund2Taken(const QString& symbol, double lo, double hi, bool mayCross, const std::function<bool(double)>& takes)
{
    const rangehint::Span r = rangehint::takenSpan(lo, hi, 5, takes);
    return fund2Hint(symbol, r.lo, r.hi, mayCross);
}

}  // namespace

QString RangeH(double lv)
{
    if (lv <= 0) return {};
    return fund2Taken(QStringLiteral("H"), 0.2 * lv, 1.25 * lv, false, [lv](double h) { return Within(h / lv, 0.2, 1.25); });
}

QString RangeC(Type type, double lv)
{
    if (lv <= 0) return {};
    const Bounds c = CRange(type);
    return fund2Taken(QStringLiteral("с"), c.lo * lv, c.hi * lv, false, [lv, c](double x) { return Within(x / lv, c.lo, c.hi); });
}

QString RangeLv(Type type, double h, double c, double a1, double a2, double l)
{
    if (h <= 0 || c <= 0) return {};
    if (type == Type::FourStands && a1 <= 0) return {};
    if (type == Type::FourFootings && (a1 <= 0 || a2 <= 0)) return {};
    const Bounds cr = CRange(type);
    // Solving a ratio for Lв swaps its bounds: 0.2 <= H/Lв <= 1.25 with H = 1 gives Lв from 0.8 to
    // 5. Each further ratio narrows the span, and the height l caps the top.
    double lo = std::max(h / 1.25, c / cr.hi);
    double hi = std::min({h / 0.2, l, c / cr.lo});
    if (type == Type::FourStands) {
        lo = std::max(lo, a1 / 2.2);
        hi = std::min(hi, a1 / 0.4);
    } else if (type == Type::FourFootings) {
        lo = std::max(lo, a2 / 2.7);
        hi = std::min(hi, a2 / 1.2);
    }
    // Repeats the conditions of Applicable in which Lв takes part. The resistivity ratio and a2/a1
    // do not depend on Lв and are left out.
    const auto takes = [=](double lv) {
        if (!(Within(h / lv, 0.2, 1.25) && num::round(lv, 4) <= num::round(l, 4) && Within(c / lv, cr.lo, cr.hi))) return false;
        if (type == Type::FourStands) return Within(a1 / lv, 0.4, 2.2);
        if (type == Type::FourFootings) return Within(a2 / lv, 1.2, 2.7);
        return true;
    };
    return fund2Taken(QStringLiteral("Lв"), lo, hi, true, takes);
}

QString RangeA1(Type type, double lv, double a2)
{
    if (type == Type::FourStands && lv > 0)
        return fund2Taken(QStringLiteral("a"), 0.4 * lv, 2.2 * lv, false, [lv](double a) { return Within(a / lv, 0.4, 2.2); });
    // a2 = 3 allows a1 from 3 to 3 / 0.6 = 5.
    if (type == Type::FourFootings && a2 > 0)
        return fund2Taken(QStringLiteral("a1"), a2, a2 / 0.6, false, [a2](double a1) { return Within(a2 / a1, 0.6, 1); });
    return {};
}

QString RangeA2(double lv, double a1)
{
    if (lv <= 0 || a1 <= 0) return {};
    // Both ratios limit a2 at once: Lв = 2 and a1 = 5 give max(2.4, 3) = 3 up to min(5.4, 5) = 5.
    return fund2Taken(QStringLiteral("a2"), std::max(1.2 * lv, 0.6 * a1), std::min(2.7 * lv, a1), true,
                      [lv, a1](double a2) { return Within(a2 / lv, 1.2, 2.7) && Within(a2 / a1, 0.6, 1); });
}

// With lo = 1.2344 a value of 1 first becomes 1.234, which is still below the bound, and the extra
// step makes it 1.235. A value of 1.234 is left as it is, because it already equals the bound at 3
// decimals.
double Raise(double y, double lo)
{
    if (num::round(lo, 3) > y) {
        y = num::round(lo, 3);
        if (num::round(lo, 5) > y) y += 0.001;
    }
    return y;
}

// Mirror of Raise: with hi = 1.2346 a value of 2 becomes 1.235 and then 1.234.
double Lower(double y, double hi)
{
    if (num::round(hi, 3) < y) {
        y = num::round(hi, 3);
        if (num::round(hi, 5) < y) y -= 0.001;
    }
    return y;
}

double CapByHeight(double y, double l) { return std::min(y, num::round(l, 3)); }

void LinkFromLv(Type type, Dims& d)
{
    d.h = fund2Between(d.h, 0.2 * d.lv, 1.25 * d.lv);
    if (type == Type::FourStands) d.a1 = fund2Between(d.a1, 0.4 * d.lv, 2.2 * d.lv);
    if (type == Type::FourFootings) d.a2 = fund2Between(d.a2, 1.2 * d.lv, 2.7 * d.lv);
}

// The cap by height comes after the ratio bounds and so overrides them: H = 5 lifts Lв = 2 to 4,
// and l = 3 brings it back to 3.
void LinkFromH(Dims& d, double l) { d.lv = CapByHeight(fund2Between(d.lv, d.h / 1.25, d.h / 0.2), l); }

// c is not part of Dims: Lв is moved to suit c, and c itself stays as entered.
void LinkFromC(Type type, Dims& d, double c, double l)
{
    const Bounds cr = CRange(type);
    d.lv = CapByHeight(fund2Between(d.lv, c / cr.hi, c / cr.lo), l);
}

void LinkFromA1(Type type, Dims& d, double l)
{
    if (type == Type::FourStands) d.lv = CapByHeight(fund2Between(d.lv, d.a1 / 2.2, d.a1 / 0.4), l);
    else if (type == Type::FourFootings) d.a2 = fund2Between(d.a2, 0.6 * d.a1, d.a1);
}

// Takes no type because a2 enters the ratios of the footings alone; the bounds here are theirs.
void LinkFromA2(Dims& d, double l)
{
    d.lv = CapByHeight(fund2Between(d.lv, d.a2 / 2.7, d.a2 / 1.2), l);
    d.a1 = fund2Between(d.a1, d.a2, d.a2 / 0.6);
}

}  // namespace fund2

/*
 * Turns the dimensions of a rectangular contour of rods, set in soil of two layers, into its
 * resistance, and supplies the input checks and the range hints. Calculate gets the design
 * resistivities and the two side lengths, then Elements works through the rod, side A, side B and
 * the utilization coefficient, stopping at the first value that can't be found. Intermediate
 * values are rounded as they arise, and the later steps use the rounded figures. The range
 * functions apply the same rounded ratio tests as Violation, so a hinted bound and the check
 * agree.
 */
#include "Kontur2U1Calc.h"

#include "GorizCalc.h"
#include "KonturKI.h"
#include "NumText.h"
#include "RangeHint.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace kontur2f1 {

namespace {

double r2(double x) { return num::round(x, 2); }
double r3(double x) { return num::round(x, 3); }

// A resistance that rounds to 0 has no conductance: no R, and its name.
Result zeroResistance(Result& r, const QString& name)
{
    r.problem = name;
    r.zero = true;
    return r;
}
double r5(double x) { return num::round(x, 5); }

QString bounds(double lo, const QString& symbol, double hi)
{
    if (!std::isfinite(lo) || !std::isfinite(hi)) return QStringLiteral("?");
    return u'(' + num::general(lo) + QStringLiteral("<=") + symbol + QStringLiteral("<=") + num::general(hi) + u')';
}

// The ratios s/Lв and H/Lв as Violation reads them, to 5 decimals.
bool sLvHolds(double s, double lv)
{
    // Rounding comes first, so the limit just under 0.5 admits exactly those ratios that round to
    // 0.50000 or more, whatever the last binary digits are.
    const double x = r5(s / lv);
    return x > 0.49999 && x <= 2;
}
bool hLvHolds(double h, double lv)
{
    const double x = r5(h / lv);
    return x > 0.19999 && x <= 1;
}
// The last value of 5 decimals a ratio's check takes, from the bound unrounded.
double least5(double estimate, const std::function<bool(double)>& takes) { return rangehint::leastTaken(estimate, 5, takes); }
double greatest5(double estimate, const std::function<bool(double)>& takes)
{
    return rangehint::greatestTaken(estimate, 5, takes);
}

}  // namespace

// A side is the number of gaps along it times s: 6 rods give 2 gaps by 1, and 12 rods give 4 by 2
// or 3 by 3. For another m the function returns false and leaves a and b as they were.
bool Sides(int m, int ratio, double s, double& a, double& b)
{
    switch (m) {
    case 4: a = b = s; return true;
    case 6: a = r3(2 * s); b = s; return true;
    case 8: a = b = r3(2 * s); return true;
    case 12:
        if (ratio == 2) {
            a = r3(4 * s);
            b = r3(2 * s);
        } else {
            a = b = r3(3 * s);
        }
        return true;
    default: return false;
    }
}

QStringList RatioItems(int m)
{
    switch (m) {
    case 6: return {QStringLiteral("2")};
    case 12: return {QStringLiteral("1"), QStringLiteral("2")};
    default: return {QStringLiteral("1")};
    }
}

QString RatioRangeLabel(int m) { return u'(' + RatioItems(m).join(QStringLiteral(", ")) + u')'; }

// Corner rods belong to two sides, so 2·nA + 2·nB − 4 = m: 5 and 3 give 12. Each count is one more
// than the gaps Sides uses, and the two must change together.
void RodsPerSide(int m, int ratio, int& nA, int& nB)
{
    switch (m) {
    case 6: nA = 3; nB = 2; return;
    case 8: nA = nB = 3; return;
    case 12:
        if (ratio == 2) {
            nA = 5;
            nB = 3;
        } else {
            nA = nB = 4;
        }
        return;
    default: nA = nB = 2; return;
    }
}

void Resistivities(const Input& in, double& ro1, double& ro2, double& p1p2)
{
    ro1 = r5(in.ro01 * in.k1);
    ro2 = r5(in.ro02 * in.k2);
    // The ratio is taken from the rounded design values, so a resistivity that rounds to 0 shows
    // up here, and Calculate tests the ratio before going on.
    p1p2 = r3(ro1 / ro2);
}

// On failure the result names the problem and keeps what was computed up to then; ok is set only
// after the last lookup. The total R is left to Calculate.
Result Elements(double ro1, double ro2, double p1p2, double dv, double dg, double h, double t, double lv, double s,
                double a, double b, int m)
{
    Result r;
    r.ro1 = ro1;
    r.ro2 = ro2;
    r.p1p2 = p1p2;
    r.split = twolayerrod::SplitRod(h, t, lv);
    r.pev = r2(twolayerrod::RodResistivity(r.split, lv, ro1, ro2));
    r.rv = r2(twolayerrod::RodResistance(r.pev, lv, t, dv));
    // Written as a negation so that NaN is stopped along with zero, before the conductance is
    // taken.
    if (!(r.rv > 0)) return zeroResistance(r, QStringLiteral("сопротивление вертикального электрода"));
    r.gv = twolayerrod::Conductance(r.rv);
    for (Side* side : {&r.a, &r.b}) {
        side->l = side == &r.a ? a : b;
        const coef::Result kt = goriz2::InterpolatePeP2(side->l, h, p1p2, t);
        if (!kt.value) {
            r.problem = kt.problem;
            return r;
        }
        side->kt = *kt.value;
        // The coefficient is relative to the lower layer, hence ro2 here, while the rod's
        // resistivity was built from both layers.
        side->pe = r2(side->kt * ro2);
        side->r = r2(twolayerrod::ElementResistance(side->pe, side->l, t, dg));
        if (!(side->r > 0)) return zeroResistance(r, QStringLiteral("сопротивление горизонтального элемента"));
        side->g = twolayerrod::Conductance(side->r);
    }
    r.ab = r3(a / b);
    r.hLv = r3(h / lv);
    r.sLv = r3(s / lv);
    const coef::Result ki = InterpolateKI(p1p2, m, r.ab, r.hLv, r.sLv);
    if (!ki.value) {
        r.problem = ki.problem;
        return r;
    }
    r.ki = *ki.value;
    r.ok = true;
    return r;
}

Result Calculate(const Input& in)
{
    double ro1 = 0, ro2 = 0, p1p2 = 0, a = 0, b = 0;
    Resistivities(in, ro1, ro2, p1p2);
    // The shown ratio was checked; the one of the design resistivities may still leave the
    // range when a coefficient rounds a resistivity to 0.
    if (!(p1p2 >= RatioMin && p1p2 <= RatioMax)) {
        Result none;
        none.problem = RatioMessage();
        return none;
    }
    Sides(in.m, in.ratio, in.s, a, b);
    Result r = Elements(ro1, ro2, p1p2, in.dv, in.dg, in.h, in.t, in.lv, in.s, a, b, in.m);
    // The conductances of m rods and of two sides of each length add up, and the coefficient
    // scales the sum before it is inverted.
    if (r.ok) r.r = r3(1 / (r.ki * (in.m * r.gv + 2 * r.a.g + 2 * r.b.g)));
    return r;
}

QString RatioMessage()
{
    return QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно быть в "
                          "пределах от 0,5 до 10.");
}

// Returns the message of the first failed check, or an empty string when all pass. The sides a and
// b must already be derived from s.
QString Violation(double p1p2, double h, double t, double a, double b, int m, double lv, double s)
{
    if (!(a >= SideMin && a <= SideMax && b >= SideMin && b <= SideMax))
        return QStringLiteral("Ошибка. Длина горизонтального элемента заземлителя должна быть в пределах от 5 до 200 м.");
    if (!(p1p2 >= RatioMin && p1p2 <= RatioMax)) return RatioMessage();
    if (!(h >= HMin && h <= HMax))
        return QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 5 м.");
    // The limits lie slightly outside 0.5 and 0.8 so that both end values pass despite binary
    // representation.
    if (!(t > 0.49999 && t < 0.80001))
        return QStringLiteral("Ошибка. Глубина заложения заземлителя должна быть в пределах от 0,5 до 0,8 м.");
    if (m < 4 || m > 12)
        return QStringLiteral("Ошибка. Количество вертикальных электродов должно быть в пределах от 4 до 12 шт.");
    const double sLv = r5(s / lv), hLv = r5(h / lv);
    if (!(sLv > 0.49999 && sLv <= 2))
        return QStringLiteral("Ошибка. Отношение расстояния между вертикальными электродами к их длине s/Lв должно быть в "
                              "пределах от 0,5 до 2.");
    if (!(hLv > 0.19999 && hLv <= 1))
        return QStringLiteral("Ошибка. Отношение толщины (мощности) верхнего слоя земли к длине вертикальных электродов "
                              "H/Lв должно быть в пределах от 0,2 до 1.");
    return QString();
}

// Each bound of a ratio is the last value of 5 decimals its check takes.
QString RangeH(bool lvKnown, double lv)
{
    double lo = HMin, hi = HMax;
    if (lvKnown) {
        const auto takes = [lv](double h) { return hLvHolds(h, lv); };
        lo = std::clamp(least5(0.2 * lv, takes), HMin, HMax);
        // For a rod of 3 m this gives 3.00001, since 3.00001 / 3 still rounds to 1, while 3.00002
        // / 3 rounds to 1.00001.
        hi = std::clamp(greatest5(lv, takes), HMin, HMax);
    }
    return bounds(lo, QStringLiteral("H"), hi);
}

// The bounds in kept outlive the call. A known s replaces both, and a known H then only narrows
// them, so s has to be handled first.
QString RangeLv(LvRange& kept, bool sKnown, double s, bool hKnown, double h)
{
    if (sKnown) {
        const auto takes = [s](double lv) { return sLvHolds(s, lv); };
        kept.min = least5(s / 2, takes);
        kept.max = greatest5(s / 0.5, takes);
    }
    if (hKnown) {
        const auto takes = [h](double lv) { return hLvHolds(h, lv); };
        kept.min = std::max(kept.min, least5(h, takes));
        kept.max = std::min(kept.max, greatest5(h / 0.2, takes));
    }
    // The two conditions can exclude each other: s = 20 asks for about 10 to 40 m, H = 1 for about
    // 1 to 5 m.
    if (kept.min > kept.max) return QStringLiteral("?");
    return bounds(kept.min, QStringLiteral("Lв"), kept.max);
}

QString RangeS(double lv, int m, int ratio)
{
    const auto takes = [lv](double s) { return sLvHolds(s, lv); };
    double lo = least5(0.5 * lv, takes);
    const double hi = greatest5(2 * lv, takes);
    double least = 0;
    // The least s that brings the shorter side to 5 m: that side is one gap for 4 or 6 rods, two
    // for 8 or for 12 at ratio 2, and three for 12 in a square (5 / 3, rounded up).
    if (m == 4 || m == 6) least = 5;
    else if (m == 8 || (m == 12 && ratio == 2)) least = 2.5;
    else if (m == 12) least = 1.667;
    lo = std::max(lo, least);
    // With rods of 2 m and m = 4, s may reach about 4 but needs 5, so no range exists.
    if (lo > hi) return QStringLiteral("?");
    return bounds(lo, QStringLiteral("s"), hi);
}

QString RangeM(double s)
{
    if (s < 1.66667) return QStringLiteral("?");
    // Fewer rods mean fewer gaps per side, so a small s needs a larger m: s = 3 gives sides of 6 m
    // with 8 rods, while s = 2 reaches 5 m only with 12 rods in a square.
    const int least = s >= 5 ? 4 : s >= 2.5 ? 8 : 12;
    return u'(' + QString::number(least) + QStringLiteral("<=m<=12)");
}

}  // namespace kontur2f1

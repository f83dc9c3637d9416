/*
 * Turns one cell's length c and width w into the whole lattice, its allowed ranges and its
 * resistance, with no state kept between calls. The type fixes the cell counts, and their quotient
 * k gives b/a = k·c/w, from which both the range texts and the linked sizes follow. ComputeR takes
 * the ratio and conductor length that Sizes yields and looks up m by type and ratio.
 */
#include "Set3Calc.h"

#include "CoefLookup.h"
#include "NumText.h"
#include "RangeHint.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace set3 {

namespace {

bool set3Known(int type) { return type >= 1 && type <= TypeCount; }

// The range of a cell size whose lattice's b/a, rounded as the check reads it, lies within
// 1 .. 4: from the bounds of the ratio unrounded, the last values of 5 decimals it takes.
QString set3Range(double min, double max, const QString& middle, const std::function<double(double)>& ratioAt)
{
    // The test sees the ratio after rounding to 4 decimals, so an end can lie just past the exact
    // bound: for type 1 and w = 1, c = 4.00004 still reads as 4.
    const auto takes = [&ratioAt](double x) { return RatioAllowed(ratioAt(x)); };
    return QStringLiteral("( ") + num::computed(rangehint::leastTaken(min, 5, takes)) + middle
           + num::computed(rangehint::greatestTaken(max, 5, takes)) + QStringLiteral(" )");
}

}  // namespace

int CellsAlong(int type)
{
    // Read together with the table in CellsAcross: type 4 is 3 × 1 cells, type 5 is 3 × 3.
    static const int n[] = {1, 2, 2, 3, 3};
    return set3Known(type) ? n[type - 1] : 1;
}

int CellsAcross(int type)
{
    static const int n[] = {1, 1, 2, 1, 3};
    return set3Known(type) ? n[type - 1] : 1;
}

// The integer division is exact for every type: k is 1, 2, 1, 3, 1.
int Factor(int type) { return CellsAlong(type) / CellsAcross(type); }

Lattice Sizes(int type, double c, double w)
{
    Lattice t;
    if (!set3Known(type)) {
        // l keeps its default 0, so ComputeR given this lattice stops at its zero check.
        t.b = c;
        t.a = w;
        t.ratio = num::round(c / w, 4);
        return t;
    }
    t.b = CellsAlong(type) * c;
    t.a = CellsAcross(type) * w;
    // Conductors: the lattice's (nW + 1) lines along it and its (nL + 1) lines across.
    t.l = num::round((CellsAcross(type) + 1) * t.b + (CellsAlong(type) + 1) * t.a, 2);
    // Type 2 with c = 2 and w = 3 gives b = 4, a = 3, l = 2·4 + 3·3 = 17 and ratio 1.3333.
    t.ratio = num::round(t.b / t.a, 4);
    return t;
}

// Both ends are allowed; a NaN ratio fails the comparisons and is refused.
bool RatioAllowed(double ratio) { return ratio >= RatioMin && ratio <= RatioMax; }

const QString& RatioRefusal()
{
    static const QString text = QStringLiteral("Ошибка. Отношение b/a должно быть в пределах от 1 до 4.");
    return text;
}

QString LengthCaption(int type)
{
    const int n = CellsAlong(type);
    return (n == 1 ? QStringLiteral("b") : QStringLiteral("b/") + QString::number(n)) + QStringLiteral(" - длина ячейки, м:");
}

QString WidthCaption(int type)
{
    const int n = CellsAcross(type);
    return (n == 1 ? QStringLiteral("а") : QStringLiteral("а/") + QString::number(n)) + QStringLiteral(" - ширина ячейки, м:");
}

QString LengthRangeText(int type, double w)
{
    // Takes the caption up to its first blank ("b/2"), so the symbol there must stay free of
    // blanks.
    const QString middle = QStringLiteral(" =< ") + LengthCaption(type).section(u' ', 0, 0) + QStringLiteral(" =< ");
    const auto ratioAt = [type, w](double c) { return Sizes(type, c, w).ratio; };
    switch (type) {
    case 2: return set3Range(w / 2, 2 * w, middle, ratioAt);
    // From 1 ≤ 3c/w ≤ 4: w = 3 allows c from 1 to 4.
    case 4: return set3Range(w / 3, w / 3 * 4, middle, ratioAt);
    default: return set3Range(w, 4 * w, middle, ratioAt);
    }
}

QString WidthRangeText(int type, double c)
{
    // The label writes the Latin a, as the cell width's own caption does not.
    const int n = CellsAcross(type);
    const QString middle =
        QStringLiteral(" =< ") + (n == 1 ? QStringLiteral("a") : QStringLiteral("a/") + QString::number(n)) + QStringLiteral(" =< ");
    const auto ratioAt = [type, c](double w) { return Sizes(type, c, w).ratio; };
    switch (type) {
    case 2: return set3Range(c / 2, 2 * c, middle, ratioAt);
    case 4: return set3Range(c * 3 / 4, 3 * c, middle, ratioAt);
    default: return set3Range(c / 4, c, middle, ratioAt);
    }
}

double LinkedWidth(int type, double c, double w)
{
    const int k = Factor(type);
    if (k * c < w) w = k == 1 ? c : num::round(k * c, 2);
    if (4 * w < k * c) {
        w = num::round(k * c / 4, 2);
        // Rounding down can leave b/a above 4: k = 1, c = 5.01 gives 1.25, and 4·1.25 < 5.01, so w
        // becomes 1.26.
        if (4 * w < k * c) w += 0.01;
    }
    return w;
}

double LinkedLength(int type, double c, double w)
{
    const int k = Factor(type);
    if (k == 1) {
        if (c < w) c = w;
        if (4 * w < c) c = 4 * w;
        return c;
    }
    if (k * c < w) {
        c = num::round(w / k, 2);
        if (k * c < w) c += 0.01;
    }
    if (4 * w < k * c) {
        c = num::round(4 * w / k, 2);
        // Only thirds need this step: w = 2 gives 8/3 → 2.67, and 3·2.67 > 8, so c becomes 2.66.
        // With k = 2 the limit is 2w, exact when w has 2 decimals.
        if (k == 3 && 4 * w < k * c) c -= 0.01;
    }
    return c;
}

Outcome ComputeR(int type, double ro0, double k, double ratio, double l, double to, double d)
{
    Outcome o;
    o.ro = num::round(ro0 * k, 5);
    // L to 0,01 м, which R divides by: a lattice too small for it has none.
    if (l == 0) {
        // problem stays empty here, so found() is still true; callers must look at zero as well.
        o.zero = QStringLiteral("значение суммарной длины проводников решетки L");
        return o;
    }
    const coef::Result m = coef::InterpolateM(type, ratio);
    if (!m.value) {
        o.problem = m.problem;
        return o;
    }
    o.m = *m.value;
    // Needs to·d above 0 for the logarithm. With ro = 100, l = 100, to = 0.5, d = 0.02 and m = 5:
    // 0.15915 · (13.8155 + 5) → 2.99.
    o.r = num::round(o.ro / (2 * std::numbers::pi * l) * (std::log(l * l / (to * d)) + o.m), 2);
    return o;
}

QString CalculationLine(const QString& ro, const QString& l, const QString& to, const QString& d, const QString& m,
                        const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral("/(2*П*") + l + QStringLiteral(") * [Ln(") + l + u'*' + l
           + QStringLiteral("/(") + to + u'*' + d + QStringLiteral(")) + ") + m + QStringLiteral("] = ") + r
           + QStringLiteral(" Ом");
}

}  // namespace set3

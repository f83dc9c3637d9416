/*
 * Turns soil resistivity, foundation sizes and a scheme into resistances, each step working from
 * the rounded results before it. Compute picks the path by kind; both paths begin with the
 * equivalent diameter and the stem formula, and the prefabricated one joins stem and slab before
 * the division by n and ki. A zero that a later step cannot take ends the run with its name in
 * Result::zero, the later fields staying 0. The other functions give the form its limits and
 * texts.
 */
#include "FundCalc.h"

#include "NumShown.h"
#include "NumText.h"

#include <cmath>
#include <numbers>

namespace fund {

namespace {

// Diameter of the circle with the rectangle's perimeter or with its area: 0.3 by 0.3 gives 0.38 or
// 0.34. Rounding can make a tiny size 0 (a square of side 0.003 does either way), so callers test
// the result before dividing by it.
double diameter(double x, double y, bool byPerimeter)
{
    return num::round(byPerimeter ? (x + y) * 2 / std::numbers::pi : std::sqrt(4 * x * y / std::numbers::pi), 2);
}

// The resistance of a stem (or pile) of depth l and equivalent diameter d, to 2 decimals.
double stem(double ro, double l, double d)
{
    return num::round(std::log(4 * l / d) * 1.75 * ro / (2 * std::numbers::pi * l), 2);
}

}  // namespace

Result ComputePrefab(double ro0, double k, double l, double c, double a, double b, int n, double ki, bool byPerimeter)
{
    Result r;
    r.ro = num::roundVisible(ro0 * k, 5);
    r.dst = diameter(c, c, byPerimeter);
    if (r.dst == 0) {
        r.zero = QStringLiteral("эквивалентный диаметр стержня");
        return r;
    }
    r.rst = stem(r.ro, l, r.dst);
    r.dpl = diameter(a, b, byPerimeter);
    if (r.dpl == 0) {
        r.zero = QStringLiteral("эквивалентный диаметр плиты");
        return r;
    }
    r.rpl = num::round(1.75 * r.ro / (2 * r.dpl), 2);
    if (r.rpl == 0 || r.rst == 0) {
        r.zero = r.rst == 0 ? QStringLiteral("сопротивление стержня") : QStringLiteral("сопротивление плиты");
        return r;
    }
    // Stem and slab in parallel: 10 and 15 give 6, and 6 / 0.9 is 6.67.
    r.rf = num::round(r.rpl * r.rst / (r.rpl + r.rst) / 0.9, 2);
    r.r = num::round(r.rf / n / ki, 2);
    return r;
}

Result ComputePile(double ro0, double k, double l, double c, int n, double ki, bool byPerimeter)
{
    Result r;
    r.ro = num::roundVisible(ro0 * k, 5);
    r.dst = diameter(c, c, byPerimeter);
    if (r.dst == 0) {
        r.zero = QStringLiteral("эквивалентный диаметр фундамента");
        return r;
    }
    r.rf = stem(r.ro, l, r.dst);
    r.r = num::round(r.rf / n / ki, 2);
    return r;
}

Result Compute(Kind kind, double ro0, double k, double l, const Row& row, int n, double ki, bool byPerimeter)
{
    return kind == Kind::Prefab ? ComputePrefab(ro0, k, l, row.c, row.a, row.b, n, ki, byPerimeter)
                                : ComputePile(ro0, k, l, row.c, n, ki, byPerimeter);
}

int SchemeCount(int scheme)
{
    static const int counts[] = {1, 4, 8, 4, 5};
    // A scheme outside 1 to 5 counts as one foundation instead of reading past the table.
    return scheme >= 1 && scheme <= 5 ? counts[scheme - 1] : 1;
}

// As the depth field shows it: 0,7 − 0,3 is 0,39999… in binary, and a depth of 0,4 typed or
// set by full immersion must pass.
double DepthLimit(Kind kind, const Row& row)
{
    const double limit = kind == Kind::Prefab ? row.h - row.d : row.h;
    return std::isfinite(limit) ? num::fifteenDigits(limit) : limit;
}

QString SmallestSpacing(Kind kind, int scheme, const Row& row, const QString& aText, const QString& bText,
                        const QString& cText)
{
    if (scheme < 2 || scheme > 5) return QString();
    const bool line = scheme <= 3;
    if (kind == Kind::Pile) return line ? cText : num::computed(2 * row.c);
    if (line) return row.a < row.b ? bText : aText;
    // The larger of a and 2·b: a = 3 and b = 2 give 4.
    return row.a < 2 * row.b ? num::computed(2 * row.b) : aText;
}

QString DepthParam(Kind kind)
{
    return kind == Kind::Prefab ? QStringLiteral("Глубина заложения стержня фундамента, м")
                                : QStringLiteral("Глубина заложения фундамента, м");
}

}  // namespace fund

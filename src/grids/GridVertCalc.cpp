/*
 * Computes the resistance of a grid with vertical electrodes, its printed formula line, and the
 * geometry and limits of the square grid. The limits and adjustments rest on one rule, that rod
 * length plus burial depth may not exceed half the square root of the area. The range bounds test
 * it through RelativeDepth, rounded as the check sees it. The linking functions take a copy of the
 * values and return it adjusted, so the caller's values stay as they were.
 */
#include "GridVertCalc.h"

#include "NumText.h"
#include "RangeHint.h"

#include <cmath>

namespace gridvert {

double K(double totn) { return totn <= 0.1 ? 0.444 - 0.84 * totn : 0.385 - 0.25 * totn; }

double Resistance(double ro, double totn, double s, double lg, double nv, double lv, int decimals)
{
    // With ρ 100, Тотн 0,1, S 100, Lг 60 and 4 rods of 5 the terms are 0,36 · 100 / 10 = 3,6 and
    // 100 / 80 = 1,25, together 4,85.
    return num::round(K(totn) * ro / std::sqrt(s) + ro / (nv * lv + lg), decimals);
}

QString OrderLine(double totn, const QString& totnText, const QString& ro, const QString& s, const QString& lg,
                  const QString& nv, const QString& lv, const QString& r)
{
    // The threshold and coefficients repeat those in K; change them together, or the printed line
    // will no longer match the number computed.
    const QString head = totn <= 0.1 ? QStringLiteral("R = (0,444-0,84*") : QStringLiteral("R = (0,385-0,25*");
    return head + totnText + QStringLiteral(")*") + ro + QStringLiteral("/ Корень(") + s + QStringLiteral(") + ") + ro
           + QStringLiteral(" / (") + lg + u'+' + nv + u'*' + lv + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

}  // namespace gridvert

namespace set2 {

double Area(double a, double n) { return num::round(a * a * n * n, 2); }
double ConductorLength(double a, double n) { return num::round(2 * a * n * (n + 1), 2); }
double RelativeDepth(double lv, double to, double s) { return num::round((lv + to) / std::sqrt(s), 4); }

// Тотн is checked as rounded to 4 decimals: a bound is the last value it takes, of 5 decimals,
// the area's of its own 2.
double LeastArea(double lv, double to)
{
    // The exact bound is the starting value and the lambda is the check itself, rounding included.
    // A rod of 3 at depth 0,5 starts from (2 · 3,5)² = 49.
    return rangehint::leastTaken(std::pow(2 * (lv + to), 2), 2, [&](double s) { return RelativeDepth(lv, to, s) <= 0.5; });
}
double LeastCell(double lv, double to, double n)
{
    return rangehint::leastTaken(2 * (lv + to) / n, 5, [&](double a) {
        const double s = Area(a, n);
        // The area is tested first because a tiny cell rounds to an area of 0, which RelativeDepth
        // would divide by.
        return s > 0 && RelativeDepth(lv, to, s) <= 0.5;
    });
}
double LongestRod(double s, double to)
{
    return rangehint::greatestTaken(0.5 * std::sqrt(s) - to, 5, [&](double lv) { return RelativeDepth(lv, to, s) <= 0.5; });
}
double DeepestBurial(double s, double lv)
{
    return rangehint::greatestTaken(0.5 * std::sqrt(s) - lv, 5, [&](double to) { return RelativeDepth(lv, to, s) <= 0.5; });
}

namespace {

// The cell side grows until the grid's area holds (2·(Lв + To))²; the area that results.
double set2GrowCell(Linked& g)
{
    const double need = num::round(std::pow(2 * (g.lv + g.to), 2), 2);
    if (need > g.a * g.a * g.n * g.n) {
        // With a rod of 3, depth 0,5 and 4 cells the need is 49, so the cell becomes 7 / 4 = 1,75.
        // Rounding can fall short: 3 cells give 2,33 and an area of 48,86.
        g.a = num::round(std::sqrt(need) / g.n, 2);
        return num::round(g.a * g.a * g.n * g.n, 2);
    }
    return g.a * g.a * g.n * g.n;
}

}  // namespace

Linked LinkAfterGrid(Linked g)
{
    // h is half the grid's side. The rod gives way first and the depth is then compared with the
    // shortened rod: h 2,5, depth 0,5 and rod 3 leave a rod of 2.
    const double h = 0.5 * std::sqrt(g.a * g.a * g.n * g.n);
    if (num::round(h - g.to, 2) < g.lv) g.lv = num::round(h - g.to, 2);
    if (g.to > num::round(h - g.lv, 2)) g.to = num::round(h - g.lv, 2);
    return g;
}

Linked LinkAfterRod(Linked g)
{
    const double s = set2GrowCell(g);
    // Takes up what rounding the cell left over: from an area of 48,86 and a rod of 3 the depth
    // drops from 0,5 to 0,49. LinkAfterDepth does the same with the roles swapped.
    const double to = num::round(0.5 * std::sqrt(s) - g.lv, 2);
    if (g.to > to) g.to = to;
    return g;
}

Linked LinkAfterDepth(Linked g)
{
    const double s = set2GrowCell(g);
    const double lv = num::round(0.5 * std::sqrt(s) - g.to, 2);
    if (g.lv > lv) g.lv = lv;
    return g;
}

Linked FitLinkAfterGrid(Linked g)
{
    const double s = Area(g.a, g.n);
    const double t = num::round(0.5 * std::sqrt(s) - g.to, 2);
    // A result of zero or less is skipped and the other value tried. For half a side of 2,5, rod 1
    // and depth 3, the rod would be −0,5 and stays 1, then the depth becomes 1,5.
    if (t < g.lv && t > 0) g.lv = t;
    const double u = num::round(0.5 * std::sqrt(s) - g.lv, 2);
    if (u < g.to && u > 0) g.to = u;
    return g;
}

Linked FitLinkAfterRod(Linked g)
{
    double s = Area(g.a, g.n);
    const double need = num::round(std::pow(2 * (g.lv + g.to), 2), 2);
    // The cell grows before the depth is touched, so the depth is lowered only if the rounded cell
    // is still too small.
    if (need > s) {
        g.a = num::round(std::sqrt(need) / g.n, 2);
        s = Area(g.a, g.n);
    }
    const double u = num::round(0.5 * std::sqrt(s) - g.lv, 2);
    if (u < g.to && u > 0) g.to = u;
    return g;
}

}  // namespace set2

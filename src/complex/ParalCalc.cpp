/*
 * Calculates parallel horizontal strips in one-layer and two-layer soil. Both ways take the
 * utilisation coefficient from the same lookup and leave the resistance formula to luch; the
 * two-layer one first needs the coefficient A. A failed lookup ends the calculation with its
 * message in the outcome. The Applicable functions test ranges separately and are not called by
 * the calculations.
 */
#include "ParalCalc.h"

#include "CoefLookup.h"
#include "GorizCalc.h"
#include "LuchCalc.h"
#include "NumText.h"

namespace paral {

// The margin lets a depth equal to either limit pass despite the strict comparisons and binary
// rounding.
bool DepthInRange(double t, double tMin) { return t > tMin - 0.00001 && t < TMax + 0.00001; }

double EquivalentDiameter(double b) { return num::round(b * 0.5, 3); }

namespace {

// k of the strips into `o`; false with the lookup's message when Kipp has no cell.
bool paralUtilisation(const Strips& s, Outcome& o)
{
    const coef::Result k = coef::InterpolateKIParallel(s.l, s.n, s.s);
    // The formula divides by n·k, so zero or a negative k is refused like a missing one; such a
    // value may come without a message, hence the own text.
    if (!k.value || *k.value <= 0) {
        o.problem = k.problem.isEmpty() ? QStringLiteral("Ошибка. Коэффициент использования в таблице Kipp.DB не найден.")
                                        : k.problem;
        return false;
    }
    o.k = *k.value;
    return true;
}

}  // namespace

Outcome ComputeR(double ro0, double kp, const Strips& s)
{
    Outcome o;
    o.ro1 = num::roundVisible(ro0 * kp, 5);
    if (!paralUtilisation(s, o)) return o;
    o.r = luch::ComputeRFromRo(o.ro1, s.l, s.d, s.t, s.n, o.k);
    return o;
}

Outcome ComputeR2FromRo(double ro1, double ro2, double h, const Strips& s)
{
    Outcome o;
    o.ro1 = ro1;
    o.ro2 = ro2;
    // The lookup gets the rounded ratio: 100 / 30 becomes 3.333.
    o.ratio = num::round(ro1 / ro2, 3);
    const coef::Result a = goriz2::InterpolateCoefA(s.l, h, o.ratio, s.t);
    if (!a.value) {
        o.problem = a.problem;
        return o;
    }
    o.a = *a.value;
    if (!paralUtilisation(s, o)) return o;
    o.r = luch::ComputeR2(ro2, o.a, s.n, o.k);
    return o;
}

Outcome ComputeR2(double ro01, double k1, double ro02, double k2, double h, const Strips& s)
{
    // Each layer is corrected and rounded separately before the ratio is formed.
    return ComputeR2FromRo(num::roundVisible(ro01 * k1, 5), num::roundVisible(ro02 * k2, 5), h, s);
}

namespace {

bool paralCountAndSpacing(const Strips& s) { return s.n >= NMin && s.n <= NMax && s.s >= SMin && s.s <= SMax; }

}  // namespace

bool Applicable(const Strips& s)
{
    // The strip must be longer than four depths: T = 0.7 requires L above 2.8.
    return s.l > s.d && s.l > 4 * s.t && s.l >= LMin && s.l <= LMax && DepthInRange(s.t, TMin) && paralCountAndSpacing(s);
}

bool Applicable2(double h, double ratio, const Strips& s)
{
    return h >= 1 && h <= 5 && ratio >= 0.5 && ratio <= 10 && s.l >= LMin && s.l <= LMax2 && DepthInRange(s.t, TMin2)
           && paralCountAndSpacing(s);
}

QString CalculationLine(const QString& ro, const QString& l, const QString& t, double d, const QString& n,
                        const QString& k, const QString& r)
{
    // Numbers arrive as shown on screen; only D is formatted here, and π follows the digits of R.
    return QStringLiteral("R = [") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(") + l + u'*' + l
           + QStringLiteral("/ (") + t + u'*' + num::general(d) + QStringLiteral("))] / (") + n + u'*' + k
           + QStringLiteral(") = ") + r + QStringLiteral(" Ом");
}

}  // namespace paral

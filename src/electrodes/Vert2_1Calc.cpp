/*
 * Computes a buried rod's resistance from one equivalent resistivity for the layers it crosses;
 * ComputeR hands the intermediate values back in Parts for display, and CalculationLine prints the
 * same formula from texts.
 */
#include "Vert2_1Calc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace vert2_1 {

double Depth(double to, double l) { return num::round(l / 2 + to, 2); }

double ComputeR(double ro01, double k1, double ro02, double k2, double h, double to, double l, double d,
                Parts& out)
{
    out.ro1 = num::roundVisible(ro01 * k1, 5);
    out.ro2 = num::roundVisible(ro02 * k2, 5);
    const Split s = SplitRod(h, to, l);
    out.l1 = s.l1;
    out.l2 = s.l2;
    out.t = Depth(to, l);
    out.roE = RodEquivalentRo(l, s.l1, s.l2, out.ro1, out.ro2);
    const double t = out.t;
    // For to of at least 0.5 the last denominator is positive: to = 0.5 and l = 5 give t = 3, so
    // the second logarithm is ln(17 / 7).
    const double bracket = std::log(2 * l / d) + 0.5 * std::log((4 * t + l) / (4 * t - l));
    return num::round(bracket * (out.roE / 2 / std::numbers::pi / l), 2);
}

QString CalculationLine(const QString& roE, const QString& l, double d, const QString& t, const QString& r)
{
    return QStringLiteral("R = ") + roE + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * [Ln(2*") + l
           + QStringLiteral("/") + num::general(d) + QStringLiteral(") + 0,5*Ln((4*") + t + QStringLiteral("+") + l
           + QStringLiteral(") / (4*") + t + QStringLiteral("-") + l + QStringLiteral("))] = ") + r
           + QStringLiteral(" Ом");
}

}  // namespace vert2_1

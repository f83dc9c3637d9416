/*
 * Computes R of N inclined electrodes in homogeneous soil and writes the same formula out as text.
 * CalcResistance stops at a failed An lookup and hands its message on, so r holds a resistance
 * only when ok is set.
 */
#include "NaklCalc.h"

#include "CoefRayTables.h"
#include "NumText.h"

#include <cmath>
#include <numbers>

namespace nakl {

Result CalcResistance(int n, double ro0, double k, double l, double d)
{
    Result res;
    res.ro = num::roundVisible(ro0 * k, 5);
    // An empty table would give An = 0 and a result that looks valid.
    const coef::Result an = coef::InterpolateNaklAn(n);
    if (!an.value) {
        res.problem = an.problem;
        return res;
    }
    res.an = *an.value;
    // For ρ = 150, N = 2, L = 10, D = 0.02 the factor is 150/(2π·2·10) ≈ 1.19 and ln(1000) ≈ 6.91.
    res.r = num::round((std::log(2 * l / d) + res.an) * (res.ro / 2 / std::numbers::pi / n / l), 2);
    res.ok = true;
    return res;
}

QString CalculationLine(const QString& ro, const QString& n, const QString& l, const QString& d, const QString& an,
                        const QString& r)
{
    return QStringLiteral("R = ") + ro + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + n + u'*' + l + QStringLiteral(") * [Ln(2*") + l + u'/' + d
           + QStringLiteral(")+") + an + QStringLiteral("] = ") + r + QStringLiteral(" Ом");
}

}  // namespace nakl

/*
 * Turns the soil, sleeper, ballast and roadbed figures into Rп and R, and spells the same sum out
 * as a line of text from strings the caller supplies.
 */
#include "GDPolCalc.h"

#include "NumText.h"

namespace gdpol {

double ComputeR(double ro0, double k, double psh, double pb, double hp, double pp, double l, double& ro, double& rp)
{
    ro = num::roundVisible(k * ro0, 5);
    rp = num::round(0.142 * 0.001 * psh + 0.128 * 0.001 * pb + 0.001 / (1.5 + 5.8 / hp) * pp + 0.0022 * ro, 2);
    // Divides the rounded Rп, so 7,48 over 2 km gives 3,74.
    return num::round(rp / l, 2);
}

QString CalculationLine(const QString& l, const QString& psh, const QString& pb, const QString& hp, const QString& pp,
                        const QString& ro, const QString& r)
{
    return QStringLiteral("R = 1/") + l + QStringLiteral(" * [0,142*0,001*") + psh + QStringLiteral(" + 0,128*0,001*") + pb
           + QStringLiteral(" + 0,001/(1,5+5,8/") + hp + QStringLiteral(")*") + pp + QStringLiteral(" + 0,0022*") + ro
           + QStringLiteral("] = ") + r + QStringLiteral(" Ом");
}

}  // namespace gdpol

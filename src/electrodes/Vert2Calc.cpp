/*
 * Scales both layers' resistivities, looks A up for their rounded ratio and multiplies it by the
 * lower layer's value.
 */
#include "Vert2Calc.h"

#include "NumText.h"

namespace vert2 {

coef::Result InterpolateCoefA(double d, double l, double h1, double p1p2) { return coef::InterpolateCoefA(d, l, h1, p1p2); }

double Ratio(double ro1, double ro2) { return num::round(ro1 / ro2, 2); }

Outcome ComputeR(double ro01, double k1, double ro02, double k2, double d, double l, double h)
{
    Outcome o;
    o.ro1 = num::roundVisible(k1 * ro01, 5);
    o.ro2 = num::roundVisible(k2 * ro02, 5);
    o.p1p2 = Ratio(o.ro1, o.ro2);
    const coef::Result a = InterpolateCoefA(d, l, h, o.p1p2);
    // Without a coefficient a and r stay at -1, so found() is false, but ro1, ro2 and p1p2 are
    // already filled.
    if (!a.value) {
        o.problem = a.problem;
        return o;
    }
    o.a = *a.value;
    o.r = num::round(o.a * o.ro2, 2);
    return o;
}

QString CalculationLine(const QString& a, const QString& ro2, const QString& r)
{
    return QStringLiteral("R = ") + a + QStringLiteral(" * ") + ro2 + QStringLiteral(" = ") + r + QStringLiteral(" Ом");
}

}  // namespace vert2

#include "UVert2Calc.h"

#include "NumText.h"
#include "TwoLayerCalc.h"
#include "UVertCalc.h"

#include <cmath>
#include <numbers>

namespace uvert2 {

double ComputeR(double ro01, double k1, double ro02, double k2, double d, double l, double h, Parts& out)
{
    out.ro1 = num::roundVisible(k1 * ro01, 5);
    out.ro2 = num::roundVisible(k2 * ro02, 5);
    if (l >= h) {
        out.l1 = num::round(h, 3);
        out.l2 = num::round(l - out.l1, 3);
    } else {
        out.l1 = num::round(l, 3);
        out.l2 = 0;
    }
    // Over a layer of next to no resistivity l/ρ overflows: the shared quotient stays finite.
    out.roE = twolayer::RodEquivalentRo(l, out.l1, out.l2, out.ro1, out.ro2);
    return num::round(std::log(4 * l / d) * (out.roE / 2 / std::numbers::pi / l), 2);
}

QString CalculationLine(const QString& roE, const QString& l, double d, const QString& r)
{
    return uvert::CalculationLine(roE, l, d, r);
}

}  // namespace uvert2

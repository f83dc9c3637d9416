/*
 * Turns soil resistivity and electrode sizes, passed as plain numbers, into rounded resistances.
 * The functions keep no state; a caller gets ρ from Rho, or for two layers from EdgeSplit followed
 * by EquivalentRho, and passes it to the formula of its shape.
 */
#include "ShapeCalc.h"

#include "NumText.h"
#include "TwoLayerCalc.h"

#include <cmath>
#include <numbers>

namespace shape {

using std::numbers::pi;

double Rho(double ro0, double k) { return num::roundVisible(ro0 * k, 5); }

double SphereR(double ro, double d, double t) { return num::round(ro / 2 / pi / d * (1 + d / (4 * t)), 2); }

double HemisphereR(double ro, double d) { return num::round(ro / pi / d, 2); }

double SurfaceDiscR(double ro, double d) { return num::round(ro / 2 / d, 2); }

double BuriedDiscR(double ro, double d, double to)
{
    // At To = 0 the ratio x is 1 and the arcsine π/2, so the bracket becomes 2 and the result
    // equals SurfaceDiscR.
    const double x = d / std::sqrt(16 * to * to + d * d);
    return num::round((std::asin(x) * (2 / pi) + 1) * (ro / 4 / d), 2);
}

double SurfacePlateR(double ro, double a, double b) { return num::round(std::log(4 * a / b) * (ro / pi / a), 2); }

double SquarePlateR(double ro, double b) { return num::round(0.444 * ro / b, 2); }

double SurfaceRingR(double ro, double bigD, double d) { return num::round(std::log(8 * bigD / d) * (ro / pi / pi / bigD), 2); }

double BuriedRingR(double ro, double bigD, double d, double t)
{
    return num::round(std::log(4 * pi * bigD * bigD / d / t) * (ro / 2 / pi / pi / bigD), 2);
}

double EdgePlateR(double ro, double a, double b, double to, bool half)
{
    const double s = std::log(4 * a / b) + a / ((half ? 2 : 4) * to);
    return num::round(ro / 2 / pi / a * s, 2);
}

void EdgeSplit(double h, double to, double a, double& a1, double& a2)
{
    if (h <= to) {
        a1 = 0;
        a2 = a;
    } else if (h < to + a) {
        // a2 is taken from the rounded a1, so the parts still add up to a: H = 1, To = 0.7 and a =
        // 0.5 give 0.3 and 0.2.
        a1 = num::round(h - to, 3);
        a2 = num::round(a - a1, 3);
    } else {
        a1 = a;
        a2 = 0;
    }
}

double EquivalentRho(double a, double a1, double a2, double ro1, double ro2)
{
    return num::roundVisible(twolayer::EquivalentRo(a, a1, a2, ro1, ro2), 2);
}

}  // namespace shape

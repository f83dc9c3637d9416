#include "TwoLayerCalc.h"

#include "NumText.h"

#include <cmath>

namespace twolayer {

Split SplitRod(double h, double top, double l)
{
    if (h <= top) return {0, num::round(l, 3)};
    if (top + l <= h) return {num::round(l, 3), 0};
    const double l1 = num::round(h - top, 3);
    return {l1, num::round(l - l1, 3)};
}

double EquivalentRo(double l, double l1, double l2, double ro1, double ro2)
{
    double sum = 0;
    if (l1 != 0) sum += l1 / ro1;
    if (l2 != 0) sum += l2 / ro2;
    if (std::isfinite(sum)) return l / sum;
    // A resistivity of next to nothing (a subnormal) makes l/ρ overflow and ρэ 0: the same
    // quotient taken over the products stays finite.
    if (l1 == 0) return l * ro2 / l2;
    if (l2 == 0) return l * ro1 / l1;
    return l * ro1 * ro2 / (l1 * ro2 + l2 * ro1);
}

double RodEquivalentRo(double l, double l1, double l2, double ro1, double ro2)
{
    return num::roundVisible(EquivalentRo(l, l1, l2, ro1, ro2), 2);
}

}  // namespace twolayer

/*
 * Splits a vertical rod at the boundary of two soil layers and turns the split into an equivalent
 * resistivity, from which resistance and conductance follow in that order, with no state kept
 * between calls.
 */
#include "TwoLayerRodCalc.h"

#include "DVert1Calc.h"
#include "GorizCalc.h"
#include "TwoLayerCalc.h"

#include <cmath>
#include <numbers>

namespace twolayerrod {

RodSplit SplitRod(double h, double t, double lv)
{
    RodSplit s;
    // A rod whose top lies exactly on the boundary counts as wholly in the lower layer.
    if (h <= t) {
        s.kind = RodSplit::LowerOnly;
        s.l2 = lv;
    } else if (h < t + lv) {
        s.kind = RodSplit::BothLayers;
        s.l1 = h - t;
        s.l2 = lv - s.l1;
    } else {
        s.kind = RodSplit::UpperOnly;
        s.l1 = lv;
    }
    return s;
}

RodSplit RoundedSplit(double h, double t, double lv)
{
    const twolayer::Split parts = twolayer::SplitRod(h, t, lv);
    RodSplit s;
    s.l1 = parts.l1;
    s.l2 = parts.l2;
    // The kind is read from the rounded lengths, so it agrees with the numbers shown.
    s.kind = s.l1 > 0 && s.l2 > 0 ? RodSplit::BothLayers : s.l2 == 0 ? RodSplit::UpperOnly : RodSplit::LowerOnly;
    return s;
}

double RodResistivity(const RodSplit& s, double lv, double ro1, double ro2)
{
    // The parts conduct in parallel: 2 m in 100 and 3 m in 50 give 5 / (0.02 + 0.06) = 62.5. A
    // zero part is skipped, so its resistivity is never divided by.
    double sum = 0;
    if (s.l1 != 0) sum += s.l1 / ro1;
    if (s.l2 != 0) sum += s.l2 / ro2;
    return lv / sum;
}

double RodResistance(double pe, double lv, double t, double dv) { return dvert1::Resistance(pe, lv, dv, t); }

double ElementResistance(double pe, double l, double t, double dg)
{
    return goriz::Bracket1(l, dg, t) * (pe / 2 / std::numbers::pi / l);
}

double Conductance(double r) { return 1 / r; }

}  // namespace twolayerrod

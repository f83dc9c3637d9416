#pragma once
// Arithmetic shared by the rods in two-layer soil: the split of a rod between the upper
// layer of thickness H and the lower one, and the equivalent resistivity over the rod.

namespace twolayer {

// The parts of a rod from the depth `top` to top + L in the upper layer and below it.
struct Split {
    double l1 = 0, l2 = 0;
};
// H ≤ top: all below (L2 = L); top + L ≤ H: all above (L1 = L); else L1 = H − top and
// L2 = L − L1, each to 3 decimals (L2 from the rounded L1).
Split SplitRod(double h, double top, double l);
// ρэ = L / (L1/ρ1 + L2/ρ2) as it comes; a part of length 0 adds nothing.
double EquivalentRo(double l, double l1, double l2, double ro1, double ro2);
// The same rounded to 2 decimals: ρэ of the rods in two-layer soil, the value their formula,
// field, calculation order and reports take. A ρэ above 0 too small for them keeps its first
// digits (num::roundVisible), so it is never shown as 0; the R it gives rounds to 0 and is refused.
double RodEquivalentRo(double l, double l1, double l2, double ro1, double ro2);

}  // namespace twolayer

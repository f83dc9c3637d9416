#pragma once
// The element formulas shared by the complex electrodes of vertical rods joined by horizontal
// elements in two-layer soil: the rod's split between the layers, its ρэ, Rв and Gв, and the
// resistance Rг of one horizontal element.

namespace twolayerrod {

// Lengths of a rod in the upper and in the lower layer.
struct RodSplit {
    enum Kind { BothLayers, UpperOnly, LowerOnly } kind = BothLayers;
    double l1 = 0, l2 = 0;
};
// L1 = H − T and L2 = Lв − L1, not rounded.
RodSplit SplitRod(double h, double t, double lv);
// The same to 3 decimals as the rod forms round it; a part that rounds to 0 leaves the rod
// in the other layer.
RodSplit RoundedSplit(double h, double t, double lv);

// The formulas as they give their values: the devices round ρэ and R to their decimals at each
// step, and keep a conductance G = 1/R whole (its fixed decimals would cut its digits in rock).
// ρэ_в = Lв / (L1/ρ1 + L2/ρ2).
double RodResistivity(const RodSplit& s, double lv, double ro1, double ro2);
// Rв of one rod from its ρэ.
double RodResistance(double pe, double lv, double t, double dv);
// Rг of one horizontal element of length l from its ρэ.
double ElementResistance(double pe, double l, double t, double dg);
// G = 1/R.
double Conductance(double r);

}  // namespace twolayerrod

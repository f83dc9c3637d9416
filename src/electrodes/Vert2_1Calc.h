#pragma once
// Arithmetic of the vertical rod buried in two-layer soil (TVert2_1F): the rod is split at the
// layer boundary, the layers are replaced by the length-weighted harmonic mean ρэ over the rod,
// and the buried-rod formula of homogeneous soil is applied with ρэ.
#include <QString>

namespace vert2_1 {

// The parts of a rod from the depth To to To + L in the upper layer (thickness H) and below it.
struct Split {
    double l1 = 0, l2 = 0;
};
// H ≤ To: all below (L2 = L); To + L ≤ H: all above (L1 = L); else L1 = H − To and
// L2 = L − L1, each to 3 decimals (L2 from the rounded L1).
Split SplitRod(double h, double to, double l);
// ρэ = L / (L1/ρ1 + L2/ρ2) to 2 decimals; a part of length 0 adds nothing.
double EquivalentRo(double l, double l1, double l2, double ro1, double ro2);
// T = To + L/2 to 2 decimals (EditT).
double Depth(double to, double l);

// What ComputeR hands back besides R.
struct Parts {
    double ro1 = 0, ro2 = 0, l1 = 0, l2 = 0, t = 0, roE = 0;
};
// ρi := ρ0i·Кпi (5 decimals); the split; T; ρэ;
// R = [ln(2L/D) + 0,5·ln((4T+L)/(4T−L))]·(ρэ/2/π/L), 2 decimals.
double ComputeR(double ro01, double k1, double ro02, double k2, double h, double to, double l, double d,
                Parts& out);
// The calculation line from the shown texts of ρэ, L, T and R and the design diameter.
QString CalculationLine(const QString& roE, const QString& l, double d, const QString& t, const QString& r);

}  // namespace vert2_1

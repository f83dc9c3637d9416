#pragma once
// Arithmetic of the vertical rod from the ground surface in two-layer soil (TUVert2Fm): the
// layers are replaced by the harmonic mean ρэ over the parts of the rod in each, and the rod
// is then calculated as in homogeneous soil.
#include <QString>

namespace uvert2 {

// What ComputeR hands back besides R.
struct Parts {
    double ro1 = 0, ro2 = 0, l1 = 0, l2 = 0, roE = 0;
};
// ρi := Кпi·ρ0i (5 decimals); L ≥ H: L1 = H, L2 = L − L1, else L1 = L, L2 = 0 (3 decimals);
// ρэ = L/(L1/ρ1 + L2/ρ2), 2 decimals; R = ln(4L/D)·(ρэ/2/π/L) from that ρэ, 2 decimals.
double ComputeR(double ro01, double k1, double ro02, double k2, double d, double l, double h, Parts& out);
// "R = <ρэ> / (2*<π>*<L>) * ln(4*<L>/<D>) = <R> Ом", the inputs as their fields show them.
QString CalculationLine(const QString& roE, const QString& l, double d, const QString& r);

}  // namespace uvert2

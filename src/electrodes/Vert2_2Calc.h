#pragma once
// Arithmetic of the vertical rod with its top at the depth T in two-layer soil (TVert2_2F):
// the rod is split between the layers as in TwoLayerCalc, and the five-term formula of the
// rod in homogeneous soil (DVert1Calc) is applied with ρэ in place of ρ.
#include <QString>

namespace vert2_2 {

// What ComputeR hands back besides R.
struct Parts {
    double ro1 = 0, ro2 = 0, l1 = 0, l2 = 0, roE = 0;
};
// ρi := ρ0i·Кпi (5 decimals); the split; ρэ (2 decimals);
// R = [L·ln(4L/D) + (L+T)·ln((L+T)/(L+2T)) + T·ln(2T/(L+2T)) − 0,307·L]·ρэ/(2πL²), 2 decimals.
double ComputeR(double ro01, double k1, double ro02, double k2, double d, double l, double h, double t, Parts& out);
// The calculation line from the shown texts of ρэ, L, T and R and the design diameter.
QString CalculationLine(const QString& roE, const QString& l, double d, const QString& t, const QString& r);

}  // namespace vert2_2

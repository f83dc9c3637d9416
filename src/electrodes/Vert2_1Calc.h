#pragma once
// Arithmetic of the vertical rod buried in two-layer soil (TVert2_1F): the rod is split at the
// layer boundary, the layers are replaced by the length-weighted harmonic mean ρэ over the rod,
// and the buried-rod formula of homogeneous soil is applied with ρэ.
#include "TwoLayerCalc.h"

#include <QString>

namespace vert2_1 {

// The split of the rod at the layer boundary and ρэ over it are those of every rod in
// two-layer soil.
using twolayer::EquivalentRo;
using twolayer::RodEquivalentRo;
using twolayer::Split;
using twolayer::SplitRod;
// T = To + L/2 to 2 decimals (EditT).
double Depth(double to, double l);

// What ComputeR hands back besides R.
struct Parts {
    double ro1 = 0, ro2 = 0, l1 = 0, l2 = 0, t = 0, roE = 0;
};
// ρi := ρ0i·Кпi (5 decimals); the split; T; ρэ (2 decimals);
// R = [ln(2L/D) + 0,5·ln((4T+L)/(4T−L))]·(ρэ/2/π/L), 2 decimals.
double ComputeR(double ro01, double k1, double ro02, double k2, double h, double to, double l, double d,
                Parts& out);
// The calculation line from the shown texts of ρэ, L, T and R and the design diameter.
QString CalculationLine(const QString& roE, const QString& l, double d, const QString& t, const QString& r);

}  // namespace vert2_1

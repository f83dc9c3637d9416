#pragma once
// Arithmetic of the vertical rod from the ground surface in homogeneous soil (TUVertFm).
#include <QString>

namespace uvert {

// ρ := ρ0·K (5 decimals, out); R = ln(4L/D)·(ρ/2/π/L), 2 decimals.
double ComputeR(double ro0, double k, double l, double d, double& ro);
// "R = <ρ> / (2*<π>*<L>) * ln(4*<L>/<D>) = <R> Ом", the inputs as their fields show them.
QString CalculationLine(const QString& ro, const QString& l, double d, const QString& r);

}  // namespace uvert

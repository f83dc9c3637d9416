#pragma once
// Arithmetic of the vertical rod buried in homogeneous soil with its top at the depth T,
// by the five-term formula with the constant 0,307 (TDVertFm1).
#include <QString>

namespace dvert1 {

// ρ := ρ0·K (5 decimals, out);
// R = [L·ln(4L/D) + (L+T)·ln((L+T)/(L+2T)) + T·ln(2T/(L+2T)) − 0,307·L]·ρ/(2πL²), 2 decimals.
double ComputeR(double ro0, double k, double l, double d, double t, double& ro);
// The same R of a rod in soil of resistivity ρ, not rounded (an element of a larger device).
double Resistance(double ro, double l, double d, double t);
// The calculation line from the shown texts of ρ, L, T and R and the design diameter.
QString CalculationLine(const QString& ro, const QString& l, double d, const QString& t, const QString& r);

}  // namespace dvert1

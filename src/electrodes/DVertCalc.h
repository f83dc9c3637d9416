#pragma once
// Arithmetic of the vertical rod buried in homogeneous soil with its top at To (TDVertFm).
#include <QString>

namespace dvert {

// ρ := ρ0·K (5 decimals, out); R = [ln(2L/D) + 0,5·ln((L+4T)/(4T−L))]·(ρ/2/π/L), 2 decimals.
double ComputeR(double ro0, double k, double l, double d, double t, double& ro);
// T = To + L/2 as EditT shows it ("0.##").
QString DepthText(double to, double l);
QString CalculationLine(const QString& ro, const QString& l, double d, const QString& t, const QString& r);

}  // namespace dvert

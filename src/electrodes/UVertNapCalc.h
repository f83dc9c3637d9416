#pragma once
// Arithmetic of the vertical rod from the ground surface in a column of fill (TUVertNapF).
#include <QString>

namespace uvertnap {

// ρ := ρ0·Кп, ρн := ρ0н·Кпн (5 decimals, out);
// R = [ln(4L/Da) + ln(Da/D)·ρн/ρ]·(ρ/2/π/L), 2 decimals.
double ComputeR(double ro0, double k, double l, double d, double ro0n, double kn, double da, double& ro, double& ron);
// "R = <ρ>/(2*<π>*<L>) * [Ln(4*<L>/<Da>) + <ρн>/<ρ>*Ln(<Da>/<D>)] = <R> Ом".
QString CalculationLine(const QString& ro, const QString& ron, const QString& l, const QString& da, double d,
                        const QString& r);


}  // namespace uvertnap

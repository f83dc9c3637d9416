#pragma once
// Arithmetic of the vertical rod buried with its top at To in a column of fill that
// overhangs it by dL at each end (TDVertNapF).
#include <QString>

namespace dvertnap {

// ρ := ρ0·Кп, ρн := ρ0н·Кпн (5 decimals, out); R = [ln(2La/Da) + 0,5·ln((4T+La)/(4T−La))
// + ln(Da/D)·ρн/ρ]·(ρ/2/π/L), 2 decimals. The divisor is the rod's length L, not La.
double ComputeR(double ro0, double k, double l, double d, double t, double ro0n, double kn, double la, double da,
                double& ro, double& ron);
// La = L + 2·dL as the form shows it ("0.###").
QString FillLengthText(double l, double dl);
// "R = <ρ>/(2*<π>*<L>) * [Ln(2*<La>/<Da>) + 0,5*Ln((4*<T>+<La>)/(4*<T>-<La>)) + <ρн>/<ρ>*Ln(<Da>/<D>)] = <R> Ом".
QString CalculationLine(const QString& ro, const QString& ron, const QString& l, const QString& t, const QString& la,
                        const QString& da, double d, const QString& r);

}  // namespace dvertnap

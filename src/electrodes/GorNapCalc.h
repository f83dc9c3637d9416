#pragma once
// Arithmetic of the horizontal electrode laid at depth T in a band of fill of length
// La = L + 2·dL and diameter Da (TGorNapFm).
#include <QString>

namespace gornap {

// ρ := ρ0·Кп, ρн := ρ0н·Кпн (5 decimals, out); R = [ln(2La/Da) + ln((La + √(La² + 16T²))/(4T))
// + ρн/ρ·ln(Da/D)]·ρ/(2πX), 2 decimals, X = La (`byLa`, the second formula) or L.
double ComputeR(double ro0, double k, double ro0n, double kn, double l, double la, double t, double d, double da,
                bool byLa, double& ro, double& ron);
// The fill's radius within the depth, both at 3 decimals: Da/2 ≤ T.
bool RadiusFits(double da, double t);
// "R = <ρ>/(2*<π>*<X>)*[Ln(2*<La>/<Da>)+Ln((<La>+Корень(<La>*<La>+16*<T>*<T>))/(4*<T>))+<ρн>/<ρ>*Ln(<Da>/<D>)] = <R> Ом".
QString CalculationLine(const QString& ro, const QString& ron, const QString& x, const QString& la, const QString& da,
                        const QString& t, double d, const QString& r);

}  // namespace gornap

#pragma once
// Arithmetic of the vertical rod from the ground surface in the middle of a backfilled pit of
// radius r (TVertNasF): the fill of resistivity ρн around the rod, the main soil ρ outside.
#include <QString>

namespace vertnas {

// ρ := ρ0·Кп, ρн := ρ0н·Кпн (5 decimals, out); m = √(L² + r²);
// R = [ρн·ln(4L/D) + 0,5·(ρ − ρн)·ln((L + m)/(m − L))]·k/L, k = 1/(2π), 2 decimals.
double ComputeR(double ro0, double k, double ro0n, double kn, double l, double d, double r, double& ro, double& ron);
// "R = 1 / (2*<π>*<L>) * [<ρн>*Ln(4*<L>/<D>) + 0,5*(<ρ>-<ρн>)*Ln((Корень(...)+<L>)/(Корень(...)-<L>))] = <R> Ом".
QString CalculationLine(const QString& ro, const QString& ron, const QString& l, const QString& r, double d,
                        const QString& result);


}  // namespace vertnas

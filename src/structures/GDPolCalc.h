#pragma once
// Arithmetic of a rail network on wooden sleepers (TGDPolFrm): the transition resistance Rп
// of one kilometre of track from the sleepers, the ballast, the roadbed and the soil, and
// R = Rп/L.
#include <QString>

namespace gdpol {

// ρ := Кп·ρ0 (5 decimals, out); Rп := 0,000142·ρш + 0,000128·ρб + 0,001·ρп/(1,5 + 5,8/Нп)
// + 0,0022·ρ (out, Ом км, 2 decimals); R = Rп/L from the rounded Rп (2 decimals).
// Нп and L must be above 0.
double ComputeR(double ro0, double k, double psh, double pb, double hp, double pp, double l, double& ro, double& rp);
// "R = 1/<L> * [0,142*0,001*<ρш> + ... + 0,0022*<ρ>] = <R> Ом" from the shown texts.
QString CalculationLine(const QString& l, const QString& psh, const QString& pb, const QString& hp, const QString& pp,
                        const QString& ro, const QString& r);

}  // namespace gdpol

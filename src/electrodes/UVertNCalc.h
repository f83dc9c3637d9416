#pragma once
// Arithmetic of the vertical rod from the surface of multi-layer soil reduced to a
// two-layer model (TUVertNFm): the rod's top is at the surface, so To = 0 in the model and
// in the equivalent resistivity (vertn::EquivalentRo), and the formula is that of a rod
// from the surface.
#include <QString>

namespace uvertn {

// R = ln(4L/D)·(ρэ/2/π/L), 2 decimals.
double ComputeR(double roE, double l, double d);
// "R = <ρэ> / (2*<π>*<L>) * Ln(4*<L>/<D>) = <R> Ом".
QString CalculationLine(const QString& roE, const QString& l, double d, const QString& r);

}  // namespace uvertn

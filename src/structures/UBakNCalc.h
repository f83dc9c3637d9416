#pragma once
// Arithmetic of the metal tank at the surface of multi-layer soil (TUBakNFm): the bottom's
// equivalent sizes and the resistance of the tank as a body of diameter D and depth L from the
// surface, R = 4ρэ / [D·(8 + 3,63·x^0,75 + 0,757·x − 0,265·x^1,25)], x = 4L/D.
#include <QString>

namespace ubakn {

// D of the circle of the area a·b, 2 decimals.
double EquivalentDiameter(double a, double b);
// The side of the square of the area of the circle D, 2 decimals.
double EquivalentSide(double d);
// R, 2 decimals; NaN where D or L is not above 0.
double ComputeR(double roE, double d, double l);
// "R = 4*<ρэ> / [<D>*(8+3,63*(4*<L>/<D>)**0,75 + 0,757*(4*<L>/<D>) - 0,265*(4*<L>/<D>)**1,25)] = <R> Ом".
QString CalculationLine(const QString& roE, const QString& d, const QString& l, const QString& r);

}  // namespace ubakn

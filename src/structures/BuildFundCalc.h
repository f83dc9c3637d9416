#pragma once
// Arithmetic of the building foundations measured by the area S within the building's
// perimeter (the foundation field and the reinforced-concrete foundation of a building): the
// equivalent resistivity of a two-layer soil over that area, the area from the building's
// length and width, and the foundation's resistance with its protective coating.
#include <QString>

namespace buildfund {

// The exponents' coefficients of the two-layer reduction: 3,6 and 0,1 when the upper layer
// conducts worse, 110 and 0,003 otherwise.
struct Coefficients {
    double a, b;
};
Coefficients PekvCoefficients(double ro1, double ro2);
// ρэ = ρ1·(1 − e^(−a·H/√S)) + ρ2·(1 − e^(−b·√S/H)), unrounded; H and S above 0.
double ComputePekv(double ro1, double ro2, double h, double s);
// The report's exponents A = −a·H/√S and B = −b·√S/H, unrounded (pekvparts::exponentText writes them).
double ExponentA(double ro1, double ro2, double h, double s);
double ExponentB(double ro1, double ro2, double h, double s);

// S from the building's length and width: a·b to 2 decimals, as the area field shows it.
QString AreaText(double a, double b);

}  // namespace buildfund

namespace gbfund {

// k = 1 + 3,27·Rи/(ρэ·√S) to 3 decimals.
double ComputeK(double ri, double pekv, double s);
// Rр = 0,52·k·ρэ/√S to 2 decimals (k = 1 without a coating).
double ComputeR(double k, double s, double pekv);

}  // namespace gbfund

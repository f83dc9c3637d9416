#pragma once
// Arithmetic of a technological trestle or cable gallery (TEstakFm): the spreading resistance
// Ro of one support foundation, the transition resistance Rп of the line and its input
// resistance Rвх from the table of its longitudinal resistance Zo.
#include <QString>
#include <optional>

namespace estak {

// Zo text and table by the kind (0 trestle, 1 gallery) and the pipe count; empty without a
// positive count on a trestle.
QString ZoText(int kind, int pipes);
// "1,5" → Z15, "0,75" → Z075, "0,5" → Z05; empty for any other text.
QString TableOf(const QString& zo);

// Both rounded to 2 decimals as the method rounds them, Rп before the table's lookup, so the
// lines print the numbers the lookup takes (a tiny ρэ takes them to 0).
// Ro = 0,3·ρэ/D when D ≥ T, else ρэ/T.
double ComputeRo(double pekv, double d, double t);
// Rп = (Ro·a + 1,5·ρэ)·0,001 (Ом км).
double ComputeRp(double ro, double a, double pekv);
// The texts of Ro and Rп as the form shows them.
QString RoText(double ro);
QString RpText(double rp);

// Rвх of the table for L (km) and Rп: the exact row unrounded, else the bracketing rows
// interpolated (2 decimals). None when the point lies outside the table or the rows form no
// cell; `message` then holds the text the form shows.
struct InputResistance {
    std::optional<double> value;
    QString message;
    // Where Rп lies outside the table's rows: -1 below the least Rp, 1 above the greatest (that
    // bound in `rpBound`), 0 within them.
    int rpOutside = 0;
    double rpBound = 0;
};
InputResistance LookupInputResistance(const QString& table, double l, double rp);
// What to change for an Rп outside the table: the soil it follows and the spacing (their texts
// as typed); empty when Rп lies within it.
QString RpOutsideAdvice(const InputResistance& r, const QString& pekv, const QString& a);

// The two-layer reduction of the equivalent resistivity: α, β by the layers' ratio and
// ρэ = ρ1·(1 − e^(−α·H/(1000·L))) + ρ2·(1 − e^(−β·1000·L/H)); L in km, H in m, both > 0.
struct Coefficients {
    double alpha, beta;
};
Coefficients PekvCoefficients(double ro1, double ro2);
double ComputePekv(double ro1, double ro2, double h, double l);

}  // namespace estak

#pragma once
// Arithmetic of an ore deposit used as a natural grounding device (TRudForm): a vein of
// length L and width A, R = ρ·ln(L/A)/(2πL), or a lens of diameter D, R = ρ/(πD); the vein's
// conditions L > e·A or L > A and the linked sizes that keep them.
#include <QString>
#include <optional>

namespace rud {

constexpr double E = 2.71828;
enum class Condition { LOverEA = 0, LOverA = 1 };

// ρ := Кп·ρ0 (5 decimals, out); R in ohms, 3 decimals.
double ComputeVein(double ro0, double k, double l, double a, double& ro);
double ComputeLens(double ro0, double k, double d, double& ro);

// x written with the mask "0.#" and read back, as the form compares and links the sizes.
double cut(double x);
// The check before a calculation (e·A cut to one decimal) and the one of fitting and the
// sweeps (the exact product); both need sizes above 0.
bool Holds(Condition c, double l, double a);
bool HoldsExactly(Condition c, double l, double a);
// The labels' ranges, those the check holds: L above its bound for A, "( L > 5,4 )"; A below
// L, "( A < 100 )", or, when e·A is cut before the comparison, up to the widest A to 3 decimals
// that the check takes, "( A <= 36,769 )".
QString RangeTextL(Condition c, double a);
QString RangeTextA(Condition c, double l);
// The linked size after the user changed L (a new A) or A (a new L); none when the sizes
// already keep the condition.
std::optional<double> LinkedA(Condition c, double l, double a);
std::optional<double> LinkedL(Condition c, double l, double a);

// "R = <ρ>/(2*<π>*<L>) * Ln(<L>/<A>) = <R> Ом" and "R = <ρ>/(<π>*<D>) = <R> Ом".
QString VeinLine(const QString& ro, const QString& l, const QString& a, const QString& r);
QString LensLine(const QString& ro, const QString& d, const QString& r);

}  // namespace rud

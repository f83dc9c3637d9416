#pragma once
// The arithmetic of N symmetrically placed inclined electrodes driven from one point at the
// surface of homogeneous soil: R = ρ/(2πNL) · [ln(2L/D) + An], An from nakl_elek by N.
#include <QString>

namespace nakl {

struct Result {
    double ro = 0, an = 0, r = 0;
    bool ok = false;
    QString problem;  // the lookup's message when the table has no row for N
};

// ρ = ρ0·Kп to 5 decimals, An as the table gives it, R to 2 decimals.
Result CalcResistance(int n, double ro0, double k, double l, double d);

// The one-line calculation order (π written with the digits the result needs).
QString CalculationLine(const QString& ro, const QString& n, const QString& l, const QString& d, const QString& an,
                        const QString& r);

}  // namespace nakl

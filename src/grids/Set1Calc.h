#pragma once
// The arithmetic of the grid of horizontal electrodes in homogeneous soil: Nг × Nв cells of
// length A and width B, R = 0,444·ρ/√S + ρ/L.
#include <QString>

namespace set1 {

struct Sizes {
    double s = 0;  // area, m², to 2 decimals
    double l = 0;  // conductor length, m, to 2 decimals
};
Sizes GridSizes(double a, double b, int ng, int nv);
// A grid too small for those decimals: the name of S or L when it comes out 0, which R divides by
// (empty when neither).
QString ZeroSize(const Sizes& s);

// ρ = ρ0·Кп to 5 decimals (given back), R to 2 decimals.
double ComputeR(double ro0, double k, double s, double l, double& ro);

// "R = 0,444*ρ / Корень(S) + ρ /L = R Ом" from the texts the form shows.
QString CalculationLine(const QString& ro, const QString& s, const QString& l, const QString& r);

}  // namespace set1

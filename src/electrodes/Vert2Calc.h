#pragma once
// Arithmetic of one rod of round steel with its top at 0,5 m in two-layer soil:
// R = A·ρ2, A read from the coefficient table vz2land over L, H, ρ1/ρ2 and D.
#include "CoefLookup.h"

#include <QString>

namespace vert2 {

// Depth of the rod's top at which the table's coefficients hold.
constexpr double To = 0.5;

// The ranges the method holds for (bounds included).
constexpr double LMin = 5, LMax = 20;
constexpr double HMin = 1, HMax = 5;
constexpr double RatioMin = 0.5, RatioMax = 10;
constexpr double DMin = 0.02, DMax = 0.04;

// The coefficient A at (D, L, H1, ρ1/ρ2); no value, and the message, when the table has no
// cell for them. The entry other methods (the standard device) call.
coef::Result InterpolateCoefA(double d, double l, double h1, double p1p2);

struct Outcome {
    double ro1 = 0, ro2 = 0;  // K·ρ0 of each layer, 5 decimals
    double p1p2 = 0;          // ρ1/ρ2, 2 decimals
    double a = -1;            // the table's coefficient, −1 when none
    double r = -1;            // A·ρ2, 2 decimals; −1 when there is no coefficient
    QString problem;          // the lookup's message when there is none
    bool found() const { return r != -1; }
};

Outcome ComputeR(double ro01, double k1, double ro02, double k2, double d, double l, double h);

// ρ1/ρ2 from the two design resistivities, 2 decimals.
double Ratio(double ro1, double ro2);

// "R = <A> * <ρ2> = <R> Ом" from the shown texts (also of the horizontal electrode by A).
QString CalculationLine(const QString& a, const QString& ro2, const QString& r);

}  // namespace vert2

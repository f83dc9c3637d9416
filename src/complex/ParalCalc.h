#pragma once
// Arithmetic of N parallel horizontal strips of length L at the spacing S and the depth T:
// in homogeneous soil R = [ρ/(2πL)·ln(L²/(T·D))]/(N·k), in two-layer soil R = A·ρ2/(N·k),
// A of one horizontal electrode from gz2land, k of the strips from Kipp.
#include <QString>

namespace paral {

// The bounds both forms hold the strips to; the depth passes within 0,00001 of its ends.
constexpr double LMin = 15, LMax = 200, LMax2 = 100;
constexpr double TMin = 0.3, TMin2 = 0.5, TMax = 0.8;
constexpr int NMin = 2, NMax = 20;
constexpr double SMin = 1, SMax = 15;
bool DepthInRange(double t, double tMin);

struct Strips {
    double l = 0, d = 0, t = 0;
    int n = 0;
    double s = 0;
};

// D of a strip of width B: 0,5·B to 3 decimals.
double EquivalentDiameter(double b);

struct Outcome {
    double ro1 = 0, ro2 = 0;  // K·ρ0 of the soil (ro1) or of each layer, 5 decimals
    double ratio = 0;         // ρ1/ρ2 to 3 decimals (two layers)
    double a = 0, k = 0;      // the table coefficients
    double r = 0;             // 2 decimals
    QString problem;          // the message of a table without a cell
    bool ok() const { return problem.isEmpty(); }
};

// Homogeneous soil.
Outcome ComputeR(double ro0, double kp, const Strips& s);
// Two-layer soil with ρ1 and ρ2 given (fitting keeps them); ComputeR2 takes them from ρ0·Кп.
Outcome ComputeR2FromRo(double ro1, double ro2, double h, const Strips& s);
Outcome ComputeR2(double ro01, double k1, double ro02, double k2, double h, const Strips& s);

// The conditions a combination of fitting must meet (the checks' ranges).
bool Applicable(const Strips& s);
bool Applicable2(double h, double ratio, const Strips& s);

// "R = [ρ / (2*π*L) * Ln(L*L/ (T*D))] / (N*k) = R Ом" from the shown texts.
QString CalculationLine(const QString& ro, const QString& l, const QString& t, double d, const QString& n,
                        const QString& k, const QString& r);

}  // namespace paral

#pragma once
// Arithmetic of the single horizontal electrodes: a strip, bar or pipe in the ground or on
// its surface in homogeneous soil, and in two-layer soil through the coefficient tables
// gz2land (R = A·ρ2) and gz2_1land (ρэ = ρэ/ρ2 · ρ2).
#include "CoefLookup.h"

#include <QString>
#include <optional>

namespace goriz {

// In the ground: ρ := ρ0·K (5 decimals, out); R = ρ/(2πL)·ln(L²/(T·D)), 2 decimals.
double ComputeR(double ro0, double k, double l, double d, double t, double& ro);
// In the ground, second method: R = ρ/(2πL)·[ln(L²/(D·T)) + 2T/L − 0,5·(2T/L)² − 0,61].
double ComputeR1(double ro0, double k, double l, double d, double t, double& ro);
// [ln(L²/(D·T)) + 2T/L − 0,5·(2T/L)² − 0,61] of the second method (ρэ in two-layer soil).
double Bracket1(double l, double d, double t);
// On the surface: R = ρ/(πL)·ln(2L/D).
double ComputeRSurface(double ro0, double k, double l, double d, double& ro);
// A pipeline in the ground: R = ρ/(πL)·ln(L/√(T·D)).
double ComputeRPipe(double ro0, double k, double l, double d, double t, double& ro);

// The calculation lines from the shown texts and the design diameter (the second method's
// logarithm closes both its brackets).
QString CalculationLine(const QString& ro, const QString& l, double d, const QString& t, const QString& r);
QString CalculationLine1(const QString& ro, const QString& l, double d, const QString& t, const QString& r);
QString CalculationLineSurface(const QString& ro, const QString& l, double d, const QString& r);
QString CalculationLinePipe(const QString& ro, const QString& l, const QString& t, const QString& d, const QString& r);

// The live bounds of the buried electrode, L > 4T: "( L > 4T )" and "( T < L/4 )".
QString RangeTextL(double t);
QString RangeTextT(double l);
// The linked depth after L was typed (L/4 − 0,1, 5 decimals) while 4T ≥ L, and the linked
// length after T was typed (4T + 0,1); none when no change is due.
std::optional<double> LinkedDepth(double l, double t, int decimals = 5);
std::optional<double> LinkedLength(double l, double t);

}  // namespace goriz

namespace goriz2 {

// The ranges the tables hold for (bounds included); To up to 0,8001 passes.
constexpr double HMin = 1, HMax = 5;
constexpr double LMin = 5, LMax = 100, LMax1 = 200;
constexpr double RatioMin = 0.5, RatioMax = 10, RatioMax1 = 20;
constexpr double ToMin = 0.5, ToMax = 0.8;
bool DepthInRange(double to);
// What "Расчет" and a step say of a ratio ρ1/ρ2 outside RatioMin .. `ratioMax` (one text each).
const QString& RatioRefusal(double ratioMax = RatioMax);

// The coefficient A of gz2land at (L, H1, ρ1/ρ2, T), and ρэ/ρ2 of gz2_1land at (L, H,
// ρ1/ρ2, T) (the table's keys run L, ρ1/ρ2, H, T): no value, and the message, without a cell.
coef::Result InterpolateCoefA(double l, double h1, double p1p2, double t);
coef::Result InterpolatePeP2(double l, double h, double p1p2, double t);

// ρ1/ρ2 from the two design resistivities, 2 decimals.
double Ratio(double ro1, double ro2);

struct Outcome {
    double ro1 = 0, ro2 = 0;  // K·ρ0 of each layer, 5 decimals
    double p1p2 = 0;          // ρ1/ρ2, 2 decimals
    double coef = -1;         // A, or ρэ/ρ2; −1 when the table has no cell
    double roE = 0;           // ρэ of the second method, 2 decimals (above 0 never 0)
    double r = -1;            // 2 decimals; −1 without a coefficient
    QString problem;          // the lookup's message when there is none
    bool found() const { return coef != -1; }
};

// R = A·ρ2.
Outcome ComputeR(double ro01, double k1, double ro02, double k2, double l, double h, double to);
// ρэ = ρэ/ρ2·ρ2, then the second method's formula of a buried electrode with ρэ.
Outcome ComputeR1(double ro01, double k1, double ro02, double k2, double d, double l, double h, double t);

}  // namespace goriz2

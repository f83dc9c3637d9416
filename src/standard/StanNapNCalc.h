#pragma once
// Arithmetic of the standard device with fill in multi-layer soil (TStanNapNF): the device of
// StandNCalc with the electrodes' tops at To, each vertical electrode in a column of fill and
// the conductor in a band of fill. The fill enters only the formulas of rв and rг; the two
// reductions, the ratio lookups and the utilisation coefficients are those of the device
// without fill. Plain arithmetic: the form, its fitting and the tests call it alike.
#include "StandNCalc.h"

namespace stanapn {

inline constexpr int Tip = 705;

// cmbFormula: the length in the denominator of rг.
enum class Formula {
    ByConductor = 0,  // Lг
    ByFill = 1,       // La_г
};

struct Inputs {
    standn::Inputs dev;               // the device itself (variant Tops)
    double ro0 = 0, kv = 0, kg = 0;   // ρ0н of the fill, Кпн_в, Кпн_г
    double dlv = 0, dav = 0;          // dL_в, Da_в
    double dlg = 0, dag = 0;          // dL_г, Da_г
    Formula formula = Formula::ByFill;
};

// ρн = ρ0н·Кпн to 5 decimals.
double FillResistivity(double ro0, double k);
// La_в = Lв + 2·dL_в to 3 decimals.
double ElectrodeFillLength(double lv, double dlv);
// La_г = Lг + 2·dL_г to 3 decimals for "ряд"; Lг itself otherwise.
double ConductorFillLength(const QString& placement, double lg, double dlg);

// rв of one electrode in its fill column and rг of the conductor in its band, to 2 decimals; ρэ
// (`pe`) above 0, as the calculation gives them.
double ElectrodeR(const Inputs& in, double pe);
double ConductorR(const Inputs& in, double pe, double lg);

struct Result {
    standn::Result dev;
    double rov = 0, rog = 0;  // ρн_в, ρн_г
    double lav = 0, lag = 0;  // La_в, La_г
    bool ok() const { return dev.ok(); }
};

// The resistance: the device's calculation with the fill's rв and rг.
Result Compute(const Inputs& in);

// The fill's own checks, after the models': dL_в not beyond To, Da_г/2 not beyond To (both to 3
// decimals). Empty when both pass.
QString CheckFill(const Inputs& in);
bool FillFits(const Inputs& in);

// A fitting or sweep step: S/Lв, the count, the fill's two conditions, then the calculation and
// the models' ranges; success when Rтреб + 0,00001 ≥ R. S/Lв and Lг are taken as the
// calculation takes them, so a success written back recalculates to the same R.
struct FitEval {
    bool violated = true, success = false;
    Result result;
};
FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings);

}  // namespace stanapn

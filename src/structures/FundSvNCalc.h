#pragma once
// The arithmetic of reinforced-concrete stands in multi-layer soil joined by a horizontal
// conductor: the stands' layers reduced as a rod at the surface of length Lв (Hрасч =
// KHrasVert·Lв), the conductor's as a horizontal conductor of length Lг at the depth T (capped
// by HrasMaxGor), ρэ of each model from its ratio table, rв of one stand with Kб, the
// utilisation coefficients of both, and R = Rв·Rг/(Rв + Rг) (R = Rв without the conductor).
// Plain arithmetic over the grids' texts: the form, its fitting and the benchmark call it.
#include "LayerModel.h"
#include "StandCore.h"

#include <QString>
#include <functional>

namespace fundsvn {

inline constexpr int Tip = 901;

// Dв of a square stand of side c: item 0 √(4·c·c/π), item 1 4·c/π, "0.###".
double StandDiameter(double side, int formula);

struct Inputs {
    int nv = 0;
    QString placement = stand::Row;
    stand::RowSize rowSize;  // "ряды" only
    double kb = 1.75, lv = 0, dv = 0, t = 0, s = 0, dg = 0;
    bool useConductor = true;    // chkUseGorProv
    bool noCreateModel = false;  // chkNoCreateModel (the stands' model only)
    double ratio = -1;           // S/Lв as the caller took it (fitting: to 5 decimals); < 0: S/Lв
    layers::LayerRows rowsV, rowsG;
    layers::ModelSettings vert, gor;  // vertSettings(), gorSettings()
    QString rowsAs = stand::Contour;  // SelectKIManyRyad
    // The utilisation lookup (table, layout, count, ratio); the table's by default. A missing
    // cell is an empty value.
    std::function<std::optional<double>(const QString& table, const QString& layout, int n, double ratio)> ki;
};

// The two reductions as the form runs them (Adjust: thicken the last layer).
layers::Model ReduceStands(const Inputs& in, bool adjust);
layers::Model ReduceConductor(const Inputs& in, double lg, bool adjust);
// Lг as the resistance takes it: (Nв − 1)·S and Nв·S unrounded, rows to 3 decimals.
double ConductorLength(const Inputs& in);

struct Result {
    layers::Model modelV, modelG;
    layers::Equivalent eqV, eqG;
    double rv1 = 0, kiv = 0, rv = 0, lg = 0, rg1 = 0, kig = 0, rg = 0, r = 0;
    bool conductorDone = false;  // rг, Kиг and Rг computed
    QString problem;             // why there is no result (a message); empty on success
    bool ok() const { return problem.isEmpty(); }
};

double Ratio(const Inputs& in);

// The resistance (both reductions with Adjust true). Without the conductor its model is still
// reduced for the display, but neither its checks nor its lookup stop the calculation.
Result Compute(const Inputs& in);

// The checks of the models, in the form's order (12 to 17): the thickness of each model, its
// own problem, the ratio of each and the relative depths. `lgShown`: Lг as the form shows it.
QString CheckModels(const Inputs& in, const layers::Model& v, const layers::Model& g, double lgShown);
// Check 18 and the fitting's first condition.
bool RatioInRange(double sOverLv);
QString RatioMessage();

// A fitting or sweep step: the conditions of the placement and S/Lв first, then the models'
// ranges; success when Rтреб + 0,00001 ≥ R. A step without a result is violated.
struct FitEval {
    bool violated = true, success = false;
    Result result;
};
FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings);

// Messages of a missing utilisation coefficient.
QString StandsKIMessage();
QString ConductorKIMessage();

}  // namespace fundsvn

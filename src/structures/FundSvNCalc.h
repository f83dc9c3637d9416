#pragma once
// The arithmetic of reinforced-concrete stands in multi-layer soil joined by a horizontal
// conductor: the stands' layers reduced as a rod at the surface of length Lв (Hрасч =
// KHrasVert·Lв), the conductor's as a horizontal conductor of length Lг at the depth T (capped
// by HrasMaxGor), ρэ of each model from its ratio table, rв of one stand with Kб, the
// utilisation coefficients of both, and R = Rв·Rг/(Rв + Rг) (R = Rв without the conductor).
// Plain arithmetic over the grids' texts: the form, its fitting and the benchmark call it.
#include "TwoModelCalc.h"

#include <QString>

namespace fundsvn {

inline constexpr int Tip = 901;

// Dв of a square stand of side c: item 0 √(4·c·c/π), item 1 4·c/π, "0.###".
double StandDiameter(double side, int formula);

struct Inputs : twomodel::Inputs {
    double kb = 1.75;
};

// The two reductions as the form runs them (Adjust: thicken the last layer).
layers::Model ReduceStands(const Inputs& in, bool adjust);
layers::Model ReduceConductor(const Inputs& in, double lg, bool adjust);
// Lг as the resistance takes it: (Nв − 1)·S and Nв·S unrounded, rows to 3 decimals.
double ConductorLength(const Inputs& in);

using Result = twomodel::Result;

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
using FitEval = twomodel::FitEval;
FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings);

// Messages of a missing utilisation coefficient.
QString StandsKIMessage();
QString ConductorKIMessage();

}  // namespace fundsvn

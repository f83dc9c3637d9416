#pragma once
// The arithmetic of the vertical electrolytic electrodes in multi-layer soil: Nв electrodes of
// one product code, each in a cylinder of fill soil (diameter Da_в, resistivity ρн), placed in a
// row, on a contour or in rows and joined by a horizontal conductor at the depth Tо. The two
// models, the utilisation coefficients and R come from the shared two-model arithmetic; this
// unit gives rв of one electrode by either fill formula, the device's own conditions and its
// messages.
#include "TwoModelCalc.h"

namespace hakvert {

inline constexpr int Tip = 800;

struct Inputs : twomodel::Inputs {
    double c = 0.2;         // salt-treatment coefficient
    double da = 0.15;       // fill diameter Da_в
    double ro0n = 0, kpn = 1;  // the fill's ρ0 and Кп
    int formula = 0;        // rdgFormulaRv
};

// ρн_в = ρ0н·Кпн to 5 decimals.
double FillResistivity(const Inputs& in);
// rв of one electrode as the formula gives it (the calculation rounds it to 2 decimals): formula 0 the
// three-logarithm one, 1 the fill cylinder's.
double ElectrodeResistance(int formula, double c, double lv, double dv, double da, double pe, double pn);

using Result = twomodel::Result;
Result Compute(const Inputs& in);

// The models' checks in the form's order, with Tо, Dв < Da_в and Da_в ≥ 0,15 between the ratios
// and the relative depths. `lgShown`: Lг as the form shows it.
QString CheckModels(const Inputs& in, const layers::Model& v, const layers::Model& g, double lgShown);
// S/Lв within 2,2 .. 6 at 5 decimals.
bool RatioInRange(double sOverLv);
QString RatioMessage();
QString DepthMessage();
QString FillDiameterMessage();
QString FillMinimumMessage();

// A fitting or sweep step: Tо, S/Lв, Nв of the placement and the fill diameter first, then the
// resistance and the models' ranges; success when Rтреб + 0,00001 ≥ R.
using FitEval = twomodel::FitEval;
FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings);

QString ElectrodesKIMessage();
QString ConductorKIMessage();

}  // namespace hakvert

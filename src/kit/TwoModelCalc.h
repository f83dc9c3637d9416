#pragma once
// The arithmetic shared by the devices of Nв vertical elements (stands, electrolytic electrodes)
// joined by a horizontal conductor at the depth T in multi-layer soil held twice: the elements'
// layers reduced as a rod at the surface of length Lв (Hрасч = KHrasVert·Lв), the conductor's as
// a horizontal conductor of length Lг at T (capped by HrasMaxGor), ρэ of each model from its
// ratio table, the utilisation coefficients of both, and R = Rв·Rг/(Rв + Rг). The device gives
// the resistance rв of one element and the words of its messages.
#include "LayerModel.h"
#include "StandCore.h"

#include <QString>
#include <functional>
#include <optional>

namespace twomodel {

struct Inputs {
    int nv = 0;
    QString placement = stand::Row;
    stand::RowSize rowSize;  // "ряды" only
    double lv = 0, dv = 0, t = 0, s = 0, dg = 0;
    bool useConductor = true;    // the conductor is part of the device
    bool noCreateModel = false;  // chkNoCreateModel (the elements' model only)
    double ratio = -1;           // S/Lв as the caller took it (fitting: to 5 decimals); < 0: S/Lв
    layers::LayerRows rowsV, rowsG;
    layers::ModelSettings vert, gor;  // vertSettings(), gorSettings()
    QString rowsAs = stand::Contour;  // SelectKIManyRyad
    // The utilisation lookup (table, layout, count, ratio); the table's by default. A missing
    // cell is an empty value.
    std::function<std::optional<double>(const QString& table, const QString& layout, int n, double ratio)> ki;
};

// The words of one device in its messages.
struct Words {
    QString thicknessV;   // "для железобетонных стоек заземляющего устройства"
    QString ratioV;       // "для железобетонной стойки"
    QString depthV;       // "железобетонной стойки"
    QString depthG;       // "(H1э_г-T)/Lг"
    QString kiV, kiG;     // a missing utilisation coefficient
};

layers::Model ReduceElements(const Inputs& in, bool adjust, bool numbersOnly = false);
layers::Model ReduceConductor(const Inputs& in, double lg, bool adjust, bool numbersOnly = false);
// The columns of the two ratio tables as the forms title them (the keys, then the value): the
// elements' table and the conductor's with its relative depth (Words::depthG). The lookups'
// messages name the keys so.
QStringList RodRatioTitles();
QStringList ConductorRatioTitles(const QString& depth);

// Lг as the resistance takes it: (Nв − 1)·S and Nв·S unrounded, rows to 3 decimals.
double ConductorLength(const Inputs& in);
double Ratio(const Inputs& in);
// ρэ = ρ2э·(ρэ/ρ2э) of a model to "0.##", as the next step reads it.
double EquivalentResistivity(double pe);

struct Result {
    layers::Model modelV, modelG;
    layers::Equivalent eqV, eqG;
    double rv1 = 0, kiv = 0, rv = 0, lg = 0, rg1 = 0, kig = 0, rg = 0, r = 0;
    bool conductorDone = false;  // rг, Kиг and Rг computed
    QString problem;             // why there is no result (a message); empty on success
    bool noCell = false;         // the problem is a coefficient table's missing cell
    bool ok() const { return problem.isEmpty(); }
};

// rв of one element from ρэ of the elements' model (rounded to 2 decimals by the calculation).
using ElementResistance = std::function<double(double pe)>;

// The resistance (both reductions with Adjust true): ρэ of each model to "0.##", rв, Rв, rг, Rг
// and R each to 2 decimals from the rounded values before them. Without the conductor its model is still
// reduced for the display, but neither its checks nor its lookup stop the calculation.
// A fitting step reads the models' numbers only (their texts stay empty).
Result Compute(const Inputs& in, const Words& words, const ElementResistance& rv1, bool numbersOnly = false);

// The checks of the models, in the forms' order: the thickness of each model, its own problem,
// the ratio of each and the relative depths. `lgShown`: Lг as the form shows it. `between`: the
// device's own checks that come after the ratios and before the relative depths.
QString CheckModels(const Inputs& in, const Words& words, const layers::Model& v, const layers::Model& g,
                    double lgShown, const std::function<QString()>& between = {});

// A fitting or sweep step after the device's own conditions: the resistance, then the models'
// ranges; success when Rтреб + 0,00001 ≥ R. A step without a result is violated.
struct FitEval {
    bool violated = true, success = false;
    Result result;
};
FitEval Evaluate(const Inputs& in, const Words& words, const ElementResistance& rv1, double rtreb);

}  // namespace twomodel

#pragma once
// Arithmetic of the standard device in multi-layer soil (TStandNFm, TStandNFm1): Nв vertical
// electrodes in a row, a closed contour or rows joined by one horizontal conductor, the soil
// held twice (the electrodes' and the conductor's layers) and each reduced to a two-layer model.
// Two variants: the electrodes' tops at the depth To of the conductor, or the electrodes from the
// surface with the conductor at T. Plain arithmetic over the grids' texts: the forms, their
// fitting, the constructor and the benchmark call it alike.
#include "LayerModel.h"
#include "StandCore.h"

#include <QString>
#include <functional>
#include <optional>

namespace standn {

// Where the vertical electrodes start.
enum class Variant {
    Tops,     // at the depth To, with the conductor (TStandNFm)
    Surface,  // at the ground surface; the conductor at T (TStandNFm1)
};

inline constexpr int TipTops = 704;
inline constexpr int TipSurface = 900;

struct Inputs {
    Variant variant = Variant::Tops;
    int nv = 0;
    QString placement = stand::Row;
    stand::RowSize rowSize;  // "ряды" only
    double lv = 0, dv = 0;   // electrode length and diameter
    double depth = 0;        // To (Tops) or T of the conductor (Surface)
    double s = 0, dg = 0;    // spacing, conductor diameter
    bool noCreateModel = false;  // chkNoCreateModel (the electrodes' model only)
    double ratio = -1;           // S/Lв as the caller took it (fitting: to 5 decimals); < 0: S/Lв
    layers::LayerRows rowsV, rowsG;
    layers::ModelSettings vert, gor;  // vertSettings(), gorSettings()
    QString rowsAs = stand::Contour;  // SelectKIManyRyad
    // The utilisation lookup (table, layout, count, ratio); the table's by default. A missing
    // cell is an empty value.
    std::function<std::optional<double>(const QString& table, const QString& layout, int n, double ratio)> ki;
    // rв of one electrode (ρэ_в) and rг of the conductor (ρэ_г, Lг) in place of ElectrodeR and
    // ConductorR (the device with fill); empty: those.
    // Their formulas divide by ρэ (rounded to 2 decimals), which they never get as 0; they are
    // rounded to 2 decimals as the others.
    std::function<double(double pe)> electrodeR;
    std::function<double(double pe, double lg)> conductorR;
};

// The depth of the electrodes' tops: To, or 0 from the surface.
double ElectrodeTop(const Inputs& in);
// The columns of the ratio table of the electrodes (`rod`) or of the conductor as the forms title
// them (the keys, then the value), the relative depths from the tops (`tops`) or the surface; the
// lookups' messages name the keys so.
QStringList RatioTitles(bool rod, bool tops);
double Ratio(const Inputs& in);
// The two real layers stand for the model: the switch on, two layers, and (tops at To) the
// first layer thicker than To.
bool TwoLayerCase(const Inputs& in);

// The two reductions as the form runs them (Adjust: thicken the last layer).
layers::Model ReduceElectrodes(const Inputs& in, bool adjust, bool numbersOnly = false);
layers::Model ReduceConductor(const Inputs& in, double lg, bool adjust, bool numbersOnly = false);
// Lг as the resistance takes it: (Nв − 1)·S and Nв·S unrounded, rows to 3 decimals.
double ConductorLength(const Inputs& in);
// T = To + Lв/2 to "0.###", the depth of the electrodes' middle.
double MiddleDepth(double to, double lv);
// The link of two real layers keeps (H1 − To)/Lв within 0,05 .. 4: To after a new Lв (at least
// 0,1), Lв after a new To. A bound is taken to 3 decimals, 0,001 inward when the rounding put it
// outside, so the next calculation accepts the pair.
double TiedDepth(double h1, double lv, double to);
double TiedLength(double h1, double to, double lv);

// rв of one electrode and rг of the conductor, to 2 decimals.
double ElectrodeR(const Inputs& in, double pe);
double ConductorR(double pe, double lg, double depth, double dg);
// ρэ = ρ2э·(ρэ/ρ2э) of a model to "0.##", as the next step reads it.
double EquivalentResistivity(const layers::Equivalent& eq);
// What a refusal names when ρэ of the electrodes' or the conductor's model comes out 0 within its
// decimals and the formula would divide by it.
QString ZeroElectrodeResistivity();
QString ZeroConductorResistivity();

struct Result {
    layers::Model modelV, modelG;
    layers::Equivalent eqV, eqG;
    double t = 0;  // the electrodes' middle (tops at To only)
    double rv1 = 0, kiv = 0, rv = 0, lg = 0, rg1 = 0, kig = 0, rg = 0, r = 0;
    QString problem;          // why there is no result; empty on success
    bool kiMissing = false;   // the problem is a missing utilisation coefficient
    bool noCell = false;      // the problem is a coefficient table without the cell
    bool zero = false;        // the problem names a rounded value the formula would divide by, 0
    bool ok() const { return problem.isEmpty(); }
};

// The resistance: both reductions with Adjust true, ρэ of each model, rв, Кив, Rв, Lг, rг,
// Киг, Rг and R. A ratio lookup without a cell, a conductor at or below its calculation
// depth's cap or Lг = 0 stop it with their message.
// A fitting step reads the models' numbers only (their texts stay empty).
Result Compute(const Inputs& in, bool numbersOnly = false);

// The checks of the models and the geometry after the fields are filled, in the form's order:
// the thickness of each model, the cap of the conductor's depth, Lг above 0, the two ratios,
// the two relative depths and S/Lв. `lgShown`: Lг as the form shows it. Empty when all pass.
QString CheckModels(const Inputs& in, const layers::Model& v, const layers::Model& g, double lgShown);
// The conductor at or below the cap of its calculation depth: the message, else empty.
QString CapMessage(const Inputs& in);

// A fitting or sweep step: S/Lв and the count of the placement first, then the calculation and
// the models' ranges; success when Rтреб + 0,00001 ≥ R. A step without a result is violated.
struct FitEval {
    bool violated = true, success = false;
    Result result;
};
FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings);

QString ElectrodeKIMessage();
QString ConductorKIMessage();

}  // namespace standn

#pragma once
// The arithmetic of the horizontal electrolytic electrodes: N products of one code (diameter D,
// horizontal length L, laid at the depth T = the length of their vertical part), each wrapped in
// fill of diameter Da and length La = L + 2·dL and treated with salt (C), placed in a row, on a
// contour or in rows at the spacing S, in multi-layer soil reduced to a two-layer model for a
// horizontal electrode (Hрасч = KHrasGorHakel·L + T, capped by HrasMaxGor). ρэ comes from the
// ratio of gor_2land1.DB, Ки from Kivz.DB with S/L, and R = r/(N·Ки).
#include "LayerModel.h"
#include "StandCore.h"

#include <QString>

namespace hakgor {

inline constexpr int Tip = 801;

// The settings of params.db the form reads.
struct Settings {
    layers::ModelSettings model;  // KHrasGorHakel, HrasMaxGor, IncRoFormulaGor, DecRoFormulaGor
    stand::Settings stand;        // rows: MinNvManyRyad, AllowTwoRyad, SelectKIManyRyad
    static Settings fromParams();
};

struct Inputs {
    double d = 0, l = 0, t = 0;  // the product: diameter, horizontal length, depth (its Lv)
    double to = 0;               // the conductor's depth: the layer of the construction advice
    double c = 0.2;              // salt treatment coefficient
    QString placement = stand::Row;
    stand::RowSize rowSize;      // "ряды" only
    double s = 0;
    double ratio = -1;           // S/L as the caller took it (a fitting step: to 5 decimals); < 0: S/L
    int n = 0;
    double dl = 0, da = 0;       // fill: half-length difference and diameter
    double ro0n = 0, kpn = 1;    // the fill's ρ0 and Кп
    int formula = 1;             // cmbFormula: 0 divides by L, 1 by La
    layers::LayerRows rows;
    Settings settings;
    // The utilisation lookup; Kivz.DB by default.
    stand::KIOverride ki;
};

// The reduction of the grid for the electrodes (Adjust: thicken the last layer), its minima from
// the layer that holds To.
layers::Model Reduce(const layers::LayerRows& rows, double t, double l, double to, const layers::ModelSettings& s,
                     bool adjust);
// La = L + 2·dL to 3 decimals.
double FillLength(double l, double dl);
// Lг of the placement to 3 decimals (0 without a row size for "ряды").
double ConductorLength(const QString& placement, int n, double s, stand::RowSize size);
// ρн = ρ0н·Кпн to 5 decimals.
double FillResistivity(double ro0n, double kpn);
// r of one electrode as the formula gives it (the calculation rounds it to 2 decimals); the
// divisor is L (formula 0) or La.
double ElectrodeResistance(int formula, double c, double pe, double l, double la, double da, double t, double pn,
                           double d);

struct Result {
    layers::Model model;
    layers::Equivalent eq;
    double la = 0, pn = 0, r1 = 0, ki = 0, r = 0;
    QString problem;  // why there is no result; empty on success
    bool noCell = false;  // the problem is a coefficient table's missing cell
    bool zeroPe = false;  // ρэ rounds to 0: the problem names it for the form's guard to word
    bool ok() const { return problem.isEmpty(); }
};
// The relative depth as the form's ratio table titles it (its lookup's messages name it so).
inline QString RatioDepthTitle() { return QStringLiteral("(H1э-T)/L"); }
// ρэ as the guard names it when it rounds to 0 (ρн/ρэ cannot be formed).
QString ZeroResistivityName();
// The resistance; the grid is reduced with Adjust set.
Result Compute(const Inputs& in);

// The form's checks after its input checks, in order, on the model the form shows: the row size
// of "ряды", the layers, the model, its ratios, D < Da, Da ≥ 0,15, Da/2 ≤ T and S/L; empty when
// they pass.
QString CheckInputs(const Inputs& in, const layers::Model& shown);
QString RowsMessage();
QString EmptyGridMessage();
QString NoModelMessage();
QString RatioMessage();
QString DepthMessage();
QString DiameterMessage();
QString FillMinimumMessage();
QString FillRadiusMessage();
QString SpacingMessage();

// A fitting step: the geometry's conditions first (`sweep` adds D < Da and the upper count of
// 300), then the resistance and the model's ranges; success when Rтреб + 0,00001 ≥ R. A step
// without a result is violated.
struct FitEval {
    bool violated = true, success = false;
    Result result;
};
FitEval Evaluate(const Inputs& in, double rtreb, bool sweep);

// The range labels: L for S, S for L, N for the placement, To and Da for T ("?" when empty).
QString RangeLeText(double s);
QString RangeSText(double l);
QString RangeNText(const QString& placement, const stand::Settings& s);
QString RangeToText(double t);
QString RangeDaText(double t);

}  // namespace hakgor

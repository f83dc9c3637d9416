#pragma once
// The arithmetic of the contour devices described by their area S alone: the contour in
// two-layer soil (ρэ by the relative depth d = H/√S, R = 0,52·ρэ/√S) and the contour in soil
// whose resistivity changes with depth (an equivalent hemisphere r0 = 0,307·√S, ρэ with the
// exponential integral of ei.db, R = ρэ/(2π·r0)) and the contour in multi-layer soil (the same
// hemisphere over the layers, each thickness in units of r0).
#include "LayerModel.h"

#include <QString>
#include <optional>

namespace konturcalc {
// ρэ as the guard names it when it rounds to 0.
QString ZeroPekvName();
}  // namespace konturcalc

namespace kontur2 {

struct Result {
    double ro1 = 0, ro2 = 0;  // design resistivities, 5 decimals
    double d = 0;             // H/√S, 5 decimals
    double b = 0;             // 10 decimals; 0 when the layers are equal
    double pe = 0, r = 0;     // ρэ and R, each to 2 decimals (ρэ of equal layers is ρ1)
    bool ok = false;
    QString problem;          // why there is no result
    bool zeroPe = false;      // ρэ rounds to 0: the problem names it for the form's guard to word
};

// d = H/√S rounded to 5 decimals.
double RelativeDepth(double h, double s);
// B = −2,3·d·lg(1 − e^(−c·d)) with c = 3,7 for ρ1 > ρ2 and 84 otherwise, to 10 decimals.
double ParameterB(double d, bool upperGreater);
// ρэ of the layers ρ1, ρ2 (already rounded) over a contour of area S before its rounding to 2
// decimals; nullopt when d is 0.
std::optional<double> Pekv(double ro1, double ro2, double h, double s);
Result Calculate(double ro01, double k1, double ro02, double k2, double h, double s);
// The message of a relative depth that rounds to 0.
QString ZeroDepthMessage();

}  // namespace kontur2

namespace konturei {

struct Result {
    double ro = 0;           // design resistivity, 5 decimals
    double r0 = 0;           // radius of the equivalent hemisphere, 3 decimals
    double pe = 0, r = 0;    // ρэ and R, each to 2 decimals
    bool found = false;      // Ei had a value at −k·r0 and ρэ is above 0
    QString problem;         // the message when it had none
    bool zeroPe = false;     // ρэ rounds to 0 (the problem names it)
};

// r0 = 0,307·√S rounded to 3 decimals.
double Radius(double s);
// ρэ = ρ·[e^(−k·r0) + k·r0·Ei(−k·r0)] before its rounding to 2 decimals; nullopt with the
// message when ei.db has no value at −k·r0.
std::optional<double> Pekv(double ro, double k, double r0, QString* problem = nullptr);
Result Calculate(double ro0, double kp, double k, double s);

}  // namespace konturei

namespace konturn {

// Ni = Hi/r0 as the grid shows it, with three decimals; empty while r0 is 0.
QString LayerN(double h, double r0);
// Writes Ni of every layer (nothing for an empty grid).
void FillLayerN(layers::LayerRows& rows, double r0);
// ρэ of the layers from their ρi and Ni cells before its rounding to 2 decimals; nullopt with
// fewer than two layers.
std::optional<double> Pekv(const layers::LayerRows& rows);

struct Result {
    double r0 = 0, pe = 0, r = 0;  // r0 to 3 decimals, ρэ and R to 2
    bool ok = false;  // at least two layers, r0 and ρэ above 0
    QString problem;  // the message when r0 or ρэ rounds to 0
    bool zeroPe = false;
};
// The message of an area whose r0 rounds to 0.
QString ZeroRadiusMessage();
// r0, the layers' Ni, ρэ and R = ρэ/(2π·r0) for the area S.
Result Calculate(layers::LayerRows& rows, double s);

}  // namespace konturn

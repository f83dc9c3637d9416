#pragma once
// Arithmetic of the three deep electrodes standing in a column of fill in multi-layer soil:
// by the overall coefficient Pср (method 1), by the fill's length and the electrode's middle
// (method 2) and from the ground surface. The layer lengths and means are dglub's.
#include "DGlubCalc.h"

#include <QString>

namespace dglubnap {

// Pср of Psr.db by T/L and Da/L, both keys to 3 decimals, Da/L at least 0,001.
struct PsrKeys {
    double hl = 0, dl = 0;
};
PsrKeys KeysOf(double t, double l, double da);
struct Psr {
    double value = 0;
    PsrKeys keys;
    QString problem;  // no table cell
};
Psr InterpolatePsr(double t, double l, double da);

// ρа = Кп·ρ0 to 5 decimals.
double FillResistivity(double ro0, double k);

// R = Pср/(2π·Σ Li/ρi) + ρа/(2πL)·ln(Da/D); NaN when no layer holds the electrode.
double ResistanceByPsr(const layers::LayerRows& rows, double psr, double roA, double l, double da, double d);
// T = To + L/2 ("0.##") and La = L + 2·dL ("0.###") as the form shows them.
QString MiddleDepthText(double to, double l);
QString FillLengthText(double l, double dl);
// R = ρ/(2πL)·[ln(2La/Da) + 0,5·ln((4T + La)/(4T − La)) + ρа/ρ·ln(Da/D)].
double ResistanceByFillLength(double ro, double roA, double l, double t, double la, double da, double d);
// R = ρ/(2πL)·[ln(4L/Da) + ρа/ρ·ln(Da/D)].
double ResistanceAtSurface(double ro, double roA, double l, double da, double d);

// The calculation lines, from the texts the form shows.
QString LineByPsr(const layers::LayerRows& rows, const QString& psr, const QString& roA, const QString& l,
                  const QString& da, const QString& d, const QString& r);
QString LineByFillLength(const QString& ro, const QString& roA, const QString& l, const QString& t, const QString& la,
                         const QString& da, const QString& d, const QString& r);
QString LineAtSurface(const QString& ro, const QString& roA, const QString& l, const QString& da, const QString& d,
                      const QString& r);

}  // namespace dglubnap

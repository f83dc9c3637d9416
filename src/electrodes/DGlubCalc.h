#pragma once
// Arithmetic of the deep electrode in multi-layer soil (TDGlubFrm): the electrode's length in
// every layer, the mean and smallest resistivities along it, the overall coefficient Pср of
// Psr.db and R = Pср / (2π·Σ Li/ρi).
#include "LayerModel.h"

#include <QString>

namespace dglub {

// The walk over the layers (ComputeLayerLengths) for the electrode over [T, T + L].
struct Lengths {
    layers::LayerRows rows;  // column Li written, the last layer perhaps extended
    bool filled = false;     // row 1 has a soil name
    QString roSr0, roSr;     // L/Σ Li/ρ0i and L/Σ Li/ρi, 2 decimals (empty: no layer along it)
    QString roMin0, roMin;   // smallest ρ0i and ρi of the layers it crosses (empty: none)
    QString sh;              // total thickness
    QString problem;         // a cell that is no number, a resistivity not above 0
};
// Top::Surface: the electrode starts at the surface (t is 0); no layer is cut at its top and
// the part of the layer holding its end is L − z unrounded.
enum class Top { Buried, Surface };
Lengths ComputeLayerLengths(const layers::LayerRows& rows, bool adjustLastLayer, double l, double t,
                            Top top = Top::Buried);

struct Result {
    double r = 0;
    double psr = 0;
    QString problem;  // no Psr.db cell, no layer along the electrode
    bool noCell = false;  // the problem is the Psr.db lookup's
    bool ok() const { return problem.isEmpty(); }
};
// Pср by T/L and D/L, then R from the column Li and ρi of `rows` (after ComputeLayerLengths).
Result ComputeR(const layers::LayerRows& rows, double l, double d, double t);

// The sum "L1/ρ1+L2/ρ2" of the cell texts, in parentheses for more than one layer.
QString SumText(const layers::LayerRows& rows);
QString CalculationLine(const layers::LayerRows& rows, const QString& psr, const QString& r);

// "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."
QString DiameterMessage();

}  // namespace dglub

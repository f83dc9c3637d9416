#pragma once
// Arithmetic of the box foundation at the surface of multi-layer soil (TFundNFrm): a block of
// length A, width B and height C with its base at the depth T, R = C·ρэ/(Kр·A·T), ρэ from the
// two-layer model of the layers (gor_2land1.DB) and Kр by the block's proportions
// (KoefK_a3_a2_a1.db).
#include "LayerModel.h"

#include <QString>

namespace fundn {

// R = ((C/T)·ρэ)/(Kр·A) to 2 decimals, in this order.
double ComputeR(double a, double c, double t, double pe, double kr);
// "R = C*ρэ / (Kр*A*T) = R Ом" with the texts as the form shows them.
QString CalcLine(const QString& c, const QString& pe, const QString& kr, const QString& a, const QString& t,
                 const QString& r);

struct Result {
    double r = 0, kr = 0;
    layers::Equivalent eq;
    QString problem;  // a lookup without a table cell (its message)
    bool ok() const { return problem.isEmpty(); }
};
// R of the sizes over a reduced model (horizontal mode with the block).
Result Compute(const layers::Model& m, double a, double b, double c, double t);

// The proportions' checks on values rounded to 5 decimals, in the form's order: B/A, C/B, T <= C.
QString CheckProportions(double a, double b, double c, double t);
// The relative depth (H1э − T)/A read back from "0.#####", within 0 .. 1.
QString CheckRelativeDepth(double he1, double t, double a);

}  // namespace fundn

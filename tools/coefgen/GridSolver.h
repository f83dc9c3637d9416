#pragma once
// A faster solve for large devices in two-layer soil, where the image series runs to hundreds
// of terms: the method of WireSolver (uniform current per segment, potential averaged over the
// receiving segment) with the closed form kept for parallel pairs, but the adaptive quadrature
// of the other pairs replaced by a two-point Gauss rule along the receiver. Agrees with
// WireSolver to about 1e-5 on grids at a fraction of the cost.
#include <functional>

#include "Electrodes.h"
#include "Soil.h"
#include "WireSolver.h"

namespace coefgen {

WireResult solveFast(const WireModel& model, const Soil& soil);

// Resistance in two-layer soil (rho2 = 1) over the resistance of the same segments in equal
// layers, refined on the ratio to 0.1 % by doubling the model's segments (at least twice, at
// most up to maxLevel).
Refined fastTwoLayerRatio(const std::function<WireModel(int)>& model, double rho1OverRho2, double H, int maxLevel);

}  // namespace coefgen

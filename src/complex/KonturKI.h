#pragma once
// The utilisation coefficient Kи of the contour of vertical electrodes in two-layer soil, one
// routine for the calculation, its order, the reports and the devices built on the contour.
#include "CoefLookup.h"

namespace kontur2f1 {

// Kи from ki_vesk.DB for ρ1/ρ2, m, A/B, H/Lв and s/Lв (the quotients as the calculation rounds
// them); no value, with the table's message, when the table has no cell for them.
coef::Result InterpolateKI(double p1p2, int m, double ab, double hLv, double sLv);

}  // namespace kontur2f1

#pragma once
// Members of the coefficient-lookup family (CoefLookup.h) for the multi-ray electrode with
// vertical electrodes and for the inclined electrodes.
#include "CoefLookup.h"

namespace coef {

// The multi-ray electrode with vertical electrodes in two-layer soil: A over D/L and the count
// of rays (Luch_A), Sв over Lв/(N·L) and a/Lв (LuchVert_B), ρэ/ρ2 over ρ1/ρ2 and (H − T)/Lв
// (LuchVert_PeP2). One row gives its value as stored; two or four rows interpolate, each step
// to 3 decimals.
const Table& luchA();
const Table& luchVertB();
const Table& luchVertPeP2();
Result InterpolateLuchA(double dL, int n);
Result InterpolateLuchVertB(double lvNL, double aLv);
Result InterpolateLuchVertPeP2(double p1p2, double htLv);

// An of symmetrically placed inclined electrodes (nakl_elek) over their count: one row as
// stored, two rows interpolated to 3 decimals; an empty table has no cell.
const Table& naklElek();
Result InterpolateNaklAn(int n);

}  // namespace coef

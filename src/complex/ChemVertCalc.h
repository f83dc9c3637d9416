#pragma once
// Arithmetic of N vertical chemical electrodes of ERICO, each in a column of backfill, by the
// manufacturer's formula: R = 0,3·(0,52·ρн + 0,48·ρ)/(1,915·3,2787·L)·[ln(96·3,2787·L/2,625) − 1]/N.
#include <QString>

namespace chemvert {

struct Outcome {
    double ro = 0, ron = 0;  // K·ρ0 of the main soil and of the backfill, 5 decimals
    double r = 0;            // 2 decimals
};
Outcome ComputeR(double n, double l, double ro0, double kp, double ro0n, double kpn);
// R from the design resistivities (fitting keeps them).
double ComputeRFromRo(double n, double l, double ro, double ron);

// The calculation line from the shown texts.
QString CalculationLine(const QString& ron, const QString& ro, const QString& l, const QString& n, const QString& r);

}  // namespace chemvert

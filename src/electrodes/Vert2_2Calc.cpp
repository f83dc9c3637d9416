/*
 * Corrects ρ of both layers, splits the rod between them and passes the resulting ρэ to the
 * homogeneous-soil formula of dvert1.
 */
#include "Vert2_2Calc.h"

#include "DVert1Calc.h"
#include "NumText.h"
#include "TwoLayerCalc.h"

namespace vert2_2 {

double ComputeR(double ro01, double k1, double ro02, double k2, double d, double l, double h, double t, Parts& out)
{
    // The corrected values must be in out before the ρэ step, which reads them from there.
    out.ro1 = num::roundVisible(ro01 * k1, 5);
    out.ro2 = num::roundVisible(ro02 * k2, 5);
    const twolayer::Split s = twolayer::SplitRod(h, t, l);
    out.l1 = s.l1;
    out.l2 = s.l2;
    out.roE = twolayer::RodEquivalentRo(l, s.l1, s.l2, out.ro1, out.ro2);
    return num::round(dvert1::Resistance(out.roE, l, d, t), 2);
}

QString CalculationLine(const QString& roE, const QString& l, double d, const QString& t, const QString& r)
{
    return dvert1::CalculationLine(roE, l, d, t, r);
}

}  // namespace vert2_2

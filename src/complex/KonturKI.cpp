/*
 * Looks Kи up with the key reordered: m, ab, then p1p2.
 */
#include "KonturKI.h"

namespace kontur2f1 {

coef::Result InterpolateKI(double p1p2, int m, double ab, double hLv, double sLv)
{
    return coef::lookup(coef::kiVesk(), {double(m), ab, p1p2, hLv, sLv});
}

}  // namespace kontur2f1

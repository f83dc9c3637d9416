// The utilisation coefficient of parallel strips: a member of the bracketing family whose
// steps round to 2 decimals and whose single row stays as stored.
#include "CoefLookup.h"

namespace coef {

const Table& kipp()
{
    static const Table t = titled(Table{QStringLiteral("Kipp"), QStringLiteral("Kipp.DB"),
                         {QStringLiteral("Dlina"), QStringLiteral("N"), QStringLiteral("Ras")},
                         QStringLiteral("KI"), {1, 2, 4, 8}, 2, true, 0}, {QStringLiteral("L, м"), QStringLiteral("N, шт."), QStringLiteral("S, м"), QStringLiteral("КИ")});
    return t;
}

Result InterpolateKIParallel(double l, int n, double s) { return lookup(kipp(), {l, double(n), s}); }

}  // namespace coef

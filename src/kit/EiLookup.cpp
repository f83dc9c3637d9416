#include "CoefLookup.h"

namespace coef {

// A node's value is rounded like an interpolated one.
const Table& ei()
{
    static const Table t = [] {
        Table e = titled(Table{QStringLiteral("ei"), QStringLiteral("ei.db"), {QStringLiteral("X")}, QStringLiteral("Ei"),
                               {1, 2}, 6, true, -1, -1, 0, false},
                         {QStringLiteral("-x"), QStringLiteral("Ei(-x)")});
        e.roundRow = true;
        return e;
    }();
    return t;
}

Result InterpolateEi(double x) { return lookup(ei(), {x}); }

}  // namespace coef

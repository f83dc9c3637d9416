#include "CoefLookup.h"

#include "NumText.h"

namespace coef {

const Table& ei()
{
    static const Table t = titled(Table{QStringLiteral("ei"), QStringLiteral("ei.db"), {QStringLiteral("X")}, QStringLiteral("Ei"),
                         {1, 2}, 6, true, -1, -1, 0, false}, {QStringLiteral("-x"), QStringLiteral("Ei(-x)")});
    return t;
}

Result InterpolateEi(double x)
{
    Result r = lookup(ei(), {x});
    // A node's value is rounded like an interpolated one.
    if (r.value) r.value = num::round(*r.value, 6);
    return r;
}

}  // namespace coef

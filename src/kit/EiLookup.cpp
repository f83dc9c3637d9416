#include "CoefLookup.h"

namespace coef {

const Table& ei()
{
    static const Table t{QStringLiteral("ei"), QStringLiteral("ei.db"), {QStringLiteral("X")}, QStringLiteral("Ei"),
                         {1, 2}, 6, true, false, -1, -1, 0, false};
    return t;
}

Result InterpolateEi(double x) { return lookup(ei(), {x}); }

}  // namespace coef

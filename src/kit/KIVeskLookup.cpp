#include "CoefLookup.h"

namespace coef {

const Table& kiVesk()
{
    static const Table t = [] {
        Table k = titled(Table{QStringLiteral("ki_vesk"),
                               QStringLiteral("ki_vesk.DB"),
                               {QStringLiteral("M"), QStringLiteral("A_B"), QStringLiteral("P1_P2"), QStringLiteral("H_Lv"),
                                QStringLiteral("S_Lv")},
                               QStringLiteral("KI"),
                               {1, 2, 4, 8},
                               3,
                               true,
                               -1,
                               -1,
                               2},
                         {QStringLiteral("m, шт."), QStringLiteral("А/В"), QStringLiteral("р1/р2"), QStringLiteral("H/Lв"),
                          QStringLiteral("s/Lв"), QStringLiteral("КИ")});
        // m and A/B are matched among the cell's rows; the other keys are bracketed over the whole table.
        k.fixedFilter = false;
        return k;
    }();
    return t;
}

}  // namespace coef

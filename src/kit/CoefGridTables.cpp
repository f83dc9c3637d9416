// The coefficient tables of the grids with vertical electrodes (see CoefLookup.h).
#include "CoefLookup.h"

namespace coef {

namespace {

// Three tables share this layout, so a change to the keys, the counts or the rounding reaches
// horSetVert(), horSetVert1() and vertset1Pe() together. The titles are left out because they
// differ between the tables; each accessor adds its own through titled(). Both names go through
// QLatin1String, so they have to stay within Latin-1.
Table coefGridThreeKeys(const char* table, const char* caption)
{
    return Table{QLatin1String(table), QLatin1String(caption),
                 {QStringLiteral("P1_P2"), QStringLiteral("A_Lv"), QStringLiteral("H_T_Lv")}, QStringLiteral("Pe_P2"),
                 {1, 2, 4, 8}, 3, true, -1, 1};
}

}  // namespace

const Table& horSetVert()
{
    static const Table t = titled(coefGridThreeKeys("HorSetVert", "HorSetVert.DB"), {QStringLiteral("p1/p2"), QStringLiteral("c/Lв"), QStringLiteral("(H-Tо)/Lв"), QStringLiteral("рэ/р2")});
    return t;
}

const Table& horSetVert1()
{
    static const Table t = titled(coefGridThreeKeys("HorSetVert1", "HorSetVert1.DB"), {QStringLiteral("p1э/p2э"), QStringLiteral("c/Lв"), QStringLiteral("(H1э-T)/Lв"), QStringLiteral("рэ/р2э")});
    return t;
}

const Table& vertset1Pe()
{
    static const Table t = titled(coefGridThreeKeys("vertset1_Pe", "vertset1_Pe.DB"), {QStringLiteral("p1э/p2э"), QStringLiteral("c/Lв"), QStringLiteral("(H1э-T)/Lв"), QStringLiteral("рэ/р2э")});
    return t;
}

// The key A_Lv is the second here but the first in vertset1DH(), so the argument order cannot be
// carried over from one to the other.
const Table& vertset1D()
{
    static const Table t = titled(Table{QStringLiteral("vertset1_d"), QStringLiteral("vertset1_d.DB"),
                         {QStringLiteral("Lv_S"), QStringLiteral("A_Lv"), QStringLiteral("M")}, QStringLiteral("D"),
                         {1, 2, 4, 8}, 3, true, -1, 1}, {QStringLiteral("Lв/Корень(S)"), QStringLiteral("c/Lв"), QStringLiteral("m"), QStringLiteral("d")});
    return t;
}

const Table& vertset1DH()
{
    static const Table t = titled(Table{QStringLiteral("vertset1_dH"), QStringLiteral("vertset1_dH.DB"),
                         {QStringLiteral("A_Lv"), QStringLiteral("T_S")}, QStringLiteral("DH"), {1, 2, 4}, 3, true, -1}, {QStringLiteral("c/Lв"), QStringLiteral("T/Корень(S)"), QStringLiteral("dH")});
    return t;
}

Result InterpolateHorSetVert(double p1p2, double cLv, double htLv) { return lookup(horSetVert(), {p1p2, cLv, htLv}); }
Result InterpolateHorSetVert1(double p1p2, double cLv, double htLv) { return lookup(horSetVert1(), {p1p2, cLv, htLv}); }
Result InterpolateVertSet1Pe(double p1p2, double cLv, double htLv) { return lookup(vertset1Pe(), {p1p2, cLv, htLv}); }
Result InterpolateVertSet1D(double lvS, double cLv, double m) { return lookup(vertset1D(), {lvS, cLv, m}); }
// The parameters come in the opposite order to the keys: the table has A_Lv first and T_S second,
// so cLv is passed ahead of tS. Making the braces follow the parameter list would look up each
// ratio on the other's nodes.
Result InterpolateVertSet1DH(double tS, double cLv) { return lookup(vertset1DH(), {cLv, tS}); }

}  // namespace coef

// The coefficient tables of the horizontal grids in multi-layer soil (see CoefLookup.h).
#include "CoefLookup.h"

namespace coef {

// Each of the three keys sits on a node or between two, so a cell has 1, 2, 4 or 8 rows, and the
// counts list admits all of these. The titles follow the key order, with one more at the end for
// the value.
const Table& gorSetka()
{
    static const Table t = titled(Table{QStringLiteral("gor_setka"), QStringLiteral("gor_setka.DB"),
                         {QStringLiteral("P1_P2"), QStringLiteral("L_S"), QStringLiteral("H_T_S")}, QStringLiteral("Pe_P2"),
                         {1, 2, 4, 8}, 3, true, -1, 1}, {QStringLiteral("p1э/p2э"), QStringLiteral("L/V(S)"), QStringLiteral("(H1э-T)/V(S)"), QStringLiteral("рэ/р2э")});
    return t;
}

// With two keys a cell has at most 2 * 2 = 4 rows, hence the shorter counts list.
const Table& gorset1A()
{
    static const Table t = titled(Table{QStringLiteral("gorset1_A"), QStringLiteral("gorset1_A.DB"),
                         {QStringLiteral("D_S"), QStringLiteral("M")}, QStringLiteral("A"), {1, 2, 4}, 3, true, -1}, {QStringLiteral("D/Корень(S)"), QStringLiteral("m"), QStringLiteral("Ап")});
    return t;
}

const Table& gorset1DH()
{
    static const Table t = titled(Table{QStringLiteral("gorset1_dH"), QStringLiteral("gorset1_dH.DB"),
                         {QStringLiteral("T_S"), QStringLiteral("M")}, QStringLiteral("DH"), {1, 2, 4}, 3, true, -1}, {QStringLiteral("T/Корень(S)"), QStringLiteral("m"), QStringLiteral("dH")});
    return t;
}

const Table& gorset1Pe()
{
    static const Table t = titled(Table{QStringLiteral("gorset1_Pe"), QStringLiteral("gorset1_Pe.DB"),
                         {QStringLiteral("P1_P2"), QStringLiteral("M"), QStringLiteral("H_T_S")}, QStringLiteral("Pe_P2"),
                         {1, 2, 4, 8}, 3, true, -1, 1}, {QStringLiteral("p1э/p2э"), QStringLiteral("m"), QStringLiteral("(H1э-T)/V(S)"), QStringLiteral("рэ/р2э")});
    return t;
}

// lookup() matches arguments to keys by position alone, so the braces must repeat the key order of
// the table. Two swapped ratios would still be the right number of arguments and would simply be
// bracketed on each other's nodes.
Result InterpolateGorSetkaPeP2(double p1p2, double lS, double htS) { return lookup(gorSetka(), {p1p2, lS, htS}); }
Result InterpolateGorSet1Ap(double dS, double m) { return lookup(gorset1A(), {dS, m}); }
Result InterpolateGorSet1DH(double tS, double m) { return lookup(gorset1DH(), {tS, m}); }
Result InterpolateGorSet1PeP2(double p1p2, double m, double htS) { return lookup(gorset1Pe(), {p1p2, m, htS}); }

}  // namespace coef

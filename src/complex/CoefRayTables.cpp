// The coefficient tables of the multi-ray electrode with vertical electrodes and of the
// inclined electrodes.
#include "CoefRayTables.h"

namespace coef {

// Built on the first call and kept for the whole run, so the reference, and the address
// registerForms takes, stay valid. The key columns stand in the order in which InterpolateLuchA
// passes its values.
const Table& luchA()
{
    static const Table t = titled(Table{QStringLiteral("Luch_A"), QStringLiteral("Luch_A.db"), {QStringLiteral("D_L"), QStringLiteral("N")},
                         QStringLiteral("A"), {1, 2, 4}, 3, true, -1}, {QStringLiteral("D/L"), QStringLiteral("N, шт."), QStringLiteral("A")});
    return t;
}

const Table& luchVertB()
{
    static const Table t = titled(Table{QStringLiteral("LuchVert_B"), QStringLiteral("LuchVert_B.db"),
                         {QStringLiteral("Lv_N_L"), QStringLiteral("A_Lv")}, QStringLiteral("B"), {1, 2, 4}, 3, true, -1}, {QStringLiteral("Lв/(N*L)"), QStringLiteral("а/Lв"), QStringLiteral("Sв")});
    return t;
}

const Table& luchVertPeP2()
{
    static const Table t = titled(Table{QStringLiteral("LuchVert_PeP2"), QStringLiteral("LuchVert_PeP2.db"),
                         {QStringLiteral("P1_P2"), QStringLiteral("H_t_Lv")}, QStringLiteral("Pe_P2"), {1, 2, 4}, 3, true,
                         -1}, {QStringLiteral("p1/p2"), QStringLiteral("(H-T)/Lв"), QStringLiteral("pэ/p2")});
    return t;
}

// With a single key a value lies between two rows at most, hence {1, 2} here against the {1, 2, 4}
// of the tables with two keys.
const Table& naklElek()
{
    static const Table t = titled(Table{QStringLiteral("nakl_elek"), QStringLiteral("nakl_elek.db"), {QStringLiteral("N")},
                         QStringLiteral("An"), {1, 2}, 3, true, 0}, {QStringLiteral("N, шт."), QStringLiteral("An")});
    return t;
}

// The braces must follow the table's key order, D_L and then N; swapped values would still compile
// and look up the wrong cell. The whole count becomes a double because the keys travel in one
// list.
Result InterpolateLuchA(double dL, int n) { return lookup(luchA(), {dL, double(n)}); }

Result InterpolateLuchVertB(double lvNL, double aLv) { return lookup(luchVertB(), {lvNL, aLv}); }

Result InterpolateLuchVertPeP2(double p1p2, double htLv) { return lookup(luchVertPeP2(), {p1p2, htLv}); }

Result InterpolateNaklAn(int n) { return lookup(naklElek(), {double(n)}); }

}  // namespace coef

#pragma once
// Arithmetic of the two grids with vertical electrodes in multi-layer soil reduced to a
// two-layer model: the grid's geometry, the resistance by the coefficient K of the relative
// depth (ρэ from HorSetVert1) and by method 1 (Aп, d, dH, ρэ from the vertset1 tables), and the
// range labels. No widgets.
#include <QString>

namespace vertset {

// The grid of Na × Nb cells A × B at the depth T with Nв rods of length Lв.
struct Grid {
    double a = 0, b = 0, na = 0, nb = 0, t = 0, lv = 0, nv = 0;
};
// S = A·B·Na·Nb, Lг = A·Na·(Nb + 1) + B·Nb·(Na + 1), c = 2·(A·Na + B·Nb)/Nв: the shown values
// to `decimals` (3 on the form, 2 in fitting); c/Lв to `cLvDecimals`.
struct Geometry {
    double s = 0, lg = 0, c = 0, cLv = 0, totn = 0;
    double cExact = 0;  // c unrounded, which c/Lв is taken from
};
Geometry geometry(const Grid& g, int decimals = 3, int cLvDecimals = 5);
// m = Lг/(2·√S) − 1 (3 decimals).
double Frequency(double s, double lg);
// K of the relative depth as the multi-layer form takes it: Тотн compared at 4 decimals.
double KOfDepth(double totn);

// The resistance of the grid by K (HorSetVert1): the intermediates as the form shows them.
struct KResult {
    double p1p2 = 0, htl = 0, pep2 = 0, pe = 0, r = 0;
    QString problem;  // no table cell
    QString zero;     // the name of ρ2э or S when it comes out 0 at its decimals, for the guard
    bool ok() const { return problem.isEmpty() && zero.isEmpty(); }
};
// ρ1э, ρ2э and H1э as the model's fields show them; ρ1э/ρ2э and (H1э − T)/Lв "0.###", ρэ "0.##"
// read back, R to 3 decimals.
KResult ComputeK(double pe1, double pe2, double he1, const Grid& g, const Geometry& geo);

// Method 1: R = Aп·d·dH·ρэ/√S.
struct Method1Result {
    double p1p2 = 0, htl = 0, ap = 0, d = 0, dh = 0, pep2 = 0, pe = 0, r = 0;
    QString problem;
    QString zero;  // the name of ρ2э or S when it comes out 0 at its decimals
    bool ok() const { return problem.isEmpty() && zero.isEmpty(); }
};
// Aп = 0,233 − 0,183·lg(D/√S), 3 decimals.
double SimilarityCoefficient(double diameter, double s);
Method1Result ComputeMethod1(double pe1, double pe2, double he1, const Grid& g, double s, double m, double cLv,
                             double lvS, double tS, double diameter);

// The conditions of method 1 in the order the form checks them; the message of the first
// one broken, empty when all hold (every bound inclusive).
struct Method1Values {
    double p1p2 = 0, a = 0, b = 0, m = 0, cLv = 0, lvS = 0, tS = 0, htl = 0;
    bool twoLayers = false;
};
QString Method1Problem(const Method1Values& v);

// The conditions of the grid by K in the order the form checks them (A, B, Тотн, ρ1э/ρ2э, c/Lв,
// (H1э − T)/Lв); ρ1э/ρ2э and (H1э − T)/Lв not a number: not known yet (a fitting step before the
// model), not checked. The message of the first one broken, empty when all hold.
QString ConditionMessageK(double a, double b, double totn, double p1p2, double cLv, double htl, bool two);

// The range labels of the grid by K; `h1` > 0 only in the two-layer mode (T < H1). Each bound is
// the last value (of 3 decimals, a count whole) the checks take as they read the grid, with Nв
// worked out from the counts where `automaticCount`.
QString RangeA(const Grid& g);
QString RangeB(const Grid& g);
QString RangeNa(const Grid& g, bool automaticCount);
QString RangeNb(const Grid& g, bool automaticCount);
QString RangeT(const Grid& g, double h1);
QString RangeLv(const Grid& g, double h1);
QString RangeNv(const Grid& g);

// The range labels of method 1.
QString Range1A(const Grid& g);
QString Range1B(const Grid& g);
QString Range1Na(const Grid& g, bool automaticCount);
QString Range1Nb(const Grid& g, bool automaticCount);
QString Range1T(const Grid& g, double h1);
QString Range1Lv(const Grid& g, double h1);
QString Range1Nv(const Grid& g);

}  // namespace vertset

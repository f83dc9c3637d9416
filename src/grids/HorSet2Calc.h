#pragma once
// The arithmetic of the horizontal grid in the upper layer of two-layer soil: the ratio
// k = ρ1/ρ2, the generalized parameter Q and the coefficients C1, E1, C2, E2 by the branch of
// k, and R = ρ2·B1/(Q^B2·√S) with B1 = C1·k^E1, B2 = C2·k^±E2.
#include <QString>

namespace horset2 {

// k to 3 decimals.
double Ratio(double ro1, double ro2);

struct Branch {
    int index = 0;  // 1, 2, 3; 0 for a k outside 0,1 .. 10
    double q = 0, c1 = 0, e1 = 0, c2 = 0, e2 = 0;
    QString range;  // the caption of lblQ: "(0,6 .. 14)", "(4 .. 50)", "(3 .. 100)"
    double qMin = 0, qMax = 0;
};
// Q (to 3 decimals) and the coefficients of k's branch; E1, E2 of the middle branch unrounded.
Branch BranchOf(double k, double h, double s, double l);

struct Outcome {
    double ro1 = 0, ro2 = 0, k = 0, q = 0, r = 0;
    // ρ1 or ρ2 came out 0 at its 5 decimals: no ratio, no R.
    bool zeroResistivity() const { return !(ro1 > 0 && ro2 > 0); }
};
// ρ = ρ0·Кп to 5 decimals.
double DesignResistivity(double ro0, double k);
// `negativeE2`: B2 = C2·k^(−E2) (the second item of rdgE2). R to 3 decimals.
Outcome ComputeR(double ro01, double k1, double ro02, double k2, double h, double s, double l, bool negativeE2);

// The grid given by its sides and element counts: S = a·b and L = Na·a + Nb·b, to 2 decimals.
double Area(double a, double b);
double Length(int na, double a, int nb, double b);

// The grid the scheme draws: cells along a (f) and along b (g) from the counts when given
// (Nb − 1, Na − 1), else both from Round(L/(2·√S) − 1); the sides when given, else √S to 3
// decimals; the cell sizes to 3 decimals. A side never has fewer than one cell, so a count of 1
// or an estimate that rounds to 0 draws that side as one cell.
struct SchemeGrid {
    int f = 1, g = 1;
    double a = 0, b = 0, cellA = 0, cellB = 0;
};
SchemeGrid SchemeGridOf(bool sides, double a, double b, bool counts, int na, int nb, double s, double l);

// The method's bounds: ρ1/ρ2 0,1 .. 10, H 1 .. 4, T strictly within 0,39999 .. 0,80001,
// a/b (to 3 decimals) 1 .. 2, S 400 .. 10000.
bool RatioInRange(double k);
bool ThicknessInRange(double h);
bool DepthInRange(double t);
bool SidesInRange(double a, double b);
bool AreaInRange(double s);

}  // namespace horset2

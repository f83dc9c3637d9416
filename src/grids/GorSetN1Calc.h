#pragma once
// The grid in multi-layer soil by method 1, without widgets: the design number of cells per
// side m = L/(2·√S) − 1, the ratios D/√S and T/√S, the method's conditions and
// R = Aп·dH·ρэ/√S with Aп, dH and ρэ/ρ2э from the tables gorset1_A, gorset1_dH and gorset1_Pe.
#include "GorSetNForm.h"

#include <QString>

namespace gorsetn1 {

// S and L of the grid (as gorsetform::geometry), m to 3 decimals, D/√S to 8 and T/√S to 5.
struct Geometry {
    double s = 0, l = 0, m = 0, dS = 0, tS = 0;
};
Geometry geometry(const gorsetform::Grid& g, double d);

struct Result {
    double r = 0, p1p2 = 0, hTS = 0, ap = 0, dh = 0, pep2 = 0, pe = 0;
    QString problem;  // the lookup's message when a table has no cell
    QString zero;     // the name of ρ2э when it comes out 0 at its decimals, for the guard
    bool ok() const { return problem.isEmpty() && zero.isEmpty(); }
};
// From ρ1э, ρ2э and H1э as the model's fields show them: ρ1э/ρ2э as "0.###", (H1э − T)/√S as
// "0.#######", the three lookups, ρэ as "0.##" read back and R to 2 decimals.
Result compute(double pe1, double pe2, double he1, double t, double s, double m, double dS, double tS);

// The method's conditions, each the message of the first one broken or empty:
// ρ1э/ρ2э within 0,125..8 (to 4 decimals);
QString ratioProblem(double p1p2);
// A and B at most 30 m (to 4 decimals), m within 1..16 (to 4), D/√S within 0,000125..0,002
// (to 8) and T/√S within 0,001..0,2 (to 5);
QString geometryProblem(double a, double b, double m, double dS, double tS);
// (H1э − T)/√S within 0,005..0,1 (to 7).
QString depthProblem(double hTS);

}  // namespace gorsetn1

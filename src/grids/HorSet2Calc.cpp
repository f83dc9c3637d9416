/*
 * Computes the resistance in a chain of rounded steps: the design resistivities, their ratio, the
 * branch chosen by that ratio, then R. The texts of the report quote these rounded values, so a
 * change of rounding shows there too. SchemeGridOf serves only the drawing, and the InRange tests
 * are separate: ComputeR does not call them.
 */
#include "HorSet2Calc.h"

#include "NumText.h"

#include <algorithm>
#include <cmath>

namespace horset2 {

double Ratio(double ro1, double ro2) { return num::round(ro1 / ro2, 3); }

Branch BranchOf(double k, double h, double s, double l)
{
    Branch b;
    const double root = std::sqrt(s);
    // The ratio arrives with 3 decimals, so 0,8 falls in the first branch and 0,801 in the second.
    // For H = 2, S = 900, L = 360 the first gives Q = 100·2/30·lg 12 = 7,195.
    if (k >= 0.1 && k < 0.80001) {
        b = {1, num::round(100 * h / root * std::log10(l / root), 3), 0.565, 0.2, 0.085, 0.49, QStringLiteral("(0,6 .. 14)"), 0.6, 14};
    } else if (k >= 0.80001 && k <= 5) {
        b = {2, num::round(l / root, 3), 0.74, 0.682 + 0.098 * h, 0.16, 0.617 + 0.028 * h, QStringLiteral("(4 .. 50)"), 4, 50};
    } else if (k > 5 && k <= 10) {
        b = {3, num::round(l / root * std::log10(root / h), 3), 0.52, 1.06, 0.215, 0.36, QStringLiteral("(3 .. 100)"), 3, 100};
    }
    return b;
}

Outcome ComputeR(double ro01, double k1, double ro02, double k2, double h, double s, double l, bool negativeE2)
{
    Outcome o;
    o.ro1 = DesignResistivity(ro01, k1);
    o.ro2 = DesignResistivity(ro02, k2);
    // A layer whose ρ comes out 0 at its 5 decimals has no ratio to the other.
    if (!(o.ro1 > 0 && o.ro2 > 0)) return o;
    o.k = Ratio(o.ro1, o.ro2);
    // Outside 0,1 .. 10 the coefficients stay 0, so B1 is 0 and R comes out 0.
    const Branch b = BranchOf(o.k, h, s, l);
    o.q = b.q;
    const double b1 = b.c1 * std::pow(o.k, b.e1);
    const double b2 = b.c2 * std::pow(o.k, negativeE2 ? -b.e2 : b.e2);
    o.r = num::round(o.ro2 * b1 / (std::sqrt(s) * std::pow(o.q, b2)), 3);
    return o;
}

double DesignResistivity(double ro0, double k) { return num::round(ro0 * k, 5); }

double Area(double a, double b) { return num::round(a * b, 2); }

double Length(int na, double a, int nb, double b) { return num::round(na * a + nb * b, 2); }

SchemeGrid SchemeGridOf(bool sides, double a, double b, bool counts, int na, int nb, double s, double l)
{
    SchemeGrid g;
    // A square of n × n cells has 2·(n + 1) conductors of √S, hence n = L/(2·√S) − 1. L = 360 and
    // S = 900 give 5.
    const double estimate = s > 0 ? std::nearbyint(l / (2 * std::sqrt(s)) - 1) : 0;
    g.f = std::max(1, counts ? nb - 1 : int(estimate));
    g.g = std::max(1, counts ? na - 1 : int(estimate));
    g.a = sides ? a : num::round(std::sqrt(s), 3);
    g.b = sides ? b : num::round(std::sqrt(s), 3);
    g.cellA = num::round(g.a / g.f, 3);
    g.cellB = num::round(g.b / g.g, 3);
    return g;
}

bool RatioInRange(double k) { return k >= 0.1 && k <= 10; }
bool ThicknessInRange(double h) { return h >= 1 && h <= 4; }
bool DepthInRange(double t) { return t > 0.39999 && t < 0.80001; }
bool SidesInRange(double a, double b)
{
    const double r = num::round(a / b, 3);
    return r >= 1 && r <= 2;
}
bool AreaInRange(double s) { return s >= 400 && s <= 10000; }

}  // namespace horset2

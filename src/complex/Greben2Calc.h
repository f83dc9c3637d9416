#pragma once
// The arithmetic of the comb in two-layer soil: m vertical rods Lв in one row at the spacing a,
// their tops joined by one horizontal element at the depth T. A rod takes the length-weighted
// harmonic ρэ of the layers it crosses, the element ρэ = Kт·ρ2 with Kт from gz2_1land, and the
// two conductances combine through Kи = B1/m^B2.
#include "CoefLookup.h"
#include "TwoLayerRodCalc.h"

#include <QString>
#include <functional>
#include <optional>

namespace greben2 {

struct Inputs {
    double ro01 = 0, k1 = 0, ro02 = 0, k2 = 0;
    double h = 0, t = 0, lv = 0, a = 0, m = 0;
    double dv = 0, dg = 0;
};

struct Result {
    double ro1 = 0, ro2 = 0, ratio = 0;  // 5, 5 and 3 decimals
    double l1 = 0, l2 = 0;               // the rod in the upper and in the lower layer
    double peV = 0, rv = 0, gv = 0;        // ρэ_в and Rв to 2 decimals, Gв = 1/Rв whole
    double lg = 0, kt = -1, peG = 0, rg = 0, gg = 0;  // the same of the element
    double b1 = 0, b2 = 0, ki = 0, r = 0;
    QString problem;  // the table's message when it has no cell for the element
    bool zero = false;  // Rв or Rг rounds to 0: the problem names it for the form's guard to word
    bool ok() const { return problem.isEmpty(); }
};

// ρэ/ρ2 of the element at (Lг, H, ρ1/ρ2, T): gz2_1land unless a test gives its own.
using PeP2Lookup = std::function<coef::Result(double lg, double h, double ratio, double t)>;
PeP2Lookup tableLookup();

// The whole calculation; stops after the ratio when the table has no cell.
Result Calculate(const Inputs& in, const PeP2Lookup& lookup = tableLookup());

// The limits of the method, tested on the values as the form shows them (Lг and the ratios
// rounded); the message of the first one broken, empty when all hold. `which` gets its place
// in the order lg, ratio, h, t, m, a/Lв, T/Lв, H/Lв.
struct Limits {
    double lg = 0, ratio = 0, h = 0, t = 0;
    int m = 0;
    double aLv = 0, tLv = 0, hLv = 0;
};
QString LimitProblem(const Limits& l, int* which = nullptr);
// The same limits of a combination of fitting, its derived values rounded as shown.
Limits LimitsOf(const Inputs& in);

// The derived values as the read-only fields show them.
double ShownLength(double m, double a);  // (m − 1)·a, 3 decimals
double ShownRatio(double ro1, double ro2);

// The range labels; an empty optional is a field without a positive number. Each bound is the
// last value (of 3 decimals, m whole) the limits take for the fields given, as LimitProblem reads them.
struct RangeFields {
    std::optional<double> h, t, lv, a;
    std::optional<int> m;  // a whole number above 0
};
QString RangeH(const RangeFields& f);
QString RangeT(const RangeFields& f);
QString RangeLv(const RangeFields& f);
QString RangeA(const RangeFields& f);
QString RangeM(const RangeFields& f);

// What the calculation order and the reports quote, recomputed from the shown values: B1 and
// B2 rounded to 5 decimals, Kи from them unrounded as the calculation has it.
struct Quoted {
    twolayerrod::RodSplit split;
    double peV = 0, rv = 0, gv = 0;
    double kt = -1, peG = 0, rg = 0, gg = 0, b1 = 0, b2 = 0, ki = 0;
    QString problem;
};
Quoted QuotedValues(double ro1, double ro2, double ratio, double h, double t, double lv, double m, double lg, double dv,
                    double dg, const PeP2Lookup& lookup = tableLookup());

}  // namespace greben2

#pragma once
// The arithmetic of the complex combined device in two-layer soil: a grid of area S and total
// length L at depth T in the upper layer, vertical electrodes Lв at a mean spacing a along its
// perimeter. The generalized parameter Q and the coefficients B1, B2 depend on x = ρ1/ρ2 and H;
// Rз = ρ2·B1/(√S·Q^B2).
#include <QString>
#include <optional>

namespace slkomb2 {

struct Inputs {
    double ro01 = 0, k1 = 0, ro02 = 0, k2 = 0;
    double h = 0, t = 0, s = 0, l = 0, lv = 0, a = 0;
};

struct Result {
    double ro1 = 0, ro2 = 0;  // design resistivities, 5 decimals
    double x = 0;             // ρ1/ρ2, 3 decimals
    double q = 0;             // 3 decimals
    double c1 = 0, e1 = 0, c2 = 0, e2 = 0, b1 = 0, b2 = 0;
    double r = 0;             // 3 decimals
};

// The bounds of Q for a ratio x; nullopt outside 0,5..10.
struct QRange {
    double lo, hi;
};
std::optional<QRange> QBounds(double x);
// Q of the ratio's range to 3 decimals; 0 for x outside 0,5..10.
double ParameterQ(double x, double h, double t, double s, double l, double lv, double a);
// Called only with 0,5 ≤ x ≤ 10.
Result Calculate(const Inputs& in);

// What the calculation order and the reports quote for the ratio x as shown: the range (1, 2
// or 3; 0 outside them, all values 0), Q, the coefficients and B1, B2 from them, unrounded as
// the calculation takes them, so the resistance line gives R from its own numbers.
struct Quoted {
    int range = 0;
    double q = 0, c1 = 0, e1 = 0, c2 = 0, e2 = 0, b1 = 0, b2 = 0;
};
Quoted QuotedValues(double x, double h, double t, double s, double l, double lv, double a);

// Whether a combination keeps every limit of the method (the fitting's and the sweeps' test).
bool WithinConditions(const Inputs& in);
// Why a step's inputs are outside them, in the words and the order of the form's check; empty
// where they are within.
QString ConditionsRefusal(const Inputs& in);

// The six range labels: each keeps its bounds from one update to the next. A bound is the last
// value of 3 decimals the limits take for the fields given, a/Lв, L/√S and Q read as rounded.
struct RangeLabels {
    struct Bounds {
        double lo = 0, hi = 0;
    };
    Bounds a, lv, l, s, h, t;
    // The inputs as the fields hold them; nullopt where a field holds no non-zero number.
    struct Fields {
        std::optional<double> x, h, t, s, l, lv, a;
        bool q = false;  // EditQ holds a number
    };
    void update(const Fields& f);
    // "(lo<=H<=hi)" or "?".
    static QString caption(const Bounds& b, const QString& middle);
    void updateA(const Fields& f);
    void updateLv(const Fields& f);
    void updateL(const Fields& f);
    void updateS(const Fields& f);
    void updateH(const Fields& f);
    void updateT(const Fields& f);
};

}  // namespace slkomb2

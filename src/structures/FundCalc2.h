#pragma once
// The arithmetic of the reinforced-concrete foundation in two-layer soil: R = ρэ/ρ2 · Кф ·
// ρ2/Lв with ρэ/ρ2 from vert_2land and the form coefficient Кф from the table of the foundation
// type; the ranges of the tables, the range hints and the corrections that bring the linked
// dimensions back into them.
#include <QString>
#include <optional>

namespace fund2 {

enum class Type { SingleStand = 0, FourStands = 1, FourFootings = 2 };

// The inputs of one calculation: a is EditA1 (a between stands, a1 in a row of footings), a2
// the distance between the rows of footings.
struct Inputs {
    double ro01 = 0, k1 = 0, ro02 = 0, k2 = 0;
    double h = 0, lv = 0, c = 0, a1 = 0, a2 = 0;
};

struct Result {
    double ro1 = 0, ro2 = 0;
    double peP2 = 0, kf = 0, r = 0;
    QString problem;  // a lookup without a table cell; no R then
    bool found() const { return problem.isEmpty(); }
};

// ρi := ρ0i·Кпi (5 decimals); the ratios to 3 decimals as the tables are looked up;
// R := ρэ/ρ2·Кф·ρ2/Lв to 2 decimals.
Result Compute(Type type, const Inputs& in);
double Resistance(double peP2, double kf, double ro2, double lv);
// "R = ρэ/ρ2 * Кф * ρ2/Lв = R Ом" from the shown texts.
QString CalculationLine(const QString& peP2, const QString& kf, const QString& ro2, const QString& lv, const QString& r);

// A ratio rounded to 4 decimals within [lo; hi], the bounds rounded alike.
bool Within(double ratio, double lo, double hi);
// The table ranges of c/Lв by type.
struct Bounds {
    double lo, hi;
};
Bounds CRange(Type type);
// The first condition of the tables the values break, in the order fitting tests them: p
// (ρ01·Кп1/(ρ02·Кп2)), H/Lв, Lв ≤ L, c/Lв, then a/Lв (four stands) or a2/a1 and a2/Lв
// (footings). True when all hold.
bool Applicable(Type type, const Inputs& in, double l);
// What "Расчет" and a step say of a ratio ρ1/ρ2 (3 decimals, as the form shows it) outside 1 .. 50;
// empty within.
QString RatioRefusal(double ro1, double ro2);

// The range hints; empty when a value they need is not above 0, "?" when the bounds cross. Each
// bound is the last value of 5 decimals the checks take, their ratios rounded by Within.
QString RangeH(double lv);
QString RangeC(Type type, double lv);
QString RangeLv(Type type, double h, double c, double a1, double a2, double l);
QString RangeA1(Type type, double lv, double a2);
QString RangeA2(double lv, double a1);

// Bringing a value into [lo; hi] on the 0,001 grid, inward: a bound is met when it lies
// beyond the value by more than its rounding to 3 decimals.
double Raise(double y, double lo);
double Lower(double y, double hi);
// The depth never above the height rounded to 3 decimals.
double CapByHeight(double y, double l);

// The linked corrections of one changed dimension; `l` the height of the stand or footing.
struct Dims {
    double h = 0, lv = 0, a1 = 0, a2 = 0;
};
void LinkFromLv(Type type, Dims& d);
void LinkFromH(Dims& d, double l);
void LinkFromC(Type type, Dims& d, double c, double l);
void LinkFromA1(Type type, Dims& d, double l);
void LinkFromA2(Dims& d, double l);

}  // namespace fund2

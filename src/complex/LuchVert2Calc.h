#pragma once
// The arithmetic of the multi-ray electrode with vertical electrodes in two-layer soil:
// R = ρэ/ρ2 · A · Sв · ρ2 / L with A, Sв and ρэ/ρ2 from their tables, the method's limits on
// the ratios, the linked moves of the inputs and the allowed ranges the form shows.
#include <QString>
#include <optional>

namespace luchvert2 {

// The geometry: H, T, D, L, N, Lв and a.
struct Geometry {
    double h = 0, t = 0, d = 0, l = 0;
    int n = 0;
    double lv = 0, a = 0;
};

struct Result {
    double ro1 = 0, ro2 = 0, a = 0, sb = 0, pe = 0, r = 0;
    bool ok = false;
    QString problem;  // the lookup's message when a table has no cell
};

// ρ1 = ρ0₁·Kп1 and ρ2 = ρ0₂·Kп2 to 5 decimals, the three lookups on the keys rounded to 5 and
// 3 decimals, R to 2 decimals.
Result CalcResistance(double ro01, double k1, double ro02, double k2, const Geometry& g);

// The first limit of the method the values break (ρ1/ρ2 given as the caller rounds it), as
// its message; empty when all hold.
QString LimitProblem(double ratio, const Geometry& g);

// Vertical electrodes on each ray, Ceil(L/a), and on the device with the junction's one.
int RodsPerRay(double l, double a);
int RodCount(double l, double a, int n, bool centre);

// The linked moves after a change of one input (the inputs it needs are valid): each moved
// value to 3 decimals, N clamped to 2 .. 6.
enum class Changed { L, N, Lv, A, H, T, D };
void Link(Geometry& g, Changed what);

// The allowed-range labels: each bound the last value (of 5 decimals, N whole) the limits take
// for the others as they stand, as LimitProblem reads them.
struct Range {
    double low = 0, high = 0;
    bool valid() const { return low <= high; }
};
Range RangeH(const Geometry& g);
Range RangeT(const Geometry& g);
Range RangeL(const Geometry& g);
Range RangeN(const Geometry& g);
Range RangeLv(const Geometry& g);
Range RangeA(const Geometry& g);
// "( <low> <= <name> <= <high> )", "?" when low lies above high, empty when a bound overflows.
QString RangeText(const Range& r, const QString& name);

// The one-line calculation order.
QString CalculationLine(const QString& pe, const QString& a, const QString& sb, const QString& ro2, const QString& l,
                        const QString& r);

}  // namespace luchvert2

#pragma once
// Arithmetic of the grid with vertical electrodes in two-layer soil: the equivalent
// resistivity by the table HorSetVert or by the exponent, the resistance, the limits that
// the linked parameters pull the inputs into and the range hints. No widgets.
#include <QString>

namespace set6 {

// The inputs as numbers (counts as reals).
struct Values {
    double h = 0, to = 0, a = 0, b = 0, na = 0, nb = 0, lv = 0, nv = 0;
};

struct Inputs {
    double ro01 = 0, k1 = 0, ro02 = 0, k2 = 0;
    double h = 0, to = 0, s = 0, lg = 0, lv = 0, nv = 0, c = 0, totn = 0;
    bool table = true;  // ρэ by HorSetVert, else by the exponent
};

struct Result {
    double ro1 = 0, ro2 = 0, pe = 0, r = 0;
    double pep2 = 0, exponent = 0;  // ρэ/ρ2 (table) or D of ρ2·(ρ1/ρ2)^D, as taken
    QString problem;  // a lookup with no table cell
    // What came out 0 at its decimals and would be divided by (ρ1 or ρ2, S), for the guard's words.
    QString zero;
    bool ok() const { return problem.isEmpty() && zero.isEmpty(); }
};

// The exponent D of ρэ = ρ2·(ρ1/ρ2)^D for v = ρ1/ρ2 (0,1 ≤ v < 1 and 1 ≤ v ≤ 10).
double Exponent(double v, double h, double to, double lv, double cLv);
Result Compute(const Inputs& in);

// The limiting rules: the value moved onto the bound it breaks.
double LimitHByLv(const Values& v);
double LimitToByH(const Values& v);
double LimitToByTotn(const Values& v);
double LimitLvByH(const Values& v);
double LimitLvByTotn(const Values& v);
double LimitLvBySpacing(const Values& v);
double LimitAByArea(const Values& v);
double LimitBByArea(const Values& v);
double LimitABySpacing(const Values& v);
double LimitBBySpacing(const Values& v);
double LimitAByConductors(const Values& v);
double LimitBByConductors(const Values& v);
double LimitNaBySpacing(const Values& v);
double LimitNbBySpacing(const Values& v);
double LimitNaByCell(const Values& v);
double LimitNbByCell(const Values& v);
double LimitNvBySpacing(const Values& v);
// The vertical rods the form counts on its own: one at every conductor's end, the corners once.
inline double RodCount(double na, double nb) { return 2 * na + 2 * nb - 4; }

// The linked adjustment after a change of one input; the inputs to write back.
enum class Input { H, To, A, B, Lv, Na, Nb, Nv };
Values Link(Input changed, Values v, bool automaticCount);

// The checks of the ratio of the layers and of the geometry, on the values as the form shows them
// (To, the cells, Lв, c/Lв, (H−To)/Lв and Тотн, each rounded to 4 decimals); the geometry's gives
// the words of the first one broken, empty when all hold.
bool RatioTaken(bool table, double ratio);
QString GeometryRefusal(double to, double cellA, double cellB, double lv, double c, double h, double totn);
// Whether the geometry's checks take the inputs `v` (Nв worked out from Na and Nb where
// `automaticCount`), what they read worked out from them as the fields show it.
bool GeometryTaken(Values v, bool automaticCount);

// The texts of the range hints for the inputs `v` as they stand (`v.nv` <= 0: no count); "?" when
// the interval is empty. Each bound is the last value the checks take for the others (of 5
// decimals, the counts whole). The count hints of Na and Nb show their upper bound only with the
// automatic count.
QString RangeH(const Values& v, bool automaticCount);
QString RangeTo(const Values& v, bool automaticCount);
QString RangeLv(const Values& v, bool automaticCount);
QString RangeS(double lv, double to);
QString RangeA(const Values& v, bool automaticCount);
QString RangeB(const Values& v, bool automaticCount);
QString RangeNa(const Values& v, bool automaticCount);
QString RangeNb(const Values& v, bool automaticCount);
QString RangeNv(const Values& v);

}  // namespace set6

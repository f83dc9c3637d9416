#pragma once
// The arithmetic of the closed contour of m vertical electrodes joined by a horizontal
// conductor in two-layer soil: R = 1 / [Kи·(m·Gв + 2·Gг_a + 2·Gг_b)], with ρэ of the rods from
// the layers they cross, ρэ of each side from gz2_1land and Kи from ki_vesk.
#include "TwoLayerRodCalc.h"

#include <QString>

namespace kontur2f1 {

constexpr double RatioMin = 0.5, RatioMax = 10;
constexpr double HMin = 1, HMax = 5;
constexpr double TMin = 0.5, TMax = 0.8;
constexpr double SideMin = 5, SideMax = 200;

// The sides A and B of the contour for m electrodes at spacing s and the ratio A/B chosen
// (1 or 2; only m = 12 offers both). m = 4 and the B of m = 6 are s itself, the rest are
// rounded to 3 decimals. False for an m the method does not know.
bool Sides(int m, int ratio, double s, double& a, double& b);
// The ratios the list offers for m ("1", "2" or both) and their range label.
QStringList RatioItems(int m);
QString RatioRangeLabel(int m);
// Electrodes along a side of length A and of length B.
void RodsPerSide(int m, int ratio, int& nA, int& nB);

struct Input {
    double ro01 = 0, k1 = 0, ro02 = 0, k2 = 0;
    double dv = 0, dg = 0, h = 0, t = 0, lv = 0, s = 0;
    int m = 4, ratio = 1;
};

struct Side {
    double l = 0, kt = 0, pe = 0, r = 0, g = 0;  // ρэ and Rг to 2 decimals, Gг = 1/Rг whole
};

struct Result {
    bool ok = false;
    QString problem;  // the table's message when a lookup found no cell
    bool zero = false;  // a resistance rounds to 0: the problem names it for the form's guard to word
    double ro1 = 0, ro2 = 0, p1p2 = 0;
    twolayerrod::RodSplit split;
    double pev = 0, rv = 0, gv = 0;  // ρэ_в and Rв to 2 decimals, Gв = 1/Rв whole
    Side a, b;
    double ab = 0, hLv = 0, sLv = 0, ki = 0, r = 0;
};

// The design resistivities and their ratio (3 decimals), as the calculation starts.
void Resistivities(const Input& in, double& ro1, double& ro2, double& p1p2);
// The whole calculation; no R (ok false, the table's message) when gz2_1land or ki_vesk has
// no cell for the values.
Result Calculate(const Input& in);
// The elements from ρ1, ρ2 and ρ1/ρ2 already known (the order and the reports take them
// from the fields): everything but the final R.
Result Elements(double ro1, double ro2, double p1p2, double dv, double dg, double h, double t, double lv, double s,
                double a, double b, int m);

// "Ошибка. Отношение удельных сопротивлений ... от 0,5 до 10."
QString RatioMessage();
// The method's limits on one combination (the checks and every step of fitting alike): the
// first broken one's message, empty when all hold. The ratios s/Lв and H/Lв to 5 decimals.
QString Violation(double p1p2, double h, double t, double a, double b, int m, double lv, double s);

// The range labels.
QString RangeH(bool lvKnown, double lv);
// Lв's bounds from s and H; a bound whose input is missing keeps its last value.
struct LvRange {
    double min = 0, max = 0;
};
QString RangeLv(LvRange& kept, bool sKnown, double s, bool hKnown, double h);
QString RangeS(double lv, int m, int ratio);
QString RangeM(double s);

}  // namespace kontur2f1

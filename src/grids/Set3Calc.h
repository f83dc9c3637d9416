#pragma once
// The arithmetic of the horizontal rectangular lattice of one of five types laid at the depth
// To: the lattice sizes from one cell, the allowed ranges of the cell sizes, the link that
// keeps b/a within 1 .. 4, and R = ρ/(2πL)·[ln(L²/(To·D)) + m] with m from m.DB.
#include <QString>

namespace set3 {

constexpr int TypeCount = 5;
constexpr double RatioMin = 1, RatioMax = 4;

// Cells along (nL) and across (nW), and k in b/a = k·c/w; type 1 .. 5.
int CellsAlong(int type);
int CellsAcross(int type);
int Factor(int type);

struct Lattice {
    double b = 0, a = 0;  // length and width
    double ratio = 0;     // b/a to 4 decimals
    double l = 0;         // conductor length to 2 decimals
};
// The lattice from the cell length c and width w; an unknown type gives b = c, a = w, L = 0.
Lattice Sizes(int type, double c, double w);
bool RatioAllowed(double ratio);
// What "Расчет" and a step say of a ratio b/a outside it.
const QString& RatioRefusal();

// The captions of the cell length and width ("b/2 - длина ячейки, м:").
QString LengthCaption(int type);
QString WidthCaption(int type);

// The range labels: the cell length's for the width w, the cell width's for the length c.
QString LengthRangeText(int type, double w);
QString WidthRangeText(int type, double c);

// The link after the user typed the cell length (the width follows) or the width (the
// length follows); the other size as it becomes.
double LinkedWidth(int type, double c, double w);
double LinkedLength(int type, double c, double w);

struct Outcome {
    double ro = 0, m = 0, r = 0;
    QString problem;  // the m.DB message when the table has no rows around the ratio
    QString zero;     // the name of L when it comes out 0 at its 2 decimals, for the guard
    bool found() const { return problem.isEmpty(); }
};
Outcome ComputeR(int type, double ro0, double k, double ratio, double l, double to, double d);

// "R = ρ/(2*П*L) * [Ln(L*L/(To*D)) + m] = R Ом" from the shown texts.
QString CalculationLine(const QString& ro, const QString& l, const QString& to, const QString& d, const QString& m,
                        const QString& r);

}  // namespace set3

#pragma once
// Arithmetic of the grids with vertical electrodes along the perimeter: the coefficient K of
// the relative depth and the resistance formula that the square grid and its two-layer and
// multi-layer siblings share, and the square grid's geometry, range bounds and linked
// adjustment. No widgets: the forms, fitting and the reports call it.
#include <QString>
#include <optional>

namespace gridvert {

// K = 0,444 − 0,84·Тотн up to Тотн 0,1, else 0,385 − 0,25·Тотн (0,36 at 0,1 by both).
double K(double totn);
// R = RoundTo(K·ρ/√S + ρ/(Nв·Lв + Lг), −decimals).
double Resistance(double ro, double totn, double s, double lg, double nv, double lv, int decimals = 2);
// The line "R = (0,385-0,25*Тотн)*ρ/ Корень(S) + ρ / (Lг+Nв*Lв) = R Ом" from the shown texts.
QString OrderLine(double totn, const QString& totnText, const QString& ro, const QString& s, const QString& lg,
                  const QString& nv, const QString& lv, const QString& r);

}  // namespace gridvert

namespace set2 {

// S = RoundTo(a²·N², −2), Lг = RoundTo(2·a·N·(N + 1), −2), Тотн = RoundTo((Lв + To)/√S, −4).
double Area(double a, double n);
double ConductorLength(double a, double n);
double RelativeDepth(double lv, double to, double s);

// The bounds of the range hints (Тотн ≤ 0,5 as the check reads it, rounded), each the last
// value the check takes for the others as the fields show them: of 5 decimals, the area of 2.
double LeastArea(double lv, double to);
double LeastCell(double lv, double to, double n);
double LongestRod(double s, double to);
double DeepestBurial(double s, double lv);

// The linked adjustment: a, N, Lв and To that keep (Lв + To) ≤ 0,5·√S after one of them moved.
struct Linked {
    double a = 0, n = 0, lv = 0, to = 0;
};
// The form's adjustment: it writes what the rule gives, also zero or less.
Linked LinkAfterGrid(Linked g);
Linked LinkAfterRod(Linked g);
Linked LinkAfterDepth(Linked g);
// The adjustment of the one-parameter fitting: a value changes only to one above 0; To is
// not moved by a change of To (never fitted).
Linked FitLinkAfterGrid(Linked g);
Linked FitLinkAfterRod(Linked g);

}  // namespace set2

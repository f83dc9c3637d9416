#pragma once
// Arithmetic of the ray electrodes: a star of N equal horizontal rays joined at the centre,
// buried in homogeneous, two-layer or multi-layer soil or lying on the surface, and the seven
// fixed ray layouts. The utilisation coefficients come from Kiluch1 (a star: N, D, l) and
// Kiluch (a layout: its own rows, bracketing l).
#include "CoefLookup.h"

#include <QString>
#include <vector>

namespace coef {

const Table& kiluch1();    // KI over N, Diam, Dlina; held at the table's edges
const Table& kiluch();     // KI over Dlina within the rows of one layout N; no cell beyond them

// The utilisation coefficient of a star of n rays of diameter d and length l.
Result InterpolateKIStar(double n, double d, double l);
// The utilisation coefficient of layout `layout` with rays of length l, 2 decimals.
Result InterpolateKILayout(int layout, double l);

}  // namespace coef

namespace luch {

// ρ := ρ0·Кп (5 decimals, out); R = ln(l²/(T·D))·ρ/(2πl)/N/k, 2 decimals.
double ComputeR(double ro0, double kp, double l, double d, double t, double n, double k, double& ro);
// R = ln(l²/(T·D))·ρэ/(2πl)/N/k from a given resistivity.
double ComputeRFromRo(double ro, double l, double d, double t, double n, double k);
// Two-layer soil: R = ρ2·A/N/k, 2 decimals.
double ComputeR2(double ro2, double a, double n, double k);
// N(n) = Σ ln((1 + sin(hπ/n))/sin(hπ/n)), h = 1 .. n − 1, 2 decimals.
double FunctionN(int n);
// At the surface: R = ρ/(π·l·n)·[ln(4l/D) − 1 + N(n)], 2 decimals; ρ and N(n) given back.
double ComputeRSurface(double ro0, double kp, double l, double d, int n, double& ro, double& nn);

// The calculation lines from the shown texts.
QString CalculationLine(const QString& ro, const QString& l, const QString& t, double d, const QString& n,
                        const QString& k, const QString& r);
QString CalculationLineLayout(const QString& ro, const QString& l, const QString& t, double d, const QString& n,
                              const QString& k, const QString& r);
QString CalculationLine2(const QString& a, const QString& ro2, const QString& n, const QString& k, const QString& r);
QString CalculationLineSurface(const QString& ro, const QString& l, const QString& n, double d, const QString& nn,
                               const QString& r);

// The live bounds l > 4T: "( l > 4T )" and "( T < l/4 )".
QString RangeTextL(double t);
QString RangeTextT(double l);

// The seven layouts: the count of rays and whether l is held to 10 .. 40 m.
int LayoutRays(int layout);
bool LayoutBounded(int layout);
constexpr double LayoutLMin = 10, LayoutLMax = 40;

// The buried star: l from 2,5 to 30 m, T from 0,3 to 0,8 m, N from 2 to 6.
constexpr double StarLMin = 2.5, StarLMax = 30, StarTMin = 0.3, StarTMax = 0.8;
constexpr int StarNMin = 2, StarNMax = 6;

}  // namespace luch

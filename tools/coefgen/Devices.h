#pragma once
// Devices of horizontal conductors, rays, vertical rods, inclined rods and plates behind the
// second group of tables, and the closed-form resistances the forms compute them with.
#include <vector>

#include "WireSolver.h"

namespace coefgen {

// A model of the whole device reduced to its quarter x >= 0, y >= 0 and the two mirrors. The
// device must be symmetric in both; conductors that cross an axis are cut there.
WireModel quarterModel(const std::vector<Conductor>& whole);

// A star of n equal parts turned by 2 pi/n, the first part along +x (and anything at the joint):
// reduced to the first part and the rotations.
WireModel starModel(const std::vector<Conductor>& whole, int n);

// The same device without symmetry (for layouts that have none worth using).
WireModel plainModel(const std::vector<Conductor>& whole);

// R/rho of a horizontal conductor of length L, diameter D at depth T (Dwight's formula, the one
// the two-layer forms use): [ln(L^2/(D T)) + 2T/L - 0.5 (2T/L)^2 - 0.61]/(2 pi L).
double horizontalWireFormula(double L, double D, double T);

// N horizontal strips along x, of length L, spaced S apart across, at depth T.
std::vector<Conductor> parallelStrips(int n, double L, double S, double T, double D, int pieces);

// N equal rays from the origin at equal angles, the first along x, at depth T.
std::vector<Conductor> rayStar(int n, double L, double T, double D, int pieces);

// The seven ray layouts of the ray form (1 .. 7), rays of length l at depth T; the joints of
// layouts 4, 5 and 7 are 10 m apart.
std::vector<Conductor> rayLayout(int layout, double l, double T, double D, int pieces);
int rayLayoutCount(int layout);  // N that the form divides by

// Rays with vertical rods: N rays of length L at depth T, on each ceil(L/a) rods of length Lv
// (the first at the ray's end, the others at the spacing a towards the joint), tops at T, and
// a rod at the joint when `centre`.
struct RayRods {
  int rays = 2;
  double rayLength = 10, depth = 0.7, rayDiameter = 0.02;
  double rodLength = 5, spacing = 5, rodDiameter = 0.016;
  bool centre = true;
};
std::vector<Conductor> rayRods(const RayRods& d, int rayPieces, int rodPieces);

// N rods of length L from one point at the surface, inclined at 45 degrees, at equal angles.
std::vector<Conductor> inclinedRods(int n, double L, double D, int pieces);

// A rectangular contour A x B centred at the origin: m rods of length Lv at the spacing s round
// the perimeter (from a corner), tops at T, joined by the conductor at T.
std::vector<Conductor> rodContour(double A, double B, double s, double Lv, double T, double Dv, double Dg,
                                  int rodPieces, int linkPieces);

// n plates on edge (horizontal length b, vertical width a, centre at depth To) in a row along x
// at the spacing s; `along`: the plates lie in the row's vertical plane, else across it. Each
// plate is a mesh of cells x cells thin conductors of the given radius.
std::vector<Conductor> plateRow(int n, double b, double a, double To, double s, bool along, int cells,
                                double radius);

}  // namespace coefgen

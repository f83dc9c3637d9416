#pragma once
// Structures behind the third group of tables: the touch-voltage grid and the feet on the
// ground, the trestle ladder, and foundations as meshes of thin conductors over their faces.
#include <vector>

#include "WireSolver.h"

namespace coefgen {

// The currents of a solved electrode, so that the potential can be taken anywhere.
struct Field {
  Soil soil;
  std::vector<std::vector<Segment>> orbit;  // each base segment and its distinct copies
  std::vector<double> current;              // per copy, for a total current of 1 A
  double resistance = 0;                    // Ohm: the electrode's potential at 1 A
};
Field solveField(const WireModel& model, const Soil& soil);
// Potential at a point of the ground surface, for 1 A into the electrode.
double surfacePotential(const Field& f, double x, double y);

// A square grid of side `side` with `meshes` meshes on a side at depth T, and vertical rods of
// length Lv round its perimeter every `rodSpacing` metres (from a corner).
std::vector<Conductor> touchGrid(double side, int meshes, double T, double D, double Lv, double rodSpacing,
                                 double rodDiameter, int piecesPerMesh, int rodPieces);
// Touch-voltage coefficient (U - phi)/U at its largest over the grid's area, for a quarter model
// of a grid centred at the origin; the surface is searched on a raster of `step` metres.
double touchCoefficient(const Field& f, double half, double step);

// Resistance of a disc of radius b on the surface of two-layer soil over that of the same disc
// on homogeneous soil of the upper layer's resistivity (equilibrium charge of the disc on its
// own, images of the layers: exact at H = 0 and H -> infinity, variational in between).
double surfaceDiscFactor(double b, double H, double rho1OverRho2);

// Input resistance (Ohm) of a line L km long with the longitudinal resistance zo (Ohm/km) and
// the transition resistance rp (Ohm km) of its supports, fed at one end: a ladder of supports
// `spacing` metres apart from the feeding end and one at the far end, each leaking the
// conductance of the span it carries; and the continuous transmission line
// sqrt(zo rp) coth(L sqrt(zo/rp)).
double ladderInputResistance(double L, double rp, double zo, double spacing);
double lineInputResistance(double L, double rp, double zo);

// Radius of the circle equivalent to a square of side 1 (its logarithmic capacity,
// Gamma(1/4)^2/(4 pi^1.5)): a long prism of square section acts as a cylinder of this radius.
inline constexpr double kSquareToRadius = 0.590170;

// A reinforced-concrete foundation at (x, y): a stem of square section c from the surface to
// the depth `stem` (a thin conductor of the equivalent radius), and, when plateHeight > 0, a
// plate a x b under it from `stem` to stem + plateHeight: meshes of `cells` x `cells` thin
// conductors on its top and bottom faces joined by vertical conductors round its edge.
struct Foundation {
  double stem = 2, c = 0.4;
  double plateA = 0, plateB = 0, plateHeight = 0;
};
void addFoundation(std::vector<Conductor>& out, const Foundation& f, double x, double y, int stemPieces, int cells,
                   double meshRadius);

// The faces of a block A x B (along x, y) centred at the origin reaching from the surface to
// the depth T, that touch the soil: its four sides and its bottom, as meshes of thin conductors
// with `cells` cells along each edge; the conductors' radius is `radiusPerCell` of the smallest
// cell so that the mesh refines alike in every direction.
std::vector<Conductor> blockFaces(double A, double B, double T, int cells, double radiusPerCell);

}  // namespace coefgen

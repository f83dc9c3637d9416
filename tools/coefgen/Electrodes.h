#pragma once
// The electrodes behind the tables, and the refinement of their segment counts.
#include <functional>
#include <string>
#include <vector>

#include "RingSolver.h"
#include "WireSolver.h"

namespace coefgen {

// Values computed at refinement levels 0, 1, 2, ... (each level doubles the segment counts)
// until every value changes by less than `tol` (relative) from one level to the next.
struct Refined {
  std::vector<double> values;
  double change = 0;  // largest relative change at the last step
  int level = 0;
};
Refined refine(const std::function<std::vector<double>(int)>& atLevel, double tol = 0.002,
               int maxLevel = 6);

// A vertical rod at the origin, top at depth `top`.
WireModel rodModel(double top, double length, double diameter, int pieces);
// A horizontal wire along x centred at the origin, at the given depth.
WireModel wireModel(double depth, double length, double diameter, int pieces);

// Rods of a standard device: in a row ("ряд") or at the corners of a regular polygon
// ("контур", side = spacing), tops at depth `top`, optionally joined by a conductor along
// the row or round the polygon at the same depth.
enum class Layout { Row, Contour };
struct ArraySpec {
  Layout layout = Layout::Row;
  int count = 2;
  double spacing = 3;     // m
  double rodLength = 3;   // m
  double rodDiameter = 0.016;
  double top = 0.7;       // m
  double wireDiameter = 0.02;
  bool rods = true;
  bool wire = false;
};
WireModel arrayModel(const ArraySpec& spec, int rodPieces, int linkPieces);

// Utilisation coefficients of the rods (without the conductor) and of the conductor (with the
// rods), defined so that rв/(N Кив) is the rods' resistance and the parallel combination with
// rг/Киг is the device's.
struct Utilisation {
  double rods = 0;
  double wire = 0;
  double change = 0;
  int level = 0;
};
Utilisation utilisation(ArraySpec spec);

// Resistance of an electrode in two-layer soil divided by its resistance in homogeneous soil
// of the lower layer's resistivity, refined; the model builder gets a level.
// Refined on both resistances; maxLevel bounds the doubling (segments several diameters long).
Refined twoLayerRatio(const std::function<WireModel(int)>& model, double rho1OverRho2, double H,
                      int maxLevel);

// The highest refinement level at which a conductor cut into basePieces << level segments
// keeps them at least two diameters long, the limit of the thin-wire model (at least 1).
int maxLevelFor(double length, double diameter, int basePieces);

// Overall coefficient 2 pi L R / rho of a solid cylinder (deep electrode), refined.
Refined cylinderShapeFactor(double top, double length, double diameter);

}  // namespace coefgen

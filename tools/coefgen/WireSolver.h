#pragma once
// Spreading resistance of a set of connected thin straight conductors held at one potential:
// uniform leakage current on each segment, average-potential method, dense solve.
#include <vector>

#include "Geometry.h"
#include "Soil.h"

namespace coefgen {

// A straight conductor cut into `pieces` equal segments.
struct Conductor {
  Segment axis;
  int pieces = 1;
};

// The conductors of one part of the electrode and the plane isometries that map that part
// onto the rest (the identity is implied). Copies that coincide are counted once.
struct WireModel {
  std::vector<Conductor> conductors;
  std::vector<PlaneMap> symmetry;
};

struct WireResult {
  double resistance = 0;  // Ohm
  int unknowns = 0;
};

// The resistance to remote earth of the whole electrode. A conductor that crosses the layer
// boundary is split there, its pieces shared out in proportion to the lengths.
WireResult solve(const WireModel& model, const Soil& soil);

}  // namespace coefgen

#pragma once
// Spreading resistance of a set of connected thin straight conductors held at one potential:
// uniform leakage current on each segment, average-potential method, dense solve.
#include <list>
#include <mutex>
#include <string>
#include <utility>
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

// Shared by the solvers built on the same model.
// The model's segments, a conductor that crosses the layer boundary split there.
std::vector<Segment> segmentsOf(const WireModel& model, const Soil& soil);
// Each segment with its distinct copies under the symmetry, the segment itself first.
std::vector<std::vector<Segment>> orbitsOf(const std::vector<Segment>& base, const std::vector<PlaneMap>& symmetry);
// The size of the electrode, for the length of the image series.
double extentOf(const std::vector<std::vector<Segment>>& orbit);
// The segment moved to its image.
Segment mapped(const Segment& s, const Image& im);
// The current of each base segment (each of its copies carries the same) with the electrode at
// unit potential, in units of 1/rho.
std::vector<double> unitPotentialCurrents(const std::vector<Segment>& base,
                                          const std::vector<std::vector<Segment>>& orbit, const Soil& soil);

// The same model is solved again and again (a table's row and then its last value, a level of a
// refinement that another coefficient shares): the last few solutions are kept, keyed by the
// exact bits of the geometry and the soil, so that a repeat returns the very same numbers.
std::string solutionKey(const std::vector<std::vector<Segment>>& orbit, const Soil& soil);
class SolutionCache {
 public:
  bool find(const std::string& key, std::vector<double>& out);
  void keep(std::string key, const std::vector<double>& values);

 private:
  static constexpr size_t kKept = 48;
  std::mutex lock_;
  std::list<std::pair<std::string, std::vector<double>>> recent_;  // the latest used first
};

}  // namespace coefgen

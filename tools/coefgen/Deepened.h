#pragma once
// Deepened electrodes laid in the pit round a building's foundation: the ten kinds of the
// deepened-electrode form, the foundation beside them, and their coefficients Ки and Кф.
#include <string>
#include <vector>

#include "Electrodes.h"
#include "WireSolver.h"

namespace coefgen {

// Reference geometry where the form's keys leave it open (documented with the data).
namespace reference {
inline constexpr double kDeepDepth = 2.5;      // T of the electrode (the form's default)
inline constexpr double kDeepDiameter = 0.02;  // D (strip 40 x 4: 0.5 B)
inline constexpr double kDeepOffset = 1.0;     // from the foundation's wall out to the electrode
inline constexpr double kFoundDepth = 2.0;     // the foundation's bottom; its top at the surface
inline constexpr double kNarrowWidth = 12.0;   // foundation width "не более 20 м" (and one ray)
inline constexpr double kWideWidth = 30.0;     // foundation width "более 20 м"
inline constexpr double kLongerRay = 2.0;      // the longer ray or side over the shorter
inline constexpr double kMeshWire = 0.02;      // radius of the foundation's mesh per cell
}  // namespace reference

// The kinds in the order of the form's list (index 0 .. 9), their texts as the form names them.
const std::vector<std::string>& deepenedKinds();

// One kind at the lookup length x (the form's "length for Ки, Кф"): the electrode's conductors
// and the foundation box A (along x) x B centred at the origin, from the surface to its depth.
struct DeepenedLayout {
  std::vector<Conductor> electrode;  // split where it crosses x = 0 or y = 0
  double totalLength = 0;            // L of the form
  double boxA = 0, boxB = 0;
  enum class Symmetry { None, MirrorX, Quarter } symmetry = Symmetry::None;
};
// segLength: the electrode's segments are about this long; offset: from the foundation's wall
// out to the electrode.
DeepenedLayout deepenedLayout(int kind, double x, double segLength, double offset = reference::kDeepOffset);

// The faces of the foundation box that touch the soil (sides and bottom) as a mesh of thin
// conductors, nx x ny cells on the bottom (both even, so the mesh has nodes on the axes).
std::vector<Conductor> foundationMesh(double A, double B, double depth, int nx, int ny, int nz, double radius);

// {Ки, Кф} of a kind at the lookup length x, refined.
Refined deepenedCoefficients(int kind, double x);

// Ки = R of a straight electrode of the same total length / R of the electrode's shape, both
// alone: 1 for the single ray, below 1 where the parts screen each other.
Refined electrodeUtilisation(int kind, double x);

// Кф = the electrode's current with the bonded foundation beside it (one potential) over its
// current alone: its utilisation beside the foundation, below 1. On a foundation mesh of about
// n cells across the root of its faces' area (not extrapolated), the electrode `offset` out
// from the wall.
double foundationUtilisation(int kind, double x, int n, double offset = reference::kDeepOffset);

// The model of a layout's conductors reduced by its symmetry.
WireModel deepenedModel(const std::vector<Conductor>& whole, DeepenedLayout::Symmetry s);

}  // namespace coefgen

#pragma once
// Deepened electrodes laid in the pit round a building's foundation: the ten kinds of the
// deepened-electrode form, the foundation beside them, and their coefficients Ки and Кф.
#include <numbers>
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
// The radius of the foundation's conductors per cell: wires whose circumference equals their
// spacing stand in for a solid face most closely (the equal-area rule of wire-grid models).
inline constexpr double kGradedWire = 0.5 / std::numbers::pi;
inline constexpr double kDeepGrowth = 0.5;     // the foundation's cells over their distance from the electrode
inline constexpr double kDeepCoarsest = 0.25;  // the largest cell of level 0 over the root of the faces' area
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

// The faces of the foundation box A x B that touch the soil (sides and bottom) as a mesh of
// thin conductors graded towards the electrode: starting from cells no larger than `coarsest`
// halved `level` times, each face's cells are halved until none is wider than
// kDeepGrowth·2^-level times its distance from the electrode; beside a straight stretch of the
// electrode a cell may be as long along it as it is far from the stretch's ends and bends.
// Cells of different sizes meet along lines cut at the nodes of both, so no conductor is laid
// twice; each conductor's radius is kGradedWire of its smallest cell's shorter side. The cells
// on the bottom and along the walls are even in number, so the axes x = 0 and y = 0 are mesh
// lines.
std::vector<Conductor> gradedFoundationMesh(double A, double B, double depth, const std::vector<Conductor>& electrode,
                                            double coarsest, int level);

// {Ки, Кф} of a kind at the lookup length x, refined.
Refined deepenedCoefficients(int kind, double x);

// Ки = R of a straight electrode of the same total length / R of the electrode's shape, both
// alone: 1 for the single ray, below 1 where the parts screen each other.
Refined electrodeUtilisation(int kind, double x);

// Кф = the electrode's current with the bonded foundation beside it (one potential) over its
// current alone: its utilisation beside the foundation, below 1. On the graded foundation mesh
// of refinement `level` (not extrapolated), the electrode `offset` out from the wall and cut
// into segments as long as the nearest cells are wide. Each level halves every cell.
double foundationUtilisation(int kind, double x, int level, double offset = reference::kDeepOffset);

// The model of a layout's conductors reduced by its symmetry.
WireModel deepenedModel(const std::vector<Conductor>& whole, DeepenedLayout::Symmetry s);

}  // namespace coefgen

#pragma once
// The third group of tables: touch-voltage coefficients, the input resistance of trestles and
// galleries, and the coefficients of reinforced-concrete foundations.
#include <string>
#include <vector>

#include "Electrodes.h"
#include "Tables.h"

namespace coefgen {

const std::vector<std::string>& structureTableNames();
bool isStructureTable(const std::string& name);
// Fills t for one of structureTableNames(); false for any other name.
bool structureTableDef(const std::string& name, TableDef& t);
// The value of one row, refined.
Refined structureTableRow(const std::string& name, const TableRow& row);

// Reference geometry of these tables (documented with the data).
namespace reference {
// Touch voltage: the grid of the dialog's defaults (Lг 200 m, S 400 m2, Lв 5 m, c 5 m).
inline constexpr double kTouchSide = 20, kTouchDepth = 0.7, kTouchRodLength = 5, kTouchRodSpacing = 5;
inline constexpr int kTouchMeshes = 4;
inline constexpr double kTouchLayer = 2.0;  // upper-layer thickness of the M table
inline constexpr double kTouchStep = 0.5;  // raster of the surface search, refined twice by 4
// X = Lв Lг/(c sqrt S) of that grid: M = Kп X^0.45 / B.
inline constexpr double kTouchX = kTouchRodLength * 2 * (kTouchMeshes + 1) * kTouchSide / (kTouchRodSpacing * kTouchSide);
// A foot: the disc whose spreading resistance, two in parallel, is the dialog's 1.42 rho.
inline constexpr double kFootRadius = 1 / (8 * 1.42);
// Trestles: supports 24 m apart (the form's default spacing).
inline constexpr double kSupportSpacing = 24;
// Foundations in two-layer soil: depth Lв (the ratios are the keys); the stand of the ρэ/ρ2
// table has c/Lв = 0.05; footings have a square plate 0.8 Lв wide and 0.15 Lв high.
inline constexpr double kFundDepth = 3, kVertLandSide = 0.05;
inline constexpr double kFootingPlate = 0.8, kFootingPlateHeight = 0.15;
// The foundation schemes at the form's defaults: the first prefabricated foundation of the
// catalogue (Ф1-А: stem 0.3 m, plate 1.2 x 1.2 x 0.3 m, full height 2.2 m) sunk to its full
// stem, 2 m apart; schemes 4 and 5 at the form's smallest spacing for it, 2.4 m (their plates
// would overlap at 2 m; at 2.4 m they touch at their corners).
inline constexpr double kKifundStem = 1.9, kKifundStemSide = 0.3, kKifundPlate = 1.2, kKifundPlateHeight = 0.3;
inline constexpr double kKifundSpacing = 2;
inline constexpr double kMeshRadius = 0.005;  // conductors of the plate meshes
inline constexpr double kBlockWire = 0.02;    // radius of the block's mesh per smallest cell
}  // namespace reference

// Touch-voltage coefficient of the reference grid in two-layer soil (p = rho1/rho2).
Refined touchGridCoefficient(double p, double H);
// The exponent d that gives the foot's resistance in two-layer soil as that in the lower layer's
// resistivity times (rho1/rho2)^d, fitted over rho1/rho2 = 0.1 .. 10.
double footExponent(double H);

// Кф = R Lв/rho of one stand of square section c (c/Lв given) from the surface to Lв.
Refined standShapeFactor(double cLv);
// Utilisation coefficient of the foundation scheme 1 .. 5: Rф/(N R), at schemeSpacing.
Refined schemeUtilisation(int scheme);
// The spacing S of a scheme's reference layout, m.
double schemeSpacing(int scheme);
// Кф of four stands at the corners of a square a x a, and of four footings a1 x a2.
Refined fourStandsShapeFactor(double aLv, double cLv);
Refined fourFootingsShapeFactor(double a2Lv, double a2a1, double cLv);
// Kр of a box foundation by C/B and B/A, its top at the surface.
Refined blockCoefficient(double cb, double ba);
// ρэ/ρ2 of the reference stand in two-layer soil.
Refined standTwoLayerRatio(double p, double hLv);

}  // namespace coefgen

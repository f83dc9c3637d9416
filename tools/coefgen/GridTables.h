#pragma once
// The third group of tables: horizontal grids and grids with vertical rods round their perimeter
// (their similarity, depth and two-layer coefficients) and the coefficient m of the rectangular
// lattices.
#include <string>
#include <vector>

#include "Electrodes.h"
#include "Tables.h"

namespace coefgen {

const std::vector<std::string>& gridTableNames();
bool isGridTable(const std::string& name);
// Fills t for one of gridTableNames(); false for any other name.
bool gridTableDef(const std::string& name, TableDef& t);
// The value of one row, refined.
Refined gridTableRow(const std::string& name, const TableRow& row);

// Reference geometry of these tables (documented with the data).
namespace reference {
inline constexpr double kGridSide = 40.0;        // square grid, sqrt(S)
inline constexpr double kGridDepth = 0.7;        // T of the two-layer grid tables
inline constexpr double kGridDiameter = 0.02;    // D/sqrt(S) = 0.0005 where D is no key
inline constexpr int kGridRodCells = 8;          // m of the grid with rods where m is no key
inline constexpr double kGridRodLength = 5.0;    // Lv/sqrt(S) = 0.125 where Lv is no key
inline constexpr double kGridRodDiameter = 0.016;
inline constexpr double kLatticeWidth = 5.0, kLatticeDepth = 0.7, kLatticeDiameter = 0.02;  // m
}  // namespace reference

// The similarity coefficient of the rods method: Aп = 0.233 - 0.183 lg(D/sqrt(S)).
double rodGridSimilarity(double dS);

// The parts that tests check on their own (rho = 1, sqrt(S) = kGridSide unless stated).
// R sqrt(S)/rho of a square grid of m x m cells at depth T with n perimeter rods of length Lv
// (n = 0: none), refined.
Refined gridShape(int m, double D, double T, int rods, double Lv);
// Ratio of a grid (and its rods) in two-layer soil to equal layers.
Refined gridRatio(int m, int rods, double p, double H);
// Lattice type 1..5 of the lattice form (1 x 1, 2 x 1, 2 x 2, 3 x 1, 3 x 3 cells along x
// by across), width a, length b = ratio a.
std::vector<Conductor> lattice(int type, double ratio, double a, double T, double D, double segment);
// 2 pi L R/rho - ln(L^2/(T D)) of a lattice type 1..5 with side ratio b/a.
Refined latticeM(int type, double ratio);

}  // namespace coefgen

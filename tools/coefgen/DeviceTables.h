#pragma once
// The second group of tables: horizontal electrodes in two-layer soil, parallel strips, rays,
// rays with rods, inclined rods, a contour of rods in two-layer soil and rows of plates.
#include <string>
#include <vector>

#include "Electrodes.h"
#include "Tables.h"

namespace coefgen {

const std::vector<std::string>& deviceTableNames();
// Fills t for one of deviceTableNames(); false for any other name.
bool deviceTableDef(const std::string& name, TableDef& t);
// The value of one row, refined.
Refined deviceTableRow(const std::string& name, const TableRow& row);

// Reference geometry of these tables (documented with the data).
namespace reference {
inline constexpr double kStripDiameter = 0.02;  // strip 40 mm: D = 0.5 B
inline constexpr double kStripDepth = 0.7;      // Kipp, Kiluch, Kiluch1, Luch*
inline constexpr double kInclinedLength = 10.0, kInclinedDiameter = 0.02;
inline constexpr int kLuchRays = 2;
inline constexpr double kLuchRayLength = 10.0, kLuchRodLength = 5.0, kLuchRodDiameter = 0.016;
inline constexpr double kContourRodLength = 5.0, kContourDepth = 0.5, kContourRodDiameter = 0.016;
inline constexpr double kPlateLength = 1.0, kPlateWidth = 1.0, kPlateCentre = 1.0, kPlateWire = 0.005;
}  // namespace reference

// The parts of the device tables that tests check on their own.
Refined horizontalTwoLayerRatio(double L, double D, double T, double H, double p);
// Ки of the contour form: 1/(R Σ G), R the engine's device resistance (rho2 = 1), Σ G the
// form's conductances of its rods and sides.
Refined contourCoefficient(double p, int m, double aB, double hLv, double sLv);
// The form's resistance of one rod of the contour (rho2 = 1).
double contourRodFormula(double p, double H, double Lv, double T, double Dv);

}  // namespace coefgen

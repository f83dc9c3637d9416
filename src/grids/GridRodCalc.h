#pragma once
// The arithmetic of the two grid-and-rod devices in homogeneous soil: a rectangular grid of
// Nг × Nв cells of a × b laid at the depth T, joined with Nэ vertical electrodes of length Lв
// in its nodes or along its perimeter. The complex device combines the grid and the
// electrodes through Schwarz's coefficients C11, C22, C12 and the table coefficients K1, K2;
// the contour device through the resistances R11, R22 and R12. Nothing here reads a form.
#include <QString>
#include <optional>

namespace gridrod {

// The placements of rdgAutoScoreNe.
enum Placement { AreaNodes = 0, PerimeterNodes = 1, AlongPerimeter = 2 };
constexpr int MaxElectrodes = 1000;
constexpr double MaxKts = 0.167;

struct Geometry {
    double A = 0, B = 0, S = 0, Lg = 0, e = 0, Kts = 0;
};
// A = a·Nг, B = b·Nв, S = A·B, Lг (Nв + 1 conductors along A, Nг + 1 along B), e ≥ 1, Kтs = T/√S.
Geometry geometry(double a, double b, int ng, int nv, double t);
// The derived values as their fields show them (A, B, S, Lг "0.##", e "0.###", Kтs "0.####"),
// and each value read back from its text: what "Расчет" calculates with, and so what a fitting
// step takes.
struct ShownGeometry {
    Geometry g;
    QString A, B, S, Lg, e, Kts;
};
ShownGeometry shownGeometry(double a, double b, int ng, int nv, double t);
// The electrodes of the nodes of the area or of the perimeter; -1 for the typed count.
int nodeCount(int placement, int ng, int nv);
// The side ratio's limit of the hints and the linked parameters: 4 for a buried grid, 8 on the surface.
double sideLimit(double t);

// The method's conditions on the typed values (unrounded), shared by the checks and every
// fitting step; empty when they hold. `surfaceLimit8`: the complex device allows e up to 8
// at T = 0; the contour device holds e to 4 always.
QString conditionMessage(double a, double b, int ng, int nv, double t, bool surfaceLimit8);
// A node placement with more nodes than electrodes a device may have.
QString countMessage(int placement, int ng, int nv);
QString countRangeMessage();  // "Ошибка. Допустимые значения количества вертикальных электродов - 1 .. 1000."

// The name of S or Lг when, as their fields show them ("0.##"), it comes out 0, which the
// formulas divide by (empty: neither).
QString zeroGrid(double s, double lg);
// Why the final formula has no value: numerator or denominator not above 0 (empty: it has one).
QString formulaProblem(double numerator, double denominator);

// --- the complex device ---------------------------------------------------------------------
// Dг′ = 2·√(T·Dг) to 3 decimals (Schwarz's a′ = √(2a·h) as a diameter); Dг at T = 0.
double depthDiameter(double t, double dg);
struct ComplexResult {
    bool ok = false;
    QString message;  // the no-cell or inapplicable text
    bool noCell = false;  // the message is a coefficient table's
    QString zero;         // S or Lг that comes out 0 (zeroGrid): no formula worked
    double rho = 0, dg1 = 0, k1 = 0, k2 = 0, c11 = 0, c22 = 0, c12 = 0, r = 0;
};
ComplexResult complexResistance(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv,
                                double ne, double e, double kts);
// The largest Nэ for which numerator and denominator of R stay positive (none: no limit).
std::optional<int> complexMaxElectrodes(double dg, double dv, double t, double lv, double lg, double s, double e,
                                        double kts);

// --- the contour device ---------------------------------------------------------------------
struct ContourResult {
    bool ok = false;
    QString message;
    QString zero;  // S or Lг that comes out 0 (zeroGrid): no formula worked
    double rho = 0, r11 = 0, r22 = 0, r12 = 0, r = 0;
};
ContourResult contourResistance(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv,
                                double ne);
std::optional<int> contourMaxElectrodes(double rho, double dg, double dv, double t, double lv, double lg, double s);

// --- the spacing of the electrodes for the touch-voltage check ------------------------------
double electrodeSpacing(int placement, double a, double b, int ng, int nv, double lg, int ne);

// --- range hints: the bounds of one side from the other and the depth -----------------------
struct Range {
    double min = 0, max = 0;
};
// A from B (or B from A): at least (T/0,167)²/B for Kтs and B/h for the ratio, at most B·h.
Range sideRange(double other, double t);
// Cell counts within a side's range for a cell size: [ceil(min/cell), trunc(max/cell)].
Range countRange(const Range& side, double cell);

// --- linked parameters: each reports a change only when its condition was broken -------------
// round2 is the text of "0.##" read back. A = a·Nг, B = b·Nв from the values at the time.
bool fitCellWidthToRatio(double& b, double t, int nv, int ng, double a);
bool fitCellLengthToRatio(double& a, double t, int nv, int ng, double b);
bool fitVertCellsToRatio(int ng, int& nv, double t, double b, double a);
bool fitHorzCellsToRatio(int nv, int& ng, double t, double b, double a);
bool fitDepthToArea(double& t, int nv, int ng, double b, double a);
bool fitGridToDepth(double& a, double& b, int& nv, int& ng, double t);

}  // namespace gridrod

#pragma once
// Plans seen from above: conductors at any angle, rows of electrode squares and filler
// circles along them, and grids of horizontal conductors.
#include "Canvas.h"

#include <vector>

namespace draw {

void DrawConductorPlan(Bitmap& bm, int x, int y, int angle, int lengthPx, int scale,
                       double diameter, bool breakIt);
void DrawConductorPlanReal(Bitmap& bm, int x, int y, double angle, int lengthPx, int scale,
                           double diameter, bool breakIt);
void DrawElectrodeRowPlan(Bitmap& bm, int x, int y, int angle, int lengthPx, int n, int scale,
                          double spacing, double diameter, bool breakIt);
void DrawElectrodeRowPlanReal(Bitmap& bm, int x, int y, double angle, int lengthPx, int n,
                              int scale, double spacing, double diameter, bool breakIt);
void DrawFilledElectrodeRowPlan(Bitmap& bm, int x, int y, double angle, int lengthPx, int n,
                                int scale, double spacing, double diameter,
                                double fillerDiameter, bool breakIt);
void DrawElectrodeRowPlanOffset(Bitmap& bm, int startX, int firstX, int startY, int firstY,
                                int angle, int lengthPx, int n, int scale, double spacing,
                                double endOffset, double diameter, bool breakIt);
void DrawFillerRowPlan(Bitmap& bm, const QString& fillerSoil, int x, int y, int angle,
                       int lengthPx, int n, int scale, double spacing, double fillerDiameter,
                       bool breakIt);
void DrawFillerRowPlanReal(Bitmap& bm, int x, int y, int lengthPx, int n, const QColor& fill,
                           int scale, double spacing, double fillerDiameter, double angle,
                           bool breakIt);
void DrawGridPlan(Bitmap& bm, int x, int y, int columns, int rows, const QColor& back, int scale,
                  double cellWidth, double cellHeight, double conductorDiameter, bool breakX,
                  bool breakY);

// The positions along a row (distances from its start): electrode k at k·spacing, the last
// at the row's end; with `breakIt` only those clear of the middle by more than g + 4 pixels.
std::vector<int> rowPositions(int lengthPx, int n, int spacingPx, bool breakIt, int g);
// The same along a direction at `angle` degrees; the points themselves.
std::vector<QPoint> rowPoints(int x, int y, double angle, int lengthPx, int n, int spacingPx,
                              bool breakIt, int g);

}  // namespace draw

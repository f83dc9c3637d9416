#pragma once
// Plans of the electrolytic electrode devices: vertical electrodes in filler (contour and
// grid) and horizontal electrodes hanging from a conductor in filler beds (row, rows, sides
// of a contour at any angle, rectangular contour).
#include "Canvas.h"

#include <vector>

namespace draw {

void DrawContourPlanWithFilledElectrodes(Bitmap& bm, int x0, int y0, const QColor& back,
                                         const QColor& filler, int countA, int countB, int scale,
                                         double sideA, double sideB, double spacing,
                                         double conductorWidth, double electrodeSize,
                                         double circleDiameter, bool shortenX, bool shortenY);
void DrawGridPlanWithFilledElectrodes(Bitmap& bm, int x0, int y0, int cellsX, int cellsY,
                                      const QColor& back, const QColor& filler, int scale,
                                      double cellWidth, double cellHeight, double conductorWidth,
                                      double electrodeSize, double circleDiameter,
                                      const QString& resistivityText, const QString& placement,
                                      bool shortenX, bool shortenY);
void DrawElectrolyticRowFillerPlan(Bitmap& bm, const QString& fillerSoil, int x0, int y0,
                                   int lengthPx, int extensionPx, int rowLengthPx, int count,
                                   int scale, double spacing, double electrodeWidth,
                                   double fillerWidth, const QString& resistivityText,
                                   bool withLabel, bool shorten);
void DrawElectrolyticRowPlan(Bitmap& bm, int x0, int y0, int unused, int rowLengthPx, int count,
                             int scale, double spacing, double electrodeLength,
                             double electrodeWidth, bool shorten);
void DrawElectrolyticRowsPlan(Bitmap& bm, int x0, int y0, int cellsX, int cellsY,
                              const QColor& back, const QColor& filler, int scale,
                              double cellWidth, double cellHeight, double conductorWidth,
                              double electrodeWidth, double fillerWidth, double electrodeLength,
                              double fillerExtension, const QString& resistivityText,
                              const QString& placement, bool withLabel, bool shortenX,
                              bool shortenY);
void DrawElectrolyticSideFillerPlan(Bitmap& bm, int x0, int y0, int sideLengthPx,
                                    int conductorPx, int count, const QColor& fill, int scale,
                                    double spacing, double fillerWidth, double electrodeLength,
                                    double fillerExtension, double angle, bool shorten);
// endCode: "All", "WithoutLast", "WithoutFirstLast"; anything else draws the squares only.
void DrawElectrolyticSidePlan(Bitmap& bm, int x0, int y0, int sideLengthPx, int count, int scale,
                              double spacing, double electrodeWidth, double electrodeLength,
                              double angle, const QString& endCode, bool shorten);
void DrawElectrolyticRectContourPlan(Bitmap& bm, int x0, int y0, const QColor& back,
                                     const QColor& filler, int countA, int countB, int scale,
                                     double sideA, double sideB, double spacing,
                                     double conductorWidth, double electrodeWidth,
                                     double fillerWidth, double electrodeLength,
                                     double fillerExtension, const QString& resistivityText,
                                     bool withLabel, bool shortenX, bool shortenY);

// Electrode k at the pixels of k · spacing (each converted by itself), the last at the end;
// shortened: those clear of the middle by more than h + 4. Marks the first and last as such.
struct SidePoint {
    QPoint at;
    bool first = false;
    bool last = false;
};
std::vector<SidePoint> sidePoints(int x0, int y0, double angle, int lengthPx, int count,
                                  int scale, double spacing, bool shorten, int h);

}  // namespace draw

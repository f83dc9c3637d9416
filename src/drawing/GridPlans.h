#pragma once
// Plans of standard devices and grids: conductors in cells with electrodes, piles or fillers
// at the nodes, and the rectangular contour of the standard device with fill. The target is
// painted only over the device's rectangle. Long sides are drawn shortened when the caller
// asks (ShortenX/ShortenY): the ends kept whole, a gap with break marks between them.
#include "Canvas.h"

namespace draw {

void DrawGridPlanWithElectrodes(Bitmap& bm, int x0, int y0, int cellsX, int cellsY,
                                const QColor& back, int scale, double cellWidth,
                                double cellHeight, double conductorWidth, double electrodeSize,
                                const QString& placement, bool shortenX, bool shortenY);
void DrawPileGridPlan(Bitmap& bm, int x0, int y0, int cellsX, int cellsY, const QColor& back,
                      int scale, double cellWidth, double cellHeight, double conductorWidth,
                      double pileSize, const QString& placement, bool shortenX, bool shortenY);
void DrawFilledGridPlan(Bitmap& bm, int x0, int y0, int cellsX, int cellsY, const QColor& back,
                        const QColor& filler, int scale, double cellWidth, double cellHeight,
                        double conductorWidth, double electrodeSize, double bandWidth,
                        double bandExtension, double circleDiameter,
                        const QString& resistivityText, const QString& placement,
                        bool shortenX, bool shortenY);
void DrawFilledContourPlan(Bitmap& bm, int x0, int y0, const QColor& back, const QColor& filler,
                           int countA, int countB, int scale, double sideA, double sideB,
                           double spacing, double conductorWidth, double electrodeSize,
                           double bandWidth, double bandExtension, double circleDiameter,
                           const QString& resistivityText, bool shortenX, bool shortenY);

// The rectangular contour shared with the electrolytic plans: conductor, optional filler band,
// filler circles and electrode squares along the sides; returns the drawn sides.
struct ContourSpec {
    int x0 = 0, y0 = 0;
    int a = 0, b = 0;  // drawn sides
    int countA = 0, countB = 0;
    int scale = 100;
    double spacing = 0, electrodeSize = 0, circleDiameter = 0;
    int conductorPx = 0, bandPx = 0;
    QColor back, filler;
    bool shortenX = false, shortenY = false;
    bool circles = true;
};
QSize drawContour(Bitmap& bm, const ContourSpec& c);

// A filler label written straight (not turned), above the plan with its lead or inside the
// upper band, as the filled plans place it.
void drawBandLabel(Bitmap& bm, const QString& resistivityText, int centreX, int y0, int bandPx,
                   int conductorPx, int reach, int insideX);

}  // namespace draw

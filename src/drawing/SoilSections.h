#pragma once
// Pieces of a section through the ground: the soil under the ground line, single electrodes
// and structures, fillers and their resistivity labels, each with its dimensions.
#include "Canvas.h"
#include "LayerGrid.h"

namespace draw {

void DrawHomogeneousSoil(Bitmap& bm, const QString& soil, const QString& resistivityText,
                         int groundY);
void DrawTwoLayerSoil(Bitmap& bm, const QString& upperSoil, const QString& upperResistivityText,
                      const QString& lowerSoil, const QString& lowerResistivityText,
                      double upperThickness, int dimX0, int groundY, int dimX, int scale);
void DrawLayeredSoil(Bitmap& bm, const LayerGrid& grid, int dimX, int groundY, int scale);

void DrawVerticalElectrode(Bitmap& bm, int x, int groundY, int dimX, int scale, double diameter,
                           double topDepth, double length);
void DrawPlateSection(Bitmap& bm, int x, int groundY, int depthOffset, int lengthOffset,
                      int thicknessOffset, int scale, double depth, double length,
                      double thickness);
void DrawHorizontalElectrode(Bitmap& bm, int x, int groundY, int depthOffset, int diameterOffset,
                             int lengthOffset, int scale, double depth, double length,
                             double diameter, bool capLength);
void DrawFoundationSection(Bitmap& bm, int x, int groundY, int depthOffset, int thicknessOffset,
                           int lengthOffset, int scale, double depth, double length,
                           double thickness, bool capLength);
void DrawHorizontalElectrodePx(Bitmap& bm, int x, int groundY, int lengthPx, int depthOffset,
                               int diameterOffset, int lengthOffset, int scale, double depth,
                               double length, double diameter, bool breakIt);

void DrawVerticalFiller(Bitmap& bm, const QString& fillerSoil, const QString& resistivityText,
                        int x, int groundY, int scale, double rodDiameter, double rodTopDepth,
                        double rodLength, double fillerDiameter, double fillerOverhang,
                        bool withDimensions, bool& labelInside);
void DrawHorizontalFiller(Bitmap& bm, const QString& fillerSoil, const QString& resistivityText,
                          int x, int groundY, int scale, double conductorDiameter, double depth,
                          double length, double fillerHeight, double fillerOverhang,
                          double vertFillerDiameter, bool capLength1, bool capLength2);
void DrawHorizontalFillerLabel(Bitmap& bm, const QString& resistivityText, int x, int y,
                               int raise, int scale, double conductorDiameter, double length,
                               double fillerHeight, bool capLength);
void DrawVerticalFillerLabel(Bitmap& bm, const QString& resistivityText, int x, int rodTopY,
                             int scale, double rodDiameter, double rodLength,
                             double fillerDiameter, bool capLength);

// Shared with the row sections.
// A solid brush in the filler soil's colour.
void fillerBrush(Bitmap& bm, const QString& fillerSoil);
QString resistivityLabel(const QString& resistivityText);  // text + " Ом м"
// The label of a layer as the settings choose it (measured or design resistivity).
QString layerLabel(const LayerGrid& grid, int row, int gruntRoUdel);
// Writes a soil label standing on the boundary y = b at the left of the band.
void drawSoilLabel(Bitmap& bm, const QString& label, int b);
// The label of a vertical filler beside the rod's bottom yr; `lift` is 5 for the filler
// itself and 20 for the label alone. Returns whether it went inside the column.
bool drawVerticalFillerLabelAt(Bitmap& bm, const QString& resistivityText, int x, int yr,
                               int fillerPx, int rodPx, int lift);
// The label of a horizontal filler band around the axis yc.
void drawHorizontalFillerLabelAt(Bitmap& bm, const QString& resistivityText, int x, int yc,
                                 int lengthPx, int bandPx, int conductorPx, int raise);

}  // namespace draw

#pragma once
// Pieces of side sections that the whole-section routines do not draw: the two-layer model
// strip, the electrodes of a row with its dimensions, electrodes and fillers cut by a
// conductor, piles and prefabricated foundations; and the placing of electrodes round a
// rectangle.
#include "Canvas.h"

namespace draw {

void DrawTwoLayerModelStrip(Bitmap& bm, const QString& rho1Text, const QString& rho2Text,
                            double h1, double h2, int groundY, int scale);
void DrawRowDimensions(Bitmap& bm, int conductorX, int firstX, int spacingPx, int groundY,
                       int count, int dimMode, int dimOffset, int scale, double conductorLength,
                       double endOffset, double conductorThickness, double spacing,
                       double conductorDepth, double electrodeLength, double electrodeWidth,
                       double boundaryDepth, double lowerPart, bool shorten);
void DrawRowDimensionsPx(Bitmap& bm, int conductorX, int firstX, int spacingPx, int groundY,
                         int drawnLengthPx, int count, int dimMode, int sideOffset,
                         int dimOffset, int scale, double conductorLength, double endOffset,
                         double conductorThickness, double spacing, double conductorDepth,
                         double electrodeLength, double electrodeWidth, double boundaryDepth,
                         double lowerPart, bool shorten);
// Electrodes every `spacing` round the rectangle sideA × sideB walked from its first corner,
// sides 1 = A, 2 = B, 3 = A, 4 = B. A side with no electrode leaves the two outs unchanged.
void FitElectrodesAlong(int side, int scale, double& metresOut, double sideA, double sideB,
                        double spacing, int& pixelsOut, int& count);
void DrawElectrodeAtConductor(Bitmap& bm, int x, int baseY, int conductorPx, int lengthPx,
                              int widthPx, int depthPx);
void DrawElectrodeThroughConductor(Bitmap& bm, int x, int topY, int conductorPx, int lengthPx,
                                   int widthPx, int conductorOffsetPx);
void DrawElectrodeFillerColumn(Bitmap& bm, const QString& fillerSoil, int x, int groundY,
                               int conductorDepthPx, int electrodeLengthPx, int conductorPx,
                               int fillerPx, int gapPx, int extraPx, bool open);
void DrawFilledElectrodeSection(Bitmap& bm, const QString& fillerSoil, int x, int topY,
                                int conductorOffsetPx, int bottomOffsetPx, int electrodePx,
                                int gapPx, int fillerPx, int belowPx, bool open, bool withFiller,
                                bool withElectrode);
void DrawElectrolyticHorizontalCrossSection(Bitmap& bm, const QString& fillerSoil, int x,
                                            int groundY, int conductorDepthPx,
                                            int electrodeDepthPx, int electrodePx,
                                            int conductorPx, int fillerPx);
void DrawConductorFillerBand(Bitmap& bm, const QString& fillerSoil, int x, int groundY,
                             int depthPx, int lengthPx, int bandPx, int extraPx);
void DrawPileSection(Bitmap& bm, int x, int groundY, int scale, double diameter,
                     double aboveHeight, double totalLength, bool withDimensions);
void DrawPrefabFoundationSection(Bitmap& bm, int x, int groundY, int scale, double stemLength,
                                 double stemAbove, double stemWidth, double plateWidth,
                                 double plateThickness, bool withDimensions);
void DrawPrefabFoundationPlan(Bitmap& bm, int x, int y, int scale, double stemWidth,
                              double plateWidth, double plateDepth, int unused = 0);

}  // namespace draw

/*
 * Offers one drawing routine for each kind of electrode row, so a caller picks by the shape of the
 * electrodes and by how the soil is described: one soil, two layers given as texts, or a
 * LayerGrid. Results come back through the reference parameters leftMargin, conductorPx and
 * broken, to be read after the call. Apart from the homogeneous one, every drawing routine also
 * takes noBreak, the switch that rowIsBroken takes together with the pixel limit maxPx. The pixel
 * measures returned hold for the scale passed in, so a plan drawn to match needs that same scale.
 */
#pragma once
// Whole side sections of a row of electrodes joined by one horizontal conductor. Each routine
// sizes and clears the bitmap itself (pass a fresh one with the scheme font set) and returns
// the left margin, the drawn conductor length and whether the row was drawn broken, so that
// the caller can draw the plan to the same measure.
#include "Canvas.h"
#include "LayerGrid.h"

namespace draw {

// Has no noBreak parameter, so a caller cannot ask here for an unbroken row and has to go by the
// returned value of broken.
void DrawRowSectionHomogeneous(Bitmap& bm, const QString& soil, const QString& resistivityText,
                               double conductorDepth, double conductorLength,
                               double conductorDiameter, double rodLength, double rodDiameter,
                               double spacing, int n, int scale, int& leftMargin,
                               int& conductorPx, bool& broken);
// The four soil strings are all of one type and alternate name, resistivity, name, resistivity,
// upper layer first. The compiler accepts them in a wrong order, and the same holds for the eight
// lengths that follow.
void DrawRowSectionTwoLayer(Bitmap& bm, const QString& upperSoil,
                            const QString& upperResistivityText, const QString& lowerSoil,
                            const QString& lowerResistivityText, double conductorDepth,
                            double conductorLength, double conductorDiameter, double rodLength,
                            double rodDiameter, double spacing, double upperThickness,
                            double lowerPart, int n, int scale, int& leftMargin,
                            int& conductorPx, bool noBreak, bool& broken);
// The layers come from the grid, while totalDepth is a separate figure. LayersDepth adds up the
// thicknesses in the grid itself, so the two can differ. Here n stands before the lengths, not
// beside scale.
void DrawRowSectionLayered(Bitmap& bm, const LayerGrid& grid, int n, double conductorDepth,
                           double conductorLength, double conductorDiameter, double rodLength,
                           double rodDiameter, double spacing, double totalDepth, int scale,
                           int& leftMargin, int& conductorPx, bool noBreak, bool& broken);
// Takes exactly the parameter list of DrawRowSectionLayered, so nothing but the name called
// decides between the two.
void DrawRowSectionLayeredFromSurface(Bitmap& bm, const LayerGrid& grid, int n,
                                      double conductorDepth, double conductorLength,
                                      double conductorDiameter, double rodLength,
                                      double rodDiameter, double spacing, double totalDepth,
                                      int scale, int& leftMargin, int& conductorPx, bool noBreak,
                                      bool& broken);
// The flags withConductor and noBreak are neighbours of the same type; swapped, they still
// compile. conductorPx has to be supplied even when withConductor is false.
void DrawPileRowSectionLayered(Bitmap& bm, const LayerGrid& grid, int n, double conductorDepth,
                               double conductorLength, double conductorDiameter,
                               double pileLength, double pileAbove, double pileDiameter,
                               double spacing, double totalDepth, int scale, int& leftMargin,
                               int& conductorPx, bool withConductor, bool noBreak,
                               bool& broken);
// Describes the filler by two pairs of sizes, a column with its diameter and overhang and a band
// with its height and overhang. The two texts on the filler stand far apart in the list, the soil
// before the lengths and the resistivity after scale.
void DrawFilledRowSectionLayered(Bitmap& bm, const LayerGrid& grid, const QString& fillerSoil,
                                 double conductorDepth, double conductorLength,
                                 double conductorDiameter, double rodLength, double rodDiameter,
                                 double spacing, double totalDepth, double columnDiameter,
                                 double columnOverhang, double bandHeight, double bandOverhang,
                                 int n, int scale, const QString& fillerResistivityText,
                                 bool showFillerLabel, int& leftMargin, int& conductorPx,
                                 bool noBreak, bool& broken);
// Describes the filler by one diameter and one length below, with no band sizes as in
// DrawFilledRowSectionLayered.
void DrawElectrolyticVerticalSection(Bitmap& bm, const LayerGrid& grid,
                                     const QString& fillerSoil, double conductorDepth,
                                     double conductorLength, double conductorDiameter,
                                     double electrodeLength, double electrodeDiameter,
                                     double spacing, double totalDepth, double fillerDiameter,
                                     double fillerBelow, int n, int scale,
                                     const QString& fillerResistivityText, bool showFillerLabel,
                                     int& leftMargin, int& conductorPx, bool noBreak,
                                     bool& broken);
// Takes the depth of the electrodes but not their length, and has no showFillerLabel switch,
// unlike the vertical section.
void DrawElectrolyticHorizontalFrontView(Bitmap& bm, const LayerGrid& grid,
                                         const QString& fillerSoil, double conductorDepth,
                                         double conductorLength, double conductorDiameter,
                                         double electrodeDepth, double electrodeDiameter,
                                         double spacing, double totalDepth,
                                         double fillerDiameter, double fillerOverhang, int n,
                                         int scale, const QString& fillerResistivityText,
                                         int& leftMargin, int& conductorPx, bool noBreak,
                                         bool& broken);
// Differs from the parameter list of the front view in one place: electrodeLength, between
// electrodeDiameter and spacing.
void DrawElectrolyticHorizontalSideView(Bitmap& bm, const LayerGrid& grid,
                                        const QString& fillerSoil, double conductorDepth,
                                        double conductorLength, double conductorDiameter,
                                        double electrodeDepth, double electrodeDiameter,
                                        double electrodeLength, double spacing,
                                        double totalDepth, double fillerDiameter,
                                        double fillerOverhang, int n, int scale,
                                        const QString& fillerResistivityText, int& leftMargin,
                                        int& conductorPx, bool noBreak, bool& broken);

// The shortening rule of the rows: whether a row of n electrodes at the drawn spacing, drawn
// length and half size g of the electrodes (or fillers) is drawn broken at maxPx.
bool rowIsBroken(int lengthPx, int n, int spacingPx, int g, bool noBreak, int maxPx);

}  // namespace draw

#pragma once
// What the forms of horizontal grids share: the similar calculations of the family and the
// three views of a rectangular grid of horizontal conductors in homogeneous soil (a section
// along its length, one along its width and the plan with its dimensions).
#include "Canvas.h"

#include <QColor>
#include <QString>
#include <array>

class TCalcForm;

namespace horgrid {

// The items of the family in their order (the grid, the lattice, the grid in two-layer soil,
// the two grids in multi-layer soil), all but `ownClass`.
void AddHorizontalGridSiblings(TCalcForm& form, const QString& ownClass);

// A grid of `along` × `across` cells of cellLength × cellWidth metres, length × width in all,
// at `depth` with conductors of `diameter` (0: the thinnest line, no diameter dimension).
struct GridScheme {
    int scale = 200;
    double depth = 0.5, diameter = 0;
    double length = 0, width = 0, cellLength = 0, cellWidth = 0;
    int along = 1, across = 1;
    QString soil, roText;
};

// A side of `cells` cells of cellPx pixels, totalPx in all, is drawn shortened when it is
// longer than maxPx and it is one cell, or more than two cells each short enough to be kept
// beside the break (minimum conductor width w); two cells are drawn in full.
bool GridBreak(int maxPx, int totalPx, int cells, int cellPx, int w);

// The main view, the view from the left and the view from above.
std::array<draw::Bitmap, 3> DrawGridViews(const GridScheme& g);

}  // namespace horgrid

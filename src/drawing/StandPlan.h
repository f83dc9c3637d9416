#pragma once
// The plan of a standard device in a row, in rows or on a contour of one of the five shapes:
// conductors and electrodes over the soil the plan shows, with the sides' dimensions. The
// standard devices in homogeneous and in multi-layer soil draw their view from above with it.
#include "Canvas.h"
#include "StandGeometry.h"

#include <QColor>
#include <QString>

namespace draw {

struct StandPlan {
    int x0 = 0;             // the left end, as the sections placed it
    int dv = 4, dg = 4;     // drawn electrode and conductor widths, px
    double dvM = 0;         // electrode size, m
    double dgM = 0;         // conductor diameter, m (0: drawn GraphicDiamVertMin thick)
    int extraWidth = 0;     // room a section's dimension needs beyond the plan
    bool rowDiameter = true;  // "ряд": the conductor's diameter dimension at its start
    // The triangle sized and dimensioned by its side count as the rectangle is: a side of two
    // electrodes leaves out the spacing and keeps the dimensions close.
    bool triangleByCount = false;
    QString soil, ro;       // the soil under the plan and its resistivity text
    QColor back;            // the background of the grids
};

// Sizes the bitmap and draws the plan. The trapezium's short base and the hexagon's right side
// take the breaks of the sides they follow; `d` keeps them.
void DrawStandPlan(Bitmap& bm, StandSides& d, const StandPlan& p);

}  // namespace draw

#pragma once
// The plan of a standard device in a row, in rows or on a contour of one of the five shapes:
// conductors and electrodes over the soil the plan shows, with the sides' dimensions. The
// standard devices in homogeneous and in multi-layer soil draw their view from above with it.
#include "Canvas.h"
#include "StandGeometry.h"

#include <QColor>
#include <QString>

#include <optional>

namespace draw {

// The fill of a device with fill: a circle round every electrode, a band along the conductors
// with its resistivity written on it.
struct StandPlanFill {
    QString soil;           // the fill soil's name
    QColor color;           // and its colour
    QString ro;             // the band's resistivity text
    double davM = 0, dagM = 0, dlgM = 0;  // column and band diameters, the band's reach, m
    double dgM = 0;         // the conductor's own diameter, m (the band's label and rows)
    int dav = 0, dag = 0;   // column and band as drawn, px
    int margin = 0;         // the room the fill takes beyond a row's ends, px
};

struct StandPlan {
    int x0 = 0;             // the left end, as the sections placed it
    int y0 = 40;            // the plan's first line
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
    // With a fill, drawn under the conductors and electrodes; the dimension lines stand off by
    // the fill's half width instead of the conductor's.
    std::optional<StandPlanFill> fill;
};

// Sizes the bitmap and draws the plan. The trapezium's short base and the hexagon's right side
// take the breaks of the sides they follow; `d` keeps them.
void DrawStandPlan(Bitmap& bm, StandSides& d, const StandPlan& p);

}  // namespace draw

#pragma once
// The plan of a standard device in a row, in rows or on a contour of one of the five shapes:
// conductors and electrodes over the soil the plan shows, with the sides' dimensions. The
// standard devices in homogeneous and in multi-layer soil draw their view from above with it.
#include "Canvas.h"
#include "StandGeometry.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace draw {

// What the plans of the standard devices and of the devices of vertical elements share: the
// sides of each shape as drawn, the bitmap over the soil, and the dimensions along the sides.

// One side of a shape in the plan: from (x, y) at `angle` degrees, `length` px, n elements.
struct PlanSide {
    int x, y;
    double angle;
    int length, n;
    bool broken;
};

// A shape of the plan (not the row and the rows) with its first line at y0.
struct PlanShape {
    std::vector<PlanSide> sides;
    std::vector<QPoint> contour;  // the corners (not for the rectangle)
    int lineA = 0;                // the line of side a
    double slant = 0;             // the triangle's and the trapezium's base angle as drawn
    int topX = 0;                 // the trapezium's short base: its start,
    int wb = 0;                   // its drawn length and break,
    bool bb = false;
    int wc = 0;                   // the hexagon's right side as drawn, and its break
    bool bc = false;
};

// The sides of the shape. Once its lateral sides broke, the trapezium's are laid to join the
// drawn bases: `uprightWhenFlat` stands them upright over bases less than 2 px apart and takes
// any difference of the bases; otherwise such bases leave them as they are.
PlanShape planShape(const StandSides& d, int x0, int y0, int scale, bool uprightWhenFlat);

// The bitmap of a plan, sized to the shape and painted with the soil, its label falling below.
struct PlanFrame {
    int x0 = 0, y0 = 40;
    int out = 0;         // what stands out of a side's line, px
    int rowExtra = 0;    // the room beyond a row's and the rows' right end, px
    int extraWidth = 0;  // room a section's dimension needs beyond the plan
    // The dimension lines rise by 25 px under a side of two (the triangle's only when it is
    // sized by its side count).
    bool shortUnderTwo = false, triangleShortUnderTwo = false;
    QString soil, ro;
};
void StartPlanBitmap(Bitmap& bm, const StandSides& d, const PlanFrame& f);

// Filler circles round the elements of the sides; the conductors, then the elements (with
// `fillerM` > 0 kept clear of a filler circle beside a break).
void DrawPlanFillerCircles(Bitmap& bm, const std::vector<PlanSide>& sides, const QColor& colour, int scale, double s,
                           double fillerM);
void DrawPlanSideLines(Bitmap& bm, const std::vector<PlanSide>& sides, int scale, double s, double conductorM,
                       double elementM, double fillerM = 0);

// The first spacing s (with more than two elements) and the length l of a side of n elements
// drawn w px from `start`: extension lines from `ref`, the dimension lines `near` px beyond
// `line` and, for the length with more than two elements, 25 px further on.
void DrawPlanSideDimensions(Bitmap& bm, bool vertical, int start, int ref, int line, int near, int sp, double s, int n, int w,
                            double l);
// The pentagon's tip or the hexagon's slanted and right sides beyond side a: their projections
// below the shape and on its right, from the corner where side a ends; the hexagon's right
// side `wc` px as drawn. The extension lines run from that corner's lines (`cornerLines`) or
// from the dimensions' reference lines to the elements.
void DrawPlanTipDimensions(Bitmap& bm, const StandSides& d, int x0, int y0, int dg2, int out, int wc, bool cornerLines);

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

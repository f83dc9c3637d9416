#pragma once
// The three views of a standard device in a row, in rows or in a closed contour: the main
// view, the view from the left and the plan, over two soils one above the other. Both
// standard-device forms draw with it; the contour's shape comes from the picker.
#include "Canvas.h"
#include "StandCore.h"
#include "StandGeometry.h"

#include <optional>

#include <QString>
#include <vector>

namespace standard {

struct StandSchemeInput {
    QString layout = stand::Row;
    int nv = 0;
    double s = 0, lg = 0;  // spacing and conductor length, m
    stand::RowSize size;   // "ряды"
    double to = 0, lv = 0, dv = 0;
    double dg = 0;         // conductor diameter; 0 draws it GraphicDiamVertMin thick
    double h = 0;          // depth of the boundary between the soils
    QString soilUp, roUp, soilLow, roLow;  // soils and their resistivity labels
    QString planSoil, planRo;               // the soil around the conductor, for the plan
};

// The sides of the layout at the scale; for a contour the shape picked in TSelKontF. None when
// the picker was closed without a choice.
std::optional<draw::StandSides> PickStandSides(const StandSchemeInput& in, int scale);

// The main view, the view from the left and the plan; none, and `cancelled`, when the
// contour picker was closed without a choice.
std::vector<draw::Bitmap> DrawStandViews(const StandSchemeInput& in, int scale, bool& cancelled);

}  // namespace standard

#pragma once
// The scheme of the grid in two-layer soil without the form: sections along a and b through
// both layers and the plan on the colour of the layer that holds the grid.
#include "Canvas.h"
#include "HorSet2Calc.h"

#include <QString>
#include <array>

namespace horset2 {

struct SchemeInput {
    int scale = 200;
    double t = 0.5, h = 1;
    SchemeGrid grid;
    QString upperSoil, upperLabel, lowerSoil, lowerLabel;  // names and resistivity labels
};
std::array<draw::Bitmap, 3> DrawSchemeViews(const SchemeInput& in);

}  // namespace horset2

#pragma once
// The scheme of the grid-and-rod devices: the section along the grid's length, the section
// along its width and the plan with the electrodes, at the scale 1 : n. Both forms draw it
// from the same values.
#include "Canvas.h"

#include <QString>
#include <vector>

namespace gridrod {

struct SchemeInputs {
    int scale = 200;
    double t = 0, a = 0, b = 0, lv = 0, A = 0, B = 0, dg = 0, dv = 0;
    int ng = 1, nv = 1, ne = 1, placement = 0;
    QString soil, resistivity;  // the soil's name and the resistivity text of its label
};

// Main view, view from the left, view from above.
std::vector<draw::Bitmap> drawScheme(const SchemeInputs& in);

}  // namespace gridrod

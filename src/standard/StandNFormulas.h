#pragma once
// The method pictures of the standard device in multi-layer soil (records 72 and 78): the two
// models' equivalent resistivities, rв, Rв, rг, Rг and R as built-up formulas. The two variants
// differ in rв (tops at To: ln(2L/D) and the depth term; from the surface: ln(4L/D)) and in
// the depth of rг (To or T).
#include "Canvas.h"

namespace standnformulas {

void DrawFormulaRV1(draw::Bitmap& bm, bool tops);
void DrawFormulaRV(draw::Bitmap& bm);
void DrawFormulaRG1(draw::Bitmap& bm, bool tops);
// Rг and R keep the height of the picture before them (rг's in the method text).
void DrawFormulaRG(draw::Bitmap& bm);
void DrawFormulaR(draw::Bitmap& bm);

}  // namespace standnformulas

namespace standard {
// Binds the eleven drawers of both forms by their names.
void registerStandNDrawers();
}

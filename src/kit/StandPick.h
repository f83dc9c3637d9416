#pragma once
// The sides of a row, of rows or of a closed contour at the drawing scale; the contour's shape
// is picked in TSelKontF. Every form with standard placements draws from these.
#include "StandCore.h"
#include "StandGeometry.h"

#include <QString>
#include <optional>

namespace stand {

// `spacingText` is what the picker shows as the spacing. None when the picker was closed
// without a choice.
std::optional<draw::StandSides> pickSides(const QString& layout, int nv, double s, const QString& spacingText,
                                          const RowSize& size, double lg, int scale);

}  // namespace stand

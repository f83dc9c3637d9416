#pragma once
// The marks of the formula pictures of the contour of vertical electrodes, shared by the
// methods reference and the report with formula pictures.
#include "Formula.h"

#include <initializer_list>
#include <utility>

namespace kontur2f1formulas {

// Formula marks from (position, kind) pairs in increasing order of position.
FormulaMarks marks(std::initializer_list<std::pair<int, const char*>> list);

}  // namespace kontur2f1formulas

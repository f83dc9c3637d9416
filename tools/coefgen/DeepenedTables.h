#pragma once
// The coefficients Ки and Кф of the deepened electrodes round a foundation (ugl_zaz1): one row
// per kind and lookup length, two values.
#include <string>
#include <vector>

#include "Electrodes.h"
#include "Tables.h"

namespace coefgen {

bool isDeepenedTable(const std::string& name);
// Fills t for ugl_zaz1; false for any other name.
bool deepenedTableDef(const std::string& name, TableDef& t);
// {Ки, Кф} of one row, refined.
Refined deepenedTableRow(const TableRow& row);

// The lookup lengths of a kind (0 .. 9).
const std::vector<double>& deepenedLengths(int kind);

}  // namespace coefgen

#include "DeepenedTables.h"

#include "Deepened.h"

namespace coefgen {
namespace {

// Lengths of a ray or of the shorter side from the form's default 5 m to 100 m; the ring by its
// length, from the form's default (D1 = 5 m, 15.7 m) to a ring of 64 m across.
const std::vector<double> kRayLengths = {5, 7.5, 10, 15, 20, 30, 40, 50, 60, 80, 100};
const std::vector<double> kRingLengths = {15, 20, 25, 30, 40, 50, 60, 80, 100, 150, 200};

}  // namespace

const std::vector<double>& deepenedLengths(int kind) { return kind == 9 ? kRingLengths : kRayLengths; }

bool isDeepenedTable(const std::string& name) { return name == "ugl_zaz1"; }

bool deepenedTableDef(const std::string& name, TableDef& t) {
  if (!isDeepenedTable(name)) return false;
  t.fields = {"Kod", "Kod0", "L", "Ki", "Kf"};
  t.valueCount = 2;
  t.decimals = 3;
  int kod = 0;
  for (int kind = 0; kind < int(deepenedKinds().size()); ++kind)
    for (double x : deepenedLengths(kind)) t.rows.push_back({"", {double(++kod), double(kind + 1), x}});
  return true;
}

Refined deepenedTableRow(const TableRow& row) { return deepenedCoefficients(int(row.keys[1]) - 1, row.keys[2]); }

}  // namespace coefgen

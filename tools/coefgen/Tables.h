#pragma once
// The coefficient tables computed by this tool: their fields, key grids and values.
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace coefgen {

// One row's keys: the text key (placement of the utilisation tables) and the numeric keys in
// the order of the table's fields.
struct TableRow {
  std::string text;
  std::vector<double> keys;
};

struct TableDef {
  std::string name;                 // file name without the extension
  std::vector<std::string> fields;  // every field, keys first, the values last
  int decimals = 3;                 // of the values
  int valueCount = 1;               // computed values per row (the last fields)
  std::vector<TableRow> rows;       // the key grid, in the order written
};

// Every combination of the axes' values, the last axis varying fastest.
std::vector<TableRow> grid(std::initializer_list<std::vector<double>> axes);

// The names of every table this tool writes.
const std::vector<std::string>& tableNames();

// The definition of a table; throws std::invalid_argument for an unknown name.
TableDef tableDef(const std::string& name);

// The value of one row, computed from the physics (or the published value for k1 and k2); of a
// table with several values, the last one.
double tableValue(const std::string& name, const TableRow& row);
// Every value of one row, in the order of the fields.
std::vector<double> tableValues(const std::string& name, const TableRow& row);

// How far the refinement went over a table's rows.
struct TableStats {
  int rows = 0;
  double largestChange = 0;  // largest relative change at the last refinement step
  int deepestLevel = 0;
  int unconverged = 0;       // rows whose last step still changed by 0.2 % or more
};

// The table as CSV, rows computed on `threads` threads; the output does not depend on them.
TableStats writeTable(const std::string& name, std::ostream& out, int threads);

// Reference geometry of the tables (documented with the data).
namespace reference {
inline constexpr double kRodLength = 3.0, kRodDiameter = 0.016, kTop = 0.7, kWireDiameter = 0.02;  // Kivz, KIGZ
inline constexpr double kVz2Top = 0.5;                                                             // vz2land
inline constexpr double kVertLength = 5.0, kVertDiameter = 0.016, kVertTop = 0.7;                  // vert_2land1
inline constexpr double kGorLength = 20.0, kGorDiameter = 0.02, kGorDepth = 0.7;                   // gor_2land1
inline constexpr double kPsrMinDL = 0.001;  // the smallest D/L the deep-electrode lookup passes
}  // namespace reference

// The homogeneous formula of the buried-rod form: R/rho for a rod of length L, diameter D, top
// at depth To.
double buriedRodFormula(double L, double D, double To);

}  // namespace coefgen

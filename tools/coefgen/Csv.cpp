/*
 * Formats doubles as table-cell text and splits comma-separated files into rows of strings, with
 * no state kept between calls.
 */
#include "Csv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace coefgen {

std::string keyText(double v) {
  char buf[64];
  // Fixed notation always: "0.00025", never "2.5e-04".
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  // to_chars writes no terminating zero, so res.ptr marks the end.
  return std::string(buf, res.ptr);
}

std::string valueText(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s(buf);
  // Without a point the zeros count: 10 at 0 decimals must not become "1".
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // -0.001 at 2 decimals prints "-0.00", trimmed to "-0".
  if (s == "-0") s.erase(0, 1);
  return s;
}

std::vector<std::vector<std::string>> readCsv(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> cells;
    // "a,,b" gives three cells, the middle one empty; "a,b," gives two.
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace coefgen

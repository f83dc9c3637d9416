#pragma once
// The text form of the shipped tables: UTF-8, comma-separated, first line the field names,
// numbers with a decimal point.
#include <string>
#include <vector>

namespace coefgen {

// Shortest fixed-point text that reads back as the same double ("0.5", "10", "0.00025").
std::string keyText(double v);
// v rounded to `decimals` places, trailing zeros dropped ("0.69", "1").
std::string valueText(double v, int decimals);

// Reads a whole CSV file of this simple kind (no quoting); empty when it cannot be read.
std::vector<std::vector<std::string>> readCsv(const std::string& path);

}  // namespace coefgen

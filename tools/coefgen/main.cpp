// coefgen TABLE [FILE]   writes one coefficient table as CSV (to stdout without FILE)
// coefgen --all DIR      writes every table as DIR/<table>.csv
// The thread count comes from COEFGEN_THREADS, else from the machine.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "Tables.h"

namespace {

int threadCount() {
  // atoi returns 0 for text that is not a number, which becomes one thread, as does a negative
  // count.
  if (const char* env = std::getenv("COEFGEN_THREADS")) return std::max(1, std::atoi(env));
  // hardware_concurrency may return 0 when the count is unknown.
  return std::max(1u, std::thread::hardware_concurrency());
}

int usage() {
  std::cerr << "usage: coefgen TABLE [FILE] | coefgen --all DIR\ntables:";
  for (const std::string& n : coefgen::tableNames()) std::cerr << " " << n;
  std::cerr << "\n";
  // Exit status 2 marks a wrong call, 1 a failed write.
  return 2;
}

bool writeTo(const std::string& name, const std::string& path) {
  // Binary mode keeps the line ends as written, whatever the platform.
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    std::cerr << "coefgen: cannot write " << path << "\n";
    return false;
  }
  const coefgen::TableStats s = coefgen::writeTable(name, out, threadCount());
  // The report goes to stderr, as the usage text does, so stdout carries nothing but CSV.
  std::cerr << "coefgen: wrote " << path << ": " << s.rows << " rows, last refinement change "
            << 100 * s.largestChange << " % at most, level " << s.deepestLevel << " at most, "
            << s.unconverged << " rows not below 0.2 %\n";
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string first = argv[1];
  if (first == "--all") {
    if (argc != 3) return usage();
    // Stops at the first table that fails; files written before it stay.
    for (const std::string& n : coefgen::tableNames())
      if (!writeTo(n, std::string(argv[2]) + "/" + n + ".csv")) return 1;
    return 0;
  }
  bool known = false;
  // Checked up front because an unknown name would make tableDef throw.
  for (const std::string& n : coefgen::tableNames()) known = known || n == first;
  if (!known || argc > 3) return usage();
  if (argc == 3) return writeTo(first, argv[2]) ? 0 : 1;
  coefgen::writeTable(first, std::cout, threadCount());
  return std::cout ? 0 : 1;
}

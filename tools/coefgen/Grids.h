#pragma once
// Grids of horizontal conductors, with or without vertical rods round their perimeter, and the
// rectangular lattices: the devices behind the third group of tables.
#include <vector>

#include "WireSolver.h"

namespace coefgen {

// A rectangular lattice b (along x) by a (along y) of nx x ny equal cells at depth T, centred at
// the origin; every cell side is one conductor cut into segments of at most `segment` metres.
std::vector<Conductor> rectGrid(double b, double a, int nx, int ny, double T, double D, double segment);

// A square grid of side `side`, m x m equal cells.
std::vector<Conductor> squareGrid(double side, int m, double T, double D, double segment);

// n rods of length Lv, tops at depth `top`, round the perimeter of the square grid of side
// `side`, spaced equally (perimeter / n) from a corner. n = 2 puts them at opposite corners.
std::vector<Conductor> perimeterRods(double side, int n, double top, double Lv, double Dv, int pieces);

// A device with the eight symmetries of the square reduced to the part 0 <= y <= x; conductors
// are cut where they cross the axes.
WireModel octantModel(const std::vector<Conductor>& whole);

}  // namespace coefgen

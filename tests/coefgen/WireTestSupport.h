#pragma once
// Helpers shared by the generator's tests.
#include "WireSolver.h"

#include <numbers>

inline constexpr double kPi = std::numbers::pi;

// The resistance of a wire model, in homogeneous soil of 1 Ом м unless told otherwise.
inline double resistance(const coefgen::WireModel& m, const coefgen::Soil& soil = coefgen::Soil::homogeneous(1))
{
    return coefgen::solve(m, soil).resistance;
}

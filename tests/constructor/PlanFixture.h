/*
 * Builds contours, segments and electrodes from bare coordinates, with zero Kod and empty shape
 * name in segments and electrodes.
 */
#pragma once
// Small builders of plans for the constructor tests.
#include "ZuPlan.h"

#include <initializer_list>

namespace zutest {

inline zu::Contour rect(double x, double y, double l, double s)
{
    zu::Contour c;
    c.left = x;
    c.top = y;
    c.L = l;
    c.S = s;
    return c;
}

inline zu::Contour poly(double x, double y, std::initializer_list<QPointF> corners)
{
    zu::Contour c;
    c.left = x;
    c.top = y;
    c.corners = corners;
    return c;
}

inline zu::Segment along(double x, double y, double l) { return {0, {}, x, y, l, zu::kAlong}; }
inline zu::Segment across(double x, double y, double l) { return {0, {}, x, y, l, zu::kAcross}; }
// The default length of 3 enters expected averages such as 3,667 in the model tests; changing it
// breaks them.
inline zu::Electrode rod(double x, double y, double l = 3) { return {0, {}, x, y, l}; }

}  // namespace zutest

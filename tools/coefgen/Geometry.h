#pragma once
// Points and straight conductors. z is the depth below the ground surface (positive down).
#include <cmath>

namespace coefgen {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(Vec3 a) { return std::sqrt(dot(a, a)); }

// A straight piece of conductor from a to b with the given radius.
struct Segment {
  Vec3 a, b;
  double radius = 0;
  double length() const { return norm(b - a); }
  Vec3 mid() const { return 0.5 * (a + b); }
};

// A horizontal isometry: (x, y) -> M (x, y) + 0, z unchanged. Arrays with a symmetry are
// described by one part and the isometries that map it onto the others.
struct PlaneMap {
  double m00 = 1, m01 = 0, m10 = 0, m11 = 1;
  Vec3 apply(Vec3 p) const { return {m00 * p.x + m01 * p.y, m10 * p.x + m11 * p.y, p.z}; }
  Segment apply(const Segment& s) const { return {apply(s.a), apply(s.b), s.radius}; }
  static PlaneMap rotation(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {c, -s, s, c};
  }
  static PlaneMap mirrorX() { return {-1, 0, 0, 1}; }
};

}  // namespace coefgen

/*
 * Builds the conductor lists of strips, rays, rods, contours and plates, and turns such a list
 * into a WireModel for the solver. A builder lays out the whole device, centred at the origin or
 * with its joint there, z being the depth, and gives each conductor its number of pieces.
 * quarterModel or starModel then keeps one symmetric part and the maps that restore the others, so
 * the device must have the symmetry asked for; plainModel keeps everything. The functions share no
 * state.
 */
#include "Devices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coefgen {
namespace {

constexpr double kPi = std::numbers::pi;

// Cuts a conductor where it crosses x = 0 or y = 0, pieces shared out by length.
void cutAtAxes(const Conductor& c, std::vector<Conductor>& out) {
  const Segment& s = c.axis;
  std::vector<double> ts = {0.0, 1.0};
  const Vec3 d = s.b - s.a;
  // x reaches 0 at t = -a.x/d.x, and likewise for y. A conductor that does not move in that
  // direction gets -1, which the range test drops together with crossings at the ends, so a
  // conductor that merely touches an axis stays whole.
  for (double t : {std::fabs(d.x) > 1e-12 ? -s.a.x / d.x : -1.0, std::fabs(d.y) > 1e-12 ? -s.a.y / d.y : -1.0})
    if (t > 1e-9 && t < 1 - 1e-9) ts.push_back(t);
  // The x and y crossings can come in either order along the conductor, and the shares below need
  // ascending cut points.
  std::sort(ts.begin(), ts.end());
  for (size_t i = 0; i + 1 < ts.size(); ++i) {
    // A conductor from x = -3 to x = 1 is cut at t = 0.75, so its 8 pieces become 6 and 2.
    // Rounding can shift the total slightly, and a very short part still keeps one piece.
    const double share = ts[i + 1] - ts[i];
    out.push_back({{s.a + ts[i] * d, s.a + ts[i + 1] * d, s.radius},
                   std::max(1, int(std::lround(c.pieces * share)))});
  }
}

Conductor wire(Vec3 a, Vec3 b, double diameter, int pieces) { return {{a, b, diameter / 2}, pieces}; }

}  // namespace

WireModel quarterModel(const std::vector<Conductor>& whole) {
  WireModel m;
  std::vector<Conductor> cut;
  for (const Conductor& c : whole) cutAtAxes(c, cut);
  for (const Conductor& c : cut) {
    // After the cut the midpoint alone decides the quarter. The tolerance keeps conductors that
    // lie on an axis when rounding makes the coordinate slightly negative.
    const Vec3 mid = c.axis.mid();
    if (mid.x > -1e-9 && mid.y > -1e-9) m.conductors.push_back(c);
  }
  // Mirror in x, mirror in y, and both together, which is a half turn. The kept quarter itself is
  // not listed.
  m.symmetry = {PlaneMap::mirrorX(), {1, 0, 0, -1}, {-1, 0, 0, -1}};
  return m;
}

WireModel starModel(const std::vector<Conductor>& whole, int n) {
  WireModel m;
  for (const Conductor& c : whole) {
    const Vec3 mid = c.axis.mid();
    // A rod at the joint passes as well as the part along +x. The x test matters for even n, where
    // the opposite ray also has y near 0.
    if (std::fabs(mid.y) < 1e-9 && mid.x > -1e-9) m.conductors.push_back(c);
  }
  // Starts at k = 1 because k = 0 would repeat the kept part.
  for (int k = 1; k < n; ++k) m.symmetry.push_back(PlaneMap::rotation(2 * kPi * k / n));
  return m;
}

WireModel plainModel(const std::vector<Conductor>& whole) {
  WireModel m;
  m.conductors = whole;
  return m;
}

double horizontalWireFormula(double L, double D, double T) {
  // With L = 10, D = 0.02 and T = 0.7, u is 0.14 and the bracket is 8.874 + 0.14 - 0.0098 - 0.61 =
  // 8.394, giving 0.1336.
  const double u = 2 * T / L;
  return (std::log(L * L / (D * T)) + u - 0.5 * u * u - 0.61) / (2 * kPi * L);
}

std::vector<Conductor> parallelStrips(int n, double L, double S, double T, double D, int pieces) {
  std::vector<Conductor> out;
  for (int i = 0; i < n; ++i) {
    // Offsets are symmetric about y = 0, as quarterModel requires: n = 3 and S = 2 give -2, 0, 2.
    const double y = (i - (n - 1) / 2.0) * S;
    out.push_back(wire({-L / 2, y, T}, {L / 2, y, T}, D, pieces));
  }
  return out;
}

std::vector<Conductor> rayStar(int n, double L, double T, double D, int pieces) {
  std::vector<Conductor> out;
  for (int i = 0; i < n; ++i) {
    const double phi = 2 * kPi * i / n;
    out.push_back(wire({0, 0, T}, {L * std::cos(phi), L * std::sin(phi), T}, D, pieces));
  }
  return out;
}

int rayLayoutCount(int layout) {
  // Index 0 is padding. Layout 5 counts its link along with the six rays, hence 7. An unknown
  // layout yields 0, so callers must not divide by it unchecked.
  static const int counts[] = {0, 2, 3, 4, 6, 7, 2, 4};
  return layout >= 1 && layout <= 7 ? counts[layout] : 0;
}

std::vector<Conductor> rayLayout(int layout, double l, double T, double D, int pieces) {
  const double j = 5;  // half the distance between the two joints
  // The link gets segments about as long as those of the rays: 8 pieces on a 20 m ray make 4 on
  // the 10 m link.
  const int link = std::max(1, int(std::lround(pieces * 10 / l)));
  switch (layout) {
    case 1: return rayStar(2, l, T, D, pieces);
    case 2: return rayStar(3, l, T, D, pieces);
    case 3: return rayStar(4, l, T, D, pieces);
    case 6: return {wire({0, 0, T}, {l, 0, T}, D, pieces), wire({0, 0, T}, {0, l, T}, D, pieces)};
    case 4:
    case 5: {
      std::vector<Conductor> out;
      // Each joint sends one ray outwards along x and two across; sx turns the first away from the
      // other joint.
      for (double x : {-j, j}) {
        const double sx = x > 0 ? 1 : -1;
        out.push_back(wire({x, 0, T}, {x + sx * l, 0, T}, D, pieces));
        out.push_back(wire({x, 0, T}, {x, l, T}, D, pieces));
        out.push_back(wire({x, 0, T}, {x, -l, T}, D, pieces));
      }
      if (layout == 5) out.push_back(wire({-j, 0, T}, {j, 0, T}, D, link));
      return out;
    }
    case 7:
      // The two corners map onto each other by a half turn but not by a mirror, so quarterModel
      // does not fit this layout.
      return {wire({j, 0, T}, {j + l, 0, T}, D, pieces), wire({j, 0, T}, {j, l, T}, D, pieces),
              wire({-j, 0, T}, {-j - l, 0, T}, D, pieces), wire({-j, 0, T}, {-j, -l, T}, D, pieces)};
    default: return {};
  }
}

std::vector<Conductor> rayRods(const RayRods& d, int rayPieces, int rodPieces) {
  std::vector<Conductor> out;
  // The small subtraction stops rounding from adding a rod when the spacing divides the length
  // exactly.
  const int perRay = std::max(1, int(std::ceil(d.rayLength / d.spacing - 1e-9)));
  for (int i = 0; i < d.rays; ++i) {
    const double phi = 2 * kPi * i / d.rays, c = std::cos(phi), s = std::sin(phi);
    // The ray is cut at its rods so that every rod stands on a segment end.
    double from = 0;
    // k counts spacings back from the ray's end, so rods are placed from the joint outwards:
    // length 10 and spacing 4 give r = 2, 6, 10.
    for (int k = perRay - 1; k >= 0; --k) {
      const double r = d.rayLength - k * d.spacing;
      const int pieces = std::max(1, int(std::lround(rayPieces * (r - from) / d.rayLength)));
      if (r - from > 1e-9) out.push_back(wire({from * c, from * s, d.depth}, {r * c, r * s, d.depth}, d.rayDiameter, pieces));
      out.push_back(wire({r * c, r * s, d.depth}, {r * c, r * s, d.depth + d.rodLength}, d.rodDiameter, rodPieces));
      from = r;
    }
  }
  // Outside the ray loop, so that the joint gets one rod and not one per ray.
  if (d.centre) out.push_back(wire({0, 0, d.depth}, {0, 0, d.depth + d.rodLength}, d.rodDiameter, rodPieces));
  return out;
}

std::vector<Conductor> inclinedRods(int n, double L, double D, int pieces) {
  std::vector<Conductor> out;
  // At 45 degrees the horizontal reach equals the depth, and both are L/sqrt(2).
  const double h = L / std::sqrt(2.0);
  for (int i = 0; i < n; ++i) {
    const double phi = 2 * kPi * i / n;
    out.push_back(wire({0, 0, 0}, {h * std::cos(phi), h * std::sin(phi), h}, D, pieces));
  }
  return out;
}

std::vector<Conductor> rodContour(double A, double B, double s, double Lv, double T, double Dv, double Dg,
                                  int rodPieces, int linkPieces) {
  // The perimeter walked from the corner (-A/2, -B/2), a rod every s.
  const Vec3 corners[] = {{-A / 2, -B / 2, T}, {A / 2, -B / 2, T}, {A / 2, B / 2, T}, {-A / 2, B / 2, T}};
  std::vector<Vec3> points;
  for (int side = 0; side < 4; ++side) {
    const Vec3 a = corners[side], b = corners[(side + 1) % 4];
    // The actual spacing is the side divided by the rounded step count, so it differs from s when
    // s does not divide the side.
    const int steps = int(std::lround(norm(b - a) / s));
    // A side adds its first corner but not its last, which the next side adds; otherwise corners
    // would carry two rods. For A = 10, B = 5 and s = 2.5 this gives 4 + 2 + 4 + 2 = 12 points.
    for (int k = 0; k < steps; ++k) points.push_back(a + (double(k) / steps) * (b - a));
  }
  std::vector<Conductor> out;
  const int n = int(points.size());
  for (int i = 0; i < n; ++i) {
    const Vec3 p = points[i], q = points[(i + 1) % n];
    out.push_back(wire(p, q, Dg, linkPieces));
    out.push_back(wire(p, {p.x, p.y, T + Lv}, Dv, rodPieces));
  }
  return out;
}

std::vector<Conductor> plateRow(int n, double b, double a, double To, double s, bool along, int cells,
                                double radius) {
  std::vector<Conductor> out;
  // Depth of the upper edge; To must exceed a/2 for the plate to lie below the surface.
  const double top = To - a / 2;
  for (int i = 0; i < n; ++i) {
    const double cx = (i - (n - 1) / 2.0) * s;
    // Horizontal direction of the plate: along x (in the row's plane) or along y (across).
    const Vec3 h = along ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 c = {cx, 0, top};
    // cells + 1 lines each way, each cut into cells pieces, so that segment ends meet at the
    // crossings. With cells = 4 a plate has 10 conductors and 40 segments.
    for (int k = 0; k <= cells; ++k) {
      const double z = a * k / cells;
      out.push_back({{c + (-b / 2) * h + Vec3{0, 0, z}, c + (b / 2) * h + Vec3{0, 0, z}, radius}, cells});
      const double w = -b / 2 + b * k / cells;
      out.push_back({{c + w * h, c + w * h + Vec3{0, 0, a}, radius}, cells});
    }
  }
  return out;
}

}  // namespace coefgen

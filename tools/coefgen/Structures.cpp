#include "Structures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Kernel.h"
#include "Quadrature.h"

namespace coefgen {
namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

Field solveField(const WireModel& model, const Soil& soil) {
  Field f;
  f.soil = soil;
  const std::vector<Segment> base = segmentsOf(model, soil);
  const int n = int(base.size());
  f.orbit = orbitsOf(base, model.symmetry);
  const std::vector<double> x = unitPotentialCurrents(base, f.orbit, soil);
  double total = 0;
  for (int j = 0; j < n; ++j) total += double(f.orbit[j].size()) * x[j];
  f.current.resize(n);
  for (int j = 0; j < n; ++j) f.current[j] = x[j] / total;
  f.resistance = 1 / total;
  return f;
}

double surfacePotential(const Field& f, double x, double y) {
  const Vec3 p = {x, y, 0};
  const double extent = extentOf(f.orbit);
  std::vector<Image> series[3];
  for (int s = 1; s <= 2; ++s) series[s] = imageSeries(f.soil, s, 1, extent);
  double v = 0;
  for (size_t j = 0; j < f.orbit.size(); ++j) {
    double sum = 0;
    for (const Segment& src : f.orbit[j]) {
      const std::vector<Image>& images = series[f.soil.layerOf(src.mid().z)];
      for (const Image& im : images) sum += im.w * segmentPotential(p, mapped(src, im), src.radius) / src.length();
    }
    v += f.current[j] * sum;
  }
  return v / (4 * kPi);
}

std::vector<Conductor> touchGrid(double side, int meshes, double T, double D, double Lv, double rodSpacing,
                                 double rodDiameter, int piecesPerMesh, int rodPieces) {
  std::vector<Conductor> out;
  const double h = side / 2, m = side / meshes;
  for (int i = 0; i <= meshes; ++i) {
    const double c = -h + i * m;
    // Each line cut at the crossings so that the crossings are segment ends.
    for (int k = 0; k < meshes; ++k) {
      const double a = -h + k * m, b = a + m;
      out.push_back({{{a, c, T}, {b, c, T}, D / 2}, piecesPerMesh});
      out.push_back({{{c, a, T}, {c, b, T}, D / 2}, piecesPerMesh});
    }
  }
  const int perSide = int(std::lround(side / rodSpacing));
  const Vec3 corners[] = {{-h, -h, T}, {h, -h, T}, {h, h, T}, {-h, h, T}};
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < perSide; ++k) {
      const Vec3 p = corners[s] + (double(k) / perSide) * (corners[(s + 1) % 4] - corners[s]);
      out.push_back({{p, {p.x, p.y, T + Lv}, rodDiameter / 2}, rodPieces});
    }
  return out;
}

double touchCoefficient(const Field& f, double half, double step) {
  // A raster of `step` over the quarter (the grid is symmetric about the diagonal), then two
  // finer rasters round the lowest point.
  double bx = 0, by = 0, lowest = 1e300;
  auto look = [&](double x, double y) {
    if (x < -1e-9 || y < -1e-9 || x > half + 1e-9 || y > x + 1e-9) return;
    const double v = surfacePotential(f, x, y);
    if (v < lowest) lowest = v, bx = x, by = y;
  };
  const int n = int(std::lround(half / step));
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= i; ++j) look(i * step, j * step);
  for (double h : {step / 4, step / 16}) {
    const double cx = bx, cy = by;
    for (int i = -4; i <= 4; ++i)
      for (int j = -4; j <= 4; ++j) look(cx + i * h, cy + j * h);
  }
  return (f.resistance - lowest) / f.resistance;
}

double surfaceDiscFactor(double b, double H, double p) {
  const double k = (1 - p) / (1 + p);  // (rho2 - rho1)/(rho2 + rho1)
  // Mean over the disc (weighted by its equilibrium charge) of the potential of a coaxial disc
  // at the distance z, relative to its own potential pi/2.
  auto mutual = [b](double z) {
    auto f = [b, z](double theta) {
      const double r = b * std::sin(theta);
      const double s = std::hypot(r - b, z) + std::hypot(r + b, z);
      return std::sin(theta) * std::asin(std::min(1.0, 2 * b / s));
    };
    return integrate(f, 0.0, kPi / 2, 1e-10) * 2 / kPi;
  };
  double sum = 0, kn = 1;
  for (int n = 1; n < 100000; ++n) {
    kn *= k;
    const double term = 2 * kn * mutual(2 * n * H);
    sum += term;
    // The terms fall as k^n b/(n H): stop when the geometric tail is negligible.
    if (std::fabs(kn) * b / (n * H) / (1 - std::fabs(k)) < 1e-10) break;
  }
  return 1 + sum;
}

double ladderInputResistance(double L, double rp, double zo, double spacing) {
  // Supports every `spacing` from the feeding end, and one at the far end carrying the rest of
  // the length: each support leaks the conductance of the span it carries, so that the value is
  // continuous in L and whole spans give the plain ladder.
  const double a = spacing / 1000;
  const int spans = int(std::floor(L / a + 1e-9));
  const double rest = L - spans * a;
  double z = rest > 1e-12 * a ? rp / rest : 1e300;  // the far-end support of the rest
  if (rest > 1e-12 * a) z = zo * rest + z;
  for (int k = 0; k <= spans; ++k) {
    z = 1 / (a / rp + 1 / z);  // the support here in parallel with what lies beyond
    if (k < spans) z += zo * a;
  }
  return z;
}

double lineInputResistance(double L, double rp, double zo) {
  const double zc = std::sqrt(zo * rp), g = std::sqrt(zo / rp) * L;
  return zc / std::tanh(g);
}

void addFoundation(std::vector<Conductor>& out, const Foundation& f, double x, double y, int stemPieces, int cells,
                   double meshRadius) {
  out.push_back({{{x, y, 0}, {x, y, f.stem}, kSquareToRadius * f.c}, stemPieces});
  if (f.plateHeight <= 0) return;
  const double ha = f.plateA / 2, hb = f.plateB / 2;
  for (double z : {f.stem, f.stem + f.plateHeight})
    for (int k = 0; k <= cells; ++k) {
      const double u = -ha + f.plateA * k / cells, v = -hb + f.plateB * k / cells;
      out.push_back({{{x - ha, y + v, z}, {x + ha, y + v, z}, meshRadius}, cells});
      out.push_back({{{x + u, y - hb, z}, {x + u, y + hb, z}, meshRadius}, cells});
    }
  // The edge: vertical conductors at the mesh nodes round the plate.
  for (int k = 0; k < cells; ++k) {
    const double u = -ha + f.plateA * k / cells, v = -hb + f.plateB * k / cells;
    const double u1 = ha - f.plateA * k / cells, v1 = hb - f.plateB * k / cells;
    for (Vec3 p : {Vec3{x + u, y - hb, 0}, Vec3{x + ha, y + v, 0}, Vec3{x + u1, y + hb, 0}, Vec3{x - ha, y + v1, 0}})
      out.push_back({{{p.x, p.y, f.stem}, {p.x, p.y, f.stem + f.plateHeight}, meshRadius}, 1});
  }
}

std::vector<Conductor> blockFaces(double A, double B, double T, int cells, double radiusPerCell) {
  std::vector<Conductor> out;
  const int n = cells;
  const double r = radiusPerCell * std::min({A, B, T}) / n;
  const double ha = A / 2, hb = B / 2;
  auto line = [&](Vec3 a, Vec3 b) { out.push_back({{a, b, r}, n}); };
  // Rings round the sides at every level, the bottom's edge among them.
  for (int k = 0; k <= n; ++k) {
    const double z = T * k / n;
    line({-ha, -hb, z}, {ha, -hb, z});
    line({ha, -hb, z}, {ha, hb, z});
    line({ha, hb, z}, {-ha, hb, z});
    line({-ha, hb, z}, {-ha, -hb, z});
  }
  // Vertical conductors at the ring nodes, and the bottom's inner lines.
  for (int i = 0; i < n; ++i) {
    const double x = -ha + A * i / n, y = -hb + B * i / n;
    const double x1 = ha - A * i / n, y1 = hb - B * i / n;
    for (Vec3 p : {Vec3{x, -hb, 0}, Vec3{ha, y, 0}, Vec3{x1, hb, 0}, Vec3{-ha, y1, 0}}) line(p, {p.x, p.y, T});
    if (i > 0) {
      line({x, -hb, T}, {x, hb, T});
      line({-ha, y, T}, {ha, y, T});
    }
  }
  return out;
}

}  // namespace coefgen

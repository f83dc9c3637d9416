#pragma once
// The admissible intervals of the grid in multi-layer soil (A and B the cell sides, Nг and Nв
// the cell counts, T the depth, H1э the upper model layer): each input's interval for the
// current values of the others that keeps L/√S ≤ 34 and 0,00625 ≤ (H1э − T)/√S ≤ 100, with
// S = A·B·Nг·Nв and L = A·Nг·(Nв + 1) + B·Nв·(Nг + 1). Labels read "(min .. max)" or "?".
#include <QString>
#include <optional>

namespace gorsetn {

struct Bounds {
    double lo = 0, hi = 0;
};

// L/√S ≤ 34 for the cell side A (`sideA`) or B, the other values fixed; none without real roots.
std::optional<Bounds> SideDensity(bool sideA, double a, double b, int ng, int nv);
// The same for the count Nг (`countG`) or Nв, as whole numbers.
std::optional<Bounds> CountDensity(bool countG, double a, double b, int ng, int nv);
// The depth condition for a side or a count whose partners multiply to `product`, D = H1э − T.
Bounds SideDepth(double d, double product);
Bounds CountDepth(double d, double product);

// The five labels; `depth` false when T or H1э is no valid number (the density bound alone).
QString RangeA(double a, double b, int ng, int nv, bool depth, double t, double he1);
QString RangeB(double a, double b, int ng, int nv, bool depth, double t, double he1);
QString RangeNg(double a, double b, int ng, int nv, bool depth, double t, double he1);
QString RangeNv(double a, double b, int ng, int nv, bool depth, double t, double he1);
QString RangeT(double a, double b, int ng, int nv, double he1);

}  // namespace gorsetn

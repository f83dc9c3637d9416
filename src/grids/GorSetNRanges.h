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

// The five labels; `depth` false when T or H1э is no valid number (the density bound alone). Each
// bound, from the bounds above, is the last value (of 3 decimals, a count whole) the checks take as
// they read the grid: S and L to 2 decimals, the ratios through their masks. So in method 1.
QString RangeA(double a, double b, int ng, int nv, bool depth, double t, double he1);
QString RangeB(double a, double b, int ng, int nv, bool depth, double t, double he1);
QString RangeNg(double a, double b, int ng, int nv, bool depth, double t, double he1);
QString RangeNv(double a, double b, int ng, int nv, bool depth, double t, double he1);
// T: [H1э − 100·√S, H1э − 0,00625·√S], a negative lower end shown as 0, the upper end at most
// `cap`, the greatest depth the check takes (HrasMaxGorSet; none when 0). Before the first
// reduction there is no H1э: the range is then 0 up to the cap, "?" without one.
QString RangeT(double a, double b, int ng, int nv, double he1, double cap = 0);
QString RangeTWithoutModel(double cap);

// Method 1 of the grid: m ≤ 16 (the same density bound), 0,005 ≤ (H1э − T)/√S ≤ 0,1,
// 0,000125 ≤ D/√S ≤ 0,002 and 0,001 ≤ T/√S ≤ 0,2. Each set of bounds takes part only when
// its inputs are valid (the flags); the label takes the narrowest interval of those formed.
struct Inputs1 {
    double a = 0, b = 0, ng = 0, nv = 0, t = 0, he1 = 0, d = 0;
    bool aOk = false, bOk = false, ngOk = false, nvOk = false, tOk = false, he1Ok = false, dOk = false;
};
QString Range1A(const Inputs1& in);
QString Range1B(const Inputs1& in);
QString Range1Ng(const Inputs1& in);
QString Range1Nv(const Inputs1& in);
QString Range1T(const Inputs1& in);

}  // namespace gorsetn

/*
 * Sorts boxes into the cells of a uniform grid once, at construction, and then answers which of
 * them lie near a given box. A query visits the cells under the widened box, drops repeats by a
 * stamp and compares coordinates before accepting an index. Boxes with non-finite coordinates stay
 * outside the grid and are offered to every query. Queries are const but write the shared stamp
 * marks, so two of them must not run at once on the same grid.
 */
#include "BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zu {

namespace {
bool boxFinite(const Box& b)
{
    return std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2);
}
// The cell of a coordinate, held inside the grid (the double is clamped before it becomes an
// int); -1 when the arithmetic runs out of numbers.
int gridCell(double v, double origin, double cell, int count)
{
    const double d = std::floor((v - origin) / cell);
    if (std::isnan(d))
        return -1;
    return int(std::clamp(d, 0.0, double(count - 1)));
}
}  // namespace

BoxGrid::BoxGrid(std::vector<Box> boxes, double margin) : boxes_(std::move(boxes)), margin_(margin)
{
    double x1 = std::numeric_limits<double>::max(), y1 = x1, x2 = -x1, y2 = -x1;
    int finite = 0;
    for (const Box& b : boxes_)
        if (boxFinite(b)) {
            x1 = std::min(x1, b.x1);
            y1 = std::min(y1, b.y1);
            x2 = std::max(x2, b.x2);
            y2 = std::max(y2, b.y2);
            ++finite;
        }
    if (finite > 0) {
        // About one cell per box, at most 1024 along a side.
        const double w = std::max(x2 - x1, 1e-3), h = std::max(y2 - y1, 1e-3);
        // 100 boxes over 200 by 50 give a cell of sqrt(10000 / 100) = 10, hence 21 by 6 cells. The
        // w / 1024 and h / 1024 terms keep a long thin plan from producing too many cells.
        cell_ = std::max({std::sqrt(w * h / finite), w / 1024, h / 1024});
        x0_ = x1;
        y0_ = y1;
        nx_ = std::clamp(int(w / cell_) + 1, 1, 1025);
        ny_ = std::clamp(int(h / cell_) + 1, 1, 1025);
    }
    cells_.resize(std::size_t(nx_) * std::size_t(ny_));
    for (int i = 0; i < int(boxes_.size()); ++i) {
        if (!boxFinite(boxes_[i])) {
            anywhere_.push_back(i);
            continue;
        }
        // A box is listed in every cell it touches, widened by the margin, so near() can meet the
        // same index several times.
        const Span s = span(boxes_[i]);
        for (int y = s.y1; y <= s.y2; ++y)
            for (int x = s.x1; x <= s.x2; ++x)
                cells_[std::size_t(y) * std::size_t(nx_) + std::size_t(x)].push_back(i);
    }
    seen_.assign(boxes_.size(), 0);
}

BoxGrid::Span BoxGrid::span(const Box& b) const
{
    const Span whole{0, 0, nx_ - 1, ny_ - 1};
    if (!boxFinite(b))
        return whole;
    const Span s{gridCell(b.x1 - margin_, x0_, cell_, nx_), gridCell(b.y1 - margin_, y0_, cell_, ny_),
                 gridCell(b.x2 + margin_, x0_, cell_, nx_), gridCell(b.y2 + margin_, y0_, cell_, ny_)};
    // One failed coordinate is enough to fall back to the whole grid: the look gets slower but
    // misses nothing.
    return s.x1 < 0 || s.y1 < 0 || s.x2 < 0 || s.y2 < 0 ? whole : s;
}

std::vector<int> BoxGrid::near(const Box& b) const
{
    // Raising the stamp makes all old marks stale without clearing them. When the counter wraps to
    // 0, old marks could match again, so they are cleared and counting restarts at 1.
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    const bool all = !boxFinite(b);
    std::vector<int> out;
    auto take = [&](int i) {
        if (seen_[std::size_t(i)] == stamp_)
            return;
        seen_[std::size_t(i)] = stamp_;
        const Box& o = boxes_[std::size_t(i)];
        // Sharing a cell doesn't mean meeting, so the coordinates decide. Boxes that only touch
        // are accepted.
        if (all || !boxFinite(o) ||
            (o.x1 <= b.x2 + margin_ && b.x1 - margin_ <= o.x2 && o.y1 <= b.y2 + margin_ && b.y1 - margin_ <= o.y2))
            out.push_back(i);
    };
    const Span s = span(b);
    for (int y = s.y1; y <= s.y2; ++y)
        for (int x = s.x1; x <= s.x2; ++x)
            for (int i : cells_[std::size_t(y) * std::size_t(nx_) + std::size_t(x)])
                take(i);
    for (int i : anywhere_)
        take(i);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace zu

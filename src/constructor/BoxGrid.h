#pragma once
// The boxes near a box: a uniform grid over the boxes of a plan, so that a rule that looks for
// a neighbour of every element looks at its neighbours only, not at every other element.
#include <vector>

namespace zu {

// A closed axis-parallel box (x1 <= x2, y1 <= y2).
struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class BoxGrid {
public:
    // `margin` widens every look, so that values equal at 3 decimals count as meeting.
    explicit BoxGrid(std::vector<Box> boxes, double margin = 0.002);
    // The indexes of the boxes that meet the box widened by the margin (perhaps a few more),
    // ascending, each once.
    std::vector<int> near(const Box& b) const;

private:
    struct Span {
        int x1, y1, x2, y2;
    };
    Span span(const Box& b) const;

    std::vector<Box> boxes_;
    double margin_, x0_ = 0, y0_ = 0, cell_ = 1;
    int nx_ = 1, ny_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<int> anywhere_;  // boxes with a coordinate that is not a number: met by every look
    mutable std::vector<unsigned> seen_;
    mutable unsigned stamp_ = 0;
};

}  // namespace zu

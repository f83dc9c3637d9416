#pragma once
// What a calculation's roundings carry, for the walks that hold R to ρ: while a probe lives on a
// thread, every rounding of the number module made on it (round() and the masks of format()) is
// counted with the value it rounds, and the one the probe names is made one unit of its last
// decimal larger. Nudging each step in turn tells how far one unit of it moves a result: the sum
// over the steps is what the roundings allow a result that should follow ρ exactly.
#include <vector>

namespace num {

class RoundingProbe {
public:
    struct Step {
        double value = 0;  // before rounding (and before the nudge)
        int decimals = 0;
    };
    // `nudged`: the number of the step made a unit larger, counted from 0; -1 for none.
    explicit RoundingProbe(int nudged = -1);
    ~RoundingProbe();
    RoundingProbe(const RoundingProbe&) = delete;
    RoundingProbe& operator=(const RoundingProbe&) = delete;

    const std::vector<Step>& steps() const { return steps_; }

    // No step counted while it lives: a rounding of the number module made through another one.
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        RoundingProbe* probe_;
    };

    // Called by the number module as it rounds `value` to `decimals` decimals: true when this is
    // the step nudged, whose rounded value the module makes one unit larger.
    static bool take(double value, int decimals);

private:
    int nudged_;
    std::vector<Step> steps_;
    RoundingProbe* outer_;
};

}  // namespace num

/*
 * Logs finite values passed to take() in the thread's innermost probe; probes nest and must end in
 * reverse order.
 */
#include "RoundingProbe.h"

#include <cmath>

namespace num {
namespace {

thread_local RoundingProbe* current = nullptr;

}  // namespace

RoundingProbe::RoundingProbe(int nudged) : nudged_(nudged), outer_(current) { current = this; }

RoundingProbe::~RoundingProbe() { current = outer_; }

RoundingProbe::Quiet::Quiet() : probe_(current) { current = nullptr; }

RoundingProbe::Quiet::~Quiet() { current = probe_; }

bool RoundingProbe::take(double value, int decimals)
{
    RoundingProbe* p = current;
    if (!p || !std::isfinite(value)) return false;
    const int n = int(p->steps_.size());
    p->steps_.push_back({value, decimals});
    // Counts from zero: nudged_ 2 picks the third finite value, a negative one none.
    return n == p->nudged_;
}

}  // namespace num

#pragma once
// How far a calculation's roundings may take its results from following ρ exactly. Run once
// under a probe, a calculation names every rounding it makes; run again with one step made a
// unit of its last decimal larger, it shows how far that unit carries to each result. The sum
// over the steps whose value depends on the soil's scale is what the roundings allow: a step
// that reads the same number at every scale (a ratio of resistivities, a size, a lookup key)
// rounds the same way at every scale and moves no result off proportional.
#include "RoundingProbe.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

// The results of one run (nullopt: the calculation refused) and the roundings it made.
struct ProbedRun {
    std::optional<std::vector<double>> values;
    std::vector<num::RoundingProbe::Step> steps;
};

using ProbedCalculation = std::function<std::optional<std::vector<double>>()>;

inline ProbedRun probedRun(const ProbedCalculation& run, int nudged = -1)
{
    num::RoundingProbe probe(nudged);
    ProbedRun r;
    r.values = run();
    r.steps = probe.steps();
    return r;
}

// The steps of `base` and of `scaled` whose value differs between the two runs: where both made
// the same steps, those whose values are not the same; otherwise every step of each.
inline std::pair<std::vector<int>, std::vector<int>> scaleDependentSteps(const ProbedRun& base, const ProbedRun& scaled)
{
    std::vector<int> a, b;
    const bool paired = base.steps.size() == scaled.steps.size();
    for (std::size_t i = 0; i < base.steps.size(); ++i) {
        if (paired) {
            const auto& x = base.steps[i];
            const auto& y = scaled.steps[i];
            if (x.decimals == y.decimals && std::abs(x.value - y.value) <= 1e-12 * std::abs(x.value)) continue;
            b.push_back(int(i));
        }
        a.push_back(int(i));
    }
    if (!paired)
        for (std::size_t i = 0; i < scaled.steps.size(); ++i) b.push_back(int(i));
    return {a, b};
}

// How far one unit more of each of `steps` moves each result of `plain` ([step][result]).
// `restore` runs after each nudged run (inputs a run wrote back set as they were). One unit more
// of a step that refuses the calculation moves nothing.
inline std::vector<std::vector<double>> nudgedShifts(const ProbedCalculation& run, const ProbedRun& plain,
                                                     const std::vector<int>& steps, const std::function<void()>& restore = {})
{
    const std::size_t n = plain.values ? plain.values->size() : 0;
    std::vector<std::vector<double>> shifts;
    for (int step : steps) {
        const ProbedRun nudged = probedRun(run, step);
        if (restore) restore();
        std::vector<double>& shift = shifts.emplace_back(n, 0.0);
        if (!nudged.values || nudged.values->size() != n) continue;
        for (std::size_t i = 0; i < n; ++i) shift[i] = std::abs((*nudged.values)[i] - (*plain.values)[i]);
    }
    return shifts;
}

// The sum of the shifts, for each result.
inline std::vector<double> shiftSum(const std::vector<std::vector<double>>& shifts, std::size_t results)
{
    std::vector<double> sum(results, 0.0);
    for (const auto& shift : shifts)
        for (std::size_t i = 0; i < results && i < shift.size(); ++i) sum[i] += shift[i];
    return sum;
}

inline std::vector<double> roundingAllowance(const ProbedCalculation& run, const ProbedRun& plain,
                                             const std::vector<int>& steps, const std::function<void()>& restore = {})
{
    return shiftSum(nudgedShifts(run, plain, steps, restore), plain.values ? plain.values->size() : 0);
}

// The steps of `scaled` (made at `factor` times the resistivities of `base`, the same steps)
// that round a value falling as ρ rises, a conductance: v·factor the same at both scales. Such a
// value stays whole where a result reads it.
inline std::vector<int> conductanceSteps(const ProbedRun& base, const ProbedRun& scaled, double factor)
{
    std::vector<int> steps;
    if (base.steps.size() != scaled.steps.size() || factor == 1) return steps;
    for (std::size_t i = 0; i < base.steps.size(); ++i) {
        const double x = base.steps[i].value, y = scaled.steps[i].value * factor;
        if (x != 0 && std::abs(x - y) <= 1e-9 * std::abs(x)) steps.push_back(int(i));
    }
    return steps;
}

}  // namespace testsupport

// The fitting loop's own cost per evaluation, measured on a computation that costs nothing.
#include "FitEngine.h"

#include <benchmark/benchmark.h>

namespace {

void runFit(benchmark::State& state, bool letEventsRun)
{
    const double n = double(state.range(0));
    double sink = 0;
    FitHooks hooks;
    hooks.setValue = [&](const QString&, double v) { sink += v; };
    hooks.compute = [&] { return FitStep::result(sink); };
    hooks.advance = [] {};
    if (!letEventsRun) hooks.yield = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    // Two levels that never meet the target: n × n evaluations.
    const std::vector<FitRange> ranges{{"a", 1, n, 1}, {"b", 0.01, n / 100, 0.01}};
    long long evaluations = 0;
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        evaluations += out.evaluations;
        benchmark::DoNotOptimize(out);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["per_eval"] =
        benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FitEngine(benchmark::State& state) { runFit(state, false); }
void BM_FitEngineWithEvents(benchmark::State& state) { runFit(state, true); }

}  // namespace

BENCHMARK(BM_FitEngine)->Arg(100);
BENCHMARK(BM_FitEngineWithEvents)->Arg(100);

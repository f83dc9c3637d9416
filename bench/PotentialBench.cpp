// The level map of the potentials window without painting: the point formula and the colour
// level of every pixel of a 300 × 300 plan, with the window's clock check between points.
#include "KartaLevels.h"
#include "PotentialCalc.h"
#include "SchemeBase.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

namespace {

void runLevelMap(benchmark::State& state, pot::Formula f)
{
    pot::Inputs in;
    in.A = in.B = 30;
    in.digits = 2;
    const int n = 380;  // the plan scale 1:n: 30 m to 300 pixels
    const int w = draw::MetersToPixels(n, in.A), h = draw::MetersToPixels(n, in.B);
    const double z = 0;
    const double uz = pot::electrodePotential(f, in);
    const std::vector<karta::ColourLevel> levels = karta::defaultColourLevels();
    for (auto _ : state) {
        long long painted = 0;
        qint64 last = 0;
        for (int i = 0; i < w; ++i) {
            const double x = draw::PixelsToMeters(i, n);
            for (int j = 0; j < h; ++j) {
                last += QDateTime::currentMSecsSinceEpoch() & 1;
                const double u = pot::PotentialAt(f, in, x, draw::PixelsToMeters(j, n), z);
                painted += karta::levelOf(levels, u / uz) >= 0;
            }
        }
        benchmark::DoNotOptimize(painted);
        benchmark::DoNotOptimize(last);
    }
    state.counters["points"] = double(w) * h;
}

void BM_LevelMapRod(benchmark::State& state) { runLevelMap(state, pot::Formula::VerticalInGround); }
void BM_LevelMapRodTwoLayer(benchmark::State& state) { runLevelMap(state, pot::Formula::VerticalTwoLayer); }

}  // namespace

BENCHMARK(BM_LevelMapRod)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelMapRodTwoLayer)->Unit(benchmark::kMillisecond);

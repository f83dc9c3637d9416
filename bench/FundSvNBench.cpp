// The reinforced-concrete stands in multi-layer soil as TFundSvNF fits them, without widgets:
// every step reduces both layer tables, looks up ρэ/ρ2э of both models and both utilisation
// coefficients. S 2..17 by 0,15 × Nв 2..100 by 1: 9 999 combinations, all within S/Lв 0,5 .. 6,
// none meets the target.
#include "Database.h"
#include "FitEngine.h"
#include "FundSvNCalc.h"
#include "SeedStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds two layer tables that differ only in their coefficients, then fits spacing and stand
// count over them against a seeded database. Both tables come from one helper, which multiplies
// each row's base resistivity by its coefficient. The fit's hooks share the single `in`: setValue
// changes it and compute evaluates it, so what is not swept must be filled in before the run.
layers::LayerRows fundSvnBenchLayers(const QStringList& kg)
{
    const layers::LayerRow rows[] = {{QStringLiteral("суглинок"), QStringLiteral("100"), QStringLiteral("1"),
                                      QStringLiteral("100"), QStringLiteral("2"), {}, {}},
                                     {QStringLiteral("супесь"), QStringLiteral("300"), QStringLiteral("1"),
                                      QStringLiteral("300"), QStringLiteral("4"), {}, {}},
                                     {QStringLiteral("песок"), QStringLiteral("700"), QStringLiteral("1"),
                                      QStringLiteral("700"), QStringLiteral("30"), {}, {}}};
    layers::LayerRows out;
    for (int i = 0; i < 3; ++i) {
        layers::LayerRow r = rows[i];
        // The list must hold at least three coefficients, one for each row.
        r.k = kg[i];
        r.ro = QString::number(r.ro0.toDouble() * r.k.replace(u',', u'.').toDouble()).replace(u'.', u',');
        // Puts back the comma that the line above replaced in r.k.
        r.k.replace(u'.', u',');
        out << r;
    }
    return out;
}

void BM_FundSvNFit10k(benchmark::State& state)
{
    QTemporaryDir dir;
    // The database file is prepared before it is opened, and both calls must name the same path.
    store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
    db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    fundsvn::Inputs in;
    in.placement = stand::Row;
    in.kb = 1.75;
    in.lv = 3;
    in.dv = fundsvn::StandDiameter(0.3, 0);
    in.t = 0.7;
    in.dg = 0.016;
    in.rowsV = fundSvnBenchLayers({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    in.rowsG = fundSvnBenchLayers({QStringLiteral("1,3"), QStringLiteral("1"), QStringLiteral("1")});
    in.vert.kHras = 2;
    in.gor.kHras = 1;
    in.gor.hMax = 30;
    const stand::Settings settings;
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) {
        if (name == QStringLiteral("S")) in.s = v;
        else in.nv = int(v);
        // Either input changes the ratio, so one left from the previous combination must not stay.
        in.ratio = -1;
    };
    hooks.compute = [&] {
        const fundsvn::FitEval e = fundsvn::Evaluate(in, 0, settings);
        // A violated step gives no resistance to compare with the target.
        return e.violated ? FitStep::violated() : FitStep::result(e.result.r);
    };
    hooks.advance = [] {};
    hooks.yield = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    // (17 - 2) / 0.15 + 1 = 101 spacings, times 99 counts.
    const std::vector<FitRange> ranges{{QStringLiteral("S"), 2, 17, 0.15}, {QStringLiteral("N"), 2, 100, 1}};
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, 0.0001, hooks);
        benchmark::DoNotOptimize(out);
        // Assigned, not added up, so it shows the evaluations of one run however many iterations
        // there are.
        state.counters["evaluations"] = double(out.evaluations);
    }
    // Closed before `dir` goes out of scope and removes the folder with the file.
    db::close();
}
BENCHMARK(BM_FundSvNFit10k)->Unit(benchmark::kMillisecond);

}  // namespace

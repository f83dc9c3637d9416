// The standard-device constructor's model calculation on a project of 300 electrodes in five
// lengths over ten soil layers: a reduction and a lookup per electrode, then the conductor.
#include "BenchStore.h"
#include "KontCalc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* kontBenchDir = nullptr;

void kontBenchStore()
{
    if (kontBenchDir) return;
    kontBenchDir = new QTemporaryDir;
    openBenchStore(*kontBenchDir);
    for (double p : {0.01, 0.5, 1.0, 2.0, 5.0, 100.0})
        for (double h : {0.05, 0.5, 1.0, 2.0, 4.0}) {
            db::exec("INSERT INTO vert_2land1 VALUES (?, ?, ?)", {p, h, 0.5 + 0.2 * p + 0.1 * h});
            db::exec("INSERT INTO gor_2land1 VALUES (?, ?, ?)", {p, h / 4, 0.4 + 0.3 * p + h / 4});
        }
    for (int n : {4, 50, 100, 300})
        for (double o : {0.5, 1.0, 2.0, 4.0, 6.0}) {
            db::exec("INSERT INTO Kivz VALUES (?, ?, ?, ?)", {QStringLiteral("контур"), n, o, 0.5 + o / 20});
            db::exec("INSERT INTO KIGZ VALUES (?, ?, ?, ?)", {QStringLiteral("контур"), n, o, 0.3 + o / 20});
        }
}

kont::KontCalcInput kontBenchInput()
{
    kont::KontCalcInput in;
    for (int i = 0; i < 10; ++i) {
        const QString ro = QString::number(50 + 30 * (i % 4));
        in.soil.push_back({QStringLiteral("Суглинок"), ro, QStringLiteral("1"), ro, QStringLiteral("1"), ro,
                           QStringLiteral("3")});
    }
    const char* lengths[] = {"2", "3", "4", "5", "6"};
    for (int i = 0; i < 300; ++i)
        in.electrodes.push_back({QString::number(i * 4), QStringLiteral("0"), QString::fromLatin1(lengths[i % 5])});
    in.options.vert.kHras = 1.3;
    in.options.gor.kHras = 0.2;
    in.options.gor.hMax = 10;
    in.toV = 0.5;
    in.toG = 0.7;
    in.dV = 0.016;
    in.dG = 0.02;
    in.Lg = QStringLiteral("1200");
    in.Nv = QStringLiteral("300");
    in.LvSr = QStringLiteral("4");
    in.A = QStringLiteral("4");
    return in;
}

void BM_KontModelCalculation(benchmark::State& state)
{
    kontBenchStore();
    const kont::KontCalcInput in = kontBenchInput();
    for (auto _ : state) {
        const kont::KontCalcResult r = kont::computeKont(in);
        if (!r.ok()) state.SkipWithError(r.message.toStdString().c_str());
        benchmark::DoNotOptimize(r.r);
    }
}
BENCHMARK(BM_KontModelCalculation)->Unit(benchmark::kMillisecond);

}  // namespace

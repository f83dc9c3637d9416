// The standard-device constructor's model calculation on a project of 300 electrodes in five
// lengths over ten soil layers: a reduction and a lookup per electrode, then the conductor; and
// the report of that calculation into a document.
#include "BenchStore.h"
#include "Formula.h"
#include "KontCalc.h"
#include "KontReport.h"
#include "ReportWriter.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Doubles as the sign that the store is ready. It is not deleted here, so the directory remains in
// place for both benchmarks.
QTemporaryDir* kontBenchDir = nullptr;

// The library may call a benchmark function several times while it settles the iteration count,
// and both benchmarks start here; the early return keeps the rows below from being inserted twice.
void kontBenchStore()
{
    if (kontBenchDir) return;
    kontBenchDir = new QTemporaryDir;
    openBenchStore(*kontBenchDir);
    // Fills each table with 6 × 5 = 30 made-up rows that grow linearly. For p = 2 and h = 1 the
    // first gets 0.5 + 0.4 + 0.1 = 1.0; the second is keyed by h / 4 = 0.25 and gets 0.4 + 0.6 +
    // 0.25 = 1.25.
    for (double p : {0.01, 0.5, 1.0, 2.0, 5.0, 100.0})
        for (double h : {0.05, 0.5, 1.0, 2.0, 4.0}) {
            db::exec("INSERT INTO vert_2land1 VALUES (?, ?, ?)", {p, h, 0.5 + 0.2 * p + 0.1 * h});
            db::exec("INSERT INTO gor_2land1 VALUES (?, ?, ?)", {p, h / 4, 0.4 + 0.3 * p + h / 4});
        }
    // Another 20 rows per table. The value depends on o alone: o = 2 gives 0.6 in Kivz and 0.4 in
    // KIGZ for every n.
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
        // Cycles through 50, 80, 110 and 140, so no two neighbouring layers share a value.
        const QString ro = QString::number(50 + 30 * (i % 4));
        in.soil.push_back({QStringLiteral("Суглинок"), ro, QStringLiteral("1"), ro, QStringLiteral("1"), ro,
                           QStringLiteral("3")});
    }
    const char* lengths[] = {"2", "3", "4", "5", "6"};
    // One straight line with x from 0 to 1196 in steps of 4; the five lengths take turns, 60
    // electrodes to each.
    for (int i = 0; i < 300; ++i)
        in.electrodes.push_back({QString::number(i * 4), QStringLiteral("0"), QString::fromLatin1(lengths[i % 5])});
    in.options.vert.kHras = 1.3;
    in.options.gor.kHras = 0.2;
    in.options.gor.hMax = 10;
    in.toV = 0.5;
    in.toG = 0.7;
    in.dV = 0.016;
    in.dG = 0.02;
    // These totals are typed in and must follow the electrode loop: 300 electrodes, 4 apart, make
    // 1200, and the mean of 2, 3, 4, 5 and 6 is 4.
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

// The report of that project: its pictures, five lengths told over ten layers, the resistances.
void BM_KontReport(benchmark::State& state)
{
    kontBenchStore();
    const kont::KontCalcInput c = kontBenchInput();
    const kont::KontCalcResult r = kont::computeKont(c);
    // The calculation is done once, untimed. Returning before the loop is allowed only because
    // SkipWithError has been called.
    if (!r.ok()) {
        state.SkipWithError(r.message.toStdString().c_str());
        return;
    }
    kont::KontReportInput in;
    in.scheme = QImage(1400, 300, QImage::Format_RGB32);
    // A new QImage of this kind holds undefined pixels, so it is filled before being copied to
    // spacings.
    in.scheme.fill(Qt::white);
    in.spacings = in.scheme;
    in.scale = 500;
    in.takeCalculation(c, r);
    in.v = {QStringLiteral("круглая"), QStringLiteral("0,016"), QStringLiteral("0,016")};
    in.g = {QStringLiteral("круглая"), QStringLiteral("0,02"), QStringLiteral("0,02")};
    in.lgm = c.Lg;
    // Used only through its lifetime, so it needs a name: an unnamed temporary would be gone
    // before the first report.
    const formula::PrintResolution sharp;
    for (auto _ : state) {
        // A new document each time keeps reports from piling up. It is declared before the writer
        // that points to it, so it is destroyed after it.
        QTextDocument doc;
        ReportWriter word(&doc);
        kont::WriteKontReport(in, word, [] {});
        benchmark::DoNotOptimize(doc.characterCount());
    }
}
BENCHMARK(BM_KontReport)->Unit(benchmark::kMillisecond);

}  // namespace

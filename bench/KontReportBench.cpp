// The largest report of the standard-device constructor and its save: a contour of 250
// electrodes of ten lengths in ten soil layers, every section with its formula pictures, written
// into a new document and saved as .docx. The first iteration is the first report of the run.
// Counted: the pictures placed, the distinct ones stored and the size of the file.
#include "DocxWriter.h"
#include "Database.h"
#include "Formula.h"
#include "KontCalc.h"
#include "KontReport.h"
#include "ReportWriter.h"
#include "SeedStore.h"
#include "NumText.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Builds the device, calculates it and packs both into the report's input. Rod count and mean
// length are derived from the loop, while Lg, A and lgm are typed in and must follow the outline
// by hand.
kont::KontReportInput kontReportBenchInput()
{
    kont::KontCalcInput c;
    for (int i = 0; i < 10; ++i) {
        const QString ro = QString::number(60 + 35 * (i % 4));
        // The first nine layers get "0,9" in the last column and the tenth gets "20".
        c.soil.push_back({i % 2 ? QStringLiteral("Песок") : QStringLiteral("Глина"), ro, QStringLiteral("1"), ro,
                          QStringLiteral("1"), ro, i == 9 ? QStringLiteral("20") : QStringLiteral("0,9")});
    }
    c.options.adjustLastLayer = true;
    c.options.vert.kHras = 2;
    c.options.gor.kHras = 0.1;
    c.options.gor.hMax = 10;
    double sum = 0;
    const int rods = 250;
    for (int i = 0; i < rods; ++i) {
        // Ten lengths from 2 to 6.5, each for 25 rods; the sum of 1062.5 over 250 gives the mean
        // of 4.25.
        const double l = 2 + 0.5 * (i % 10);
        // Round a 125 × 125 m square, 2 m apart.
        const int side = i / 63, k = i % 63;
        const double x = side == 0 ? 2 * k : side == 1 ? 125 : side == 2 ? 125 - 2 * k : 0;
        const double y = side == 0 ? 0 : side == 1 ? 2 * k : side == 2 ? 125 : 125 - 2 * k;
        c.electrodes.push_back({num::general(x), num::general(y), num::general(l)});
        sum += l;
    }
    c.toV = 0.5;
    c.toG = 0.7;
    c.dV = 0.016;
    c.dG = 0.02;
    // The perimeter of the square, 4 × 125.
    c.Lg = QStringLiteral("500");
    c.Nv = QString::number(rods);
    c.LvSr = num::format(QStringLiteral("0.###"), sum / rods);
    c.A = QStringLiteral("2");
    c.contour = true;
    c.allowALv = true;
    const kont::KontCalcResult r = kont::computeKont(c);
    // A failure is only logged here; the caller recognises it by the empty r of the returned
    // input.
    if (!r.ok()) qWarning("%s", qPrintable(r.message));
    kont::KontReportInput in;
    in.scheme = QImage(1200, 1000, QImage::Format_RGB32);
    in.scheme.fill(Qt::white);
    in.spacings = in.scheme;
    in.scale = 200;
    in.takeCalculation(c, r);
    in.v = {QStringLiteral("круглая"), QStringLiteral("0,016"), QStringLiteral("0,016")};
    in.g = {QStringLiteral("круглая"), QStringLiteral("0,02"), QStringLiteral("0,02")};
    in.lgm = QStringLiteral("500");
    return in;
}

void BM_KontLargestReportAndSave(benchmark::State& state)
{
    QTemporaryDir dir;
    store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
    db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    const kont::KontReportInput in = kontReportBenchInput();
    if (in.r.isEmpty()) state.SkipWithError("the device has no R");
    int pictures = 0, stored = 0;
    qint64 size = 0;
    for (auto _ : state) {
        QTextDocument doc;
        {
            const formula::PrintResolution sharpFormulas;
            ReportWriter word(&doc);
            try {
                kont::WriteKontReport(in, word, [] {});
            } catch (const kont::KontReportError& e) {
                state.SkipWithError(e.message.toStdString().c_str());
                // The library expects the loop to be left after SkipWithError; the save and the
                // counts are passed over as well.
                break;
            }
        }
        if (!docx::write(doc, dir.filePath(QStringLiteral("report.docx")))) state.SkipWithError("not saved");
        // In a document's plain text each embedded object appears as one such character, so
        // counting them gives the pictures placed, repeats included.
        pictures = int(doc.toPlainText().count(QChar::ObjectReplacementCharacter));
        // Taking the package apart serves only the counters, so it stays outside the measured
        // time.
        state.PauseTiming();
        // Reset for each report, or the count would add up over iterations; each matching part
        // name adds 1.
        stored = 0;
        for (const docx::PackagePart& part : docx::packageParts(doc)) stored += part.name.startsWith(QStringLiteral("word/media/"));
        size = QFileInfo(dir.filePath(QStringLiteral("report.docx"))).size();
        state.ResumeTiming();
    }
    state.counters["pictures"] = pictures;
    state.counters["stored"] = stored;  // distinct pictures
    state.counters["kB"] = double(size) / 1024;
    db::close();
}
// With one iteration per repetition the first report gets its own time instead of vanishing in an
// average. Each repetition calls the function again, with a new directory, database and input.
BENCHMARK(BM_KontLargestReportAndSave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(6);

}  // namespace

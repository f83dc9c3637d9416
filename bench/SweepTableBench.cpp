// A sweep of a million steps as the user runs it: TUVertFm, L 1 .. 100,9999 by 0,0001, Rтреб
// 0,01 (never met), "Подбор параметра с выводом данных..." with its table filled and shown,
// against the same steps without a table. Counters: the calculation's seconds and a step's cost,
// what the table adds, the longest time the event loop did not turn, and the process's memory
// before the sweep, while its table is shown and after the table closed. Beside it: the same
// million steps of the form's arithmetic alone (no check of the form's conditions), a fitting of
// ρ and L over a million combinations checked and alone, and the time from a sweep's end to its
// table shown for 100 and 10 000 rows.
#include "CalcForm.h"
#include "Database.h"
#include "DiagForm.h"
#include "EUFrame.h"
#include "ElectrodeForms.h"
#include "Messages.h"
#include "ParamFit.h"
#include "SechFrame.h"
#include "TestEntry.h"
#include "UVertCalc.h"
#include "UVertUn.h"
#include "NumText.h"
#include "SweepRows.h"
#include "pFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <optional>

namespace {

constexpr double kSweepSteps = 1000000;

// The resident memory of the process, in MB.
double sweepBenchRss()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The longest time between two turns of the event loop while it runs.
class LoopGaps : public QObject {
public:
    LoopGaps()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (since_.isValid()) longest_ = std::max(longest_, since_.elapsed());
            since_.start();
        });
    }
    void start()
    {
        longest_ = 0;
        since_.invalidate();
        timer_.start();
    }
    qint64 stop()
    {
        timer_.stop();
        return longest_;
    }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

struct SweepBenchForm {
    QTemporaryDir dir;
    msg::Recorder boxes;  // the failed sweep's box, without a table
    TUVertFm* form = nullptr;

    SweepBenchForm()
    {
        QString error;
        if (!app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) qFatal("%s", qUtf8Printable(error));
        electrodes::registerForms();
        form = new TUVertFm;
        form->show();
        formactivation::windowActivated(form);
        form->pFrame->selectSoil(QStringLiteral("суглинок"));
        form->pFrame->ComboGruntChange();
        form->pFrame->EditRo0->setText(QStringLiteral("100"));
        form->pFrame->EditPKV->setText(QStringLiteral("1"));
        TfrmSech::selectText(form->frmSech1->cmbSech, QStringLiteral("сталь круглая"));
        form->frmSech1->cmbSechChange();
        TfrmSech::selectText(form->frmSech1->cmbDiam, QStringLiteral("0,012"));
        form->frmSech1->cmbDiamChange();
        form->EditDlina->setText(QStringLiteral("1"));
        form->frmEU1->EditRtreb->setText(QStringLiteral("0,01"));
    }
    // L from 1 by 0,0001, so many steps.
    static void setSteps(double steps)
    {
        db::exec(QStringLiteral("UPDATE rparpod1 SET BValue = ?, EValue = ?, Shag = ? WHERE Param = ? AND Kod0 = "
                                "(SELECT Kod FROM parpod0 WHERE KodTip = 3 ORDER BY Kod LIMIT 1)"),
                 {1, 1 + (steps - 1) * 0.0001, 0.0001, QStringLiteral("Длина стержня, м")});
    }
    // The sweep with its table, closed as soon as it shows; `shown` runs first.
    void sweepWithTable(const std::function<void()>& shown = {})
    {
        TDiagForm* diag = DiagForm();
        auto* watch = new QTimer;
        QObject::connect(watch, &QTimer::timeout, [diag, watch, shown] {
            if (!diag->isVisible()) return;
            watch->stop();
            watch->deleteLater();
            if (shown) shown();
            diag->btnClose->click();
        });
        watch->start(1);
        form->EditDlina->setText(QStringLiteral("1"));
        form->N2Click(form->EditDlina);
    }
    ~SweepBenchForm()
    {
        delete form;
        app::tearDownData();
    }
};

void BM_MillionStepSweep(benchmark::State& state)
{
    SweepBenchForm bench;
    // The window made once, as by an earlier sweep: its own memory is no table's.
    SweepBenchForm::setSteps(10);
    bench.sweepWithTable();
    SweepBenchForm::setSteps(kSweepSteps);
    LoopGaps gaps;
    double calculation = 0, table = 0, before = 0, during = 0, after = 0, rows = 0;
    qint64 calcGap = 0, tableGap = 0;
    for (auto _ : state) {
        bench.form->EditDlina->setText(QStringLiteral("1"));
        QElapsedTimer clock;
        gaps.start();
        clock.start();
        bench.form->N1Click(bench.form->EditDlina);
        calculation = clock.elapsed() / 1000.0;
        calcGap = gaps.stop();

        QApplication::processEvents();
        before = sweepBenchRss();
        gaps.start();
        clock.start();
        bench.sweepWithTable([&] {
            during = sweepBenchRss();
            rows = DiagForm()->StringGrid1->model()->rowCount();
        });
        table = clock.elapsed() / 1000.0 - calculation;
        tableGap = gaps.stop();
        QApplication::processEvents();
        after = sweepBenchRss();
    }
    state.counters["rows"] = rows;
    state.counters["calculation_s"] = calculation;
    state.counters["step_us"] = calculation / kSweepSteps * 1e6;
    state.counters["table_s"] = table;
    state.counters["loop_gap_calc_ms"] = double(calcGap);
    state.counters["loop_gap_table_ms"] = double(tableGap);
    state.counters["rss_before_MB"] = before;
    state.counters["rss_during_MB"] = during;
    state.counters["rss_after_MB"] = after;
    state.counters["bytes_per_row"] = rows > 0 ? (during - before) * 1024 * 1024 / rows : 0;
}

// The same million steps through the program's loop (its events, gauge and break flag) with the
// form's arithmetic alone: what a checked step is measured against.
void BM_MillionStepCalculationAlone(benchmark::State& state)
{
    SweepBenchForm bench;
    SweepBenchForm::setSteps(kSweepSteps);
    QProgressBar gauge;
    QPushButton stop, report;
    double l = 1, ro = 0;
    FitHost host;
    host.formCode = 3;
    host.offers = {{QStringLiteral("Длина стержня, м"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("1"),
                    QStringLiteral("double"), {}, {}, {}, 2, QStringLiteral("L, м"), QStringLiteral("L, м - длина стержня, м")}};
    host.setValue = [&l](const QString&, double v) { l = v; };
    host.compute = [&] {
        if (!(l > 0.012)) return FitStep::violated();
        return FitStep::result(uvert::ComputeR(100, 1, l, 0.012, ro));
    };
    host.gauge = &gauge;
    host.breakButton = &stop;
    host.runBegins = [&report] { report.setEnabled(false); };
    host.runEnds = [&report] { report.setEnabled(true); };
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        RunParameterSweep(host, QStringLiteral("Длина стержня, м"), 0.01, false);
        seconds = clock.elapsed() / 1000.0;
    }
    state.counters["calculation_s"] = seconds;
    state.counters["step_us"] = seconds / kSweepSteps * 1e6;
}

// A fitting of ρ 1 .. 1000 by 1 and L 1 .. 100,9 by 0,1 (a million combinations, none meets the
// requirement) through the form's own host, each step checked as "Расчет" checks it (Arg 1), and
// through the arithmetic alone (Arg 0).
void BM_MillionCombinationFitting(benchmark::State& state)
{
    const bool checked = state.range(0) != 0;
    SweepBenchForm bench;
    FitHost host = bench.form->fitHost(false);
    double l = 1, ro0 = 100, ro = 0;
    if (!checked) {
        host.setValue = [&](const QString& name, double v) { (name.startsWith(QStringLiteral("Длина")) ? l : ro0) = v; };
        host.compute = [&] {
            if (!(l > 0.012)) return FitStep::violated();
            return FitStep::result(uvert::ComputeR(ro0, 1, l, 0.012, ro));
        };
        host.start = {};
        host.ended = {};
    }
    FitHooks hooks;
    hooks.setValue = host.setValue;
    hooks.compute = host.compute;
    const std::vector<FitRange> ranges{{QStringLiteral("Удельное сопротивление грунта, Ом м"), 1, 1000, 1},
                                       {QStringLiteral("Длина стержня, м"), 1, 100.9, 0.1}};
    double seconds = 0;
    long long evaluations = 0, violations = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (host.start) host.start();
        const FitOutcome out = fit::run(ranges, 0.0001, hooks);
        if (host.ended) host.ended();
        seconds = clock.elapsed() / 1000.0;
        evaluations = out.evaluations;
        violations = out.violations;
    }
    state.counters["combinations"] = double(evaluations);
    state.counters["refused"] = double(violations);
    state.counters["fitting_s"] = seconds;
    state.counters["step_us"] = evaluations > 0 ? seconds / double(evaluations) * 1e6 : 0;
}

// From the end of a sweep's loop to its table painted, for 100 and 10 000 rows: what the user
// waits for once the gauge is full.
void BM_SweepEndToTableShown(benchmark::State& state)
{
    SweepBenchForm bench;
    SweepBenchForm::setSteps(double(state.range(0)));
    bench.sweepWithTable();  // the window made once, as by an earlier sweep
    struct FirstPaint : QObject {
        QElapsedTimer* clock;
        double* ms;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && *ms < 0 && clock->isValid()) *ms = clock->nsecsElapsed() / 1e6;
            return QObject::eventFilter(o, e);
        }
    };
    QElapsedTimer clock;
    double shownMs = -1, total = 0, rows = 0;
    FirstPaint paint;
    paint.clock = &clock;
    paint.ms = &shownMs;
    DiagForm()->StringGrid1->viewport()->installEventFilter(&paint);
    int runs = 0;
    for (auto _ : state) {
        FitHost host = bench.form->fitHost(true);
        const auto ended = host.ended;
        host.ended = [&clock, ended] {
            if (ended) ended();
            clock.start();  // the loop is done, its outcome settled: from here the table
        };
        clock.invalidate();
        shownMs = -1;
        auto* watch = new QTimer;
        QObject::connect(watch, &QTimer::timeout, [&shownMs, &rows, watch] {
            if (!DiagForm()->isVisible() || shownMs < 0) return;
            watch->stop();
            watch->deleteLater();
            rows = DiagForm()->StringGrid1->model()->rowCount();
            DiagForm()->btnClose->click();
        });
        watch->start(1);
        bench.form->EditDlina->setText(QStringLiteral("1"));
        RunParameterSweep(host, QStringLiteral("Длина стержня, м"), 0.01, true);
        total += shownMs;
        ++runs;
    }
    DiagForm()->StringGrid1->viewport()->removeEventFilter(&paint);
    state.counters["rows"] = rows;
    state.counters["end_to_table_ms"] = runs > 0 ? total / runs : 0;
}

// What a row of a shown table takes, against what SweepRows::mostRows counts a row: a million
// rows of the value and R alone (Arg 0) and with two cells of the form's, each a text of its own
// in every row (Arg 2, the worst a linked input gives), filled into the table and shown; with the
// second Arg 1 every row refused in words naming its own value (a check bounding the one swept).
void BM_ShownTableRowBytes(benchmark::State& state)
{
    const int cells = int(state.range(0));
    const bool words = state.range(1) != 0;
    TDiagForm* diag = DiagForm();
    QStringList titles{QStringLiteral("L, м")};
    for (int c = 0; c < cells; ++c) titles << QStringLiteral("C%1").arg(c);
    titles << QStringLiteral("R, Ом");
    {  // the window made once, as by an earlier sweep: its own memory is no table's
        fit::SweepRows few(cells);
        few.append(1, QStringList(cells, QStringLiteral("1")), 1.0);
        diag->show();
        diag->FillResults(titles, std::move(few));
        QApplication::processEvents();
        diag->reject();
        QApplication::processEvents();
    }
    double perRow = 0, rows = 1000000;
    for (auto _ : state) {
        const double before = sweepBenchRss();
        fit::SweepRows table(cells);
        table.setValueDecimals(6);
        for (int i = 0; i < int(rows); ++i) {
            const double v = 1 + i * 0.000001;
            QStringList texts;
            for (int c = 0; c < cells; ++c) texts << num::general(v * (c + 2));
            if (words)
                table.append(v, texts, std::nullopt,
                             QStringLiteral("Ошибка. Длина горизонтального электрода должна быть не больше %1 м.").arg(num::general(v * 3)));
            else
                table.append(v, texts, i % 10 == 0 ? std::nullopt : std::optional<double>(10 / v));
        }
        diag->show();
        diag->FillResults(titles, std::move(table));
        QApplication::processEvents();
        perRow = (sweepBenchRss() - before) * 1024 * 1024 / rows;
        diag->reject();
        QApplication::processEvents();
    }
    state.counters["cells"] = cells;
    state.counters["bytes_per_row"] = perRow;
    state.counters["counted_per_row"] =
        double(fit::SweepRows::RowBytes + (words ? fit::SweepRows::WordsBytes : 0) + cells * fit::SweepRows::CellBytes);
}

}  // namespace

BENCHMARK(BM_ShownTableRowBytes)->Args({0, 0})->Args({2, 0})->Args({0, 1})->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_MillionStepSweep)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_MillionStepCalculationAlone)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_MillionCombinationFitting)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_SweepEndToTableShown)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

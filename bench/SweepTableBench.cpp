// A sweep of a million steps as the user runs it: TUVertFm, L 1 .. 100,9999 by 0,0001, Rтреб
// 0,01 (never met), "Подбор параметра с выводом данных..." with its table filled and shown,
// against the same steps without a table. Counters: the calculation's seconds, what the table
// adds, the longest time the event loop did not turn, and the process's memory before the sweep,
// while its table is shown and after the table closed.
#include "CalcForm.h"
#include "Database.h"
#include "DiagForm.h"
#include "EUFrame.h"
#include "ElectrodeForms.h"
#include "Messages.h"
#include "SechFrame.h"
#include "TestEntry.h"
#include "UVertUn.h"
#include "pFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>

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
    state.counters["table_s"] = table;
    state.counters["loop_gap_calc_ms"] = double(calcGap);
    state.counters["loop_gap_table_ms"] = double(tableGap);
    state.counters["rss_before_MB"] = before;
    state.counters["rss_during_MB"] = during;
    state.counters["rss_after_MB"] = after;
    state.counters["bytes_per_row"] = rows > 0 ? (during - before) * 1024 * 1024 / rows : 0;
}

}  // namespace

BENCHMARK(BM_MillionStepSweep)->Unit(benchmark::kSecond)->Iterations(1);

#include "ParamFit.h"

#include "Database.h"
#include "DiagForm.h"
#include "Messages.h"
#include "NumText.h"
#include "ParPodFm.h"
#include "Param1Fm.h"
#include "btnFrame.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlQuery>
#include <QWidget>
#include <climits>
#include <cmath>

namespace {

int fitRunsUnderWay = 0;

// The run's look: hourglass, break button and gauge shown, the form in the state of a run; all
// undone when the run ends.
class FitBusy {
public:
    FitBusy(FitHost& host, long long maximum) : host_(host)
    {
        ++fitRunsUnderWay;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (host.breakButton) host.breakButton->show();
        if (host.gauge) {
            host.gauge->setRange(0, int(std::clamp<long long>(maximum, 1, INT_MAX)));
            host.gauge->setValue(0);
            host.gauge->show();
        }
        if (host.runBegins) host.runBegins();
    }
    ~FitBusy() { end(); }

    // The gauge is set when events run: setting it at every step costs more than most steps.
    void advance() { ++advanced_; }
    void letEventsRun()
    {
        if (host_.gauge) host_.gauge->setValue(int(std::min<long long>(advanced_, host_.gauge->maximum())));
        QCoreApplication::processEvents();
    }

    void end()
    {
        if (done_) return;
        done_ = true;
        if (host_.runEnds) host_.runEnds();
        QApplication::restoreOverrideCursor();
        if (host_.breakButton) host_.breakButton->hide();
        if (host_.gauge) host_.gauge->hide();
        --fitRunsUnderWay;
    }

private:
    FitHost& host_;
    bool done_ = false;
    long long advanced_ = 0;
};

// A second run asked for while one is under way (in another form: its own commands are
// unavailable) is refused.
bool refusedUnderRun()
{
    if (!FitRunUnderWay()) return false;
    msg::information(QStringLiteral("Идет подбор параметров: дождитесь его окончания или прервите его."));
    return true;
}

bool closedUnderRun(const FitHost& host) { return host.runClosed && host.runClosed(); }

// A line of a table's result as a sentence of a box.
QString boxSentence(QString text)
{
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

FitHooks hooksOf(FitHost& host, FitBusy& busy)
{
    FitHooks h;
    h.setValue = host.setValue;
    h.compute = host.compute;
    h.advance = [&busy] { busy.advance(); };
    h.yield = [&busy] { busy.letEventsRun(); };
    h.breakFlag = host.breakFlag ? host.breakFlag : &FitBreak;
    return h;
}

const FitOffer* findOffer(const FitHost& host, const QString& name)
{
    for (const FitOffer& o : host.offers)
        if (o.name == name) return &o;
    return nullptr;
}

// A parameter's short name and unit as its table column titles it ("L, м").
std::function<QString(const QString&)> columnLabel(const FitHost& host)
{
    return [&host](const QString& name) {
        const FitOffer* o = findOffer(host, name);
        return o ? o->column : QString();
    };
}

// A failed run's text with the reason after it.
QString failureText(const QString& head, const FitHost& host, const FitOutcome& out, const std::vector<FitRange>& ranges)
{
    const QString details = fit::failureDetails(out, ranges, columnLabel(host));
    return details.isEmpty() ? head : head + u' ' + details;
}

// Only a solution, or a value the user took from the sweep's table, is written into the form:
// a run that found nothing or was broken off leaves the inputs as the user left them.
void finishRun(FitHost& host, const FitOutcome& out)
{
    if (out.found() && host.finish) host.finish(out);
    if (host.ended) host.ended();
}

// The value the user picked in the sweep's table, computed and written back as a solution; one
// the form now refuses (its inputs changed under the table) is not.
void takePickedValue(FitHost& host, const QString& name, double value)
{
    if (host.start) host.start();
    host.setValue(name, value);
    const FitStep step = host.compute();
    FitOutcome out;
    out.end = step.valid ? FitEnd::Found : FitEnd::Exhausted;
    out.violated = !step.valid;
    out.r = step.r;
    out.evaluations = 1;
    out.values = {value};
    finishRun(host, out);
}

}  // namespace

bool FitRunUnderWay() { return fitRunsUnderWay > 0; }

std::optional<FitOutcome> RunParameterFitting(FitHost& host, const QString& requiredText)
{
    if (refusedUnderRun()) return std::nullopt;
    FitParamList.clear();
    for (const FitOffer& o : host.offers)
        TParam1Fm::AddFitParam(o.name, o.begin, o.end, o.step, o.type, o.minimum, o.maximum, o.recommendation);
    return RunParameterFitting(host, *Param1Fm(), requiredText);
}

std::optional<FitOutcome> RunParameterFitting(FitHost& host, TParamGridDialog& dialogRef, const QString& requiredText)
{
    if (refusedUnderRun()) return std::nullopt;
    TParamGridDialog* dialog = &dialogRef;
    if (!requiredText.isEmpty()) dialog->EditR->setText(requiredText);
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;

    const std::vector<FitRange> ranges = dialog->ranges();
    const double target = dialog->target();
    if (const QString problem = fit::checkRanges(ranges); !problem.isEmpty()) {
        msg::error(problem);
        return std::nullopt;
    }
    FitOutcome out;
    {
        if (host.start) host.start();
        FitBusy busy(host, dialog->CountCombinations());
        out = fit::run(ranges, target, hooksOf(host, busy));
    }
    finishRun(host, out);
    if (closedUnderRun(host)) return out;
    if (out.end == FitEnd::Exhausted) msg::information(failureText(fit::fitFailedText(), host, out, ranges));
    else if (out.end == FitEnd::Broken) msg::information(boxSentence(fit::fitBrokenText(out, ranges, columnLabel(host))));
    return out;
}

std::optional<FitRange> StoredSweepRange(const FitHost& host, const FitOffer& offer)
{
    // The detail rows follow the first master row of the form's code.
    static const QString master = QStringLiteral("(SELECT Kod FROM parpod0 WHERE KodTip = ? ORDER BY Kod LIMIT 1)");
    std::optional<FitRange> range;
    if (offer.table == 1) {
        QSqlQuery q = db::query(QStringLiteral("SELECT Shag FROM sparpod1 WHERE Kod0 = ") + master
                                    + QStringLiteral(" AND Param = ? ORDER BY Kod LIMIT 1"),
                                {host.formCode, offer.name});
        if (q.next()) {
            const auto [pmin, pmax] = host.soilRange ? host.soilRange() : std::pair<double, double>{0, 0};
            range = offer.ownBounds ? FitRange{offer.name, num::parseOr(offer.begin, 0), num::parseOr(offer.end, 0),
                                               q.value(0).toDouble()}
                                    : FitRange{offer.name, pmax, pmin, q.value(0).toDouble()};
        }
    } else {
        const QString table = offer.table == 3 ? QStringLiteral("iparpod1") : QStringLiteral("rparpod1");
        QSqlQuery q = db::query(QStringLiteral("SELECT BValue, EValue, Shag FROM ") + table
                                    + QStringLiteral(" WHERE Kod0 = ") + master
                                    + QStringLiteral(" AND Param = ? ORDER BY Kod LIMIT 1"),
                                {host.formCode, offer.name});
        if (q.next())
            range = FitRange{offer.name, q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
    }
    if (!range)
        msg::error(QStringLiteral("Параметр \"%1\" в таблице параметров не найден.").arg(offer.name));
    return range;
}

std::optional<FitOutcome> RunParameterSweep(FitHost& host, const QString& name, double target, bool withTable)
{
    if (refusedUnderRun()) return std::nullopt;
    const FitOffer* offer = findOffer(host, name);
    if (!offer) {
        msg::error(QStringLiteral("Параметр \"%1\" в таблице параметров не найден.").arg(name));
        return std::nullopt;
    }
    std::optional<FitRange> range = StoredSweepRange(host, *offer);
    if (!range) return std::nullopt;
    if (host.adjustRange) host.adjustRange(*range);
    // A stored step below 0 is refused as the ranges dialog refuses it, before the run.
    QString problem = ParPodRowError(offer->table, range->name, range->begin, range->end, range->step);
    if (problem.isEmpty()) problem = fit::checkRanges({*range});
    if (!problem.isEmpty()) {
        msg::error(problem);
        return std::nullopt;
    }

    const std::vector<FitHost::SweepColumn> extra = host.sweepColumns ? host.sweepColumns(name)
                                                                       : std::vector<FitHost::SweepColumn>{};
    // A table whose rows would not fit the memory is refused before the run: the count is known.
    if (const QString many = withTable ? SweepTableTooLong(offer->name, fit::valueCount(*range), int(extra.size())) : QString();
        !many.isEmpty()) {
        if (host.ended) host.ended();  // what asking for the columns set
        msg::error(many);
        return std::nullopt;
    }
    QStringList titles;
    fit::SweepRows table(int(extra.size()));
    TDiagForm* diag = withTable ? DiagForm() : nullptr;
    if (diag) {
        diag->Memo1->clear();
        titles << offer->column;
        diag->Memo1->appendPlainText(offer->legend);
        for (const auto& c : extra) {
            titles << c.title;
            diag->Memo1->appendPlainText(c.legend);
        }
        titles << host.resultColumn;
        diag->Memo1->appendPlainText(host.resultLegend);
    }
    FitOutcome out;
    {
        if (host.start) host.start();
        FitBusy busy(host, fit::valueCount(*range));
        FitHooks hooks = hooksOf(host, busy);
        if (!extra.empty())
            hooks.rowCells = [&extra] {
                QStringList cells;
                for (const auto& c : extra) cells << c.cell();
                return cells;
            };
        out = fit::sweep(*range, target, hooks, diag ? &table : nullptr);
    }
    finishRun(host, out);
    if (closedUnderRun(host)) return out;
    if (diag) {
        diag->setWindowTitle(QStringLiteral("Подбор параметра \"%1\".").arg(name));
        // The window is asked for first: the desktop takes it in while the table and the chart
        // fill, and it paints them whole when it is shown.
        diag->setWindowModality(Qt::ApplicationModal);
        diag->show();
        diag->FillResults(titles, std::move(table));
        diag->lblItog->setText(out.found()                 ? QStringLiteral("подбор параметра успешен.")
                               : out.end == FitEnd::Broken ? fit::sweepBrokenText(out, *range, offer->column)
                                                           : QStringLiteral("подбор параметра неудачен."));
        diag->exec();
        if (const std::optional<double> picked = diag->pickedValue()) takePickedValue(host, name, *picked);
    } else if (out.end == FitEnd::Exhausted) {
        const QString text = failureText(fit::sweepFailedText(name), host, out, {*range});
        if (host.sweepFailureIsError) msg::error(text);
        else msg::information(text);
    } else if (out.end == FitEnd::Broken) {
        msg::information(boxSentence(fit::sweepBrokenText(out, *range, offer->column)));
    }
    return out;
}

QString SweepTableTooLong(const QString& name, long long count, int cellColumns)
{
    const qsizetype most = fit::SweepRows::mostRows(cellColumns);
    if (count <= most) return {};
    return QStringLiteral("Ошибка. Подбор параметра \"%1\" с выводом данных проверил бы значений: %2, а таблица подбора "
                          "вмещает не больше %3 строк. Увеличьте шаг параметра или сузьте его диапазон в окне "
                          "«Настройка параметров подбора.»; подбор параметра без вывода данных проверяет любое число "
                          "значений.")
        .arg(name)
        .arg(count)
        .arg(most);
}

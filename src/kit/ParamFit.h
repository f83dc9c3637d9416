#pragma once
// How a calculation form runs parameter fitting and the one-parameter sweeps: it describes
// its fittable parameters and hands over its working values, its computation and its
// write-back; the kit owns the dialogs, the loop, the progress and the messages.
#include "FitEngine.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QProgressBar;
class QWidget;

// One parameter a form offers for fitting.
struct FitOffer {
    // The eight strings of FitParamList.
    QString name, begin, end, step, type = QStringLiteral("double"), minimum, maximum, recommendation;
    // Where its sweep range is stored: 1 soil steps (the range is the soil's, upper bound
    // to lower bound), 2 real ranges, 3 integer ranges.
    int table = 2;
    // Its column title and legend line in the sweep table.
    QString column, legend;
    // Table 1 with the offer's own begin and end in place of the soil's range (a depth whose
    // step is stored with the soils' steps).
    bool ownBounds = false;
};

struct FitHost {
    int formCode = 0;  // KodTip of the stored sweep ranges
    std::vector<FitOffer> offers;
    // Takes the working copies of the inputs at the start of a run.
    std::function<void()> start;
    std::function<void(const QString& name, double value)> setValue;
    std::function<FitStep()> compute;
    // The form's arithmetic alone, without the checks of its conditions: what a checked step is
    // measured against (after start, as setValue and compute).
    std::function<void(const QString& name, double value)> setAlone;
    std::function<FitStep()> computeAlone;
    // Writes the working values back into the fields, shows R (or clears the result when the
    // last step had none) and updates the buttons.
    std::function<void(const FitOutcome&)> finish;
    // After every run, whatever its end (after the write-back of a solution).
    std::function<void()> ended;
    // PMin and PMax of the soil, for parameters of table 1.
    std::function<std::pair<double, double>()> soilRange;
    // Columns a sweep of the named parameter adds between the value and R; none when empty.
    struct SweepColumn {
        QString title, legend;
        std::function<QString()> cell;
        // The input the column shows when it follows the swept one (a depth linked to the length):
        // a step is checked with the cell's value there.
        QWidget* field = nullptr;
        // The cell's value as a number, where the cell writes one as num::general does: a step
        // reads it without writing and parsing the text.
        std::function<double()> number = {};
        // Where that number stands, where the form keeps it (read at every step without a call).
        const double* source = nullptr;
    };
    std::function<std::vector<SweepColumn>(const QString& name)> sweepColumns;
    // Adjusts a stored sweep range before the run (a depth tied to a layer ends above it); none
    // when empty.
    std::function<void(FitRange& range)> adjustRange;

    QProgressBar* gauge = nullptr;     // the bar's Gauge1
    QWidget* breakButton = nullptr;    // the bar's btnBreak
    // The form in the state of a run: `runBegins` as the loop starts (its inputs and the commands
    // that would start a run or change them unavailable), `runEnds` as it ends, before the
    // write-back; `runClosed` tells that the form was closed under the run, whose end then says
    // nothing. Empty: none.
    std::function<void()> runBegins, runEnds;
    std::function<bool()> runClosed;
    bool* breakFlag = nullptr;         // null: FitBreak
    // A sweep without a table and without success says so in an error box (else information).
    bool sweepFailureIsError = false;
    QString resultColumn = QStringLiteral("R, Ом");
    QString resultLegend = QStringLiteral("R, Ом - сопротивление растеканию, Ом");
};

// Whether a fitting or a sweep is under way (in any form): a second one does not start.
bool FitRunUnderWay();

// The fitting button: the dialog with the host's parameters, then the nested search. A
// non-empty required resistance is copied into the dialog. Nothing when it is cancelled.
std::optional<FitOutcome> RunParameterFitting(FitHost& host, const QString& requiredText);
// The same with a dialog that offers its own fixed list (the standard device's TParamFrm).
class TParamGridDialog;
std::optional<FitOutcome> RunParameterFitting(FitHost& host, TParamGridDialog& dialog, const QString& requiredText);

// A sweep of one offered parameter over its stored range until R ≤ target + 0.00001.
// With the table the result dialog follows, without it a failure is reported in a box.
std::optional<FitOutcome> RunParameterSweep(FitHost& host, const QString& name, double target, bool withTable);

// Why a sweep of `count` values with its table of `cellColumns` cells of the form's is refused:
// its rows would not fit the memory (SweepRows::mostRows); empty when they fit.
QString SweepTableTooLong(const QString& name, long long count, int cellColumns);

// The stored range of a parameter of the form (nullopt and the error box when missing).
std::optional<FitRange> StoredSweepRange(const FitHost& host, const FitOffer& offer);

#pragma once
// The fitting-range editor: the stored steps and ranges of the one-parameter sweeps of one
// calculation form, in three grids (soil-resistivity steps, real ranges, integer ranges).
// Rows are only edited and posted; they are never added or deleted here.
#include "FitEngine.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class DbGrid;
class DbNavigator;
class DbTable;
class QLabel;
class QPushButton;

// The parameter caption and the table kind (1 soil steps, 2 real ranges, 3 integer ranges,
// −1 none) that the editor selects when it opens.
extern QString ParPodParam;
extern int ParPodKind;

class TParPodFm : public QDialog {
    Q_OBJECT
public:
    explicit TParPodFm(QWidget* parent = nullptr);

    // The grid and the table of a kind (1..3); null for any other kind.
    DbGrid* gridOf(int kind) const;

    DbGrid *DBGrid1, *DBGrid2, *DBGrid3;
    DbNavigator *DBNavigator1, *DBNavigator2, *DBNavigator3;
    QPushButton *btnClose, *btnHelp;
    // Where a stored range leaves the values the form it was opened from takes, with its inputs as
    // they stand (empty and hidden where none does): such steps of a sweep never give R.
    QLabel* lblLimits;

    // Says it again from the stored rows (on opening and after every post).
    void ShowLimits();

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void locateParameter();
    // The grid's number columns as wide as their widest text ("0,000001" read "0,00000" cut).
    void fitNumberColumns(DbGrid* grid);
    QHash<const DbGrid*, QList<int>> ownWidths_;  // each column's width as the dialog lays it out
    // The form the editor was opened from, when it shows that form's rows, and its field in focus then.
    QPointer<QWidget> form_;  // a TCalcForm
    QPointer<QWidget> formField_;
    // Posts the rows still in edit; false (the dialog stays) when a post is refused.
    bool postEdits();
};

// The dialog of the run, created on first use and freed with the data module.
TParPodFm* ParPodFm();

// Shows the editor for one form (its fitting code) with the row of one parameter selected:
// filters parpod0 to the form, sets ParPodParam and ParPodKind, shows the dialog modally.
// This is the function behind the kit's fit-ranges hook.
void ShowParPodDialog(int formCode, int kind, const QString& paramName);

// What ShowLimits says of one stored range of `param`, given what the form makes of the range's
// values (`verdicts`, as TCalcForm::SweepVerdicts gives them): a line for each condition that
// refuses some, "<param>: 1; 7 .. 8 (<reason>).", empty where the form takes every value.
QString ParPodLimitsLine(const QString& param, const std::vector<double>& values,
                         const std::vector<std::optional<QString>>& verdicts);
// What the form makes of a stored range's values, as ParPodLimitsLine takes it: every value up to
// `most` of them; of a longer range, `most` values spread over it, and between two of them that
// the form takes differently, the values found by halving until the border stands between
// neighbours. `verdicts` answers for a list of values (TCalcForm::SweepVerdicts).
struct ParPodVerdicts {
    std::vector<double> values;
    std::vector<std::optional<QString>> verdicts;
};
using ParPodAsk = std::function<std::vector<std::optional<QString>>(const std::vector<double>&)>;
ParPodVerdicts ParPodRangeVerdicts(const FitRange& range, const ParPodAsk& verdicts, int most = 2000);

// The error text of a range row that a sweep could not run (a step of 0 or below, or one
// the rounding swallows); empty when the row is fine. `begin` and `end` are ignored for kind 1.
QString ParPodRowError(int kind, const QString& param, double begin, double end, double step);
// Before-post check of the three range tables (after the filled-fields check): shows the
// error and refuses the row.
bool ParPodRowCheck(DbTable& table);

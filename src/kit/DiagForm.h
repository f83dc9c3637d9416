#pragma once
// The table and chart of a one-parameter sweep: every value tried with its result, the
// verdict and the legend lines the host writes. The table's rows are plain values (SweepModel.h),
// its columns as wide as their widest texts; closed, the window gives the rows' memory back.
#include "SweepRows.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class LineChart;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QWidget;
class TSweepModel;

class TDiagForm : public QDialog {
    Q_OBJECT
public:
    explicit TDiagForm(QWidget* parent = nullptr);

    // Fills the table with the rows under the titles (one per column) and charts one line per
    // result column, the value's texts along the bottom; rows whose step has no R ("Нарушение
    // условий") are listed but not charted. A chart of more points than its width can show takes,
    // of each stretch of rows at equal steps of the parameter, the same number of points: the rows
    // of the least and the largest value of each line.
    void FillResults(const QStringList& titles, fit::SweepRows rows);
    TSweepModel* model() const { return model_; }
    // The value of the row the user took into the form by a double click (none: closed).
    std::optional<double> pickedValue() const { return picked_; }

    QWidget* Panel1;
    QWidget* Panel3;
    QLabel* lblItog;
    LineChart* Chart1;
    QPlainTextEdit* Memo1;
    QTableView* StringGrid1;
    QSplitter* Splitter1;
    QPushButton *btnClose, *btnHelp;

    // Closed, the table and the chart are emptied and the rows' memory given back.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pickRow(int row);
    void showLastRow();
    void newRowHeader();
    void fitTableWidth(int columns);
    void chartRows(const QStringList& titles);
    TSweepModel* model_;
    std::optional<double> picked_;
};

// The one dialog of the run, created on first use.
TDiagForm* DiagForm();

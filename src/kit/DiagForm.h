#pragma once
// The table and chart of a one-parameter sweep: every value tried with its result, the
// verdict and the legend lines the host writes.
#include <QDialog>
#include <QStringList>
#include <optional>

class LineChart;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableWidget;
class QWidget;

class TDiagForm : public QDialog {
    Q_OBJECT
public:
    explicit TDiagForm(QWidget* parent = nullptr);

    // Fills the table with the list read in rows of n strings (the first row the titles)
    // and charts one line per result column; rows whose last cell is "Нарушение условий"
    // are listed but not charted.
    void FillResults(const QStringList& list, const QString& paramName, int n);
    // The value of the row the user took into the form by a double click (none: closed).
    std::optional<double> pickedValue() const { return picked_; }

    QWidget* Panel1;
    QWidget* Panel3;
    QLabel* lblItog;
    LineChart* Chart1;
    QPlainTextEdit* Memo1;
    QTableWidget* StringGrid1;
    QSplitter* Splitter1;
    QPushButton *btnClose, *btnHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pickRow(int row);
    void fitTableWidth(int columns);
    std::optional<double> picked_;
};

// The one dialog of the run, created on first use.
TDiagForm* DiagForm();

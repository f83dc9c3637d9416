#pragma once
// The multi-parameter fitting dialog: the user moves the parameters a form offers into the
// grid of chosen ones (row 1 the outermost loop), sets their ranges and the required
// resistance.
#include "FitEngine.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;

// Eight strings per offered parameter: name, begin, end, step, "double" or "integer",
// minimum, maximum (empty: none), recommendation.
extern QStringList FitParamList;

class TParam1Fm : public QDialog {
    Q_OBJECT
public:
    explicit TParam1Fm(QWidget* parent = nullptr);

    static void AddFitParam(const QString& name, const QString& begin, const QString& end, const QString& step,
                            const QString& type, const QString& minimum, const QString& maximum,
                            const QString& recommendation);
    // Product over the grid rows of Round(|end − begin| / step) + 1.
    long long CountCombinations() const;
    void UpdateButtons();

    // The grid rows as ranges (after OK every cell is a number) and the target of EditR.
    std::vector<FitRange> ranges() const;
    double target() const;

    // Opens the allowed-resistance dialog; returns its Rдоп text on OK. Installed by the
    // program; without it the button does nothing.
    static inline std::function<std::optional<QString>(QWidget* parent)> allowedResistanceDialog;

    QLineEdit* EditR;
    QToolButton* SpeedButton2;
    QListWidget* ListBox1;
    QTableWidget* StringGrid1;
    QPushButton *btnAdd, *btnDelete, *btnUp, *btnDown;
    QLabel *lblAllowChar, *lblDiapazon, *lblRecom;
    QPushButton *btnOK, *btnCancel, *btnHelp;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetChoice();
    void btnAddClick();
    void btnDeleteClick();
    void moveRow(int delta);
    void refreshInfo();
    int paramIndex(const QString& name) const;  // index of the name's first string in FitParamList
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool rowNamed(int row) const { return !cell(row, 0).isEmpty(); }
    void selectCell(int row, int column);
    bool validate();
};

// The one dialog of the run, created on first use.
TParam1Fm* Param1Fm();

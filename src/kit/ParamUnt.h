#pragma once
// The older fitting dialog of the standard grounding device: a fixed list of seven
// parameters with limits set by the host, and named fitting sets saved and loaded.
#include "FitEngine.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;

// Limits set by the host before it shows the dialog: the soil ranges of the vertical
// electrodes and of the horizontal conductor, the allowed numbers of electrodes.
extern double FitRoVMax, FitRoVMin, FitRoGMax, FitRoGMin;
extern int FitNvMin, FitNvMax;
// The host's arrangement of the electrodes (its ComboRazm); "ряды" leaves the number of
// electrodes out of the offered list.
extern QString FitRazm;

class TParamFrm : public QDialog {
    Q_OBJECT
public:
    explicit TParamFrm(QWidget* parent = nullptr);

    // The seven names, in the order of the offer.
    static QStringList AllParams();
    // Product over the grid rows of Round(|end − begin| / step) + 1.
    long long CountCombinations() const;
    void UpdateButtons();

    // The grid rows as ranges (after OK every cell is a number) and the target of EditR.
    std::vector<FitRange> ranges() const;
    double target() const;

    QLineEdit* EditR;
    QToolButton* SpeedButton2;
    QListWidget* ListBox1;
    QTableWidget* StringGrid1;
    QPushButton *btnAdd, *btnDelete, *btnUp, *btnDown;
    QLabel *lblAllowChar, *lblDiapazon, *lblRecom;
    QPushButton *btnSave, *btnLoad;
    QPushButton *btnOK, *btnCancel, *btnHelp;

public slots:
    void accept() override;
    void btnSaveClick();
    void btnLoadClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetChoice();
    void fillList(const QStringList& names);
    void btnAddClick();
    void btnDeleteClick();
    void moveRow(int delta);
    void refreshInfo();
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool rowNamed(int row) const { return !cell(row, 0).isEmpty(); }
    void selectCell(int row, int column);
    int namedRows() const;
    // Steps 1 and 2 of the checks: EditR and every cell numbers, the cells above 0.
    bool checkNumbers();
    bool checkLimits();
    bool checkSteps();
};

// The dialog of the run, created on first use.
TParamFrm* ParamFrm();

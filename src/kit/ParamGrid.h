#pragma once
// What the two fitting dialogs share: the required resistance, the list of offered
// parameters, the grid of chosen ones (row 1 the outermost loop) with its buttons, the
// info and note panels and the checks of the numbers and steps.
#include "FitEngine.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;

class TParamGridDialog : public QDialog {
    Q_OBJECT
public:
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

protected:
    TParamGridDialog(const QString& name, QWidget* parent);

    // The names offered when the dialog opens.
    virtual QStringList offeredNames() const = 0;
    // Begin, end and step of a parameter when it is added.
    virtual QStringList defaultsOf(const QString& name) const = 0;
    // Whether the parameter of the row takes whole numbers only.
    virtual bool rowInteger(int row) const = 0;
    // Fills the info labels for the current cell.
    virtual void refreshInfo() = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void resetChoice();
    void fillList(const QStringList& names);
    void clearInfo();
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool rowNamed(int row) const { return !cell(row, 0).isEmpty(); }
    void selectCell(int row, int column);
    // EditR and every cell numbers, the cells above 0.
    bool checkNumbers();
    // No step that the rounding swallows.
    bool checkSteps();

    QHBoxLayout* lists_;       // offered list, moves, grid
    QHBoxLayout* buttonRow_;   // stretch, OK, Cancel, Help

private:
    void btnAddClick();
    void btnDeleteClick();
    void moveRow(int delta);
};

#pragma once
// The dialog "Таблицы коэффициентов использования.": the grids of Kivz.DB and KIGZ.DB and
// the curves of the utilisation coefficient against the number of rods.
#include <QDialog>
#include <QList>

#include "LineChart.h"

class DbGrid;
class DbNavigator;
class DbTable;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The points of one curve: the coefficients of a placement and a ratio, by rising count.
// `table` is "Kivz" or "KIGZ".
QList<ChartPoint> KICurvePoints(const QString& table, const QString& placement, double ratio);
// The counts offered in the count column for a placement.
QStringList KICountPickList(const QString& placement);

class TKIForm : public QDialog {
    Q_OBJECT
public:
    explicit TKIForm(QWidget* parent = nullptr);
    // The one dialog of the run (created on first use, gone with the data module).
    static TKIForm* instance();

    void CheckBox1Click();
    void CheckBox2Click();
    // A click in the type list, the placement or the ratio list.
    void SelectionChange();
    void chkAutoClick();
    void btnDiagClick();
    // Builds the curves of the checked types and ratios.
    void BuildCurves();

    QGroupBox *Panel1, *Panel2;
    DbGrid *DBGrid1, *DBGrid2;
    DbNavigator *DBNavigator1, *DBNavigator2;
    QCheckBox *CheckBox1, *CheckBox2;
    LineChart* Chart1;
    QPlainTextEdit* Memo1;
    QListWidget *CheckListBoxZaz, *CheckListBoxOtn;
    QGroupBox* rdgRazm;
    QRadioButton *rbRow, *rbContour;
    QCheckBox* chkAuto;
    QPushButton *btnDiag, *btnClose, *btnHelp;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateCountList(DbGrid* grid);
    int checkedCount(QListWidget* list) const;
    QString placement() const;

    DbTable *kivz_ = nullptr, *kigz_ = nullptr;
    QList<QMetaObject::Connection> watch_;  // DataSource1 / DataSource2 while shown
};

// The global instance (created on first use by TKIForm::instance()).
extern TKIForm* KIForm;

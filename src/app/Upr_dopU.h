#pragma once
// The dialog "Напряжение прикосновения.": the touch-voltage check of a grounding grid with
// vertical electrodes, its report, and the editors of the four tables it reads. The host
// (a grid form) fills the read-only fields before it shows the dialog.
#include "TouchCalc.h"

#include <QDialog>

class DbGrid;
class DbNavigator;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class ReportWriter;
namespace dlg {
class SpinPair;
}

class TUpr_dopF : public QDialog {
    Q_OBJECT
public:
    explicit TUpr_dopF(QWidget* parent = nullptr);
    static TUpr_dopF* instance();

    // The table lookups (see TouchCalc.h).
    static std::optional<double> LookupUprDop(double tv) { return touch::LookupUprDop(tv); }
    static std::optional<double> LookupUprDop1(double tv) { return touch::LookupUprDop1(tv); }
    static std::optional<double> LookupKoefM(double x) { return touch::LookupKoefM(x); }
    static std::optional<double> LookupKoefD(double h) { return touch::LookupKoefD(h); }
    // Decimals of a fill step (0 for 1 or more, else 2 minus the length of its text).
    static int StepDigits(double step);

    void btnScoreClick();
    void btnReportClick();
    void FormActivate();
    void EditIzChange();
    void chkPodsupkaClick();
    void cmbTipPodsupkaChange();
    // The fill steps, within the fill soil's bounds.
    void stepFill(int k, bool up);

    QTabWidget* PageControl1;
    QLineEdit *EditIz, *EditTv, *EditH_, *EditP1_, *EditP2_, *EditP1_P2_, *EditLg_, *EditS_, *EditLv_, *EditC_, *EditRz;
    QPlainTextEdit* MemoTipElectro;
    QCheckBox* chkPodsupka;
    QLabel *lblTipPodsupka, *lblRoPodsupka, *lblRMinMax;
    QComboBox* cmbTipPodsupka;
    QLineEdit* EditRoPodsupka;
    dlg::SpinPair *btnShag1, *btnShag2, *btnShag3;
    QLineEdit *EditUpr_dop, *EditM, *EditB, *EditKp, *EditUz, *EditRz_dop, *EditUpr, *EditIz_max;
    QLabel *lblUz, *lblResult;
    QPushButton *btnScore, *btnReport, *btnClose, *btnHelp;
    DbGrid *gridUprDop, *gridUprDop1, *gridKoefM, *gridKoefD;
    DbNavigator *navUprDop, *navUprDop1, *navKoefM, *navKoefD;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ClearResults();
    void UpdateButtons();
    bool readHost(QLineEdit* edit, const QString& caption, bool positive, double& value);
    touch::Inputs inputs() const;
    void writeReport(ReportWriter& w);

    // The fill soil's range as stored: the message naming a bound or the default stored as a word
    // where a number belongs, empty when there is none (the bounds and the default then NaN).
    QString readFill(double* pdefault = nullptr);
    double fillMin_ = 0, fillMax_ = 0;
    double steps_[3] = {0, 0, 0};
};

// The global instance (created on first use by TUpr_dopF::instance()).
extern TUpr_dopF* Upr_dopF;

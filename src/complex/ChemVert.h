#pragma once
// "Вертикальные химические электроды ERICO.": N chemical electrodes of the length the product
// table offers, each in a column of backfill, by the manufacturer's formula. The main soil and
// the backfill are on two pages; the spacing only places the electrodes in the scheme.
#include "CalcForm.h"
#include "FillSoil.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrameP;
class TSpinButton;

class TChemVertF : public TCalcForm {
    Q_OBJECT
public:
    explicit TChemVertF(QWidget* parent = nullptr);
    int HelpContext() const override { return 120; }

    FillSoil* fill;
    QTabWidget* PageControl2;
    TFrameP *pFrame, *pFrame1;
    QLabel* Image1;
    QGroupBox* GroupBox1;
    QComboBox* cmbDlina;
    QLineEdit *EditD, *EditN, *EditRas;
    TSpinButton *SpinButtonA1, *btnA1, *btnA01, *btnA001;
    QLineEdit* EditVS1;
    QPushButton* btnScore;
    QFrame* PanelRaschet;
    QLineEdit* EditRaschet;

    // The lengths of ChemVert in table order, each item carrying its record's key: the electrode
    // chosen before stays chosen, under the length its record holds now; one gone leaves none
    // chosen and the length missing. The first when the list was empty.
    void FillLengths();
    void ShowCalculationLine();
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override { FillLengths(); }
    // The fitting ranges are kept under their own code, not the saved calculations' 51.
    int FormCode() const override { return 115; }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    QString ReportHeading() const override;
    QString ReportObjectName() const override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

private:
    bool FollowOwnRecords(bool show) override;
    QString missingLength_;  // the electrode chosen whose record is gone
    FillSoil::Values fitSoil_;
    double fitN_ = 0, fitR_ = 0;
};

TChemVertF* ChemVertF();

namespace complex {
void registerChemVertF();
}

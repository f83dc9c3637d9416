#pragma once
// "Стандартное заземляющее устройство в двухслойной земле.": Nв round rods in a row, a closed
// contour or rows, joined by one horizontal conductor at To = 0,5 m, in two-layer soil; one
// rod and the conductor each a table coefficient times the lower layer's resistivity.
#include "CalcForm.h"
#include "StandCalcD.h"
#include "StandCore.h"

class DbGrid;
class DbNavigator;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFrameP_GV;
class TSpinButton;

class TStandFmD : public TCalcForm {
    Q_OBJECT
public:
    explicit TStandFmD(QWidget* parent = nullptr);
    static constexpr int kHelpContext = 700;
    static constexpr int kCode = 701;
    int HelpContext() const override { return kHelpContext; }

    QTabWidget *PageControl1, *PageControl2;
    TFrameP_GV *FrameP_GV1, *FrameP_GV2;
    QLabel* Image1;
    DbGrid *DBGridA, *DBGridB;
    DbNavigator *DBNavigatorA, *DBNavigatorB;
    QLineEdit *EditH, *EditGlub, *EditDlinaV, *EditRasSt, *EditDlinaG;
    TSpinButton *btnH1, *btnH01, *btnH001, *btnLv1, *btnLv01, *btnLv001, *btnRasSt1, *btnRasSt01, *btnRasSt001;
    QComboBox *cmbDiamV, *ComboRazm, *cmbRazmerRyad;
    QLabel *lblRazmerRyad, *lblRangeLv, *lblRangeS, *lblRangeNv;
    QSpinBox* SpinNV;
    QLineEdit *EditP1v_P2v, *EditP1g_P2g, *EditA, *EditRV1, *EditKIV, *EditRV, *EditB, *EditRG1, *EditKIG, *EditRG, *EditR;
    QPushButton* btnScore;
    QPlainTextEdit* Memo1;

    // On from every activation and at the end of every fitting run or sweep; a missing
    // utilisation coefficient is reported only while it is on.
    bool ShowKIMessages = true;

    // The reactions of the layout, the row size, the lengths and the count.
    void ComboRazmChange();
    void FillRowSizes();
    void cmbRazmerRyadChange();
    void SpinNVChange();
    void SpinNVExit();
    void EditDlinaVChange();
    void EditRasStChange();
    void ComputeRatiosAndLg();
    void UpdateRangeLv();
    void UpdateRangeS();
    void UpdateRangeNv();
    void FillDiameters();
    void SyncInstallationRo() override;
    void FillCalcOrder();
    QLineEdit* SpinNVEdit() const;

    // The inputs as numbers (ρ1 and ρ2 as the frames' ρ0), the settings and the row size.
    standcalcd::Inputs readInputs() const;
    stand::RowSize rowSize() const;
    QString layout() const;
    // The lookups the calculation and fitting use; tests may take one away.
    standcalcd::Lookups lookups = standcalcd::Lookups::tables();

    void ButtonFrame1btnKIClick() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnLinkParamClick() override;
    bool ButtonFrame1btnMemoClick() override;
    void ButtonFrame1btnPodborClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    // The main view, the view from the left and the plan; none when the picker was cancelled.
    std::vector<draw::Bitmap> drawSchemeViews(int scale, bool& cancelled);

    // The formula pictures of the methods reference (marks 0 to 2).
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    int FormCode() const override { return kCode; }
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }
    int ReportSteps() const override { return 10; }
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

private:
    QWidget* buildInputs();
    void buildTablePages();
    void declareStored();
    void declareChecks();
    void declareFitting();
    bool userEditing(QWidget* edit, std::initializer_list<TSpinButton*> spins) const;
    // A change of an input: recalculation in automatic mode, else the result cleared.
    void step();
    // The coupling of Lв, S and Nв after the user changed one of them.
    void linkAfterLv();
    void linkAfterS();
    void linkAfterNv();
    void writeLinked(double lv, double s, int nv);
    void writeResults(const standcalcd::Result& r);
    QString countParamName() const;

    stand::Settings settings_;
    int programWrite_ = 0;
    QString chosenDiameter_;
    QString pendingRowB_;  // b of a loaded row size until its a arrives
    // Fitting: the working inputs, the last result, the name swept (linking follows it).
    standcalcd::Inputs fit_;
    standcalcd::Result fitResult_;
    bool fitViolated_ = false;
    QString sweptName_;
};

namespace standard {
void registerStandFmD();
}

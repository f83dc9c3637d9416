#pragma once
// "Стандартное заземляющее устройство.": Nв vertical electrodes in a row, a closed contour
// or rows, joined by one horizontal conductor at the depth To, with one soil and one
// construction for the electrodes and another for the conductor.
#include "CalcForm.h"
#include "StandCalc.h"
#include "StandCore.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFrameP;
class TSpinButton;
class DbTable;

class TStandFrm : public TCalcForm {
    Q_OBJECT
public:
    explicit TStandFrm(QWidget* parent = nullptr);
    static constexpr int kHelpContext = 26;
    static constexpr int kFitCode = 101;
    int HelpContext() const override { return kHelpContext; }

    QTabWidget *PageControl1, *PageControl2, *PageControl3;
    TFrameP *FramePV, *FramePG;
    TfrmSech *frmSechV, *frmSechG;
    QLabel* Image1;
    QPlainTextEdit* Memo2;
    QGroupBox* GroupBox1;  // " Условия "
    QLabel *lblDlinaV, *lblGlub, *lblGlubRange, *lblRazm, *lblRazmerRyad, *lblRasSt, *lblNV;
    QLineEdit *EditDlinaV, *EditGlub, *EditRasSt;
    TSpinButton *btnLv1, *btnLv01, *btnLv001, *btnTo1, *btnTo01, *btnTo001, *btnRasSt1, *btnRasSt01, *btnRasSt001;
    QComboBox *ComboRazm, *cmbRazmerRyad;
    QSpinBox* SpinNV;
    QLabel *lblRangeLv, *lblRangeS, *lblRangeNv;
    QLineEdit *EditRas, *EditDlinaG, *EditRV1, *EditKIV, *EditRV, *EditRG1, *EditKIG, *EditRG, *EditR;
    QPushButton* btnScore;
    QPlainTextEdit* Memo1;

    // On from every activation and at the end of every fitting run; a missing utilisation
    // coefficient is reported only while it is on.
    bool ShowKIMessages = true;

    // The layout handlers.
    void ComboRazmChange();
    void FillRowSizes();
    void SpinNVChange();
    void SpinNVExit();
    void cmbRazmerRyadChange();
    void ComputeTAndLg();
    void UpdateRangeLv();
    void UpdateRangeS();
    void UpdateRangeNv();
    void EditDlinaVChange();
    // A new Lв by the user: the coupling of S, then T, Lг and the step.
    void lengthEdited();
    void EditRasStChange();
    void EditGlubChange();
    void EditGlubExit();
    void ButtonFrame1btnLinkParamClick() override;
    // The bounds of SpinNV for the layout.
    int NvMin() const { return nvMin_; }
    int NvMax() const { return nvMax_; }

    // The inputs as numbers, the settings and the row size; D by the construction's rule.
    standcalc::Inputs readInputs() const;
    stand::RowSize rowSize() const;
    QString layout() const;
    void FillCalcOrder();
    void SyncInstallationRo() override;

    // The inputs as history.DB and the copy buffer keep them: the soil and construction of the
    // electrodes (fields ending in V) and of the conductor (G), and the device.
    struct Side {
        QString grunt, ro, pk, sech, razmer;
        int mode = 0;
    };
    struct Record {
        Side v, g;
        QString dlinaV, glubV, razm, rowSize, rasSt, nv;
    };
    Record record() const;
    void restore(const Record& r);
    static Record recordOf(DbTable& table);

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnKIClick() override;
    void ButtonFrame1btnGruntClick() override;
    // The installation's norms dialog: a recalculation follows only in automatic mode.
    void ButtonFrame1btnMaterialClick() override;
    bool ButtonFrame1btnMemoClick() override;
    void ButtonFrame1btnPodborClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    QLineEdit* SpinNVEdit() const;
    // The main view, the view from the left and the plan; none when the picker was cancelled.
    std::vector<draw::Bitmap> drawSchemeViews(int scale, bool& cancelled);

    // The formula pictures of the methods reference (marks 0 to 4).
    static void DrawFormulaRV1(draw::Bitmap& bm);
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaRG1(draw::Bitmap& bm);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    int FormCode() const override { return kFitCode; }
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }
    int ReportSteps() const override { return 16; }
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

private:
    void buildInputs(QWidget* box);
    void declareFitting();
    bool userEditing(QWidget* edit, std::initializer_list<TSpinButton*> spins) const;
    // A change of an input: recalculation in automatic mode, else the result cleared.
    void step();
    void writeResults(const standcalc::Result& r);
    QString countParamName(bool sweep) const;

    stand::Settings settings_;
    int nvMin_ = 2, nvMax_ = 20;
    int programWrite_ = 0;
    // Fitting: the working inputs, the field that follows a swept length or spacing, the last
    // result.
    standcalc::Inputs fit_;
    standcalc::Result fitResult_;
    bool fitViolated_ = false;
    QString sweptName_;
};

namespace standard {
void registerStandFrm();
}

#pragma once
// "Стандартное заземляющее устройство.": Nв vertical electrodes in a row, a closed contour
// or rows, joined by one horizontal conductor at the depth To, with one soil and one
// construction for the electrodes and another for the conductor.
#include "StandBase.h"
#include "StandCalc.h"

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

class TStandFrm : public TStandBase {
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
    QLabel *lblDlinaV, *lblGlub, *lblGlubRange, *lblRazm, *lblRasSt, *lblNV;
    QLineEdit* EditGlub;
    TSpinButton *btnLv1, *btnLv01, *btnLv001, *btnTo1, *btnTo01, *btnTo001;
    QLineEdit* EditRas;

    // The layout handlers.
    void ComboRazmChange() override;
    void SpinNVChange() override;
    void SpinNVExit() override;
    void cmbRazmerRyadChange() override;
    void ComputeTAndLg();
    void UpdateRangeLv() override;
    void UpdateRangeS() override;
    void UpdateRangeNv() override;
    void EditDlinaVChange() override;
    void EditRasStChange() override;
    void EditGlubChange();
    void EditGlubExit();
    // The bounds of SpinNV for the layout.
    int NvMin() const { return nvMin_; }
    int NvMax() const { return nvMax_; }

    // The inputs as numbers, the settings and the row size; D by the construction's rule. From
    // the values a condition reads (the fields as they stand by default).
    standcalc::Inputs readInputs(const FormValues& v = FormValues()) const;
    void FillCalcOrder() override;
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
    void ButtonFrame1btnGruntClick() override;
    // The installation's norms dialog: a recalculation follows only in automatic mode.
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnPodborClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    bool PopupMenu1Popup() override;
    std::vector<draw::Bitmap> drawSchemeViews(int scale, bool& cancelled) override;

    // The formula pictures of the methods reference (marks 0 to 4).
    static void DrawFormulaRV1(draw::Bitmap& bm);
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaRG1(draw::Bitmap& bm);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ActivateFields() override;
    // A new Lв by the user: the coupling of S, then T, Lг and the step.
    void lengthEdited() override;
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
    void writeResults(const standcalc::Result& r);

    int nvMin_ = 2, nvMax_ = 20;
    // Fitting: the working inputs and the last result.
    standcalc::Inputs fit_;
    standcalc::Result fitResult_;
};

namespace standard {
void registerStandFrm();
}

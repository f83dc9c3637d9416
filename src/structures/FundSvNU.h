#pragma once
// "Железобетонные фундаменты в многослойной земле (2-слойная модель).": Nв reinforced-concrete
// stands of one mark in a row, on a contour or in rows, joined by a horizontal conductor at the
// depth T, in multi-layer soil held twice (the stands' and the conductor's layers, each with its
// own coefficients) and reduced to a two-layer model for each. Arithmetic in FundSvNCalc.
#include "CalcForm.h"
#include "FundParts.h"
#include "FundSvNCalc.h"
#include "LayerGridPair.h"
#include "LayerStore.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TRadioGroup;
class TSpinButton;

class TFundSvNF : public TCalcForm {
    Q_OBJECT
public:
    explicit TFundSvNF(QWidget* parent = nullptr);
    int HelpContext() const override { return 901; }

    // Inputs.
    fund::Catalogue* catalogue;
    DbGrid* DBGrid2;
    DbNavigator* DBNavigator2;
    QPlainTextEdit* MemoStands;
    QLineEdit *EditLv, *EditLo, *EditDst, *EditKb, *EditGlub, *EditRasV;
    QSpinBox* SpinNV;
    TRadioGroup* rdgFormulaDekv;
    QComboBox *ComboRazm, *cmbRazmerRyad;
    QLabel *lblRazmerRyad, *lblRangeLv, *lblRangeS, *lblRangeNv;
    QCheckBox *chkUseGorProv, *chkNoCreateModel;
    TfrmSech* frmSechG;
    TSpinButton *SpinButtonLv1, *SpinButtonLv01, *SpinButtonLv001;
    // Layers and the two models.
    TLayerGridPair* Layers;
    QLabel *lblHe1_v, *lblPe1_v, *lblHe2_v, *lblPe2_v, *lblPe1_Pe2_v, *lblH_T_L_v, *lblPe_Pe2_v, *lblPe_v;
    QLineEdit *EditHe1_v, *EditPe1_v, *EditHe2_v, *EditPe2_v, *EditPe1_Pe2_v, *EditH_T_L_v, *EditPe_Pe2_v, *EditPe_v;
    QLineEdit *EditHe1_g, *EditPe1_g, *EditHe2_g, *EditPe2_g, *EditPe1_Pe2_g, *EditH_T_L_g, *EditPe_Pe2_g, *EditPe_g;
    QLabel *lblSinhrPe1_v, *lblSinhrPe_v, *lblSinhrPe1_g, *lblSinhrPe_g;
    // Results.
    QLineEdit *EditRV1, *EditKIV, *EditRV, *EditLg, *EditRG1, *EditKIG, *EditRG, *EditVS1;
    QPushButton* btnScore;
    QPlainTextEdit* Memo1;  // the calculation order
    QTabWidget* PageControl1;
    QLabel* Image1;

    // The reductions of the two grids (Adjust: thicken the last layer) and their fields.
    void ReduceToTwoLayerModelV(bool adjust);
    void ReduceToTwoLayerModelG(bool adjust);
    const layers::Model& modelV() const { return modelV_; }
    const layers::Model& modelG() const { return modelG_; }
    void ComputeLg();
    void FillRowSizes();
    void ShowRangeLv();
    void ShowRangeS();
    void ShowRangeNv();
    void ShowLinkMarks();
    void SyncInstallationRo() override;
    void WriteCalculationOrder();
    // The inputs of the arithmetic as the form shows them.
    fundsvn::Inputs calcInputs() const;
    double conductorDiameter() const;
    // The full height L of the current stand (0 without one).
    double standHeight() const;

    // Handlers of the user's changes.
    void EditLvChange();
    void EditRasVChange();
    void EditGlubChange();
    void SpinNVChange();
    void ComboRazmChange();
    void cmbRazmerRyadChange();
    void StandChange();
    void rdgFormulaDekvClick();
    void chkNoCreateModelClick();
    void layerAction(LayerAction action);

    void ButtonFrame1btnAutoScoreClick() override;
    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnParPodborClick() override;
    bool ButtonFrame1btnMemoClick() override;
    bool PopupMenu1Popup() override;
    void SweepFrom(QWidget* source, bool withTable);
    QString closeVetoName() const override;

    // The formula pictures of the methods reference, in the order of its marks.
    static void DrawFormulaPe1_v(draw::Bitmap& bm);
    static void DrawFormulaPe2_vByResistivity(draw::Bitmap& bm);
    static void DrawFormulaPe2_vByConductivity(draw::Bitmap& bm);
    static void DrawFormulaPe1_g(draw::Bitmap& bm);
    static void DrawFormulaPe2_gByResistivity(draw::Bitmap& bm);
    static void DrawFormulaPe2_gByConductivity(draw::Bitmap& bm);
    static void DrawFormulaDstByArea(draw::Bitmap& bm);
    static void DrawFormulaDstByPerimeter(draw::Bitmap& bm);
    static void DrawFormulaRV1(draw::Bitmap& bm);
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaRG1(draw::Bitmap& bm);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

    QString ReportHeading() const override { return QStringLiteral("Железобетонные фундаменты в многослойной земле."); }
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void ApplySectionAdvice() override;
    int FormCode() const override { return fundsvn::Tip; }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 17; }
    draw::Bitmap DrawScheme(int scale) override;

private:
    void WriteReportHead(ReportWriter& word, const std::function<void()>& advance);
    void WriteReportModels(ReportWriter& word, const std::function<void()>& advance, bool drawn);
    void WriteReportUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& value);
    QString reportConductorDiameter() const;
    void WritePictureReport(ReportWriter& word, const std::function<void()>& advance);
    void WriteLinearReport(ReportWriter& word, const std::function<void()>& advance);
    void buildModelFields(QWidget* pageV, QWidget* pageG);
    void showModelCaptions();
    // After a change of the inputs: the reductions whose inputs are usable (Adjust = automatic
    // mode), then calculate or clear, the range labels, the marks and the buttons.
    void afterChange(bool stands, bool conductor, bool ranges = true);
    void reduceBoth(bool adjust);
    void thickenLastLayer();
    void updateAllButtons();
    void enableAdviceButtons();
    // Runs `write` as the program's own write: the change handlers keep still.
    void programWrite(const std::function<void()>& write);
    bool writingByProgram() const { return programWrite_ > 0; }
    void applyLinkedS();
    void applyLinkedLv();
    void setCountLimits();
    void showResults(const fundsvn::Result& r);
    layerstore::Inputs storedInputs() const;
    void restoreInputs(const layerstore::Inputs& in, const hist::Values& extra);
    hist::Values extraValues() const;
    void sweepLinkedMove(const QString& name);

    layers::Model modelV_, modelG_;
    fundsvn::Result last_;
    int programWrite_ = 0;
    QMenu* popup_ = nullptr;
    QWidget* popupSource_ = nullptr;
    // The working values of a fitting or sweep.
    struct Fit {
        fundsvn::Inputs in;
        double l = 0, lo = 0;
        int row = 0;
        fundsvn::FitEval eval;
        bool linked = false;
    } fit_;
};

namespace structures {
void registerFundSvNF();
}

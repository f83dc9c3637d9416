#pragma once
// "Горизонтальные электролитические электроды Hakel (2-слойная модель).": N horizontal
// electrolytic electrodes of one product code of HakGoriz.db at the depth of the product's
// vertical part, each in fill, in a row, on a contour or in rows, in multi-layer soil held in
// one layer grid and reduced to a two-layer model for a horizontal electrode. The conductor that
// joins them only chooses the layer of the construction advice and enters the bill of materials.
// Arithmetic in HakGorCalc.
#include "NumberSpin.h"
#include "CalcForm.h"
#include "HakGorCalc.h"
#include "HakelParts.h"
#include "LayerGrid.h"
#include "LayerStore.h"

class DbGrid;
class DbNavigator;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TFrameP;
class TfrmSech;
class TSpinButton;

class THakGorF : public TCalcForm {
    Q_OBJECT
public:
    explicit THakGorF(QWidget* parent = nullptr);
    int HelpContext() const override { return 801; }

    // The product.
    QComboBox* cmbShifrElektrod;
    QPushButton* btnRefreshShifr;
    QLineEdit *EditMaterialElektrod, *EditDe, *EditLe, *EditGlub;
    // The placement and the fill.
    QLineEdit *EditTo, *EditC, *EditRasE, *Edit_dL, *EditDa, *EditLa, *EditLg;
    QComboBox *ComboRazm, *cmbRazmerRyad, *cmbFormula;
    QLabel* lblRazmerRyad;
    TNumberSpin* SpinNe;
    QToolButton* btnParPrNap;
    QLabel *lblRangeLe, *lblRangeS, *lblRangeNe, *lblRangeTo, *lblRangeDa;
    TFrameP* pFrameNap;
    TfrmSech* frmSech1;
    // The layers and the two-layer model.
    TLayerGrid* LayerGrid1;
    QLineEdit *EditHe1, *EditPe1, *EditHe2, *EditPe2, *EditPe1_Pe2, *EditH_T_L, *EditPe_Pe2, *EditPe;
    QLabel *lblSinhrPe1, *lblSinhrPe;
    // The results.
    QLineEdit *EditRe1, *EditKi, *EditVS1, *EditRaschet;
    QPushButton* btnScore;
    QTabWidget *PageControl1, *PageControl3;
    QLabel* Image1;
    DbGrid *DBGridHak, *DBGrid1;
    DbNavigator *DBNavigatorHak, *DBNavigator1;

    // The arithmetic's inputs as the form shows them.
    hakgor::Inputs calcInputs() const;
    const layers::Model& model() const { return model_; }
    void ReduceToTwoLayerModel(bool adjust);
    void FillProductCodes();
    void FillRowSizes();
    void UpdateLaLg();
    void ShowRangeLe();
    void ShowRangeS();
    void ShowRangeN();
    void ShowRangeTo();
    void ShowRangeDa();
    void ShowSyncMark();
    void ShowCalculationLine();
    void SyncInstallationRo() override;

    // Handlers.
    void cmbShifrElektrodChange();
    void ComboRazmChange();
    void cmbRazmerRyadChange();
    void SpinNeChange();
    // Leaving the count: false (with its message) when it is empty or outside the placement's limits.
    bool SpinNeExit();
    void EditRasEChange();
    void Edit_dLChange();
    void EditToChange();
    void EditGlubChange();

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    void ButtonFrame1btnAutoScoreClick() override;
    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    bool PopupMenu1Popup() override;
    void SweepFrom(QWidget* source, bool withTable);
    void setPopupSource(QWidget* source) { popupSource_ = source; }
    QString closeVetoName() const override;

    // The drawers of the methods reference.
    static void DrawFormulaRe1(draw::Bitmap& bm, int variant);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void ApplySectionAdvice() override;
    int FormCode() const override { return hakgor::Tip; }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override;
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }
    QString ReportHeading() const override;

private:
    bool reductionInputsValid() const;
    // After a change: the reduction when its inputs are usable (`reduce`), then calculate or
    // clear, and the buttons.
    void afterChange(bool reduce);
    void afterLayerAction(LayerAction action);
    void enableAdviceButtons();
    void updateLayerButtons();
    void setCountLimits();
    void applyLinkedS();
    bool locateProduct() const;
    bool FollowOwnRecords(bool show) override;
    QString missingCode_;  // the code chosen whose record is gone
    void programWrite(const std::function<void()>& write);
    bool writingByProgram() const { return programWrite_ > 0; }
    void showResult(const hakgor::Result& r);
    layerstore::Inputs storedInputs() const;
    void restoreInputs(const layerstore::Inputs& in);
    void writeReportLinear(ReportWriter& word, const std::function<void()>& advance);
    void writeReportPictures(ReportWriter& word, const std::function<void()>& advance);

    layers::Model model_;
    hakgor::Result last_;
    int programWrite_ = 0;
    bool materialAdvice_ = false;
    QMenu* popup_ = nullptr;
    QWidget* popupSource_ = nullptr;
    bool sweeping_ = false;  // a one-parameter sweep runs
    struct Fit {
        hakgor::Inputs in;
        int row = 0;
        bool sweep = false;
        hakgor::FitEval eval;
    } fit_;
};

namespace hakgororder {
// The picture of r with the divisor L or La, ending in `tail`.
void electrodeFormula(draw::Bitmap& bm, bool byLa, const QString& tail);
// The numerator "La+(La2+16*T2)1/2" of the numbers of r with its squares and 1/2 raised.
QPair<QString, QStringList> rootNumerator(const QString& la, const QString& t);
}

namespace hakgor {
// The fill's Кп in fitting and sweeps.
inline hakel::FillWords FillWords() { return {QStringLiteral("Кпн"), {}}; }
}  // namespace hakgor

namespace complex {
void registerHakGorF();
}

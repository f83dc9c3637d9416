#pragma once
// "Глубинный заземлитель в многослойном грунте.": one deep electrode of length L with its top
// at the depth T in layered soil, R = Pср / (2π·Σ Li/ρi), Pср from Psr.db by T/L and D/L.
#include "CalcForm.h"
#include "DGlubCalc.h"
#include "DeepSoilBox.h"
#include "LayerGrid.h"
#include "LayerStore.h"

class DbGrid;
class DbNavigator;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TSpinButton;

class TDGlubFrm : public TCalcForm {
    Q_OBJECT
public:
    explicit TDGlubFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 107; }

    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;  // conditions of the formula
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    QGroupBox* GroupBox3;  // "Многослойный грунт"
    TLayerGrid* LayerGrid1;
    TfrmSech* frmSech1;
    QLabel *lblDlina, *lblGlub, *lblPsr, *Label10;
    QLineEdit *EditDlina, *EditGlub, *EditPsr, *EditVS1;
    TSpinButton *SpinButtonA1, *SpinButtonA01, *SpinButtonA001;
    TSpinButton *SpinButtonT1, *SpinButtonT01, *SpinButtonT001;
    QPushButton* btnScore;
    TDeepSoilBox* GroupBox2;  // "Параметры грунта"
    QLineEdit *EditRoSr0, *EditRoSr, *EditRoMin0, *EditRoMin;
    QLabel *lblRoSr0, *lblRoSr, *lblRoMin0, *lblRoMin;
    QFrame* PanelRaschet;
    QLabel *Label3, *Label5;
    QLineEdit* EditRaschet;
    QMenu* PopupMenuG;  // PopupMenu1 of L, T and the grid

    // The layer lengths for the current L and T; the grid, the soil parameters, the link.
    void ComputeLayerLengths(bool adjustLastLayer);
    void ShowCalculationLine();
    void SyncInstallationRo() override;
    void ShowSyncMark();
    void EditDlinaChange();
    bool PopupMenu1Popup() override;
    // The popup's items on the field or grid it was opened on.
    void SweepFrom(QWidget* source, bool withTable);
    void setPopupSource(QWidget* source) { popupSource_ = source; }

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void ApplySectionAdvice() override;
    int FormCode() const override { return 107; }
    int ReportSteps() const override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;

private:
    bool lengthInputsValid() const;
    double diameter() const;
    void afterLayerAction(LayerAction action);
    void afterInputChange();
    void updateAll();
    void enableAdviceButtons();
    void addPopupField(QWidget* field);
    QPair<QString, QString> sweepTarget(QWidget* source) const;
    void restore(const layerstore::Inputs& in);
    layerstore::Inputs inputs() const;

    dglub::Lengths lengths_;
    QWidget* popupSource_ = nullptr;
    double fitL_ = 0, fitT_ = 0, fitD_ = 0, fitPsr_ = 0;
    layers::LayerRows fitRows_;
    int fitRow_ = 0;
};

TDGlubFrm* DGlubFrm();

namespace electrodes {
void registerDGlubFrm();
}

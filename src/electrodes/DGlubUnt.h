#pragma once
// "Глубинный заземлитель в многослойном грунте.": one deep electrode of length L with its top
// at the depth T in layered soil, R = Pср / (2π·Σ Li/ρi), Pср from Psr.db by T/L and D/L.
#include "DGlubLayerForm.h"

class QGroupBox;

class TDGlubFrm : public TDGlubLayerForm {
    Q_OBJECT
public:
    explicit TDGlubFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 107; }

    QGroupBox* GroupBox3;  // "Многослойный грунт"

    // The layer lengths for the current L and T; the grid, the soil parameters, the link.
    void ComputeLayerLengths(bool adjustLastLayer);
    void ShowCalculationLine();
    void SyncInstallationRo() override;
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
    void afterLayerAction(LayerAction action);
    void afterInputChange();
    void enableAdviceButtons() override;
    void addPopupField(QWidget* field);
    QPair<QString, QString> sweepTarget(QWidget* source) const;
    void restore(const layerstore::Inputs& in);

    QWidget* popupSource_ = nullptr;
    double fitL_ = 0, fitT_ = 0, fitD_ = 0, fitPsr_ = 0;
    layers::LayerRows fitRows_;
};

TDGlubFrm* DGlubFrm();

namespace electrodes {
void registerDGlubFrm();
}

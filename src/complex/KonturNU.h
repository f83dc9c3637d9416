#pragma once
// "Контурный заземлитель из горизонтальной сетки и вертикальных электродов в многослойной
// земле.": a contour of area S in the soil layers of the grid; the equivalent hemisphere
// r0 = 0,307·√S, each thickness in units of r0 (Ni), ρэ by the layers' sum, R = ρэ/(2π·r0).
#include "KonturCalc.h"
#include "KonturForm.h"
#include "LayerStore.h"

class QGroupBox;
class TLayerGrid;
enum class LayerAction;

class TKonturNF : public TKonturForm {
    Q_OBJECT
public:
    explicit TKonturNF(QWidget* parent = nullptr);
    int HelpContext() const override { return 131; }

    QGroupBox* GroupBox2;  // " Многослойный грунт "
    TLayerGrid* LayerGrid1;
    QLineEdit* EditR0;

    // r0 and the layers' N from S, and ρэ from the layers; the result cleared.
    void UpdatePekv();
    void WriteCalculationOrder() override;
    void SyncInstallationRo() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    // A sweep of the selected layer's cell (ρ0, Кп or H by the selected column).
    void SweepLayerCell(bool withTable);
    QString ReportHeading() const override { return QStringLiteral("Контурный заземлитель в многослойной земле."); }

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnGruntClick() override;

    static void DrawFormulaR0(draw::Bitmap& bm);
    static void DrawFormulaPekvLine1(draw::Bitmap& bm);
    static void DrawFormulaPekvLine2(draw::Bitmap& bm);
    static void DrawFormulaPekvLine3(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ActivateFields() override;
    void AreaChanged() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 7; }

private:
    void layerAction(LayerAction action);
    // With automatic mode on the calculation, else the update of ρэ and the result cleared.
    void autoOrUpdate();
    void showResult(const konturn::Result& r);
    layerstore::Inputs inputs() const;
    void restoreInputs(const layerstore::Inputs& in, bool keepAutomatic);
    layers::LayerRows fitRows_;
    int fitRow_ = 0;
    KonturArea::Values fitArea_;
    konturn::Result fit_;
};

namespace complex {
void registerKonturNF();
}

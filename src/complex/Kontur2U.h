#pragma once
// "Контурный заземлитель из горизонтальной сетки и вертикальных электродов в двухслойной
// земле.": a contour of area S lying in the upper layer of two-layer soil; ρэ by the relative
// depth d = H/√S and the more resistive layer, R = 0,52·ρэ/√S.
#include "KonturCalc.h"
#include "KonturForm.h"
#include "TwoLayerSoil.h"

class TFrameP;
class TSpinButton;

class TKontur2F : public TKonturForm {
    Q_OBJECT
public:
    explicit TKontur2F(QWidget* parent = nullptr);
    int HelpContext() const override { return 130; }

    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    QLineEdit* EditH;
    TSpinButton *SpinButton1, *SpinButton2, *SpinButton3;

    // ρэ from the frames' ρ, H and S; empty unless all four are non-zero numbers.
    void UpdatePekv();
    void WriteCalculationOrder() override;
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    QString ReportHeading() const override { return QStringLiteral("Контурный заземлитель в двухслойной земле."); }

    static void DrawFormulaD(draw::Bitmap& bm);
    static void DrawFormulaPekv_P1Greater(draw::Bitmap& bm);
    static void DrawFormulaB_P1Greater(draw::Bitmap& bm);
    static void DrawFormulaPekv_P1Less(draw::Bitmap& bm);
    static void DrawFormulaB_P1Less(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ActivateFields() override { UpdatePekv(); }
    void AreaChanged() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }

private:
    void showResult(const kontur2::Result& r);
    TwoLayerSoil::Values fitSoil_;
    KonturArea::Values fitArea_;
    double fitH_ = 0;
    kontur2::Result fit_;
};

namespace complex {
void registerKontur2F();
}

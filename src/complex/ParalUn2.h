#pragma once
// "Параллельно уложенные горизонтальные полосовые электроды в двухслойной земле.": N strips
// of length L at the spacing S and the depth To in two-layer soil, R = A·ρ2/(N·k), A of one
// horizontal electrode from gz2land, k of the strips from Kipp.
#include "ParalForm.h"
#include "TwoLayerSoil.h"

class TFrameP;

class TParalFm2 : public TParalForm {
    Q_OBJECT
public:
    explicit TParalFm2(QWidget* parent = nullptr);
    int HelpContext() const override { return 702; }

    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    QLineEdit *EditH, *EditP1_P2, *EditA;
    TSpinButton *btnH1, *btnH01, *btnH001;
    QLabel *lblRangeP1_P2, *lblRangeH;

    // ρ1/ρ2 of the frames' ρ to 3 decimals; empty unless both are positive numbers.
    void UpdateRatio();
    void ShowCalculationLine();
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    QList<DbTable*> pageTables() const override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }
    bool FillPotentials(TKartaFrm& karta) override;
    void drawSchemeSoil(draw::Bitmap& bm, int view, int scale) override;
    int schemeMargin() const override;
    int schemeSectionHeight(int scale) const override;
    bool twoLayerScheme() const override { return true; }

private:
    TwoLayerSoil::Values fitSoil_;
    double fitH_ = 0, fitRatio_ = 0;
    paral::Outcome fitResult_;
};

TParalFm2* ParalFm2();

namespace complex {
void registerParalFm2();
}

#pragma once
// "Параллельно уложенные горизонтальные полосовые электроды.": N strips of length L at the
// spacing S and the depth T in homogeneous soil, R = [ρ/(2πL)·ln(L²/(T·D))]/(N·k), k of the
// strips from Kipp.
#include "ParalForm.h"

class TFrameP;

class TParalFm : public TParalForm {
    Q_OBJECT
public:
    explicit TParalFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 42; }

    TFrameP* pFrame;

    void ShowCalculationLine();
    static void DrawFormulaR1(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    QList<DbTable*> pageTables() const override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }
    bool FillPotentials(TKartaFrm& karta) override;
    void drawSchemeSoil(draw::Bitmap& bm, int view, int scale) override;
    int schemeMargin() const override { return 50; }
    int schemeSectionHeight(int scale) const override;
    bool twoLayerScheme() const override { return false; }

private:
    double fitRo0_ = 0, fitK_ = 0;
    paral::Outcome fitResult_;
};

TParalFm* ParalFm();

namespace complex {
void registerParalFm();
}

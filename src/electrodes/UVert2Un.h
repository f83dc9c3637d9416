#pragma once
// "Вертикальный заземлитель у поверхности двухслойной земли.": one rod from the ground
// surface in two-layer soil, R = ρэ/(2πL)·ln(4L/D) with ρэ = L/(L1/ρ1 + L2/ρ2).
#include "Rod2Form.h"

class TUVert2Fm : public TRod2Form {
    Q_OBJECT
public:
    explicit TUVert2Fm(QWidget* parent = nullptr);
    int HelpContext() const override { return 52; }

    QLabel* Label6;

    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    bool Compute() override;
    FitStep FitCompute() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 7; }
    bool FillPotentials(TKartaFrm& karta) override;
};

// The single instance of the run (created on first use).
TUVert2Fm* UVert2Fm();

namespace electrodes {
void registerUVert2Fm();
}

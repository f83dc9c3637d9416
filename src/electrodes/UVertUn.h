#pragma once
// "Вертикальный заземлитель у поверхности земли.": one rod from the ground surface in
// homogeneous soil, R = ρ/(2πL)·ln(4L/D).
#include "RodForm.h"

// "R = ro/(under)·Ln(4·l/d)" of the rod from the surface, shared with the rod in two-layer and
// multi-layer soil (ρэ there), ending with `tail`.
void DrawSurfaceRodR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                     const QString& l, const QString& d, const QString& tail);

class TUVertFm : public TRodForm {
    Q_OBJECT
public:
    explicit TUVertFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 25; }

    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    bool Compute() override;
    FitStep FitCompute() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    bool FillPotentials(TKartaFrm& karta) override;
};

// The single instance of the run (created on first use).
TUVertFm* UVertFm();

namespace electrodes {
void registerUVertFm();
}

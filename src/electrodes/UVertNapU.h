#pragma once
// "Вертикальный заземлитель у поверхности земли с наполнителем.": one rod from the ground
// surface in a column of fill of diameter Da, R = ρ/(2πL)·[ln(4L/Da) + ρн/ρ·ln(Da/D)].
#include "NapRodForm.h"

class TUVertNapF : public TNapRodForm {
    Q_OBJECT
public:
    explicit TUVertNapF(QWidget* parent = nullptr);
    int HelpContext() const override { return 118; }

    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    int FormCode() const override { return 114; }
    bool Compute() override;
    FitStep FitCompute() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
};

TUVertNapF* UVertNapF();

namespace electrodes {
void registerUVertNapF();
}

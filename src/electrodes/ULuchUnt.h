#pragma once
// "Многолучевой заземлитель у поверхности земли.": n equal rays on the surface of homogeneous
// soil at equal angles, R = ρ/(π·l·n)·[ln(4l/D) − 1 + N(n)].
#include "LuchCalc.h"
#include "RayForm.h"

class TULuchFrm : public TRayForm {
    Q_OBJECT
public:
    explicit TULuchFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 114; }

    QLineEdit* EditN_n;  // N(n)

    void ShowCalculationLine(double d) override;
    draw::StarViews DrawSchemeViews(int scale) override;
    static void DrawFormulaN_n(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    int FormCode() const override { return 110; }
    bool lengthBounds(double&, double&) const override { return false; }
    bool depthBounds(double&, double&) const override { return false; }
    bool Compute() override;
    FitStep FitCompute() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }
};

TULuchFrm* ULuchFrm();

namespace electrodes {
void registerULuchFrm();
}

#pragma once
// "Многолучевой заземлитель в земле.": a star of N equal horizontal rays at the depth T in
// homogeneous soil, R = [ρ/(2πl)·ln(l²/(T·D))]/(N·k), k of the star from Kiluch1.
#include "LuchCalc.h"
#include "RayForm.h"

class TLuchFrm1 : public TRayForm {
    Q_OBJECT
public:
    explicit TLuchFrm1(QWidget* parent = nullptr);
    int HelpContext() const override { return 115; }

    // The utilisation coefficient of the star for any caller, the form closed or not: −1
    // when Kiluch1 has no cell for it.
    static double InterpolateKI(double n, double diam, double dlina);

    void ShowCalculationLine(double d) override;
    draw::StarViews DrawSchemeViews(int scale) override;

protected:
    int FormCode() const override { return 111; }
    bool lengthBounds(double& min, double& max) const override;
    bool depthBounds(double& min, double& max) const override;
    double checkedDepth(double t) const override;
    bool Compute() override;
    FitStep FitCompute() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
};

TLuchFrm1* LuchFrm1();

namespace electrodes {
void registerLuchFrm1();
}

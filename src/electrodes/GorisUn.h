#pragma once
// "Горизонтальный заземлитель в земле.": one horizontal electrode buried at T in homogeneous
// soil, R = ρ/(2πL)·ln(L²/(T·D)).
#include "HorizForm.h"

class TGorizFm : public THorizForm {
    Q_OBJECT
public:
    explicit TGorizFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 19; }

    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    double formulaR(double ro0, double k, double l, double d, double t, double& ro) const override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
};

TGorizFm* GorizFm();

namespace electrodes {
void registerGorizFm();
}

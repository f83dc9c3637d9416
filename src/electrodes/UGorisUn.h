#pragma once
// "Горизонтальный заземлитель на поверхности земли.": one horizontal electrode lying on the
// surface of homogeneous soil, R = ρ/(πL)·ln(2L/D).
#include "HorizForm.h"

class TUGorizFm : public THorizForm {
    Q_OBJECT
public:
    explicit TUGorizFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 23; }

    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    double formulaR(double ro0, double k, double l, double d, double t, double& ro) const override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
};

TUGorizFm* UGorizFm();

namespace electrodes {
void registerUGorizFm();
}

#pragma once
// "Круглая пластина в земле.": a round plate of diameter D laid flat at the depth To in
// homogeneous soil, R = ρ/(4D)·[1 + 2/π·arcsin(D/√(16To² + D²))], for 2To > D.
#include "BuriedDiscForm.h"

class TDKrugFrm : public TBuriedDiscForm {
    Q_OBJECT
public:
    explicit TDKrugFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 16; }

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    bool Compute() override;
    double shapeR(Values& v) const override;
    QString calculationLine() const override;
    QString resultText(double r) const override;
    QString reportDescription() const override;
    void writeFormulaLines(ReportWriter& word) const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
};

namespace electrodes {
void registerDKrugFrm();
}

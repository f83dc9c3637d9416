#pragma once
// "Круглая пластина в земле.": a round plate of diameter D laid flat at the depth To in
// homogeneous soil, R = ρ/(4D)·[1 + 2/π·arcsin(D/√(16To² + D²))], for 2To > D.
#include "ShapeForm.h"

class TDKrugFrm : public TShapeForm {
    Q_OBJECT
public:
    explicit TDKrugFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 16; }

    QLineEdit *EditDiam, *EditGlub;
    QLabel *lblRangeD, *lblRangeT;

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    std::optional<draw::Bitmap> DrawTopView(int scale) override;

protected:
    bool Compute() override;
    double shapeR(Values& v) const override;
    bool valid(const Values& v) const override;
    QString calculationLine() const override;
    QString resultText(double r) const override;
    void linkSizes(int changed, Values& v) override;
    void sweepLink(int changed, Values& v) override;
    void showRanges() override;
    std::vector<int> sweepSizes(int i) const override;
    QString reportDescription() const override;
    void writeFormulaLines(ReportWriter& word) const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
};

namespace electrodes {
void registerDKrugFrm();
}

#pragma once
// "Кольцевой заземлитель в земле.": a ring of diameter D from a conductor of diameter d buried
// at the depth T in homogeneous soil, R = ρ/(2π²D)·ln(4πD²/(dT)), for d < D and D > 2T.
#include "ShapeForm.h"

class TDKolForm : public TShapeForm {
    Q_OBJECT
public:
    explicit TDKolForm(QWidget* parent = nullptr);
    int HelpContext() const override { return 14; }

    QLineEdit *EditDiam, *EditGlub;
    QLabel *lblRangeD, *lblRangeT;

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    std::optional<draw::Bitmap> DrawTopView(int scale) override;

protected:
    double shapeR(Values& v) const override;
    bool valid(const Values& v) const override;
    QString calculationLine() const override;
    void linkSizes(int changed, Values& v) override;
    void sweepLink(int changed, Values& v) override;
    void showRanges() override;
    std::vector<int> sweepSizes(int i) const override;
    QString reportDescription() const override;
    void writeDescription(ReportWriter& word) override;
    void writeFormulaLines(ReportWriter& word) const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
};

namespace electrodes {
void registerDKolForm();
}

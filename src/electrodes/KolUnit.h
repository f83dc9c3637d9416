#pragma once
// "Кольцевой заземлитель у поверхности земли.": a ring of diameter D bent from a conductor of
// diameter d on the surface of homogeneous soil, R = ρ/(π²D)·ln(8D/d), for d < D.
#include "ShapeForm.h"

class TKolForm : public TShapeForm {
    Q_OBJECT
public:
    explicit TKolForm(QWidget* parent = nullptr);
    int HelpContext() const override { return 15; }

    QLineEdit* EditDiam;

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    std::optional<draw::Bitmap> DrawTopView(int scale) override;

protected:
    double shapeR(Values& v) const override;
    bool valid(const Values& v) const override;
    QString calculationLine() const override;
    QString reportDescription() const override;
    void writeDescription(ReportWriter& word) override;
    void writeFormulaLines(ReportWriter& word) const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
};

namespace electrodes {
void registerKolForm();
}

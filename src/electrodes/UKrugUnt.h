#pragma once
// "Круглая пластина на поверхности земли.": a round plate of diameter D on the surface of
// homogeneous soil, R = ρ/(2D).
#include "ShapeForm.h"

class TUKrugFrm : public TShapeForm {
    Q_OBJECT
public:
    explicit TUKrugFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 56; }

    QLineEdit* EditDiam;

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    std::optional<draw::Bitmap> DrawTopView(int scale) override;

protected:
    double shapeR(Values& v) const override;
    QString calculationLine() const override;
    QString reportDescription() const override;
    QString reportFormula() const override;
    QString reportNumbers() const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
    bool FillPotentials(TKartaFrm& karta) override;
};

namespace electrodes {
void registerUKrugFrm();
}

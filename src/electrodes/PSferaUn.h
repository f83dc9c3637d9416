#pragma once
// "Полусферический заземлитель на поверхности земли.": a hemisphere of diameter D whose flat
// face lies in the surface of homogeneous soil, R = ρ/(πD).
#include "ShapeForm.h"

class TPSferaFm : public TShapeForm {
    Q_OBJECT
public:
    explicit TPSferaFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 21; }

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
void registerPSferaFm();
}

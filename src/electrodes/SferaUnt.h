#pragma once
// "Сферический заземлитель в земле.": a sphere of diameter D with its centre at the depth T
// in homogeneous soil, R = ρ/(2πD)·(1 + D/(4T)), for 2T > D.
#include "BuriedDiscForm.h"

class TSferaFrm : public TBuriedDiscForm {
    Q_OBJECT
public:
    explicit TSferaFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 22; }

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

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
void registerSferaFrm();
}

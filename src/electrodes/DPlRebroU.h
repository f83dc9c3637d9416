#pragma once
// "Прямоугольная пластина в земле (поставлена на ребро).": one plate on edge in homogeneous
// soil, R = ρ/(2πa)·[ln(4a/b) + a/(4To)] or with a/(2To), for a < b < 4a and 2To >= a.
#include "EdgePlateForm.h"

class TDPlRebroF : public TEdgePlateForm {
    Q_OBJECT
public:
    explicit TDPlRebroF(QWidget* parent = nullptr);
    int HelpContext() const override { return 17; }

    static void DrawFormulaR(int index, draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    QString rhoText() const override;
    double shapeR(Values& v) const override;
    QString reportDescription() const override;
};

namespace electrodes {
void registerDPlRebroF();
}

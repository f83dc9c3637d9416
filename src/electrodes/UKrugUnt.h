#pragma once
// "Круглая пластина на поверхности земли.": a round plate of diameter D on the surface of
// homogeneous soil, R = ρ/(2D).
#include "SurfaceDiscForm.h"

class TUKrugFrm : public TSurfaceDiscForm {
    Q_OBJECT
public:
    explicit TUKrugFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 56; }

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    double shapeR(Values& v) const override;
    QString reportDescription() const override;
};

namespace electrodes {
void registerUKrugFrm();
}

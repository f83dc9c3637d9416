#pragma once
// "Полусферический заземлитель на поверхности земли.": a hemisphere of diameter D whose flat
// face lies in the surface of homogeneous soil, R = ρ/(πD).
#include "SurfaceDiscForm.h"

class TPSferaFm : public TSurfaceDiscForm {
    Q_OBJECT
public:
    explicit TPSferaFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 21; }

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    double shapeR(Values& v) const override;
    QString reportDescription() const override;
};

namespace electrodes {
void registerPSferaFm();
}

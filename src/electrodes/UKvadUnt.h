#pragma once
// "Квадратная пластина на поверхности земли.": a square plate of side b on the surface of
// homogeneous soil, R = 0,444·ρ/b.
#include "ShapeForm.h"

class TUKvadFrm : public TShapeForm {
    Q_OBJECT
public:
    explicit TUKvadFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 55; }

    QLineEdit* EditB;

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    std::optional<draw::Bitmap> DrawTopView(int scale) override;

protected:
    double shapeR(Values& v) const override;
    QString calculationLine() const override;
    QString reportDescription() const override;
    void writeFormulaLines(ReportWriter& word) const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
};

namespace electrodes {
void registerUKvadFrm();
}

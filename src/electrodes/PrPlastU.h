#pragma once
// "Прямоугольная пластина на поверхности земли.": a plate of width a and length b on the
// surface of homogeneous soil, R = ρ/(πa)·ln(4a/b), for a < b < 4a.
#include "ShapeForm.h"

class TPrPlastF : public TShapeForm {
    Q_OBJECT
public:
    explicit TPrPlastF(QWidget* parent = nullptr);
    int HelpContext() const override { return 20; }

    QLineEdit *EditDlina, *EditShir;
    QLabel *lblRangeB, *lblRangeA;

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    std::optional<draw::Bitmap> DrawLeftView(int scale) override;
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
    QString reportFormula() const override;
    QString reportNumbers() const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
};

namespace electrodes {
void registerPrPlastF();
}

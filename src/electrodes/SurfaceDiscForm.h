#pragma once
// What the hemisphere and the round plate on the surface of homogeneous soil share: one size D
// and R = ρ/(c·D), the calculation line, the report's formula and numbers, the formula
// pictures, the plan and the potentials by D.
#include "ShapeForm.h"

class TSurfaceDiscForm : public TShapeForm {
    Q_OBJECT
public:
    QLineEdit* EditDiam = nullptr;

    std::optional<draw::Bitmap> DrawTopView(int scale) override;

protected:
    // c·D as the formula writes it with letters ("П*") and with numbers ("2*"; a "П" among them is
    // written with the digits the result needs); the plan's
    // dimension at `planX`; `potentialType` names the electrode in the potentials.
    struct Disc {
        QString letters, numbers;
        int planX = 60;
        QString potentialType;
    };
    TSurfaceDiscForm(const Texts& texts, const Disc& disc, QWidget* parent = nullptr);
    QString factorNumbers() const;

    QString calculationLine() const override;
    QString reportFormula() const override;
    QString reportNumbers() const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
    bool FillPotentials(TKartaFrm& karta) override;
    // The methods reference's picture: "R = ρ/(<letters>D), Ом,".
    static void drawLetterFormula(draw::Bitmap& bm, const QString& letters, const QString& tail);

private:
    Disc disc_;
};

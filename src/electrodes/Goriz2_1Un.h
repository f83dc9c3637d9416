#pragma once
// "Горизонтальный заземлитель в двухслойной земле 1.": the horizontal electrode in two-layer
// soil by the second method: ρэ = ρэ/ρ2 · ρ2 with ρэ/ρ2 from the table gz2_1land, put into
// the formula of a buried electrode; its construction gives D.
#include "Goriz2Un.h"

class TGoriz2_1Fm : public TGoriz2Fm {
    Q_OBJECT
public:
    explicit TGoriz2_1Fm(QWidget* parent = nullptr);

    QLabel *Label14, *Label15;
    QLineEdit *EditPe_P2, *EditPe;

    // ρэ/ρ2 for any caller, without the form shown: −1 when the table has no cell.
    static double InterpolatePeP2(double l, double h, double p1p2, double t);

    void UpdateRatio() override;
    void ShowCalculationLine() override;
    static void DrawFormulaR(draw::Bitmap& bm);
    void ButtonFrame1btnNewReportClick() override { Report(true); }

protected:
    goriz2::Outcome evaluate(const Inputs& in) const override;
    void showOutcome(const goriz2::Outcome& o) override;
    void ClearResultExtra() override;
    void writeResult(ReportWriter& word, bool pictures) override;
};

TGoriz2_1Fm* Goriz2_1Fm();

namespace electrodes {
void registerGoriz2_1Fm();
}

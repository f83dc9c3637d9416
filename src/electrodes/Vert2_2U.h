#pragma once
// "Вертикальный заземлитель в двухслойной земле 3.": one rod with its top at the depth T in
// two-layer soil; the layers are replaced by ρэ = L/(L1/ρ1 + L2/ρ2) over the rod and
// R = ρэ/(2πL²)·[L·ln(4L/D) + (L+T)·ln((L+T)/(L+2T)) + T·ln(2T/(L+2T)) − 0,307·L].
#include "Rod2Form.h"

class TVert2_2F : public TRod2Form, public RodDepthFields {
    Q_OBJECT
public:
    explicit TVert2_2F(QWidget* parent = nullptr);
    int HelpContext() const override { return 304; }

    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    QString ReportHeading() const override { return QStringLiteral("Вертикальный заземлитель в двухслойной земле."); }

protected:
    bool Compute() override;
    // The split, ρэ (and T) from the restored texts, even when none of them changed.
    void ActivateFields() override { UpdateDerivedValues(); }
    bool topDepth(double& t) const override;
    void FitStart() override;
    FitStep FitCompute() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 8; }
    bool FillPotentials(TKartaFrm& karta) override;

private:
    double fitT_ = 0;
};

TVert2_2F* Vert2_2F();

namespace electrodes {
void registerVert2_2F();
}

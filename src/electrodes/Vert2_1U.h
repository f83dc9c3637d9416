#pragma once
// "Вертикальный заземлитель в двухслойной земле 2.": one rod buried with its top at To in
// two-layer soil; the layers are replaced by ρэ = L/(L1/ρ1 + L2/ρ2) over the rod and
// R = ρэ/(2πL)·[ln(2L/D) + 0,5·ln((4T+L)/(4T−L))], T = To + L/2.
#include "Rod2Form.h"

class TVert2_1F : public TRod2Form, public RodDepthFields, public RodMinDepthFields {
    Q_OBJECT
public:
    explicit TVert2_1F(QWidget* parent = nullptr);
    int HelpContext() const override { return 53; }

    // T, then the split and ρэ of the rod base.
    void UpdateDerivedValues() override;
    void SpinButtonTDownClick(TSpinButton* sender, double step);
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
    void writeBackInputs() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 8; }
    bool FillPotentials(TKartaFrm& karta) override;

private:
    double fitTo_ = 0, fitT_ = 0;
};

TVert2_1F* Vert2_1F();

// The paragraph on the rod's position between the layers that both forms of the equivalent
// resistivity write: `depth` is the symbol of the top's depth ("To" or "T") and its text.
void WriteRodSplitParagraph(ReportWriter& word, const QString& depthSymbol, const QString& depth, const QString& h,
                            const QString& l, const QString& l1, const QString& l2);

namespace electrodes {
void registerVert2_1F();
}

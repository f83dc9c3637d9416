#pragma once
// "Вертикальный заземлитель в земле.": one rod buried with its top at To in homogeneous
// soil, R = ρ/(2πL)·[ln(2L/D) + 0,5·ln((4T+L)/(4T−L))], T = To + L/2.
#include "Formula.h"
#include "BuriedRodForm.h"

class TDVertFm : public TBuriedRodForm, public RodMinDepthFields {
    Q_OBJECT
public:
    explicit TDVertFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 18; }

    void EditDlinaChange();
    void SpinButtonTDownClick(TSpinButton* sender, double step);
    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    double depthT(double l, double depth) const override { return l / 2 + depth; }
    double rodR(double ro0, double k, double l, double d, double t, double& ro) const override;
    void ActivateFields() override { EditDlinaChange(); }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void writeBackInputs() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }
    bool FillPotentials(TKartaFrm& karta) override;

private:
    double fitTo_ = 0, fitT_ = 0;
};

TDVertFm* DVertFm();

// The formula of the buried rod, shared with the rod in two-layer soil (ρэ there): its picture
// with the symbols, ρ drawn as `ro` with `roMarks`.
void DrawBuriedRodFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& tail);
// The report's paragraph of R: the formula and its line with the values, typed (ρ as the
// Symbol r, subscripted by `roIndex` when given) or as two pictures numbered on from `counter`.
void WriteBuriedRodR(ReportWriter& word, bool pictures, int& counter, const QString& roSymbol,
                     const FormulaMarks& roMarks, const QString& roIndex, const QString& ro, const QString& l,
                     const QString& d, const QString& t, const QString& r);

namespace electrodes {
void registerDVertFm();
}

#pragma once
// "Вертикальный заземлитель в земле 1.": one rod in homogeneous soil with its top at the
// depth T, R = ρ/(2πL²)·[L·ln(4L/D) + (L+T)·ln((L+T)/(L+2T)) + T·ln(2T/(L+2T)) − 0,307·L].
#include "Formula.h"
#include "BuriedRodForm.h"

class TDVertFm1 : public TBuriedRodForm {
    Q_OBJECT
public:
    explicit TDVertFm1(QWidget* parent = nullptr);
    int HelpContext() const override { return 302; }

    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    // The report's heading names the method without the "1" of the list text.
    QString ReportHeading() const override { return QStringLiteral("Вертикальный заземлитель в земле."); }

protected:
    double depthT(double, double depth) const override { return depth; }
    double rodR(double ro0, double k, double l, double d, double t, double& ro) const override;
    void FitStart() override;
    FitStep FitCompute() override;
    void writeBackInputs() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 5; }
    bool FillPotentials(TKartaFrm& karta) override;

private:
    double fitT_ = 0;
};

TDVertFm1* DVertFm1();

// The five-term formula of the rod with its top at T, shared with the rod in two-layer soil
// (ρэ there): its picture with the symbols, ρ drawn as `ro` with `roMarks`.
void DrawTopRodFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& tail);
// The report's paragraph of R: the formula and its line with the values, typed (ρ as the
// Symbol r, subscripted by `roIndex` when given) or as two pictures numbered on from `counter`.
void WriteTopRodR(ReportWriter& word, bool pictures, int& counter, const QString& roSymbol, const FormulaMarks& roMarks,
                  const QString& roIndex, const QString& ro, const QString& l, const QString& d, const QString& t,
                  const QString& r);

namespace electrodes {
void registerDVertFm1();
}

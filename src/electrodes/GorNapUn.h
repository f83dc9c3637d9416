#pragma once
// "Горизонтальный заземлитель в земле с наполнителем.": one horizontal electrode at depth T in
// a band of fill of length La = L + 2·dL and diameter Da,
// R = ρ/(2πX)·[ln(2La/Da) + ln((La + √(La² + 16T²))/(4T)) + ρн/ρ·ln(Da/D)], X = L or La by the
// chosen formula.
#include "FillSoil.h"
#include "HorizForm.h"

class QComboBox;
class QToolButton;

class TGorNapFm : public THorizForm, public FillOverhangFields {
    Q_OBJECT
public:
    explicit TGorNapFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 116; }

    TFrameP* pFrame1;
    QTabWidget* PageControl2;
    QLabel* lblDa;
    QLineEdit* EditDa;
    TSpinButton *SpinButton5, *SpinButton6;
    QToolButton* btnParPrNap;
    QLabel* lblFormulaChoice;
    QComboBox* cmbFormula;

    // La = L + 2·dL ("0.###"), empty while L or dL is no positive number.
    void Edit_dLChange();
    void ShowCalculationLine(double d) override;
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    // The methods reference: index 1 divides by L, any other by La.
    static void DrawFormulaR(draw::Bitmap& bm, int index);

protected:
    int FormCode() const override { return 112; }
    bool Compute() override;
    double formulaR(double, double, double, double, double, double&) const override { return 0; }
    void ApplySectionAdvice() override;
    void ClearResultExtra() override;
    bool FillPotentials(TKartaFrm&) override { return false; }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void writeBackInputs() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

private:
    static Texts formTexts();
    bool byLa() const;
    QString halfLengthsName(bool sweep) const;
    FillSoil* fill_;
    FillSoil::Values fitSoil_;
    double fitDL_ = 0, fitDa_ = 0, fitLa_ = 0;
};

TGorNapFm* GorNapFm();

namespace electrodes {
void registerGorNapFm();
}

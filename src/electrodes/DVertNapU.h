#pragma once
// "Вертикальный заземлитель в земле с наполнителем.": one rod buried with its top at To in
// a column of fill of diameter Da that overhangs it by dL at each end (La = L + 2·dL),
// R = ρ/(2πL)·[ln(2La/Da) + 0,5·ln((4T+La)/(4T−La)) + ρн/ρ·ln(Da/D)], T = To + L/2.
#include "NapRodForm.h"

class TDVertNapF : public TNapRodForm,
                   public RodDepthFields,
                   public RodMinDepthFields,
                   public FillOverhangFields {
    Q_OBJECT
public:
    explicit TDVertNapF(QWidget* parent = nullptr);
    int HelpContext() const override { return 117; }

    // T and La follow L, To and dL.
    void EditDlinaChange();
    void Edit_dLChange();
    void SpinButtonTDownClick(TSpinButton* sender, double step);
    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    int FormCode() const override { return 113; }
    bool Compute() override;
    void ActivateFields() override { EditDlinaChange(); }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void writeBackInputs() override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

private:
    static QString halfLengthsName() { return QStringLiteral("Разность полудлин, м"); }
    double fitTo_ = 0, fitT_ = 0, fitDL_ = 0, fitLa_ = 0;
};

TDVertNapF* DVertNapF();

namespace electrodes {
void registerDVertNapF();
}

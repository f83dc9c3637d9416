#pragma once
// "Вертикальный заземлитель в насыпном грунте.": one rod from the ground surface in the
// middle of a pit of radius r backfilled with a soil of resistivity ρн, dug in the main soil,
// R = 1/(2πL)·[ρн·ln(4L/D) + 0,5·(ρ − ρн)·ln((√(L² + r²) + L)/(√(L² + r²) − L))].
#include "FillSoil.h"
#include "RodForm.h"

class QCheckBox;
class QTabWidget;

class TVertNasF : public TRodForm {
    Q_OBJECT
public:
    explicit TVertNasF(QWidget* parent = nullptr);
    int HelpContext() const override { return 102; }

    TFrameP* pFrame1;
    QTabWidget* PageControl1;
    QWidget *TabSheet3, *TabSheet4;
    QLabel* lblRadius;
    QLineEdit* EditRadius;
    TSpinButton *SpinButton1, *SpinButton2, *SpinButton3;
    // Read by the scheme alone: neither saved nor copied.
    QCheckBox* chkFormaEllipse;

    void ShowCalculationLine(double d) override;
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;
    bool PopupMenu1Popup() override;
    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;

protected:
    int FormCode() const override { return 102; }
    bool Compute() override;
    void ApplySectionAdvice() override;
    bool FillPotentials(TKartaFrm&) override { return false; }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void writeBackInputs() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

private:
    static QString lengthName() { return QStringLiteral("Длина заземлителя, м"); }
    static QString radiusName() { return QStringLiteral("Радиус выемки котлована, м"); }
    FillSoil* fill_;
    FillSoil::Values fitSoil_;
    double fitR_ = 0;
};

TVertNasF* VertNasF();

namespace electrodes {
void registerVertNasF();
}

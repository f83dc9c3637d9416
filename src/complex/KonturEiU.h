#pragma once
// "Контурный заземлитель в земле с непрерывным изменением удельного сопротивления по
// глубине.": a contour of area S in soil whose resistivity changes with depth at the rate k;
// an equivalent hemisphere r0 = 0,307·√S, ρэ with the exponential integral of ei.db (shown
// and edited on its own page), R = ρэ/(2π·r0).
#include "KonturCalc.h"
#include "KonturForm.h"

class DbGrid;
class DbNavigator;
class QGroupBox;
class TFrameP;
class TSpinButton;

class TKonturEiF : public TKonturForm {
    Q_OBJECT
public:
    explicit TKonturEiF(QWidget* parent = nullptr);
    int HelpContext() const override { return 132; }

    TFrameP* pFrame;
    QLineEdit* EditK;
    TSpinButton *btnK01, *btnK001, *btnK0001;
    QLineEdit* EditR0;
    QWidget* TabSheet2;
    DbNavigator* DBNavigator1;
    DbGrid* DBGrid1;
    QGroupBox* GroupBox1;

    // The value of ei.db at x, or −1 when the table does not bracket x.
    static double InterpolateEi(double x);
    // r0 and ρэ from the frame's ρ, k and S; both empty unless all three are non-zero numbers.
    void UpdatePekv();
    void WriteCalculationOrder() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    QString ReportHeading() const override
    {
        return QStringLiteral("Контурный заземлитель в земле с непрерывным изменением удельного сопротивления по глубине.");
    }

    static void DrawFormulaR0(draw::Bitmap& bm);
    static void DrawFormulaPekv(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void AreaChanged() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 7; }

private:
    void showResult(const konturei::Result& r);
    double fitRo0_ = 0, fitKp_ = 0, fitK_ = 0;
    KonturArea::Values fitArea_;
    konturei::Result fit_;
    bool fitComputed_ = false;
};

namespace complex {
void registerKonturEiF();
}

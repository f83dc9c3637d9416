#pragma once
// "Симметрично размещенные наклонные электроды у поверхности земли.": N electrodes of length L
// driven from one point at the surface of homogeneous soil at equal angles in plan;
// R = ρ/(2πNL) · [ln(2L/D) + An].
#include "NaklCalc.h"
#include "RayStar.h"
#include "RodForm.h"

class DbGrid;
class DbNavigator;
class QTabWidget;
class TCountEdit;

class TNaklForm : public TRodForm {
    Q_OBJECT
public:
    explicit TNaklForm(QWidget* parent = nullptr);
    int HelpContext() const override { return 403; }

    QTabWidget* PageControl1;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    QLabel *lblN, *lblRangeN, *lblAn;
    TCountEdit* SpinN;
    QLineEdit* EditAn;

    void ShowCalculationLine(double d) override;
    void ButtonFrame1btnSpecifikationClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    draw::StarViews DrawSchemeViews(int scale);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    bool FillPotentials(TKartaFrm&) override { return false; }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }

private:
    static Texts naklTexts();
    int fitN_ = 0;
    double fitAn_ = 0;
};

TNaklForm* NaklForm();

namespace complex {
void registerNaklForm();
}

/*
 * Declares the rail network form, a TNaturalForm whose overrides supply its calculation, fitting
 * and report, and whose static drawers can be registered by name without a form object. The widget
 * pointers are public and filled by the constructor, while the numbers used for fitting stay
 * private.
 */
#pragma once
// "Рельсовая сеть.": a rail network used as a natural grounding device, rails on wooden
// sleepers over ballast, roadbed and soil: Rп of one kilometre of track and R = Rп/L.
#include "NaturalForm.h"

class QPlainTextEdit;
class TSpinButton;

class TGDPolFrm : public TNaturalForm {
    Q_OBJECT
public:
    explicit TGDPolFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 105; }

    QLabel *Label1, *Label2, *Label3, *Label4, *Label7, *Label8, *lblRangePsh, *lblRangePb, *lblRangeHp, *lblRangePp,
        *Label11;
    QLineEdit *EditPsh, *EditPb, *EditHp, *EditPp, *EditL, *EditRp;
    TSpinButton *spnBtn10000, *spnBtn1000, *spnBtn100, *spnBtn10, *SpinButton16, *SpinButton19, *SpinButton20;
    TSpinButton *spnBtn1, *spnBtn01, *spnBtn001, *SpinButton24, *SpinButton25, *SpinButton28;
    TSpinButton *SpinButton1, *SpinButton2, *SpinButton3;
    QLabel* LabelHelp;
    QPlainTextEdit* Memo2;

    void FillCalcOrder();
    QString ReportObjectName() const override { return QStringLiteral("рельсовую сеть"); }
    QString ReportHeading() const override { return QStringLiteral("Рельсовая сеть."); }

    static void DrawFormulaRp(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    int FormCode() const override { return 105; }
    bool Compute() override;
    void ClearResultExtra() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 8; }

private:
    // Working copies for fitting, in the units of the fields. fitRp_ is an output of the last
    // FitCompute that reached ComputeR, so a step turned down as violated leaves the earlier value
    // in it.
    double fitPsh_ = 0, fitPb_ = 0, fitHp_ = 0, fitPp_ = 0, fitL_ = 0, fitRp_ = 0;
};

TGDPolFrm* GDPolFrm();

namespace structures {
void registerGDPolFrm();
}

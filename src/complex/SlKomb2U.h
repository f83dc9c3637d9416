#pragma once
// "Сложный комбинированный заземлитель в двухслойной земле.": a horizontal grid in the upper
// layer of two-layer soil with vertical electrodes along its perimeter; Rз by the generalized
// parameter Q and the coefficients of the range of ρ1/ρ2.
#include "KonturForm.h"
#include "SlKomb2Calc.h"
#include "TwoLayerSoil.h"

class TFrameP;
class TSpinButton;

class TSlKomb2F : public TKonturForm {
    Q_OBJECT
public:
    explicit TSlKomb2F(QWidget* parent = nullptr);
    int HelpContext() const override { return 301; }

    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    QLineEdit *EditH, *EditT, *EditL, *EditLv;
    QLineEdit *EditP1_P2, *EditQ, *EditA_Lv, *EditL_RootS;
    QLabel *lblP1_P2, *lblQ, *Label22, *Label26;
    QLabel *lblRangeH, *lblRangeT, *lblRangeS, *lblRangeL, *lblRangeLv, *lblRangeA;
    QPushButton *btnModel, *btnUpr_dop, *Button1;

    // The derived fields, lblQ and the six range labels from the inputs as they stand.
    void UpdateDerivedValues();
    void UpdateRangeLabels();
    void WriteCalculationOrder() override;
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;
    void btnModelClick();
    void btnUpr_dopClick();
    void Button1Click();

    static void DrawFormulaQLowRatio(draw::Bitmap& bm);
    static void DrawFormulaQMidRatio(draw::Bitmap& bm);
    static void DrawFormulaQHighRatio(draw::Bitmap& bm);
    static void DrawFormulaB1(draw::Bitmap& bm);
    static void DrawFormulaB2(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ActivateFields() override { UpdateDerivedValues(); }
    void AreaChanged() override {}
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 8; }

private:
    QLineEdit* addInput(const QString& name, const QString& text, const QString& labelName, const QString& label,
                        QLabel*& range, const QString& rangeName, const QString& hint, const std::vector<double>& steps,
                        std::optional<std::pair<double, double>> bounds);
    slkomb2::RangeLabels::Fields rangeFields() const;
    slkomb2::Inputs inputs() const;
    // The order's and the reports' values for the ratio as shown.
    slkomb2::Quoted quoted() const;
    slkomb2::RangeLabels ranges_;
    slkomb2::Inputs fit_;
    slkomb2::Result fitResult_;
    bool fitOk_ = false;
};

namespace complex {
void registerSlKomb2F();
}

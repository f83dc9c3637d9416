/*
 * Declares the form for an ore body serving as an earth electrode, which plugs into the
 * TNaturalForm base by overriding its steps for computing, enabling fields, fitting, sweeping and
 * reporting. Handlers for the two radio groups and for edits of L and A sit beside those
 * overrides. RudForm() hands out the form, and registerRudForm() is one of the calls made by
 * registerForms().
 */
#pragma once
// "Рудное месторождение.": an ore deposit of industrial scale used as a natural grounding
// device, a vein of length L and width A or a lens of diameter D.
#include "NaturalForm.h"
#include "RudCalc.h"

class TRadioGroup;
class TSpinButton;

class TRudForm : public TNaturalForm {
    Q_OBJECT
public:
    explicit TRudForm(QWidget* parent = nullptr);
    int HelpContext() const override { return 121; }

    // None of these pointers has an initialiser, so each is indeterminate until the constructor
    // assigns it and must not be read earlier.
    TRadioGroup *rdgVid, *rdgCondition;
    QLabel *lblL, *lblA, *lblD, *lblRangeL, *lblRangeA;
    QLineEdit *EditL, *EditA, *EditD;
    TSpinButton *SpinButtonL10, *SpinButtonL1, *SpinButtonL01, *SpinButtonA10, *SpinButtonA1, *SpinButtonA01,
        *SpinButtonD10, *SpinButtonD1, *SpinButtonD01;

    bool vein() const;
    rud::Condition condition() const;
    void rdgVidClick();
    void rdgConditionClick();
    void EditLChange();
    void EditAChange();
    void UpdateRangeL();
    void UpdateRangeA();
    void FillCalcOrder();
    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnPodborClick() override;
    QString ReportObjectName() const override { return QStringLiteral("естественный заземлитель"); }

    // Being static, these need no form: they can be passed on as plain function pointers.
    static void DrawFormulaRZhila(draw::Bitmap& bm);
    static void DrawFormulaRLinza(draw::Bitmap& bm);

protected:
    int FormCode() const override { return 116; }
    bool Compute() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 7; }

private:
    // L and A as numbers above 0, or false (silently).
    bool sizes(double& l, double& a) const;
    void linkFromL();
    void linkFromA();
    void afterUserChange(bool lengthChanged);

    bool sweeping_ = false;
    double fitL_ = 0, fitA_ = 0, fitD_ = 0;
};

TRudForm* RudForm();

namespace structures {
void registerRudForm();
}

#pragma once
// "Сетка из горизонтальных электродов в земле.": Nг × Nв cells of length A and width B in
// homogeneous soil, without vertical electrodes; R = 0,444·ρ/√S + ρ/L. Its model may come
// from the grounding device constructor (a square grid).
#include "HorGridForm.h"
#include "ZuModelCalc.h"

#include <functional>
#include <optional>

class TCountEdit;

class TSet1_Frm : public THorGridForm {
    Q_OBJECT
public:
    explicit TSet1_Frm(QWidget* parent = nullptr);
    int HelpContext() const override { return 27; }

    QLabel* Image1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label8, *Label9;
    QLineEdit *EditDlina, *EditShir, *EditS, *EditL;
    TSpinButton *btnL10, *btnL1, *btnL01, *SpinButton1, *SpinButton2, *SpinButton3;
    TCountEdit *SpinKolGor, *SpinKolVert;
    QPushButton* btnModel;

    // S and L from the inputs, emptied while an input is missing.
    void UpdateGridSizes();
    void ShowCalcOrder();
    void btnModelClick();
    void ButtonFrame1btnViewSchemaClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    static void DrawFormulaR(draw::Bitmap& bm);

    // The constructor in its grid mode; tests put their own model here.
    static std::function<std::optional<zu::ModelTexts>()> ShowModel;

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override { UpdateGridSizes(); }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 7; }
    QString ReportHeading() const override;

private:
    double fitA_ = 0, fitB_ = 0;
    int fitNg_ = 1, fitNv_ = 1;
};

TSet1_Frm* Set1_Frm();

namespace grids {
void registerSet1_Frm();
}

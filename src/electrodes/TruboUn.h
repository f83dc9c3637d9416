#pragma once
// "Трубопровод в земле.": a bare metal pipeline laid at T in homogeneous soil,
// R = ρ/(πL)·ln(L/√(T·D)), its diameter from the pipe list of truboprov.
#include "HorizForm.h"

class QComboBox;
class TSizeList;

class TTruboFm : public THorizForm {
    Q_OBJECT
public:
    explicit TTruboFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 31; }

    QLabel* Label1;
    QComboBox* cmbDiam;
    TSpinButton *SpinButtonA100, *SpinButtonA10, *SpinButton2, *SpinButton3;

    double diameter() const override;
    QString diameterText() const override;
    // "( L > D )" while the pipe list holds a positive number.
    void UpdateRangeLabelL() override;
    // The sizes of truboprov; keeps the pipe chosen by its record, else the first.
    void FillDiameters();
    // The link (a pipe wider than the pipeline lengthens it), then the automatic step.
    void cmbDiamChange();
    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    QString ReportHeading() const override { return QStringLiteral("Металлический неизолированный трубопровод в земле."); }

    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnMaterialClick() override;
    bool PopupMenu1Popup() override;

protected:
    double formulaR(double ro0, double k, double l, double d, double t, double& ro) const override;
    void ActivateFields() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    QString ReportObjectName() const override { return QStringLiteral("трубопровод"); }
    int schemeLengthOffset(int scale) const override;
    bool FillPotentials(TKartaFrm&) override { return false; }

private:
    TSizeList* diameters_ = nullptr;
};

TTruboFm* TruboFm();

namespace electrodes {
void registerTruboFm();
}

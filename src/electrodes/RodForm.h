#pragma once
// What the forms of one vertical rod in homogeneous soil share on top of the skeleton: the
// soil, construction and installation frames, the length L with its spin buttons, the
// result with the calculate and potentials buttons, the conditions box, the calculation
// panel, the usual stored inputs and the three fitted parameters (L, K, ρ0).
#include "CalcForm.h"

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrameP;
class TSpinButton;

class TRodForm : public TCalcForm {
    Q_OBJECT
public:
    TFrameP* pFrame;
    TfrmSech* frmSech1;
    QFrame* Panel2;
    QLabel* Image1;
    QLabel* lblDV;
    QLineEdit* EditDlina;
    TSpinButton *SpinButtonA1, *SpinButtonA01, *SpinButtonA001;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnPotencial;
    QGroupBox* GroupBox1;
    QFrame* PanelRaschet;
    QLabel *lblFormula, *lblOrder;
    QLineEdit* EditRaschet;

    // D by the form's rule: EditDiam for strip and angle, the size otherwise.
    double diameter() const;
    // The calculation line from the shown texts and the design diameter.
    virtual void ShowCalculationLine(double d) = 0;

protected:
    struct Texts {
        QString caption, picture, lengthLabel, formula, formulaName, orderName, panelName;
        QStringList conditions;
        int code = 0;
        QString defaultName;
        // False for the forms that declare their soils themselves (two layers): pFrame is
        // then not declared, stored or fitted here, nor the construction stored.
        bool ownSoil = true;
    };
    explicit TRodForm(const Texts& texts, QWidget* parent = nullptr);

    // A row of the inputs grid below L: label, field and its three spin buttons (may be null).
    int addInputRow(QLabel* label, QWidget* field, TSpinButton* s1 = nullptr, TSpinButton* s2 = nullptr,
                    TSpinButton* s3 = nullptr);
    // Call at the end of the form's constructor: the stored L, the fitted parameters, result row.
    void finishRod();

    void ClearResultExtra() override;
    bool FillPotentials(TKartaFrm& karta) override;

    // Working values of fitting shared by the rod forms.
    double fitRo0_ = 0, fitK_ = 0, fitL_ = 0, fitD_ = 0, fitRo_ = 0;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    // Writes ρ0, K, ρ and L back (a form adds its own inputs), then R and the calculation
    // line, or the cleared result for a violated condition.
    virtual void writeBackInputs();
    void FitWriteBack(const FitOutcome& outcome) override;

    // The report's soil, electrode and construction paragraphs; returns the design diameter.
    double writeRodParagraphs(ReportWriter& word, const std::function<void()>& advance);
    // ρ in the formula pictures is the Symbol font's r.
    static QStringList rhoMarks();
    // The resistivity the scheme labels the soil with.
    QString schemeRoText() const;
    // A rod buried at `depth` in homogeneous soil, as the buried-rod forms draw it.
    draw::Bitmap drawBuriedRod(int scale, double depth, double length) const;
    // The potentials inputs of a buried rod: its type, the depth label and the depth text.
    bool fillBuriedRodPotentials(TKartaFrm& karta, const QString& depthLabel, const QString& depth);

    QGridLayout* inputs_;

private:
    QString pictureName_;
    bool ownSoil_ = true;
};

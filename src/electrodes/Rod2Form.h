#pragma once
// What the forms of one vertical rod in two-layer soil share on top of the rod base: both
// soil frames on pages in place of the single soil frame, the upper layer's thickness H with
// its spin buttons, the split of the rod between the layers (L1, L2) with the equivalent
// resistivity ρэ that follow every input, the construction advice by the layer the rod
// reaches, the installation link over two layers, the stored soils, the fitted rows with
// the popup's gate, and the report's equivalent-resistivity paragraph, scheme and potentials.
#include "RodForm.h"
#include "TwoLayerSoil.h"

class QTabWidget;

class TRod2Form : public TRodForm {
    Q_OBJECT
public:
    TFrameP* pFrame1;
    QTabWidget* PageControl2;
    QWidget *TabSheet3, *TabSheet4;
    QLabel* Label1;
    QLineEdit* EditH;
    TSpinButton *SpinButton1, *SpinButton2, *SpinButton3;
    QLabel *Label9, *Label8, *Label11;
    QLineEdit *EditL1, *EditL2, *EditPekv;

    // L1 and L2 from L, H and the top depth, then ρэ from the shown texts.
    virtual void UpdateDerivedValues();
    // The construction frame set up for the layer the rod reaches: the upper one while the
    // rod stays in it, the lower one while the rod lies wholly below it, else the layer of
    // the smaller resistivity (the upper one on a tie).
    void ApplySectionAdvice() override;
    void SyncInstallationRo() override;
    bool PopupMenu1Popup() override;
    void ButtonFrame1btnGruntClick() override;
    // ρэ = L / (L1/ρ1 + L2/ρ2) as the forms' formula picture.
    static void DrawFormulaPekv(draw::Bitmap& bm);

protected:
    explicit TRod2Form(Texts texts, QWidget* parent = nullptr);

    // The rows of L1, L2 and ρэ below the inputs so far (the captions differ by form).
    void addDerivedRows(const QString& l1Caption, const QString& l2Caption);
    // Call at the end of the form's constructor: the stored L and H with the load dialog's
    // list, the fitted rows ρ0 and Кп of both layers, L (its range as given) and H.
    void finishRod2(const QString& sizeCaption, const QString& lEnd, const QString& lMinimum, const QString& lMaximum);
    // The depth of the top as an input: the derived fields and the advice follow it before the
    // automatic-mode step runs, and it is required.
    void bindTopDepth(QLineEdit* depth);
    // The checks before a calculation: both layers, the construction, L, the depth (when
    // given), H, the layers' ranges and L > D.
    void addRod2Checks(QLineEdit* depth);
    // A calculation's R, L1, L2 and ρэ shown, then the calculation line.
    void showResult(double r, double l1, double l2, double roE, double d);

    // The depth of the rod's top as the split reads it; false while it is not a number.
    virtual bool topDepth(double& t) const
    {
        t = 0;
        return true;
    }
    TwoLayerSoil* layers_;

    // Fitting: both layers, L, D and H; FitCompute of the form sets ρ1 and ρ2 of fitSoil_
    // (the write-back shows them). L1, L2 and ρэ are shown again from the written inputs;
    // fitL1_, fitL2_ and fitPekv_ are the form's to keep if it needs them.
    TwoLayerSoil::Values fitSoil_;
    double fitH_ = 0, fitL1_ = 0, fitL2_ = 0, fitPekv_ = 0;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    void writeBackInputs() override;

    // "Эквивалентное удельное сопротивление двухслойной земли:" with its formula (one-line,
    // or pictures numbered on from `counter`; a rod in one layer gets the typed line).
    void writeEquivalentRo(ReportWriter& word, bool pictures, int& counter);
    // ρэ as the calculation line and the reports write it: the field's text, the value R came from.
    QString writtenPekv() const;
    // ρэ in the formula pictures: the Symbol font's r with the index Э.
    static QStringList roEMarks();
    // The rod in two-layer soil with its top at `top`: margin by the wider label, the
    // boundary dimension, and the part below the boundary dimensioned.
    draw::Bitmap drawTwoLayerRod(int scale, double top) const;
    // The potentials window for a rod in two-layer soil; the depth row only when given.
    bool fillTwoLayerPotentials(TKartaFrm& karta, const QString& type, const QString* top);

private:
    void inputChanged();
};

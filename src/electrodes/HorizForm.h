#pragma once
// What the forms of one horizontal electrode in homogeneous soil share on top of the rod
// base: the construction frame of horizontal electrodes (or a size list of the form's own),
// the length L and, for a buried electrode, the depth T; the live bounds L > 4T with the
// link between L and T that follows only the user's own edits; one horizontal element in
// the bill of materials; the conductor's scheme, broken beyond GraphicGorZazDlinaMax; the
// potentials; the report's paragraphs and the similar calculations of the family.
#include "RodForm.h"

class THorizForm : public TRodForm {
    Q_OBJECT
public:
    // The depth row: none on the surface; a plain one (the pipeline); one whose bounds and
    // link tie it to L (L > 4T).
    enum class Depth { None, Plain, Linked };

    QLabel* Label3 = nullptr;
    QLineEdit* EditGlub = nullptr;
    TSpinButton *SpinButtonT1 = nullptr, *SpinButtonT01 = nullptr, *SpinButtonT001 = nullptr;
    QLabel *lblRangeL = nullptr, *lblRangeT = nullptr;

    // "( L > 4T )" beside L and "( T < L/4 )" beside T, empty while the other is no positive number.
    virtual void UpdateRangeLabelL();
    void UpdateRangeLabelT();
    // The link after a typed length or depth (btnLinkParam down, both positive numbers).
    void EditDlinaChange();
    void EditGlubChange();
    void ButtonFrame1btnLinkParamClick() override;

    draw::Bitmap DrawScheme(int scale) override;

protected:
    // Texts of a horizontal electrode: the kind, the fitted length and the size's caption.
    static Texts horizontalTexts(Texts texts);
    // The texts both buried electrodes of one method each share; `formula` is the panel's line.
    static Texts buriedTexts(const QString& caption, const QString& formula, int code);
    THorizForm(const Texts& texts, Depth depth, QWidget* parent = nullptr);

    // R of the form's method from ρ0, Кп, L, D and T (ρ given back); Compute and fitting
    // pass it through the guard of a usable result.
    virtual double formulaR(double ro0, double k, double l, double d, double t, double& ro) const = 0;
    bool Compute() override;
    FitStep FitCompute() override;

    // The checks of a horizontal electrode in order: soil, construction, L, T, ρ0 range,
    // D < L, and L > 4T for a linked depth.
    void addHorizontalChecks();
    // L > 4T, in its words.
    void addLengthOverDepthCheck();
    double depth() const;
    // The end of a form's constructor: those checks, the stored depth, the similar
    // calculations of the family (none without `ownClass`) and the rod base's end.
    void finishHorizontal(const QString& ownClass);

    // The fitted depth stays; a length sweep with the link on moves it as the link does.
    double fitT_ = 0;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    void writeBackInputs() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    // L > D and, linked, L > 4T.
    bool fitValid() const;

    // "Сопротивление растеканию заземлителя:" after the soil, length and construction
    // paragraphs (and the depth line of a buried electrode); returns the design diameter.
    double writeHorizParagraphs(ReportWriter& word, const std::function<void()>& advance);
    // The scheme's height below the depth and the length dimension's offset (the pipe's own).
    virtual int schemeLengthOffset(int /*scale*/) const { return 30; }
    bool FillPotentials(TKartaFrm& karta) override;
    int ReportSteps() const override { return 6; }
    // The potentials window's type text of the electrode.
    virtual QString potentialType() const;
    void ActivateFields() override;

    Depth depthMode_;

private:
    bool sweepLinked_ = false;
};

// The formula picture R = ro/(under) * Ln l2/td with the given texts; `l2` ends in the "2" that
// is drawn as the square.
void DrawHorizontalRFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                            const QString& l2, const QString& td, const QString& tail);

// The similar calculations of a horizontal electrode, all but `ownClass`, homogeneous ones
// first or (`twoLayerFirst`) the two-layer ones first.
void AddHorizontalSiblings(TCalcForm& form, const QString& ownClass, bool twoLayerFirst);

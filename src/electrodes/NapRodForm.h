#pragma once
// What the two forms of one rod in a column of fill share on top of the rod base: the main
// and the fill soil on two pages, the fill diameter Da with its dialog of a rectangular fill,
// the construction advice and the installation link by the fill settings, the fitted soil
// rows, the report's soil paragraph, the fill column of the scheme and no potentials.
#include "FillSoil.h"
#include "Formula.h"
#include "RodForm.h"

class QToolButton;
class QTabWidget;

class TNapRodForm : public TRodForm {
    Q_OBJECT
public:
    TFrameP* pFrame1;
    QTabWidget* PageControl1;
    QWidget *TabSheet3, *TabSheet4;
    QLabel* lblDa;
    QLineEdit* EditDa;
    TSpinButton *SpinButton5, *SpinButton6;
    QToolButton* btnParPrNap;

    // The fill-diameter dialog; its Da on OK.
    void btnParPrNapClick();
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;

    // The formula pictures: "R = ρ/(under) * [ Ln" on the reset bitmap (returns the middle
    // line y), then " + ρн/ρ*Ln(Da/D)" and the tail, the bitmap cut after the pen.
    static int beginFormula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, int& x);
    static void endFormula(draw::Bitmap& bm, int y, const QString& ron, const FormulaMarks& ronMarks, const QString& ro,
                           const FormulaMarks& roMarks, const QString& da, const QString& d, const QString& tail, int& x);
    // The formula with letters: "R = ρ/(2*П*L) * [ Ln", the form's `logs` at the middle line y,
    // then ron/ρ*Ln(Da/D) and the tail; `ron` and its marks differ between the report and the
    // drawer, which shows ρа.
    using LetterLogs = void (*)(draw::Bitmap& bm, int y, int& x);
    static void drawLetterFormula(draw::Bitmap& bm, const QString& ron, const FormulaMarks& ronMarks, const QString& tail,
                                  LetterLogs logs);
    static void drawLetterFormulaR(draw::Bitmap& bm, const QString& tail, LetterLogs logs);
    // The subscripted ρн of the report's formula line.
    static void typeFillRho(ReportWriter& word);
    // The report's formula line "R = ρ/(2*П*L) * [<logs> + ρн/ρ*Ln(Da/D)], Ом;".
    static void typeFillFormula(ReportWriter& word, const QString& logs);

protected:
    explicit TNapRodForm(const Texts& texts, QWidget* parent = nullptr);

    FillSoil* fill_;

    void ApplySectionAdvice() override;
    void ClearResultExtra() override;
    bool FillPotentials(TKartaFrm&) override { return false; }

    // The ordered checks the forms share: D < L, D < Da.
    void addLengthOverDiameterCheck();
    void addFillOverRodCheck();
    // Shows R or, when the formula gives no positive number, the message and no result.
    bool showResult(double r);

    // Fitting: the soil rows, L, Da and D; a form adds its own.
    FillSoil::Values fitSoil_;
    double fitDa_ = 0;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    void writeBackInputs() override;
    static QString lengthName() { return QStringLiteral("Длина заземлителя, м"); }
    static QString fillDiameterName() { return QStringLiteral("Диаметр наполнителя, м"); }
    FitOffer lengthOffer() const;
    FitOffer fillDiameterOffer() const;

    // The report's resistance section: the formula with letters (`letterLogs` typed, or drawn
    // by `drawLetterLogs`), then with the numbers, their logs `numberLogs` typed or drawn by
    // `drawNumberLogs`; `d` is the rod's design diameter.
    void writeResistanceSection(ReportWriter& word, bool pictures, const QString& letterLogs, LetterLogs drawLetterLogs,
                                const QString& numberLogs,
                                const std::function<void(draw::Bitmap& bm, int y, int& x)>& drawNumberLogs,
                                const QString& d);
    // The soil paragraph of both reports: with drawn formulas the fill's first subscript is
    // "Н", and the corrected one too when `bothCapital`.
    void writeSoilParagraph(ReportWriter& word, bool pictures, bool bothCapital)
    {
        const QString capital = QStringLiteral("Н"), small = QStringLiteral("н");
        fill_->writeSoilParagraph(word, pictures ? capital : small, pictures && bothCapital ? capital : small);
    }
    // The fill column and the rod at `axis` (the rod from `top`, the column overhanging it by
    // `overhang`), their dimensions right of the column at half its width `halfWidth`.
    void drawFillAndRod(draw::Bitmap& bm, int axis, int halfWidth, int scale, double top, double overhang) const;
    // max(px(Da), GraphicDiamNapMin).
    int fillWidth(int scale) const;

private:
    static Texts withOwnSoil(Texts texts)
    {
        texts.ownSoil = false;
        return texts;
    }
};

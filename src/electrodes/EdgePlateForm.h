#pragma once
// What the plates on edge share (one rectangular plate, its plane vertical, length b along the
// ground, width a downwards, its upper edge at the depth To): the rows of b, a and To with
// their limit labels and link (a < b < 4a, 2To >= a), the choice of the formula's depth term
// a/(4To) or a/(2To) on the page " Формула ", the calculation line, the report's formulas and
// the formula pictures of the methods reference.
#include "ShapeForm.h"

class QTabWidget;
class TRadioGroup;

// "R = ro/under * ( Ln(four/b) + a/depth )" and `tail`: the formula picture of a plate on edge
// (of a row of them, with n·k under ρ).
void DrawEdgeR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& four,
               const QString& b, const QString& a, const QString& depth, const QString& tail, const QString& plus = " + ");

class TEdgePlateForm : public TShapeForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
    TRadioGroup* rdgFormula;
    QLineEdit *EditDlina = nullptr, *EditShir = nullptr, *EditGlub = nullptr;
    QLabel *lblRangeB = nullptr, *lblRangeA = nullptr, *lblRangeTo = nullptr;

    // The depth term a/(2To) of the second formula.
    bool halfDepth() const;
    void rdgFormulaClick();
    // The picture of the methods reference: index 1 the a/(4To) formula, any other a/(2To).
    static void DrawEdgeFormula(draw::Bitmap& bm, int index, const QString& rho, const FormulaMarks& rhoMarks);

protected:
    // `rho` is the resistivity's symbol in the formula texts ("p" or "pэ").
    TEdgePlateForm(const Texts& texts, const QString& rho, QWidget* parent = nullptr);

    // The rows with their hist1.db fields; the form adds them in its own order and then calls
    // finishEdgePlate with the row indices of b, a and To. `value`: the form's own default in place
    // of the plate's (b 1, a 0,5).
    QLineEdit* addLength(const QString& field, const QString& value = {});
    QLineEdit* addWidth(const QString& field, const QString& value = {});
    QLineEdit* addDepth(const QString& field, const QString& caption = QStringLiteral("Тo - глубина заложения, м:"));
    void finishEdgePlate(int b, int a, int to);

    // The resistivity of the formula as the form shows it (ρ or ρэ) and its value.
    virtual QString rhoText() const = 0;
    double edgeR(double rho, const Values& v) const;
    bool valid(const Values& v) const override;
    QString calculationLine() const override;
    void linkSizes(int changed, Values& v) override;
    void sweepLink(int changed, Values& v) override;
    void showRanges() override;
    std::vector<int> sweepSizes(int i) const override;
    void ActivateFields() override;
    // "R = ρ/(2*П*a) * [...], Ом;" in the report and the line with the numbers.
    void writeFormulaLines(ReportWriter& word) const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
    // The plate section at its depth beside the soil label `label`, at the scale.
    draw::Bitmap drawPlateScheme(int scale, const QString& label, const std::function<void(draw::Bitmap&, int x)>& soil) const;

    int b_ = 0, a_ = 1, to_ = 2;

private:
    QString rho_;
    QString formulaItem(int index) const;
};

/*
 * Runs the dialog for a two-layer soil and writes the matching parts of a calculation as order
 * lines, report text and formula pictures. A caller takes the layers from runPekvDialog, passes
 * their numbers to orderLayers or writeLayers, adds its own lines for the exponents A and B, and
 * closes the report part with writeResult. The coefficients, the exponents and ρэ arrive already
 * computed, so the caller must pass values that belong to the same layers.
 */
#include "PekvParts.h"

#include "DlgCommon.h"
#include "NumText.h"
#include "PekvUnit.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

namespace pekvparts {

// presets is both input and output: OK replaces it, Cancel leaves it as it was. The order is soil
// type, ρ0 and coefficient of the first frame, the same three of the second, then H, and callers
// index the list by it.
TPekvForm* runPekvDialog(QStringList& presets)
{
    // value(0) gives an empty string for an empty list, so a first call needs no prepared entries.
    // The first text alone decides whether presets count as given, and the flag is reset on every
    // call, so older PekvPresets are not taken for new ones.
    PekvPresetGiven = !presets.value(0).isEmpty();
    if (PekvPresetGiven) PekvPresets = presets;
    TPekvForm* dialog = dlg::ensure(PekvForm);
    if (dialog->exec() != QDialog::Accepted) return nullptr;
    presets = {dialog->pFrame1->ComboGrunt->currentText(), dialog->pFrame1->EditRo0->text(),
               dialog->pFrame1->EditPKV->text(),          dialog->pFrame2->ComboGrunt->currentText(),
               dialog->pFrame2->EditRo0->text(),          dialog->pFrame2->EditPKV->text(),
               dialog->EditH->text()};
    return dialog;
}

// Appends without clearing, so both lists may already hold lines. Each number is formatted once
// for the line and the parameter, which keeps their digits equal; params grows by nine entries,
// three per value.
void orderLayers(double p1, double p2, double h, QStringList& m, QStringList& params)
{
    const QString r1 = num::general(p1), r2 = num::general(p2), hh = num::general(h);
    m << QStringLiteral("Расчет эквивалентного удельного сопротивления грунта:");
    m << QStringLiteral("- удельное электрическое сопротивление верхнего слоя земли: p1 = ") + r1
             + QStringLiteral(" Ом м;");
    params << QStringLiteral("удельное электрическое сопротивление верхнего слоя земли") << QStringLiteral("p1") << r1;
    m << QStringLiteral("- удельное электрическое сопротивление нижнего слоя земли: p2 = ") + r2
             + QStringLiteral(" Ом м;");
    params << QStringLiteral("удельное электрическое сопротивление нижнего слоя земли") << QStringLiteral("p2") << r2;
    m << QStringLiteral("- мощность (толщина) верхнего слоя земли: H = ") + hh + QStringLiteral(" м;");
    params << QStringLiteral("мощность (толщина) верхнего слоя земли") << QStringLiteral("H") << hh;
    // The line ends in a colon because the caller continues with A and B.
    m << QStringLiteral(
        "- безразмерный коэффициент A и безразмерный коэффициент B, зависящие от соотношения "
        "электрических сопротивлений слоев земли:");
}

// In the Symbol font the letter r is drawn as ρ, just as a and b below give α and β.
void rho(ReportWriter& word, const QString& index)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

// A paragraph ends where "\r" is typed; pieces without it run on in the same line. alpha and beta
// are ready texts and must have been chosen by the same p1 >= p2 test as the sign printed here:
// 100 over 50 gives ">=", and so do equal layers.
void writeLayers(ReportWriter& word, double p1, double p2, double h, const QString& alpha, const QString& beta,
                 bool sameLine)
{
    WordTypeText(QStringLiteral("Расчет эквивалентного удельного сопротивления грунта:\r"), word);
    WordTypeText(QStringLiteral("- удельное электрическое сопротивление верхнего слоя земли: "), word);
    rho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral(" = ") + num::general(p1) + QStringLiteral(" Ом м;\r"), word);
    WordTypeText(QStringLiteral("- удельное электрическое сопротивление нижнего слоя земли: "), word);
    rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = ") + num::general(p2) + QStringLiteral(" Ом м;\r"), word);
    WordTypeText(
        QStringLiteral("- мощность (толщина) верхнего слоя земли: H = ") + num::general(h) + QStringLiteral(" м;\r"),
        word);
    WordTypeText(QStringLiteral(
                     "- безразмерные коэффициенты, зависящие от соотношения электрических сопротивлений слоев земли "),
                 word);
    WordTypeSymbol(QStringLiteral("a"), word);
    WordTypeText(QStringLiteral(" и "), word);
    WordTypeSymbol(QStringLiteral("b"), word);
    WordTypeText(sameLine ? QStringLiteral(": ") : QStringLiteral(":\r"), word);
    WordTypeText(QStringLiteral("так как "), word);
    rho(word, QStringLiteral("1"));
    WordTypeText(p1 >= p2 ? QStringLiteral(" >= ") : QStringLiteral(" < "), word);
    rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(", то "), word);
    WordTypeSymbol(QStringLiteral("a"), word);
    WordTypeText(QStringLiteral(" = ") + alpha + QStringLiteral("; "), word);
    WordTypeSymbol(QStringLiteral("b"), word);
    WordTypeText(QStringLiteral(" = ") + beta + QStringLiteral(";\r"), word);
    WordTypeText(QStringLiteral("- вспомогательные коэффициенты А и В:\r"), word);
}

void writeResult(ReportWriter& word, bool pictures, double p1, double p2, const QString& a, const QString& b,
                 const QString& pekvText)
{
    // The flag changes just the case of the subscript and the spacing; the formula is typed as
    // text either way.
    const QString e = pictures ? QStringLiteral("Э") : QStringLiteral("э");
    word.alignLeft();
    WordTypeText(QStringLiteral("- эквивалентное удельное электрическое сопротивление земли:\r"), word);
    word.alignCenter();
    const QString times = pictures ? QStringLiteral("*(1-е") : QStringLiteral(" * (1-е");
    rho(word, e);
    WordTypeText(QStringLiteral(" = "), word);
    rho(word, QStringLiteral("1"));
    WordTypeText(times, word);
    WordTypeSuperscript(QStringLiteral("A"), word);
    WordTypeText(QStringLiteral(") + "), word);
    rho(word, QStringLiteral("2"));
    WordTypeText(times, word);
    WordTypeSuperscript(QStringLiteral("B"), word);
    WordTypeText(QStringLiteral("), Ом м;\r"), word);
    // Second line, with numbers in place of letters. pekvText is printed as given and not
    // recomputed here, so a and b need enough decimals to lead to it.
    rho(word, e);
    WordTypeText(QStringLiteral(" = ") + num::general(p1) + QStringLiteral("*(1-e"), word);
    WordTypeSuperscript(a, word);
    WordTypeText(QStringLiteral(") + ") + num::general(p2) + QStringLiteral("*(1-e"), word);
    WordTypeSuperscript(b, word);
    WordTypeText(QStringLiteral(") = ") + pekvText + QStringLiteral(" Ом м.\r"), word);
    // Back to left alignment, or the caller's next paragraph would be centred too.
    word.alignLeft();
}

// Pass the same pekvText that writeResult will print, because the decimals are chosen against it.
QString exponentText(double exponent, const QString& pekvText) { return num::detailed(exponent, 3, pekvText); }

// Positions count from 1, so a text of 10 characters gets marks on 8, 9 and 10. The text must end
// in the three characters of "1/2".
FormulaMarks rootMarks(const QString& text)
{
    FormulaMarks m;
    formula::markRange(m, int(text.size()) - 2, int(text.size()), QStringLiteral("Super"));
    return m;
}

void drawFraction(draw::Bitmap& bm, const QString& head, const QString& top, const FormulaMarks& topMarks,
                  const QString& bottom, const FormulaMarks& bottomMarks, const QString& tail)
{
    // x is passed by reference and moves on with each piece, so the order of the three calls is
    // the order on the picture.
    DrawFormulaPicture(bm, QStringLiteral("r = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, head, x);
        DrawFormulaFraction(bm, y, top, bottom, topMarks, bottomMarks, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// counter is the caller's and runs through the pictures of one report, so pass the same variable
// each time.
void insertFraction(ReportWriter& word, int& counter, const QString& head, const QString& top,
                    const FormulaMarks& topMarks, const QString& bottom, const FormulaMarks& bottomMarks,
                    const QString& tail)
{
    draw::Bitmap bm = NewFormulaBitmap();
    drawFraction(bm, head, top, topMarks, bottom, bottomMarks, tail);
    WordInsertFormulaBitmap(bm, word, counter);
}

void drawPekvFormula(draw::Bitmap& bm)
{
    // The font comes first because the height is measured with it. The width of 1000 is just
    // working space until the text has been drawn.
    SetFormulaFont(bm);
    ResetFormulaBitmap(bm, 1000, draw::textHeight(bm, QStringLiteral("r = ")) + 10);
    int x = 10;
    DrawCenteredFormulaText(bm, bm.height() / 2, QStringLiteral("rЭ = r1*(1-eA) + r2*(1-eB), Ом м,"),
                            formula::marksAt({{1, "Symbol"},
                                              {2, "Sub"},
                                              {6, "Symbol"},
                                              {7, "Sub"},
                                              {13, "Super"},
                                              {18, "Symbol"},
                                              {19, "Sub"},
                                              {25, "Super"}}),
                            x);
    // x now stands at the end of the text. If it ended at 330, the picture would become 340 wide,
    // with the same margin of 10 as on the left.
    bm.setSize(x + 10, bm.height());
}

}  // namespace pekvparts

// The two reports of the grid in multi-layer soil by method 1 and its formula pictures; the
// grid, the layers and the model's derivation are the base's, the method adds the construction,
// m, the relative values, Aп, dH and R.
#include "GorSetN1U.h"

#include "Formula.h"
#include "FormWidgets.h"
#include "GridParts.h"
#include "LayerGrid.h"
#include "LayerModelForm.h"
#include "NumText.h"
#include "SechFrame.h"
#include "WordReport.h"

#include <QComboBox>
#include <QLineEdit>

namespace gorsetn1report {

// "<before>", "1/2" raised, "<after>".
void typeRoot(ReportWriter& word, const QString& before, const QString& after)
{
    WordTypeText(before, word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(after, word);
}

// Aп * dH * ρЭ: the r in Symbol, the Э lowered.
FormulaMarks productMarks()
{
    // Positions count from 1 in "Aп * dH * rЭ", where r is character 11 and Э is character 12. Any
    // change to that text has to move these marks.
    FormulaMarks top;
    formula::mark(top, 11, QStringLiteral("Symbol"));
    formula::mark(top, 12, QStringLiteral("Sub"));
    return top;
}

}  // namespace gorsetn1report

void TGorSetN1F::writeAfterDescription(ReportWriter& word, const std::function<void()>& advance)
{
    // The returned diameter is not needed here, because writeAfterDepth takes its text from the
    // section frame.
    WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    advance();
}

void TGorSetN1F::writeAfterLength(ReportWriter& word, bool pictures, int& counter)
{
    using gorsetn1report::typeRoot;
    // Values come from the fields as shown, so the report repeats the last calculation and does
    // not redo it.
    const QString l = EditL->text(), s = EditS->text();
    WordTypeText(QStringLiteral("Расчетное число ячеек на сторону горизонтальной сетки:\r"), word);
    word.alignCenter();
    if (pictures) {
        // Kept without the exponent because rootMarks takes the text in front of it. For S = 900
        // the denominator is 2*9001/2, with the final 1/2 raised.
        const QString under = QStringLiteral("2*") + s;
        grids::insertFractionFormula(word, counter, QStringLiteral("m = "), QStringLiteral("L"), {}, QStringLiteral("2*S1/2"),
                                     grids::rootMarks(QStringLiteral("2*S")), QStringLiteral(" - 1;"));
        grids::insertFractionFormula(word, counter, QStringLiteral("m = "), l, {}, under + QStringLiteral("1/2"),
                                     grids::rootMarks(under), QStringLiteral(" - 1 = ") + EditM->text() + u'.');
    } else {
        typeRoot(word, QStringLiteral("m = L / (2*S"), QStringLiteral(") - 1;\r"));
        typeRoot(word, QStringLiteral("m = ") + l + QStringLiteral(" / (2*") + s,
                 QStringLiteral(") - 1 = ") + EditM->text() + QStringLiteral(".\r"));
    }
    word.alignLeft();
}

void TGorSetN1F::writeAfterDepth(ReportWriter& word)
{
    using gorsetn1report::typeRoot;
    const QString s = EditS->text();
    // Each ratio holds two roots and typeRoot writes one, so this call stops right before the
    // second exponent. The next call, with nothing in front, raises it and ends the line.
    typeRoot(word,
             QStringLiteral("Отношение диаметра проводника горизонтальной сетки к корню квадратному из ее площади:\rD / S"),
             QStringLiteral(" = ") + frmSech1->designDiameterText() + QStringLiteral(" / ") + s);
    typeRoot(word, QString(), QStringLiteral(" = ") + EditD_S->text() + QStringLiteral(".\r"));
    typeRoot(word,
             QStringLiteral("Отношение глубины заложения горизонтальной сетки к корню квадратному из ее площади:\rT / S"),
             QStringLiteral(" = ") + EditT->text() + QStringLiteral(" / ") + s);
    typeRoot(word, QString(), QStringLiteral(" = ") + EditT_S->text() + QStringLiteral(".\r\r"));
}

QString TGorSetN1F::ratioDepthHeading() const
{
    return QStringLiteral("Относительная глубина заложения горизонтальной сетки:\r");
}

void TGorSetN1F::writeRelativeDepth(ReportWriter& word, bool numbers)
{
    using gorsetn1report::typeRoot;
    // The short form is a list of table arguments, such as "m = 3; (H1Э-T)/S^1/2 = 0,0166667". It
    // ends without a full stop or line break, so the caller has to finish the sentence.
    if (!numbers) WordTypeText(QStringLiteral("m = ") + EditM->text() + QStringLiteral("; "), word);
    WordTypeText(QStringLiteral("(H"), word);
    WordTypeSubscript(QStringLiteral("1Э"), word);
    if (!numbers) {
        typeRoot(word, QStringLiteral("-T)/S"), QStringLiteral(" = ") + EditH_T_S->text());
        return;
    }
    // The long form also shows the substituted numbers: with H1Э = 1,2, T = 0,7 and S = 900 it
    // reads (1,2-0,7) / 900^1/2 = 0,0166667.
    typeRoot(word, QStringLiteral("-T)/S"),
             QStringLiteral(" = (") + EditHe1->text() + u'-' + EditT->text() + QStringLiteral(") / ") + EditS->text());
    typeRoot(word, QString(), QStringLiteral(" = ") + EditH_T_S->text() + QStringLiteral(".\r"));
}

void TGorSetN1F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    using gorsetn1report::typeRoot;
    // One counter runs through the whole report: the model part advances it and the formulas for R
    // continue from there, so it must not be set back in between.
    int counter = 0;
    writeGridAndModel(word, pictures, counter, advance);
    // Equal model layers over several soil layers: ρэ is theirs, said instead of the ratio block.
    if (num::parseOr(EditPe1->text(), 0) == num::parseOr(EditPe2->text(), 0) && LayerGrid1->layerCount() >= 2) {
        // The two fields are compared as numbers, and one that cannot be read counts as 0. A
        // single soil layer gets no such paragraph.
        WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта (при "), word);
        typeRho(QStringLiteral("1Э"), word);
        WordTypeText(QStringLiteral(" = "), word);
        typeRho(QStringLiteral("2Э"), word);
        WordTypeText(QStringLiteral("):\r"), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" = "), word);
        typeRho(QStringLiteral("1Э"), word);
        WordTypeText(QStringLiteral(" = "), word);
        typeRho(QStringLiteral("2Э"), word);
        // One field is enough, as both hold the same value here.
        WordTypeText(QStringLiteral(" = ") + EditPe1->text() + QStringLiteral(" Ом м.\r\r"), word);
    }
    const QString s = EditS->text(), m = EditM->text();
    typeRoot(word, QStringLiteral("Коэффициент подобия (при D/S"),
             QStringLiteral(" = ") + EditD_S->text() + QStringLiteral("; m = ") + m + QStringLiteral("):\rAп = ")
                 + EditKoefA->text() + QStringLiteral(".\r"));
    typeRoot(word,
             QStringLiteral("Коэффициент, учитывающий снижение сопротивления горизонтальной сетки при ее заглублении (при Т/S"),
             QStringLiteral(" = ") + EditT_S->text() + QStringLiteral("; m = ") + m + QStringLiteral("):\rdH = ")
                 + EditdH->text() + QStringLiteral(".\r\r"));
    WordTypeText(QStringLiteral("Сопротивление растеканию заземляющего устройства:\r"), word);
    word.alignCenter();
    // Shared by the picture and the typed variant, so both show the same factors. EditPe holds ρЭ
    // already rounded, which is the value R was calculated from.
    const QString product =
        EditKoefA->text() + QStringLiteral(" * ") + EditdH->text() + QStringLiteral(" * ") + EditPe->text();
    if (pictures) {
        grids::insertFractionFormula(word, counter, QStringLiteral("R = "), QStringLiteral("Aп * dH * rЭ"),
                                     gorsetn1report::productMarks(), QStringLiteral("S1/2"), grids::rootMarks(QStringLiteral("S")),
                                     QStringLiteral(", Ом;"));
        // The denominator joins S and 1/2 without a gap, and the marks are built from the same s,
        // so the exponent is raised correctly however many digits S has.
        grids::insertFractionFormula(word, counter, QStringLiteral("R = "), product, {}, s + QStringLiteral("1/2"),
                                     grids::rootMarks(s), QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."));
    } else {
        WordTypeText(QStringLiteral("R = Aп * dH * "), word);
        typeRho(QStringLiteral("Э"), word);
        typeRoot(word, QStringLiteral(" / S"), QStringLiteral(", Ом;\r"));
        typeRoot(word, QStringLiteral("R = ") + product + QStringLiteral(" / ") + s,
                 QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом.\r\r"));
    }
    // Both variants were centred; whatever is written next starts at the left again.
    word.alignLeft();
    advance();
}

void TGorSetN1F::DrawFormulaM(draw::Bitmap& bm)
{
    // The same formula as the first picture in writeAfterLength, but closed with a full stop
    // because no numeric line follows. A change to the formula has to be made in both places, and
    // in the typed variant.
    grids::DrawFractionPicture(bm, QStringLiteral("m = "), QStringLiteral("L"), {}, QStringLiteral("2*S1/2"),
                               grids::rootMarks(QStringLiteral("2*S")), QStringLiteral(" - 1."));
}

void TGorSetN1F::DrawFormulaR(draw::Bitmap& bm)
{
    // Repeats the letter formula of WriteReport with the same marks, so the two texts must stay
    // alike; only the closing punctuation differs.
    grids::DrawFractionPicture(bm, QStringLiteral("R = "), QStringLiteral("Aп * dH * rЭ"), gorsetn1report::productMarks(),
                               QStringLiteral("S1/2"), grids::rootMarks(QStringLiteral("S")), QStringLiteral(", Ом."));
}

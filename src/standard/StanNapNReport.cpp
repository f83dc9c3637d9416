// Both Word reports of the standard device with fill: the multi-layer device's report with
// the fill sizes of the electrodes and the conductor, the fill soil after the layers and the
// two resistances with the fill's terms, typed or drawn.
#include "StanNapNReport.h"
#include "NumText.h"

#include "FormWidgets.h"
#include "SechFrame.h"
#include "StanNapNU.h"
#include "TwoModelReport.h"
#include "WordReport.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>

namespace stanapnreport {

// Both lists are assigned whole, so whatever they held before is lost. They run in parallel,
// eleven pieces each, with texts and fractions alternating; a term added to one needs its
// counterpart in the other.
void conductorPictures(const ConductorTexts& t, std::vector<standformula::Piece>& symbols,
                       std::vector<standformula::Piece>& numbers)
{
    using standformula::frac;
    using standformula::text;
    using twomodelreport::marks;
    using twomodelreport::sub2;
    // Marks count characters from 1. In "rЭ_Г" the first is set in the symbol font, which turns r
    // into ρ, and characters 2 to 4 form the subscript.
    const FormulaMarks ro = marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}});
    // The marks of the root's numerator follow its exact spelling: in "La_г+(La_г2+16*T02)1/2" the
    // squares stand at 11 and 18, the index 0 at 17 and the exponent 1/2 at 20 to 22. Any change
    // to the string shifts these positions.
    symbols = {text(QStringLiteral("rГ = "), sub2()),
               t.byConductor ? frac(QStringLiteral("rЭ_Г"), QStringLiteral("2*П*LГ"), ro, marks({{6, 'b'}}))
                             : frac(QStringLiteral("rЭ_Г"), QStringLiteral("2*П*La_г"), ro),
               text(QStringLiteral(" * [ Ln")),
               frac(QStringLiteral("2*La_г"), QStringLiteral("Da_г")),
               text(QStringLiteral(" + Ln")),
               frac(QStringLiteral("La_г+(La_г2+16*T02)1/2"), QStringLiteral("4*T0"),
                    marks({{11, 'p'}, {17, 'b'}, {18, 'p'}, {20, 'p'}, {21, 'p'}, {22, 'p'}}), marks({{4, 'b'}})),
               text(QStringLiteral(" + ")),
               frac(QStringLiteral("rН_Г"), QStringLiteral("rЭ_Г"), ro, ro),
               text(QStringLiteral("*Ln")),
               frac(QStringLiteral("Da_г"), QStringLiteral("DГ"), {}, sub2()),
               text(QStringLiteral(" ], Ом;"))};
    // The numeric root has no fixed width, so its superscript positions are derived from the
    // lengths of the two texts. With la "12.4" (n = 4) and depth "0.7" (g = 3) the string is
    // "12.4+(12.42+16*0.72)1/2": the squares stand at 2*4+3 = 11 and 8+3+8 = 19, the exponent at
    // 21 to 23.
    const int n = int(t.la.size()), g = int(t.depth.size());
    // The divisor here is t.length, while the symbols choose theirs by t.byConductor. The caller
    // has to keep the two in step.
    numbers = {text(QStringLiteral("rГ = "), sub2()),
               frac(t.pe, QStringLiteral("2*") + num::pi(t.rg1) + QStringLiteral("*") + t.length),
               text(QStringLiteral(" * [ Ln")),
               frac(QStringLiteral("2*") + t.la, t.da),
               text(QStringLiteral(" + Ln")),
               frac(t.la + QStringLiteral("+(") + t.la + QStringLiteral("2+16*") + t.depth + QStringLiteral("2)1/2"), QStringLiteral("4*") + t.depth,
                    marks({{2 * n + 3, 'p'}, {2 * n + g + 8, 'p'}, {2 * n + g + 10, 'p'}, {2 * n + g + 11, 'p'},
                           {2 * n + g + 12, 'p'}})),
               text(QStringLiteral(" + ")),
               frac(t.roFill, t.pe),
               text(QStringLiteral("*Ln")),
               frac(t.da, t.dg),
               text(QStringLiteral(" ] = %1 Ом.").arg(t.rg1))};
}

}  // namespace stanapnreport

// The calls append to the document in turn, so the order of the statements is the order of the
// text, and "\r" ends a paragraph. The pictures flag matters in the Layers case alone.
void TStanNapNF::reportExtra(ReportWriter& word, Place place, bool pictures)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto ro = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    switch (place) {
    case Place::Electrodes:
        // The run stops right after "L" so that the index can be typed as a subscript; the next
        // run then carries on the same sentence with "+2*dL_в". Nothing may be typed between these
        // three calls.
        t(QStringLiteral("- разность полудлин наполнителя и электрода: dL_в = %1 м;\r"
                         "- длина наполнителя для электрода: Lа_в = L")
              .arg(Edit_dLv->text()));
        sub(QStringLiteral("В"));
        t(QStringLiteral("+2*dL_в = %1+2*%2 = %3 м;\r- диаметр наполнителя для электрода: Dа_в = %4 м.\r")
              .arg(EditLv->text(), Edit_dLv->text(), EditLa_v->text(), EditDa_v->text()));
        break;
    case Place::Conductor: {
        // As in the calculation order, dL_г is read from the form for a row alone; other layouts
        // print 0 and give the length as plain Lг without the sum.
        const bool row = layout() == stand::Row;
        t(QStringLiteral("- разность полудлин наполнителя и горизонтального проводника: dL_г = %1 м;\r"
                         "- длина наполнителя для горизонтального проводника: Lа_г = L")
              .arg(row ? Edit_dLg->text() : QStringLiteral("0")));
        sub(QStringLiteral("Г"));
        if (row) t(QStringLiteral("+2*dL_г = %1+2*%2 = %3 м;\r").arg(EditLg->text(), Edit_dLg->text(), EditLa_g->text()));
        else t(QStringLiteral(" = %1 м;\r").arg(EditLa_g->text()));
        t(QStringLiteral("- диаметр наполнителя для горизонтального проводника: Dа_г = %1 м.\r").arg(EditDa_g->text()));
        break;
    }
    case Place::Layers: {
        // The fill soil, the conductor's first; its last line ends with an empty paragraph.
        const TFrameP_GV* f = pFrameNap;
        const QString ro0 = f->EditRo0->text();
        t(QStringLiteral("Грунт - наполнитель:\r- тип грунта: %1;\r- удельное сопротивление грунта-наполнителя: ")
              .arg(f->ComboGrunt->currentText()));
        ro(QStringLiteral("Н_0"));
        t(QStringLiteral(" = %1 Ом м;\r").arg(ro0));
        // The argument end has two jobs. It closes the last line, and it also tells the conductor
        // from the electrode: the text ";\r" marks the conductor, whose product stays on the
        // title's line in the report without pictures. Changing the conductor's ending would
        // therefore also move its product to a new paragraph.
        const auto fill = [&](const QString& k, const QString& roK, const QString& whom, const QString& s2,
                              const QString& index, const QString& end) {
            if (k != u"1") {
                t(QStringLiteral("- поправочный коэффициент грунта-наполнителя %1: Kпн%2 = %3;\r"
                                 "- удельное сопротивление грунта-наполнителя %1:")
                      .arg(whom, s2, k));
                // The electrodes' product stands in a paragraph of its own, the conductor's too
                // in the report with pictures.
                if (pictures || end != QStringLiteral(";\r")) t(QStringLiteral("\r"));
                ro(index);
                t(QStringLiteral(" = "));
                ro(QStringLiteral("H_0"));
                // The ending is added after arg() has run, so it is outside the substitution. For
                // ro0 50, k 1.2 and roK 60 the line closes with "50*1.2 = 60 Ом м" and then the
                // ending.
                t(QStringLiteral("*Kпн%1 = %2*%3 = %4 Ом м").arg(s2, ro0, k, roK) + end);
            } else {
                // Without a correction there is no product, so the value follows the title on the
                // same line in both kinds of report, and roK is not used.
                t(QStringLiteral("- удельное сопротивление грунта-наполнителя %1: ").arg(whom));
                ro(index);
                t(QStringLiteral(" = "));
                ro(QStringLiteral("H_0"));
                t(QStringLiteral(" = %1 Ом м").arg(ro0) + end);
            }
        };
        fill(f->EditPKG->text(), f->EditRoG->text(), QStringLiteral("для горизонтального проводника"), QStringLiteral("_г"),
             QStringLiteral("Н_Г"), QStringLiteral(";\r"));
        // The electrode's ending carries a second "\r", which makes the empty paragraph that
        // closes the block. This call has to stay last.
        fill(f->EditPKV->text(), f->EditRoV->text(), QStringLiteral("для вертикального электрода"), QStringLiteral("_в"),
             QStringLiteral("Н_В"), QStringLiteral(".\r\r"));
        break;
    }
    case Place::Models:
        break;
    }
}

twomodelreport::ReportWords TStanNapNF::reportWords(bool pictures) const
{
    // Two real layers not reduced: the relative depth is told with H1 of the soil.
    twomodelreport::ReportWords w = TStandNBase::reportWords(pictures);
    // Just this index differs; the other words remain as the base class built them for the same
    // pictures flag.
    w.realDepthIndex = QStringLiteral("1");
    return w;
}

void TStanNapNF::reportElectrodeResistanceLines(ReportWriter& word)
{
    // The capital В is the letter handed over for lowering. The fill's sizes are spelled with a
    // small в, as in La_в, so they do not contain it.
    const auto low = [&word](const QString& text) { standformula::WordTypeWithSubscripts(text, QStringLiteral("В"), word); };
    const auto ro = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const QString pe = partTexts().pev, la = EditLa_v->text(), da = EditDa_v->text(), t = EditT->text();
    WordTypeText(QStringLiteral("Сопротивление одного вертикального электрода:\r"), word);
    // Centring covers the symbol line and the number line together, and the alignLeft at the end
    // of the method takes it back for the text that follows.
    word.alignCenter();
    low(QStringLiteral("rВ = "));
    ro(QStringLiteral("Э_В"));
    low(QStringLiteral("/(2*П*LВ) * [Ln(2*La_в/Da_в) + 0,5*Ln((4*TВ+La_в)/(4*TВ-La_в)) + "));
    ro(QStringLiteral("Н_В"));
    WordTypeText(QStringLiteral("/"), word);
    ro(QStringLiteral("Э_В"));
    low(QStringLiteral("*Ln(Da_в/DВ)], Ом;\r"));
    WordTypeText(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("В"), word);
    // Each literal has its own arg() call, so %5 means Tв in the first part and the result in the
    // second. The same result text goes to num::pi and to the end of the line.
    WordTypeText(QStringLiteral(" = %1/(2*%6*%2) * [Ln(2*%3/%4) + 0,5*Ln((4*%5+%3)/(4*%5-%3)) + ")
                     .arg(pe, EditLv->text(), la, da, t, num::pi(partTexts().rv1))
                     + QStringLiteral("%1/%2*Ln(%3/%4)] = %5 Ом.\r")
                           .arg(pFrameNap->EditRoV->text(), pe, da, frmSechV->designDiameterText(), partTexts().rv1),
                 word);
    word.alignLeft();
}

void TStanNapNF::reportConductorAloneLines(ReportWriter& word)
{
    const auto low = [&word](const QString& text) { standformula::WordTypeWithSubscripts(text, QStringLiteral("Г"), word); };
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sup = [&word](const QString& s) { WordTypeSuperscript(s, word); };
    const auto ro = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const bool byConductor = cmbFormula->currentIndex() == 0;
    const QString la = EditLa_g->text(), to = EditGlub->text(), pe = partTexts().peg;
    t(QStringLiteral("Сопротивление только горизонтального проводника:\r"));
    word.alignCenter();
    low(QStringLiteral("rГ = "));
    ro(QStringLiteral("Э_Г"));
    // Both branches stop after the second "La_г", so the superscript 2 typed next squares exactly
    // that length. The second branch has no capital Г to lower and is typed as plain text.
    if (byConductor) low(QStringLiteral("/(2*П*LГ) * [Ln(2*La_г/Da_г) + Ln((La_г+(La_г"));
    else t(QStringLiteral("/(2*П*La_г) * [Ln(2*La_г/Da_г) + Ln((La_г+(La_г"));
    sup(QStringLiteral("2"));
    t(QStringLiteral("+16*T"));
    WordTypeSubscript(QStringLiteral("О"), word);
    sup(QStringLiteral("2"));
    t(QStringLiteral(")"));
    sup(QStringLiteral("1/2"));
    t(QStringLiteral(")/(4*T"));
    WordTypeSubscript(QStringLiteral("О"), word);
    t(QStringLiteral(")) + "));
    ro(QStringLiteral("Н_Г"));
    t(QStringLiteral("/"));
    ro(QStringLiteral("Э_Г"));
    low(QStringLiteral("*Ln(Da_г/DГ)], Ом;\r"));
    // The number line is cut at the same spots as the symbol line: this run ends with the second
    // La_г value, the next one with the depth, and each is followed by its superscript 2. The
    // divisor %2 follows the chosen formula, while %3 is the fill's length in either case.
    low(QStringLiteral("rГ = %1/(2*%5*%2) * [Ln(2*%3/%4) + Ln((%3+(%3")
            .arg(pe, byConductor ? EditLg->text() : la, la, EditDa_g->text(), num::pi(partTexts().rg1)));
    sup(QStringLiteral("2"));
    t(QStringLiteral("+16*") + to);
    sup(QStringLiteral("2"));
    t(QStringLiteral(")"));
    sup(QStringLiteral("1/2"));
    // The numbering starts afresh here: %1 is the depth, %2 and %3 the resistivities of the fill
    // and the soil, %4 and %5 the fill's and the conductor's diameters, %6 the result.
    t(QStringLiteral(")/(4*%1)) + %2/%3*Ln(%4/%5)] = %6 Ом.\r")
          .arg(to, pFrameNap->EditRoG->text(), pe, EditDa_g->text(), frmSechG->designDiameterText(), partTexts().rg1));
    word.alignLeft();
}

void TStanNapNF::reportElectrodePictures(FormulaPieces& a1, FormulaPieces& a2) const
{
    using standformula::frac;
    using standformula::text;
    using twomodelreport::marks;
    using twomodelreport::sub2;
    const FormulaMarks ro = marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}});
    const QString pe = partTexts().pev, lv = EditLv->text(), la = EditLa_v->text(), da = EditDa_v->text(),
                  t = EditT->text();
    // The symbols and the numbers below are built piece for piece alike, so that each fraction
    // with values matches the one with letters.
    a1 = {text(QStringLiteral("rВ = "), sub2()),
          frac(QStringLiteral("rЭ_В"), QStringLiteral("2*П*LВ"), ro, marks({{6, 'b'}})),
          text(QStringLiteral(" * [ Ln")),
          frac(QStringLiteral("2*La_в"), QStringLiteral("Da_в")),
          text(QStringLiteral(" + 0,5*Ln")),
          frac(QStringLiteral("4*T+La_в"), QStringLiteral("4*T-La_в")),
          text(QStringLiteral(" + ")),
          frac(QStringLiteral("rН_В"), QStringLiteral("rЭ_В"), ro, ro),
          text(QStringLiteral("*Ln")),
          frac(QStringLiteral("Da_в"), QStringLiteral("DВ"), {}, sub2()),
          text(QStringLiteral(" ], Ом;"))};
    // Numerator and denominator are separate texts, so no brackets are needed around the sums.
    // With t "2.2" and la "3.2" the fraction is 4*2.2+3.2 over 4*2.2-3.2.
    a2 = {text(QStringLiteral("rВ = "), sub2()),
          frac(pe, QStringLiteral("2*") + num::pi(partTexts().rv1) + QStringLiteral("*") + lv),
          text(QStringLiteral(" * [ Ln")),
          frac(QStringLiteral("2*") + la, da),
          text(QStringLiteral(" + 0,5*Ln")),
          frac(QStringLiteral("4*%1+%2").arg(t, la), QStringLiteral("4*%1-%2").arg(t, la)),
          text(QStringLiteral(" + ")),
          frac(pFrameNap->EditRoV->text(), pe),
          text(QStringLiteral("*Ln")),
          frac(da, frmSechV->designDiameterText()),
          text(QStringLiteral(" ] = %1 Ом.").arg(partTexts().rv1))};
}

void TStanNapNF::reportConductorPictures(FormulaPieces& symbols, FormulaPieces& numbers) const
{
    const bool byConductor = cmbFormula->currentIndex() == 0;
    // The values are matched to the fields of ConductorTexts by position, and eight of them are
    // texts, so a swapped pair would compile and show wrong numbers. The second value is the
    // divisor and must follow the same choice as the flag at the end.
    stanapnreport::conductorPictures({partTexts().peg, byConductor ? EditLg->text() : EditLa_g->text(), EditLa_g->text(),
                                      EditDa_g->text(), EditGlub->text(), pFrameNap->EditRoG->text(),
                                      frmSechG->designDiameterText(), partTexts().rg1, byConductor},
                                     symbols, numbers);
}

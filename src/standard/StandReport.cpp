// The two Word reports of the standard device in homogeneous soil and the formula pictures
// of its method text.
#include "StandUnt.h"

#include "Formula.h"
#include "FormWidgets.h"
#include "StandFormula.h"
#include "NumText.h"
#include "SechFrame.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Cyrillic letters with two uses: typed alone as a subscript, and passed as the set of characters
// to be lowered inside a longer string. A Latin letter of the same shape would not match the
// formula texts.
const QString V = QStringLiteral("В"), G = QStringLiteral("Г");

// The general formula for one vertical electrode, shared by the method text and the picture
// report. The tail carries the closing punctuation, the only part in which the two differ.
std::vector<standformula::Piece> rv1General(const QString& tail)
{
    // The marks are found by character within the text they are given, so each string is repeated
    // in its marksOf call and both copies have to be changed together. The extra "r" in the
    // numerator's marks sets that letter in the Symbol font, where it shows as rho. This tells the
    // soil resistivity from the resistance rВ on the left.
    return {standformula::text(QStringLiteral("rВ = "), standformula::marksOf(QStringLiteral("rВ = "), V)),
            standformula::frac(QStringLiteral("rВ"), QStringLiteral("2*П*LВ"), standformula::marksOf(QStringLiteral("rВ"), V, QStringLiteral("r")),
                 standformula::marksOf(QStringLiteral("2*П*LВ"), V)),
            standformula::text(QStringLiteral(" * [ Ln")),
            standformula::frac(QStringLiteral("2*LВ"), QStringLiteral("DВ"), standformula::marksOf(QStringLiteral("2*LВ"), V), standformula::marksOf(QStringLiteral("DВ"), V)),
            standformula::text(QStringLiteral(" + 0,5*Ln")),
            standformula::frac(QStringLiteral("4*TВ+LВ"), QStringLiteral("4*TВ-LВ"), standformula::marksOf(QStringLiteral("4*TВ+LВ"), V),
                 standformula::marksOf(QStringLiteral("4*TВ-LВ"), V)),
            standformula::text(QStringLiteral(" ], Ом") + tail)};
}

// The counterpart for the horizontal conductor, with the same use of the tail.
std::vector<standformula::Piece> rg1General(const QString& tail)
{
    // The "2" of "LГ2" is marked as a superscript, so the numerator reads as the length squared.
    // The denominator needs two subscript letters, one for the laying depth and one for the
    // conductor's diameter.
    return {standformula::text(QStringLiteral("rГ = "), standformula::marksOf(QStringLiteral("rГ = "), G)),
            standformula::frac(QStringLiteral("rГ"), QStringLiteral("2*П*LГ"), standformula::marksOf(QStringLiteral("rГ"), G, QStringLiteral("r")),
                 standformula::marksOf(QStringLiteral("2*П*LГ"), G)),
            standformula::text(QStringLiteral(" * Ln")),
            standformula::frac(QStringLiteral("LГ2"), QStringLiteral("TO*DГ"), standformula::marksOf(QStringLiteral("LГ2"), G, {}, QStringLiteral("2")),
                 standformula::marksOf(QStringLiteral("TO*DГ"), QStringLiteral("OГ"))),
            standformula::text(QStringLiteral(", Ом") + tail)};
}

// The total of electrodes and conductor as parallel resistances. Both subscript letters occur in
// each part of the fraction, hence the joined set V + G.
std::vector<standformula::Piece> rGeneral(const QString& tail)
{
    return {standformula::text(QStringLiteral("R = ")),
            standformula::frac(QStringLiteral("RВ*RГ"), QStringLiteral("RВ+RГ"), standformula::marksOf(QStringLiteral("RВ*RГ"), V + G),
                 standformula::marksOf(QStringLiteral("RВ+RГ"), V + G)),
            standformula::text(QStringLiteral(", Ом") + tail)};
}

}  // namespace

void TStandFrm::DrawFormulaRV1(draw::Bitmap& bm) { standformula::drawPieces(bm, rv1General(QStringLiteral(","))); }

// Writes the utilisation factor as "К" with the subscript "ИВ", while the report pictures use eta
// for the same quantity. The formula is therefore built separately there, and a change here does
// not reach the report.
void TStandFrm::DrawFormulaRV(draw::Bitmap& bm)
{
    standformula::drawPieces(bm, {standformula::text(QStringLiteral("RВ = "), standformula::marksOf(QStringLiteral("RВ = "), V)),
                    standformula::frac(QStringLiteral("rВ"), QStringLiteral("NВ*КИВ"), standformula::marksOf(QStringLiteral("rВ"), V),
                         standformula::marksOf(QStringLiteral("NВ*КИВ"), QStringLiteral("ВИ"))),
                    standformula::text(QStringLiteral(", Ом,"))});
}

void TStandFrm::DrawFormulaRG1(draw::Bitmap& bm) { standformula::drawPieces(bm, rg1General(QStringLiteral(","))); }

// Here too the factor is a "К" with a two-letter subscript, unlike the eta of the report.
void TStandFrm::DrawFormulaRG(draw::Bitmap& bm)
{
    standformula::drawPieces(bm, {standformula::text(QStringLiteral("RГ = "), standformula::marksOf(QStringLiteral("RГ = "), G)),
                    standformula::frac(QStringLiteral("rГ"), QStringLiteral("КИГ"), standformula::marksOf(QStringLiteral("rГ"), G),
                         standformula::marksOf(QStringLiteral("КИГ"), QStringLiteral("ИГ"))),
                    standformula::text(QStringLiteral(", Ом,"))});
}

void TStandFrm::DrawFormulaR(draw::Bitmap& bm) { standformula::drawPieces(bm, rGeneral(QStringLiteral("."))); }

// Types the report from top to bottom at the writer's current position. With pictures set,
// formulas go in as bitmaps, otherwise as typed text; the words around them are the same. No
// result is calculated here, so the fields and partTexts() have to be current. The advance
// callback runs twelve times, outside all branches, so the number of steps depends neither on the
// mode nor on the layout. It must hold a callable, because calling an empty std::function throws.
void TStandFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // Both soil frames keep their coefficient in EditPKV, so the conductor's coefficient comes
    // from the field of that name in its own frame.
    const QString ro0v = FramePV->EditRo0->text(), kv = FramePV->EditPKV->text(), rov = FramePV->EditRo->text();
    const QString ro0g = FramePG->EditRo0->text(), kg = FramePG->EditPKV->text(), rog = FramePG->EditRo->text();
    const QString lv = EditDlinaV->text(), to = EditGlub->text(), t = EditRas->text(), nv = SpinNV->text(),
                  s = EditRasSt->text(), lg = EditDlinaG->text();
    const QString rv1 = partTexts().rv1, kiv = EditKIV->text(), rv = partTexts().rv, rg1 = partTexts().rg1,
                  kig = EditKIG->text(), rg = partTexts().rg, r = EditR->text();
    // These diameters go into the formulas. The construction lines further down print the
    // section's own size fields instead.
    const QString dv = frmSechV->designDiameterText(), dg = frmSechG->designDiameterText();
    // Read for every layout but printed only for the grid: b is the number of electrodes in a row
    // and a the number of rows.
    const stand::RowSize size = rowSize();
    const QString b = QString::number(size.b), a = QString::number(size.a);
    int counter = 0;
    // One bitmap and one counter serve the whole report. Since the bitmap is reused, each formula
    // has to be inserted before the next one is drawn, and the lambda below keeps these two steps
    // together.
    draw::Bitmap bm = NewFormulaBitmap();
    const auto picture = [&](const std::vector<standformula::Piece>& pieces) {
        standformula::drawPieces(bm, pieces);
        WordInsertFormulaBitmap(bm, word, counter);
    };

    // Soils.
    WordTypeText(QStringLiteral("Грунт в месте расположения заземляющего устройства:\r"), word);
    WordTypeText(QStringLiteral("- грунт горизонтального проводника: ") + FramePG->ComboGrunt->currentText()
                     + QStringLiteral("; удельное сопротивление "),
                 word);
    // In the Symbol font the Latin "r" appears as rho and the "h" used further down as eta. Typed
    // as ordinary text they would stay plain letters.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(G, word);
    WordTypeText(QStringLiteral(" = ") + ro0g + QStringLiteral(" Ом м;"), word);
    // A coefficient whose text is "1" changes nothing, so its clause is left out. With 100 and 1.5
    // the clause ends in "100*1.5 = 150 Ом м;".
    if (kg != u"1") {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + kg + QStringLiteral("; с учетом поправочного коэффициента "),
                     word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(G, word);
        WordTypeText(QStringLiteral(" = ") + ro0g + u'*' + kg + QStringLiteral(" = ") + rog + QStringLiteral(" Ом м;"), word);
    }
    // The leading "\r" ends the paragraph of the previous list item, which was left open because
    // its coefficient clause is optional.
    WordTypeText(QStringLiteral("\r- грунт вертикального электрода: ") + FramePV->ComboGrunt->currentText()
                     + QStringLiteral("; удельное сопротивление "),
                 word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(V, word);
    // The punctuation depends on what follows: a semicolon when the coefficient clause comes next,
    // a full stop when this is the end of the list. The conductor's item needs no such choice, as
    // another item always follows it.
    WordTypeText(QStringLiteral(" = ") + ro0v + (kv != u"1" ? QStringLiteral(" Ом м;") : QStringLiteral(" Ом м.")), word);
    if (kv != u"1") {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + kv + QStringLiteral("; с учетом поправочного коэффициента "),
                     word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(V, word);
        WordTypeText(QStringLiteral(" = ") + ro0v + u'*' + kv + QStringLiteral(" = ") + rov + QStringLiteral(" Ом м."), word);
    }
    advance();

    // Constructions.
    const auto construction = [&word](const TfrmSech* f, const QString& sub, const QString& end, bool conductor) {
        // Passes on the section's shape, the diameter chosen in the list and the one typed by
        // hand. The end text is supplied by the caller, which lets two constructions share one
        // paragraph.
        WordTypeConstructionSize(f->cmbSech->currentText(), f->cmbDiam->currentText(), f->EditDiam->text(), sub, end,
                                 conductor, word);
    };
    // Starts with "\r" because the soil list above leaves its last paragraph open.
    WordTypeText(QStringLiteral("\rВертикальный электрод - ") + frmSechV->cmbSech->currentText(), word);
    construction(frmSechV, V, QStringLiteral(" м; "), false);
    WordTypeText(QStringLiteral("горизонтальный проводник - ") + frmSechG->cmbSech->currentText(), word);
    // The electrode's part ended in "; " to stay on the same line; this one closes the paragraph.
    construction(frmSechG, G, QStringLiteral(" м.\r"), true);
    advance();

    WordTypeText(QStringLiteral("Длина вертикального электрода: L"), word);
    WordTypeSubscript(V, word);
    WordTypeText(QStringLiteral(" = ") + lv + QStringLiteral(" м.\r"), word);
    advance();
    WordTypeText(QStringLiteral("Глубина заложения заземляющего устройства: Т"), word);
    WordTypeSubscript(QStringLiteral("О"), word);
    WordTypeText(QStringLiteral(" = ") + to + QStringLiteral(" м.\r"), word);
    advance();
    // T is the depth of the electrode's middle: 0.7 + 3/2 = 2.2 м. The resistance formula relies
    // on this, because 4*T - L then equals 4*То + L, and the logarithm's denominator stays
    // positive for positive sizes.
    WordTypeText(QStringLiteral("Глубина заложения вертикального электрода: Т"), word);
    WordTypeSubscript(V, word);
    WordTypeText(QStringLiteral(" = Т"), word);
    WordTypeSubscript(QStringLiteral("О"), word);
    WordTypeText(QStringLiteral(" + L"), word);
    WordTypeSubscript(V, word);
    WordTypeText(QStringLiteral("/2 = ") + to + QStringLiteral(" + ") + lv + QStringLiteral("/2 = ") + t + QStringLiteral(" м.\r"),
                 word);
    advance();

    // One electrode.
    WordTypeText(QStringLiteral("Сопротивление одного вертикального электрода:\r"), word);
    // Formulas are centred, and the alignment stays in force until it is changed. Each centred
    // block is therefore followed by alignLeft(), or the text after it would be centred too.
    word.alignCenter();
    if (!pictures) {
        // The typed formula is split wherever a character needs another font. Rho goes through its
        // own call, and the next string begins with "В" because that letter is rho's subscript.
        standformula::WordTypeWithSubscripts(QStringLiteral("rВ = "), V, word);
        WordTypeSymbol(QStringLiteral("r"), word);
        standformula::WordTypeWithSubscripts(QStringLiteral("В/(2*П*LВ) * [Ln(2*LВ/DВ)+1/2*Ln((4*ТВ+LВ)/(4*ТВ-LВ))], Ом;\r"), V, word);
        WordTypeText(QStringLiteral("r"), word);
        WordTypeSubscript(V, word);
        // The same formula with numbers. For Т = 2.2 and L = 3 the second logarithm is typed as
        // (4*2.2+3)/(4*2.2-3), that is 11.8 / 5.8.
        WordTypeText(QStringLiteral(" = ") + rov + QStringLiteral("/(2*") + num::pi(rv1) + QStringLiteral("*") + lv + QStringLiteral(") * [Ln(2*") + lv + u'/' + dv
                         + QStringLiteral(")+1/2*Ln((4*") + t + u'+' + lv + QStringLiteral(")/(4*") + t + u'-' + lv
                         + QStringLiteral("))] = ") + rv1 + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        // First the general formula, then the same one with numbers. The picture writes the factor
        // as 0,5 where the typed text has 1/2, so a change to the formula has to be made in both
        // branches.
        picture(rv1General(QStringLiteral(";")));
        picture({standformula::text(QStringLiteral("rВ = "), standformula::marksOf(QStringLiteral("rВ = "), V)), standformula::frac(rov, QStringLiteral("2*") + num::pi(rv1) + QStringLiteral("*") + lv),
                 standformula::text(QStringLiteral(" * [ Ln")), standformula::frac(QStringLiteral("2*") + lv, dv), standformula::text(QStringLiteral(" + 0,5*Ln")),
                 standformula::frac(QStringLiteral("4*") + t + u'+' + lv, QStringLiteral("4*") + t + u'-' + lv),
                 standformula::text(QStringLiteral(" ] = ") + rv1 + QStringLiteral(" Ом."))});
    }
    advance();
    word.alignLeft();

    // The electrodes together.
    WordTypeText(QStringLiteral("Количество вертикальных электродов: N"), word);
    WordTypeSubscript(V, word);
    QString placed;
    // Row and contour have fixed wordings; any other layout value is described as a grid with its
    // size.
    if (layout() == stand::Row) placed = QStringLiteral("в ряд.");
    else if (layout() == stand::Contour) placed = QStringLiteral("в замкнутом контуре.");
    else
        placed = QStringLiteral("в рядах размером ") + cmbRazmerRyad->currentText()
                 + QStringLiteral(" (количество электродов в ряду: b = ") + b + QStringLiteral(" шт., количество рядов: a = ") + a
                 + QStringLiteral(" шт.).");
    WordTypeText(QStringLiteral(" = ") + nv + QStringLiteral(". Они располагаются ") + placed, word);
    advance();
    // Begins with a space because it continues the paragraph of the electrode count, which was not
    // closed.
    WordTypeText(QStringLiteral(" При этом коэффициент их использования: "), word);
    WordTypeSymbol(QStringLiteral("h"), word);
    WordTypeSubscript(V, word);
    WordTypeText(QStringLiteral(" = ") + kiv + QStringLiteral(".\r"), word);
    advance();
    WordTypeText(QStringLiteral("Общее сопротивление вертикальных электродов:\r"), word);
    word.alignCenter();
    if (!pictures) {
        // The string stops before the factor so that eta can be typed in the Symbol font, followed
        // by its subscript.
        standformula::WordTypeWithSubscripts(QStringLiteral("RВ = rВ / (NВ * "), V, word);
        WordTypeSymbol(QStringLiteral("h"), word);
        WordTypeSubscript(V, word);
        WordTypeText(QStringLiteral("), Ом;\r"), word);
        WordTypeText(QStringLiteral("R"), word);
        WordTypeSubscript(V, word);
        WordTypeText(QStringLiteral(" = ") + rv1 + QStringLiteral(" / (") + nv + QStringLiteral(" * ") + kiv + QStringLiteral(") = ")
                         + rv + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        // The "h" in the denominator is marked for the Symbol font so that the picture shows the
        // same eta as the typed text.
        picture({standformula::text(QStringLiteral("RВ = "), standformula::marksOf(QStringLiteral("RВ = "), V)),
                 standformula::frac(QStringLiteral("rВ"), QStringLiteral("NВ*hВ"), standformula::marksOf(QStringLiteral("rВ"), V),
                      standformula::marksOf(QStringLiteral("NВ*hВ"), V, QStringLiteral("h"))),
                 standformula::text(QStringLiteral(", Ом;"))});
        // The fractions with numbers carry no marks, since they contain no subscript letters.
        picture({standformula::text(QStringLiteral("RВ = "), standformula::marksOf(QStringLiteral("RВ = "), V)), standformula::frac(rv1, nv + u'*' + kiv),
                 standformula::text(QStringLiteral(" = ") + rv + QStringLiteral(" Ом."))});
    }
    advance();
    word.alignLeft();

    // The conductor.
    WordTypeText(QStringLiteral("Расстояние между электродами: s = ") + s + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Длина горизонтального проводника: L"), word);
    WordTypeSubscript(G, word);
    // The length is the number of gaps times the spacing, and the gaps depend on the layout. Five
    // electrodes in a row 4 м apart have four gaps, which makes 16 м.
    if (layout() == stand::Row) {
        WordTypeText(QStringLiteral(" = (N"), word);
        WordTypeSubscript(V, word);
        WordTypeText(QStringLiteral(" - 1) * s = (") + nv + QStringLiteral(" - 1) * ") + s + QStringLiteral(" = ") + lg
                         + QStringLiteral(" м.\r"),
                     word);
    } else if (layout() == stand::Contour) {
        // A closed contour has as many gaps as electrodes, because the last one is joined to the
        // first: 5 * 4 = 20 м.
        WordTypeText(QStringLiteral(" = N"), word);
        WordTypeSubscript(V, word);
        WordTypeText(QStringLiteral(" * s = ") + nv + QStringLiteral(" * ") + s + QStringLiteral(" = ") + lg + QStringLiteral(" м.\r"),
                     word);
    } else {
        // In a grid each of the a rows has b-1 gaps, and each of the b cross lines has a-1. For b
        // = 4 and a = 3 that is 3*3 + 2*4 = 17 gaps, or 85 м at a spacing of 5 м.
        WordTypeText(QStringLiteral(" = [(b-1)*a + (a-1)*b] * s = [(") + b + QStringLiteral("-1)*") + a + QStringLiteral(" + (") + a
                         + QStringLiteral("-1)*") + b + QStringLiteral("] * ") + s + QStringLiteral(" = ") + lg
                         + QStringLiteral(" м.\r"),
                     word);
    }
    WordTypeText(QStringLiteral("Коэффициент использования горизонтального проводника: "), word);
    WordTypeSymbol(QStringLiteral("h"), word);
    WordTypeSubscript(G, word);
    WordTypeText(QStringLiteral(" = ") + kig + QStringLiteral(".\r"), word);
    advance();
    WordTypeText(QStringLiteral("Сопротивление только горизонтального проводника:\r"), word);
    word.alignCenter();
    if (!pictures) {
        standformula::WordTypeWithSubscripts(QStringLiteral("rГ = "), G, word);
        WordTypeSymbol(QStringLiteral("r"), word);
        // Stops right after the length so that the square can follow as a superscript.
        standformula::WordTypeWithSubscripts(QStringLiteral("Г/(2*П*LГ) * Ln[LГ"), G, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        standformula::WordTypeWithSubscripts(QStringLiteral("/(DГ*Т"), G, word);
        WordTypeSubscript(QStringLiteral("О"), word);
        WordTypeText(QStringLiteral(")], Ом;\r"), word);
        // Only "rГ" is affected by the subscript set, as the numbers do not contain that letter.
        // The string ends with the length, ready for the superscript on the next line.
        standformula::WordTypeWithSubscripts(QStringLiteral("rГ = ") + rog + QStringLiteral("/(2*") + num::pi(rg1) + QStringLiteral("*") + lg + QStringLiteral(") * Ln[") + lg, G,
                               word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + dg + u'*' + to + QStringLiteral(")] = ") + rg1 + QStringLiteral(" Ом.\r"), word);
    } else {
        picture(rg1General(QStringLiteral(";")));
        // The exponent is appended to the number as an ordinary digit: a length of "20" becomes
        // "202", and only the mark makes its last digit an exponent.
        const QString lg2 = lg + u'2';
        FormulaMarks lgMarks;
        // Marks the last character by position, counted from one, which is 3 for "202". Marking by
        // character, as in the general formula, would also raise a "2" belonging to the length
        // itself.
        formula::mark(lgMarks, int(lg2.size()), QStringLiteral("Super"));
        picture({standformula::text(QStringLiteral("rГ = "), standformula::marksOf(QStringLiteral("rГ = "), G)), standformula::frac(rog, QStringLiteral("2*") + num::pi(rg1) + QStringLiteral("*") + lg),
                 standformula::text(QStringLiteral(" * Ln")), standformula::frac(lg2, to + u'*' + dg, lgMarks),
                 standformula::text(QStringLiteral(" = ") + rg1 + QStringLiteral(" Ом."))});
    }
    advance();
    word.alignLeft();
    WordTypeText(QStringLiteral("Сопротивление горизонтального проводника с учетом влияния вертикальных электродов:\r"), word);
    word.alignCenter();
    if (!pictures) {
        standformula::WordTypeWithSubscripts(QStringLiteral("RГ = rГ / "), G, word);
        WordTypeSymbol(QStringLiteral("h"), word);
        standformula::WordTypeWithSubscripts(QStringLiteral("Г, Ом;\r"), G, word);
        // Dividing by a factor below one raises the resistance: 12 / 0.6 = 20 Ом. This larger
        // value, not rГ, goes into the total below.
        standformula::WordTypeWithSubscripts(QStringLiteral("RГ = ") + rg1 + QStringLiteral(" / ") + kig + QStringLiteral(" = ") + rg
                                   + QStringLiteral(" Ом.\r"),
                               G, word);
    } else {
        picture({standformula::text(QStringLiteral("RГ = "), standformula::marksOf(QStringLiteral("RГ = "), G)),
                 standformula::frac(QStringLiteral("rГ"), QStringLiteral("hГ"), standformula::marksOf(QStringLiteral("rГ"), G),
                      standformula::marksOf(QStringLiteral("hГ"), G, QStringLiteral("h"))),
                 standformula::text(QStringLiteral(", Ом;"))});
        picture({standformula::text(QStringLiteral("RГ = "), standformula::marksOf(QStringLiteral("RГ = "), G)), standformula::frac(rg1, kig),
                 standformula::text(QStringLiteral(" = ") + rg + QStringLiteral(" Ом."))});
    }
    advance();
    word.alignLeft();

    // The device.
    WordTypeText(QStringLiteral("Общее сопротивление устройства заземления:\r"), word);
    word.alignCenter();
    if (!pictures) {
        // Both letters are passed, since the formula holds subscripts of the electrodes and of the
        // conductor.
        standformula::WordTypeWithSubscripts(QStringLiteral("R = RВ*RГ / (RВ +RГ), Ом;\r"), V + G, word);
        WordTypeText(QStringLiteral("R = ") + rv + u'*' + rg + QStringLiteral(" / (") + rv + u'+' + rg + QStringLiteral(") = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        picture(rGeneral(QStringLiteral(";")));
        // Uses the group resistances rv and rg, which already include the utilisation factors: 6
        // and 12 give 72 / 18 = 4 Ом.
        picture({standformula::text(QStringLiteral("R = ")), standformula::frac(rv + u'*' + rg, rv + u'+' + rg), standformula::text(QStringLiteral(" = ") + r + QStringLiteral(" Ом."))});
    }
    // Leaves the writer left-aligned for whatever is typed after this report. No progress step
    // follows it.
    word.alignLeft();
}

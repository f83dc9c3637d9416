// The two Word reports of the complex grid-and-rod device and the formula pictures of its
// method text.
#include "Set5_Unt.h"

#include "FormWidgets.h"
#include "GridRodText.h"
#include "NumText.h"
#include "SechFrame.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using gridrodtext::Piece;

namespace {

// These strings must stay above set5RootS: it is built during static initialization through
// set5High, which reads set5Super, and objects in one source file are initialized in order of
// definition.
const QString set5Sub = QStringLiteral("Sub"), set5Super = QStringLiteral("Super"), set5Symbol = QStringLiteral("Symbol");

// Positions count characters from 1 within a single piece of text. In "C11 = Ln" the marks 2 and 3
// lower the two digits after C. Changing the text before a marked character means shifting its
// marks.
FormulaMarks set5Low(std::initializer_list<int> p) { return gridrodtext::marks(p, set5Sub); }
FormulaMarks set5High(std::initializer_list<int> p) { return gridrodtext::marks(p, set5Super); }
// Raises the "1/2" of "S1/2": S is character 1 and the exponent takes characters 2 to 4.
const FormulaMarks set5RootS = set5High({2, 3, 4});

// The pictures with letters, closed by `tail` (the methods reference and the report differ).
std::vector<Piece> set5ELetters(bool aFirst)
{
    return {gridrodtext::text(QStringLiteral("e = ")),
            aFirst ? gridrodtext::frac(QStringLiteral("a*Nг"), QStringLiteral("b*Nв"))
                   : gridrodtext::frac(QStringLiteral("b*Nв"), QStringLiteral("a*Nг")),
            gridrodtext::text(QStringLiteral(";"))};
}

std::vector<Piece> set5KtsLetters()
{
    return {gridrodtext::text(QStringLiteral("Kтs = ")),
            gridrodtext::frac(QStringLiteral("T"), QStringLiteral("S1/2"), {}, set5RootS), gridrodtext::text(QStringLiteral(";"))};
}

// The diameter symbol is a parameter because the reference formula uses Dг, while the report uses
// Dг', the diameter recalculated for depth. The tail is appended after the last marked character,
// so its length cannot shift the marks.
std::vector<Piece> set5C11Letters(const QString& diameter, const QString& tail)
{
    return {gridrodtext::text(QStringLiteral("C11 = Ln"), set5Low({2, 3})),
            gridrodtext::frac(QStringLiteral("4*Lг"), diameter), gridrodtext::text(QStringLiteral(" + K1*"), set5Low({5})),
            gridrodtext::frac(QStringLiteral("Lг"), QStringLiteral("S1/2"), {}, set5RootS),
            gridrodtext::text(QStringLiteral(" - K2") + tail, set5Low({5}))};
}

std::vector<Piece> set5C22Letters(const QString& tail)
{
    return {gridrodtext::text(QStringLiteral("C22 = 0,5 * [ Ln"), set5Low({2, 3})),
            gridrodtext::frac(QStringLiteral("8*Lв"), QStringLiteral("Dв")),
            gridrodtext::text(QStringLiteral(" - 1 + 2*K1*"), set5Low({11})),
            gridrodtext::frac(QStringLiteral("Lв"), QStringLiteral("S1/2"), {}, set5RootS),
            gridrodtext::text(QStringLiteral("*(Nэ1/2-1)2 ]") + tail, set5High({5, 6, 7, 11}))};
}

std::vector<Piece> set5C12Letters(const QString& tail)
{
    return {gridrodtext::text(QStringLiteral("C12 = Ln"), set5Low({2, 3})),
            gridrodtext::frac(QStringLiteral("2*Lг"), QStringLiteral("Lв")),
            gridrodtext::text(QStringLiteral(" + K1*"), set5Low({5})),
            gridrodtext::frac(QStringLiteral("Lг"), QStringLiteral("S1/2"), {}, set5RootS),
            gridrodtext::text(QStringLiteral(" - K2 + 1") + tail, set5Low({5}))};
}

// The small fraction Lг/(Nэ*Lв) is given once and stands in both storeys, before C11*C22 above and
// after "C11+" below. In "*C11*C22-C122" characters 11 and 12 are the index of C12 and character
// 13 is its square, hence the merged low and high marks. The letter r in the Symbol font appears
// as the Greek rho.
std::vector<Piece> set5RLetters(const QString& tail)
{
    return {gridrodtext::text(QStringLiteral("R = ")),
            gridrodtext::frac(QStringLiteral("r"), QStringLiteral("П*Lг"), gridrodtext::marks({1}, set5Symbol)),
            gridrodtext::text(QStringLiteral(" * ")),
            gridrodtext::twoStorey(QStringLiteral("Lг"), QStringLiteral("Nэ*Lв"), QStringLiteral("*C11*C22-C122"),
                                   gridrodtext::merged(set5Low({3, 4, 7, 8, 11, 12}), set5High({13})),
                                   QStringLiteral("C11+"), set5Low({2, 3}), QStringLiteral("*C22-2*C12"),
                                   set5Low({3, 4, 9, 10})),
            gridrodtext::text(QStringLiteral(", Ом") + tail)};
}

int set5TallHeight(draw::Bitmap& bm)
{
    // The font is set before measuring, because the text height depends on it. Four text lines
    // leave room for two storeys that each hold a small fraction; a text height of 20 gives 4*20 +
    // 28 = 108.
    SetFormulaFont(bm);
    return 4 * draw::textHeight(bm, QStringLiteral("R = ")) + 28;
}

}  // namespace

// The reference picture has a fixed form with a*Nг on top, whereas the report chooses the order
// from the entered sizes.
void TSet5_Frm::DrawFormulaE(draw::Bitmap& bm) { gridrodtext::drawPieces(bm, set5ELetters(true), QStringLiteral("e = ")); }
void TSet5_Frm::DrawFormulaKts(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set5KtsLetters(), QStringLiteral("Kтs = "));
}
void TSet5_Frm::DrawFormulaC11(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set5C11Letters(QStringLiteral("Dг"), QStringLiteral(",")), QStringLiteral("C11 = "));
}
void TSet5_Frm::DrawFormulaC22(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set5C22Letters(QStringLiteral(",")), QStringLiteral("C22 = "));
}
void TSet5_Frm::DrawFormulaC12(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set5C12Letters(QStringLiteral(".")), QStringLiteral("C12 = "));
}
// This formula alone passes a height, since its fraction contains further fractions.
void TSet5_Frm::DrawFormulaR(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set5RLetters(QStringLiteral(".")), QStringLiteral("R = "), set5TallHeight(bm));
}

// Types the report from top to bottom at the current position, so the statements follow the order
// of the document. With pictures the coefficient formulas go in as a pair of bitmaps, letters and
// then numbers; otherwise they are typed as formatted runs. The exceptions are K1 and K2, typed in
// both modes. advance() is called eight times in either mode, as no call sits inside a pictures
// branch.
void TSet5_Frm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    using gridrodtext::typeRuns;
    reportSoil(word);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой сложный заземлитель из горизонтальной сетки "
                                "и вертикальных электродов, размещенных в пределах площади, ограниченной горизонтальной "
                                "сеткой.\r\r"),
                 word);
    WordTypeText(QStringLiteral("Горизонтальная сетка.\r"), word);
    WordTypeText(QStringLiteral("Конструкция горизонтального проводника - ") + frmSechG->cmbSech->currentText(), word);
    const QString dg = reportSection(word, true);
    // Dг' is derived from the diameter text returned by reportSection, so it cannot be obtained
    // earlier.
    const QString t = EditT->text(), dg1 = depthDiameterText(dg);
    WordTypeText(QStringLiteral("Глубина заложения горизонтальной сетки: Т = ") + t + QStringLiteral(" м.\r"), word);
    // At a depth above zero Dг' = 2*(T*Dг)**1/2: T = 0.5 and Dг = 0.02 give 2*0.1 = 0.2 m. At the
    // surface this product would be zero and could not stand under 4*Lг in C11, so Dг itself is
    // used.
    if (FieldNumber(EditT) > 0) {
        WordTypeText(QStringLiteral("Перерасчет диаметра горизонтального проводника сетки, заложенной на глубине:\r"), word);
        word.alignCenter();
        // The run codes are t for plain text, p for superscript, b for subscript and s for the
        // Symbol font.
        typeRuns(word, {{'t', QStringLiteral("Dг' = 2*(T*Dг)")}, {'p', QStringLiteral("1/2")}, {'t', QStringLiteral(", м;\r")},
                        {'t', QStringLiteral("Dг' = 2*(%1*%2)").arg(t, dg)}, {'p', QStringLiteral("1/2")},
                        {'t', QStringLiteral(" = %1 м.\r").arg(dg1)}});
    } else {
        WordTypeText(QStringLiteral("Перерасчет диаметра горизонтального проводника сетки, расположенной на поверхности "
                                    "земли, не требуется:\r"),
                     word);
        word.alignCenter();
        WordTypeText(QStringLiteral("Dг' = Dг, м;\rDг' = ") + dg1 + QStringLiteral(" м.\r"), word);
    }
    // Alignment stays in force for the text that follows, so centred formulas are followed by a
    // return to the left before the next heading.
    word.alignLeft();
    reportCells(word);
    reportLength(word, QStringLiteral("Длина горизонтальных проводников:"), QStringLiteral("\r\r"));
    advance();
    reportRods(word);
    advance();

    // The report prints what the fields hold at this moment and does not recalculate the
    // coefficients. The form must therefore already show the results of a calculation for the
    // current input.
    const QString a = EditDlina->text(), b = EditShir->text(), ng = SpinKolGor->text(), nv = SpinKolVert->text();
    const QString e = ratioText(), kts = depthRatioText(), s = EditS->text(), lg = EditL->text(), lv = EditLv->text();
    const QString ne = SpinNv->text(), dv = frmSechV->designDiameterText(), rho = pFrame->EditRo->text();
    const QString k1 = EditK1->text(), k2 = EditK2->text(), c11 = EditC11->text(), c22 = EditC22->text(),
                  c12 = EditC12->text(), r = EditVS1->text();
    // The larger product goes on top, so for positive input the quotient is at least 1; equal
    // products count as a first. With a = 20, Nг = 5, b = 30 and Nв = 4, 100 is less than 120, so
    // the formula is b*Nв/(a*Nг) = 1.2.
    const bool aFirst = FieldNumber(EditDlina) * SpinKolGor->value() >= FieldNumber(EditShir) * SpinKolVert->value();
    // Marks the "1/2" appended to the area. The offset depends on the number of characters: for
    // "400" the exponent takes characters 4 to 6.
    const FormulaMarks rootS = gridrodtext::raisedAfter(int(s.size()));
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    // Draws into the one shared bitmap and inserts it straight away, before the next call draws
    // over it. The counter is declared outside so that it carries on from one insertion to the
    // next.
    const auto picture = [&](const std::vector<Piece>& pieces, const QString& first, bool tall = false) {
        gridrodtext::drawPieces(bm, pieces, first, tall ? set5TallHeight(bm) : 0);
        WordInsertFormulaBitmap(bm, word, counter);
    };

    WordTypeText(QStringLiteral("Расчетные коэффициенты.\r"), word);
    WordTypeText(QStringLiteral("Коэффициент e:\r"), word);
    word.alignCenter();
    if (pictures) {
        picture(set5ELetters(aFirst), QStringLiteral("e = "));
        picture({gridrodtext::text(QStringLiteral("e = ")),
                 aFirst ? gridrodtext::frac(a + u'*' + ng, b + u'*' + nv) : gridrodtext::frac(b + u'*' + nv, a + u'*' + ng),
                 gridrodtext::text(QStringLiteral(" = ") + e + u'.')},
                QStringLiteral("e = "));
    } else if (aFirst) {
        WordTypeText(QStringLiteral("e = а*Nг/(b*Nв);\re = %1*%2/(%3*%4) = %5.\r").arg(a, ng, b, nv, e), word);
    } else {
        WordTypeText(QStringLiteral("e = b*Nв/(а*Nг);\re = %1*%2/(%3*%4) = %5.\r").arg(b, nv, a, ng, e), word);
    }
    word.alignLeft();
    WordTypeText(QStringLiteral("Коэффициент Kтs:\r"), word);
    word.alignCenter();
    if (pictures) {
        picture(set5KtsLetters(), QStringLiteral("Kтs = "));
        picture({gridrodtext::text(QStringLiteral("Kтs = ")), gridrodtext::frac(t, s + QStringLiteral("1/2"), {}, rootS),
                 gridrodtext::text(QStringLiteral(" = ") + kts + u'.')},
                QStringLiteral("Kтs = "));
    } else {
        // For T = 0.5 and S = 400 the value is 0.5/20 = 0.025.
        typeRuns(word, {{'t', QStringLiteral("Kтs = T/S")}, {'p', QStringLiteral("1/2")}, {'t', QStringLiteral(";\r")},
                        {'t', QStringLiteral("Kтs = %1/%2").arg(t, s)}, {'p', QStringLiteral("1/2")},
                        {'t', QStringLiteral(" = %1.\r").arg(kts)}});
    }
    word.alignLeft();
    // K1 and K2 have no closed formula here, so the text names them as functions of Kтs and e and
    // prints the field values. Only the second pass adds an empty paragraph, which closes the
    // group.
    for (int k = 1; k <= 2; ++k) {
        const QString index = QString::number(k), value = k == 1 ? k1 : k2;
        typeRuns(word, {{'t', QStringLiteral("Коэффициент К")}, {'b', index},
                        {'t', QStringLiteral(" (при Kтs = %1 и е = %2):\r").arg(kts, e)}});
        word.alignCenter();
        typeRuns(word, {{'t', QStringLiteral("К")}, {'b', index}, {'t', QStringLiteral(" = f(Kтs, e);\r")},
                        {'t', QStringLiteral("К")}, {'b', index},
                        {'t', QStringLiteral(" = ") + value + (k == 1 ? QStringLiteral(".\r") : QStringLiteral(".\r\r"))}});
        word.alignLeft();
    }
    advance();

    WordTypeText(QStringLiteral("Коэффициент горизонтальной сетки:\r"), word);
    word.alignCenter();
    if (pictures) {
        picture(set5C11Letters(QStringLiteral("Dг'"), QStringLiteral(";")), QStringLiteral("C11 = "));
        // The numbers follow the letters term by term. With Lг = 200, Dг' = 0.2, S = 400, K1 = 1.4
        // and K2 = 5.6 this is Ln(4000) + 1.4*200/20 - 5.6, about 8.29 + 14 - 5.6 = 16.69.
        picture({gridrodtext::text(QStringLiteral("C11 = Ln"), set5Low({2, 3})), gridrodtext::frac(QStringLiteral("4*") + lg, dg1),
                 gridrodtext::text(QStringLiteral(" + ") + k1 + u'*'),
                 gridrodtext::frac(lg, s + QStringLiteral("1/2"), {}, rootS),
                 gridrodtext::text(QStringLiteral(" - ") + k2 + QStringLiteral(" = ") + c11 + u'.')},
                QStringLiteral("C11 = "));
    } else {
        typeRuns(word, {{'t', QStringLiteral("C")}, {'b', QStringLiteral("11")}, {'t', QStringLiteral(" = Ln(4*Lг/Dг') + К")},
                        {'b', QStringLiteral("1")}, {'t', QStringLiteral("*Lг/S")}, {'p', QStringLiteral("1/2")},
                        {'t', QStringLiteral(" - К")}, {'b', QStringLiteral("2")}, {'t', QStringLiteral(";\r")},
                        {'t', QStringLiteral("C")}, {'b', QStringLiteral("11")},
                        {'t', QStringLiteral(" = Ln(4*%1/%2) + %3*%1/%4").arg(lg, dg1, k1, s)}, {'p', QStringLiteral("1/2")},
                        {'t', QStringLiteral(" - %1 = %2.\r\r").arg(k2, c11)}});
    }
    word.alignLeft();
    advance();

    WordTypeText(QStringLiteral("Коэффициент совокупности вертикальных электродов:\r"), word);
    word.alignCenter();
    if (pictures) {
        picture(set5C22Letters(QStringLiteral(";")), QStringLiteral("C22 = "));
        // The exponents come after the electrode count, so their positions move with its length n.
        // For "12" the piece starts "*(121/2-1)2": the root takes characters 5 to 7 (n+3 to n+5)
        // and the square character 11 (n+9).
        const int n = int(ne.size());
        picture({gridrodtext::text(QStringLiteral("C22 = 0,5 * [ Ln"), set5Low({2, 3})),
                 gridrodtext::frac(QStringLiteral("8*") + lv, dv), gridrodtext::text(QStringLiteral(" - 1 + 2*") + k1 + u'*'),
                 gridrodtext::frac(lv, s + QStringLiteral("1/2"), {}, rootS),
                 gridrodtext::text(QStringLiteral("*(") + ne + QStringLiteral("1/2-1)2 ] = ") + c22 + u'.',
                                   set5High({n + 3, n + 4, n + 5, n + 9}))},
                QStringLiteral("C22 = "));
    } else {
        // The last term grows with the number of electrodes: for Nэ = 9 the factor is (3-1)**2 =
        // 4, and for a single electrode it is zero, which leaves 0.5*[Ln(8*Lв/Dв) - 1].
        typeRuns(word, {{'t', QStringLiteral("C")}, {'b', QStringLiteral("22")},
                        {'t', QStringLiteral(" = 0,5*[Ln(8*Lв/Dв) - 1 + 2*К")}, {'b', QStringLiteral("1")},
                        {'t', QStringLiteral("*Lв/S")}, {'p', QStringLiteral("1/2")}, {'t', QStringLiteral("*(Nэ")},
                        {'p', QStringLiteral("1/2")}, {'t', QStringLiteral("-1)")}, {'p', QStringLiteral("2")},
                        {'t', QStringLiteral("];\r")}, {'t', QStringLiteral("C")}, {'b', QStringLiteral("22")},
                        {'t', QStringLiteral(" = 0,5*[Ln(8*%1/%2) - 1 + 2*%3*%1/%4").arg(lv, dv, k1, s)},
                        {'p', QStringLiteral("1/2")}, {'t', QStringLiteral("*(") + ne}, {'p', QStringLiteral("1/2")},
                        {'t', QStringLiteral("-1)")}, {'p', QStringLiteral("2")},
                        {'t', QStringLiteral("] = %1.\r\r").arg(c22)}});
    }
    word.alignLeft();
    advance();

    WordTypeText(QStringLiteral("Коэффициент взаимного сопротивления между горизонтальной сеткой и вертикальными "
                                "электродами:\r"),
                 word);
    word.alignCenter();
    if (pictures) {
        picture(set5C12Letters(QStringLiteral(";")), QStringLiteral("C12 = "));
        picture({gridrodtext::text(QStringLiteral("C12 = Ln"), set5Low({2, 3})), gridrodtext::frac(QStringLiteral("2*") + lg, lv),
                 gridrodtext::text(QStringLiteral(" + ") + k1 + u'*'),
                 gridrodtext::frac(lg, s + QStringLiteral("1/2"), {}, rootS),
                 gridrodtext::text(QStringLiteral(" - %1 + 1 = %2.").arg(k2, c12))},
                QStringLiteral("C12 = "));
    } else {
        // K1, K2, Lг and S are the same as in C11; the logarithm takes Lв instead of the diameter,
        // and 1 is added. With Lг = 200 and Lв = 5 the logarithm is Ln(80), about 4.38.
        typeRuns(word, {{'t', QStringLiteral("C")}, {'b', QStringLiteral("12")}, {'t', QStringLiteral(" = Ln(2*Lг/Lв) + К")},
                        {'b', QStringLiteral("1")}, {'t', QStringLiteral("*Lг/S")}, {'p', QStringLiteral("1/2")},
                        {'t', QStringLiteral(" - К")}, {'b', QStringLiteral("2")}, {'t', QStringLiteral(" + 1;\r")},
                        {'t', QStringLiteral("C")}, {'b', QStringLiteral("12")},
                        {'t', QStringLiteral(" = Ln(2*%1/%2) + %3*%1/%4").arg(lg, lv, k1, s)}, {'p', QStringLiteral("1/2")},
                        {'t', QStringLiteral(" - %1 + 1 = %2.\r\r").arg(k2, c12)}});
    }
    word.alignLeft();
    advance();

    WordTypeText(QStringLiteral("Общее сопротивление сложного заземляющего устройства:\r"), word);
    word.alignCenter();
    if (pictures) {
        picture(set5RLetters(QStringLiteral(";")), QStringLiteral("R = "), true);
        // The exponent is appended after arg() because "%32" in the template would be read as
        // marker 32. It is the last character, so the text length is its mark: "*5*3-22" has 7
        // characters and the seventh is raised.
        const QString numAfter = QStringLiteral("*%1*%2-%3").arg(c11, c22, c12) + u'2';
        picture({gridrodtext::text(QStringLiteral("R = ")), gridrodtext::frac(rho, num::pi(r) + u'*' + lg),
                 gridrodtext::text(QStringLiteral(" * ")),
                 gridrodtext::twoStorey(lg, ne + u'*' + lv, numAfter, set5High({int(numAfter.size())}), c11 + u'+', {},
                                        QStringLiteral("*%1-2*%2").arg(c22, c12), {}),
                 gridrodtext::text(QStringLiteral(" = ") + r + QStringLiteral(" Ом."))},
                QStringLiteral("R = "), true);
    } else {
        // Dividing by Nэ and then by Lв equals dividing by their product: 200/10/5 = 4. With C11 =
        // 5, C22 = 3 and C12 = 2 the bracket is (4*5*3-2**2) / (5+4*3-2*2) = 56/13, about 4.31,
        // and it is multiplied by rho/П/Lг.
        typeRuns(word, {{'t', QStringLiteral("R = ")}, {'s', QStringLiteral("r")},
                        {'t', QStringLiteral("/П/Lг * [(Lг/Nэ/Lв*C")}, {'b', QStringLiteral("11")}, {'t', QStringLiteral("*C")},
                        {'b', QStringLiteral("22")}, {'t', QStringLiteral("-C")}, {'b', QStringLiteral("12")},
                        {'p', QStringLiteral("2")}, {'t', QStringLiteral(") / (C")}, {'b', QStringLiteral("11")},
                        {'t', QStringLiteral("+Lг/Nэ/Lв*C")}, {'b', QStringLiteral("22")}, {'t', QStringLiteral("-2*C")},
                        {'b', QStringLiteral("12")}, {'t', QStringLiteral(")], Ом;\r")},
                        {'t', QStringLiteral("R = %1/П/%2 * [(%2/%3/%4*%5*%6-%7").arg(rho, lg, ne, lv, c11, c22, c12)},
                        {'p', QStringLiteral("2")},
                        {'t', QStringLiteral(") / (%1+%2/%3/%4*%5-2*%6)] = %7 Ом.\r\r").arg(c11, lg, ne, lv, c22, c12, r)}});
    }
    word.alignLeft();
    advance();
}

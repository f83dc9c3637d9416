// The two Word reports of the contour grid-and-rod device and the formula pictures of its
// method text.
#include "Set4_Unt.h"

#include "GridRodText.h"
#include "NumText.h"
#include "SechFrame.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using Set4Pieces = std::vector<gridrodtext::Piece>;

// Positions count characters from 1: in "R11 = " the marks 2 and 3 lower the two ones. A change in
// a piece's text means counting its marks again.
FormulaMarks set4Sub(std::initializer_list<int> p) { return gridrodtext::marks(p, QStringLiteral("Sub")); }
FormulaMarks set4Sup(std::initializer_list<int> p) { return gridrodtext::marks(p, QStringLiteral("Super")); }
// In the Symbol font the letter r is shown as the Greek rho, so the formulas write "r" and mark
// it.
const FormulaMarks set4Rho = gridrodtext::marks({1}, QStringLiteral("Symbol"));

// Gives R11 in letters as a row of text and fraction pieces; tail is the punctuation after the
// unit. In a fraction the third argument marks the numerator and the fourth the denominator.
// "(2*Dг*Т)1/2" has its closing bracket at 8, so 9, 10 and 11 raise the "1/2" that stands for the
// root.
Set4Pieces set4R11Letters(const QString& tail)
{
    return {gridrodtext::text(QStringLiteral("R11 = "), set4Sub({2, 3})),
            gridrodtext::frac(QStringLiteral("r"), QStringLiteral("П*Lг"), set4Rho),
            gridrodtext::text(QStringLiteral(" * [ Ln")),
            gridrodtext::frac(QStringLiteral("2*Lг"), QStringLiteral("(2*Dг*Т)1/2"), {}, set4Sup({9, 10, 11})),
            gridrodtext::text(QStringLiteral(" + 1,37*")),
            gridrodtext::frac(QStringLiteral("Lг"), QStringLiteral("S1/2"), {}, set4Sup({2, 3, 4})),
            gridrodtext::text(QStringLiteral(" - 5,6 ], Ом") + tail)};
}

// In the last piece "*(Nэ1/2-1)2" the root's "1/2" is at 5 to 7 and the square at 11, after the
// bracket at 10.
Set4Pieces set4R22Letters(const QString& tail)
{
    return {gridrodtext::text(QStringLiteral("R22 = "), set4Sub({2, 3})),
            gridrodtext::frac(QStringLiteral("r"), QStringLiteral("2*П*Nэ*Lв"), set4Rho),
            gridrodtext::text(QStringLiteral(" * [ Ln")), gridrodtext::frac(QStringLiteral("8*Lв"), QStringLiteral("Dв")),
            gridrodtext::text(QStringLiteral(" - 1 + ")),
            gridrodtext::frac(QStringLiteral("2,75*Lв"), QStringLiteral("S1/2"), {}, set4Sup({2, 3, 4})),
            gridrodtext::text(QStringLiteral("*(Nэ1/2-1)2 ], Ом") + tail, set4Sup({5, 6, 7, 11}))};
}

// Has the shape of R11, but the logarithm divides by Lв instead of the root, and the constant is
// 4,6 instead of 5,6.
Set4Pieces set4R12Letters(const QString& tail)
{
    return {gridrodtext::text(QStringLiteral("R12 = "), set4Sub({2, 3})),
            gridrodtext::frac(QStringLiteral("r"), QStringLiteral("П*Lг"), set4Rho),
            gridrodtext::text(QStringLiteral(" * [ Ln")), gridrodtext::frac(QStringLiteral("2*Lг"), QStringLiteral("Lв")),
            gridrodtext::text(QStringLiteral(" + 1,37*")),
            gridrodtext::frac(QStringLiteral("Lг"), QStringLiteral("S1/2"), {}, set4Sup({2, 3, 4})),
            gridrodtext::text(QStringLiteral(" - 4,6 ], Ом") + tail)};
}

// In the numerator "R122" is R12 squared: 12 and 13 are lowered as the index and 14 is raised as
// the power, so two kinds of marks are merged. In the denominator the spaces count too, which puts
// the index of the last R12 at 16 and 17.
Set4Pieces set4RLetters(const QString& tail)
{
    return {gridrodtext::text(QStringLiteral("R = ")),
            gridrodtext::frac(QStringLiteral("R11*R22 - R122"), QStringLiteral("R11 + R22 - 2*R12"),
                              gridrodtext::merged(set4Sub({2, 3, 6, 7, 12, 13}), set4Sup({14})),
                              set4Sub({2, 3, 8, 9, 16, 17})),
            gridrodtext::text(QStringLiteral(", Ом") + tail)};
}

}  // namespace

// Draws the same pieces as the report does, with another ending: a comma here and for R22, a full
// stop for R12 and R, where the report has a semicolon.
void TSet4_Frm::DrawFormulaR11(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set4R11Letters(QStringLiteral(",")), QStringLiteral("R11 = "));
}
void TSet4_Frm::DrawFormulaR22(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set4R22Letters(QStringLiteral(",")), QStringLiteral("R22 = "));
}
void TSet4_Frm::DrawFormulaR12(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set4R12Letters(QStringLiteral(".")), QStringLiteral("R12 = "));
}
void TSet4_Frm::DrawFormulaR(draw::Bitmap& bm)
{
    gridrodtext::drawPieces(bm, set4RLetters(QStringLiteral(".")), QStringLiteral("R = "));
}

// Writes soil, grid and rods, and then four formula blocks, each in letters and again with
// numbers. advance runs seven times, three before the blocks and once in each, so a new section
// changes that count.
void TSet4_Frm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    using gridrodtext::typeRuns;
    reportSoil(word);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой сложный заземлитель из горизонтальной сетки, "
                                "размещенной в земле, и вертикальных электродов, расположенных в пределах площади, "
                                "ограниченной сеткой.\r\r"),
                 word);
    WordTypeText(QStringLiteral("Горизонтальная сетка.\r"), word);
    WordTypeText(QStringLiteral("Конструкция горизонтального проводника - ") + frmSechG->cmbSech->currentText(), word);
    // Writes the section of the horizontal conductor and also returns the text used as its
    // diameter in the numbers of R11, so it has to come before the blocks.
    const QString dg = reportSection(word, true);
    reportCells(word);
    reportLength(word, QStringLiteral("Длина горизонтальных проводников сетки:"), QStringLiteral("\r"));
    const QString t = EditT->text();
    WordTypeText(QStringLiteral("Глубина заложения горизонтальной сетки: Т = ") + t + QStringLiteral(" м.\r\r"), word);
    advance();
    reportRods(word);
    advance();

    // The report quotes the fields as text and calculates nothing, so its numbers are those on the
    // form. The results must therefore be in place before it is called.
    const QString rho = pFrame->EditRo->text(), lg = EditL->text(), s = EditS->text(), lv = EditLv->text();
    const QString ne = SpinNv->text(), dv = frmSechV->designDiameterText();
    const QString r11 = EditR11->text(), r22 = EditR22->text(), r12 = EditR12->text(), r = EditVS1->text();
    // Marks the "1/2" that follows the area, whatever its length: with S = 100 the text is
    // "1001/2" and characters 4 to 6 are raised.
    const FormulaMarks rootS = gridrodtext::raisedAfter(int(s.size()));
    int counter = 0;
    // One bitmap serves all the pictures, each drawn and inserted before the next is begun.
    draw::Bitmap bm = NewFormulaBitmap();
    const auto picture = [&](const Set4Pieces& pieces, const QString& first) {
        gridrodtext::drawPieces(bm, pieces, first);
        WordInsertFormulaBitmap(bm, word, counter);
    };
    // Runs one formula block: heading on the left, then letters and numbers centred. Going back to
    // the left at the end keeps the next heading from being centred, and counter starts again from
    // 0 in each block.
    const auto block = [&](const QString& heading, const std::function<void()>& letters, const std::function<void()>& numbers) {
        WordTypeText(heading + u'\r', word);
        word.alignCenter();
        counter = 0;
        letters();
        numbers();
        word.alignLeft();
        advance();
    };

    block(
        QStringLiteral("Сопротивление растеканию горизонтальной сетки:"),
        [&] {
            // Without pictures the formula is typed in runs: 't' is plain text, 'b' an index, 'p'
            // a power and 's' the Symbol letter. Fractions become a chain of slashes, where r/П/Lг
            // means r divided by the product П*Lг.
            if (pictures) picture(set4R11Letters(QStringLiteral(";")), QStringLiteral("R11 = "));
            else
                typeRuns(word, {{'t', QStringLiteral("R")}, {'b', QStringLiteral("11")}, {'t', QStringLiteral(" = ")},
                                {'s', QStringLiteral("r")}, {'t', QStringLiteral("/П/Lг * [Ln(2*Lг/(2*Dг*T)")},
                                {'p', QStringLiteral("1/2")}, {'t', QStringLiteral(") + 1,37*Lг/S")},
                                {'p', QStringLiteral("1/2")}, {'t', QStringLiteral(" - 5,6], Ом;\r")}});
        },
        [&] {
            // Shared by both branches, with its length setting the marks: for a diameter of 0,02
            // and a depth of 0,7 the text "(2*0,02*0,7)" has 12 characters, so the root's "1/2" is
            // raised at 13 to 15.
            const QString under = QStringLiteral("(2*%1*%2)").arg(dg, t);
            // num::pi is given the text of this formula's own result; the other blocks pass r22
            // and r12 in the same way.
            if (pictures)
                picture({gridrodtext::text(QStringLiteral("R11 = "), set4Sub({2, 3})),
                         gridrodtext::frac(rho, num::pi(r11) + QStringLiteral("*") + lg), gridrodtext::text(QStringLiteral(" * [ Ln")),
                         gridrodtext::frac(QStringLiteral("2*") + lg, under + QStringLiteral("1/2"), {},
                                           gridrodtext::raisedAfter(int(under.size()))),
                         gridrodtext::text(QStringLiteral(" + 1,37*")),
                         gridrodtext::frac(lg, s + QStringLiteral("1/2"), {}, rootS),
                         gridrodtext::text(QStringLiteral(" - 5,6 ] = ") + r11 + QStringLiteral(" Ом."))},
                        QStringLiteral("R11 = "));
            else
                typeRuns(word, {{'t', QStringLiteral("R")}, {'b', QStringLiteral("11")},
                                {'t', QStringLiteral(" = %1/%3/%2 * [Ln(2*%2/").arg(rho, lg, num::pi(r11)) + under},
                                {'p', QStringLiteral("1/2")}, {'t', QStringLiteral(") + 1,37*%1/%2").arg(lg, s)},
                                {'p', QStringLiteral("1/2")}, {'t', QStringLiteral(" - 5,6] = %1 Ом.\r\r").arg(r11)}});
        });

    block(
        QStringLiteral("Сопротивление растеканию вертикальных электродов:"),
        [&] {
            // The rods' formula takes the number of rods under a root and then squares the
            // bracket, so the typed form needs two separate 'p' runs after the bracket opens.
            if (pictures) picture(set4R22Letters(QStringLiteral(";")), QStringLiteral("R22 = "));
            else
                typeRuns(word, {{'t', QStringLiteral("R")}, {'b', QStringLiteral("22")}, {'t', QStringLiteral(" = ")},
                                {'s', QStringLiteral("r")},
                                {'t', QStringLiteral("/2/П/Nэ/Lв * [Ln(8*Lв/Dв) - 1 + 2,75*Lв/S")},
                                {'p', QStringLiteral("1/2")}, {'t', QStringLiteral("*(Nэ")}, {'p', QStringLiteral("1/2")},
                                {'t', QStringLiteral("-1)")}, {'p', QStringLiteral("2")}, {'t', QStringLiteral("], Ом;\r")}});
        },
        [&] {
            if (pictures) {
                // The number of rods may have one digit or more, so the marks shift with its
                // length. With 12 rods n is 2 and the raised characters are 5, 6, 7 and 11, the
                // same places as for "Nэ" in the letters.
                const int n = int(ne.size());
                picture({gridrodtext::text(QStringLiteral("R22 = "), set4Sub({2, 3})),
                         gridrodtext::frac(rho, QStringLiteral("2*%3*%1*%2").arg(ne, lv, num::pi(r22))),
                         gridrodtext::text(QStringLiteral(" * [ Ln")), gridrodtext::frac(QStringLiteral("8*") + lv, dv),
                         gridrodtext::text(QStringLiteral(" - 1 + ")),
                         gridrodtext::frac(QStringLiteral("2,75*") + lv, s + QStringLiteral("1/2"), {}, rootS),
                         gridrodtext::text(QStringLiteral("*(") + ne + QStringLiteral("1/2-1)2 ] = ") + r22 +
                                               QStringLiteral(" Ом."),
                                           set4Sup({n + 3, n + 4, n + 5, n + 9}))},
                        QStringLiteral("R22 = "));
            } else {
                // The markers follow the order of the arguments, not that of the text: %6 is pi
                // and stands third, giving rho/2/pi/number/length. One arg call fills all six at
                // once.
                typeRuns(word, {{'t', QStringLiteral("R")}, {'b', QStringLiteral("22")},
                                {'t', QStringLiteral(" = %1/2/%6/%2/%3 * [Ln(8*%3/%4) - 1 + 2,75*%3/%5").arg(rho, ne, lv, dv, s, num::pi(r22))},
                                {'p', QStringLiteral("1/2")}, {'t', QStringLiteral("*(") + ne}, {'p', QStringLiteral("1/2")},
                                {'t', QStringLiteral("-1)")}, {'p', QStringLiteral("2")},
                                {'t', QStringLiteral("] = %1 Ом.\r\r").arg(r22)}});
            }
        });

    // The diameter and the depth of the grid play no part here; the rod length lv takes their
    // place under the logarithm.
    block(
        QStringLiteral("Взаимное сопротивление между горизонтальной сеткой и вертикальными электродами:"),
        [&] {
            if (pictures) picture(set4R12Letters(QStringLiteral(";")), QStringLiteral("R12 = "));
            else
                typeRuns(word, {{'t', QStringLiteral("R")}, {'b', QStringLiteral("12")}, {'t', QStringLiteral(" = ")},
                                {'s', QStringLiteral("r")}, {'t', QStringLiteral("/П/Lг * [Ln(2*Lг/Lв) + 1,37*Lг/S")},
                                {'p', QStringLiteral("1/2")}, {'t', QStringLiteral(" - 4,6], Ом;\r")}});
        },
        [&] {
            if (pictures)
                picture({gridrodtext::text(QStringLiteral("R12 = "), set4Sub({2, 3})),
                         gridrodtext::frac(rho, num::pi(r12) + QStringLiteral("*") + lg), gridrodtext::text(QStringLiteral(" * [ Ln")),
                         gridrodtext::frac(QStringLiteral("2*") + lg, lv), gridrodtext::text(QStringLiteral(" + 1,37*")),
                         gridrodtext::frac(lg, s + QStringLiteral("1/2"), {}, rootS),
                         gridrodtext::text(QStringLiteral(" - 4,6 ] = ") + r12 + QStringLiteral(" Ом."))},
                        QStringLiteral("R12 = "));
            else
                typeRuns(word, {{'t', QStringLiteral("R")}, {'b', QStringLiteral("12")},
                                {'t', QStringLiteral(" = %1/%5/%2 * [Ln(2*%2/%3) + 1,37*%2/%4").arg(rho, lg, lv, s, num::pi(r12))},
                                {'p', QStringLiteral("1/2")}, {'t', QStringLiteral(" - 4,6] = %1 Ом.\r\r").arg(r12)}});
        });

    // Joins the three resistances into one. With R11 = 4, R22 = 6 and R12 = 2 it gives (24 - 4) /
    // (10 - 4), about 3,33; with R12 = 0 it would be the plain parallel connection of the two.
    block(
        QStringLiteral("Общее сопротивление сложного заземляющего устройства:"),
        [&] {
            if (pictures) picture(set4RLetters(QStringLiteral(";")), QStringLiteral("R = "));
            else
                typeRuns(word, {{'t', QStringLiteral("R = (R")}, {'b', QStringLiteral("11")}, {'t', QStringLiteral("*R")},
                                {'b', QStringLiteral("22")}, {'t', QStringLiteral("-R")}, {'b', QStringLiteral("12")},
                                {'p', QStringLiteral("2")}, {'t', QStringLiteral(") / (R")}, {'b', QStringLiteral("11")},
                                {'t', QStringLiteral("+R")}, {'b', QStringLiteral("22")}, {'t', QStringLiteral("-2*R")},
                                {'b', QStringLiteral("12")}, {'t', QStringLiteral("), Ом;\r")}});
        },
        [&] {
            if (pictures) {
                // The power is added after arg because "%32" in the pattern would be read as
                // marker 32. It is then the last character, so the size of the text is its
                // position: "4*6 - 22" has 8 characters and the eighth is raised.
                const QString top = QStringLiteral("%1*%2 - %3").arg(r11, r22, r12) + u'2';
                picture({gridrodtext::text(QStringLiteral("R = ")),
                         gridrodtext::frac(top, QStringLiteral("%1 + %2 - 2*%3").arg(r11, r22, r12),
                                           set4Sup({int(top.size())})),
                         gridrodtext::text(QStringLiteral(" = ") + r + QStringLiteral(" Ом."))},
                        QStringLiteral("R = "));
            } else {
                // Here the power is a run of its own, so %3 can end the text before it without a
                // digit running into the marker.
                typeRuns(word, {{'t', QStringLiteral("R = (%1*%2-%3").arg(r11, r22, r12)}, {'p', QStringLiteral("2")},
                                {'t', QStringLiteral(") / (%1+%2-2*%3) = %4 Ом.\r\r").arg(r11, r22, r12, r)}});
            }
        });
}

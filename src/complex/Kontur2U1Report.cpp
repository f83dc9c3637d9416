// The two reports of the contour of vertical electrodes: the formulas typed as lines of text
// or drawn as pictures. Both read the fields as shown and compute the element values again.
#include "Kontur2U1.h"
#include "Kontur2U1Formulas.h"

#include "Formula.h"
#include "FormulaLayers.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "TwoLayerRodFormulas.h"
#include "TwoLayerRodOrder.h"
#include "TwoLayerRodReport.h"
#include "TwoLayerSoil.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

namespace kontur2f1report {

QString g(double x) { return num::general(x); }

// Types ρ with an index. The letter r in the Symbol font shows as ρ, so it needs a run of its own,
// apart from the ordinary text around it.
void rho(ReportWriter& word, const QString& index)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

using kontur2f1formulas::marks;

// The last character of a text raised ("<Lв>2").
FormulaMarks lastRaised(const QString& text) { return marks({{int(text.size()), "Super"}}); }

// One picture of the report: the same height for all, from x 10 on the middle line; the width
// cut after the pen (+ `margin`), then inserted as its own paragraph.
void picture(draw::Bitmap& bm, ReportWriter& word, int& counter, int margin, const std::function<void(int y, int& x)>& pieces)
{
    // Font first, since the next line measures the text height with it. The height is taken from a
    // fixed sample and not from the formula, which keeps all pictures equally tall.
    SetFormulaFont(bm);
    ResetFormulaBitmap(bm, 1000, 2 * draw::textHeight(bm, QStringLiteral("Rв = ")) + 16);
    int x = 10;
    // The callback draws from the middle line and moves x, which then holds the right edge.
    // Cutting the width before this call would crop to the starting pen position.
    pieces(bm.height() / 2, x);
    bm.setSize(x + margin, bm.height());
    WordInsertFormulaBitmap(bm, word, counter);
}

}  // namespace kontur2f1report

// Continues a sentence the caller has begun with the name of the section, which is why the pieces
// open with a space. It ends with a full stop but no paragraph mark, so whatever is typed next has
// to begin with "\r".
void TKontur2F1::reportSection(ReportWriter& word, bool horizontal) const
{
    const TfrmSech* f = horizontal ? frmSechG : frmSechV;
    const QString symbol = horizontal ? QStringLiteral("Dг") : QStringLiteral("Dв");
    const QString sech = f->cmbSech->currentText(), size = f->cmbDiam->currentText();
    const QString width = size.section(u'x', 0, 0), deq = f->EditDiam->text();
    // Ends with the symbol alone; the branches that use it add the equals sign and the value. An
    // angle gives "... что соответствует диаметру Dв" followed by " = 0,95*B = 0.0475 м.".
    const QString tail = QStringLiteral(" м, что соответствует диаметру ") + symbol;
    if (sech.contains(QStringLiteral("полосовая"))) {
        WordTypeText(u' ' + size + QStringLiteral(" м с шириной полосы В = ") + width + tail, word);
        WordTypeText(QStringLiteral(" = 0,5*B =") + deq + QStringLiteral(" м."), word);
    } else if (sech.contains(QStringLiteral("угловая"))) {
        WordTypeText(u' ' + size + QStringLiteral(" м с шириной полки В = ") + width + tail, word);
        WordTypeText(QStringLiteral(" = 0,95*B = ") + deq + QStringLiteral(" м."), word);
    } else if (sech == u"сталь квадратная") {
        // The side of a square bar is given as its diameter without a factor, so size is typed in
        // both places.
        WordTypeText(QStringLiteral(" со стороной ") + size + tail, word);
        WordTypeText(QStringLiteral(" = ") + size + QStringLiteral(" м."), word);
    } else {
        WordTypeText(QStringLiteral(" диаметром ") + symbol, word);
        WordTypeText(QStringLiteral(" = ") + size + QStringLiteral(" м."), word);
    }
}

// Writes the document strictly from top to bottom, as text is only ever appended. A full run calls
// advance eleven times, while the early return below calls it not once; a caller that sizes a
// progress bar by steps has to follow any change in that number.
void TKontur2F1::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    namespace f = kontur2f1report;
    using f::g;
    // Texts are for printing as the fields show them, the numbers below for computing. Both are
    // read once at the start, so all parts of the report agree.
    const QString hText = EditH->text(), tText = EditT->text(), lvText = EditLv->text(), sText = EditS->text();
    const QString ro1Text = pFrame->EditRo->text(), ro2Text = pFrame1->EditRo->text();
    const double h = FieldNumber(EditH), t = FieldNumber(EditT), lv = FieldNumber(EditLv), s = FieldNumber(EditS);
    const double a = FieldNumber(EditA), b = FieldNumber(EditB);
    const double dv = num::parseOr(frmSechV->designDiameterText(), 0), dg = num::parseOr(frmSechG->designDiameterText(), 0);
    // The element values are computed again, but R is not: it is copied from EditVS1 further down.
    // The fields must therefore still hold the set that R was calculated from.
    const kontur2f1::Result r =
        kontur2f1::Elements(FieldNumber(pFrame->EditRo), FieldNumber(pFrame1->EditRo), FieldNumber(EditP1_P2), dv, dg, h, t,
                            lv, s, a, b, int(num::parseOr(cmbM->currentText(), 0)));
    // A table edited since the calculation may have lost its cell: no values from −1.
    if (!r.ok) {
        msg::error(r.problem);
        return;
    }
    // One bitmap serves all pictures, being reset and refilled for each. The counter runs on
    // through reportSide as well, since both are handed over by reference.
    draw::Bitmap bm = NewFormulaBitmap();
    int counter = 0;

    // The soil.
    WordTypeText(QStringLiteral("\r"), word);
    soil->writeSoilParagraph(word, hText);
    WordTypeText(QStringLiteral("\rОтношение удельных сопротивлений слоев грунта: "), word);
    // ρ1/ρ2 is built from separate runs because the symbol and its index need formatting that
    // WordTypeText does not apply.
    f::rho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral("/"), word);
    f::rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = ") + ro1Text + u'/' + ro2Text + QStringLiteral(" = ") + EditP1_P2->text()
                     + QStringLiteral(".\r\r"),
                 word);
    advance();

    // The device and its rods.
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой сложный заземлитель в двухслойной земле c "
                                "вертикальными электродами, расположенными в замкнутом квадратном или прямоугольном "
                                "контуре и соединенными горизонтальным элементом.\r\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: T = ") + tText + QStringLiteral(" м.\r\r"), word);
    WordTypeText(QStringLiteral("Вертикальные электроды сложного заземлителя.\r"), word);
    WordTypeText(QStringLiteral("Вертикальный электрод - ") + frmSechV->cmbSech->currentText(), word);
    reportSection(word, false);
    // The leading "\r" closes the paragraph reportSection has left open.
    WordTypeText(QStringLiteral("\rДлина вертикального электрода: Lв = ") + lvText + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Расстояние между вертикальными электродами: s = ") + sText + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Количество вертикальных электродов: m = ") + cmbM->currentText() + QStringLiteral(" шт.\r"),
                 word);
    advance();

    // The split of the rod between the layers comes before ρэ, which is worked out from the same
    // r.split.
    twolayerrod::WriteRodSplitReport(word, r.split, pictures, hText, tText, lvText);
    advance();

    // ρэ of the rods.
    const QString rText = EditVS1->text();
    const twolayerrod::ElementTexts rod = twolayerrod::WrittenElement(r.pev, r.rv, r.gv, rText);
    const QString ga = twolayerrod::WrittenElement(r.a.pe, r.a.r, r.a.g, rText).g,
                  gb = twolayerrod::WrittenElement(r.b.pe, r.b.r, r.b.g, rText).g;
    // The first three names are references into rod, which lives to the end of the method; dvText
    // has no & and is a string of its own. The lambdas below capture them by reference and are run
    // inside picture before it returns.
    const QString &pev = rod.pe, &rv = rod.r, &gv = rod.g, dvText = g(dv);
    twolayerrod::WriteRodResistivityReport(word, bm, counter, pictures, QStringLiteral("rВ"), r.split, pev, lvText, ro1Text,
                                           ro2Text);
    advance();

    // Rв and Gв.
    WordTypeText(QStringLiteral("Сопротивление вертикального электрода:\r"), word);
    // Alignment stays in force until it is changed, so the centred formulas are followed by
    // alignLeft in either mode.
    word.alignCenter();
    if (pictures) {
        // Each formula is shown twice: first in symbols, then with the numbers put in. The
        // symbolic one ends with a semicolon, the numeric one with the result and a full stop.
        f::picture(bm, word, counter, 10, [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), f::marks({{2, "Sub"}}), x);
            DrawFormulaFraction(bm, y, QStringLiteral("rВ"), QStringLiteral("2*П*Lв2"), f::marks({{1, "Symbol"}, {2, "Sub"}}),
                                f::marks({{7, "Super"}}), x);
            twolayerrod::DrawRodBracket(bm, y, x, QStringLiteral("Lв"), QStringLiteral("T"), QStringLiteral("Dв"));
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        f::picture(bm, word, counter, 10, [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("RВ = "), f::marks({{2, "Sub"}}), x);
            // The square of Lв is added as a plain 2 and then raised by its position. Should pi
            // give "3.14" and Lв be "5", the text is "2*3.14*52" and the ninth character is the
            // exponent, so nothing may be appended after it.
            const QString under = QStringLiteral("2*") + num::pi(rv) + u'*' + lvText + u'2';
            DrawFormulaFraction(bm, y, pev, under, {}, f::lastRaised(under), x);
            twolayerrod::DrawRodBracket(bm, y, x, lvText, tText, dvText);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + rv + QStringLiteral(" Ом."), x);
        });
    } else {
        WordTypeText(QStringLiteral("Rв = "), word);
        f::rho(word, QStringLiteral("Э_В"));
        // The line is broken here because the square has to be typed as a superscript run between
        // two ordinary ones.
        WordTypeText(QStringLiteral(" / (2*П*Lв"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(") * [Lв*Ln(4*Lв/Dв) + (Lв+T)*Ln((Lв+T)/(Lв+2*T)) + T*Ln(2*T/(Lв+2*T)) - 0,307*Lв], Ом;\r"),
                     word);
        WordTypeText(QStringLiteral("Rв = ") + pev + QStringLiteral(" / (2*") + num::pi(rv) + u'*' + lvText, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        // The markers %1, %2, %3 and %4 stand for Lв, Dв, T and the result. With ρэ = 100, Lв = 5,
        // Dв = 0.0475 and T = 0.7 the bracket is 30.214 - 0.660 - 1.064 - 1.535 = 26.955; divided
        // by 2*П*25 = 157.08 and multiplied by 100 it gives Rв = 17.16 Ом.
        WordTypeText(QStringLiteral(") * [%1*Ln(4*%1/%2) + (%1+%3)*Ln((%1+%3)/(%1+2*%3)) + %3*Ln(2*%3/(%1+2*%3)) - 0,307*%1] = %4 "
                                    "Ом.\r")
                         .arg(lvText, dvText, tText, rv),
                     word);
    }
    word.alignLeft();
    WordTypeText(QStringLiteral("Проводимость вертикального электрода:\r"), word);
    word.alignCenter();
    if (pictures) {
        // A margin of 0 cuts the picture right at the pen; the numeric picture after it keeps 10.
        f::picture(bm, word, counter, 0, [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("GВ = "), f::marks({{2, "Sub"}}), x);
            DrawFormulaFraction(bm, y, QStringLiteral("1"), QStringLiteral("RВ"), {}, f::marks({{2, "Sub"}}), x);
            DrawCenteredText(bm, y, QStringLiteral(", 1/Ом;"), x);
        });
        f::picture(bm, word, counter, 10, [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("GВ = "), f::marks({{2, "Sub"}}), x);
            // The denominator is the written Rв, so the reader can repeat the division: 1 / 17.16
            // = 0.0583.
            DrawFraction(bm, y, QStringLiteral("1"), rv, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + gv + QStringLiteral(" 1/Ом."), x);
        });
    } else {
        WordTypeText(QStringLiteral("Gв = 1 / Rв, 1/Ом;\r"), word);
        // The second "\r" leaves an empty line before the next section.
        WordTypeText(QStringLiteral("Gв = 1 / ") + rv + QStringLiteral(" = ") + gv + QStringLiteral(" 1/Ом.\r\r"), word);
    }
    word.alignLeft();
    advance();

    // The horizontal elements.
    WordTypeText(QStringLiteral("Горизонтальные элементы сложного заземлителя.\r"
                                "Согласно методики расчета контурный проводник разбивается на четыре горизонтальных элемента:\r"
                                "- два элемента, длина каждого из которых совпадает с длиной замкнутого контура А;\r"
                                "- два элемента, длина каждого из которых совпадает с шириной замкнутого контура В.\r"
                                "Расчет сопротивлений горизонтальных элементов выполняется отдельно для каждого из них и "
                                "затем учитывается при расчете общего сопротивления сложного заземлителя.\r"),
                 word);
    WordTypeText(QStringLiteral("Конструкция горизонтальных элементов - ") + frmSechG->cmbSech->currentText(), word);
    // Leaves the paragraph open; the heading of side A closes it, so side A has to come straight
    // after.
    reportSection(word, true);
    advance();
    // The flag and the side must name the same element: the flag picks the field and the letters,
    // the side brings the numbers.
    reportSide(word, pictures, true, r.a, dg, bm, counter);
    advance();
    reportSide(word, pictures, false, r.b, dg, bm, counter);
    advance();

    // The ratios, Kи and R.
    WordTypeText(QStringLiteral("Отношение A/B:\rA/B = ") + g(a) + QStringLiteral(" / ") + g(b) + QStringLiteral(" = ") + g(r.ab)
                     + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Отношение H/Lв:\rH/Lв = ") + g(h) + QStringLiteral(" / ") + g(lv) + QStringLiteral(" = ")
                     + g(r.hLv) + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Отношение s/Lв:\rs/Lв = ") + g(s) + QStringLiteral(" / ") + g(lv) + QStringLiteral(" = ")
                     + g(r.sLv) + QStringLiteral(".\r"),
                 word);
    advance();
    WordTypeText(QStringLiteral("Коэффициент использования:\rKи = F("), word);
    // The arguments of Kи are typed in pieces for the sake of ρ1/ρ2. The value itself comes from
    // r, computed by Elements together with the ratios just listed.
    f::rho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral("/"), word);
    f::rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(", m, A/B, H/Lв, s/Lв) = ") + g(r.ki) + QStringLiteral(".\r\r"), word);
    advance();
    const QString m = cmbM->currentText();
    WordTypeText(QStringLiteral("Общее сопротивление сложного заземлителя:\r"), word);
    word.alignCenter();
    if (pictures) {
        f::picture(bm, word, counter, 0, [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            // Positions are counted from 1 over the whole denominator: 8 is the В of GВ, 13 to 15
            // the index Г_А and 20 to 22 the index Г_В. A change to the text shifts every mark
            // after it.
            DrawFormulaFraction(bm, y, QStringLiteral("1"), QStringLiteral("Kи*(m*GВ+2*GГ_А+2*GГ_В)"), {},
                                f::marks({{8, "Sub"}, {13, "Sub"}, {14, "Sub"}, {15, "Sub"}, {20, "Sub"}, {21, "Sub"}, {22, "Sub"}}),
                                x);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        f::picture(bm, word, counter, 10, [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            // The factors are joined from texts already printed above, so they match digit for
            // digit. Numbers need no index, hence the plain fraction without marks.
            DrawFraction(bm, y, QStringLiteral("1"),
                         g(r.ki) + QStringLiteral("*(") + m + u'*' + gv + QStringLiteral("+2*") + ga + QStringLiteral("+2*") + gb
                             + u')',
                         x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + rText + QStringLiteral(" Ом."), x);
        });
    } else {
        WordTypeText(QStringLiteral("R = 1 / [Kи*(m*Gв+2*Gг_а+2*Gг_b)], Ом;\r"), word);
        // The result is the text of the R field, not a value worked out from the five factors
        // before it.
        WordTypeText(QStringLiteral("R = 1 / [%1*(%2*%3+2*%4+2*%5)] = %6 Ом.\r\r").arg(g(r.ki), m, gv, ga, gb, rText),
                     word);
    }
    // Leaves the document left-aligned for whatever the caller types next.
    word.alignLeft();
    advance();
}

// One side of the contour: its length, table value, ρэ, Rг and Gг.
void TKontur2F1::reportSide(ReportWriter& word, bool pictures, bool sideA, const kontur2f1::Side& side, double dg,
                            draw::Bitmap& bm, int& counter) const
{
    namespace f = kontur2f1report;
    using f::g;
    // Only ρ2 is needed here: the side's ρэ is its table value times the resistivity of the lower
    // layer.
    const QString tText = EditT->text(), lText = (sideA ? EditA : EditB)->text(), ro2Text = pFrame1->EditRo->text();
    // Made with the same arguments as the texts ga and gb of WriteReport, so Gг reads the same
    // here and in the final formula.
    const twolayerrod::ElementTexts element = twolayerrod::WrittenElement(side.pe, side.r, side.g, EditVS1->text());
    const QString kt = g(side.kt), &pe = element.pe, &rg = element.r, &gg = element.g, dgText = g(dg);
    // The texts mix Latin and Cyrillic letters as the method's report has them.
    const QString headOf = sideA ? QStringLiteral("А") : QStringLiteral("B");
    // The index depends on the mode, but all four variants have three characters. The marks at 2
    // to 4 below rely on that: position 1 is the letter R, G or r, and the index follows.
    const QString index = pictures ? (sideA ? QStringLiteral("Г_А") : QStringLiteral("Г_В"))
                                   : (sideA ? QStringLiteral("э_а") : QStringLiteral("э_b"));
    // Side A begins with "\r" to end the sentence about the section. Side B needs none, because
    // side A has closed its own last paragraph.
    WordTypeText((sideA ? QStringLiteral("\rДлина горизонтального элемента А:\r") : QStringLiteral("Длина горизонтального элемента В:\r")),
                 word);
    word.alignCenter();
    WordTypeText((sideA ? QStringLiteral("A = ") : QStringLiteral("В = ")) + lText + QStringLiteral(" м.\r"), word);
    word.alignLeft();
    WordTypeText(QStringLiteral("Табличное значение для горизонтального элемента ") + headOf + QStringLiteral(": "), word);
    // The table value is introduced as the ratio of ρэ to ρ2, which is why multiplying it by ρ2 a
    // few lines below gives ρэ back.
    f::rho(word, index);
    WordTypeText(QStringLiteral("/"), word);
    f::rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = ") + kt + QStringLiteral(".\r"), word);
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление двухслойной земли для горизонтального элемента ") + headOf
                     + QStringLiteral(":\r"),
                 word);
    word.alignCenter();
    f::rho(word, index);
    WordTypeText(QStringLiteral(" = ") + kt + u'*' + ro2Text + QStringLiteral(" = ") + pe + QStringLiteral(" Ом м.\r"), word);
    word.alignLeft();
    WordTypeText(QStringLiteral("Сопротивление горизонтального элемента ") + headOf + QStringLiteral(":\r"), word);
    word.alignCenter();
    if (pictures) {
        // For side A the two letters look alike but differ: L is Cyrillic and fracL Latin. For
        // side B both are the same Latin letter.
        const QString L = sideA ? QStringLiteral("А") : QStringLiteral("B");
        const QString fracL = sideA ? QStringLiteral("A") : QStringLiteral("B");
        const FormulaMarks sub3 = f::marks({{2, "Sub"}, {3, "Sub"}, {4, "Sub"}});
        f::picture(bm, word, counter, 10, [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("R") + index + QStringLiteral(" = "), sub3, x);
            DrawFormulaFraction(bm, y, QStringLiteral("r") + index, QStringLiteral("2*П*") + L,
                                f::marks({{1, "Symbol"}, {2, "Sub"}, {3, "Sub"}, {4, "Sub"}}), {}, x);
            twolayerrod::DrawElementBracket(bm, y, x, L, QStringLiteral("Dг*T"), QStringLiteral("2*T"), fracL);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        f::picture(bm, word, counter, 10, [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, QStringLiteral("R") + index + QStringLiteral(" = "), sub3, x);
            // The denominator has the length to the first power, so there is no exponent to raise
            // here, unlike the rod's fraction.
            DrawFraction(bm, y, pe, QStringLiteral("2*") + num::pi(rg) + u'*' + lText, x);
            // The arguments follow the symbolic bracket one for one: the length, the product Dг*T,
            // the doubled depth and the length again. With Dг = 0.02 and T = 0.7 the second one
            // reads "0.02*0.7".
            twolayerrod::DrawElementBracket(bm, y, x, lText, dgText + u'*' + tText, QStringLiteral("2*") + tText, lText);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + rg + QStringLiteral(" Ом."), x);
        });
    } else {
        const QString name = sideA ? QStringLiteral("Rг_а") : QStringLiteral("Rг_b");
        const QString L = sideA ? QStringLiteral("А") : QStringLiteral("B");
        WordTypeText(name + QStringLiteral(" = "), word);
        f::rho(word, index);
        // Two squares occur in the bracket, that of the length under the logarithm and that of
        // 2*T/L, so the line is cut into runs around each superscript.
        WordTypeText(QStringLiteral("/(2*П*") + L + QStringLiteral(") * [Ln(") + L, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(T*Dг)) + 2*T/") + L + QStringLiteral(" - 0,5*(2*T/") + L + u')', word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" - 0,61], Ом;\r"), word);
        // Repeats the symbolic line with the numbers in place; the runs have to be cut at the same
        // two squares.
        WordTypeText(name + QStringLiteral(" = ") + pe + QStringLiteral("/(2*") + num::pi(rg) + u'*' + lText + QStringLiteral(") * [Ln(") + lText,
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + tText + u'*' + dgText + QStringLiteral(")) + 2*") + tText + u'/' + lText
                         + QStringLiteral(" - 0,5*(2*") + tText + u'/' + lText + u')',
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" - 0,61] = ") + rg + QStringLiteral(" Ом.\r"), word);
    }
    word.alignLeft();
    WordTypeText(QStringLiteral("Проводимость горизонтального элемента ") + headOf + QStringLiteral(":\r"), word);
    word.alignCenter();
    if (pictures) {
        // In "G" + index as in "R" + index the index takes characters 2 to 4, so one set of marks
        // serves both the left part and the denominator.
        const FormulaMarks sub3 = f::marks({{2, "Sub"}, {3, "Sub"}, {4, "Sub"}});
        const QString gName = QStringLiteral("G") + index + QStringLiteral(" = ");
        const QString rName = QStringLiteral("R") + index;
        f::picture(bm, word, counter, 0, [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, gName, sub3, x);
            DrawFormulaFraction(bm, y, QStringLiteral("1"), rName, {}, sub3, x);
            DrawCenteredText(bm, y, QStringLiteral(", 1/Ом;"), x);
        });
        f::picture(bm, word, counter, 10, [&](int y, int& x) {
            DrawCenteredFormulaText(bm, y, gName, sub3, x);
            DrawFraction(bm, y, QStringLiteral("1"), rg, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + gg + QStringLiteral(" 1/Ом."), x);
        });
    } else if (sideA) {
        // A single "\r" at the end, because the heading of side B follows directly.
        WordTypeText(QStringLiteral("Gг_a = 1 / Rг_а, 1/Ом;\rGг_a = 1 / ") + rg + QStringLiteral(" = ") + gg
                         + QStringLiteral(" 1/Ом.\r"),
                     word);
    } else {
        // Side B is the last one, so it adds an empty line before the ratios.
        WordTypeText(QStringLiteral("Gг_b = 1 / Rг_b, 1/Ом;\rGг_b = 1 / ") + rg + QStringLiteral(" = ") + gg
                         + QStringLiteral(" 1/Ом.\r\r"),
                     word);
    }
    // The next side or the ratios start with ordinary text, which would otherwise stay centred.
    word.alignLeft();
}

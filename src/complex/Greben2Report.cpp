// The comb's calculation order, its two reports and the formula pictures of its method.
#include "Greben2U.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "FormulaLayers.h"
#include "KonturArea.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SechOrder.h"
#include "TwoLayerRodFormulas.h"
#include "TwoLayerRodOrder.h"
#include "TwoLayerRodReport.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace greben2report {

// Numbers that do not already stand as text in a form field or an ElementTexts go through this one
// formatter, so Kт, B1, B2 and Kи look alike in the calculation order and in the report.
QString g(double v) { return num::general(v); }

// The diameter's text as the formulas quote it.
QString diameterText(const TfrmSech* f)
{
    // Strip and angle steel have no diameter of their own, so the equivalent one in EditDiam is
    // quoted. For the other sections the size picked in cmbDiam is itself the diameter, or the
    // side of a square bar. The choice goes by words inside the section's name, so renaming a
    // section in the list changes which field is read.
    const QString sech = f->cmbSech->currentText();
    return sech.contains(QStringLiteral("полосовая")) || sech.contains(QStringLiteral("угловая")) ? f->EditDiam->text()
                                                                                                   : f->cmbDiam->currentText();
}

// ρ with its index in the report.
void rho(ReportWriter& word, const QString& index)
{
    // The letter r set in the Symbol font prints as ρ, so the text typed is a Latin r and only the
    // font makes it the resistivity sign.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

// Font marks for a "r" + index label, with positions counted from 1. The first character goes to
// Symbol and the next indexLength characters become the subscript: for "rЭ_В" the length is 3 and
// the subscript covers 2 to 4, for "r1" it is 1 and covers position 2 alone. A wrong length leaves
// part of the index at full size.
FormulaMarks rhoMarks(int indexLength)
{
    FormulaMarks m;
    formula::mark(m, 1, QStringLiteral("Symbol"));
    formula::markRange(m, 2, 1 + indexLength, QStringLiteral("Sub"));
    return m;
}

// The pieces of the formula pictures: symbols, or numbers put in.
void rodR(draw::Bitmap& bm, int y, int& x, const QString& pe, const QString& lv, const QString& dv, const QString& t,
          bool symbols, const QString& pi = {})
{
    // x is passed by reference through all the pieces, so the order of the calls is the order on
    // the picture from left to right. The caller adds the ending, such as the unit or the result,
    // after this returns.
    DrawCenteredText(bm, y, QStringLiteral("Rв = "), x);
    // With symbols on, pe and pi are not read, which is why callers pass an empty pe and leave pi
    // out. lv, dv and t are used in both forms, as names or as numbers.
    if (symbols)
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ_В"), QStringLiteral("2*П*Lв2"), rhoMarks(3),
                            formula::marked(7, 7, QStringLiteral("Super")), x);
    else {
        // The final 2 is the exponent, glued to the length and raised by a mark on the last
        // character. With pi "3,14" and lv "5" the string is "2*3,14*52" and shows as 2*3,14*5².
        // The mark has to follow bottom.size(), since the length of the numbers varies; in the
        // symbolic "2*П*Lв2" it is fixed at 7.
        const QString bottom = QStringLiteral("2*") + pi + u'*' + lv + u'2';
        DrawFormulaFraction(bm, y, pe, bottom, {}, formula::marked(int(bottom.size()), int(bottom.size()), QStringLiteral("Super")),
                            x);
    }
    twolayerrod::DrawRodBracket(bm, y, x, lv, t, dv);
}

// The horizontal element's counterpart of rodR, with the same contract: names and no pe or pi when
// symbols is set, numbers otherwise. Its denominator holds L to the first power, so no exponent
// mark is needed and the numeric form can use the plain DrawFraction.
void elementR(draw::Bitmap& bm, int y, int& x, const QString& pe, const QString& l, const QString& dg, const QString& t,
              bool symbols, const QString& pi = {})
{
    DrawCenteredText(bm, y, QStringLiteral("Rг = "), x);
    if (symbols) DrawFormulaFraction(bm, y, QStringLiteral("rЭ_Г"), QStringLiteral("2*П*L"), rhoMarks(3), {}, x);
    else DrawFraction(bm, y, pe, QStringLiteral("2*") + pi + u'*' + l, x);
    // The products are joined as text here, not multiplied: the bracket receives "Dг*T" and "2*T"
    // or, with numbers, strings like "0,02*0,5" and "2*0,5".
    twolayerrod::DrawElementBracket(bm, y, x, l, dg + u'*' + t, QStringLiteral("2*") + t, l);
}

// Draws head, then 1/r, then tail. Only the second character of head is lowered, so head must
// start with a one-letter name followed by a one-letter index, as in "gВ = ".
void conductance(draw::Bitmap& bm, int y, int& x, const QString& head, const QString& r, const QString& tail)
{
    DrawCenteredFormulaText(bm, y, head, formula::marked(2, 2, QStringLiteral("Sub")), x);
    DrawFraction(bm, y, QStringLiteral("1"), r, x);
    DrawCenteredText(bm, y, tail, x);
}

// "Вn = c*(" ρ1/ρ2 ")e" + tail, or with the number of the ratio when one is given.
void coefficientB(draw::Bitmap& bm, int y, int& x, const QString& head, const QString& ratio, const QString& power,
                  const QString& tail)
{
    // The coefficient's number has to be the second character of head, because that is the
    // position lowered to a subscript.
    DrawCenteredFormulaText(bm, y, head, formula::marked(2, 2, QStringLiteral("Sub")), x);
    // An empty ratio is the signal for the symbolic form, so a caller that wants numbers must pass
    // a non-empty text.
    if (ratio.isEmpty()) DrawFormulaFraction(bm, y, QStringLiteral("r1"), QStringLiteral("r2"), rhoMarks(1), rhoMarks(1), x);
    else DrawCenteredText(bm, y, ratio, x);
    // The bracket closed here was opened at the end of head. It takes position 1, so the power
    // occupies 2 to size + 1: "0,0645" has 6 characters and is raised at 2 to 7, and the minus of
    // "-0,083" is raised with its digits. The tail stays on the line.
    DrawCenteredFormulaText(bm, y, u')' + power + tail, formula::marked(2, int(power.size()) + 1, QStringLiteral("Super")), x);
}

// Draws Ки as b1 over m raised to b2. The symbols flag only decides whether the second character
// of b1 is a subscript; for a number such as "0,88" that would lower the decimal comma.
void coefficientKI(draw::Bitmap& bm, int y, int& x, const QString& b1, const QString& m, const QString& b2,
                   const QString& tail, bool symbols)
{
    DrawCenteredText(bm, y, QStringLiteral("Ки = "), x);
    // Base and exponent are joined without a separator and only the marks tell them apart. With m
    // "10" and b2 "0,23" the string is "100,23", and raising positions 3 to 6 makes it read as 10
    // to the power 0,23.
    const QString bottom = m + b2;
    DrawFormulaFraction(bm, y, b1, bottom, symbols ? formula::marked(2, 2, QStringLiteral("Sub")) : FormulaMarks{},
                        formula::marked(int(m.size()) + 1, int(bottom.size()), QStringLiteral("Super")), x);
    DrawCenteredText(bm, y, tail, x);
}

// The marks index into bottom character by character, so they belong to one exact text. Numeric
// callers pass empty marks, because the substituted numbers shift every position.
void total(draw::Bitmap& bm, int y, int& x, const QString& bottom, const FormulaMarks& marks, const QString& tail)
{
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    DrawFormulaFraction(bm, y, QStringLiteral("1"), bottom, {}, marks, x);
    DrawCenteredText(bm, y, tail, x);
}

// Positions of the indices in "Kи*(m*gВ+gГ)": В is character 8 and Г is character 11. Any change
// to that string in WriteReport needs these two numbers counted again.
FormulaMarks totalMarks()
{
    FormulaMarks m;
    formula::mark(m, 8, QStringLiteral("Sub"));
    formula::mark(m, 11, QStringLiteral("Sub"));
    return m;
}

// One picture of the report: the height of "Rв = " for all of them.
void picture(draw::Bitmap& bm, ReportWriter& word, int& counter, const std::function<void(int y, int& x)>& pieces)
{
    // Drawing comes first and insertion second: the bitmap is shared by the pictures of a report,
    // so each one has to be put into the document before the next is drawn over it.
    DrawFormulaPicture(bm, QStringLiteral("Rв = "), pieces);
    WordInsertFormulaBitmap(bm, word, counter);
}

// The construction sentence of a frame with its size words.
void sectionSentence(ReportWriter& word, const QString& lead, const TfrmSech* f, const QString& symbol)
{
    // The names compared below are the exact list texts of the section box. The size is quoted as
    // the user sees it, without being parsed.
    const QString sech = f->cmbSech->currentText(), size = f->cmbDiam->currentText();
    QString line = lead + sech;
    const QString that = QStringLiteral(" м, что соответствует диаметру ") + symbol;
    if (!sech.contains(QStringLiteral("полосовая")) && !sech.contains(QStringLiteral("угловая"))) {
        // A square bar gets its side first and then the same number as the diameter: "со стороной
        // 0,02 м, что соответствует диаметру Dв = 0,02 м." Other sections outside the strip and
        // angle group get only "диаметром Dв = 0,02 м." The closing " = size" is common to both
        // and added on the next line.
        line += sech != u"сталь квадратная" ? QStringLiteral(" диаметром ") + symbol : QStringLiteral(" со стороной ") + size + that;
        line += QStringLiteral(" = ") + size + QStringLiteral(" м.");
    } else {
        // The width is the part before the Latin x: "0,04x0,004" gives "0,04". A size without an x
        // would be taken whole.
        const QString b = size.section(QLatin1Char('x'), 0, 0);
        // The factors 0,95 and 0,5 are only printed here; the result after them is read from
        // EditDiam. For a strip 0,04 wide the sentence needs 0,02 in that field, for an angle with
        // a 0,05 flange 0,0475, so a changed rule for the equivalent diameter must be changed in
        // these texts as well.
        if (sech == u"сталь угловая")
            line += u' ' + size + QStringLiteral(" м с шириной полки В = ") + b + that + QStringLiteral(" = 0,95*B = ")
                    + f->EditDiam->text() + QStringLiteral(" м.");
        else if (sech.contains(QStringLiteral("полосовая")))
            line += u' ' + size + QStringLiteral(" м с шириной полосы В = ") + b + that + QStringLiteral(" = 0,5*B =")
                    + f->EditDiam->text() + QStringLiteral(" м.");
    }
    // The carriage return ends the paragraph, so a caller starts its next text on a new line
    // without adding a break.
    WordTypeText(line + u'\r', word);
}

}  // namespace greben2report

// --- calculation order -------------------------------------------------------------------------

void TGreben2F::WriteCalculationOrder()
{
    namespace r = greben2report;
    // o gathers the lines until EndKonturOrder hands them over together with Memo1. Every way out
    // of this method therefore has to pass through EndKonturOrder.
    KonturOrder o = BeginKonturOrder(
        QStringLiteral("Заземляющее устройство представляет собой сложный заземлитель в виде \"гребенки\", у которого "
                       "вертикальные электроды расположены вдоль отрезка прямой и соединены горизонтальным элементом."),
        frmEU1);
    // The field texts are quoted as they stand. L, p1/p2 and the final resistance are read from
    // their fields and not worked out here, so the fields must still belong to one and the same
    // calculation.
    const QString h = EditH->text(), t = EditT->text(), lv = EditLv->text(), a = EditA->text(), m = EditM->text(),
                  l = EditL->text(), ratio = EditP1_P2->text();
    const QString ro1 = pFrame->EditRo->text(), ro2 = pFrame1->EditRo->text();
    WriteTwoLayerSoilOrder(o, pFrame, pFrame1, h);
    // both takes the full sentence, then the quantity's name, symbol and value separately. The
    // value appears twice in each call and the two must be the same text.
    o.both(QStringLiteral("Отношение удельных сопротивлений слоев грунта: p1/p2 = ") + ro1 + u'/' + ro2 + QStringLiteral(" = ")
               + ratio + u'.',
           QStringLiteral("Отношение удельных сопротивлений слоев грунта"), QStringLiteral("p1/p2"), ratio);
    o.line(QString());
    o.both(QStringLiteral("Глубина заложения заземлителя: T = ") + t + QStringLiteral(" м."),
           QStringLiteral("Глубина заложения заземлителя"), QStringLiteral("T"), t);
    o.line(QString());
    o.line(QStringLiteral("Вертикальные электроды."));
    o.line(QStringLiteral("Конструкция вертикального электрода - ") + frmSechV->cmbSech->currentText() + u'.');
    // WriteSechOrder does two jobs: it appends the section's lines to o.lines and returns the
    // diameter's text. It has to run at this place in the text and before QuotedValues, which
    // needs dv.
    const QString dv = WriteSechOrder(o.lines, frmSechV, QStringLiteral("вертикального электрода"), QStringLiteral("Dв"));
    o.both(QStringLiteral("Длина вертикального электрода: Lв = ") + lv + QStringLiteral(" м."),
           QStringLiteral("Длина вертикального электрода"), QStringLiteral("Lв"), lv);
    o.both(QStringLiteral("Расстояние между вертикальными электродами: a = ") + a + QStringLiteral(" м."),
           QStringLiteral("Расстояние между вертикальными электродами"), QStringLiteral("a"), a);
    o.both(QStringLiteral("Количество вертикальных электродов: m = ") + m + QStringLiteral(" шт."),
           QStringLiteral("Количество вертикальных электродов"), QStringLiteral("m"), m);

    // Intermediate values are worked out again from the fields instead of being kept from the
    // calculation. The element's diameter comes from elementDiameter(), because its text dg is
    // only produced further down, where WriteSechOrder adds the element's own lines. Texts that do
    // not parse fall back to 0.
    const greben2::Quoted q =
        greben2::QuotedValues(FieldNumber(pFrame->EditRo), FieldNumber(pFrame1->EditRo), num::parseOr(ratio, 0),
                              FieldNumber(EditH), FieldNumber(EditT), FieldNumber(EditLv), FieldNumber(EditM),
                              num::parseOr(l, 0), num::parseOr(dv, 0), elementDiameter(), lookup);
    const QString rt = EditVS1->text();
    // The rod's ρ, R and G are turned into text once, and the later formulas quote those same
    // strings, so a value shown as a result is repeated unchanged where it is put in.
    const twolayerrod::ElementTexts rod = twolayerrod::WrittenElement(q.peV, q.rv, q.gv, rt);
    twolayerrod::WriteRodOrder(o, q.split, rod, {h, t, lv, lv, ro1, ro2, dv});
    o.line(QString());

    o.line(QStringLiteral("Горизонтальный элемент."));
    o.line(QStringLiteral("Конструкция горизонтального элемента - ") + frmSechG->cmbSech->currentText() + u'.');
    const QString dg = WriteSechOrder(o.lines, frmSechG, QStringLiteral("горизонтального элемента"), QStringLiteral("Dг"));
    // One interval fewer than there are rods: 5 rods at 3 m give (5-1)*3 = 12 m.
    o.both(QStringLiteral("Длина горизонтального элемента заземлителя: Lг = (m-1)*a = (") + m + QStringLiteral("-1)*") + a
               + QStringLiteral(" = ") + l + QStringLiteral(" м."),
           QStringLiteral("Длина горизонтального элемента заземлителя"), QStringLiteral("Lг"), l);
    // Checked only here, since the rod's part above does not quote the table value Kт. The lines
    // written so far stay in the order.
    if (!q.problem.isEmpty()) {
        // The table lost its cell since the calculation: nothing further can be quoted.
        o.line(q.problem);
        // The order is still closed so that the gathered lines and the problem text reach Memo1,
        // but with a null frame and empty texts, as there is no result to give.
        EndKonturOrder(o, nullptr, QString(), QString(), QString(), Memo1);
        return;
    }
    const twolayerrod::ElementTexts element = twolayerrod::WrittenElement(q.peG, q.rg, q.gg, rt);
    // Kт is the ratio of the element's equivalent resistivity to that of the lower layer, hence
    // the product with p2 below: 1,2 and 50 Ом м give 60 Ом м.
    o.both(QStringLiteral("Табличное значение параметра: Kт = ") + r::g(q.kt) + u'.', QStringLiteral("Табличное значение параметра"),
           QStringLiteral("Kт"), r::g(q.kt));
    o.line(QStringLiteral("Эквивалентное удельное сопротивление земли для горизонтального элемента:"));
    o.line(QStringLiteral("pэ_г = Kт * p2, Ом м;"));
    o.both(QStringLiteral("pэ_г = ") + r::g(q.kt) + u'*' + ro2 + QStringLiteral(" = ") + element.pe + QStringLiteral(" Ом м."),
           QStringLiteral("Эквивалентное удельное сопротивление земли для горизонтального элемента"), QStringLiteral("pэ_г"),
           element.pe);
    o.line(QStringLiteral("Сопротивление горизонтального элемента:"));
    o.line(QStringLiteral("Rг = pэ_г / (2*П*Lг) * [Ln(Lг*Lг/(Dг*T)) + 2*T/Lг - 0,5*(2*T/Lг)*(2*T/Lг) - 0,61], Ом;"));
    // Worked through with pэ_г = 60, L = 12, Dг = 0,02, T = 0,5: Ln(144/0,01) = 9,575, 2*T/L =
    // 0,083, half its square 0,0035, so the bracket is 9,045. Times 60/(2*П*12) = 0,796 this gives
    // about 7,2 Ом.
    o.both(QStringLiteral("Rг = ") + element.pe + QStringLiteral(" / (2*") + element.pi + u'*' + l + QStringLiteral(") * [Ln(") + l + u'*' + l
               + QStringLiteral("/(") + dg + u'*' + t + QStringLiteral(")) + 2*") + t + u'/' + l + QStringLiteral(" - 0,5*(2*") + t
               + u'/' + l + QStringLiteral(")*(2*") + t + u'/' + l + QStringLiteral(") - 0,61] = ") + element.r
               + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление горизонтального элемента"), QStringLiteral("Rг"), element.r);
    o.line(QStringLiteral("Проводимость горизонтального элемента:"));
    o.both(QStringLiteral("Gг = 1 / Rг = 1 / ") + element.r + QStringLiteral(" = ") + element.g + QStringLiteral(" 1/Ом."),
           QStringLiteral("Проводимость горизонтального элемента"), QStringLiteral("Gг"), element.g);
    o.line(QString());
    o.line(QStringLiteral("Коэффициент B1:"));
    // B1 and B2 take p1/p2 as the method does, to 3 decimals: the lines write that, not ρ1/ρ2.
    o.both(QStringLiteral("B1 = 0,88*(p1/p2)**0,0645 = 0,88*(") + ratio + QStringLiteral(")**0,0645 = ") + r::g(q.b1)
               + u'.',
           QStringLiteral("Коэффициент B1"), QStringLiteral("B1"), r::g(q.b1));
    o.line(QStringLiteral("Коэффициент B2:"));
    o.both(QStringLiteral("B2 = 0,242*(p1/p2)**(-0,083) = 0,242*(") + ratio + QStringLiteral(")**(-0,083) = ")
               + r::g(q.b2) + u'.',
           QStringLiteral("Коэффициент B2"), QStringLiteral("B2"), r::g(q.b2));
    o.line(QStringLiteral("Коэффициент использования:"));
    // Example for p1/p2 = 1, where the powers drop out: B1 = 0,88, B2 = 0,242, and with 5 rods Kи
    // = 0,88 / 5**0,242 = 0,88 / 1,476, about 0,596.
    o.both(QStringLiteral("Kи = B1 / m**B2 = ") + r::g(q.b1) + QStringLiteral(" / ") + m + QStringLiteral("**") + r::g(q.b2)
               + QStringLiteral(" = ") + r::g(q.ki) + u'.',
           QStringLiteral("Коэффициент использования"), QStringLiteral("Kи"), r::g(q.ki));
    o.line(QString());
    o.line(QStringLiteral("Общее сопротивление сложного заземлителя:"));
    o.line(QStringLiteral("Rо = 1 / [Kи*(m*Gв+Gг)], Ом;"));
    // The conductances add up because the rods and the element are joined in parallel, and Kи
    // lowers the sum. With Kи = 0,596, m = 5, Gв = 0,0828 and Gг = 0,139 the sum is 0,553 and the
    // result about 3,03 Ом. The number printed is the one in EditVS1, not a product of this line.
    o.both(QStringLiteral("Rо = 1 / [") + r::g(q.ki) + QStringLiteral("*(") + m + u'*' + rod.g + u'+' + element.g
               + QStringLiteral(")] = ") + rt + QStringLiteral(" Ом."),
           QStringLiteral("Общее сопротивление сложного заземлителя"), QStringLiteral("Rо"), rt);
    o.line(QString());
    EndKonturOrder(o, frmEU1, QStringLiteral("сложный заземлитель"), QStringLiteral("Rо"), rt, Memo1);
}

// --- reports --------------------------------------------------------------------------------------------

void TGreben2F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    namespace r = greben2report;
    // The report holds the same chain of values as WriteCalculationOrder, typed into the document
    // or drawn as pictures. The two methods build their texts separately, so a change to a formula
    // has to be made in both.
    const QString h = EditH->text(), t = EditT->text(), lv = EditLv->text(), a = EditA->text(), m = EditM->text(),
                  l = EditL->text(), ratio = EditP1_P2->text();
    const QString ro1 = pFrame->EditRo->text(), ro2 = pFrame1->EditRo->text();
    // Both diameters can be read up front here, since sectionSentence writes its own words and
    // returns nothing that the calculation needs.
    const QString dv = r::diameterText(frmSechV), dg = r::diameterText(frmSechG);
    const greben2::Quoted q =
        greben2::QuotedValues(FieldNumber(pFrame->EditRo), FieldNumber(pFrame1->EditRo), num::parseOr(ratio, 0), FieldNumber(EditH),
                              FieldNumber(EditT), FieldNumber(EditLv), FieldNumber(EditM), num::parseOr(l, 0),
                              num::parseOr(dv, 0), num::parseOr(dg, 0), lookup);
    // A table that lost its cell since the calculation stops the report with its message.
    if (!q.problem.isEmpty()) {
        // Unlike the calculation order, the check comes before anything is typed: on a problem the
        // document gets no text from this method and advance is not called at all.
        msg::error(q.problem);
        return;
    }
    // ρ1/ρ2 takes changes of font and level, so it cannot be part of a QString and has to be typed
    // between two ordinary pieces of text.
    const auto ratioSymbols = [&word] {
        r::rho(word, QStringLiteral("1"));
        WordTypeText(QStringLiteral("/"), word);
        r::rho(word, QStringLiteral("2"));
    };
    // One bitmap and one counter serve the whole report. They also go to
    // WriteRodResistivityReport, so the pictures made there and here share the same count; a
    // second counter would start again at 0.
    draw::Bitmap bm = NewFormulaBitmap();
    int counter = 0;

    WordTypeText(QStringLiteral("\r"), word);
    soil->writeSoilParagraph(word, h);
    WordTypeText(QStringLiteral("\rОтношение удельных сопротивлений слоев грунта: "), word);
    ratioSymbols();
    WordTypeText(QStringLiteral(" = ") + ro1 + u'/' + ro2 + QStringLiteral(" = ") + ratio + QStringLiteral(".\r\r"), word);
    // advance follows each finished section and stands outside the picture branches. A full report
    // therefore calls it 15 times with or without pictures; adding or removing a section changes
    // that number.
    advance();
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой сложный заземлитель в виде \"гребенки\", у "
                                "которого вертикальные электроды расположены вдоль отрезка прямой и соединены "
                                "горизонтальным элементом.\r\rГлубина заложения заземлителя: T = ")
                     + t + QStringLiteral(" м.\r\r"),
                 word);
    advance();
    WordTypeText(QStringLiteral("Вертикальные электроды сложного заземлителя.\r"), word);
    r::sectionSentence(word, QStringLiteral("Вертикальный электрод - "), frmSechV, QStringLiteral("Dв"));
    WordTypeText(QStringLiteral("Длина вертикального электрода: Lв = ") + lv
                     + QStringLiteral(" м.\rРасстояние между вертикальными электродами: a = ") + a
                     + QStringLiteral(" м.\rКоличество вертикальных электродов: m = ") + m + QStringLiteral(" шт.\r"),
                 word);
    advance();

    // The parts of a rod.
    word.alignLeft();
    twolayerrod::WriteRodSplitReport(word, q.split, pictures, h, t, lv);
    advance();

    const twolayerrod::ElementTexts rod = twolayerrod::WrittenElement(q.peV, q.rv, q.gv, EditVS1->text());
    // Both elements are written against the same final resistance text, as in the calculation
    // order.
    const twolayerrod::ElementTexts element = twolayerrod::WrittenElement(q.peG, q.rg, q.gg, EditVS1->text());
    twolayerrod::WriteRodResistivityReport(word, bm, counter, pictures, QStringLiteral("rЭ_В"), q.split, rod.pe, lv, ro1, ro2);
    advance();

    const QString &pe = rod.pe, &rv = rod.r, &gv = rod.g;
    WordTypeText(QStringLiteral("Сопротивление вертикального электрода:\r"), word);
    word.alignCenter();
    if (pictures) {
        // Formulas come in pairs, first with names and then with numbers. The first call leaves pe
        // empty and the second supplies pe and rod.pi, following rodR's symbols flag.
        r::picture(bm, word, counter, [&](int y, int& x) {
            r::rodR(bm, y, x, QString(), QStringLiteral("Lв"), QStringLiteral("Dв"), QStringLiteral("T"), true);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        r::picture(bm, word, counter, [&](int y, int& x) {
            r::rodR(bm, y, x, pe, lv, dv, t, false, rod.pi);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + rv + QStringLiteral(" Ом."), x);
        });
    } else {
        WordTypeText(QStringLiteral("Rв = "), word);
        r::rho(word, QStringLiteral("Э_В"));
        WordTypeText(QStringLiteral(" / (2*П*Lв"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        // Worked through with Lв = 5, T = 0,5, Dв = 0,02: 5*Ln(1000) = 34,54, 5,5*Ln(5,5/6) =
        // -0,48, 0,5*Ln(1/6) = -0,90 and -0,307*5 = -1,54, together 31,63. Divided by 2*П*25 and
        // times ρ = 60 this is about 12,1 Ом. T has to be above zero for the last logarithm to
        // exist.
        WordTypeText(QStringLiteral(") * [Lв*Ln(4*Lв/Dв) + (Lв+T)*Ln((Lв+T)/(Lв+2*T)) + T*Ln(2*T/(Lв+2*T)) - 0,307*Lв], Ом;\r"), word);
        WordTypeText(QStringLiteral("Rв = ") + pe + QStringLiteral(" / (2*") + rod.pi + u'*' + lv, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(") * [") + lv + QStringLiteral("*Ln(4*") + lv + u'/' + dv + QStringLiteral(") + (") + lv + u'+' + t
                         + QStringLiteral(")*Ln((") + lv + u'+' + t + QStringLiteral(")/(") + lv + QStringLiteral("+2*") + t
                         + QStringLiteral(")) + ") + t + QStringLiteral("*Ln(2*") + t + QStringLiteral("/(") + lv
                         + QStringLiteral("+2*") + t + QStringLiteral(")) - 0,307*") + lv + QStringLiteral("] = ") + rv
                         + QStringLiteral(" Ом.\r"),
                     word);
    }
    word.alignLeft();
    advance();

    // Serves the rod and the element alike. The index must be a single letter, because conductance
    // lowers only the second character of "g" + index. It restores left alignment and calls
    // advance itself, so a caller must do neither.
    const auto writeConductance = [&](const QString& heading, const QString& index, const QString& rName, const QString& rValue,
                                      const QString& gValue) {
        WordTypeText(heading, word);
        word.alignCenter();
        if (pictures) {
            r::picture(bm, word, counter,
                       [&](int y, int& x) { r::conductance(bm, y, x, QStringLiteral("g") + index + QStringLiteral(" = "), rName, QStringLiteral(", 1/Ом;")); });
            r::picture(bm, word, counter, [&](int y, int& x) {
                r::conductance(bm, y, x, QStringLiteral("g") + index + QStringLiteral(" = "), rValue,
                               QStringLiteral(" = ") + gValue + QStringLiteral(" 1/Ом."));
            });
        } else {
            WordTypeText(QStringLiteral("g"), word);
            WordTypeSubscript(index, word);
            WordTypeText(QStringLiteral(" = 1 / ") + rName + QStringLiteral(", 1/Ом;\rg"), word);
            WordTypeSubscript(index, word);
            WordTypeText(QStringLiteral(" = 1 / ") + rValue + QStringLiteral(" = ") + gValue + QStringLiteral(" 1/Ом.\r\r"), word);
        }
        word.alignLeft();
        advance();
    };
    writeConductance(QStringLiteral("Проводимость вертикального электрода:\r"), QStringLiteral("В"), QStringLiteral("Rв"), rv, gv);

    WordTypeText(QStringLiteral("Горизонтальный элемент сложного заземлителя.\r"), word);
    r::sectionSentence(word, QStringLiteral("Горизонтальный элемент - "), frmSechG, QStringLiteral("Dг"));
    WordTypeText(QStringLiteral("Длина горизонтального элемента заземлителя:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("L = (m-1)*a, м;\rL = (") + m + QStringLiteral("-1)*") + a + QStringLiteral(" = ") + l
                     + QStringLiteral(" м.\r"),
                 word);
    word.alignLeft();
    // The table value is introduced as the ratio ρЭ_Г/ρ2; the calculation order names the same
    // number Kт.
    WordTypeText(QStringLiteral("Табличное значение: "), word);
    r::rho(word, QStringLiteral("Э_Г"));
    WordTypeText(QStringLiteral("/"), word);
    r::rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = ") + r::g(q.kt) + QStringLiteral(".\r"), word);
    advance();

    const QString &peG = element.pe, &rg = element.r, &gg = element.g;
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление двухслойной земли для горизонтального элемента:\r"), word);
    word.alignCenter();
    r::rho(word, QStringLiteral("Э_Г"));
    WordTypeText(QStringLiteral(" = ") + r::g(q.kt) + u'*' + ro2 + QStringLiteral(" = ") + peG + QStringLiteral(" Ом м.\r"), word);
    word.alignLeft();
    advance();

    WordTypeText(QStringLiteral("Сопротивление горизонтального элемента:\r"), word);
    word.alignCenter();
    if (pictures) {
        r::picture(bm, word, counter, [&](int y, int& x) {
            r::elementR(bm, y, x, QString(), QStringLiteral("L"), QStringLiteral("Dг"), QStringLiteral("T"), true);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        r::picture(bm, word, counter, [&](int y, int& x) {
            r::elementR(bm, y, x, peG, l, dg, t, false, element.pi);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + rg + QStringLiteral(" Ом."), x);
        });
    } else {
        WordTypeText(QStringLiteral("Rг = "), word);
        r::rho(word, QStringLiteral("Э_Г"));
        // The typed form repeats the bracket that elementR draws. Each superscript needs a call of
        // its own, which is why the line is cut at every square.
        WordTypeText(QStringLiteral("/(2*П*L) * [Ln(L"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(T*Dг)) + 2*T/L - 0,5*(2*T/L)"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" - 0,61], Ом;\r"), word);
        WordTypeText(QStringLiteral("Rг = ") + peG + QStringLiteral("/(2*") + element.pi + u'*' + l + QStringLiteral(") * [Ln(") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + t + u'*' + dg + QStringLiteral(")) + 2*") + t + u'/' + l + QStringLiteral(" - 0,5*(2*") + t
                         + u'/' + l + u')',
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" - 0,61] = ") + rg + QStringLiteral(" Ом.\r"), word);
    }
    word.alignLeft();
    advance();
    writeConductance(QStringLiteral("Проводимость горизонтального элемента:\r"), QStringLiteral("Г"), QStringLiteral("Rг"), rg, gg);

    // B1 and B2 of p1/p2 to 3 decimals, as the calculation takes it.
    struct Coefficient {
        QString index, factor, power, value;
    };
    // The two coefficients differ only in number, factor, power and value, so one body writes
    // both. The factors and powers are display texts; the values come from q, and changing a text
    // here does not change the calculation.
    for (const Coefficient& c : {Coefficient{QStringLiteral("1"), QStringLiteral("0,88"), QStringLiteral("0,0645"), r::g(q.b1)},
                                 Coefficient{QStringLiteral("2"), QStringLiteral("0,242"), QStringLiteral("-0,083"), r::g(q.b2)}}) {
        if (pictures) {
            WordTypeText(QStringLiteral("Коэффициент B"), word);
            WordTypeSubscript(c.index, word);
            WordTypeText(QStringLiteral(":\r"), word);
        } else {
            WordTypeText(QStringLiteral("Коэффициент B") + c.index + QStringLiteral(":\r"), word);
        }
        word.alignCenter();
        if (pictures) {
            r::picture(bm, word, counter, [&](int y, int& x) {
                // The empty ratio makes coefficientB draw the fraction ρ1/ρ2; the second picture
                // passes the number instead.
                r::coefficientB(bm, y, x, QStringLiteral("В") + c.index + QStringLiteral(" = ") + c.factor + QStringLiteral("*("),
                                QString(), c.power, QStringLiteral(";"));
            });
            r::picture(bm, word, counter, [&](int y, int& x) {
                r::coefficientB(bm, y, x, QStringLiteral("B") + c.index + QStringLiteral(" = ") + c.factor + QStringLiteral("*("),
                                ratio, c.power, QStringLiteral(" = ") + c.value + u'.');
            });
        } else {
            WordTypeText(QStringLiteral("B") + c.index + QStringLiteral(" = ") + c.factor + QStringLiteral("*("), word);
            // Types ρ1/ρ2 between the opening bracket before it and the closing one after it. The
            // power then follows as a superscript of the whole bracket.
            ratioSymbols();
            WordTypeText(QStringLiteral(")"), word);
            WordTypeSuperscript(c.power, word);
            WordTypeText(QStringLiteral(";\rB") + c.index + QStringLiteral(" = ") + c.factor + QStringLiteral("*(") + ratio + u')', word);
            WordTypeSuperscript(c.power, word);
            WordTypeText(QStringLiteral(" = ") + c.value + QStringLiteral(".\r"), word);
        }
        word.alignLeft();
        advance();
    }

    const QString ki = r::g(q.ki), b1 = r::g(q.b1), b2 = r::g(q.b2);
    WordTypeText(QStringLiteral("Коэффициент использования:\r"), word);
    word.alignCenter();
    if (pictures) {
        // The flag is true only for the names, where B1 has an index to lower; the second picture
        // passes plain numbers and false.
        r::picture(bm, word, counter,
                   [&](int y, int& x) { r::coefficientKI(bm, y, x, QStringLiteral("B1"), QStringLiteral("m"), QStringLiteral("B2"), QStringLiteral(";"), true); });
        r::picture(bm, word, counter,
                   [&](int y, int& x) { r::coefficientKI(bm, y, x, b1, m, b2, QStringLiteral(" = ") + ki + u'.', false); });
    } else {
        WordTypeText(QStringLiteral("Kи = B1 / m"), word);
        WordTypeSuperscript(QStringLiteral("B2"), word);
        WordTypeText(QStringLiteral(";\rKи = ") + b1 + QStringLiteral(" / ") + m, word);
        WordTypeSuperscript(b2, word);
        WordTypeText(QStringLiteral(" = ") + ki + QStringLiteral(".\r\r"), word);
    }
    word.alignLeft();
    advance();

    const QString rt = EditVS1->text();
    WordTypeText(QStringLiteral("Общее сопротивление сложного заземлителя:\r"), word);
    word.alignCenter();
    if (pictures) {
        // totalMarks fits this very string and no other, so the picture with numbers below goes
        // without marks.
        r::picture(bm, word, counter,
                   [&](int y, int& x) { r::total(bm, y, x, QStringLiteral("Kи*(m*gВ+gГ)"), r::totalMarks(), QStringLiteral(", Ом;")); });
        r::picture(bm, word, counter, [&](int y, int& x) {
            r::total(bm, y, x, ki + QStringLiteral("*(") + m + u'*' + gv + u'+' + gg + u')', {}, QStringLiteral(" = ") + rt + QStringLiteral(" Ом."));
        });
    } else {
        WordTypeText(QStringLiteral("R = 1 / [Kи*(m*g"), word);
        WordTypeSubscript(QStringLiteral("В"), word);
        WordTypeText(QStringLiteral("+g"), word);
        WordTypeSubscript(QStringLiteral("Г"), word);
        WordTypeText(QStringLiteral(")], Ом;\rR = 1 / [") + ki + QStringLiteral("*(") + m + u'*' + gv + u'+' + gg + QStringLiteral(")] = ")
                         + rt + QStringLiteral(" Ом.\r\r"),
                     word);
    }
    word.alignLeft();
    advance();
}

// --- the formula pictures of the methods reference --------------------------------------------------

void TGreben2F::DrawFormulaPe_v(draw::Bitmap& bm)
{
    // The lists run in layer order: L1В, the rod's part in the first layer, stands beside ρ1, and
    // L2В beside ρ2.
    DrawHarmonicFormula(bm, QStringLiteral("rЭ_В"), QStringLiteral("LВ"), {QStringLiteral("L1В"), QStringLiteral("L2В")},
                        {QStringLiteral("r1"), QStringLiteral("r2")}, {QStringLiteral("false"), QStringLiteral("false")});
}

void TGreben2F::DrawFormulaRV(draw::Bitmap& bm)
{
    // "R = " is only the sample for the height, as "Rв = " is in picture(). The visible left side,
    // "Rв = ", is drawn by rodR. These pictures of the reference go straight to the given bitmap,
    // with no report and no counter.
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        greben2report::rodR(bm, y, x, QString(), QStringLiteral("Lв"), QStringLiteral("Dв"), QStringLiteral("T"), true);
        DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    });
}

void TGreben2F::DrawFormulaGV(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        // Written out instead of using conductance, because the index stays on the line here: "Gв"
        // with a capital G, as in the calculation order, while the report sets a small g with a
        // subscript.
        DrawCenteredText(bm, y, QStringLiteral("Gв = "), x);
        DrawFraction(bm, y, QStringLiteral("1"), QStringLiteral("Rв"), x);
        DrawCenteredText(bm, y, QStringLiteral(", 1/Ом."), x);
    });
}

void TGreben2F::DrawFormulaRG(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        // Shares elementR with the report, so a change to the drawn formula shows in both; only
        // the ending after the unit differs.
        greben2report::elementR(bm, y, x, QString(), QStringLiteral("L"), QStringLiteral("Dг"), QStringLiteral("T"), true);
        DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    });
}

void TGreben2F::DrawFormulaGG(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("Gг = "), x);
        DrawFraction(bm, y, QStringLiteral("1"), QStringLiteral("Rг"), x);
        DrawCenteredText(bm, y, QStringLiteral(", 1/Ом."), x);
    });
}

void TGreben2F::DrawFormulaB1(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        // The head ends with the open bracket that coefficientB closes, and the empty ratio
        // selects ρ1/ρ2.
        greben2report::coefficientB(bm, y, x, QStringLiteral("В1 = 0,88*("), QString(), QStringLiteral("0,0645"), QStringLiteral("."));
    });
}

void TGreben2F::DrawFormulaB2(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        // The power carries its own minus sign, and coefficientB measures the text, so no position
        // has to be adjusted for the extra character.
        greben2report::coefficientB(bm, y, x, QStringLiteral("В2 = 0,242*("), QString(), QStringLiteral("-0,083"), QStringLiteral("."));
    });
}

void TGreben2F::DrawFormulaKI(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        greben2report::coefficientKI(bm, y, x, QStringLiteral("B1"), QStringLiteral("m"), QStringLiteral("B2"), QStringLiteral("."),
                                     true);
    });
}

void TGreben2F::DrawFormulaR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        // No marks are passed since Gв and Gг stand at full size here. totalMarks would lower the
        // same two positions, 8 and 11, and make this picture differ from the Gв and Gг of its
        // neighbours.
        greben2report::total(bm, y, x, QStringLiteral("Kи*(m*Gв+Gг)"), {}, QStringLiteral(", Ом."));
    });
}

// The reports of the grid with vertical electrodes in two-layer soil: both layers, the grid,
// its rods, ρэ by the method the calculation took (its ρэ/ρ2 or its exponent D) and R. The
// report with pictures draws the fractions, each pair numbered from 1.
#include "Set6_Unt.h"

#include "Formula.h"
#include "GridParts.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "ReportWriter.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

namespace set6report {

// ρ with its index, then `text`.
void rhoThen(ReportWriter& word, const QString& index, const QString& text)
{
    // The letter r set in the Symbol font comes out as the Greek ρ, so the document text holds a
    // plain r and the font run makes the sign. The three calls keep the order of the line: the
    // letter, its lowered index, then ordinary text.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
    WordTypeText(text, word);
}

}  // namespace set6report

QString TSet6_Frm::ReportHeading() const
{
    return QStringLiteral("Горизонтальная сетка с вертикальными электродами в двухслойной земле.");
}

// Types both soils from the texts of the frames, pFrame for the upper layer and pFrame1 for the
// lower. The entered resistivity comes first; with a correction a second expression shows the
// product. For 100 and a coefficient of 1,2 the upper layer ends with ρ1 = 100*1,2 = 120, where
// 120 is the text of EditRo and is not multiplied here.
void TSet6_Frm::writeSoilLayers(ReportWriter& word)
{
    using set6report::rhoThen;
    const QString k1 = pFrame->EditPKV->text(), k2 = pFrame1->EditPKV->text();
    const QString ro01 = pFrame->EditRo0->text(), ro02 = pFrame1->EditRo0->text();
    // The coefficients are compared as text, so the exact string "1" leaves the correction out,
    // while "1,0" would still print it.
    const bool corrected1 = k1 != QLatin1String("1"), corrected2 = k2 != QLatin1String("1");
    WordTypeText(QStringLiteral("Грунт в месте расположения заземляющего устройства:\r- верхний слой: ")
                     + pFrame->ComboGrunt->currentText() + QStringLiteral("; мощность (толщина) Н = ") + EditH->text()
                     + QStringLiteral(" м; удельное сопротивление "),
                 word);
    rhoThen(word, QStringLiteral("1"), QStringLiteral(" = ") + ro01 + QStringLiteral(" Ом м;"));
    if (corrected1) {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + k1 + QStringLiteral("; с учетом поправочного коэффициента "),
                     word);
        rhoThen(word, QStringLiteral("1"),
                QStringLiteral(" = ") + ro01 + u'*' + k1 + QStringLiteral(" = ") + pFrame->EditRo->text()
                    + QStringLiteral(" Ом м;"));
    }
    WordTypeText(QStringLiteral("\r- нижний слой: ") + pFrame1->ComboGrunt->currentText()
                     + QStringLiteral("; удельное сопротивление "),
                 word);
    // The lower layer closes the list: its sentence ends with a full stop when nothing follows and
    // with a semicolon when the correction does. The upper layer keeps the semicolon in both
    // cases, since the lower one comes after it.
    rhoThen(word, QStringLiteral("2"),
            QStringLiteral(" = ") + ro02 + (corrected2 ? QStringLiteral(" Ом м;") : QStringLiteral(" Ом м.")));
    if (corrected2) {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + k2 + QStringLiteral("; с учетом поправочного коэффициента "),
                     word);
        rhoThen(word, QStringLiteral("2"),
                QStringLiteral(" = ") + ro02 + u'*' + k2 + QStringLiteral(" = ") + pFrame1->EditRo->text()
                    + QStringLiteral(" Ом м."));
    }
}

// Writes the soil, the grid, the electrodes, the ratio ρ1/ρ2, ρЭ by the chosen method and then R.
// The numbers are mostly the texts of the fields, so the report repeats what the form shows, and a
// value with no field here comes from shown_. advance() is called three times: after the soil,
// after the grid and after ρЭ.
void TSet6_Frm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    using set6report::rhoThen;
    const QString a = EditA->text(), b = EditB->text(), na = EditNa->text(), nb = EditNb->text();
    // One counter goes by reference through the helpers that insert pictures. The two method
    // writers set it back to 0 where a new pair of pictures begins.
    int counter = 0;
    writeSoilLayers(word);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой горизонтальную сетку с вертикальными "
                                "электродами, равномерно размещенными по её периметру.\r"),
                 word);
    WordTypeText(QStringLiteral("Параметры горизонтальной сетки:\r- длина сетки: А = ") + a
                     + QStringLiteral(" м;\r- ширина сетки: В = ") + b
                     + QStringLiteral(" м;\r- количество продольных проводников (длиной А): Na = ") + na
                     + QStringLiteral(" шт.;\r- количество поперечных проводников (длиной В): Nb = ") + nb
                     + QStringLiteral(" шт.;\r- количество ячеек по длине сетки: Ma = ") + EditCellGor->text()
                     + QStringLiteral(" шт.;\r- количество ячеек по ширине сетки: Mb = ") + EditCellVert->text()
                     + QStringLiteral(" шт.;\r- длина ячейки сетки: a = ") + EditCellA->text()
                     + QStringLiteral(" м;\r- ширина ячейки сетки: b = ") + EditCellB->text() + QStringLiteral(" м;\r"),
                 word);
    // For A = B = 20 and Na = Nb = 5 this reads 5*20 + 5*20 = 200. The length carries its own
    // paragraph end, but the area text stops at the unit, because the exponent 2 has to be typed
    // as a separate superscript run before the semicolon.
    const QString lg = QStringLiteral("Lг = Na*A + Nb*B = ") + na + u'*' + a + QStringLiteral(" + ") + nb + u'*' + b
                       + QStringLiteral(" = ") + EditLg->text() + QStringLiteral(" м;\r");
    const QString area = QStringLiteral("S = A*B = ") + a + u'*' + b + QStringLiteral(" = ") + EditS->text()
                         + QStringLiteral(" м");
    // With pictures each of the two formulas stands centred in a paragraph of its own. The
    // alignment goes back to the left after the \r that ends the formula, so the next caption is
    // not centred with it.
    if (pictures) {
        WordTypeText(QStringLiteral("- длина горизонтальных проводников сетки:\r"), word);
        word.alignCenter();
        WordTypeText(lg, word);
        word.alignLeft();
        WordTypeText(QStringLiteral("- площадь сетки:\r"), word);
        word.alignCenter();
        WordTypeText(area, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(";\r"), word);
        word.alignLeft();
    } else {
        WordTypeText(QStringLiteral("- длина горизонтальных проводников сетки: ") + lg + QStringLiteral("- площадь сетки: ")
                         + area,
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(";\r"), word);
    }
    WordTypeText(QStringLiteral("- глубина заложения сетки То = ") + EditTo->text() + QStringLiteral(" м.\r"), word);
    advance();

    const QString head = QStringLiteral("Параметры вертикальных электродов:\r- длина электрода: Lв = ") + EditLv->text()
                         + QStringLiteral(" м;\r- количество электродов: Nв = ") + EditNv->text()
                         + QStringLiteral(" шт.;\r- среднее расстояние между электродами:");
    if (pictures) {
        WordTypeText(head + QStringLiteral("\r"), word);
        grids::insertSpacingPictures(word, counter, QStringLiteral("A+B"), QStringLiteral("с = "), a + u'+' + b,
                                     EditNv->text(), EditC->text());
    } else {
        WordTypeText(head + QStringLiteral(" с = 2*(А+В)/Nв = 2*(") + a + u'+' + b + QStringLiteral(")/") + EditNv->text()
                         + QStringLiteral(" = ") + EditC->text() + QStringLiteral(" м.\r"),
                     word);
    }

    WordTypeText(QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли: \r"), word);
    // The ratio is written from the corrected resistivities in EditRo, the same two that
    // UpdateDerivedValues divides, so quotient and operands agree to 3 decimals: 120/300 = 0,4.
    rhoThen(word, QStringLiteral("1"), QStringLiteral("/"));
    rhoThen(word, QStringLiteral("2"),
            QStringLiteral(" = ") + pFrame->EditRo->text() + u'/' + pFrame1->EditRo->text() + QStringLiteral(" = ")
                + EditP1_P2->text() + QStringLiteral(".\r"));
    if (tableMethod()) writeTableMethod(word, pictures, counter);
    else writeExponentMethod(word, pictures, counter);
    // writeExponentMethod returns with the paragraph still centred; without this call the part on
    // R would start centred after that method.
    word.alignLeft();
    advance();

    grids::writeTotnResistance(word, pictures, counter,
                               {EditTotn->text(), EditPe->text(), EditS->text(), EditLg->text(), EditNv->text(),
                                EditLv->text(), EditVS1->text()},
                               QString(), QStringLiteral("\r"), true);
}

// Writes the arguments c/Lв and (H-To)/Lв, the relative depth, then the ratio ρЭ/ρ2 and its
// product with ρ2. That ratio is taken from shown_.pep2, which Compute and FitWriteBack replace
// along with the visible result, so the text matches the R on the form.
void TSet6_Frm::writeTableMethod(ReportWriter& word, bool pictures, int& counter)
{
    using set6report::rhoThen;
    const QString lv = EditLv->text(), to = EditTo->text(), s = EditS->text(), k = num::general(shown_.pep2);
    WordTypeText(QStringLiteral("Отношение среднего расстояния между вертикальными электродами к длине вертикального "
                                "электрода:\rс/Lв = ")
                     + EditC->text() + u'/' + lv + QStringLiteral(" = ") + EditC_Lv->text() + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Отношение разницы толщины верхнего слоя земли и глубины заложения сетки к длине "
                                "вертикального электрода:\r(H-To)/Lв = (")
                     + EditH->text() + u'-' + to + QStringLiteral(")/") + lv + QStringLiteral(" = ") + EditH_To_Lv->text()
                     + QStringLiteral(".\r"),
                 word);
    if (pictures) {
        WordTypeText(QStringLiteral("Относительная глубина заложения:\r"), word);
        // Starts the numbering anew, since the spacing pictures have already used the same
        // counter.
        counter = 0;
        grids::insertTotnPictures(word, counter, QStringLiteral("Lв+То"), lv + u'+' + to, s, EditTotn->text());
    } else {
        // The root is typed as a power: the bracket first, then 1/2 as a superscript run, once for
        // the letters and once for the numbers. With Lв 5, To 0,7 and S 400 the line gives
        // (5+0,7)/(400) to the power 1/2 = 0,285.
        WordTypeText(QStringLiteral("Относительная глубина заложения:\rТотн. = (Lв+То)/(S)"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = (") + lv + u'+' + to + QStringLiteral(")/(") + s + u')', word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = ") + EditTotn->text() + QStringLiteral(".\r"), word);
    }
    WordTypeText(QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойной земли к удельному "
                                "сопротивлению её нижнего слоя:\r"),
                 word);
    // Each ρ needs its own Symbol and subscript runs, so one formula is put together from four
    // calls. They join to ρЭ/ρ2 = F(ρ1/ρ2; c/Lв; (H-То)/Lв), followed by the same three arguments
    // as numbers and the value found for them.
    rhoThen(word, QStringLiteral("Э"), QStringLiteral("/"));
    rhoThen(word, QStringLiteral("2"), QStringLiteral(" = F("));
    rhoThen(word, QStringLiteral("1"), QStringLiteral("/"));
    rhoThen(word, QStringLiteral("2"),
            QStringLiteral("; c/Lв; (H-То)/Lв) = F(") + EditP1_P2->text() + QStringLiteral("; ") + EditC_Lv->text()
                + QStringLiteral("; ") + EditH_To_Lv->text() + QStringLiteral(") = ") + k + QStringLiteral(".\r"));
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление двухслойной земли:\r"), word);
    // The bracket holds the ratio just written, multiplied by ρ2: a ratio of 0,8 and ρ2 = 300 give
    // 0,8*300 = 240.
    rhoThen(word, QStringLiteral("Э"), QStringLiteral(" = ("));
    rhoThen(word, QStringLiteral("Э"), QStringLiteral("/"));
    rhoThen(word, QStringLiteral("2"), QStringLiteral(")*"));
    rhoThen(word, QStringLiteral("2"),
            QStringLiteral(" = ") + k + u'*' + pFrame1->EditRo->text() + QStringLiteral(" = ") + EditPe->text()
                + QStringLiteral(" Ом м.\r"));
}

// Shows the exponent D and then ρЭ = ρ2*(ρ1/ρ2)^D, as typed lines or as two pairs of pictures,
// letters first and numbers second. The paragraph stays centred on return; the caller sets it back
// to the left.
void TSet6_Frm::writeExponentMethod(ReportWriter& word, bool pictures, int& counter)
{
    using set6report::rhoThen;
    const double v = num::parseOr(EditP1_P2->text(), 0);
    // Picks the formula of D: a ratio of 0,5 takes the one with 4,8*H/Lв, ratios of 1 and 2 the
    // one with (H-To)/Lв and c/Lв. A ratio text that cannot be parsed counts as 0 and falls into
    // the second group.
    const bool upper = v < 0.1 || v >= 1;
    const QString h = EditH->text(), to = EditTo->text(), lv = EditLv->text(), c = EditC->text();
    // The power takes p1/p2 as the method does, to 3 decimals: the line writes that, not ρ1/ρ2.
    const QString d = num::general(shown_.exponent), ratio = EditP1_P2->text(), ro2 = pFrame1->EditRo->text();
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление двухслойной земли.\r"), word);
    WordTypeText(upper ? QStringLiteral("При 1<=") : QStringLiteral("При 0,1<"), word);
    rhoThen(word, QStringLiteral("1"), QStringLiteral("/"));
    rhoThen(word, QStringLiteral("2"), upper ? QStringLiteral("<=10:\r") : QStringLiteral("<1:\r"));
    word.alignCenter();
    if (!pictures) {
        // With H 2, To 0,7, Lв 5 and c 5 the first formula gives 0,43*1,3/5 + 0,27*Lg(1) = 0,1118,
        // the logarithm being zero. The second gives 0,19*(1+Lg(1,92)), about 0,244.
        if (upper)
            WordTypeText(QStringLiteral("D = 0,43*(H-To)/Lв+0,27*Lg(с/Lв);\rD = 0,43*(") + h + u'-' + to + QStringLiteral(")/")
                             + lv + QStringLiteral("+0,27*Lg(") + c + u'/' + lv + QStringLiteral(") = ") + d
                             + QStringLiteral(".\r"),
                         word);
        else
            WordTypeText(QStringLiteral("D = 0,19*[1+Lg(4,8*H/Lв)];\rD = 0,19*[1+Lg(4,8*") + h + u'/' + lv
                             + QStringLiteral(")] = ") + d + QStringLiteral(".\r"),
                         word);
        rhoThen(word, QStringLiteral("Э"), QStringLiteral(" = "));
        rhoThen(word, QStringLiteral("2"), QStringLiteral("*("));
        rhoThen(word, QStringLiteral("1"), QStringLiteral("/"));
        rhoThen(word, QStringLiteral("2"), QStringLiteral(")"));
        // The exponent is a superscript run of its own, here the letter D and in the line with
        // numbers the value d, so the closing bracket must already stand in the text before it.
        WordTypeSuperscript(QStringLiteral("D"), word);
        WordTypeText(QStringLiteral(";\r"), word);
        rhoThen(word, QStringLiteral("Э"), QStringLiteral(" = ") + ro2 + QStringLiteral("*(") + ratio + u')');
        WordTypeSuperscript(d, word);
        WordTypeText(QStringLiteral(" = ") + EditPe->text() + QStringLiteral(" Ом м.\r"), word);
        return;
    }
    counter = 0;
    if (upper) {
        // Each drawing call moves x past what it has drawn, so the pieces have to be called from
        // left to right, while y remains the common centre line of text and fractions.
        grids::insertFormula(word, counter, QStringLiteral("D = "), [&](draw::Bitmap& bm, int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("D = 0,43*"), x);
            DrawFraction(bm, y, QStringLiteral("H-To"), QStringLiteral("Lв"), x);
            DrawCenteredText(bm, y, QStringLiteral(" + 0,27*Lg"), x);
            DrawFraction(bm, y, QStringLiteral("c"), QStringLiteral("Lв"), x);
            DrawCenteredText(bm, y, QStringLiteral(";"), x);
        });
        grids::insertFormula(word, counter, QStringLiteral("D = "), [&](draw::Bitmap& bm, int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("D = 0,43*"), x);
            DrawFraction(bm, y, h + u'-' + to, lv, x);
            DrawCenteredText(bm, y, QStringLiteral(" + 0,27*Lg"), x);
            DrawFraction(bm, y, c, lv, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + d + u'.', x);
        });
    } else {
        grids::insertFormula(word, counter, QStringLiteral("D = "), [&](draw::Bitmap& bm, int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("D = 0,19*(1+Lg"), x);
            DrawFraction(bm, y, QStringLiteral("4,8*H"), QStringLiteral("Lв"), x);
            DrawCenteredText(bm, y, QStringLiteral(");"), x);
        });
        grids::insertFormula(word, counter, QStringLiteral("D = "), [&](draw::Bitmap& bm, int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("D = 0,19*(1+Lg"), x);
            DrawFraction(bm, y, QStringLiteral("4,8*") + h, lv, x);
            DrawCenteredText(bm, y, QStringLiteral(") = ") + d + u'.', x);
        });
    }
    // The pictures of ρЭ are a new pair, so their numbering does not go on from those of D.
    counter = 0;
    const FormulaMarks rho = grids::rhoMarks();
    grids::insertFormula(word, counter, QStringLiteral("rЭ = "), [&](draw::Bitmap& bm, int y, int& x) {
        // Marks count characters from 1. In "rЭ = r2*(" the second r is character 6 and its index
        // 2 is character 7, so these two marks are added to the ones for the leading rЭ. The copy
        // keeps rho itself unchanged for the fraction and the next picture.
        FormulaMarks head = rho;
        formula::mark(head, 6, QStringLiteral("Symbol"));
        formula::mark(head, 7, QStringLiteral("Sub"));
        DrawCenteredFormulaText(bm, y, QStringLiteral("rЭ = r2*("), head, x);
        DrawFormulaFraction(bm, y, QStringLiteral("r1"), QStringLiteral("r2"), rho, rho, x);
        DrawCenteredFormulaText(bm, y, QStringLiteral(")D, Ом м;"), formula::marked(2, 2, QStringLiteral("Super")), x);
    });
    grids::insertFormula(word, counter, QStringLiteral("rЭ = "), [&](draw::Bitmap& bm, int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rЭ = ") + ro2 + QStringLiteral("*("), rho, x);
        // The ratio is a plain number with no ρ in it, so it is drawn without marks.
        DrawCenteredText(bm, y, ratio, x);
        // Character 1 is the closing bracket and the exponent starts at 2, so its last character
        // is at its length plus 1: for "0,244", five characters long, the raised range is 2 to 6.
        DrawCenteredFormulaText(bm, y, u')' + d + QStringLiteral(" = ") + EditPe->text() + QStringLiteral(" Ом м."),
                                formula::marked(2, int(d.size()) + 1, QStringLiteral("Super")), x);
    });
}

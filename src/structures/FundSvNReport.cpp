// The formula pictures of the stands calculation and its report with formula pictures; the
// report reads the texts the last calculation left in the form.
#include "FundSvNU.h"

#include "EUFrame.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "LayerNarration.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "TwoModelReport.h"
#include "WordReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <initializer_list>
#include <utility>

namespace fundsvnreport {

using twomodelreport::conductorFormula;
using twomodelreport::conductorWithElements;
using twomodelreport::marks;
using twomodelreport::standsFormula;
using twomodelreport::sub2;
using twomodelreport::totalFormula;

// "DВ = (4*с²/П)^1/2" up to the tail; `c` the side as a text, `pi` "П" or its digits.
void diameterByArea(draw::Bitmap& bm, const QString& c, const QString& pi, const QString& tail)
{
    // The calls pass x on by reference, so the order of the calls is the order of the pieces from
    // left to right. One function serves both the letters and the numbers: the caller passes the
    // side and П as texts and, for the numbers, puts the result into the tail.
    DrawFormulaPicture(bm, QStringLiteral("Dв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("DВ = ("), sub2(), x);
        // Side and exponent share one string: with c "0,3" it is "4*0,32", and the mark on the
        // last character is what keeps it from reading as 0,32. The mark's place therefore comes
        // from the length: 6 here, 4 for the letter с.
        const QString numerator = QStringLiteral("4*") + c + u'2';
        DrawFormulaFraction(bm, y, numerator, pi, marks({{int(numerator.size()), 'p'}}), {}, x);
        // Marks count characters from 1: places 2 to 4 raise 1/2 and leave the bracket on the
        // line.
        DrawCenteredFormulaText(bm, y, QStringLiteral(")1/2"), marks({{2, 'p'}, {3, 'p'}, {4, 'p'}}), x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// Takes the same arguments as diameterByArea, so a caller swaps the two by the chosen formula
// alone. The side is not squared here, so the fraction needs no marks, whether it holds letters or
// numbers.
void diameterByPerimeter(draw::Bitmap& bm, const QString& c, const QString& pi, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("Dв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("DВ = "), sub2(), x);
        DrawFraction(bm, y, QStringLiteral("4*") + c, pi, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// Draws the letters; WritePictureReport draws the numbers itself. The marks are tied to these
// exact strings, so a changed text needs its marks counted again.
void standFormula(draw::Bitmap& bm, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
        // In the numerator mark 2 lowers б, 4 turns r into the Greek rho, and 5 to 7 lower Э_В; in
        // the denominator 6 lowers the В of LВ.
        DrawFormulaFraction(bm, y, QStringLiteral("Kб*rЭ_В"), QStringLiteral("2*П*LВ"),
                            marks({{2, 'b'}, {4, 's'}, {5, 'b'}, {6, 'b'}, {7, 'b'}}), marks({{6, 'b'}}), x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("4*LВ"), QStringLiteral("DВ"), marks({{4, 'b'}}), sub2(), x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// R = Rв under its title, centred: the stands alone, their conductors out of the ground.
void totalOfStands(ReportWriter& word, const QString& rv)
{
    // Both reports call this when the conductor is left out. There is nothing to combine then, so
    // the total repeats the text of the stands' resistance, and it is typed even in the report
    // with pictures.
    WordTypeText(QStringLiteral("Общее сопротивление заземляющего устройства:\r"), word);
    word.alignCenter();
    // The last argument names the letters to be lowered: the В of RВ goes down, Ом stays on the
    // line.
    twomodelreport::typeWithSubscripts(word, QStringLiteral("R = RВ, Ом;\r"), QStringLiteral("В"));
    WordTypeText(QStringLiteral("R = %1 Ом.\r").arg(rv), word);
    word.alignLeft();
}

}  // namespace fundsvnreport

using namespace fundsvnreport;

// The drawers are static members: registerFundSvNF keeps them as plain function pointers, so they
// cannot read the fields of a form and draw the formulas in letters.
void TFundSvNF::DrawFormulaDstByArea(draw::Bitmap& bm)
{
    diameterByArea(bm, QStringLiteral("с"), QStringLiteral("П"), QStringLiteral(", м,"));
}
void TFundSvNF::DrawFormulaDstByPerimeter(draw::Bitmap& bm)
{
    diameterByPerimeter(bm, QStringLiteral("с"), QStringLiteral("П"), QStringLiteral(", м,"));
}
void TFundSvNF::DrawFormulaRV1(draw::Bitmap& bm) { standFormula(bm, QStringLiteral(", Ом,")); }
void TFundSvNF::DrawFormulaRV(draw::Bitmap& bm)
{
    standsFormula(bm, QStringLiteral("КИВ"), marks({{2, 'b'}, {5, 'b'}, {6, 'b'}}), QStringLiteral(", Ом,"));
}
// Mark 4 lowers the Г of DГ. WritePictureReport makes the same call with another tail, so a change
// of the text or its mark belongs in both places.
void TFundSvNF::DrawFormulaRG1(draw::Bitmap& bm) { conductorFormula(bm, QStringLiteral(", Ом,"), QStringLiteral("T*DГ"), marks({{4, 'b'}})); }
// Sized by its own probe: drawn alone it still fits its fraction.
void TFundSvNF::DrawFormulaRG(draw::Bitmap& bm)
{
    conductorWithElements(bm, QStringLiteral("КИГ"), marks({{2, 'b'}, {3, 'b'}}), QStringLiteral(", Ом,"));
}
void TFundSvNF::DrawFormulaR(draw::Bitmap& bm) { totalFormula(bm, QStringLiteral(", Ом.")); }

// --- the report with formula pictures ----------------------------------------------------------

// The description, the stands, the conductor and the layers: the same in both reports.
void TFundSvNF::WriteReportHead(ReportWriter& word, const std::function<void()>& advance)
{
    // The inputs come straight from the fields, so the head shows what stands in the form when the
    // report is written.
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const bool withConductor = chkUseGorProv->isChecked();
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();
    const QString placement = ComboRazm->currentText();
    // The size is written b x a: "3x4" gives b = 3 stands in a row and a = 4 rows. It is parsed
    // for any placement, but b and a are typed for rows alone.
    const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
    const QString b = QString::number(size.b), a = QString::number(size.a);

    // The device.
    t(withConductor
          ? QStringLiteral("\rСложное заземляющее устройство располагается в многослойной земле и представляет собой "
                           "совокупность железобетонных стоек (свай), соединенных между собой горизонтальным проводником. "
                           "При этом торцы стоек выводятся на поверхность многослойного грунта, а проводник располагается в "
                           "земле.\r")
          : QStringLiteral("\rСложное заземляющее устройство располагается в многослойной земле и представляет собой "
                           "совокупность железобетонных стоек (свай). Торцы стоек выводятся на поверхность многослойного "
                           "грунта. Электрическая связь железобетонных стоек между собой обеспечивается проводниками за "
                           "пределами грунта.\r"));

    // The stands.
    const QString c = catalogue->text(3).isEmpty() ? QString() : num::general(catalogue->value(3));
    // The catalogue's columns are 1 the mark, 2 the full height, 3 the side. Without a current
    // stand the text stays empty, so the report shows a gap and not a height of 0.
    const QString height = catalogue->hasRow() ? num::general(catalogue->value(2)) : QString();
    t(QStringLiteral("\rПараметры железобетонных стоек:\r"));
    t(QStringLiteral("- марка стойки: %1;\r").arg(catalogue->text(1)));
    t(QStringLiteral("- полная высота стойки: L = %1 м;\r").arg(height));
    t(QStringLiteral("- поперечный размер стойки: с = %1 м;\r").arg(c));
    t(QStringLiteral("- глубина заложения стойки: L"));
    sub(QStringLiteral("В"));
    t(QStringLiteral(" = %1 м;\r").arg(lv));
    t(QStringLiteral("- возвышение стойки над землей: Lo = %1 м;\r").arg(EditLo->text()));
    t(QStringLiteral("- количество стоек: N"));
    sub(QStringLiteral("В"));
    t(QStringLiteral(" = %1 шт.;\r").arg(nv));
    t(QStringLiteral("- расстояние между железобетонными стойками: s = %1 м;\r").arg(s));
    // The placement is recognised by its text, the same constant that fills the combo box. A row
    // or a contour has no b and a, so its name is enough.
    if (placement == stand::Rows)
        t(QStringLiteral("- порядок размещения стоек: ряды; количество стоек в одном ряду: b = %1 шт.; количество рядов "
                         "стоек: a = %2 шт.\r")
              .arg(b, a));
    else
        t(QStringLiteral("- порядок размещения стоек: %1.\r").arg(placement));
    advance();

    // The conductor.
    const QString depth = EditGlub->text();
    // Depth, construction and length of the conductor are left out together with this section's
    // advance() when the conductor takes no part in the calculation.
    if (withConductor) {
        t(QStringLiteral("\r"));
        WriteReportConductorConstruction(word);
        t(QStringLiteral("- глубина заложения проводника: Т = %1 м;\r").arg(depth));
        WriteReportConductorLength(word, QStringLiteral(".\r"));
        advance();
    }

    // The layers: the same soil with the stands' and the conductor's coefficients.
    t(QStringLiteral("\rМногослойный грунт в месте расположения заземляющего устройства.\r"));
    WriteReportLayers(word, advance, withConductor);
    t(QStringLiteral("\r"));

}

// The parts follow the calculation: Dв, one stand, the coefficient, all stands, then the conductor
// and the total. One bitmap serves all the pictures, so each has to be inserted before the next is
// drawn. The numbers are read from the fields and partTexts(), so a calculation must have filled
// them first.
void TFundSvNF::WritePictureReport(ReportWriter& word, const std::function<void()>& advance)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    draw::Bitmap bm = NewFormulaBitmap();
    int pictures = 0;
    // insert() and the shared writers below work on the same count by reference; it must not be
    // started anew between the sections.
    const auto insert = [&] { WordInsertFormulaBitmap(bm, word, pictures); };
    const bool withConductor = chkUseGorProv->isChecked();
    const QString lv = EditLv->text();
    WriteReportHead(word, advance);
    WriteReportModels(word, advance, true);
    const QString c = catalogue->text(3).isEmpty() ? QString() : num::general(catalogue->value(3));
    const QString depth = EditGlub->text(), lg = EditLg->text();

    // The equivalent diameter of a stand.
    t(QStringLiteral("Эквивалентный диаметр железобетонной стойки:\r"));
    word.alignCenter();
    // Index 1 is 4*с/П, any other the square root, as the buttons are ordered on the form. Each
    // branch inserts its letters itself and leaves the picture with the numbers to the insert()
    // after the branches.
    if (rdgFormulaDekv->itemIndex() == 1) {
        diameterByPerimeter(bm, QStringLiteral("с"), QStringLiteral("П"), QStringLiteral(", м;"));
        insert();
        // num::pi makes the digits of П from the printed Dв, so it has to be given the same text
        // that stands in the tail.
        diameterByPerimeter(bm, c, num::pi(EditDst->text()), QStringLiteral(" = %1 м.").arg(EditDst->text()));
    } else {
        diameterByArea(bm, QStringLiteral("с"), QStringLiteral("П"), QStringLiteral(", м;"));
        insert();
        diameterByArea(bm, c, num::pi(EditDst->text()), QStringLiteral(" = %1 м.").arg(EditDst->text()));
    }
    insert();
    word.alignLeft();

    // One stand.
    t(QStringLiteral("Сопротивление одной железобетонной стойки:\r"));
    word.alignCenter();
    standFormula(bm, QStringLiteral(", Ом;"));
    insert();
    // Numbers need no marks, so plain fractions replace those of standFormula. With Kб 1,75, an
    // equivalent resistivity of 100, Lв 3 and Dв 0,339 the picture reads 1,75*100/(2*3,14*3) *
    // Ln(4*3/0,339), about 33,1 Ом.
    DrawFormulaPicture(bm, QStringLiteral("rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
        DrawFraction(bm, y, EditKb->text() + u'*' + partTexts().pev, QStringLiteral("2*") + num::pi(partTexts().rv1) + u'*' + lv, x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFraction(bm, y, QStringLiteral("4*") + lv, EditDst->text(), x);
        DrawCenteredText(bm, y, QStringLiteral(" = %1 Ом.").arg(partTexts().rv1), x);
    });
    insert();
    word.alignLeft();
    advance();

    // The utilisation coefficients are looked up by the count and s/Lв.
    WriteReportUtilisation(word, QStringLiteral("Коэффициент использования железобетонных стоек:\r"), QStringLiteral("В"),
                           EditKIV->text());

    // The bitmap's address asks the shared writer for pictures; WriteLinearReport passes nullptr
    // in its place and gets typed formulas.
    WriteReportElementsSum(word, QStringLiteral("железобетонных стоек"), &bm, pictures);
    advance();

    if (withConductor) {
        t(QStringLiteral("Сопротивление только горизонтального проводника:\r"));
        word.alignCenter();
        conductorFormula(bm, QStringLiteral(", Ом;"), QStringLiteral("T*DГ"), marks({{4, 'b'}}));
        insert();
        const QString d = reportConductorDiameter();
        // The numbers take the place of T*DГ factor by factor: a depth of 0,7 and a diameter of
        // 0,02 give "0,7*0,02".
        twomodelreport::conductorNumbers(bm, partTexts().peg, lg, depth + u'*' + d, partTexts().rg1);
        insert();
        word.alignLeft();
        WriteReportUtilisation(word, QStringLiteral("Коэффициент использования горизонтального проводника:\r"),
                               QStringLiteral("Г"), EditKIG->text());
        WriteReportConductorSum(word, QStringLiteral("железобетонных стоек"), &bm, pictures);
        advance();
        WriteReportTotal(word, &bm, pictures);
    } else {
        // rv is the text for all the stands together; rv1, used above, belongs to a single stand.
        totalOfStands(word, partTexts().rv);
    }
}

// --- the report with formulas in lines ------------------------------------------------------------

void TFundSvNF::WriteLinearReport(ReportWriter& word, const std::function<void()>& advance)
{
    // Formulas are typed here in runs: a subscript, a superscript or a Greek letter needs a call
    // of its own, which is why one formula is spread over several statements.
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto sup = [&word](const QString& s) { WordTypeSuperscript(s, word); };
    // In the Symbol font the Latin r shows as the Greek rho; the index follows as an ordinary
    // subscript.
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const auto letters = [&word](const QString& text, const QString& subscripts) {
        twomodelreport::typeWithSubscripts(word, text, subscripts);
    };
    const bool withConductor = chkUseGorProv->isChecked();
    const QString lv = EditLv->text();
    WriteReportHead(word, advance);
    WriteReportModels(word, advance, false);
    const QString c = catalogue->text(3).isEmpty() ? QString() : num::general(catalogue->value(3));
    const QString v = QStringLiteral("В"), g = QStringLiteral("Г");

    t(QStringLiteral("Эквивалентный диаметр железобетонной стойки:\r"));
    word.alignCenter();
    if (rdgFormulaDekv->itemIndex() == 1) {
        t(QStringLiteral("D"));
        sub(v);
        // The D that ends this string already opens the next paragraph, the one with the numbers,
        // so that the following sub(v) lowers its index.
        t(QStringLiteral(" = 4*c/П, м;\rD"));
        sub(v);
        // The places go by number and not by order: %1 the side, %2 the result, %3 the digits of
        // П. A side of 0,3 gives 4*0,3/3,14 = 0,382.
        t(QStringLiteral(" = 4*%1/%3 = %2 м.\r").arg(c, EditDst->text(), num::pi(EditDst->text())));
    } else {
        t(QStringLiteral("D"));
        sub(v);
        t(QStringLiteral(" = (4*c"));
        sup(QStringLiteral("2"));
        t(QStringLiteral("/П)"));
        sup(QStringLiteral("1/2"));
        t(QStringLiteral(", м;\rD"));
        sub(v);
        t(QStringLiteral(" = (4*") + c);
        sup(QStringLiteral("2"));
        t(u'/' + num::pi(EditDst->text()) + u')');
        sup(QStringLiteral("1/2"));
        t(QStringLiteral(" = %1 м.\r").arg(EditDst->text()));
    }
    word.alignLeft();
    t(QStringLiteral("Сопротивление одной железобетонной стойки:\r"));
    word.alignCenter();
    // "Вб" names both letters to be lowered in this piece. The rho interrupts the text because it
    // needs its own font, so the formula goes on in a third call.
    letters(QStringLiteral("rВ = Kб*"), QStringLiteral("Вб"));
    rho(QStringLiteral("Э_В"));
    letters(QStringLiteral("/(2*П*LВ) * Ln(4*LВ/DВ), Ом;\r"), v);
    t(QStringLiteral("r"));
    sub(v);
    // %3, the depth Lв, is used twice and %6 holds the digits of П; places and arguments have to
    // be changed together.
    t(QStringLiteral(" = %1*%2/(2*%6*%3) * Ln(4*%3/%4) = %5 Ом.\r")
          .arg(EditKb->text(), partTexts().pev, lv, EditDst->text(), partTexts().rv1, num::pi(partTexts().rv1)));
    word.alignLeft();
    advance();

    WriteReportUtilisation(word, QStringLiteral("Коэффициент использования железобетонных стоек:\r"), v, EditKIV->text());
    // This body calls advance() after more parts than WritePictureReport does, so the two reports
    // make different numbers of calls.
    advance();

    // The shared writers take a picture count in both reports; beside a null bitmap it just fills
    // that parameter.
    int typed = 0;
    WriteReportElementsSum(word, QStringLiteral("железобетонных стоек"), nullptr, typed);
    advance();

    if (withConductor) {
        t(QStringLiteral("Сопротивление только горизонтального проводника:\r"));
        word.alignCenter();
        WriteLinearConductorFormula(word, QStringLiteral("Т"));
        word.alignLeft();
        advance();
        WriteReportUtilisation(word, QStringLiteral("Коэффициент использования горизонтального проводника:\r"), g,
                               EditKIG->text());
        advance();
        WriteReportConductorSum(word, QStringLiteral("железобетонных стоек"), nullptr, typed);
        advance();
        WriteReportTotal(word, nullptr, typed);
    } else {
        totalOfStands(word, partTexts().rv);
    }
    advance();
}

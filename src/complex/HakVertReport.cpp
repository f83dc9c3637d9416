// The formula pictures of the electrolytic electrodes and their two reports (one-line formulas
// and formula pictures); the reports read the texts the last calculation left in the form.
#include "HakVertU.h"

#include "EUFrame.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "TwoModelReport.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace hakvertreport {

using twomodelreport::marks;
using twomodelreport::sub2;

// rв by the first formula; `numbers` the numbers' picture (C, Lв, Dв, Da_в, ρэ, ρн and the result).
void electrodeFormula1(draw::Bitmap& bm, const QString& tail)
{
    // The callback draws the pieces from left to right: y is the common centre line, and x is
    // passed by reference from piece to piece, so the order of the calls is the order on the
    // picture.
    DrawFormulaPicture(bm, QStringLiteral("rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("C"), QStringLiteral("2*П*LВ"), {}, marks({{6, 'b'}}), x);
        // A mark is a position counted from 1 and a letter: 's' for the Symbol font, where r looks
        // like ρ, 'b' for a subscript, 'p' for a superscript. Here r is the 6th character and Э_В
        // the 7th to 9th. Any change to the text, even a space, shifts the marks.
        DrawCenteredFormulaText(bm, y, QStringLiteral(" * [ rЭ_В*(Ln"), marks({{6, 's'}, {7, 'b'}, {8, 'b'}, {9, 'b'}}), x);
        DrawFormulaFraction(bm, y, QStringLiteral("8*LB"), QStringLiteral("Da_в"), marks({{4, 'b'}}), {}, x);
        DrawCenteredText(bm, y, QStringLiteral("-1) + "), x);
        DrawCenteredFormulaText(bm, y, QStringLiteral("rH_В*(Ln"), marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}}), x);
        DrawFormulaFraction(bm, y, QStringLiteral("8*LB"), QStringLiteral("DB"), marks({{4, 'b'}}), sub2(), x);
        DrawCenteredText(bm, y, QStringLiteral("-1) - "), x);
        DrawCenteredFormulaText(bm, y, QStringLiteral("rH_В*(Ln"), marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}}), x);
        DrawFormulaFraction(bm, y, QStringLiteral("8*LB"), QStringLiteral("Dа_в"), marks({{4, 'b'}}), {}, x);
        DrawCenteredText(bm, y, QStringLiteral("-1) ]") + tail, x);
    });
}

// Marks of "(LВ2+Dа_в2/4)1/2+LВ": the squares at 4 and 10, the exponent 1/2 at 14 to 16, the В
// indices at 3 and 19. The denominator differs only in the sign before the last LВ, so its
// positions are equal and one static set serves both.
const FormulaMarks& rootMarks()
{
    static const FormulaMarks m = marks({{3, 'b'}, {4, 'p'}, {10, 'p'}, {14, 'p'}, {15, 'p'}, {16, 'p'}, {19, 'b'}});
    return m;
}

// Draws the formula with the roots, a root being written as the power 1/2. The tail supplies the
// unit and the punctuation, which lets the report and the methods reference share the drawing.
void electrodeFormula2(draw::Bitmap& bm, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("rв = "), [&](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
        DrawFormulaFraction(bm, y, QStringLiteral("C"), QStringLiteral("2*П*LВ"), {}, marks({{6, 'b'}}), x);
        DrawCenteredFormulaText(bm, y, QStringLiteral(" * [ rН_В*Ln"), marks({{6, 's'}, {7, 'b'}, {8, 'b'}, {9, 'b'}}), x);
        DrawFormulaFraction(bm, y, QStringLiteral("4*LВ"), QStringLiteral("DВ"), marks({{4, 'b'}}), sub2(), x);
        // Two resistivities stand in one string, so there are two runs of marks: r at 9 with its
        // index at 10 to 12, and r at 14 with its index at 15 to 17.
        DrawCenteredFormulaText(bm, y, QStringLiteral(" + 0,5*(rЭ_В-rH_В)*Ln"),
                                marks({{9, 's'}, {10, 'b'}, {11, 'b'}, {12, 'b'}, {14, 's'}, {15, 'b'}, {16, 'b'}, {17, 'b'}}), x);
        DrawFormulaFraction(bm, y, QStringLiteral("(LВ2+Dа_в2/4)1/2+LВ"), QStringLiteral("(LВ2+Dа_в2/4)1/2-LВ"), rootMarks(),
                            rootMarks(), x);
        DrawCenteredText(bm, y, QStringLiteral(" ]") + tail, x);
    });
}

// The shared drawing of the same name does the work; this one supplies the denominator under the
// logarithm, with Г as the index of D. The inner call needs its namespace, since the plain name
// would find this function.
void conductorFormula(draw::Bitmap& bm, const QString& tail)
{
    twomodelreport::conductorFormula(bm, tail, QStringLiteral("DГ*То"), marks({{2, 'b'}}));
}

}  // namespace hakvertreport

// --- the drawers of the methods reference ---------------------------------------------------------

namespace {

// Marks 5 and 6 lie beyond the three letters passed here, so they count positions in the longer
// text standsFormula builds around the coefficient, not in "КИВ" itself.
void hakVertDrawerRV(draw::Bitmap& bm)
{
    twomodelreport::standsFormula(bm, QStringLiteral("КИВ"), twomodelreport::marks({{2, 'b'}, {5, 'b'}, {6, 'b'}}),
                                  QStringLiteral(", Ом,"));
}
// Here the marks fit the coefficient itself: И and Г, the 2nd and 3rd letters, become the index of
// К.
void hakVertDrawerRG(draw::Bitmap& bm)
{
    twomodelreport::conductorWithElements(bm, QStringLiteral("КИГ"), twomodelreport::marks({{2, 'b'}, {3, 'b'}}),
                                          QStringLiteral(", Ом,"));
}

}  // namespace

// --- the reports ----------------------------------------------------------------------------------

void THakVertF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    using namespace hakvertreport;
    // The one-line report spells a few indices and line ends its own way; the pictures report
    // keeps the shared ones.
    twomodelreport::ReportWords oneLine = twomodelreport::oneLineWords(reportWords_);
    // oneLine is a separate object, so these changes do not touch reportWords_, which the pictures
    // report uses.
    oneLine.realTitleEnd = QStringLiteral(" :");
    oneLine.conductorRatiosEnd = QStringLiteral("\r");
    // A named local lives until the method returns, so the chosen spelling stays in force for the
    // WriteReport helpers called below. oneLine is declared before it and therefore outlives it.
    const ReportSpelling spelling(*this, pictures ? reportWords_ : oneLine);
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto sup = [&word](const QString& s) { WordTypeSuperscript(s, word); };
    // Types a resistivity: the letter r in the Symbol font, which shows as ρ, then its index. A
    // plain r typed through t is a resistance, so the two must not be swapped.
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const QString lv = EditLv->text(), dv = EditDv->text(), nv = SpinNV->text(), s = EditRasV->text(), c = EditC->text();
    const QString placement = ComboRazm->currentText();
    const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
    // b is the number of electrodes in a row and a the number of rows; both are printed only for
    // the rows placement.
    const QString b = QString::number(size.b), a = QString::number(size.a);

    // The device, the electrodes and the conductor.
    t(QStringLiteral("\rЗаземляющее устройство располагается в многослойной земле и представляет собой совокупность "
                     "вертикальных электролитических электродов компании \"Хакель Рос\", соединенных между собой "
                     "горизонтальным проводником. При этом вертикальные электроды помещены в высокопроводящий "
                     "грунт-наполнитель.\r\r"));
    t(QStringLiteral("Параметры вертикальных электролитических электродов:\r"));
    t(QStringLiteral("- шифр электрода: %1;\r").arg(cmbShifrElektrod->currentText()));
    t(QStringLiteral("- материал электрода: %1;\r").arg(EditMaterialElektrod->text()));
    t(QStringLiteral("- диаметр электрода: D"));
    sub(QStringLiteral("В"));
    t(QStringLiteral(" = %1 м;\r- длина электрода: L").arg(dv));
    sub(QStringLiteral("В"));
    t(QStringLiteral(" = %1 м;\r- коэффициент солевой обработки: C = %2;\r- количество электродов: N").arg(lv, c));
    sub(QStringLiteral("В"));
    t(QStringLiteral(" = %1 шт.;\r- расстояние между электродами: s = %2 м;\r").arg(nv, s));
    if (placement == stand::Rows)
        t(QStringLiteral("- порядок размещения электродов: ряды; количество электродов в ряду: b = %1 шт.; количество рядов: "
                         "a = %2 шт.;\r")
              .arg(b, a));
    else
        t(QStringLiteral("- порядок размещения электродов: %1;\r").arg(placement));
    // Progress is reported after each section and outside the branches on pictures, so this
    // method's own calls are the same in both modes. The function must not be empty: calling an
    // empty std::function throws.
    advance();
    const QString depth = EditGlub->text(), lg = EditLg->text();
    t(QStringLiteral("\r"));
    WriteReportConductorConstruction(word);
    // The ending is a semicolon because the depth item still follows and closes the list with a
    // full stop.
    WriteReportConductorLength(word, QStringLiteral(";\r"));
    t(QStringLiteral("- глубина заложения проводника: Т"));
    sub(QStringLiteral("O"));
    t(QStringLiteral(" = %1 м.\r").arg(depth));
    advance();

    // The layers with the electrodes' and the conductor's coefficients, then the fill.
    t(QStringLiteral("\rМногослойный грунт в месте расположения заземляющего устройства.\r"));
    WriteReportLayers(word, advance, true);
    if (!pictures) t(QStringLiteral("\r"));
    advance();
    const QString ro0 = pFrameNap->EditRo0->text(), kpn = pFrameNap->EditPKV->text(), ron = pFrameNap->EditRo->text();
    t(QStringLiteral("Грунт - наполнитель для вертикального электрода:\r- тип грунта: %1;\r- диаметр грунта-наполнителя: "
                     "Dа_в = %2 м;\r- разность полудлин наполнителя и электрода: dL_в = %3 м;\r"
                     "- удельное сопротивление грунта-наполнителя: ")
          .arg(pFrameNap->ComboGrunt->currentText(), EditDa_v->text(), Edit_dLv->text()));
    rho(QStringLiteral("Н_0"));
    t(QStringLiteral(" = %1 Ом м;\r").arg(ro0));
    // Tested as text, as in the calculation order: exactly "1" gives the short form, where the
    // design value is set equal to the initial ro0, and anything else prints the coefficient and
    // the product with ron from the frame.
    if (kpn != u"1") {
        t(QStringLiteral("- поправочный коэффициент грунта-наполнителя: Kпн_в = %1;\r"
                         "- расчетное удельное сопротивление грунта-наполнителя:\r")
              .arg(kpn));
        rho(QStringLiteral("Н_В"));
        t(QStringLiteral(" = "));
        rho(QStringLiteral("H_0"));
        t(QStringLiteral("*Kпн_в = %1*%2 = %3 Ом м.\r\r").arg(ro0, kpn, ron));
    } else {
        t(QStringLiteral("- расчетное удельное сопротивление грунта-наполнителя: "));
        rho(QStringLiteral("Н_В"));
        t(QStringLiteral(" = "));
        rho(QStringLiteral("H_0"));
        t(QStringLiteral(" = %1 Ом м.\r\r").arg(ro0));
    }
    WriteReportModels(word, advance, pictures);

    // One electrode, the electrodes, the conductor and the device.
    draw::Bitmap bm = NewFormulaBitmap();
    // The single bitmap is reused for the formulas, so each drawing has to be inserted before the
    // next one replaces it. The same counter goes on to the sum and total helpers, so it must not
    // be restarted between sections.
    int count = 0;
    const auto insert = [&] { WordInsertFormulaBitmap(bm, word, count); };
    const QString pe = partTexts().pev, da = EditDa_v->text(), rv1 = partTexts().rv1;
    const bool second = rdgFormulaRv->itemIndex() == 1;
    t(QStringLiteral("Сопротивление одного вертикального электрода:\r"));
    word.alignCenter();
    if (pictures) {
        if (second) {
            electrodeFormula2(bm, QStringLiteral(", Ом;"));
            insert();
            // The same formula with numbers. The parts without indices or powers use the plain
            // drawing calls; the opening rВ and the root still need marks.
            DrawFormulaPicture(bm, QStringLiteral("rв = "), [&](int y, int& x) {
                DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
                DrawFraction(bm, y, c, QStringLiteral("2*") + num::pi(rv1) + QStringLiteral("*") + lv, x);
                DrawCenteredText(bm, y, QStringLiteral(" * [ %1*Ln").arg(ron), x);
                DrawFraction(bm, y, QStringLiteral("4*") + lv, dv, x);
                DrawCenteredText(bm, y, QStringLiteral(" + 0,5*(%1-%2)*Ln").arg(pe, ron), x);
                // The positions of the powers depend on the lengths of the two inserted numbers,
                // so they are worked out from the texts and not fixed as in rootMarks().
                const int l = int(lv.size()), d = int(da.size());
                // With Lв = "3" and Dа_в = "0,2" the text is "(32+0,22/4)1/2+3", l is 1 and d is
                // 3. The squares fall at 3 and 8 and the exponent at 12 to 14.
                const FormulaMarks root = marks({{l + 2, 'p'}, {l + d + 4, 'p'}, {l + d + 8, 'p'}, {l + d + 9, 'p'}, {l + d + 10, 'p'}});
                DrawFormulaFraction(bm, y, u'(' + lv + QStringLiteral("2+") + da + QStringLiteral("2/4)1/2+") + lv,
                                    u'(' + lv + QStringLiteral("2+") + da + QStringLiteral("2/4)1/2-") + lv, root, root, x);
                DrawCenteredText(bm, y, QStringLiteral(" ] = %1 Ом.").arg(rv1), x);
            });
        } else {
            electrodeFormula1(bm, QStringLiteral(", Ом;"));
            insert();
            DrawFormulaPicture(bm, QStringLiteral("rв = "), [&](int y, int& x) {
                DrawCenteredFormulaText(bm, y, QStringLiteral("rВ = "), sub2(), x);
                DrawFraction(bm, y, c, QStringLiteral("2*") + num::pi(rv1) + QStringLiteral("*") + lv, x);
                DrawCenteredText(bm, y, QStringLiteral(" * [ %1*(Ln").arg(pe), x);
                DrawFraction(bm, y, QStringLiteral("8*") + lv, da, x);
                DrawCenteredText(bm, y, QStringLiteral("-1) + %1*(Ln").arg(ron), x);
                DrawFraction(bm, y, QStringLiteral("8*") + lv, dv, x);
                DrawCenteredText(bm, y, QStringLiteral("-1) - %1*(Ln").arg(ron), x);
                DrawFraction(bm, y, QStringLiteral("8*") + lv, da, x);
                DrawCenteredText(bm, y, QStringLiteral("-1) ] = %1 Ом.").arg(rv1), x);
            });
        }
        // Inserts the picture with numbers for either formula; the symbolic one was already
        // inserted inside its branch.
        insert();
    } else {
        // The В of the symbols is a subscript; the fill's index has a Latin H.
        const auto symbols = [&word](const QString& text) { twomodelreport::typeWithSubscripts(word, text, QStringLiteral("В")); };
        const QString fillIndex = QStringLiteral("H_В");
        // Resistivities are left out of these strings and typed by rho in between, because they
        // need the Symbol font and an index of several characters.
        symbols(QStringLiteral("rВ = C/(2*П*LВ) * [ "));
        if (second) {
            rho(fillIndex);
            symbols(QStringLiteral("*Ln(4*LВ/DВ)+0,5*("));
            rho(QStringLiteral("Э_В"));
            t(QStringLiteral("-"));
            rho(fillIndex);
            t(QStringLiteral(")*Ln(((L"));
            sub(QStringLiteral("В"));
            // Types what follows an already typed length: its square, the filler term, the closing
            // bracket and the power 1/2. The opening brackets belong to the neighbouring strings,
            // so the pieces together read ((LВ²+Da_в²/4)^1/2+LВ)/((LВ²+Da_в²/4)^1/2-LВ).
            const auto root = [&] {
                sup(QStringLiteral("2"));
                t(QStringLiteral("+Da_в"));
                sup(QStringLiteral("2"));
                t(QStringLiteral("/4)"));
                sup(QStringLiteral("1/2"));
            };
            root();
            symbols(QStringLiteral("+LВ)/((LВ"));
            root();
            symbols(QStringLiteral("-LВ))], Ом;\r"));
            t(QStringLiteral("r"));
            sub(QStringLiteral("В"));
            // The string stops right after the length inside the root, because the square that
            // follows needs a superscript. The result is therefore not among these arguments; it
            // comes with the last piece.
            t(QStringLiteral(" = %1/(2*%6*%2) * [ %3*Ln(4*%2/%4) + 0,5*(%5-%3)*Ln(((%2").arg(c, lv, ron, dv, pe, num::pi(rv1)));
            // The counterpart of root with the filler diameter's value; it too expects the length
            // to have been typed just before.
            const auto numbers = [&] {
                sup(QStringLiteral("2"));
                t(QStringLiteral("+") + da);
                sup(QStringLiteral("2"));
                t(QStringLiteral("/4)"));
                sup(QStringLiteral("1/2"));
            };
            numbers();
            // One argument fills both %1 markers: the length that ends the numerator and the one
            // that opens the denominator's root.
            t(QStringLiteral("+%1)/((%1").arg(lv));
            numbers();
            t(QStringLiteral("-%1))] = %2 Ом.\r").arg(lv, rv1));
        } else {
            rho(QStringLiteral("Э_В"));
            symbols(QStringLiteral("*(Ln(8*LВ/Dа_в)-1) + "));
            rho(fillIndex);
            symbols(QStringLiteral("*(Ln(8*LВ/DВ)-1) - "));
            rho(fillIndex);
            symbols(QStringLiteral("*(Ln(8*LВ/Dа_в)-1) ], Ом;\r"));
            t(QStringLiteral("r"));
            sub(QStringLiteral("В"));
            // The marker order matches the first formula of the calculation order: %3 and %4 are
            // the equivalent resistivity and the filler diameter, %5 and %6 the fill and the
            // electrode diameter. Each of the two diameters must stay with its own resistivity,
            // except in the subtracted term, which pairs the fill with the filler diameter.
            t(QStringLiteral(" = %1/(2*%8*%2) * [ %3*(Ln(8*%2/%4)-1) + %5*(Ln(8*%2/%6)-1) - %5*(Ln(8*%2/%4)-1) ] = %7 Ом.\r")
                  .arg(c, lv, pe, da, ron, dv, rv1, num::pi(rv1)));
        }
    }
    // Ends the centring begun before the formulas, in both modes; without it the text that follows
    // would stay centred.
    word.alignLeft();
    advance();

    WriteReportUtilisation(word, QStringLiteral("Коэффициент использования вертикальных электродов:\r"), QStringLiteral("В"),
                           EditKIV->text());
    advance();
    // The pointer carries the mode to the helpers: the shared bitmap for the pictures report, null
    // for the one-line report.
    draw::Bitmap* drawn = pictures ? &bm : nullptr;
    WriteReportElementsSum(word, QStringLiteral("вертикальных электродов"), drawn, count);
    advance();

    const QString d = reportConductorDiameter();
    t(QStringLiteral("Сопротивление только горизонтального проводника:\r"));
    word.alignCenter();
    if (pictures) {
        hakvertreport::conductorFormula(bm, QStringLiteral(", Ом;"));
        insert();
        // The denominator is put together as text, diameter times depth, in the order of the
        // symbolic picture: "0,05" and "0,7" give "0,05*0,7".
        twomodelreport::conductorNumbers(bm, partTexts().peg, lg, d + u'*' + depth, partTexts().rg1);
        insert();
    } else {
        WriteLinearConductorFormula(word, QStringLiteral("To"));  // Latin T and o, no index
    }
    word.alignLeft();
    advance();
    WriteReportUtilisation(word, QStringLiteral("Коэффициент использования горизонтального проводника:\r"), QStringLiteral("Г"),
                           EditKIG->text());
    advance();
    WriteReportConductorSum(word, QStringLiteral("вертикальных электродов"), drawn, count);
    advance();
    // The total closes the report, after the sums for the electrodes and for the conductor.
    WriteReportTotal(word, drawn, count);
    advance();
}

namespace complex {

void registerHakVertFDrawers()
{
    using D = void (*)(draw::Bitmap&);
    // The report's drawing functions are reused with another tail: a comma after the unit where
    // the report has a semicolon, and a full stop for the last formula. The names become part of
    // the binding keys, so renaming one breaks lookups by the old key.
    const std::pair<const char*, std::function<void(draw::Bitmap&)>> drawers[] = {
        {"DrawFormulaRV1Variant1", [](draw::Bitmap& bm) { hakvertreport::electrodeFormula1(bm, QStringLiteral(", Ом,")); }},
        {"DrawFormulaRV1Variant2", [](draw::Bitmap& bm) { hakvertreport::electrodeFormula2(bm, QStringLiteral(", Ом,")); }},
        {"DrawFormulaRV", D(hakVertDrawerRV)},
        {"DrawFormulaRG1", [](draw::Bitmap& bm) { hakvertreport::conductorFormula(bm, QStringLiteral(", Ом,")); }},
        {"DrawFormulaRG", D(hakVertDrawerRG)},
        {"DrawFormulaR", [](draw::Bitmap& bm) { twomodelreport::totalFormula(bm, QStringLiteral(", Ом.")); }},
    };
    // The shared layer drawers are bound under this form's prefix, giving keys of the form
    // "THakVertF." plus the name. The integer the binding passes is ignored.
    for (const auto& [name, draw] : twomodelreport::layerDrawers())
        app::bindDrawer(QStringLiteral("THakVertF.") + QString::fromLatin1(name), [draw](draw::Bitmap& bm, int) { draw(bm); });
    // draw is captured by copy because drawers is a local array: the bound functions are kept
    // after this function returns, when a reference into the array would dangle.
    for (const auto& [name, draw] : drawers)
        app::bindDrawer(QStringLiteral("THakVertF.") + QString::fromLatin1(name), [draw](draw::Bitmap& bm, int) { draw(bm); });
}

}  // namespace complex

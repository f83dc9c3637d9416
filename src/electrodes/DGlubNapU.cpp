/*
 * Supplies what sets one form apart from its base TGlubNapForm: texts, checks, the calculation by
 * Pср and its part of the report. resistance() works on parsed values and layer lengths, whereas
 * the calculation line and the report read the texts in the fields, so these must already hold a
 * result. The formula exists as a picture with general symbols, bound under a name at
 * registration, and as report pictures or text for the actual layers.
 */
#include "DGlubNapU.h"

#include "DGlubDraw.h"
#include "DGlubNapCalc.h"
#include "FormRegistry.h"
#include "NumText.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QLineEdit>
#include <cmath>

namespace {

// A free function, because the base constructor needs the texts before the form itself exists.
TGlubNapForm::Texts dglubNapTexts()
{
    TGlubNapForm::Texts t;
    t.objectName = QStringLiteral("DGlubNapF");
    t.caption = QStringLiteral("Глубинный заземлитель в многослойном грунте с наполнителем 1.");
    t.picture = QStringLiteral("DGlubNap.bmp");
    t.formula = QStringLiteral("Расчетная формула:   R = Рср / [2*П*(L1/p1+L2/p2+...+Ln/pn)] + pа/(2*П*L)*Ln(Da/D), Ом");
    t.defaultName = QStringLiteral("Глубинный заземлитель 1.");
    t.conditions = QStringList{QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                               QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")};
    t.tip = 1;
    t.code = 106;
    t.help = 106;
    t.depthCaption = QStringLiteral("T - глубина заложения, м:");
    // T of 0 puts the top of the electrode at the surface; T/L is then 0 and goes to the table as
    // that key.
    t.depthMayBeZero = true;
    t.psrCaption = QStringLiteral("Pср - габаритный коэффициент:");
    t.psrTable = true;
    return t;
}

}  // namespace

// The base constructor has already built the fields, so checks can be attached to them here.
TDGlubNapF::TDGlubNapF(QWidget* parent) : TGlubNapForm(dglubNapTexts(), parent)
{
    // Pср is looked up and not typed, hence it is registered as a result and not given an input
    // check.
    addResultField(EditPsr, QStringLiteral("габаритный коэффициент"));
    addCheck(EditDa, Check::PositiveFloat, QStringLiteral("диаметра наполнителя"));
    addCheck(EditGlub, Check::Depth, QStringLiteral("глубины заложения"));
    addTailChecks();
    addStandardFitting();
    // The last argument names the other form by its class, in the same style as the name bound in
    // registerDGlubNapF.
    addGuideSibling(QStringLiteral("popDGlubNapF1"), QStringLiteral("Глубинный заземлитель в многослойном грунте с наполнителем 2..."),
                    QStringLiteral("TDGlubNapF1"));
    addGuideSibling(QStringLiteral("popUGlubNapF"),
                    QStringLiteral("Глубинный заземлитель у поверхности многослойного грунта с наполнителем..."),
                    QStringLiteral("TUGlubNapF"));
}

// Reads no widget: the outcome follows from `v` and `lengths` alone. Pср comes first, as R cannot
// be formed without it.
TGlubNapForm::Outcome TDGlubNapF::resistance(const Values& v, const dglub::Lengths& lengths) const
{
    Outcome out;
    const dglubnap::Psr psr = dglubnap::InterpolatePsr(v.to, v.l, v.da);
    if (!psr.problem.isEmpty()) {
        out.problem = psr.problem;
        // Tells a missing table cell from the other failure below, which sets `problem` alone.
        out.noCell = true;
        return out;
    }
    out.psr = psr.value;
    // The rows must come from the layer walk, since their column Li is what the sum is made of; ρа
    // is formed here from ρ0а and its coefficient, rounded to 5 decimals.
    out.r = dglubnap::ResistanceByPsr(lengths.rows, psr.value, dglubnap::FillResistivity(v.ro0a, v.ka), v.l, v.da, v.d);
    // NaN is how ResistanceByPsr says that no layer added to its sum; it is turned into a message
    // here so that it is not shown as a number.
    if (std::isnan(out.r)) out.problem = QStringLiteral("Ошибка. Заземлитель не проходит ни через один слой грунта.");
    return out;
}

// Apart from `d`, the numbers are the texts on the form, so the line agrees with what the user
// sees; it has to be made after EditPsr and EditVS1 are filled.
QString TDGlubNapF::calculationLine(double d) const
{
    return dglubnap::LineByPsr(LayerGrid1->rows(), EditPsr->text(), pFrame->EditRo->text(), EditDlina->text(), EditDa->text(),
                               num::general(d), EditVS1->text());
}

void TDGlubNapF::writeReportRatios(ReportWriter& word)
{
    const QString l = EditDlina->text(), t = EditGlub->text();
    // The keys come from the same KeysOf that InterpolatePsr uses, so report and lookup cannot
    // drift apart. T 0.7 and L 3 are reported as 0.233.
    const dglubnap::PsrKeys keys =
        dglubnap::KeysOf(num::parseOr(t, 0), num::parseOr(l, 0), num::parseOr(EditDa->text(), 0));
    // The ratios as the lookup took them (Da/L no smaller than 0,001).
    const QString x = num::general(keys.hl), y = num::general(keys.dl);
    WordTypeText(QStringLiteral("Глубина заложения заземлителя Т = ") + t + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Отношение T/L = ") + t + u'/' + l + QStringLiteral(" = ") + x + QStringLiteral(".\r"), word);
    // The D/L of the report is the diameter of the fill, Da, over L, not the diameter of the
    // electrode.
    WordTypeText(QStringLiteral("Отношение D/L = ") + num::general(num::parseOr(EditDa->text(), 0)) + u'/' + l
                     + QStringLiteral(" = ") + y + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Габаритный коэффициент (при T/L = ") + x + QStringLiteral(" и D/L = ") + y
                     + QStringLiteral("): Pср = ") + EditPsr->text() + QStringLiteral(".\r"),
                 word);
}

namespace {

// " + ρа/(2*П*L)*Ln(Da/D)" of the formula picture, in letters or numbers.
dglubdraw::Tail dglubNapFillTail(const QString& roA, const FormulaMarks& roMarks, const QString& twoPiL,
                                 const QString& da, const QString& d, const QString& end)
{
    // Captures by value, so the tail owns its texts and can be kept after this call. The order of
    // the calls is the order on the picture, as each one moves the pen; `end` carries the unit or
    // the result.
    return [=](draw::Bitmap& bm, int y, int& pen) {
        DrawCenteredText(bm, y, QStringLiteral(" + "), pen);
        DrawFormulaFraction(bm, y, roA, twoPiL, roMarks, {}, pen);
        DrawCenteredText(bm, y, QStringLiteral("*Ln"), pen);
        DrawFraction(bm, y, da, d, pen);
        DrawCenteredText(bm, y, end, pen);
    };
}

}  // namespace

void TDGlubNapF::DrawFormulaR(draw::Bitmap& bm)
{
    // The font has to be set before drawDeep, which measures texts on this bitmap to place the
    // bars.
    SetFormulaFont(bm);
    QList<dglubdraw::Piece> den = dglubdraw::sumPieces(
        QStringLiteral("2*П*"), {{QStringLiteral("L1"), QStringLiteral("r1")}, {QStringLiteral("L2"), QStringLiteral("r2")}}, true);
    // Two terms come back closed by a ")" piece. It is taken off, the dots and the last layer are
    // added, and a new one closes the sum: 2*П*(L1/ρ1 + L2/ρ2 + ... + LК/ρК). With a single term
    // there would be no ")" and a fraction would be lost.
    den.removeLast();
    den.append({{}, {}, {}, {}, QStringLiteral(" + ... + ")});
    den.append({QStringLiteral("LК"), QStringLiteral("rК"), formula::withIndex(QStringLiteral("LК")),
                formula::greekWithIndex(QStringLiteral("rК")), {}});
    den.append({{}, {}, {}, {}, QStringLiteral(")")});
    dglubdraw::drawDeep(bm, QStringLiteral("Pcp"), den, 21,
                        dglubNapFillTail(QStringLiteral("pа"), {}, QStringLiteral("2*П*L"), QStringLiteral("Da"),
                                         QStringLiteral("D"), QStringLiteral(", Ом,")));
}

// Writes the formula twice, first in symbols and then in numbers, either as typed text or as two
// pictures.
void TDGlubNapF::writeReportFormulas(ReportWriter& word, bool pictures)
{
    const layers::LayerRows rows = LayerGrid1->rows();
    const QString psr = EditPsr->text(), roA = pFrame->EditRo->text(), l = EditDlina->text(), da = EditDa->text(),
                  d = num::general(diameter()), r = EditVS1->text();
    if (!pictures) {
        // The parentheses are typed here because typeSymbolicSum writes none; in the line of
        // numbers below SumText adds them itself, and only for several layers.
        WordTypeText(QStringLiteral("R = Рср / [2*П*("), word);
        dglubdraw::typeSymbolicSum(word);
        WordTypeText(QStringLiteral(")] + "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("a"), word);
        WordTypeText(QStringLiteral("/(2*П*L)*Ln(Da/D), Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + psr + QStringLiteral(" / [2*") + num::pi(r) + QStringLiteral("*") + dglub::SumText(rows) + QStringLiteral("] + ")
                         + roA + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(")*Ln(") + da + u'/' + d
                         + QStringLiteral(") = ") + r + QStringLiteral(" Ом.\r"),
                     word);
        return;
    }
    draw::Bitmap bm = NewFormulaBitmap();
    QList<QPair<QString, QString>> symbols, numbers;
    // Both lists get one entry per grid row, in the same order, so the two pictures match term by
    // term: row 0 becomes L1 over r1 in one and its Li over ρi in the other.
    for (int i = 0; i < rows.size(); ++i) {
        const QString n = QString::number(i + 1);
        symbols.append({QStringLiteral("L") + n, QStringLiteral("r") + n});
        numbers.append({rows[i].li, rows[i].ro});
    }
    // The main bar grows by 6 for each layer, so three layers add 18, in both pictures alike.
    const int extra = 6 * int(rows.size());
    dglubdraw::drawDeep(bm, QStringLiteral("Pcp"), dglubdraw::sumPieces(QStringLiteral("2*П*"), symbols, true), extra,
                        dglubNapFillTail(QStringLiteral("pa"), formula::withIndex(QStringLiteral("pa")),
                                         QStringLiteral("2*П*L"), QStringLiteral("Da"), QStringLiteral("D"),
                                         QStringLiteral(", Ом;")));
    // Must come before the next drawDeep, which resets this same bitmap.
    WordInsertFormulaBitmap(bm, word, reportCounter_);
    dglubdraw::drawDeep(bm, psr, dglubdraw::sumPieces(QStringLiteral("2*") + num::pi(r) + QStringLiteral("*"), numbers, false), extra,
                        dglubNapFillTail(roA, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, da, d,
                                         QStringLiteral(" = ") + r + QStringLiteral(" Ом.")));
    WordInsertFormulaBitmap(bm, word, reportCounter_);
}

// Gives null when no form is found under the name or when it is of another class.
TDGlubNapF* DGlubNapF() { return qobject_cast<TDGlubNapF*>(app::formByClass(QStringLiteral("TDGlubNapF"))); }

namespace electrodes {

void registerDGlubNapF()
{
    app::bindForm(QStringLiteral("TDGlubNapF"), [] { return new TDGlubNapF; });
    // DrawFormulaR is static, so the picture can be drawn without a form being created.
    app::bindDrawer(QStringLiteral("TDGlubNapF.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDGlubNapF::DrawFormulaR(bm); });
}

}  // namespace electrodes

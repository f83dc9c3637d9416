/*
 * Computes the resistance of a round plate lying flat in the soil and presents it as a line of
 * text, a report passage and a drawn formula. The base form gets the two sizes, their texts and
 * the rule between them; the formula and the wording are supplied here. Compute fills the fields
 * for ρ and R first, and the texts and the numeric drawing then read those fields back, so they
 * show what stands on the form.
 */
#include "DKrugUnt.h"

#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QLabel>
#include <QLineEdit>

namespace dkrugunt {

// ρ over 4D times [1 + 2/π·arcsin(D over (16To² + D²)^(1/2))]; the exponents are superscripts.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& d, const QString& to,
           const QString& four, const QString& pi, const QString& tail)
{
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, four + d, {}, x);
    // The bracket opened here is closed by the caller's tail, which therefore has to begin with "
    // ]".
    DrawCenteredText(bm, y, QStringLiteral(" * [ 1+"), x);
    DrawFraction(bm, y, QStringLiteral("2"), pi, x);
    DrawCenteredText(bm, y, QStringLiteral("*arcsin"), x);
    const QString under = QStringLiteral("(16*") + to + QStringLiteral("2+") + d + QStringLiteral("2)1/2");
    const int lt = int(to.size()), ld = int(d.size());
    FormulaMarks marks;
    // The places count from 1 and shift with the lengths of To and D: the two squares, then the
    // three characters of 1/2. For "0,7" and "0,5" the text is "(16*0,72+0,52)1/2" and the raised
    // places are 8, 13, 15, 16 and 17.
    for (int p : {lt + 5, lt + ld + 7, lt + ld + 9, lt + ld + 10, lt + ld + 11}) formula::mark(marks, p, QStringLiteral("Super"));
    DrawFormulaFraction(bm, y, d, under, {}, marks, x);
    EndRFormula(bm, y, tail, x);
}

void drawSymbols(draw::Bitmap& bm, const QString& tail)
{
    drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("D"), QStringLiteral("To"), QStringLiteral("4*"),
          QStringLiteral("П"), tail);
}

}  // namespace dkrugunt

TDKrugFrm::TDKrugFrm(QWidget* parent)
    : TBuriedDiscForm({QStringLiteral("Круглая пластина в земле."), QStringLiteral("DKrugPl.bmp"),
                      QStringLiteral("Расчетная формула:   R = p / (4*D) * [1+2/П*arcsin(D / (Корень(16*To*To + D*D)))], Ом"),
                      {QStringLiteral("2To >> D")}, QStringLiteral(" Условие применения формулы "), 11,
                      QStringLiteral("Круглая пластина в земле 1."), false, true},
                      {QStringLiteral("To"), 5, 59}, parent)
{
    setObjectName(QStringLiteral("DKrugFrm"));
    // D is passed first and To second; shapeR relies on this order when it reads s[0] as D and
    // s[1] as To. The message speaks of the depth exceeding the radius, which is the condition 2To
    // > D.
    addDiscSizes({QStringLiteral("EditDiam"), QStringLiteral("D - диаметр пластины, м:"), QStringLiteral("0,5"),
                  QStringLiteral("диаметра пластины"), QStringLiteral("D1"), QStringLiteral("Диаметр пластины, м:"),
                  QStringLiteral("D"), QStringLiteral("lblRangeD"),
                  QStringLiteral("Диапазон допустимых значений диаметра пластины для текущего значения глубины заложения"),
                  {QStringLiteral("Диаметр круглой пластины, м"), QStringLiteral("1"), QStringLiteral("5"),
                   QStringLiteral("1"), QStringLiteral("double"), QStringLiteral("0,5"), QString(),
                   QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("D, м"),
                   QStringLiteral("D, м - диаметр круглой пластины, м")}},
                 {QStringLiteral("EditGlub"), QStringLiteral("Тo - глубина заложения, м:"), QStringLiteral("0,7"),
                  QStringLiteral("глубины заложения"), QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"),
                  QStringLiteral("T"), QStringLiteral("lblRangeT"),
                  QStringLiteral("Диапазон допустимых значений глубины заложения для текущего значения диаметра пластины"),
                  {QString(), {}, {}, {}, {}, {}, {}, {}, 2, QStringLiteral("To, м"),
                   QStringLiteral("To, м - глубина заложения, м")}},
                 QStringLiteral("Ошибка. Глубина заложения должна быть больше радиуса круглой пластины."));
    addSibling(QStringLiteral("popUKrugFrm"), QStringLiteral("Круглая пластина на поверхности земли..."),
               QStringLiteral("TUKrugFrm"), shapebooks::safety1988());
}

// The order matters: shapeR puts the corrected ρ into v, then ρ and R go into their fields, and
// calculationLine comes last because it copies both from there. Nothing is refused here, so the
// sizes must have passed their checks before the call.
bool TDKrugFrm::Compute()
{
    Values v = fieldValues();
    const double r = shapeR(v);
    pFrame->EditRo->setText(num::general(v.ro));
    EditVS1->setText(resultText(r));
    EditRaschet->setText(calculationLine());
    return true;
}

// Sets v.ro as a side effect, which Compute then shows. For ρ = 100, D = 0.5 and To = 0.7 the root
// is 2.844, the arcsine 0.1767, the bracket 1.1125 and R about 55.62.
double TDKrugFrm::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    return shape::BuriedDiscR(v.ro, v.s[0], v.s[1]);
}

QString TDKrugFrm::resultText(double r) const { return num::format(QStringLiteral("0.##"), r); }

// A plain line has no superscripts, so the squares are spelled out as products and the root as a
// word.
QString TDKrugFrm::calculationLine() const
{
    const QString d = EditDiam->text(), to = EditGlub->text();
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral(" / (4*") + d
           + QStringLiteral(") * [1+2/") + num::pi(EditVS1->text()) + QStringLiteral("*arcsin(") + d + QStringLiteral(" / (Корень(16*") + to + QStringLiteral("*") + to
           + QStringLiteral("+") + d + QStringLiteral("*") + d + QStringLiteral(")))] = ") + EditVS1->text()
           + QStringLiteral(" Ом");
}

QString TDKrugFrm::reportDescription() const
{
    return QStringLiteral("Заземляющее устройство представляет собой круглую пластину диаметром D = ") + EditDiam->text()
           + QStringLiteral(" м.\rГлубина заложения заземлителя Т = ") + EditGlub->text() + QStringLiteral(" м.\r");
}

// First the formula in symbols, then the same with the field texts; the text is cut wherever an
// exponent has to be written as a superscript.
void TDKrugFrm::writeFormulaLines(ReportWriter& word) const
{
    const QString d = EditDiam->text(), to = EditGlub->text();
    WordTypeText(QStringLiteral("R = "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral(" / (4*D) * [1 + 2/П * arcsin(D / (16*To"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" + D"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" )"), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral(" )], Ом;\r"), word);
    WordTypeText(QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral("/(4*") + d
                     + QStringLiteral(") * [1 + 2/") + num::pi(EditVS1->text()) + QStringLiteral(" * arcsin(") + d + QStringLiteral(" / (16*") + to,
                 word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" +") + d, word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" )"), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral(" )] = ") + EditVS1->text() + QStringLiteral(" Ом.\r"), word);
}

// The numeric form passes no marks for ρ, since a number stands in place of the symbol. Both tails
// supply the closing bracket that drawR leaves open.
void TDKrugFrm::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    if (numbers)
        dkrugunt::drawR(bm, pFrame->EditRo->text(), {}, EditDiam->text(), EditGlub->text(), QStringLiteral("4*"),
                        num::pi(EditVS1->text()), QStringLiteral(" ] = ") + EditVS1->text() + QStringLiteral(" Ом."));
    else
        dkrugunt::drawSymbols(bm, QStringLiteral(" ], Ом;"));
}

void TDKrugFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    dkrugunt::drawSymbols(bm, QStringLiteral(" ], Ом,"));
}

// D and To are converted to pixels at the given scale and enlarged by fixed margins of 125 and
// 100, so the picture's size follows the plate's.
draw::Bitmap TDKrugFrm::DrawScheme(int scale)
{
    const double d = FieldNumber(EditDiam), to = FieldNumber(EditGlub);
    return plateSide(scale, 60, draw::MetersToPixels(scale, d) + 125, draw::MetersToPixels(scale, to) + 100, d, to, 30);
}

namespace electrodes {

void registerDKrugFrm()
{
    app::bindForm(QStringLiteral("TDKrugFrm"), [] { return new TDKrugFrm; });
    app::bindDrawer(QStringLiteral("TDKrugFrm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDKrugFrm::DrawFormulaR(bm); });
}

}  // namespace electrodes

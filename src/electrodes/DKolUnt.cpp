/*
 * Computes the resistance of a ring electrode buried in soil and shows it as a plain line, as
 * report text and as drawn formulas and schemes. The constructor hands the texts, the two size
 * fields and the rules between them to the base form. Changing one size may pull the other along
 * to keep D above 2T. The line, the report and the numeric formula are put together from texts
 * standing in the fields, so EditVS1 and EditRo must be filled in before they are built.
 */
#include "DKolUnt.h"

#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"
#include "RingCalc.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace dkolunt {

// ρ over 2π²·D times ln(4πD² over d·T); each `under`/`over` carries its exponent.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, int underPower,
           const QString& over, const QString& dt, const QString& tail)
{
    // Mark positions count from 1. In "2*П2*D" the place 4 is the exponent of П; in "4*П*D2" the
    // exponent is the last character, so the text's size, 6, points at it.
    FormulaMarks underMarks, overMarks;
    formula::mark(underMarks, underPower, QStringLiteral("Super"));
    formula::mark(overMarks, int(over.size()), QStringLiteral("Super"));
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, underMarks, x);
    DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
    DrawFormulaFraction(bm, y, over, dt, overMarks, {}, x);
    EndRFormula(bm, y, tail, x);
}

void drawSymbols(draw::Bitmap& bm, const QString& tail)
{
    drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("2*П2*D"), 4, QStringLiteral("4*П*D2"),
          QStringLiteral("d*T"), tail);
}

}  // namespace dkolunt

TDKolForm::TDKolForm(QWidget* parent)
    : TShapeForm({QStringLiteral("Кольцевой заземлитель в земле."), QStringLiteral("dkoltso.bmp"),
                  QStringLiteral("Расчетная формула:   R = p / (2*П*П*D) * Ln[4*П*D*D/ (d*T)], Ом"),
                  {QStringLiteral("D >> d"), QStringLiteral("Для полосы шириной B: d = 0,5 B"),
                   QStringLiteral("Для уголка с шириной полки B:  d = 0,95 B"), QStringLiteral("D >> 2T")},
                  QStringLiteral("Условия применения формулы"), 8, QStringLiteral("Кольцевой заземлитель в земле 1."), false,
                  true, true, true},
                 parent)
{
    setObjectName(QStringLiteral("DKolForm"));
    // The order of the two addSize calls fixes the indices: sizes()[0] and v.s[0] are D,
    // sizes()[1] and v.s[1] are T. shapeR, valid, the links and sweepSizes count on it.
    EditDiam = addSize(ring::diameterSize(
        QStringLiteral("D"), QStringLiteral("D1"), QStringLiteral("2"), QStringLiteral("lblRangeD"),
        QStringLiteral("Диапазон допустимых значений диаметра кольца для текущего значения глубины заложения")));
    EditGlub = addSize({QStringLiteral("EditGlub"), QStringLiteral("Т - глубина заложения, м:"), QStringLiteral("0,7"),
                        QStringLiteral("глубины заложения"), QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"),
                        QStringLiteral("T"), QStringLiteral("lblRangeT"),
                        QStringLiteral("Диапазон допустимых значений глубины заложения для текущего значения диаметра кольца"),
                        {QString(), {}, {}, {}, {}, {}, {}, {}, 2, QStringLiteral("T, м"),
                         QStringLiteral("T, м - глубина заложения, м")}});
    lblRangeD = sizes()[0].range;
    lblRangeT = sizes()[1].range;
    finishShape();
    ring::addDiameterCheck(*this, [this] { return fieldValues().d < FieldNumber(EditDiam); });
    // Radius above depth is D/2 > T, the same bound as D/T > 2 in valid, so the two must change
    // together.
    addRelation({EditDiam, 1, false, 2, EditGlub}, QStringLiteral("Ошибка. Большой радиус кольцевого заземлителя должен быть больше глубины заложения."));
    setSpecification(nullptr, {}, 0, frmSech1, [this] { return ring::conductorLength(FieldNumber(EditDiam)); }, 1);
    addSibling(QStringLiteral("popKolForm"), QStringLiteral("Кольцевой заземлитель у поверхности земли..."),
               QStringLiteral("TKolForm"), shapebooks::safety1988());
}

// Besides returning R it leaves the corrected ρ in v.ro, worked out from ro0 and k before the
// formula uses it.
double TDKolForm::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    return shape::BuriedRingR(v.ro, v.s[0], v.d, v.s[1]);
}

// Both tests are strict: D = 1.4 with T = 0.7 gives a ratio of exactly 2 and is refused, D = 2
// with T = 0.7 gives 2.86 and passes.
bool TDKolForm::valid(const Values& v) const
{
    // Only the sweep keeps a margin above D/T = 2.
    return v.s[0] / v.s[1] > (sweeping_ ? 2.00001 : 2) && v.s[0] > v.d;
}

// num::pi is given the result's text, and ρ and R are copied from their fields, so this has to run
// after those are written. d comes from fieldValues(), not from a field's text.
QString TDKolForm::calculationLine() const
{
    const QString bigD = EditDiam->text();
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral(" / (2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + num::pi(EditVS1->text()) + QStringLiteral("*") + bigD
           + QStringLiteral(") * ln[4*") + num::pi(EditVS1->text()) + QStringLiteral("*") + bigD + QStringLiteral("*") + bigD + QStringLiteral("/ (")
           + num::general(fieldValues().d) + QStringLiteral("*") + EditGlub->text() + QStringLiteral(")] = ") + EditVS1->text()
           + QStringLiteral(" Ом");
}

// The size just edited stays and the other gives way. D lowered to 1 with T = 0.7 makes T = 0.4; T
// raised to 1.2 with D = 2 makes D = 2.5. For D of 0.2 or less D/2 - 0.1 is not positive, so T is
// left alone and the pair is up to the relation check.
void TDKolForm::linkSizes(int changed, Values& v)
{
    double& bigD = v.s[0];
    double& t = v.s[1];
    if (changed == 0 && 2 * t >= bigD && bigD / 2 - 0.1 > 0) t = num::round(bigD / 2 - 0.1, 5);
    if (changed == 1 && 2 * t >= bigD) bigD = num::round(2 * t + 0.1, 5);
}

// In a sweep D moves T, but T does not move D. Rounding to 2 decimals adds at most 0.005 to D/2 -
// 0.1, so T still ends below D/2.
void TDKolForm::sweepLink(int changed, Values& v)
{
    if (changed == 0 && 2 * v.s[1] >= v.s[0] && v.s[0] / 2 - 0.1 > 0) v.s[1] = num::round(v.s[0] / 2 - 0.1, 2);
}

// Each bound is derived from the other field, so it is that other field's check that is passed
// along. T = 0.7 gives D > 1.4, unless the conductor's d is larger; D = 2 gives T < 1.
void TDKolForm::showRanges()
{
    lblRangeD->setText(ShapeRangeText(CheckPositiveFloat(EditGlub, QString(), false),
                                      QStringLiteral("D > ")
                                          + num::computed(std::max(2 * FieldNumber(EditGlub), fieldValues().d))));
    lblRangeT->setText(ShapeRangeText(CheckPositiveFloat(EditDiam, QString(), false),
                                      QStringLiteral("T < ") + num::computed(num::round(FieldNumber(EditDiam) / 2, 5))));
}

std::vector<int> TDKolForm::sweepSizes(int i) const { return i == 0 ? std::vector<int>{1} : std::vector<int>{}; }

QString TDKolForm::reportDescription() const { return ring::description(EditDiam->text()); }

void TDKolForm::writeDescription(ReportWriter& word)
{
    TShapeForm::writeDescription(word);
    WriteConstructionParagraph(word, frmSech1, QStringLiteral("d"));
    WordTypeText(QStringLiteral("Глубина заложения заземлителя Т = ") + EditGlub->text() + QStringLiteral(" м.\r"), word);
}

// Writes the formula in symbols, then with the numbers. A superscript takes a call of its own, so
// the text is cut at each exponent.
void TDKolForm::writeFormulaLines(ReportWriter& word) const
{
    const QString bigD = EditDiam->text();
    WordTypeText(QStringLiteral("R = "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral(" / (2*П"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral("*D) * Ln[4*П*D"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral("/ (d*T)], Ом;\r"), word);
    WordTypeText(QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral("/(2*") + num::pi(EditVS1->text()), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral("*") + bigD + QStringLiteral(") * Ln[4*") + num::pi(EditVS1->text()) + QStringLiteral("*") + bigD, word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral("/ (") + num::general(fieldValues().d) + QStringLiteral("*") + EditGlub->text()
                     + QStringLiteral(")] = ") + EditVS1->text() + QStringLiteral(" Ом.\r"),
                 word);
}

// The raised place depends on how long π is written: with "3,14" the lower text starts "2*3,142*"
// and the exponent is the 7th character, the size 4 plus 3.
void TDKolForm::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    const QString bigD = EditDiam->text();
    const QString pi = num::pi(EditVS1->text());
    if (numbers)
        dkolunt::drawR(bm, pFrame->EditRo->text(), {}, QStringLiteral("2*") + pi + QStringLiteral("2*") + bigD, int(pi.size()) + 3,
                       QStringLiteral("4*") + num::pi(EditVS1->text()) + QStringLiteral("*") + bigD + QStringLiteral("2"),
                       num::general(fieldValues().d) + QStringLiteral("*") + EditGlub->text(),
                       QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."));
    else
        dkolunt::drawSymbols(bm, QStringLiteral(", Ом;"));
}

void TDKolForm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    dkolunt::drawSymbols(bm, QStringLiteral(", Ом,"));
}

draw::Bitmap TDKolForm::DrawScheme(int scale)
{
    const double bigD = FieldNumber(EditDiam), t = FieldNumber(EditGlub);
    return plateSide(scale, 50, draw::MetersToPixels(scale, bigD) + 100, draw::MetersToPixels(scale, t) + 100, bigD, t, 30, 25,
                     fieldValues().d);
}

std::optional<draw::Bitmap> TDKolForm::DrawTopView(int scale)
{
    return ringPlan(scale, FieldNumber(EditDiam), fieldValues().d);
}

namespace electrodes {

void registerDKolForm()
{
    app::bindForm(QStringLiteral("TDKolForm"), [] { return new TDKolForm; });
    app::bindDrawer(QStringLiteral("TDKolForm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDKolForm::DrawFormulaR(bm); });
}

}  // namespace electrodes

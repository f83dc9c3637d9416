/*
 * Supplies the dialog for a ring electrode at the ground surface with its resistance, the
 * calculation line, the report text, the formula pictures and the scheme and plan drawings. The
 * constructor adds a single size, the ring diameter D, which shapeR and valid read back as s[0];
 * the conductor diameter d comes from fieldValues(). One helper lays out the formula for both its
 * symbolic and its numeric picture. The registration function binds the form and its static
 * formula drawer by name.
 */
#include "KolUnit.h"

#include "FormRegistry.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "RingCalc.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QLineEdit>

namespace kolunit {

// ρ over π²·D times ln(8D over d); `under` carries the exponent at `power`.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, int power,
           const QString& eight, const QString& d, const QString& tail)
{
    FormulaMarks marks;
    // `power` counts characters from 1: 2 picks the "2" in "П2*D", and a caller with a longer
    // number for π must shift it to match.
    formula::mark(marks, power, QStringLiteral("Super"));
    // x is the running pen position, handed from call to call, so the pieces must be drawn in
    // reading order.
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, marks, x);
    DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
    DrawFraction(bm, y, eight, d, x);
    EndRFormula(bm, y, tail, x);
}

}  // namespace kolunit

TKolForm::TKolForm(QWidget* parent)
    : TShapeForm({QStringLiteral("Кольцевой заземлитель у поверхности земли."), QStringLiteral("ukoltso.bmp"),
                  QStringLiteral("Расчетная формула:   R = p / (П*П*D) * Ln(8*D/d), Ом"),
                  {QStringLiteral("D >> d"), QStringLiteral("Для полосы шириной B: d = 0,5 B"),
                   QStringLiteral("Для уголка с шириной полки B:  d = 0,95 B")},
                  QStringLiteral("Условия применения формулы"), 7, QStringLiteral("Кольцевой заземлитель у поверхности земли 1."),
                  false, false, true, true},
                 parent)
{
    setObjectName(QStringLiteral("KolForm"));
    EditDiam = addSize(ring::diameterSize(QStringLiteral("A"), QStringLiteral("D2"), QStringLiteral("1")));
    finishShape();
    // The check and the lambda below read the field when they are called, so they follow later
    // edits of D.
    ring::addDiameterCheck(*this, [this] { return fieldValues().d < FieldNumber(EditDiam); });
    setSpecification(nullptr, {}, 0, frmSech1, [this] { return ring::conductorLength(FieldNumber(EditDiam)); }, 1);
    addSibling(QStringLiteral("popDKolForm"), QStringLiteral("Кольцевой заземлитель в земле..."), QStringLiteral("TDKolForm"),
               shapebooks::safety1988());
}

double TKolForm::shapeR(Values& v) const
{
    // The design resistivity is stored back into v, not just used here, so the caller has it
    // beside the result.
    v.ro = shape::Rho(v.ro0, v.k);
    return shape::SurfaceRingR(v.ro, v.s[0], v.d);
}

// Strict: D equal to d is refused. With D > d the logarithm exceeds ln 8, about 2.08, so it cannot
// turn the resistance zero or negative.
bool TKolForm::valid(const Values& v) const { return v.s[0] > v.d; }

QString TKolForm::calculationLine() const
{
    const QString d = EditDiam->text();
    // Plain text has no superscript, so π² is written as π*π.
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral(" / (") + num::pi(EditVS1->text()) + QStringLiteral("*") + num::pi(EditVS1->text()) + QStringLiteral("*") + d + QStringLiteral(") * ln(8*")
           + d + QStringLiteral("/") + num::general(fieldValues().d) + QStringLiteral(") = ") + EditVS1->text()
           + QStringLiteral(" Ом");
}

QString TKolForm::reportDescription() const { return ring::description(EditDiam->text()); }

void TKolForm::writeDescription(ReportWriter& word)
{
    TShapeForm::writeDescription(word);
    WriteConstructionParagraph(word, frmSech1, QStringLiteral("d"));
}

void TKolForm::writeFormulaLines(ReportWriter& word) const
{
    const QString bigD = EditDiam->text();
    WordTypeText(QStringLiteral("R = "), word);
    // In the Symbol font the letter r shows as ρ.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral(" / (П"), word);
    // The exponent needs a call of its own, which is why the formula is cut into pieces here and
    // in the numeric line below.
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral("*D) * Ln(8*D/d), Ом;\r"), word);
    WordTypeText(QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral("/(") + num::pi(EditVS1->text()), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral("*") + bigD + QStringLiteral(") * Ln(8*") + bigD + QStringLiteral("/")
                     + num::general(fieldValues().d) + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом.\r"),
                 word);
}

void TKolForm::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    const QString bigD = EditDiam->text();
    const QString pi = num::pi(EditVS1->text());
    // The exponent follows the digits of π, hence size + 1: with "3.14" the text begins "3.142*"
    // and character 5 is the raised 2.
    if (numbers)
        kolunit::drawR(bm, pFrame->EditRo->text(), {}, pi + QStringLiteral("2*") + bigD, int(pi.size()) + 1, QStringLiteral("8*") + bigD,
                       num::general(fieldValues().d), QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."));
    else
        kolunit::drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("П2*D"), 2, QStringLiteral("8*D"),
                       QStringLiteral("d"), QStringLiteral(", Ом;"));
}

void TKolForm::DrawFormulaR(draw::Bitmap& bm)
{
    // Being static, this uses symbols only and reads no field; it sets the font itself, which
    // drawFormula does not.
    SetFormulaFont(bm);
    kolunit::drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("П2*D"), 2, QStringLiteral("8*D"),
                   QStringLiteral("d"), QStringLiteral(", Ом,"));
}

draw::Bitmap TKolForm::DrawScheme(int scale)
{
    const double bigD = FieldNumber(EditDiam);
    // The diameter in pixels plus 100 leaves twice the margin of 50 passed before it; the 0 puts
    // the ring at the surface.
    return plateSide(scale, 50, draw::MetersToPixels(scale, bigD) + 100, 100, bigD, 0, 30, 25, fieldValues().d);
}

std::optional<draw::Bitmap> TKolForm::DrawTopView(int scale)
{
    return ringPlan(scale, FieldNumber(EditDiam), fieldValues().d);
}

namespace electrodes {

void registerKolForm()
{
    app::bindForm(QStringLiteral("TKolForm"), [] { return new TKolForm; });
    // The drawer's number is ignored, as the formula picture has no scale.
    app::bindDrawer(QStringLiteral("TKolForm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TKolForm::DrawFormulaR(bm); });
}

}  // namespace electrodes

/*
 * Sets up the calculation of a square plate on the ground surface, with R = 0,444*ρ/b. The side b
 * is typed once: shapeR receives it as a number, the texts quote the field as written, and the two
 * views convert it to pixels. The calculation line is built from the fields, and the report
 * repeats it, so both show the same figures. One drawing helper produces the formula with letters
 * for the form and with letters or numbers for the report.
 */
#include "UKvadUnt.h"

#include "FormRegistry.h"
#include "FormWidgets.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QGroupBox>
#include <QLineEdit>

namespace ukvadunt {

// Draws the formula with the given texts, either letters with their marks or plain numbers. The
// text height is measured on bm, so the font has to be set before the call.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& b, const QString& tail)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    // Two text lines plus 16 pixels leave room for the numerator above and the denominator below
    // the centre line: a text height of 20 gives a bitmap 56 high with y = 28.
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = 0,444*"), x);
    DrawFormulaFraction(bm, y, ro, b, roMarks, {}, x);
    EndRFormula(bm, y, tail, x);
}

}  // namespace ukvadunt

TUKvadFrm::TUKvadFrm(QWidget* parent)
    : TShapeForm({QStringLiteral("Квадратная пластина на поверхности земли."), QStringLiteral("UPrPlast.bmp"),
                  QStringLiteral("Расчетная формула:   R = 0,444 * p / b, Ом"), {},
                  QStringLiteral(" Условия применения формулы "), 37,
                  QStringLiteral("Квадратная пластина на поверхности земли 1.")},
                 parent)
{
    setObjectName(QStringLiteral("UKvadFrm"));
    GroupBox1->hide();
    // The one size of this form, read in shapeR as v.s[0]; it has to be added before
    // finishShape().
    EditB = addSize({QStringLiteral("EditB"), QStringLiteral("b - сторона пластины, м:"), QStringLiteral("0,5"),
                     QStringLiteral("стороны пластины"), QStringLiteral("A"), QStringLiteral("Сторона пластины, м:"),
                     QStringLiteral("A"), QString(), QString(),
                     {QStringLiteral("Сторона квадратной пластины, м"), QStringLiteral("1"), QStringLiteral("5"),
                      QStringLiteral("1"), QStringLiteral("double"), QStringLiteral("0,5"), QString(),
                      QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("b, м"),
                      QStringLiteral("b, м - сторона квадратной пластины, м")}});
    finishShape();
    addSibling(QStringLiteral("popPrPlastF"), QStringLiteral("Прямоугольная пластина на поверхности земли..."),
               QStringLiteral("TPrPlastF"), shapebooks::safety1988());
    addSibling(QStringLiteral("popUKrugFrm"), QStringLiteral("Круглая пластина на поверхности земли..."),
               QStringLiteral("TUKrugFrm"), shapebooks::handbook1982() + QStringLiteral("\n") + shapebooks::industrial1989());
}

// Stores the design resistivity in v.ro for the caller, then applies the plate formula to it. By
// that formula ρ = 100 and b = 0,5 give 0,444 * 100 / 0,5 = 88,8 Ohm.
double TUKvadFrm::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    return shape::SquarePlateR(v.ro, v.s[0]);
}

// Quotes the fields instead of calculating, so EditVS1 must already show the result for these
// inputs.
QString TUKvadFrm::calculationLine() const
{
    return QStringLiteral("R = 0,444 * ") + pFrame->EditRo->text() + QStringLiteral(" / ") + EditB->text()
           + QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом");
}

QString TUKvadFrm::reportDescription() const
{
    return QStringLiteral("Заземляющее устройство представляет собой квадратную пластину со стороной b = ") + EditB->text()
           + QStringLiteral(" м.\r");
}

void TUKvadFrm::writeFormulaLines(ReportWriter& word) const
{
    WordTypeText(QStringLiteral("R = 0,444 * "), word);
    // The letter r is typed apart from its neighbours because it has to appear as ρ, which takes
    // the symbol call.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral(" / b, Ом;\r"), word);
    WordTypeText(calculationLine() + QStringLiteral(".\r"), word);
}

// Unlike DrawFormulaR this sets no font, so bm has to arrive with the formula font selected, or
// the heights measured in drawR will not fit.
void TUKvadFrm::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    if (numbers)
        ukvadunt::drawR(bm, pFrame->EditRo->text(), {}, EditB->text(), QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."));
    else
        ukvadunt::drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("b"), QStringLiteral(", Ом;"));
}

void TUKvadFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    ukvadunt::drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("b"), QStringLiteral(", Ом,"));
}

draw::Bitmap TUKvadFrm::DrawScheme(int scale)
{
    const double b = FieldNumber(EditB);
    return plateSide(scale, 50, draw::MetersToPixels(scale, b) + 115, 100, b, 0, 30);
}

std::optional<draw::Bitmap> TUKvadFrm::DrawTopView(int scale)
{
    const double b = FieldNumber(EditB);
    const int lb = draw::MetersToPixels(scale, b);
    // The margins are fixed and the plate sets the rest: a side of 100 pixels gives a plan of 215
    // by 205.
    draw::Bitmap bm = soilPlan(lb + 115, lb + 105);
    // The side is passed twice because the plate is square, so both dimensions of the section are
    // b.
    draw::DrawPlateSection(bm, 50, 30, 25, 25, 25, scale, 0, b, b);
    return bm;
}

namespace electrodes {

void registerUKvadFrm()
{
    app::bindForm(QStringLiteral("TUKvadFrm"), [] { return new TUKvadFrm; });
    app::bindDrawer(QStringLiteral("TUKvadFrm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TUKvadFrm::DrawFormulaR(bm); });
}

}  // namespace electrodes

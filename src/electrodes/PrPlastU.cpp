/*
 * Calculates the resistance of a rectangular plate lying on the ground from its length b and width
 * a, and draws and reports it. The order in which the two size rows are created makes b index 0
 * and a index 1 in the values passed around. The bounds, the link between the sides and the
 * description come from the plate functions, which take b first, while the resistance formula
 * takes a first. The report's numbers are read back from the fields as text.
 */
#include "PrPlastU.h"

#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"
#include "PlateSizes.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "pFrame.h"

#include <QLabel>
#include <QLineEdit>

namespace prplastu {

// Puts the formula together from left to right; x is the pen that the calls move on, and y the
// middle line that BeginRFormula returns. Letters and numbers go through the same path and differ
// only in the texts.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& four,
           const QString& b, const QString& tail)
{
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
    DrawFraction(bm, y, four, b, x);
    EndRFormula(bm, y, tail, x);
}

}  // namespace prplastu

TPrPlastF::TPrPlastF(QWidget* parent)
    : TShapeForm({QStringLiteral("Прямоугольная пластина на поверхности земли."), QStringLiteral("UPrPlast.bmp"),
                  QStringLiteral("Расчетная формула:   R = p / (П*a) * Ln(4*a / b), Ом"), {QStringLiteral("a < b < 4a ")},
                  QStringLiteral("Условие применения формулы"), 9,
                  QStringLiteral("Прямоугольная пластина на поверхности земли 1."), false, true},
                 parent)
{
    setObjectName(QStringLiteral("PrPlastF"));
    // b has to be added before a: sizes()[0], s[0] and the link's side 0 all count on that order.
    EditDlina = addSize(plate::lengthSize(QStringLiteral("Диапазон допустимых значений длины пластины для текущего значения "
                                                         "ширины пластины")));
    EditShir = addSize(plate::widthSize(QStringLiteral("Диапазон допустимых значений ширины пластины для текущего значения "
                                                       "длины пластины")));
    lblRangeB = sizes()[0].range;
    lblRangeA = sizes()[1].range;
    finishShape();
    plate::addSidesCheck(*this, EditDlina, EditShir,
                         QStringLiteral("Ошибка. Длина прямоугольной пластины должна быть больше ее ширины, но меньше "
                                        "четырехкратного значения ширины."));
    addSibling(QStringLiteral("popUKvadFrm"), QStringLiteral("Квадратная пластина на поверхности земли..."),
               QStringLiteral("TUKvadFrm"), shapebooks::handbook1982());
    addSibling(QStringLiteral("popUKrugFrm"), QStringLiteral("Круглая пластина на поверхности земли..."),
               QStringLiteral("TUKrugFrm"), shapebooks::handbook1982() + QStringLiteral("\n") + shapebooks::industrial1989());
}

double TPrPlastF::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    // SurfacePlateR takes the width before the length, so the indices are swapped here. With ρ =
    // 100, a = 0,5 and b = 1 the result is 100/(π·0,5)·Ln 2 ≈ 44,1 Ом.
    return shape::SurfacePlateR(v.ro, v.s[1], v.s[0]);
}

// Below b = 4a the logarithm Ln(4a/b) is positive; at b = 2 and a = 0,5 it would be Ln 1 = 0, and
// the strict bound refuses that pair.
bool TPrPlastF::valid(const Values& v) const { return plate::sidesHold(v.s[0], v.s[1]); }

QString TPrPlastF::calculationLine() const
{
    const QString a = EditShir->text();
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral(" / (") + num::pi(EditVS1->text()) + QStringLiteral("*") + a + QStringLiteral(") * Ln(4*") + a
           + QStringLiteral(" / ") + EditDlina->text() + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом");
}

// A user's change is rounded to five decimals and leaves a alone when b − 0,1 is not above 0:
// while b reads 0,05, a keeps its value. The sweep below rounds to two decimals and has no such
// exception.
void TPrPlastF::linkSizes(int changed, Values& v) { plate::linkSides(changed, v.s[0], v.s[1], 5, true); }

void TPrPlastF::sweepLink(int changed, Values& v) { plate::linkSides(changed, v.s[0], v.s[1], 2); }

void TPrPlastF::showRanges() { plate::showSideRanges(EditDlina, EditShir, lblRangeB, lblRangeA); }

// The side that goes along with a swept one is the other index: 1 for b, 0 for a.
std::vector<int> TPrPlastF::sweepSizes(int i) const { return {1 - i}; }

QString TPrPlastF::reportDescription() const { return plate::description(EditDlina->text(), EditShir->text()); }

QString TPrPlastF::reportFormula() const { return QStringLiteral(" / (П*a) * Ln(4*a/b), Ом;"); }

QString TPrPlastF::reportNumbers() const
{
    const QString a = EditShir->text();
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral("/(") + num::pi(EditVS1->text()) + QStringLiteral("*") + a + QStringLiteral(") * Ln(4*") + a
           + QStringLiteral("/") + EditDlina->text() + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом.");
}

void TPrPlastF::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    const QString a = EditShir->text();
    if (numbers)
        prplastu::drawR(bm, pFrame->EditRo->text(), {}, num::pi(EditVS1->text()) + QStringLiteral("*") + a, QStringLiteral("4*") + a,
                        EditDlina->text(), QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."));
    else
        prplastu::drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("П*а"), QStringLiteral("4*a"),
                        QStringLiteral("b"), QStringLiteral(", Ом;"));
}

void TPrPlastF::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    prplastu::drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("П*а"), QStringLiteral("4*a"),
                    QStringLiteral("b"), QStringLiteral(", Ом,"));
}

draw::Bitmap TPrPlastF::DrawScheme(int scale)
{
    const double b = FieldNumber(EditDlina);
    return plateSide(scale, 50, draw::MetersToPixels(scale, b) + 115, 100, b, 0, 25);
}

std::optional<draw::Bitmap> TPrPlastF::DrawLeftView(int scale)
{
    const double a = FieldNumber(EditShir);
    return plateSide(scale, 50, draw::MetersToPixels(scale, a) + 115, 100, a, 0, 25);
}

// The plan is sized by both sides, b across and a down, with 115 px added to the width and 105 px
// to the height.
std::optional<draw::Bitmap> TPrPlastF::DrawTopView(int scale)
{
    const double b = FieldNumber(EditDlina), a = FieldNumber(EditShir);
    draw::Bitmap bm = soilPlan(draw::MetersToPixels(scale, b) + 115, draw::MetersToPixels(scale, a) + 105);
    draw::DrawPlateSection(bm, 50, 30, 25, 25, 25, scale, 0, b, a);
    return bm;
}

namespace electrodes {

void registerPrPlastF()
{
    app::bindForm(QStringLiteral("TPrPlastF"), [] { return new TPrPlastF; });
    app::bindDrawer(QStringLiteral("TPrPlastF.DrawFormulaR"), [](draw::Bitmap& bm, int) { TPrPlastF::DrawFormulaR(bm); });
}

}  // namespace electrodes

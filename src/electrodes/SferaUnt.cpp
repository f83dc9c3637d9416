/*
 * Supplies what is specific to a buried sphere: its two sizes, its resistance, the texts of the
 * calculation line and the report, the formula pictures and the scheme. The constructor hands the
 * sizes to the base form, diameter first and depth second, and shapeR reads them back by that
 * order. The text and picture methods read the fields, the result among them, so they show a
 * correct line after the resistance has been written. registerSferaFrm makes the form and its
 * formula picture available by name.
 */
#include "SferaUnt.h"

#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "pFrame.h"

#include <QLabel>
#include <QLineEdit>

namespace sferaunt {

// The sphere and its formula picture: ρ over 2πD times (1 + D over 4T).
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& d,
           const QString& t, const QString& tail)
{
    // One x serves all the drawing calls, so they have to run in the order in which the parts
    // stand from left to right. The bracket opened by "*(1+" is closed by the caller's tail, which
    // therefore has to begin with ")".
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral("*(1+"), x);
    DrawFraction(bm, y, d, QStringLiteral("4*") + t, x);
    EndRFormula(bm, y, tail, x);
}

}  // namespace sferaunt

TSferaFrm::TSferaFrm(QWidget* parent)
    : TBuriedDiscForm({QStringLiteral("Сферический заземлитель в земле."), QStringLiteral("sfera.bmp"),
                      QStringLiteral("Расчетная формула:   R = p / (2*П*D) * [1+D / (4*T)], Ом"), {QStringLiteral("2T >> D")},
                      QStringLiteral(" Условие применения формулы "), 1, QStringLiteral("Сферический заземлитель в земле 1."),
                      true, true},
                      {QStringLiteral("T"), 2, 60}, parent)
{
    setObjectName(QStringLiteral("SferaFrm"));
    // The order of the two size blocks fixes their indexes: the diameter becomes s[0] and the
    // depth s[1]. The depth has an empty fit name, which addSize takes as a size not offered for
    // fitting, yet it keeps a column title and a legend.
    addDiscSizes({QStringLiteral("EditDiam"), QStringLiteral("D - диаметр сферы, м:"), QStringLiteral("0,5"),
                  QStringLiteral("диаметра сферы"), QStringLiteral("D1"), QStringLiteral("Диаметр сферы, м:"),
                  QStringLiteral("D"), QStringLiteral("lblRangeD"),
                  QStringLiteral("Диапазон допустимых значений диаметра сферы для текущего значения глубины заложения"),
                  {QStringLiteral("Диаметр сферы, м"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"),
                   QStringLiteral("double"), QStringLiteral("0,1"), QString(),
                   QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("D, м"),
                   QStringLiteral("D, м - диаметр сферы, м")}},
                 {QStringLiteral("EditGlub"), QStringLiteral("Т - глубина заложения, м:"), QStringLiteral("0,7"),
                  QStringLiteral("глубины заложения"), QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"),
                  QStringLiteral("T"), QStringLiteral("lblRangeT"),
                  QStringLiteral("Диапазон допустимых значений глубины заложения для текущего значения диаметра сферы"),
                  {QString(), {}, {}, {}, {}, {}, {}, {}, 2, QStringLiteral("T, м"),
                   QStringLiteral("T, м - глубина заложения, м")}},
                 QStringLiteral("Ошибка. Глубина заложения должна быть больше радиуса сферического заземлителя."));
    addSibling(QStringLiteral("popPSferaFm"), QStringLiteral("Полусферический заземлитель на поверхности земли..."),
               QStringLiteral("TPSferaFm"),
               shapebooks::safety1988());
}

// Stores ρ in v.ro on the way to the result. With ρ0 = 100, Кп = 1.5, D = 0.5 and T = 0.7, ρ is
// 150 and R = 150/(2π·0.5)·(1 + 0.5/2.8) = 56.27.
double TSferaFrm::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    return shape::SphereR(v.ro, v.s[0], v.s[1]);
}

QString TSferaFrm::calculationLine() const
{
    // Both π and the final number come from the text of EditVS1, so the result has to be in that
    // field before this line is built, as Compute does.
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral(" / (2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + EditDiam->text()
           + QStringLiteral(") * [1+") + EditDiam->text() + QStringLiteral(" / (4*") + EditGlub->text()
           + QStringLiteral(")] = ") + EditVS1->text() + QStringLiteral(" Ом");
}

QString TSferaFrm::reportDescription() const
{
    return QStringLiteral("Заземляющее устройство представляет собой сферический заземлитель диаметром D = ") + EditDiam->text()
           + QStringLiteral(" м.\rГлубина заложения заземлителя: Т = ") + EditGlub->text() + QStringLiteral(" м.\r");
}

// Starts after ρ because writeFormulaLines has already typed "R = " and the ρ sign; reportNumbers,
// by contrast, returns its whole line.
QString TSferaFrm::reportFormula() const { return QStringLiteral(" / (2*П*D) * [1+D / (4*T)], Ом;"); }

QString TSferaFrm::reportNumbers() const
{
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral("/(2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + EditDiam->text()
           + QStringLiteral(") * [1 + ") + EditDiam->text() + QStringLiteral("/(4*") + EditGlub->text()
           + QStringLiteral(")] = ") + EditVS1->text() + QStringLiteral(" Ом.");
}

void TSferaFrm::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    // The numeric variant passes empty marks because its numerator is digits; the symbolic one
    // passes "r" with marks that switch it to the Symbol font, where it appears as ρ.
    if (numbers)
        sferaunt::drawR(bm, pFrame->EditRo->text(), {}, QStringLiteral("2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + EditDiam->text(), EditDiam->text(), EditGlub->text(),
                        QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом."));
    else
        sferaunt::drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("2*П*D"), QStringLiteral("D"), QStringLiteral("T"),
                        QStringLiteral("), Ом;"));
}

// Static, so the picture can be drawn without creating a form. It sets the font itself, and its
// tail ends in a comma where the report's picture has a semicolon.
void TSferaFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    sferaunt::drawR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("2*П*D"), QStringLiteral("D"), QStringLiteral("T"),
                    QStringLiteral("), Ом,"));
}

draw::Bitmap TSferaFrm::DrawScheme(int scale)
{
    const double d = FieldNumber(EditDiam), t = FieldNumber(EditGlub);
    // a is the diameter in pixels, h the radius and c the row of the centre, with 30 added because
    // soilSection puts the ground surface at row 30. If D takes 100 pixels and T takes 140, then c
    // = 170, the disc spans rows 120 to 220 and the bitmap is 225 × 290.
    const int a = draw::MetersToPixels(scale, d), h = a / 2, c = draw::MetersToPixels(scale, t) + 30;
    draw::Bitmap bm = soilSection(a + 125, c + h + 70);
    DrawShapeDisc(bm, 60, c - h, a);
    draw::DrawHorizontalDimension(bm, 60, c, 60 + a - 1, c + h + 25, draw::mmText(d), true, true);
    draw::DrawVerticalDimension(bm, 60 + a, 30, a + 85, c, draw::mmText(t), true, true);
    return bm;
}

bool TSferaFrm::FillPotentials(TKartaFrm& karta)
{
    fillPotentialBase(karta, QStringLiteral("Сферический заземлитель в земле"), false, true, true);
    karta.EditD_->setText(EditDiam->text());
    karta.EditTo_->setText(EditGlub->text());
    return true;
}

namespace electrodes {

void registerSferaFrm()
{
    // The factory creates a new form without a parent on each call, while the drawer ignores its
    // integer argument.
    app::bindForm(QStringLiteral("TSferaFrm"), [] { return new TSferaFrm; });
    app::bindDrawer(QStringLiteral("TSferaFrm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TSferaFrm::DrawFormulaR(bm); });
}

}  // namespace electrodes

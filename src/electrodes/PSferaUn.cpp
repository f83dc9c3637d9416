/*
 * Calculates, draws and reports a hemisphere from one size, its diameter D. The constructor hands
 * the texts to the surface disc base and adds the size row; shapeR then gets that row's number as
 * s[0]. The registration binds the class name to a factory and the formula picture to a drawer
 * that works without a form.
 */
#include "PSferaUn.h"

#include "FormRegistry.h"
#include "FormWidgets.h"
#include "KartaFrm.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

TPSferaFm::TPSferaFm(QWidget* parent)
    : TSurfaceDiscForm({QStringLiteral("Полусферический заземлитель на поверхности земли."), QStringLiteral("psfera.bmp"),
                       QStringLiteral("Расчетная формула:   R = p / (П*D), Ом"), {}, QStringLiteral(" Условия применения формулы "), 2,
                       QStringLiteral("Полусферический заземлитель на поверхности земли 1."), true},
                       {QStringLiteral("П*"), QStringLiteral("П*"), 60, QStringLiteral("Полусферический заземлитель в земле")},
                       parent)
{
    setObjectName(QStringLiteral("PSferaFm"));
    // The list of conditions given to the base is empty, so its box has nothing to show.
    GroupBox1->hide();
    EditDiam = addSize({QStringLiteral("EditDiam"), QStringLiteral("D - диаметр сферы, м:"), QStringLiteral("0,5"),
                        QStringLiteral("диаметра сферы"), QStringLiteral("D1"), QStringLiteral("Диаметр сферы, м:"),
                        QStringLiteral("A"), QString(), QString(),
                        {QStringLiteral("Диаметр сферы, м"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"),
                         QStringLiteral("double"), QStringLiteral("0,1"), QString(),
                         QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("D, м"),
                         QStringLiteral("D, м - диаметр сферы, м")}});
    finishShape();
    addSibling(QStringLiteral("popSferaFrm"), QStringLiteral("Сферический заземлитель в земле..."), QStringLiteral("TSferaFrm"),
               shapebooks::safety1988());
}

// v.ro is filled as well as read, so the caller finds the resistivity used beside the result. For
// ρ = 100 and D = 0,5 R is 100/(π·0,5) ≈ 63,7 Ом.
double TPSferaFm::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    return shape::HemisphereR(v.ro, v.s[0]);
}

QString TPSferaFm::reportDescription() const
{
    return QStringLiteral("Заземляющее устройство представляет собой полусферический заземлитель диаметром D = ")
           + EditDiam->text() + QStringLiteral(" м.\r");
}

void TPSferaFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    drawLetterFormula(bm, QStringLiteral("П*"), QStringLiteral(", Ом,"));
}

draw::Bitmap TPSferaFm::DrawScheme(int scale)
{
    const double d = FieldNumber(EditDiam);
    // The ground line runs through the disc's centre: a disc of 100 px from y = 30 has h = 50 and
    // g = 80, on a bitmap of 225 by 200.
    const int a = draw::MetersToPixels(scale, d), h = a / 2, g = h + 30;
    draw::Bitmap bm(a + 125, 2 * h + 100);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, g);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), schemeRoText(), g);
    // Half of D in millimetres is the radius: D = 0,5 gives 250.
    draw::DrawVerticalDimension(bm, 60 + h, 30, a + 85, g, num::computed(d * 1000 / 2), true, true);
    DrawShapeDisc(bm, 60, 30, a);
    draw::DrawHorizontalDimension(bm, 60, g, 60 + a - 1, g + h + 25, draw::mmText(d), true, true);
    return bm;
}

namespace electrodes {

void registerPSferaFm()
{
    app::bindForm(QStringLiteral("TPSferaFm"), [] { return new TPSferaFm; });
    app::bindDrawer(QStringLiteral("TPSferaFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TPSferaFm::DrawFormulaR(bm); });
}

}  // namespace electrodes

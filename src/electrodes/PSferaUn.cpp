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
    : TShapeForm({QStringLiteral("Полусферический заземлитель на поверхности земли."), QStringLiteral("psfera.bmp"),
                  QStringLiteral("Расчетная формула:   R = p / (П*D), Ом"), {}, QStringLiteral(" Условия применения формулы "), 2,
                  QStringLiteral("Полусферический заземлитель на поверхности земли 1."), true},
                 parent)
{
    setObjectName(QStringLiteral("PSferaFm"));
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

double TPSferaFm::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    return shape::HemisphereR(v.ro, v.s[0]);
}

QString TPSferaFm::calculationLine() const
{
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral(" / (3,14*") + EditDiam->text()
           + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом");
}

QString TPSferaFm::reportDescription() const
{
    return QStringLiteral("Заземляющее устройство представляет собой полусферический заземлитель диаметром D = ")
           + EditDiam->text() + QStringLiteral(" м.\r");
}

QString TPSferaFm::reportFormula() const { return QStringLiteral(" / (П*D), Ом;"); }

QString TPSferaFm::reportNumbers() const
{
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral("/(3,14*") + EditDiam->text()
           + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом.");
}

void TPSferaFm::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    int x = 0;
    if (numbers) {
        const int y = BeginRFormula(bm, pFrame->EditRo->text(), {}, QStringLiteral("3,14*") + EditDiam->text(), {}, x);
        EndRFormula(bm, y, QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."), x);
    } else {
        const int y = BeginRFormula(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("П*D"), {}, x);
        EndRFormula(bm, y, QStringLiteral(", Ом;"), x);
    }
}

void TPSferaFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    int x = 0;
    const int y = BeginRFormula(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("П*D"), {}, x);
    EndRFormula(bm, y, QStringLiteral(", Ом,"), x);
}

draw::Bitmap TPSferaFm::DrawScheme(int scale)
{
    const double d = FieldNumber(EditDiam);
    const int a = draw::MetersToPixels(scale, d), h = a / 2, g = h + 30;
    draw::Bitmap bm(a + 125, 2 * h + 100);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, g);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), schemeRoText(), g);
    draw::DrawVerticalDimension(bm, 60 + h, 30, a + 85, g, num::general(d * 1000 / 2), true, true);
    DrawShapeDisc(bm, 60, 30, a);
    draw::DrawHorizontalDimension(bm, 60, g, 60 + a - 1, g + h + 25, draw::mmText(d), true, true);
    return bm;
}

std::optional<draw::Bitmap> TPSferaFm::DrawTopView(int scale) { return discPlan(scale, FieldNumber(EditDiam), 60); }

bool TPSferaFm::FillPotentials(TKartaFrm& karta)
{
    fillPotentialBase(karta, QStringLiteral("Полусферический заземлитель в земле"), false, false, false);
    karta.EditD_->setText(EditDiam->text());
    return true;
}

namespace electrodes {

void registerPSferaFm()
{
    app::bindForm(QStringLiteral("TPSferaFm"), [] { return new TPSferaFm; });
    app::bindDrawer(QStringLiteral("TPSferaFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TPSferaFm::DrawFormulaR(bm); });
}

}  // namespace electrodes

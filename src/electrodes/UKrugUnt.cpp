/*
 * Sets up the calculation of a round plate on the ground surface on top of the shared disc form.
 * The constructor supplies the texts, one size field and links to related forms, and shapeR
 * supplies the resistance. The typed diameter takes two routes: shapeR gets it as a number in
 * Values, while the report sentence and the side view read EditDiam directly.
 */
#include "UKrugUnt.h"

#include "FormRegistry.h"
#include "FormWidgets.h"
#include "KartaFrm.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "pFrame.h"

#include <QGroupBox>
#include <QLineEdit>

TUKrugFrm::TUKrugFrm(QWidget* parent)
    : TSurfaceDiscForm({QStringLiteral("Круглая пластина на поверхности земли."), QStringLiteral("UKrugPl.bmp"),
                       QStringLiteral("Расчетная формула:   R = p / (2*D), Ом"), {}, QStringLiteral(" Условия применения формулы "),
                       12, QStringLiteral("Круглая пластина на поверхности земли 1."), true},
                       {QStringLiteral("2*"), QStringLiteral("2*"), 59, QStringLiteral("Круглая пластина на поверхности земли")},
                       parent)
{
    setObjectName(QStringLiteral("UKrugFrm"));
    GroupBox1->hide();
    // This is the one size the form adds, and shapeR reads it as v.s[0]. A further size placed
    // before it would shift that index. It also has to exist before finishShape() runs.
    EditDiam = addSize({QStringLiteral("EditDiam"), QStringLiteral("D - диаметр пластины, м:"), QStringLiteral("0,5"),
                        QStringLiteral("диаметра пластины"), QStringLiteral("D1"), QStringLiteral("Диаметр пластины, м:"),
                        QStringLiteral("A"), QString(), QString(),
                        {QStringLiteral("Диаметр круглой пластины, м"), QStringLiteral("1"), QStringLiteral("5"),
                         QStringLiteral("1"), QStringLiteral("double"), QStringLiteral("0,5"), QString(),
                         QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("D, м"),
                         QStringLiteral("D, м - диаметр круглой пластины, м")}});
    finishShape();
    addSibling(QStringLiteral("popDKrugFrm"), QStringLiteral("Круглая пластина в земле..."), QStringLiteral("TDKrugFrm"),
               shapebooks::safety1988());
    addSibling(QStringLiteral("popPrPlastF"), QStringLiteral("Прямоугольная пластина на поверхности земли..."),
               QStringLiteral("TPrPlastF"), shapebooks::safety1988());
    addSibling(QStringLiteral("popUKvadFrm"), QStringLiteral("Квадратная пластина на поверхности земли..."),
               QStringLiteral("TUKvadFrm"), shapebooks::handbook1982());
}

// The design resistivity is stored in v.ro first, as the disc formula works from it and the caller
// gets it back in v. By the formula shown on the form, ρ = 100 and D = 0,5 give 100 / (2*0,5) =
// 100 Ohm.
double TUKrugFrm::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    return shape::SurfaceDiscR(v.ro, v.s[0]);
}

// The diameter is quoted as typed, so it keeps the user's decimal comma and digits. The closing \r
// ends the paragraph.
QString TUKrugFrm::reportDescription() const
{
    return QStringLiteral("Заземляющее устройство представляет собой круглую пластину диаметром D = ") + EditDiam->text()
           + QStringLiteral(" м.\r");
}

void TUKrugFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    drawLetterFormula(bm, QStringLiteral("2*"), QStringLiteral(", Ом,"));
}

draw::Bitmap TUKrugFrm::DrawScheme(int scale)
{
    const double d = FieldNumber(EditDiam);
    // The third argument follows the plate: its diameter in pixels at this scale plus a fixed 125,
    // so 200 pixels give 325.
    return plateSide(scale, 60, draw::MetersToPixels(scale, d) + 125, 100, d, 0, 30);
}

namespace electrodes {

void registerUKrugFrm()
{
    app::bindForm(QStringLiteral("TUKrugFrm"), [] { return new TUKrugFrm; });
    // The name joins the class and method names as one string, so renaming either means changing
    // it here and wherever the drawer is looked up.
    app::bindDrawer(QStringLiteral("TUKrugFrm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TUKrugFrm::DrawFormulaR(bm); });
}

}  // namespace electrodes

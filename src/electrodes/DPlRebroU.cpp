/*
 * Builds the input form for one plate set on edge in homogeneous soil on top of TEdgePlateForm.
 * The constructor hands the base the texts and conditions, then declares the three dimensions, the
 * history list and the links to related forms. A calculation goes through shapeR, while the report
 * description and the scheme work from the texts shown in the fields. The registration at the end
 * makes the form and its formula drawing reachable by name.
 */
#include "DPlRebroU.h"

#include "FormRegistry.h"
#include "PlateSizes.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

TDPlRebroF::TDPlRebroF(QWidget* parent)
    : TEdgePlateForm({QStringLiteral("Прямоугольная пластина в земле (поставлена на ребро)."), QStringLiteral("DPlRebro.bmp"),
                      QString(), {QStringLiteral("a < b < 4a"), QStringLiteral("2To >= a")},
                      QStringLiteral(" Условия применения формулы "), 10, QStringLiteral("Прямоугольная пластина в земле 1."),
                      false, true},
                     QStringLiteral("p"), parent)
{
    setObjectName(QStringLiteral("DPlRebroF"));
    // Stored and listed in the order To, b, a; checked b, a, To.
    addLength(QStringLiteral("B"));
    addWidth(QStringLiteral("A"));
    addDepth(QStringLiteral("T"));
    // Captions alternate with storage keys. T, B and A are the keys given to addDepth, addLength
    // and addWidth above, so a key renamed there must be renamed here too.
    setHistoryList({QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"),
                    QStringLiteral("Удельное сопротивление грунта, Ом м:"), QStringLiteral("P"),
                    QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"), QStringLiteral("Глубина заложения, м:"),
                    QStringLiteral("T"), QStringLiteral("Длина пластины, м:"), QStringLiteral("B"),
                    QStringLiteral("Ширина пластины, м:"), QStringLiteral("A")});
    finishShape();
    finishEdgePlate(0, 1, 2);
    addSibling(QStringLiteral("popDPlRebro2F"),
               QStringLiteral("Прямоугольная пластина в двухслойной земле (поставлена на ребро)..."),
               QStringLiteral("TDPlRebro2F"), shapebooks::handbook1982() + QStringLiteral("\n") + shapebooks::safety1988());
    addSibling(QStringLiteral("popDPlManyF"), QStringLiteral("Многопластинчатый заземлитель в земле..."),
               QStringLiteral("TDPlManyF"), shapebooks::handbook1982() + QStringLiteral("\n") + shapebooks::wire1971());
}

QString TDPlRebroF::rhoText() const { return pFrame->EditRo->text(); }

// Since v is a reference, the ρ worked out from ρ0 and the factor K stays in v.ro for the caller.
// It has to be assigned before edgeR, which receives it as its own argument.
double TDPlRebroF::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    return edgeR(v.ro, v);
}

QString TDPlRebroF::reportDescription() const
{
    return plate::description(EditDlina->text(), EditShir->text()) + QStringLiteral("Глубина заложения заземлителя: Тo = ")
           + EditGlub->text() + QStringLiteral(" м.\r");
}

void TDPlRebroF::DrawFormulaR(int index, draw::Bitmap& bm) { DrawEdgeFormula(bm, index, QStringLiteral("r"), ShapeRhoMarks()); }

draw::Bitmap TDPlRebroF::DrawScheme(int scale)
{
    const QString label = schemeRoText();
    // The label is captured by value, so the soil is drawn with the same text that drawPlateScheme
    // received.
    return drawPlateScheme(scale, label, [this, label](draw::Bitmap& bm, int) {
        draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), label, 30);
    });
}

namespace electrodes {

void registerDPlRebroF()
{
    app::bindForm(QStringLiteral("TDPlRebroF"), [] { return new TDPlRebroF; });
    app::bindDrawer(QStringLiteral("TDPlRebroF.DrawFormulaR"),
                    [](draw::Bitmap& bm, int index) { TDPlRebroF::DrawFormulaR(index, bm); });
}

}  // namespace electrodes

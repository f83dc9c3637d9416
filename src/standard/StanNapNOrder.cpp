// The calculation order of the standard device with fill: the multi-layer device's text with
// the fill sizes of the electrodes and the conductor, the fill soil after the layers and the
// two resistances with the fill's terms.
#include "StanNapNU.h"

#include "FormWidgets.h"
#include "SechFrame.h"
#include "TwoModelOrder.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>

namespace stanapnorder {

// ρн of one element: the correction line and the product, or ρн_0 itself when the
// coefficient reads exactly "1".
void fillSoilLines(twomodelorder::Order& o, const QString& ro0, const QString& k, const QString& ro,
                   const QString& whom, const QString& s2)
{
    const QString title = QStringLiteral("Удельное сопротивление грунта-наполнителя %1").arg(whom);
    // The comparison is on the text, so a coefficient shown as "1.0" or "1,0" still gets the
    // correction line and the product. ro is read in this branch alone; the other branch prints
    // ro0 as the result.
    if (k != u"1") {
        const QString kTitle = QStringLiteral("Поправочный коэффициент грунта-наполнителя %1").arg(whom);
        o.add(QStringLiteral("%1: Kпн%2 = %3.").arg(kTitle, s2, k));
        o.triple(kTitle, QStringLiteral("Kпн") + s2, k);
        o.add(title + u':');
        // The product is not computed here: ro is the text the caller took from the form. With ro0
        // 50, k 1.2, ro 60 and the index _г the line reads "pн_г = pн_0*Kпн_г = 50*1.2 = 60 Ом м."
        o.add(QStringLiteral("pн%1 = pн_0*Kпн%1 = %2*%3 = %4 Ом м.").arg(s2, ro0, k, ro));
        o.triple(title, QStringLiteral("pн") + s2, ro);
    } else {
        o.add(QStringLiteral("%1: pн%2 = pн_0 = %3 Ом м.").arg(title, s2, ro0));
        o.triple(title, QStringLiteral("pн") + s2, ro0);
    }
}

void line(twomodelorder::Order& o, const QString& title, const QString& symbol, const QString& formula,
          const QString& value)
{
    o.add(QStringLiteral("%1: %2 = %3%4 м.").arg(title, symbol, formula, value));
    o.triple(title, symbol, value);
}

}  // namespace stanapnorder

void TStanNapNF::orderExtra(twomodelorder::Order& o, Place place) const
{
    using stanapnorder::line;
    switch (place) {
    case Place::Electrodes:
        line(o, QStringLiteral("Разность полудлин наполнителя и вертикального электрода"), QStringLiteral("dL_в"), {},
             Edit_dLv->text());
        line(o, QStringLiteral("Длина наполнителя для вертикального электрода"), QStringLiteral("Lа_в"),
             QStringLiteral("Lв+2*dL_в = %1+2*%2 = ").arg(EditLv->text(), Edit_dLv->text()), EditLa_v->text());
        line(o, QStringLiteral("Диаметр наполнителя для вертикального электрода"), QStringLiteral("Dа_в"), {},
             EditDa_v->text());
        break;
    case Place::Conductor: {
        // dL_г counts for the row layout alone. For other layouts the text of Edit_dLg is passed
        // over and 0 is written, and the length line becomes "Lа_г = Lг = value", so the two lines
        // agree with each other.
        const bool row = layout() == stand::Row;
        line(o, QStringLiteral("Разность полудлин наполнителя и горизонтального проводника"), QStringLiteral("dL_г"), {},
             row ? Edit_dLg->text() : QStringLiteral("0"));
        line(o, QStringLiteral("Длина наполнителя для горизонтального проводника"), QStringLiteral("Lа_г"),
             row ? QStringLiteral("Lг+2*dL_г = %1+2*%2 = ").arg(EditLg->text(), Edit_dLg->text()) : QStringLiteral("Lг = "),
             EditLa_g->text());
        line(o, QStringLiteral("Диаметр наполнителя для горизонтального проводника"), QStringLiteral("Dа_г"), {},
             EditDa_g->text());
        break;
    }
    case Place::Layers: {
        // The layers end with an empty line; the fill soil follows, the conductor's first.
        const TFrameP_GV* f = pFrameNap;
        const QString ro0 = f->EditRo0->text();
        o.add({});
        o.add(QStringLiteral("Грунт - наполнитель: %1.").arg(f->ComboGrunt->currentText()));
        o.add(QStringLiteral("Удельное сопротивление грунта-наполнителя: pн_0 = %1 Ом м.").arg(ro0));
        o.triple(QStringLiteral("Удельное сопротивление грунта-наполнителя"), QStringLiteral("pн_0"), ro0);
        // EditPKG goes with EditRoG and EditPKV with EditRoV. Mixing the pairs would print a
        // product that does not follow from its factors.
        stanapnorder::fillSoilLines(o, ro0, f->EditPKG->text(), f->EditRoG->text(),
                                    QStringLiteral("для горизонтального проводника"), QStringLiteral("_г"));
        stanapnorder::fillSoilLines(o, ro0, f->EditPKV->text(), f->EditRoV->text(),
                                    QStringLiteral("для вертикального электрода"), QStringLiteral("_в"));
        break;
    }
    case Place::Models:
        break;
    }
}

void TStanNapNF::orderElectrodeResistance(twomodelorder::Order& o) const
{
    const QString pe = partTexts().pev, lv = EditLv->text(), la = EditLa_v->text(), da = EditDa_v->text(),
                  t = EditT->text(), rv1 = partTexts().rv1;
    o.add(QStringLiteral("Сопротивление одного вертикального электрода:"));
    o.add(QStringLiteral("rв = pэ_в/(2*П*Lв) * [Ln(2*Lа_в/Dа_в) + 0,5*Ln((4*Tв+Lа_в)/(4*Tв-Lа_в)) + "
                         "pн_в/pэ_в*Ln(Dа_в/Dв)], Ом;"));
    // The two literals are filled separately before they are joined, so the numbering starts again
    // in the second: %5 is Tв in the first part and the result rв in the second. A placeholder
    // moved across the join would change its meaning.
    o.add(QStringLiteral("rв = %1/(2*%6*%2) * [Ln(2*%3/%4) + 0,5*Ln((4*%5+%3)/(4*%5-%3)) + ").arg(pe, lv, la, da, t, num::pi(rv1))
          + QStringLiteral("%1/%2*Ln(%3/%4)] = %5 Ом.")
                .arg(pFrameNap->EditRoV->text(), pe, da, frmSechV->designDiameterText(), rv1));
    o.triple(QStringLiteral("Сопротивление одного вертикального электрода"), QStringLiteral("rв"), rv1);
}

void TStanNapNF::orderConductorFormula(twomodelorder::SumTexts& t) const
{
    // Index 0 divides by the conductor's own length Lг, any other choice by the fill's length
    // Lа_г. The logarithms use Lа_г and Dа_г in both cases.
    const bool byConductor = cmbFormula->currentIndex() == 0;
    const QString la = EditLa_g->text(), da = EditDa_g->text();
    t.rgFormula = QStringLiteral("rг = pэ_г/(2*П*%1) * [Ln(2*Lа_г/Dа_г) + Ln((Lа_г+Корень(Lа_г*Lа_г+16*To*To))/(4*To)) + "
                                 "pн_г/pэ_г*Ln(Dа_г/Dг)], Ом;")
                      .arg(byConductor ? QStringLiteral("Lг") : QStringLiteral("Lа_г"));
    // The shared line fills %1 ρэ_г, %2 the length, %3 Dг, %4 To, %5 rг and %6 π.
    t.rgNumbers = QStringLiteral("rг = %1/(2*%6*%2) * [Ln(2*") + la + u'/' + da + QStringLiteral(") + Ln((") + la
                  + QStringLiteral("+Корень(") + la + u'*' + la + QStringLiteral("+16*%4*%4))/(4*%4)) + ")
                  + pFrameNap->EditRoG->text() + QStringLiteral("/%1*Ln(") + da + QStringLiteral("/%3)] = %5 Ом.");
    // The number line must divide by the same length as the symbol line above it. With the first
    // formula lg stays as the caller set it.
    if (!byConductor) t.lg = la;
}

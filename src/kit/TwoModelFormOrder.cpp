// The parts of the calculation order the forms of TTwoModelForm write alike: the two models'
// derivations and the sums from the utilisation coefficients to Rо.
#include "TwoModelForm.h"

#include "EUFrame.h"
#include "NumText.h"
#include "SechFrame.h"
#include "TwoModelOrder.h"
#include "WordReportParagraphs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

void TTwoModelForm::WriteOrderModels(twomodelorder::Order& o, const twomodelorder::Words& w, bool withConductor) const
{
    const QString lv = EditLv->text(), t = EditGlub->text(), lg = EditLg->text();
    const layers::LayerRows rowsV = Layers->rows(TLayerGridPair::V), rowsG = Layers->rows(TLayerGridPair::G);
    const layers::ModelSettings vs = layers::vertSettings(), gs = layers::gorSettings();
    if (modelV_.realLayers) {
        o.add(QStringLiteral("Двухслойный грунт %1 не приводится к двухслойной модели земли.").arg(w.forV));
        twomodelorder::ratioLines(o, true, true, EditPe1_v->text(), EditPe2_v->text(), EditPe1_Pe2_v->text(),
                                  QStringLiteral("%1 = %2/%3 = %4.").arg(w.realDepth, EditHe1_v->text(), lv, EditH_T_L_v->text()),
                                  EditH_T_L_v->text(), EditPe_Pe2_v->text(), EditPe_v->text(), w);
    } else {
        twomodelorder::modelLines(o, modelV_, rowsV, true, num::general(vs.kHras), lv, {}, 0, w);
        if (EditPe1_v->text() != EditPe2_v->text())
            twomodelorder::ratioLines(o, true, false, EditPe1_v->text(), EditPe2_v->text(), EditPe1_Pe2_v->text(),
                                      QStringLiteral("H1э_в/Lв = %1/%2 = %3.").arg(EditHe1_v->text(), lv, EditH_T_L_v->text()),
                                      EditH_T_L_v->text(), EditPe_Pe2_v->text(), EditPe_v->text(), w);
    }
    if (!withConductor) return;
    o.add({});
    twomodelorder::modelLines(o, modelG_, rowsG, false, num::general(gs.kHras), lg, t, gs.hMax, w);
    if (EditPe1_g->text() != EditPe2_g->text())
        twomodelorder::ratioLines(o, false, false, EditPe1_g->text(), EditPe2_g->text(), EditPe1_Pe2_g->text(),
                                  QStringLiteral("(H1э_г-%1)/Lг = (%2-%3)/%4 = %5.")
                                      .arg(w.t, EditHe1_g->text(), t, lg, EditH_T_L_g->text()),
                                  EditH_T_L_g->text(), EditPe_Pe2_g->text(), EditPe_g->text(), w);
}

void TTwoModelForm::WriteOrderSums(twomodelorder::Order& o, const OrderSumWords& w, bool withConductor)
{
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text(), t = EditGlub->text(), lg = EditLg->text();
    const QString rv1 = EditRV1->text(), kiv = EditKIV->text(), rv = EditRV->text();
    const QString rg1 = EditRG1->text(), kig = EditKIG->text(), rg = EditRG->text(), r = EditVS1->text();
    o.add({});
    o.add(QStringLiteral("Коэффициент использования %1:").arg(w.all));
    o.add(QStringLiteral("Kив = F(Nв; s/Lв) = F(%1; %2/%3) = %4.").arg(nv, s, lv, kiv));
    o.triple(QStringLiteral("Коэффициент использования %1").arg(w.all), QStringLiteral("Kив"), kiv);
    o.add({});
    o.add(QStringLiteral("Общее сопротивление %1:").arg(w.all));
    o.add(QStringLiteral("Rв = rв / (Nв * Kив), Ом;"));
    o.add(QStringLiteral("Rв = %1 / (%2 * %3) = %4 Ом.").arg(rv1, nv, kiv, rv));
    o.triple(QStringLiteral("Общее сопротивление %1").arg(w.all), QStringLiteral("Rв"), rv);
    if (withConductor) {
        o.add({});
        o.add(QStringLiteral("Сопротивление только горизонтального проводника:"));
        o.add(w.rgFormula);
        o.add(QString(w.rgNumbers).arg(EditPe_g->text(), lg, frmSechG->designDiameterText(), t, rg1));
        o.triple(QStringLiteral("Сопротивление только горизонтального проводника"), QStringLiteral("rг"), rg1);
        o.add({});
        o.add(QStringLiteral("Коэффициент использования горизонтального проводника:"));
        o.add(QStringLiteral("Kиг = F(Nв; s/Lв) = F(%1; %2/%3) = %4.").arg(nv, s, lv, kig));
        o.triple(QStringLiteral("Коэффициент использования горизонтального проводника"), QStringLiteral("Kиг"), kig);
        o.add({});
        const QString rgTitle = QStringLiteral("Сопротивление горизонтального проводника c учетом влияния %1").arg(w.all);
        o.add(rgTitle + u':');
        o.add(QStringLiteral("Rг = rг / Kиг, Ом;"));
        o.add(QStringLiteral("Rг = %1 / %2 = %3 Ом.").arg(rg1, kig, rg));
        o.triple(rgTitle, QStringLiteral("Rг"), rg);
    }
    o.add({});
    o.add(QStringLiteral("Общее сопротивление сложного заземлителя:"));
    if (withConductor) {
        o.add(QStringLiteral("Rо = Rв*Rг / (Rв +Rг), Ом;"));
        o.add(QStringLiteral("Rо = %1*%2 / (%1+%2) = %3 Ом.").arg(rv, rg, r));
    } else {
        o.add(QStringLiteral("Rо = Rв, Ом;"));
        o.add(QStringLiteral("Rо = %1 Ом.").arg(r));
    }
    o.triple(QStringLiteral("Общее сопротивление сложного заземлителя"), QStringLiteral("Rо"), r);
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(InstallationTexts::fromFrame(frmEU1), QStringLiteral("сложный заземлитель"), QStringLiteral("Rо"),
                            num::parseOr(r, 0), o.lines);
    Memo1->setPlainText(o.lines.join(u'\n'));
    MemoParamList = o.params;
}

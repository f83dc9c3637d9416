// The calculation order of the electrolytic electrodes (Memo1 and the viewer's parameters).
#include "HakVertU.h"

#include "EUFrame.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "TwoModelOrder.h"
#include "WordReportParagraphs.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

const twomodelorder::Words& hakVertOrderWords()
{
    static const twomodelorder::Words w{QStringLiteral("для вертикального электрода"), QStringLiteral("вертикального электрода"),
                                        QStringLiteral("To"), QStringLiteral("Тo"), QStringLiteral("H1/Lв"),
                                        QStringLiteral("(H1-To)/Lв")};
    return w;
}

}  // namespace

void THakVertF::WriteCalculationOrder()
{
    twomodelorder::Order o;
    const InstallationTexts eu = InstallationTexts::fromFrame(frmEU1);
    o.add(QStringLiteral("Вертикальные электролитические электроды компании \"Хакель Рос\" в многослойной земле."));
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(eu, o.lines);
    o.add({});

    // The electrodes.
    const QString dv = EditDv->text(), lv = EditLv->text(), c = EditC->text(), nv = SpinNV->text(), s = EditRasV->text();
    o.add(QStringLiteral("Параметры вертикальных электролитических электродов."));
    o.add(QStringLiteral("Шифр вертикального электрода: %1.").arg(cmbShifrElektrod->currentText()));
    o.add(QStringLiteral("Материал вертикального электрода: %1.").arg(EditMaterialElektrod->text()));
    o.add(QStringLiteral("Диаметр вертикального электрода: Dв = %1 м.").arg(dv));
    o.triple(QStringLiteral("Диаметр вертикального электрода"), QStringLiteral("Dв"), dv);
    o.add(QStringLiteral("Длина вертикального электрода: Lв = %1 м.").arg(lv));
    o.triple(QStringLiteral("Длина вертикального электрода"), QStringLiteral("Lв"), lv);
    o.add(QStringLiteral("Коэффициент солевой обработки: C = %1.").arg(c));
    o.triple(QStringLiteral("Коэффициент солевой обработки"), QStringLiteral("C"), c);
    o.add(QStringLiteral("Количество вертикальных электродов: Nв = %1 шт.").arg(nv));
    o.triple(QStringLiteral("Количество вертикальных электродов"), QStringLiteral("Nв"), nv);
    o.add(QStringLiteral("Расстояние между вертикальными электродами: s = %1 м.").arg(s));
    o.triple(QStringLiteral("Расстояние между вертикальными электродами"), QStringLiteral("s"), s);
    const QString placement = ComboRazm->currentText();
    o.add(QStringLiteral("Порядок размещения вертикальных электродов: %1.").arg(placement));
    const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
    const QString b = QString::number(size.b), a = QString::number(size.a);
    if (placement == stand::Rows) {
        o.add(QStringLiteral("Количество электродов в одном ряду: b = %1 шт.").arg(b));
        o.triple(QStringLiteral("Количество электродов в одном ряду"), QStringLiteral("b"), b);
        o.add(QStringLiteral("Количество рядов электродов: a = %1 шт.").arg(a));
        o.triple(QStringLiteral("Количество рядов электродов"), QStringLiteral("a"), a);
    }
    o.add({});

    // The conductor.
    const QString t = EditGlub->text(), lg = EditLg->text();
    const QString construct = frmSechG->cmbSech->currentText(), sizeText = frmSechG->cmbDiam->currentText();
    o.add(QStringLiteral("Параметры горизонтального проводника."));
    o.add(QStringLiteral("Конструкция горизонтального проводника: %1.").arg(construct));
    twomodelorder::conductorLines(o, construct, sizeText, frmSechG->EditDiam->text());
    if (placement == stand::Row)
        o.add(QStringLiteral("Длина горизонтального проводника: Lг = (Nв - 1) * s = (%1 - 1) * %2 = %3 м.").arg(nv, s, lg));
    else if (placement == stand::Contour)
        o.add(QStringLiteral("Длина горизонтального проводника: Lг = Nв * s = %1 * %2 = %3 м.").arg(nv, s, lg));
    else
        o.add(QStringLiteral("Длина горизонтального проводника: Lг = [(b-1)*a + (a-1)*b] * s = [(%1-1)*%2 + (%2-1)*%1] * %3 = %4 м.")
                  .arg(b, a, s, lg));
    o.triple(QStringLiteral("Длина горизонтального проводника"), QStringLiteral("Lг"), lg);
    o.add(QStringLiteral("Глубина заложения горизонтального проводника: To = %1 м.").arg(t));
    o.triple(QStringLiteral("Глубина заложения горизонтального проводника"), QStringLiteral("To"), t);
    o.add({});

    // The layers.
    o.add(QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства."));
    const layers::LayerRows rowsV = Layers->rows(TLayerGridPair::V), rowsG = Layers->rows(TLayerGridPair::G);
    twomodelorder::layerLines(o, rowsV, rowsG, hakVertOrderWords(), true);
    o.add({});

    // The fill.
    const QString ro0n = pFrameNap->EditRo0->text(), kpn = pFrameNap->EditPKV->text(), ron = pFrameNap->EditRo->text();
    const QString da = EditDa_v->text(), dl = Edit_dLv->text();
    o.add(QStringLiteral("Грунт - наполнитель для вертикального электрода: %1.").arg(pFrameNap->ComboGrunt->currentText()));
    o.add(QStringLiteral("Диаметр наполнителя для вертикального электрода: Dа_в = %1 м.").arg(da));
    o.triple(QStringLiteral("Диаметр наполнителя для вертикального электрода"), QStringLiteral("Dа_в"), da);
    o.add(QStringLiteral("Разность полудлин наполнителя и вертикального электрода: dL_в = %1 м.").arg(dl));
    o.triple(QStringLiteral("Разность полудлин наполнителя и вертикального электрода"), QStringLiteral("dL_в"), dl);
    const QString fillTitle = QStringLiteral("Удельное сопротивление грунта-наполнителя для вертикального электрода");
    if (kpn != u"1") {
        o.add(QStringLiteral("%1: pн_в0 = %2 Ом м.").arg(fillTitle, ro0n));
        o.triple(fillTitle, QStringLiteral("pн_в0"), ro0n);
        o.add(QStringLiteral("Поправочный коэффициент грунта-наполнителя для вертикального электрода: Kпн_в = %1.").arg(kpn));
        o.triple(QStringLiteral("Поправочный коэффициент грунта-наполнителя для вертикального электрода"), QStringLiteral("Kпн_в"), kpn);
        o.add(fillTitle + QStringLiteral(" с учетом поправочного коэффициента:"));
        o.add(QStringLiteral("pн_в = pн_в0*Kпн_в = %1*%2 = %3 Ом м.").arg(ro0n, kpn, ron));
        o.triple(fillTitle + QStringLiteral(" с учетом поправочного коэффициента"), QStringLiteral("pн_в"), ron);
    } else {
        o.add(QStringLiteral("%1: pн_в = %2 Ом м.").arg(fillTitle, ro0n));
        o.triple(fillTitle, QStringLiteral("pн_в"), ro0n);
    }
    o.add({});

    // The electrodes' model.
    const twomodelorder::Words& w = hakVertOrderWords();
    const layers::ModelSettings vs = layers::vertSettings(), gs = layers::gorSettings();
    if (modelV_.realLayers) {
        o.add(QStringLiteral("Двухслойный грунт для вертикального электрода не приводится к двухслойной модели земли."));
        twomodelorder::ratioLines(o, true, true, EditPe1_v->text(), EditPe2_v->text(), EditPe1_Pe2_v->text(),
                                  QStringLiteral("H1/Lв = %1/%2 = %3.").arg(EditHe1_v->text(), lv, EditH_T_L_v->text()),
                                  EditH_T_L_v->text(), EditPe_Pe2_v->text(), EditPe_v->text(), w);
    } else {
        twomodelorder::modelLines(o, modelV_, rowsV, true, num::general(vs.kHras), lv, {}, 0, w);
        if (EditPe1_v->text() != EditPe2_v->text())
            twomodelorder::ratioLines(o, true, false, EditPe1_v->text(), EditPe2_v->text(), EditPe1_Pe2_v->text(),
                                      QStringLiteral("H1э_в/Lв = %1/%2 = %3.").arg(EditHe1_v->text(), lv, EditH_T_L_v->text()),
                                      EditH_T_L_v->text(), EditPe_Pe2_v->text(), EditPe_v->text(), w);
    }

    // The conductor's model.
    o.add({});
    twomodelorder::modelLines(o, modelG_, rowsG, false, num::general(gs.kHras), lg, t, gs.hMax, w);
    if (EditPe1_g->text() != EditPe2_g->text())
        twomodelorder::ratioLines(o, false, false, EditPe1_g->text(), EditPe2_g->text(), EditPe1_Pe2_g->text(),
                                  QStringLiteral("(H1э_г-To)/Lг = (%1-%2)/%3 = %4.").arg(EditHe1_g->text(), t, lg, EditH_T_L_g->text()),
                                  EditH_T_L_g->text(), EditPe_Pe2_g->text(), EditPe_g->text(), w);

    // The resistances.
    const QString pev = EditPe_v->text(), rv1 = EditRV1->text();
    o.add({});
    o.add(QStringLiteral("Сопротивление одного вертикального электрода:"));
    if (rdgFormulaRv->itemIndex() == 1) {
        o.add(QStringLiteral("rв = C/(2*П*Lв) * [ pн_в*Ln(4*Lв/Dв) + 0,5*(рэ_в-рн_в)*Ln((Корень(Lв*Lв+Dа_в*Dа_в/4)+Lв)/"
                             "(Корень(Lв*Lв+Dа_в*Dа_в/4)-Lв)) ], Ом;"));
        o.add(QStringLiteral("rв = %1/(2*3,14*%2) * [ %3*Ln(4*%2/%4) + 0,5*(%5-%3)*Ln((Корень(%2*%2+%6*%6/4)+%2)/"
                             "(Корень(%2*%2+%6*%6/4)-%2)) ]  = %7 Ом.")
                  .arg(c, lv, ron, dv, pev, da, rv1));
    } else {
        o.add(QStringLiteral("rв = C/(2*П*Lв) * [ pэ_в*(Ln(8*Lв/Dа_в)-1) + pн_в*(Ln(8*Lв/Dв)-1) - pн_в*(Ln(8*Lв/Dа_в)-1) ], Ом;"));
        o.add(QStringLiteral("rв = %1/(2*3,14*%2) * [ %3*(Ln(8*%2/%4)-1) + %5*(Ln(8*%2/%6)-1) - %5*(Ln(8*%2/%4)-1) ] = %7 Ом.")
                  .arg(c, lv, pev, da, ron, dv, rv1));
    }
    o.triple(QStringLiteral("Сопротивление одного вертикального электрода"), QStringLiteral("rв"), rv1);
    o.add({});
    o.add(QStringLiteral("Коэффициент использования вертикальных электродов:"));
    o.add(QStringLiteral("Kив = F(Nв; s/Lв) = F(%1; %2/%3) = %4.").arg(nv, s, lv, EditKIV->text()));
    o.triple(QStringLiteral("Коэффициент использования вертикальных электродов"), QStringLiteral("Kив"), EditKIV->text());
    o.add({});
    o.add(QStringLiteral("Общее сопротивление вертикальных электродов:"));
    o.add(QStringLiteral("Rв = rв / (Nв * Kив), Ом;"));
    o.add(QStringLiteral("Rв = %1 / (%2 * %3) = %4 Ом.").arg(rv1, nv, EditKIV->text(), EditRV->text()));
    o.triple(QStringLiteral("Общее сопротивление вертикальных электродов"), QStringLiteral("Rв"), EditRV->text());
    o.add({});
    o.add(QStringLiteral("Сопротивление только горизонтального проводника:"));
    o.add(QStringLiteral("rг = pэ_г/(2*П*Lг) * Ln[Lг*Lг/(Dг*To)], Ом;"));
    o.add(QStringLiteral("rг = %1/(2*3,14*%2) * Ln[%2*%2/(%3*%4)] = %5 Ом.")
              .arg(EditPe_g->text(), lg, frmSechG->designDiameterText(), t, EditRG1->text()));
    o.triple(QStringLiteral("Сопротивление только горизонтального проводника"), QStringLiteral("rг"), EditRG1->text());
    o.add({});
    o.add(QStringLiteral("Коэффициент использования горизонтального проводника:"));
    o.add(QStringLiteral("Kиг = F(Nв; s/Lв) = F(%1; %2/%3) = %4.").arg(nv, s, lv, EditKIG->text()));
    o.triple(QStringLiteral("Коэффициент использования горизонтального проводника"), QStringLiteral("Kиг"), EditKIG->text());
    o.add({});
    o.add(QStringLiteral("Сопротивление горизонтального проводника c учетом влияния вертикальных электродов:"));
    o.add(QStringLiteral("Rг = rг / Kиг, Ом;"));
    o.add(QStringLiteral("Rг = %1 / %2 = %3 Ом.").arg(EditRG1->text(), EditKIG->text(), EditRG->text()));
    o.triple(QStringLiteral("Сопротивление горизонтального проводника c учетом влияния вертикальных электродов"),
             QStringLiteral("Rг"), EditRG->text());
    o.add({});
    o.add(QStringLiteral("Общее сопротивление сложного заземлителя:"));
    o.add(QStringLiteral("Rо = Rв*Rг / (Rв +Rг), Ом;"));
    o.add(QStringLiteral("Rо = %1*%2 / (%1+%2) = %3 Ом.").arg(EditRV->text(), EditRG->text(), EditVS1->text()));
    o.triple(QStringLiteral("Общее сопротивление сложного заземлителя"), QStringLiteral("Rо"), EditVS1->text());
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(eu, QStringLiteral("сложный заземлитель"), QStringLiteral("Rо"), num::parseOr(EditVS1->text(), 0),
                            o.lines);
    Memo1->setPlainText(o.lines.join(u'\n'));
    MemoParamList = o.params;
}

// The calculation order of the standard device in multi-layer soil (Memo1 and the viewer's
// triples): the device, its electrodes and conductor, the layers, the two models told from
// the reductions' step records, the resistances and the verdict. Both variants write it; the
// device with fill adds its lines at the places of the hook.
#include "StandNBase.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "SechFrame.h"
#include "SechOrder.h"
#include "TwoModelOrder.h"
#include "WordReportParagraphs.h"
#include "NumText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <utility>

namespace standnorder {

// The two sets differ in the depth's symbol and in the ratio that picks the model: with tops at To
// it is the part of the first layer below the tops that counts, (H1_в-To)/Lв, otherwise the whole
// layer, H1_в/Lв. Both are static, so the returned reference stays valid.
const twomodelorder::Words& words(bool tops)
{
    static const twomodelorder::Words topsWords{QStringLiteral("для вертикального электрода"),
                                                QStringLiteral("вертикального электрода"), QStringLiteral("To"),
                                                QStringLiteral("Тo"), QStringLiteral("(H1_в-To)/Lв"),
                                                QStringLiteral("(H1_в-To)/Lв")};
    static const twomodelorder::Words surfaceWords{QStringLiteral("для вертикального электрода"),
                                                   QStringLiteral("вертикального электрода"), QStringLiteral("T"),
                                                   QStringLiteral("Т"), QStringLiteral("H1_в/Lв"), QStringLiteral("H1_в/Lв")};
    return tops ? topsWords : surfaceWords;
}

// The construction lines of a frame with their triples (the factor of the design diameter
// with the Latin B).
void sechLines(twomodelorder::Order& o, const TfrmSech* f, const QString& whose, const QString& symbol)
{
    SechOrderWords w;
    w.factor = QStringLiteral("B");
    // The frame's routine records its triple in the viewer's list; it goes into this order's.
    QStringList kept = std::exchange(MemoParamList, {});
    // The list is emptied before this call, so afterwards it holds this frame's triples alone and
    // they can be appended to the order as they are. The earlier content is put back next, which
    // leaves the shared list unchanged for the caller.
    WriteSechOrder(o.lines, f, whose, symbol, w);
    o.params << MemoParamList;
    MemoParamList = std::move(kept);
}

}  // namespace standnorder

DeviceParts TStandNBase::partTexts() const
{
    // The order of the six fields is fixed by ShownDeviceParts: resistances of the electrodes,
    // then of the conductor, then the two equivalent resistivities. The order and the reports both
    // take these values from here, so they quote the same texts.
    return ShownDeviceParts({EditRV1, EditRV, EditRG1, EditRG, EditPe_v, EditPe_g});
}

twomodelorder::ModelSections TStandNBase::modelSections() const
{
    const auto texts = [](const TModelFields& f) -> twomodelorder::ModelTexts {
        // The eight texts fill ModelTexts by position, so this order must follow the order of its
        // members; two swapped fields would still compile.
        return {f.EditHe1->text(),     f.EditHe2->text(),   f.EditPe1->text(),    f.EditPe2->text(),
                f.EditPe1_Pe2->text(), f.EditH_T_L->text(), f.EditPe_Pe2->text(), f.EditPe->text()};
    };
    const DeviceParts parts = partTexts();
    twomodelorder::ModelSections ms;
    // The step records are passed by pointer, not copied. The result must be used while the form
    // exists and before a new reduction changes them.
    ms.v = &shownV_;
    ms.g = &shownG_;
    ms.rowsV = Layers->rows(TLayerGridPair::V);
    ms.rowsG = Layers->rows(TLayerGridPair::G);
    ms.fv = twomodelorder::writtenTexts(shownV_, texts(modelV), parts.pev);
    ms.fg = twomodelorder::writtenTexts(shownG_, texts(modelG), parts.peg);
    ms.lv = EditLv->text();
    ms.depth = EditGlub->text();
    ms.lg = EditLg->text();
    // The top is filled in for electrodes starting at To; the surface variant leaves it as
    // constructed, although depth is set for both.
    if (tops()) ms.top = EditGlub->text();
    return ms;
}

void TStandNBase::FillCalcOrder()
{
    // The whole order is collected locally and then replaces both the memo's text and the viewer's
    // list, so neither keeps lines of an earlier calculation. The assignment to the list has to
    // come last, because sechLines borrows that list while the order is being written.
    twomodelorder::Order o;
    WriteCalcOrder(o);
    Memo1->setPlainText(o.lines.join(u'\n'));
    MemoParamList = o.params;
}

void TStandNBase::WriteCalcOrder(twomodelorder::Order& o) const
{
    // One check box governs both ends of the order: the installation paragraph after the title and
    // the verdict after the resistances.
    const bool include = frmEU1->chkInclude->isChecked();
    const twomodelorder::Words& w = standnorder::words(tops());
    // All figures are the texts of the fields, not numbers formatted anew, so the order repeats
    // exactly what the form shows.
    const QString to = EditGlub->text(), lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text(),
                  lg = EditLg->text();
    o.add(orderTitle());
    if (include) MemoWriteInstallationParagraph(InstallationTexts::fromFrame(frmEU1), o.lines);
    o.add({});
    if (tops()) {
        o.add(QStringLiteral("Глубина заложения заземляющего устройства: To = %1 м.").arg(to));
        o.triple(QStringLiteral("Глубина заложения заземляющего устройства"), QStringLiteral("To"), to);
        o.add({});
    }

    o.add(QStringLiteral("Параметры вертикальных электродов."));
    o.add(QStringLiteral("Конструкция вертикального электрода: %1.").arg(frmSechV->cmbSech->currentText()));
    standnorder::sechLines(o, frmSechV, QStringLiteral("вертикального электрода"), QStringLiteral("Dв"));
    o.add(QStringLiteral("Длина вертикального электрода: Lв = %1 м.").arg(lv));
    o.triple(QStringLiteral("Длина вертикального электрода"), QStringLiteral("Lв"), lv);
    if (tops()) {
        const QString title = QStringLiteral("Расстояние от поверхности земли до середины вертикального электрода");
        // For To = 0.7 and Lв = 3 this reads 0.7+3 / 2 = 2.2 m. The result is taken from EditT,
        // not computed here, so that field must be up to date. The same middle depth enters the
        // formula of rв below.
        o.add(QStringLiteral("%1: Tв = To + Lв/2 = %2+%3 / 2 = %4 м.").arg(title, to, lv, EditT->text()));
        o.triple(title, QStringLiteral("Tв"), EditT->text());
    }
    o.add(QStringLiteral("Количество вертикальных электродов: Nв = %1 шт.").arg(nv));
    o.triple(QStringLiteral("Количество вертикальных электродов"), QStringLiteral("Nв"), nv);
    o.add(QStringLiteral("Расстояние между вертикальными электродами: s = %1 м.").arg(s));
    o.triple(QStringLiteral("Расстояние между вертикальными электродами"), QStringLiteral("s"), s);
    o.add(QStringLiteral("Порядок размещения вертикальных электродов: %1.").arg(layout()));
    twomodelorder::rowSizeLines(o, layout(), rowSize(), QStringLiteral("электродов"));
    // The hook adds lines to the open section, so it stands before the empty line that closes it.
    // The calls for the conductor and the layers follow the same pattern.
    orderExtra(o, Place::Electrodes);
    o.add({});

    o.add(QStringLiteral("Параметры горизонтального проводника."));
    o.add(QStringLiteral("Конструкция горизонтального проводника: %1.").arg(frmSechG->cmbSech->currentText()));
    standnorder::sechLines(o, frmSechG, QStringLiteral("горизонтального проводника"), QStringLiteral("Dг"));
    // In the surface variant the depth belongs to the conductor alone, so it is told here as T;
    // the other variant has already given it at the head of the order as To for the whole device.
    if (!tops()) {
        o.add(QStringLiteral("Глубина заложения горизонтального проводника: T = %1 м.").arg(to));
        o.triple(QStringLiteral("Глубина заложения горизонтального проводника"), QStringLiteral("T"), to);
    }
    twomodelorder::conductorLengthLines(o, layout(), rowSize(), nv, s, lg);
    orderExtra(o, Place::Conductor);
    o.add({});

    o.add(QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства."));
    const layers::LayerRows rowsV = Layers->rows(TLayerGridPair::V), rowsG = Layers->rows(TLayerGridPair::G);
    twomodelorder::layerLines(o, rowsV, rowsG, w, true);
    orderExtra(o, Place::Layers);
    o.add({});

    // The call writes the sections of both models; its result only decides about the closing empty
    // line.
    const bool ratios = twomodelorder::modelSections(o, modelSections(), w);
    // The conductor's section ends with an empty line where it ends with ρэ_г.
    if (ratios || shownG_.steps.inLayer1 || shownG_.steps.upperToDepth) o.add({});
    orderExtra(o, Place::Models);

    orderElectrodeResistance(o);
    const QString rv1 = partTexts().rv1;
    const QString depthSymbol = tops() ? QStringLiteral("To") : QStringLiteral("T");
    // The texts fill SumTexts by position. The first formula gets its depth symbol at once, while
    // the second is passed on with its placeholders still open. In it %6 stands for pi, out of
    // sequence with the places around it.
    twomodelorder::SumTexts sum{QStringLiteral("вертикальных электродов"),
                                QStringLiteral("rг = pэ_г/(2*П*Lг) * Ln[Lг**2/(Dг*%1)], Ом;").arg(depthSymbol),
                                QStringLiteral("rг = %1/(2*%6*%2) * Ln[%2**2/(%3*%4)] = %5 Ом."), lv, nv, s, to, lg,
                                frmSechG->designDiameterText(), partTexts().peg, rv1, EditKIV->text(), partTexts().rv,
                                partTexts().rg1, EditKIG->text(), partTexts().rg, EditVS1->text()};
    // The hook receives the texts after they are complete and before sumLines writes them, so this
    // is the one moment at which another formula for the conductor can take effect.
    orderConductorFormula(sum);
    twomodelorder::sumLines(o, sum, true);
    if (include)
        MemoWriteConclusion(InstallationTexts::fromFrame(frmEU1), QStringLiteral("сложный заземлитель"), QStringLiteral("Rо"),
                            num::parseOr(EditVS1->text(), 0), o.lines);
}

void TStandNBase::orderElectrodeResistance(twomodelorder::Order& o) const
{
    const QString dv = frmSechV->designDiameterText(), pev = partTexts().pev, rv1 = partTexts().rv1,
                  lv = EditLv->text();
    o.add(QStringLiteral("Сопротивление одного вертикального электрода:"));
    if (tops()) {
        const QString t = EditT->text();
        o.add(QStringLiteral("rв = pэ_в/(2*П*Lв) * [Ln(2*Lв/Dв)+1/2*Ln((4*Tв+Lв)/(4*Tв-Lв))], Ом;"));
        // With pэ_в = 100, Lв = 3, Dв = 0.05 and Tв = 2.2 the line describes 100/(2*3.14*3) *
        // [Ln(120) + 1/2*Ln(11.8/5.8)], about 27.3 Ohm. As Tв = To + Lв/2, the denominator 4*Tв-Lв
        // equals 4*To+Lв and stays positive.
        o.add(QStringLiteral("rв = %1/(2*%6*%2) * [Ln(2*%2/%3)+1/2*Ln((4*%4+%2)/(4*%4-%2))] = %5 Ом.")
                  .arg(pev, lv, dv, t, rv1, num::pi(rv1)));
    } else {
        // For electrodes from the surface the depth term is gone and the factor under the
        // logarithm is 4 instead of 2. With the same figures this gives about 29.1 Ohm.
        o.add(QStringLiteral("rв = pэ_в/(2*П*Lв) * Ln(4*Lв/Dв), Ом;"));
        o.add(QStringLiteral("rв = %1/(2*%5*%2) * Ln(4*%2/%3) = %4 Ом.").arg(pev, lv, dv, rv1, num::pi(rv1)));
    }
    o.triple(QStringLiteral("Сопротивление одного вертикального электрода"), QStringLiteral("rв"), rv1);
}

// The calculation order of the electrolytic electrodes (Memo1 and the viewer's parameters).
#include "HakVertU.h"

#include "EUFrame.h"
#include "FormWidgets.h"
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

// The static is built on the first call and returned by reference, so the layer lines and the
// models get the same wording for the electrode. The two spellings of To look alike but are
// different strings: the second begins with a Cyrillic Т.
const twomodelorder::Words& hakVertOrderWords()
{
    static const twomodelorder::Words w{QStringLiteral("для вертикального электрода"), QStringLiteral("вертикального электрода"),
                                        QStringLiteral("To"), QStringLiteral("Тo"), QStringLiteral("H1/Lв"),
                                        QStringLiteral("(H1-To)/Lв")};
    return w;
}

}  // namespace

// Builds the text top to bottom in a local Order: inputs, layers, fill, models, resistances.
// Values go in as the text the fields hold, unparsed, so digits and decimal sign appear as typed.
// The resistances are not computed here but fetched as ready texts. WriteOrderSums is the last
// call to receive o.
void THakVertF::WriteCalculationOrder()
{
    twomodelorder::Order o;
    const InstallationTexts eu = InstallationTexts::fromFrame(frmEU1);
    o.add(QStringLiteral("Вертикальные электролитические электроды компании \"Хакель Рос\" в многослойной земле."));
    // The paragraph is appended straight to o.lines. The empty line after it is added whether or
    // not the paragraph is included.
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(eu, o.lines);
    o.add({});

    // The electrodes.
    const QString dv = EditDv->text(), lv = EditLv->text(), c = EditC->text(), nv = SpinNV->text(), s = EditRasV->text();
    o.add(QStringLiteral("Параметры вертикальных электролитических электродов."));
    o.add(QStringLiteral("Шифр вертикального электрода: %1.").arg(cmbShifrElektrod->currentText()));
    o.add(QStringLiteral("Материал вертикального электрода: %1.").arg(EditMaterialElektrod->text()));
    o.add(QStringLiteral("Диаметр вертикального электрода: Dв = %1 м.").arg(dv));
    // A numeric input gets a readable line and a triple of name, symbol and value; the code,
    // material, placement and soil name get a line alone. The symbol in the triple has to stay
    // equal to the one in the line above it.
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
    // The parsed size serves twice: for the row lines here and for the conductor's length further
    // down.
    const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
    twomodelorder::rowSizeLines(o, placement, size, QStringLiteral("электродов"));
    o.add({});

    // The conductor.
    const QString t = EditGlub->text(), lg = EditLg->text();
    const QString construct = frmSechG->cmbSech->currentText(), sizeText = frmSechG->cmbDiam->currentText();
    o.add(QStringLiteral("Параметры горизонтального проводника."));
    o.add(QStringLiteral("Конструкция горизонтального проводника: %1.").arg(construct));
    twomodelorder::conductorLines(o, construct, sizeText, frmSechG->EditDiam->text());
    twomodelorder::conductorLengthLines(o, placement, size, nv, s, lg);
    o.add(QStringLiteral("Глубина заложения горизонтального проводника: To = %1 м.").arg(t));
    o.triple(QStringLiteral("Глубина заложения горизонтального проводника"), QStringLiteral("To"), t);
    o.add({});

    // The layers.
    o.add(QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства."));
    // The vertical electrode's rows come first and the conductor's second.
    twomodelorder::layerLines(o, Layers->rows(TLayerGridPair::V), Layers->rows(TLayerGridPair::G), hakVertOrderWords(), true);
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
    // The comparison is on text, so "1,0" takes the long form although it equals one. With "1" the
    // initial value is printed directly as pн_в; otherwise it is printed as pн_в0, followed by the
    // coefficient and the product, which is read from the frame and not multiplied here.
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

    // The models.
    WriteOrderModels(o, hakVertOrderWords(), true);

    // The resistances.
    const QString pev = partTexts().pev, rv1 = partTexts().rv1;
    o.add({});
    o.add(QStringLiteral("Сопротивление одного вертикального электрода:"));
    // Index 1 picks the formula with the roots; any other index falls to the else branch.
    // WriteReport tests the same index, so the two must change together.
    if (rdgFormulaRv->itemIndex() == 1) {
        // For a thin filler the half logarithm approaches Ln(4*Lв/Dа_в): with Lв = 3 and Dа_в =
        // 0,2 the root is about 3,00167, the ratio about 3602, and half its logarithm 4,095
        // against Ln(60) = 4,094.
        o.add(QStringLiteral("rв = C/(2*П*Lв) * [ pн_в*Ln(4*Lв/Dв) + 0,5*(рэ_в-рн_в)*Ln((Корень(Lв*Lв+Dа_в*Dа_в/4)+Lв)/"
                             "(Корень(Lв*Lв+Dа_в*Dа_в/4)-Lв)) ], Ом;"));
        // The argument list follows the marker numbers: %3 fill, %4 electrode diameter, %5
        // equivalent resistivity, %6 filler diameter. All are replaced in one call, so a value is
        // not scanned again for markers.
        o.add(QStringLiteral("rв = %1/(2*%8*%2) * [ %3*Ln(4*%2/%4) + 0,5*(%5-%3)*Ln((Корень(%2*%2+%6*%6/4)+%2)/"
                             "(Корень(%2*%2+%6*%6/4)-%2)) ]  = %7 Ом.")
                  .arg(c, lv, ron, dv, pev, da, rv1, num::pi(rv1)));
    } else {
        // When Dа_в equals Dв the two fill terms cancel and pэ_в*(Ln(8*Lв/Dв)-1) remains.
        o.add(QStringLiteral("rв = C/(2*П*Lв) * [ pэ_в*(Ln(8*Lв/Dа_в)-1) + pн_в*(Ln(8*Lв/Dв)-1) - pн_в*(Ln(8*Lв/Dа_в)-1) ], Ом;"));
        // Markers %3 to %6 stand for other values than in the branch above: equivalent
        // resistivity, filler diameter, fill, electrode diameter. The argument lists of the
        // branches cannot be exchanged.
        o.add(QStringLiteral("rв = %1/(2*%8*%2) * [ %3*(Ln(8*%2/%4)-1) + %5*(Ln(8*%2/%6)-1) - %5*(Ln(8*%2/%4)-1) ] = %7 Ом.")
                  .arg(c, lv, pev, da, ron, dv, rv1, num::pi(rv1)));
    }
    o.triple(QStringLiteral("Сопротивление одного вертикального электрода"), QStringLiteral("rв"), rv1);
    // The second template is filled by the callee, so its numbering is a contract: matched against
    // the symbolic formula, %1 is pэ_г, %2 Lг, %3 Dг, %4 To, with %5 the result and %6 the place
    // of П.
    WriteOrderSums(o,
                   {QStringLiteral("вертикальных электродов"), QStringLiteral("rг = pэ_г/(2*П*Lг) * Ln[Lг*Lг/(Dг*To)], Ом;"),
                    QStringLiteral("rг = %1/(2*%6*%2) * Ln[%2*%2/(%3*%4)] = %5 Ом.")},
                   true);
}

// The calculation order of the standard device in two-layer soil, with its triples for the
// calculation-order viewer.
#include "StandUnD.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "WordReportParagraphs.h"
#include "pFrameGV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

// A layer's coefficient and design resistivity for one kind: the coefficient's line only when
// its text is not "1".
void standDCoefficientLines(TStandBase::Order& o, const QString& layer, const QString& kind, const QString& index,
                            const QString& letter, const QString& ro0, const QString& k, const QString& ro)
{
    // Layer and kind are dropped into the middle of Russian phrases, after a noun and after "для",
    // so callers have to pass both in the genitive case.
    const QString kName = QStringLiteral("Поправочный коэффициент ") + layer + QStringLiteral(" слоя грунта для ") + kind;
    const QString roName = QStringLiteral("Удельное сопротивление ") + layer + QStringLiteral(" слоя грунта для ") + kind;
    // The letter tells the electrode from the conductor and the index tells the layer: "в" with
    // "1" gives Kпв1 and pв1. Each call needs its own pair, otherwise two triples would carry the
    // same symbol.
    const QString kSymbol = QStringLiteral("Kп") + letter + index, roSymbol = u'p' + letter + index;
    // The comparison is made on the text, not on the number, so "1,0" still counts as a
    // coefficient and gets its own line and triple.
    if (k != u"1") o.both(kName + QStringLiteral(": ") + kSymbol + QStringLiteral(" = ") + k + u'.', kName, kSymbol, k);
    o.line(roName + u':');
    // With p1 = 100, coefficient 1.5 and design value 150 this gives "pв1 = p1*Kпв1 = 100*1.5 =
    // 150 Ом м.". With coefficient "1" it gives "pв1 = p1 = 100 Ом м.", and the triple then takes
    // the measured value ro0 instead of ro.
    if (k != u"1")
        o.both(roSymbol + QStringLiteral(" = p") + index + u'*' + kSymbol + QStringLiteral(" = ") + ro0 + u'*' + k
                   + QStringLiteral(" = ") + ro + QStringLiteral(" Ом м."),
               roName, roSymbol, ro);
    else
        o.both(roSymbol + QStringLiteral(" = p") + index + QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м."), roName,
               roSymbol, ro0);
}

}  // namespace

// Builds the order from texts already standing in the form's fields and in partTexts(). The ratio
// S/Lв is the only number worked out here, so the calculation has to be up to date before the
// call, or the printed formulas and their results will not belong together.
void TStandFmD::FillCalcOrder()
{
    // Emptied before anything is added, so that no parameter from an earlier run stays in the
    // list.
    MemoParamList.clear();
    // Collects the whole order: line() adds text only, while both() adds the text together with a
    // triple of name, symbol and value. The sequence of the calls below is the sequence of the
    // printed order.
    Order o;
    // The electrode count is kept in two forms. nv is the bare number, whereas QSpinBox::text()
    // also contains any prefix or suffix set on the box.
    const QString h = EditH->text(), to = EditGlub->text(), dv = cmbDiamV->currentText(), lv = EditDlinaV->text(),
                  s = EditRasSt->text(), lg = EditDlinaG->text(), nv = QString::number(SpinNV->value()),
                  nvText = SpinNV->text();
    const QString ratioV = EditP1v_P2v->text(), ratioG = EditP1g_P2g->text();
    // The second argument of F for both utilisation factors. S = 5 and Lв = 3 give 1.667, and S =
    // 6 with Lв = 3 gives plain 2, because the pattern keeps no trailing zeros.
    const QString sLv = num::format(QStringLiteral("0.###"), num::parseOr(s, 0) / num::parseOr(lv, 1));
    // Frame 1 is the upper layer and frame 2 the lower one, matching the indexes 1 and 2 in the
    // symbols. Swapping them would exchange the layers in every line below.
    const TFrameP_GV *up = FrameP_GV1, *low = FrameP_GV2;
    const QString vertical = QStringLiteral("вертикального электрода"), conductor = QStringLiteral("горизонтального проводника");

    o.line(QStringLiteral("Стандартное заземляющее устройство в двухслойной земле."));
    // The installation paragraph goes straight into o.lines, so it adds text without adding
    // triples.
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(InstallationTexts::fromFrame(frmEU1), o.lines);
    o.line(QString());
    o.line(QStringLiteral("Грунты в месте расположения заземляющего устройства."));
    o.line(QStringLiteral("Грунт верхнего слоя земли: ") + up->ComboGrunt->currentText() + u'.');
    o.both(QStringLiteral("Мощность (толщина) верхнего слоя: H = ") + h + QStringLiteral(" м."),
           QStringLiteral("Мощность (толщина) верхнего слоя"), QStringLiteral("H"), h);
    o.both(QStringLiteral("Удельное сопротивление верхнего слоя: p1 = ") + up->EditRo0->text() + QStringLiteral(" Ом м."),
           QStringLiteral("Удельное сопротивление верхнего слоя"), QStringLiteral("p1"), up->EditRo0->text());
    // Each layer is described twice, for the electrode and for the conductor, because the two have
    // separate coefficients and design resistivities built on the same measured value.
    standDCoefficientLines(o, QStringLiteral("верхнего"), vertical, QStringLiteral("1"), QStringLiteral("в"),
                           up->EditRo0->text(), up->EditPKV->text(), up->EditRoV->text());
    standDCoefficientLines(o, QStringLiteral("верхнего"), conductor, QStringLiteral("1"), QStringLiteral("г"),
                           up->EditRo0->text(), up->EditPKG->text(), up->EditRoG->text());
    o.line(QStringLiteral("Грунт нижнего слоя: ") + low->ComboGrunt->currentText() + u'.');
    o.both(QStringLiteral("Удельное сопротивление нижнего слоя: p2 = ") + low->EditRo0->text() + QStringLiteral(" Ом м."),
           QStringLiteral("Удельное сопротивление нижнего слоя"), QStringLiteral("p2"), low->EditRo0->text());
    standDCoefficientLines(o, QStringLiteral("нижнего"), vertical, QStringLiteral("2"), QStringLiteral("в"),
                           low->EditRo0->text(), low->EditPKV->text(), low->EditRoV->text());
    standDCoefficientLines(o, QStringLiteral("нижнего"), conductor, QStringLiteral("2"), QStringLiteral("г"),
                           low->EditRo0->text(), low->EditPKG->text(), low->EditRoG->text());
    const QString ratioNameV =
        QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли для вертикального электрода");
    const QString ratioNameG =
        QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли для горизонтального проводника");
    o.line(ratioNameV + u':');
    // The ratio is taken between the design resistivities, after the coefficients, not between p1
    // and p2. The quotient itself is read from its field: 150 over 50 would stand there as 3.
    o.both(QStringLiteral("pв1/pв2 = ") + up->EditRoV->text() + u'/' + low->EditRoV->text() + QStringLiteral(" = ") + ratioV
               + u'.',
           ratioNameV, QStringLiteral("pв1/pв2"), ratioV);
    o.line(ratioNameG + u':');
    o.both(QStringLiteral("pг1/pг2 = ") + up->EditRoG->text() + u'/' + low->EditRoG->text() + QStringLiteral(" = ") + ratioG
               + u'.',
           ratioNameG, QStringLiteral("pг1/pг2"), ratioG);
    o.line(QString());
    o.both(QStringLiteral("Глубина заложения заземляющего устройства: To = ") + to + QStringLiteral(" м."),
           QStringLiteral("Глубина заложения заземляющего устройства"), QStringLiteral("To"), to);
    o.line(QString());

    o.line(QStringLiteral("Вертикальные электроды."));
    o.both(QStringLiteral("Диаметр вертикального электрода: Dв = ") + dv + QStringLiteral(" м."),
           QStringLiteral("Диаметр вертикального электрода"), QStringLiteral("Dв"), dv);
    o.both(QStringLiteral("Длина вертикального электрода: Lв = ") + lv + QStringLiteral(" м."),
           QStringLiteral("Длина вертикального электрода"), QStringLiteral("Lв"), lv);
    o.line(QStringLiteral("Коэффициент A:"));
    o.line(QStringLiteral("A = F(Dв; Lв; H; pв1/pв2);"));
    // The arguments have to keep the order of the general formula in the line above, since the
    // reader matches them by position.
    o.both(QStringLiteral("A = F(") + dv + QStringLiteral("; ") + lv + QStringLiteral("; ") + h + QStringLiteral("; ") + ratioV
               + QStringLiteral(") = ") + EditA->text() + u'.',
           QStringLiteral("Коэффициент A"), QStringLiteral("A"), EditA->text());
    o.line(QStringLiteral("Сопротивление одного вертикального электрода:"));
    o.line(QStringLiteral("rв = A * pв2, Ом;"));
    // The coefficient is multiplied by the lower layer's design resistivity. The upper layer
    // enters only through the ratio inside A. For example, A = 0.3 and pв2 = 50 give 15 Ом.
    o.both(QStringLiteral("rв = ") + EditA->text() + QStringLiteral(" * ") + low->EditRoV->text() + QStringLiteral(" = ")
               + partTexts().rv1 + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление одного вертикального электрода"), QStringLiteral("rв"), partTexts().rv1);
    o.both(QStringLiteral("Количество вертикальных электродов: Nв = ") + nv + QStringLiteral(" шт."),
           QStringLiteral("Количество вертикальных электродов"), QStringLiteral("Nв"), nv);
    o.both(QStringLiteral("Расстояние между вертикальными электродами: S = ") + s + QStringLiteral(" м."),
           QStringLiteral("Расстояние между вертикальными электродами"), QStringLiteral("S"), s);
    // Called at this point so that the layout lines come after the count and spacing and before
    // the utilisation factor.
    orderLayout(o);
    o.line(QStringLiteral("Коэффициент использования вертикальных электродов:"));
    o.line(QStringLiteral("Kив = F(Nв; S/Lв);"));
    // Depends on the count and on S/Lв, the same two arguments that the conductor's factor Kиг
    // takes further down.
    o.both(QStringLiteral("Kив = F(") + nvText + QStringLiteral("; ") + sLv + QStringLiteral(") = ") + EditKIV->text() + u'.',
           QStringLiteral("Коэффициент использования вертикальных электродов"), QStringLiteral("Kив"), EditKIV->text());
    o.line(QStringLiteral("Общее сопротивление вертикальных электродов:"));
    o.line(QStringLiteral("Rв = rв / (Nв * Kив), Ом;"));
    // The electrodes work in parallel and the factor accounts for their influence on each other:
    // rв = 30, Nв = 10 and Kив = 0.6 give 30 / (10 * 0.6) = 5 Ом.
    o.both(QStringLiteral("Rв = ") + partTexts().rv1 + QStringLiteral(" / (") + nv + QStringLiteral(" * ") + EditKIV->text()
               + QStringLiteral(") = ") + partTexts().rv + QStringLiteral(" Ом."),
           QStringLiteral("Общее сопротивление вертикальных электродов"), QStringLiteral("Rв"), partTexts().rv);
    o.line(QString());

    o.line(QStringLiteral("Горизонтальный проводник."));
    // The conductor's length has to appear before coefficient B, whose first argument is Lг.
    orderConductorLength(o, nv);
    o.line(QStringLiteral("Коэффициент B:"));
    o.line(QStringLiteral("B = F(Lг; pг1/pг2; H; To);"));
    // Unlike A, this coefficient takes the laying depth To as well as the upper layer's thickness
    // H.
    o.both(QStringLiteral("B = F(") + lg + QStringLiteral("; ") + ratioG + QStringLiteral("; ") + h + QStringLiteral("; ") + to
               + QStringLiteral(") = ") + EditB->text() + u'.',
           QStringLiteral("Коэффициент B"), QStringLiteral("B"), EditB->text());
    o.line(QStringLiteral("Сопротивление только горизонтального проводника:"));
    o.line(QStringLiteral("rг = B * pг2, Ом;"));
    // Again the lower layer's resistivity is the multiplier, this time the one designed for the
    // conductor, pг2 and not pв2.
    o.both(QStringLiteral("rг = ") + EditB->text() + QStringLiteral(" * ") + low->EditRoG->text() + QStringLiteral(" = ")
               + partTexts().rg1 + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление только горизонтального проводника"), QStringLiteral("rг"), partTexts().rg1);
    o.line(QStringLiteral("Коэффициент использования горизонтального проводника:"));
    o.line(QStringLiteral("Kиг = F(Nв; S/Lв);"));
    o.both(QStringLiteral("Kиг = F(") + nvText + QStringLiteral("; ") + sLv + QStringLiteral(") = ") + EditKIG->text() + u'.',
           QStringLiteral("Коэффициент использования горизонтального проводника"), QStringLiteral("Kиг"), EditKIG->text());
    // Must stay last, as it closes the order with the total. The formula joins two parallel
    // resistances: 6 and 12 Ом give 72 / 18 = 4 Ом.
    finishOrder(o, QStringLiteral("Rо = Rв*Rг / (Rв +Rг), Ом;"));
}

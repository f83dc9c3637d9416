// The calculation order of the standard device in homogeneous soil, with its triples for the
// calculation-order viewer.
#include "StandUnt.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "SechFrame.h"
#include "SechOrder.h"
#include "NumText.h"
#include "WordReportParagraphs.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

using Order = TStandBase::Order;

// The size lines of a construction frame: `whose` is "вертикального электрода" or
// "горизонтального проводника", `symbol` "Dв" or "Dг"; the factors with the Latin B.
void sizeLines(Order& o, const TfrmSech* f, const QString& whose, const QString& symbol)
{
    SechOrderWords words;
    words.factor = QStringLiteral("B");
    words.anyStripHead = true;
    WriteSechOrder(o.lines, f, whose, symbol, words);
}

// The soil lines of one frame: the soil, ρ0 and, for a correction other than 1, K and ρ.
void soilLines(Order& o, const TFrameP* f, const QString& noun, const QString& whose, const QString& symbol,
               const QString& kSymbol)
{
    // The numbers are the fields' own texts, so the lines show the same digits as the form.
    const QString ro0 = f->EditRo0->text(), k = f->EditPKV->text();
    const QString name = noun + QStringLiteral(" грунта ") + whose;
    o.line(QStringLiteral("Грунт ") + whose + QStringLiteral(": ") + f->ComboGrunt->currentText() + u'.');
    o.both(name + QStringLiteral(": ") + symbol + QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м."), name, symbol, ro0);
    // The comparison is on text: exactly "1" ends the soil lines here, and the uncorrected
    // resistivity stays the last value under this symbol.
    if (k == u"1") return;
    const QString kName = QStringLiteral("Поправочный коэффициент для удельного сопротивления ") + symbol
                          + QStringLiteral(" грунта ") + whose;
    o.both(kName + QStringLiteral(": ") + kSymbol + QStringLiteral(" = ") + k + u'.', kName, kSymbol, k);
    const QString corrected = name + QStringLiteral(" с учетом поправочного коэффициента");
    // The product is not worked out here; the result comes from EditRo. With ρ0 = 100, K = 1.3 and
    // 130 in EditRo the line ends "= 100*1.3 = 130 Ом м.". The triple reuses the symbol of the
    // uncorrected value, with its own name to tell them apart.
    o.both(corrected + QStringLiteral(": ") + symbol + QStringLiteral(" = ") + ro0 + u'*' + k + QStringLiteral(" = ")
               + f->EditRo->text() + QStringLiteral(" Ом м."),
           corrected, symbol, f->EditRo->text());
}

// D in the formula lines: the equivalent diameter when the frame shows it, else the size.
QString formulaDiameter(const TfrmSech* f) { return f->EditDiam->isVisibleTo(f) ? f->EditDiam->text() : f->cmbDiam->currentText(); }

}  // namespace

// Builds the order from the texts on the form and from partTexts(), without calculating anything
// again, so it needs the results of a calculation made on the present inputs. o.line adds text
// alone; o.both adds the text together with a name, symbol and value for the viewer. The sections
// follow the calculation, so that each value appears before a formula uses it.
void TStandFrm::FillCalcOrder()
{
    // The old list is emptied before the new order is gathered in the local o, which finishOrder
    // receives at the end.
    MemoParamList.clear();
    Order o;
    const bool include = frmEU1->chkInclude->isChecked();
    const QString lv = EditDlinaV->text(), to = EditGlub->text(), t = EditRas->text(), nv = SpinNV->text(),
                  s = EditRasSt->text(), lg = EditDlinaG->text();

    o.line(QStringLiteral("Заземляющее устройство."));
    // The installation paragraph is written straight into o.lines, so it adds no triples here.
    if (include) MemoWriteInstallationParagraph(InstallationTexts::fromFrame(frmEU1), o.lines);
    o.line(QString());
    o.line(QStringLiteral("Грунты."));
    soilLines(o, FramePV, QStringLiteral("Удельное сопротивление"), QStringLiteral("вертикального электрода"),
              QStringLiteral("pв"), QStringLiteral("Kпв"));
    // The conductor's lines have always read "сопротивлением".
    soilLines(o, FramePG, QStringLiteral("Удельное сопротивлением"), QStringLiteral("горизонтального проводника"),
              QStringLiteral("pг"), QStringLiteral("Kпг"));
    o.line(QString());
    o.both(QStringLiteral("Глубина заложения заземляющего устройства: To = ") + to + QStringLiteral(" м."),
           QStringLiteral("Глубина заложения заземляющего устройства"), QStringLiteral("To"), to);
    o.line(QString());

    o.line(QStringLiteral("Вертикальные электроды."));
    o.line(QStringLiteral("Конструкция вертикального электрода: ") + frmSechV->cmbSech->currentText() + u'.');
    sizeLines(o, frmSechV, QStringLiteral("вертикального электрода"), QStringLiteral("Dв"));
    o.both(QStringLiteral("Длина вертикального электрода: Lв = ") + lv + QStringLiteral(" м."),
           QStringLiteral("Длина вертикального электрода"), QStringLiteral("Lв"), lv);
    // Tв is the depth of the electrode's middle. With To = 0.5 and Lв = 3 the line reads "0.5+3 /
    // 2 = 2", where only Lв is halved; the 2 is read from EditRas.
    o.both(QStringLiteral("Глубина заложения вертикального электрода: Tв = To + Lв/2 =") + to + u'+' + lv
               + QStringLiteral(" / 2 = ") + t + QStringLiteral(" м."),
           QStringLiteral("Глубина заложения вертикального электрода"), QStringLiteral("Tв"), t);
    o.line(QStringLiteral("Сопротивление одного вертикального электрода:"));
    // The second logarithm needs 4*Tв greater than Lв. Since Tв = To + Lв/2, the difference 4*Tв -
    // Lв equals 4*To + Lв, which is positive for any positive length and a depth of zero or more.
    // For To = 0.5 and Lв = 3 the fraction is (8+3)/(8-3) = 11/5.
    o.line(QStringLiteral("rв = pв/(2*П*Lв) * [Ln(2*Lв/Dв)+1/2*Ln((4*Tв+Lв)/(4*Tв-Lв))], Ом;"));
    const QString dv = formulaDiameter(frmSechV);
    // The same formula with the numbers put in, so a change to the symbolic line above has to be
    // repeated here. The resistivity is EditRo, the value after the correction.
    o.both(QStringLiteral("rв = ") + FramePV->EditRo->text() + QStringLiteral("/(2*") + num::pi(partTexts().rv1) + QStringLiteral("*") + lv + QStringLiteral(") * [Ln(2*")
               + lv + u'/' + dv + QStringLiteral(")+1/2*Ln((4*") + t + u'+' + lv + QStringLiteral(")/(4*") + t + u'-' + lv
               + QStringLiteral("))] = ") + partTexts().rv1 + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление одного вертикального электрода"), QStringLiteral("rв"), partTexts().rv1);
    o.both(QStringLiteral("Количество вертикальных электродов: Nв = ") + nv + u'.',
           QStringLiteral("Количество вертикальных электродов"), QStringLiteral("Nв"), nv);
    o.both(QStringLiteral("Расстояние между вертикальными электродами: S = ") + s + QStringLiteral(" м."),
           QStringLiteral("Расстояние между вертикальными электродами"), QStringLiteral("S"), s);
    orderLayout(o);
    o.both(QStringLiteral("Коэффициент использования вертикальных электродов: Kив = ") + EditKIV->text() + u'.',
           QStringLiteral("Коэффициент использования вертикальных электродов"), QStringLiteral("Kив"), EditKIV->text());
    o.line(QStringLiteral("Общее сопротивление вертикальных электродов:"));
    // The electrodes work in parallel, and the use factor accounts for their effect on each other.
    // With rв = 30, Nв = 4 and Kив = 0.75 the total is 30 / (4*0.75) = 10 Ом.
    o.line(QStringLiteral("Rв = rв / (Nв*Kив), Ом;"));
    o.both(QStringLiteral("Rв = ") + partTexts().rv1 + QStringLiteral(" / (") + nv + u'*' + EditKIV->text()
               + QStringLiteral(") = ") + partTexts().rv + QStringLiteral(" Ом."),
           QStringLiteral("Общее сопротивление вертикальных электродов"), QStringLiteral("Rв"), partTexts().rv);
    o.line(QString());

    o.line(QStringLiteral("Горизонтальный проводник."));
    o.line(QStringLiteral("Конструкция горизонтального проводника: ") + frmSechG->cmbSech->currentText() + u'.');
    sizeLines(o, frmSechG, QStringLiteral("горизонтального проводника"), QStringLiteral("Dг"));
    // The conductor's length lines come before the resistance formula, which uses Lг.
    orderConductorLength(o, nv);
    o.both(QStringLiteral("Коэффициент использования горизонтального проводника: Kиг = ") + EditKIG->text() + u'.',
           QStringLiteral("Коэффициент использования горизонтального проводника"), QStringLiteral("Kиг"), EditKIG->text());
    o.line(QStringLiteral("Сопротивление только горизонтального проводника:"));
    // The double asterisk is a power: Lг is squared. The depth here is To, where the conductor
    // lies, and not the electrodes' middle depth Tв. With Lг = 10, Dг = 0.02 and To = 0.5 the
    // logarithm is taken of 100/0.01 = 10000, about 9.21.
    o.line(QStringLiteral("rг = pг/(2*П*Lг) * Ln[Lг**2/(Dг*To)], Ом;"));
    o.both(QStringLiteral("rг = ") + FramePG->EditRo->text() + QStringLiteral("/(2*") + num::pi(partTexts().rg1) + QStringLiteral("*") + lg + QStringLiteral(") * Ln[") + lg
               + QStringLiteral("**2/(") + formulaDiameter(frmSechG) + u'*' + to + QStringLiteral(")] = ") + partTexts().rg1
               + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление только горизонтального проводника"), QStringLiteral("rг"), partTexts().rg1);
    // The closing formula joins the electrodes and the conductor as two resistances in parallel:
    // 10 and 15 give 150/25 = 6 Ом, less than either alone.
    finishOrder(o, QStringLiteral("Rо = Rв*Rг / (Rв+Rг), Ом;"));
}

// The calculation order of the contour of vertical electrodes: the calculation repeated from
// the fields as shown, every intermediate value computed again with the same rounding.
#include "Kontur2U1.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "KonturArea.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "SechFrame.h"
#include "TwoLayerRodOrder.h"
#include "TwoLayerSoil.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kontur2f1order {

QString g(double x) { return num::general(x); }

}  // namespace kontur2f1order

// Writes the size lines of one electrode kind and its design diameter. The kind of section is told
// from the Russian name in the list, so renaming a list entry changes the branch taken here.
void TKontur2F1::orderSection(KonturOrder& o, bool horizontal) const
{
    const TfrmSech* f = horizontal ? frmSechG : frmSechV;
    const QString whose = horizontal ? QStringLiteral("горизонтальных элементов") : QStringLiteral("вертикального электрода");
    const QString symbol = horizontal ? QStringLiteral("Dг") : QStringLiteral("Dв");
    const QString sech = f->cmbSech->currentText(), size = f->cmbDiam->currentText();
    // The part before the first x is the width: "0.05x0.005" gives 0.05, and a size without an x
    // comes back whole. The design diameter is taken as the field shows it and is not computed
    // here.
    const QString b = size.section(u'x', 0, 0), d = f->EditDiam->text();
    const QString design = QStringLiteral("Расчетный диаметр ") + whose;
    const bool angle = sech.contains(QStringLiteral("угловая")), strip = sech.contains(QStringLiteral("полосовая"));
    if (angle || strip) {
        if (angle) o.line(QStringLiteral("Размеры угловой стали: ") + size + QStringLiteral(" м."));
        else if (sech == u"сталь полосовая") o.line(QStringLiteral("Размеры полосовой стали: ") + size + QStringLiteral(" м."));
        else if (sech == u"сталь полосовая оцинкованная")
            o.line(QStringLiteral("Размеры полосовой оцинкованной стали: ") + size + QStringLiteral(" м."));
        else if (sech == u"медь полосовая") o.line(QStringLiteral("Размеры полосовой меди: ") + size + QStringLiteral(" м."));
        o.line((angle ? QStringLiteral("Ширина полки: В = ") : QStringLiteral("Ширина полосы: В = ")) + b + QStringLiteral(" м."));
        // The factor is only printed; d has to agree with it already. An angle 0.05 wide gives
        // 0.95 * 0.05 = 0.0475, a strip 0.04 wide gives 0.5 * 0.04 = 0.02.
        o.both(design + QStringLiteral(": ") + symbol + (angle ? QStringLiteral(" = 0,95*В = ") : QStringLiteral(" = 0,5*В = ")) + d
                   + QStringLiteral(" м."),
               design, symbol, d);
        return;
    }
    if (sech == u"сталь квадратная") {
        o.line(QStringLiteral("Сторона квадрата стали: ") + size + QStringLiteral(" м."));
        // For a square the side itself serves as the design diameter, so size stands in both
        // places and EditDiam is not used.
        o.both(design + QStringLiteral(": ") + symbol + QStringLiteral(" = ") + size + QStringLiteral(" м."), design, symbol, size);
        return;
    }
    const QString plain = QStringLiteral("Диаметр ") + whose;
    // Any name not caught above is taken as round, with size as its diameter.
    o.both(plain + QStringLiteral(": ") + symbol + QStringLiteral(" = ") + size + QStringLiteral(" м."), plain, symbol, size);
}

// Rebuilds the whole order from what the fields show. Elements supplies the intermediate values,
// while the final R is copied from EditVS1, so every field, R and ρ1/ρ2 included, has to be
// written before this is called.
void TKontur2F1::WriteCalculationOrder()
{
    using kontur2f1order::g;
    KonturOrder o = BeginKonturOrder(QStringLiteral("Сложный заземлитель в двухслойной земле c вертикальными электродами, "
                                                    "расположенными в замкнутом контуре и соединенными горизонтальным "
                                                    "элементом."),
                                     frmEU1);
    // Values are read twice: as text, to be printed just as the user sees them, and as numbers,
    // for Elements and the ratios.
    const QString hText = EditH->text(), tText = EditT->text(), lvText = EditLv->text(), sText = EditS->text();
    const QString ro1Text = pFrame->EditRo->text(), ro2Text = pFrame1->EditRo->text(), ratioText = EditP1_P2->text();
    const double h = FieldNumber(EditH), t = FieldNumber(EditT), lv = FieldNumber(EditLv), s = FieldNumber(EditS);
    const double a = FieldNumber(EditA), b = FieldNumber(EditB);
    const int m = int(num::parseOr(cmbM->currentText(), 0));
    // ρ1, ρ2 and their ratio go in from the fields and are not derived from the layer values
    // again, so the printed steps start from the same rounded figures the reader sees. Most
    // arguments are plain doubles, and a swapped pair would still compile.
    const kontur2f1::Result r =
        kontur2f1::Elements(FieldNumber(pFrame->EditRo), FieldNumber(pFrame1->EditRo), FieldNumber(EditP1_P2),
                            num::parseOr(frmSechV->designDiameterText(), 0), num::parseOr(frmSechG->designDiameterText(), 0),
                            h, t, lv, s, a, b, m);

    WriteTwoLayerSoilOrder(o, pFrame, pFrame1, hText);
    o.both(QStringLiteral("Отношение удельных сопротивлений слоев грунта: p1/p2 = ") + ro1Text + u'/' + ro2Text
               + QStringLiteral(" = ") + ratioText + u'.',
           QStringLiteral("Отношение удельных сопротивлений слоев грунта"), QStringLiteral("p1/p2"), ratioText);
    o.line(QString());
    o.both(QStringLiteral("Глубина заложения заземлителя: T = ") + tText + QStringLiteral(" м."),
           QStringLiteral("Глубина заложения заземлителя"), QStringLiteral("T"), tText);
    o.line(QString());

    // The rods.
    o.line(QStringLiteral("Вертикальные электроды."));
    o.line(QStringLiteral("Конструкция вертикального электрода - ") + frmSechV->cmbSech->currentText() + u'.');
    orderSection(o, false);
    o.both(QStringLiteral("Длина вертикального электрода: Lв = ") + lvText + QStringLiteral(" м."),
           QStringLiteral("Длина вертикального электрода"), QStringLiteral("Lв"), lvText);
    o.both(QStringLiteral("Расстояние между вертикальными электродами: s = ") + sText + QStringLiteral(" м."),
           QStringLiteral("Расстояние между вертикальными электродами"), QStringLiteral("s"), sText);
    o.both(QStringLiteral("Количество вертикальных электродов: m = ") + cmbM->currentText() + QStringLiteral(" шт."),
           QStringLiteral("Количество вертикальных электродов"), QStringLiteral("m"), cmbM->currentText());
    const QString rText = EditVS1->text();
    // The texts for ρэ, R and G are made in one place and used both in the element's own lines and
    // in the final formula, so the two cannot differ.
    const twolayerrod::ElementTexts rod = twolayerrod::WrittenElement(r.pev, r.rv, r.gv, rText);
    // The braces are filled by position and hold nothing but strings, so their order matters and
    // the compiler would not notice a swap. Lв goes in twice: as typed and as the formatted
    // number.
    twolayerrod::WriteRodOrder(o, r.split, rod,
                               {hText, tText, lvText, g(lv), ro1Text, ro2Text,
                                g(num::parseOr(frmSechV->designDiameterText(), 0))});
    o.line(QString());

    // The horizontal elements.
    o.line(QStringLiteral("Горизонтальные элементы A и B."));
    o.line(QStringLiteral("Конструкция горизонтальных элементов - ") + frmSechG->cmbSech->currentText() + u'.');
    orderSection(o, true);
    const QString dg = g(num::parseOr(frmSechG->designDiameterText(), 0));
    // Both sides share one pass of code. L is the letter of the length and x the lower-case index,
    // and the flag has to pick the numbers, the field and both letters together.
    for (bool sideA : {true, false}) {
        const kontur2f1::Side& side = sideA ? r.a : r.b;
        const QString L = sideA ? QStringLiteral("A") : QStringLiteral("B");
        const QString x = sideA ? QStringLiteral("a") : QStringLiteral("b");
        const QString lText = (sideA ? EditA : EditB)->text();
        const QString of = QStringLiteral(" горизонтального элемента ") + L;
        const twolayerrod::ElementTexts element = twolayerrod::WrittenElement(side.pe, side.r, side.g, rText);
        const QString kt = g(side.kt), &pe = element.pe, &rg = element.r, &gg = element.g;
        o.both(QStringLiteral("Длина") + of + QStringLiteral(": ") + L + QStringLiteral(" = ") + lText + QStringLiteral(" м."),
               QStringLiteral("Длина") + of, L, lText);
        o.line(QStringLiteral("Табличное значение параметра для") + of + u':');
        o.both(QStringLiteral("Kт_") + x + QStringLiteral(" = F(") + L + QStringLiteral(", H, p1/p2, T) = ") + kt + u'.',
               QStringLiteral("Табличное значение параметра для") + of, QStringLiteral("Kт_") + x, kt);
        o.line(QStringLiteral("Эквивалентное удельное сопротивление земли для") + of + u':');
        o.line(QStringLiteral("pэ_") + x + QStringLiteral(" = Kт_") + x + QStringLiteral(" * p2, Ом м;"));
        // The table value scales ρ of the lower layer: Kт = 1.5 with ρ2 = 100 gives ρэ = 150 Ом м.
        o.both(QStringLiteral("pэ_") + x + QStringLiteral(" = ") + kt + u'*' + ro2Text + QStringLiteral(" = ") + pe
                   + QStringLiteral(" Ом м."),
               QStringLiteral("Эквивалентное удельное сопротивление земли для") + of, QStringLiteral("pэ_") + x, pe);
        o.line(QStringLiteral("Сопротивление") + of + u':');
        o.line(QStringLiteral("Rг_%1 = pэ_%1 / (2*П*%2) * [Ln(%2*%2/(Dг*T)) + 2*T/%2 - 0,5*(2*T/%2)*(2*T/%2) - 0,61], Ом;")
                   .arg(x, L));
        // All seven values are put in by one arg call, which replaces the markers in a single
        // pass; chained calls could take a % inside a value for a marker. For ρэ = 150, L = 20, Dг
        // = 0.02 and T = 0.7 the bracket is 10.26 + 0.07 - 0.00245 - 0.61 = 9.718, the factor 150
        // / (2*П*20) = 1.194, and Rг = 11.60 Ом.
        o.both(QStringLiteral("Rг_%1 = %2 / (2*%7*%3) * [Ln(%3*%3/(%4*%5)) + 2*%5/%3 - 0,5*(2*%5/%3)*(2*%5/%3) - 0,61] = %6 "
                              "Ом.")
                   .arg(x, pe, lText, dg, tText, rg, element.pi),
               QStringLiteral("Сопротивление") + of, QStringLiteral("Rг_") + x, rg);
        o.line(QStringLiteral("Проводимость") + of + u':');
        o.both(QStringLiteral("Gг_%1 = 1 / Rг_%1 = 1 / %2 = %3 1/Ом.").arg(x, rg, gg), QStringLiteral("Проводимость") + of,
               QStringLiteral("Gг_") + x, gg);
    }
    o.line(QString());

    // The ratios, Kи and R.
    const QString ab = g(r.ab), hLv = g(r.hLv), sLv = g(r.sLv), ki = g(r.ki);
    o.line(QStringLiteral("Отношение A/B:"));
    o.both(QStringLiteral("A/B = ") + g(a) + QStringLiteral(" / ") + g(b) + QStringLiteral(" = ") + ab + u'.',
           QStringLiteral("Отношение A/B"), QStringLiteral("A/B"), ab);
    o.line(QStringLiteral("Отношение H/Lв:"));
    o.both(QStringLiteral("H/Lв = ") + g(h) + QStringLiteral(" / ") + g(lv) + QStringLiteral(" = ") + hLv + u'.',
           QStringLiteral("Отношение H/Lв"), QStringLiteral("H/Lв"), hLv);
    o.line(QStringLiteral("Отношение s/Lв:"));
    o.both(QStringLiteral("s/Lв = ") + g(s) + QStringLiteral(" / ") + g(lv) + QStringLiteral(" = ") + sLv + u'.',
           QStringLiteral("Отношение s/Lв"), QStringLiteral("s/Lв"), sLv);
    o.line(QStringLiteral("Коэффициент использования:"));
    o.both(QStringLiteral("Kи = F(p1/p2, m, A/B, H/Lв, s/Lв) = ") + ki + u'.', QStringLiteral("Коэффициент использования"),
           QStringLiteral("Kи"), ki);
    o.line(QString());
    o.line(QStringLiteral("Общее сопротивление сложного заземлителя:"));
    o.line(QStringLiteral("Rо = 1 / [Kи*(m*Gв+2*Gг_a+2*Gг_b)], Ом;"));
    // The texts made in the loop are gone by now. The same calls with the same arguments give the
    // same strings, so Gг here matches the lines of the sides above.
    const QString ga = twolayerrod::WrittenElement(r.a.pe, r.a.r, r.a.g, rText).g,
                  gb = twolayerrod::WrittenElement(r.b.pe, r.b.r, r.b.g, rText).g;
    // Nothing is evaluated on this line: the left part is put together from the texts already
    // shown, and the value after the equals sign is the R field.
    o.both(QStringLiteral("Rо = 1 / [%1*(%2*%3+2*%4+2*%5)] = %6 Ом.").arg(ki, cmbM->currentText(), rod.g, ga, gb, rText),
           QStringLiteral("Общее сопротивление сложного заземлителя"), QStringLiteral("Rо"), rText);
    o.line(QString());
    // Closes the order and hands over Memo1, so every line has to be added to o before this call.
    EndKonturOrder(o, frmEU1, QStringLiteral("сложный заземлитель"), QStringLiteral("Rо"), rText, Memo1);
}

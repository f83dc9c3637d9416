/*
 * Builds the text of a calculation for a reinforced-concrete foundation made of N single ones, as
 * report lines and as a flat list of name, symbol and value strings. Nothing is calculated here:
 * the numbers arrive as ready strings in OrderTexts and are set into the formulas, so a formula's
 * text and the value printed beside it must be kept in agreement by hand. WriteOrder writes the
 * title and soil, hands over to prefab or pile for the resistance Rф of one foundation, then ends
 * with the resistance Rр of the whole group. Both branches share the stem formulas, and a Writer
 * passed by reference carries the two output lists through the helpers.
 */
#include "FundOrder.h"

#include "NumText.h"
#include "WordReportParagraphs.h"

namespace fund {

namespace {

// Holds references to the caller's lists, so both must outlive it. Names, symbols and values go
// into params three at a time, which keeps its size a multiple of 3; a single string appended
// elsewhere would shift every later triple.
struct Writer {
    QStringList& lines;
    QStringList& params;
    void line(const QString& text) { lines << text; }
    void param(const QString& name, const QString& symbol, const QString& value) { params << name << symbol << value; }
    // "- name: symbol = value tail" with its triple.
    void item(const QString& name, const QString& symbol, const QString& value, const QString& tail)
    {
        // With name "полная высота фундамента", symbol h and value 2,5 the line reads "- полная
        // высота фундамента: h = 2,5 м;". The tail carries the unit and the closing mark and stays
        // out of the triple.
        line(QStringLiteral("- ") + name + QStringLiteral(": ") + symbol + QStringLiteral(" = ") + value + tail);
        param(name, symbol, value);
    }
};

// The type of a single foundation, its mark and its full height.
void foundationHead(Writer& w, const QString& type, const OrderTexts& t)
{
    // The type and the mark go to the lines alone; the height is the first of the sizes to get a
    // triple.
    w.line(QStringLiteral("Тип отдельного фундамента: ") + type + QLatin1Char('.'));
    w.line(QStringLiteral("Параметры фундамента:"));
    w.line(QStringLiteral("- марка: ") + t.marka + QLatin1Char(';'));
    w.item(QStringLiteral("полная высота фундамента"), QStringLiteral("h"), t.h, QStringLiteral(" м;"));
}

// An equivalent diameter: its formula line and the line with the numbers.
void diameterLines(Writer& w, const QString& symbol, const QString& x, const QString& y, const QString& xs,
                   const QString& ys, const QString& value, bool byPerimeter)
{
    // Here xs and ys are the letters for the formula line, x and y the numbers for the line below
    // it. For sides of 0,3 and 0,3 the perimeter rule gives 2*(0,3+0,3)/3,14 = 0,382, the area
    // rule Корень(4*0,3*0,3/3,14) = 0,339.
    if (byPerimeter) {
        w.line(symbol + QStringLiteral(" = 2*(") + xs + QLatin1Char('+') + ys + QStringLiteral(")/П, м;"));
        w.line(symbol + QStringLiteral(" = 2*(") + x + QLatin1Char('+') + y + QStringLiteral(")/") + num::pi(value) + QStringLiteral(" = ") + value
               + QStringLiteral(" м."));
    } else {
        w.line(symbol + QStringLiteral(" = Корень(4*") + xs + QLatin1Char('*') + ys + QStringLiteral("/П), м;"));
        w.line(symbol + QStringLiteral(" = Корень(4*") + x + QLatin1Char('*') + y + QStringLiteral("/") + num::pi(value) + QStringLiteral(") = ") + value
               + QStringLiteral(" м."));
    }
}

// The stem (the whole pile): its equivalent diameter Dst and its resistance by Dst.
void stemLines(Writer& w, const QString& diameterName, const QString& dSymbol, const QString& resistanceName,
               const QString& symbol, const OrderTexts& t, const QString& result)
{
    w.line(diameterName + QLatin1Char(':'));
    // The section is square, so c stands for both sides. Only lines are written by this call,
    // hence the separate triple after it.
    diameterLines(w, dSymbol, t.c, t.c, QStringLiteral("c"), QStringLiteral("c"), t.dst, t.byPerimeter);
    w.param(diameterName, dSymbol, t.dst);
    w.line(resistanceName + QLatin1Char(':'));
    w.line(symbol + QStringLiteral(" = 1,75*p/(2*П*l) * Ln(4*l/") + dSymbol + QStringLiteral("), Ом;"));
    // Uses t.ro, the resistivity after the correction, so that text has to be filled even when K
    // is one and the soil paragraph prints just t.ro0.
    w.line(symbol + QStringLiteral(" = 1,75*") + t.ro + QStringLiteral("/(2*") + num::pi(result) + QStringLiteral("*") + t.l + QStringLiteral(") * Ln(4*") + t.l
           + QLatin1Char('/') + t.dst + QStringLiteral(") = ") + result + QStringLiteral(" Ом."));
    w.param(resistanceName, symbol, result);
}

// The stem and the slab are worked out separately, then joined into Rф, so the text introduces Rст
// and Rпл before the formula that uses them.
void prefab(Writer& w, const OrderTexts& t)
{
    foundationHead(w, QStringLiteral("сборный"), t);
    w.item(QStringLiteral("поперечный размер стержня фундамента"), QStringLiteral("c"), t.c, QStringLiteral(" м;"));
    w.item(QStringLiteral("длина плиты фундамента"), QStringLiteral("a"), t.a, QStringLiteral(" м;"));
    w.item(QStringLiteral("ширина плиты фундамента"), QStringLiteral("b"), t.b, QStringLiteral(" м;"));
    w.item(QStringLiteral("высота плиты фундамента"), QStringLiteral("d"), t.d, QStringLiteral(" м;"));
    // The last size closes the list with a full stop where the earlier ones end in a semicolon.
    w.item(QStringLiteral("глубина заложения стержня фундамента"), QStringLiteral("l"), t.l, QStringLiteral(" м."));
    stemLines(w, QStringLiteral("Эквивалентный диаметр стержня фундамента"), QStringLiteral("Dст"),
              QStringLiteral("Сопротивление стержня фундамента"), QStringLiteral("Rст"), t, t.rst);
    w.line(QStringLiteral("Эквивалентный диаметр плиты фундамента:"));
    diameterLines(w, QStringLiteral("Dпл"), t.a, t.b, QStringLiteral("a"), QStringLiteral("b"), t.dpl, t.byPerimeter);
    w.param(QStringLiteral("Эквивалентный диаметр плиты фундамента"), QStringLiteral("Dпл"), t.dpl);
    w.line(QStringLiteral("Сопротивление плиты фундамента:"));
    w.line(QStringLiteral("Rпл = 1,75*p/(2*Dпл), Ом;"));
    w.line(QStringLiteral("Rпл = 1,75*") + t.ro + QStringLiteral("/(2*") + t.dpl + QStringLiteral(") = ") + t.rpl
           + QStringLiteral(" Ом."));
    w.param(QStringLiteral("Сопротивление плиты фундамента"), QStringLiteral("Rпл"), t.rpl);
    w.line(QStringLiteral("Полное сопротивление одного фундамента:"));
    // The two resistances are joined as parallel ones and divided by 0,9: for Rст = 30 and Rпл =
    // 60 this is 30*60 / [0,9*(30+60)] = 22,2.
    w.line(QStringLiteral("Rф = Rст*Rпл / [0,9*(Rст+Rпл)], Ом;"));
    w.line(QStringLiteral("Rф = ") + t.rst + QLatin1Char('*') + t.rpl + QStringLiteral(" / [0,9*(") + t.rst + QLatin1Char('+')
           + t.rpl + QStringLiteral(")] = ") + t.rf + QStringLiteral(" Ом."));
    w.param(QStringLiteral("Полное сопротивление одного фундамента"), QStringLiteral("Rф"), t.rf);
}

// With no slab the stem is the whole foundation: its resistance is already Rф, so t.rf goes in
// where prefab gives t.rst, and the slab texts are not read.
void pile(Writer& w, const OrderTexts& t)
{
    foundationHead(w, QStringLiteral("свайный"), t);
    w.item(QStringLiteral("поперечный размер фундамента"), QStringLiteral("c"), t.c, QStringLiteral(" м;"));
    w.item(QStringLiteral("глубина заложения фундамента"), QStringLiteral("l"), t.l, QStringLiteral(" м."));
    stemLines(w, QStringLiteral("Эквивалентный диаметр фундамента"), QStringLiteral("Dф"),
              QStringLiteral("Сопротивление одного фундамента"), QStringLiteral("Rф"), t, t.rf);
}

}  // namespace

void WriteOrder(const OrderTexts& t, const InstallationTexts* eu, QStringList& lines, QStringList& params)
{
    // Both lists are emptied first, so the caller's earlier content is lost and a repeated call
    // does not pile up text.
    lines.clear();
    params.clear();
    Writer w{lines, params};
    w.line(t.kind == Kind::Prefab ? QStringLiteral("Железобетонный фундамент из сборных фундаментов.")
                                  : QStringLiteral("Железобетонный фундамент из свайных фундаментов."));
    // A null eu leaves out both this paragraph and the conclusion at the end; neither adds triples
    // to params.
    if (eu) MemoWriteInstallationParagraph(*eu, lines);
    const QString soil = QStringLiteral("Грунт в месте расположения фундамента : ") + t.soil
                         + QStringLiteral("; удельное сопротивление грунта: ");
    // With K equal to one the given resistivity is itself p. Otherwise it is shown as p0 and p =
    // p0*K follows, for example 100*1,2 = 120, so the later formulas can refer to p in both cases.
    if (t.kIsOne) {
        w.line(soil + QStringLiteral("p = ") + t.ro0 + QStringLiteral(" Ом м."));
        w.param(QStringLiteral("удельное сопротивление грунта"), QStringLiteral("p"), t.ro0);
    } else {
        w.line(soil + QStringLiteral("p0 = ") + t.ro0 + QStringLiteral(" Ом м."));
        w.param(QStringLiteral("удельное сопротивление грунта"), QStringLiteral("p0"), t.ro0);
        w.line(QStringLiteral("Поправочный коэффициент для удельного сопротивления p: K = ") + t.k
               + QStringLiteral(". С учетом поправочного коэффициента: p = ") + t.ro0 + QLatin1Char('*') + t.k
               + QStringLiteral(" = ") + t.ro + QStringLiteral(" Ом м."));
        w.param(QStringLiteral("Поправочный коэффициент для удельного сопротивления"), QStringLiteral("K"), t.k);
        w.param(QStringLiteral("удельное сопротивление грунта с учетом поправочного коэффициента"), QStringLiteral("p"), t.ro);
    }
    if (t.kind == Kind::Prefab) prefab(w, t);
    else pile(w, t);
    w.line(QStringLiteral("Количество фундаментов в железобетонном фундаменте: N = ") + t.n + QStringLiteral(" шт."));
    w.param(QStringLiteral("Количество фундаментов в железобетонном фундаменте"), QStringLiteral("N"), t.n);
    w.line(QStringLiteral("Коэффициент использования фундаментов: Kи = ") + t.ki + QLatin1Char('.'));
    w.param(QStringLiteral("Коэффициент использования фундаментов"), QStringLiteral("Kи"), t.ki);
    w.line(QStringLiteral("Сопротивление всего фундамента:"));
    // Either branch has left Rф in the text by now. For Rф = 22,2, N = 4 and Kи = 0,8 the line
    // gives 22,2 / (4*0,8) = 6,94.
    w.line(QStringLiteral("Rр = Rф / (N*Kи), Ом;"));
    w.line(QStringLiteral("Rр = ") + t.rf + QStringLiteral(" / (") + t.n + QLatin1Char('*') + t.ki + QStringLiteral(") = ") + t.r
           + QStringLiteral(" Ом."));
    w.param(QStringLiteral("Сопротивление всего фундамента"), QStringLiteral("Rр"), t.r);
    // The conclusion takes Rр as a number, so it is read back from the printed text, with 0 as the
    // fallback, and thus carries the same rounding as the line above.
    if (eu)
        MemoWriteConclusion(*eu, QStringLiteral("железобетонный фундамент"), QStringLiteral("Rр"),
                            num::parseOr(t.r, 0), lines);
}

}  // namespace fund

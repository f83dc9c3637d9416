// The texts of the grid in two-layer soil: the calculation order, both reports and the formula
// pictures of the methods reference.
#include "HorSet2U.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "GridParts.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "TwoLayerSoil.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

namespace horset2text {

QString g(double x) { return num::computed(x); }

// Q, the coefficients and B1, B2 as the calculation takes them; B1 and B2 written with the digits
// the resistance line needs (R is quoted from the result, B2 is a power in it).
struct Shown {
    horset2::Branch branch;
    double b1 = 0, b2 = 0;
    QString b1Text, b2Text;
};
// Works from the numbers in the fields and not from a kept Outcome, so the powers here must stay
// in step with ComputeR, the sign of E2 included. For k = 2 and H = 2, B1 = 0,74·2^0,878 ≈ 1,36
// and B2 = 0,16·2^0,673 ≈ 0,255, or about 0,1 with the exponent negated. A k outside the three
// branches has zero coefficients, so both come out 0.
Shown shown(double k, double h, double s, double l, bool negativeE2, const QString& r)
{
    Shown w;
    w.branch = horset2::BranchOf(k, h, s, l);
    w.b1 = w.branch.c1 * std::pow(k, w.branch.e1);
    w.b2 = w.branch.c2 * std::pow(k, negativeE2 ? -w.branch.e2 : w.branch.e2);
    w.b1Text = num::detailed(w.b1, 3, r, 2);
    w.b2Text = num::detailed(w.b2, 3, r, 2);
    return w;
}

// S is a*b only where the user's area is what a and b give (the form's own test); the defaults
// and an area typed over the sides keep their own S.
bool areaIsAB(const QString& a, const QString& b, const QString& s)
{
    double x = 0, y = 0;
    // The last test compares texts, not numbers: an area written in another notation than
    // num::computed gives counts as the user's own. Sides that do not parse or are not positive
    // also give false, and the report then states S without the product.
    return num::tryParse(a, x) && num::tryParse(b, y) && x > 0 && y > 0 && num::computed(horset2::Area(x, y)) == s;
}

// Positions count from 1 and both ends are included: super(2, 4) on "S1/2" raises "1/2" and leaves
// the S on the line.
FormulaMarks super(int from, int to) { return formula::marked(from, to, QStringLiteral("Super")); }
FormulaMarks subs(std::initializer_list<int> at)
{
    FormulaMarks m;
    for (int i : at) formula::mark(m, i, QStringLiteral("Sub"));
    return m;
}
// The head "B1 = C1*(" and the tail ")E1." of B1 and B2.
void drawB(draw::Bitmap& bm, int y, int& x, const QString& index, const QString& tail)
{
    // Positions 2 and 7 are the two index digits of "B1 = C1*(", so the index must be a single
    // character. Every piece moves `x` on, which is why the calls stand in reading order.
    DrawCenteredFormulaText(bm, y, QStringLiteral("B") + index + QStringLiteral(" = C") + index + QStringLiteral("*("),
                            subs({2, 7}), x);
    DrawFormulaFraction(bm, y, QStringLiteral("r1"), QStringLiteral("r2"), grids::rhoMarks(), grids::rhoMarks(), x);
    // The tail has to be a bracket, the exponent and exactly one closing mark. In ")E1." the
    // raised part is 2 to 3, in ")-E2." it is 2 to 4, and the mark stays on the line.
    DrawCenteredFormulaText(bm, y, tail, super(2, tail.size() - 1), x);
}

}  // namespace horset2text

// Fills two outputs side by side: the lines shown in Memo1 and MemoParamList, a flat list of name,
// symbol and value in threes. Everything is read back from the fields, so the calculation must
// already have written the ratio, the design resistivities and the result.
void THorSet2F::BuildCalculationOrder()
{
    namespace t = horset2text;
    // The list is not a member of the form and outlives this call; without clearing, the entries
    // of an earlier calculation would stay in front of the new ones.
    MemoParamList.clear();
    QStringList o;
    // Adds a line and its triple together, so the two outputs cannot drift apart for the values
    // that have one fixed wording.
    const auto both = [&o](const QString& line, const QString& name, const QString& symbol, const QString& value) {
        o << line;
        MemoParamList << name << symbol << value;
    };
    // For values whose line is written separately, because its wording depends on the input (S, L)
    // or on the branch (Q and the coefficients). The triple is then added once for all the
    // wordings.
    const auto param = [](const QString& name, const QString& symbol, const QString& value) {
        MemoParamList << name << symbol << value;
    };
    o << QStringLiteral("Заземляющее устройство представляет собой горизонтальную сетку, расположенную в верхнем слое "
                        "двухслойной земли.")
      << QString();
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(InstallationTexts::fromFrame(frmEU1), o);
    // EditRo holds the resistivity after the correction and EditRo0 the one before it. The ratio
    // and the resistance below quote the corrected pair.
    const QString ro1 = pFrame->EditRo->text(), ro2 = pFrame1->EditRo->text();
    o << QString() << QStringLiteral("Грунты в месте расположения заземляющего устройства.");
    o << QStringLiteral("Грунт верхнего слоя земли: ") + pFrame->ComboGrunt->currentText() + u'.';
    both(QStringLiteral("Мощность (толщина) верхнего слоя: H = ") + EditH->text() + QStringLiteral(" м."),
         QStringLiteral("Мощность (толщина) верхнего слоя"), QStringLiteral("H"), EditH->text());
    both(QStringLiteral("Удельное сопротивление верхнего слоя: p1 = ") + pFrame->EditRo0->text() + QStringLiteral(" Ом м."),
         QStringLiteral("Удельное сопротивление верхнего слоя"), QStringLiteral("p1"), pFrame->EditRo0->text());
    // A factor of exactly "1" changes nothing, so its lines are left out. This compares the text,
    // so "1,0" still writes them. With 100 and 1,5 the second line reads 100*1,5 = 150. The symbol
    // p1 then stands twice in the list, before and after the correction, and only the name tells
    // the two entries apart.
    if (pFrame->EditPKV->text() != QLatin1String("1")) {
        both(QStringLiteral("Поправочный коэффициент для удельного сопротивления p1 верхнего слоя: Kп1 = ")
                 + pFrame->EditPKV->text() + u'.',
             QStringLiteral("Поправочный коэффициент для удельного сопротивления p1 верхнего слоя"), QStringLiteral("Kп1"),
             pFrame->EditPKV->text());
        both(QStringLiteral("Удельное сопротивление верхнего слоя с учетом поправочного коэффициента: p1 = ")
                 + pFrame->EditRo0->text() + u'*' + pFrame->EditPKV->text() + QStringLiteral(" = ") + ro1
                 + QStringLiteral(" Ом м."),
             QStringLiteral("Удельное сопротивление верхнего слоя с учетом поправочного коэффициента"), QStringLiteral("p1"), ro1);
    }
    o << QStringLiteral("Грунт нижнего слоя: ") + pFrame1->ComboGrunt->currentText() + u'.';
    both(QStringLiteral("Удельное сопротивление нижнего слоя: p2 = ") + pFrame1->EditRo0->text() + QStringLiteral(" Ом м."),
         QStringLiteral("Удельное сопротивление нижнего слоя"), QStringLiteral("p2"), pFrame1->EditRo0->text());
    if (pFrame1->EditPKV->text() != QLatin1String("1")) {
        both(QStringLiteral("Поправочный коэффициент для удельного сопротивления p2 нижнего слоя: Kп2 = ")
                 + pFrame1->EditPKV->text() + u'.',
             QStringLiteral("Поправочный коэффициент для удельного сопротивления p2 нижнего слоя"), QStringLiteral("Kп2"),
             pFrame1->EditPKV->text());
        both(QStringLiteral("Удельное сопротивлением нижнего слоя с учетом поправочного коэффициента: p2 = ")
                 + pFrame1->EditRo0->text() + u'*' + pFrame1->EditPKV->text() + QStringLiteral(" = ") + ro2
                 + QStringLiteral(" Ом м."),
             QStringLiteral("Удельное сопротивлением нижнего слоя с учетом поправочного коэффициента"), QStringLiteral("p2"),
             ro2);
    }
    both(QStringLiteral("Отношение удельных сопротивлений слоев грунта: p1/p2 = ") + ro1 + u'/' + ro2 + QStringLiteral(" = ")
             + EditP1_P2->text() + u'.',
         QStringLiteral("Отношение удельных сопротивлений слоев грунта"), QStringLiteral("p1/p2"), EditP1_P2->text());
    o << QString();
    both(QStringLiteral("Глубина заложения горизонтальной сетки: T = ") + EditT->text() + QStringLiteral(" м."),
         QStringLiteral("Глубина заложения горизонтальной сетки"), QStringLiteral("T"), EditT->text());
    const QString a = EditA->text(), b = EditB->text(), s = EditS->text(), l = EditL->text(), h = EditH->text();
    // The sides are optional, since S can be typed directly; they are mentioned only when both are
    // filled in.
    if (!a.isEmpty() && !b.isEmpty()) {
        both(QStringLiteral("Длина горизонтальной сетки: a = ") + a + QStringLiteral(" м."),
             QStringLiteral("Длина горизонтальной сетки"), QStringLiteral("a"), a);
        both(QStringLiteral("Ширина горизонтальной сетки: b = ") + b + QStringLiteral(" м."),
             QStringLiteral("Ширина горизонтальной сетки"), QStringLiteral("b"), b);
    }
    if (t::areaIsAB(a, b, s)) {
        o << QStringLiteral("Площадь горизонтальной сетки: S = a*b = ") + a + u'*' + b + QStringLiteral(" = ") + s
                 + QStringLiteral(" м2.");
    } else {
        o << QStringLiteral("Площадь горизонтальной сетки: S = ") + s + QStringLiteral(" м2.");
    }
    param(QStringLiteral("Площадь горизонтальной сетки"), QStringLiteral("S"), s);
    const QString na = EditNa->text(), nb = EditNb->text();
    // Likewise L can be typed without the counts. The sum Na*a + Nb*b is written out only when
    // both counts are there.
    if (!na.isEmpty() && !nb.isEmpty()) {
        both(QStringLiteral("Количество горизонтальных элементов сетки длиной a = ") + a + QStringLiteral(" м: Na = ") + na
                 + QStringLiteral(" шт."),
             QStringLiteral("Количество горизонтальных элементов сетки длиной a"), QStringLiteral("Na"), na);
        both(QStringLiteral("Количество горизонтальных элементов сетки длиной b = ") + b + QStringLiteral(" м: Nb = ") + nb
                 + QStringLiteral(" шт."),
             QStringLiteral("Количество горизонтальных элементов сетки длиной b"), QStringLiteral("Nb"), nb);
        o << QStringLiteral("Общая длина горизонтальных элементов сетки: L = Na*a + Nb*b = ") + na + u'*' + a
                 + QStringLiteral(" + ") + nb + u'*' + b + QStringLiteral(" = ") + l + QStringLiteral(" м.");
    } else {
        o << QStringLiteral("Общая длина горизонтальных элементов сетки: L = ") + l + QStringLiteral(" м.");
    }
    param(QStringLiteral("Общая длина горизонтальных элементов сетки"), QStringLiteral("L"), l);
    o << QString();

    // The ratio is taken from its field, already rounded, and so are H, S and L. The branch named
    // below is therefore the one that belongs to the numbers the user sees.
    const double k = FieldNumber(EditP1_P2);
    const t::Shown w = t::shown(k, FieldNumber(EditH), FieldNumber(EditS), FieldNumber(EditL), negativeE2(), EditVS1->text());
    const horset2::Branch& br = w.branch;
    const QString q = t::g(br.q);
    // The constants are written out as text and repeat those in BranchOf; WriteReport repeats them
    // once more, so a changed coefficient has to be changed in all three. Only E1 and E2 of the
    // middle branch are filled in from the calculation: H = 2 gives 0,682 + 0,196 = 0,878 and
    // 0,617 + 0,056 = 0,673.
    switch (br.index) {
    case 1:
        o << QStringLiteral("Выполняется условие: 0,1 <= p1/p2 <= 0,8.") << QString() << QStringLiteral("Обобщенный параметр:")
          << QStringLiteral("Q = 100*H/Корень(S)*lg[L/Корень(S)];")
          << QStringLiteral("Q = 100*") + h + QStringLiteral("/Корень(") + s + QStringLiteral(")*lg[") + l
                 + QStringLiteral("/Корень(") + s + QStringLiteral(")] = ") + q + u'.'
          << QStringLiteral("Параметры:") << QStringLiteral("C1 = 0,565;") << QStringLiteral("E1 = 0,2;")
          << QStringLiteral("C2 = 0,085;") << QStringLiteral("E2 = 0,49.");
        break;
    case 2:
        o << QStringLiteral("Выполняется условие: 0,8 < p1/p2 <= 5.") << QString() << QStringLiteral("Обобщенный параметр:")
          << QStringLiteral("Q = L/Корень(S);")
          << QStringLiteral("Q = ") + l + QStringLiteral("/Корень(") + s + QStringLiteral(") = ") + q + u'.'
          << QStringLiteral("Параметры:") << QStringLiteral("C1 = 0,740;")
          << QStringLiteral("E1 = 0,682+0,098*H = 0,682+0,098*") + h + QStringLiteral(" = ") + t::g(br.e1) + u';'
          << QStringLiteral("C2 = 0,16;")
          << QStringLiteral("E2 = 0,617+0,028*H = 0,617+0,028*") + h + QStringLiteral(" = ") + t::g(br.e2) + u'.';
        break;
    case 3:
        o << QStringLiteral("Выполняется условие: 5 < p1/p2 <= 10.") << QString() << QStringLiteral("Обобщенный параметр:")
          << QStringLiteral("Q = L/Корень(S)*lg[Корень(S)/H];")
          << QStringLiteral("Q = ") + l + QStringLiteral("/Корень(") + s + QStringLiteral(")*lg[Корень(") + s + QStringLiteral(")/")
                 + h + QStringLiteral("] = ") + q + u'.'
          << QStringLiteral("Параметры:") << QStringLiteral("C1 = 0,520;") << QStringLiteral("E1 = 1,06;")
          << QStringLiteral("C2 = 0,215;") << QStringLiteral("E2 = 0,36.");
        break;
    // A ratio outside the branches gets no condition and no formula for Q, but the parameters
    // after the switch are still added, as zeros.
    default: break;
    }
    param(QStringLiteral("Обобщенный параметр"), QStringLiteral("Q"), q);
    param(QStringLiteral("C1"), QStringLiteral("C1"), t::g(br.c1));
    param(QStringLiteral("E1"), QStringLiteral("E1"), t::g(br.e1));
    param(QStringLiteral("C2"), QStringLiteral("C2"), t::g(br.c2));
    param(QStringLiteral("E2"), QStringLiteral("E2"), t::g(br.e2));
    o << QString();
    // B1 and B2 take p1/p2 as the method does, to 3 decimals: the lines write that, not ρ1/ρ2.
    const QString ratio = t::g(k);
    o << QStringLiteral("Коэффициент B1:");
    both(QStringLiteral("B1 = C1*(p1/p2)**E1 = ") + t::g(br.c1) + QStringLiteral("*(") + ratio + QStringLiteral(")**")
             + t::g(br.e1) + QStringLiteral(" = ") + w.b1Text + u'.',
         QStringLiteral("Коэффициент B1"), QStringLiteral("B1"), w.b1Text);
    o << QStringLiteral("Коэффициент B2:");
    // The brackets keep the minus sign apart from the ** before it: the line reads **(-0,673). The
    // symbolic half of the line is chosen by the same flag, so both halves show the same sign.
    const QString e2 = negativeE2() ? QStringLiteral("(-") + t::g(br.e2) + u')' : t::g(br.e2);
    both((negativeE2() ? QStringLiteral("B2 = C2*(p1/p2)**(-E2) = ") : QStringLiteral("B2 = C2*(p1/p2)**E2 = ")) + t::g(br.c2)
             + QStringLiteral("*(") + ratio + QStringLiteral(")**") + e2 + QStringLiteral(" = ") + w.b2Text + u'.',
         QStringLiteral("Коэффициент B2"), QStringLiteral("B2"), w.b2Text);
    o << QString();
    o << QStringLiteral("Сопротивление растеканию горизонтальной сетки:")
      << QStringLiteral("Rз = p2*B1 / [Q**B2 * Корень(S)], Ом;");
    // The result is quoted from its field and not worked out again, which is why B1 and B2 appear
    // with the digits chosen for this line. With p2 = 100, B1 = 1,36, Q = 12, B2 = 0,255 and S =
    // 900 it comes to about 2,405.
    both(QStringLiteral("Rз = ") + ro2 + u'*' + w.b1Text + QStringLiteral(" / [") + q + QStringLiteral("**") + w.b2Text
             + QStringLiteral(" * Корень(") + s + QStringLiteral(")] = ") + EditVS1->text() + QStringLiteral(" Ом."),
         QStringLiteral("Сопротивление растеканию горизонтальной сетки"), QStringLiteral("Rз"), EditVS1->text());
    // The conclusion depends on the same check box as the installation paragraph at the top, so
    // the text has both or neither. It takes the resistance as a number, unlike the lines above,
    // which quote the field's text.
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(InstallationTexts::fromFrame(frmEU1), QStringLiteral("горизонтальную сетку"), QStringLiteral("Rз"),
                            FieldNumber(EditVS1), o);
    Memo1->setPlainText(o.join(u'\n'));
}

// --- reports -------------------------------------------------------------------------------------

void THorSet2F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    namespace t = horset2text;
    // The text is typed piece by piece in reading order, and "\r" ends a paragraph. A sentence is
    // split wherever a symbol, a subscript or a superscript interrupts it, so the pieces around
    // such a call belong together.
    const auto text = [&word](const QString& s) { WordTypeText(s, word); };
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const auto sup = [&word](const QString& s) { WordTypeSuperscript(s, word); };
    // D4, D5.
    text(QStringLiteral("\r"));
    // The thickness H is handed over here because the soil paragraph is the place where the report
    // states it; the part below only uses it inside formulas.
    soil->writeSoilParagraph(word, EditH->text());
    text(QStringLiteral("\rОтношение удельных сопротивлений слоев грунта: "));
    rho(QStringLiteral("1"));
    text(QStringLiteral("/"));
    rho(QStringLiteral("2"));
    const QString ro1 = pFrame->EditRo->text(), ro2 = pFrame1->EditRo->text();
    text(QStringLiteral(" = ") + ro1 + u'/' + ro2 + QStringLiteral(" = ") + EditP1_P2->text() + QStringLiteral(".\r\r"));
    // `advance` is called five times in a run, whichever branch of the ratio applies and with
    // pictures or without. Keep that count the same on every path when sections are added. It must
    // hold a function, since calling an empty std::function throws.
    advance();
    // D6 to D8.
    text(QStringLiteral("Заземляющее устройство представляет собой горизонтальную сетку, расположенную в верхнем слое "
                        "двухслойной земли.\rГлубина заложения горизонтальной сетки: T = ")
         + EditT->text() + QStringLiteral(" м.\r"));
    const QString a = EditA->text(), b = EditB->text(), s = EditS->text(), l = EditL->text(), h = EditH->text();
    if (!a.isEmpty() && !b.isEmpty())
        text(QStringLiteral("Длина горизонтальной сетки: a = ") + a + QStringLiteral(" м.\rШирина горизонтальной сетки: b = ") + b
             + QStringLiteral(" м.\r"));
    if (t::areaIsAB(a, b, s))
        text(QStringLiteral("Площадь горизонтальной сетки: S = a*b = ") + a + u'*' + b + QStringLiteral(" = ") + s
             + QStringLiteral(" м"));
    else
        text(QStringLiteral("Площадь горизонтальной сетки: S = ") + s + QStringLiteral(" м"));
    // The exponent of m² is typed on its own after either wording of the area, so both wordings
    // above stop at the letter м.
    sup(QStringLiteral("2"));
    text(QStringLiteral(".\r"));
    advance();
    const QString na = EditNa->text(), nb = EditNb->text();
    if (!na.isEmpty() && !nb.isEmpty())
        text(QStringLiteral("Количество горизонтальных элементов сетки длиной a = ") + a + QStringLiteral(" м: Na = ") + na
             + QStringLiteral(" шт.\rКоличество горизонтальных элементов сетки длиной b = ") + b + QStringLiteral(" м: Nb = ")
             + nb + QStringLiteral(" шт.\rОбщая длина горизонтальных элементов сетки: L = Na*a + Nb*b = ") + na + u'*' + a
             + QStringLiteral(" + ") + nb + u'*' + b + QStringLiteral(" = ") + l + QStringLiteral(" м.\r\r"));
    else
        text(QStringLiteral("Общая длина горизонтальных элементов сетки: L = ") + l + QStringLiteral(" м.\r\r"));
    advance();

    // D9: the branch, Q and the coefficients.
    const double k = FieldNumber(EditP1_P2);
    // The same call as in BuildCalculationOrder, on the same fields, so the memo and the report
    // quote equal values for Q, B1 and B2.
    const t::Shown w = t::shown(k, FieldNumber(EditH), FieldNumber(EditS), FieldNumber(EditL), negativeE2(), EditVS1->text());
    const horset2::Branch& br = w.branch;
    const QString q = t::g(br.q);
    // Passed along with each inserted picture and set back to 0 before every group: a group is the
    // formula in symbols followed by the one with numbers.
    int counter = 0;
    // Gives each formula a bitmap of its own and inserts it only when the pieces are drawn.
    // `pieces` receives the line's `y` and moves `x` on by reference from one piece to the next.
    const auto picture = [&](const QString& probe, const std::function<void(draw::Bitmap&, int, int&)>& pieces) {
        draw::Bitmap bm = NewFormulaBitmap();
        DrawFormulaPicture(bm, probe, [&](int y, int& x) { pieces(bm, y, x); });
        WordInsertFormulaBitmap(bm, word, counter);
    };
    const FormulaMarks sq = t::super(2, 4);
    // Marks the "1/2" that follows a value of any length: for "900" the text is "9001/2" and
    // positions 4 to 6 are raised. Without the marks the exponent would read as further digits of
    // the area.
    const auto sAfter = [](const QString& value) { return t::super(value.size() + 1, value.size() + 3); };
    // A ratio outside the branches leaves out this whole section, but the `advance` after it still
    // runs.
    if (br.index != 0) {
        // The condition is cut in two because the ratio between its bounds is typed with symbols
        // and subscripts. Both halves are picked by the same index and must be changed together.
        const QString condition = br.index == 1 ? QStringLiteral("Выполняется условие: 0,1 <= ")
                                                : br.index == 2 ? QStringLiteral("Выполняется условие: 0,8 < ")
                                                                : QStringLiteral("Выполняется условие: 5 < ");
        text(condition);
        rho(QStringLiteral("1"));
        text(QStringLiteral("/"));
        rho(QStringLiteral("2"));
        text((br.index == 1 ? QStringLiteral(" <= 0,8.") : br.index == 2 ? QStringLiteral(" <= 5.") : QStringLiteral(" <= 10."))
             + QStringLiteral("\r\rОбобщенный параметр:\r"));
        word.alignCenter();
        // Without pictures the fractions are written on one line with a slash, and the root of S
        // as a raised 1/2. Each branch types the formula in symbols and then the same one with the
        // values, as two centred paragraphs.
        if (!pictures) {
            if (br.index == 1) {
                text(QStringLiteral("Q = 100*H/S"));
                sup(QStringLiteral("1/2"));
                text(QStringLiteral(" * lg(L/S"));
                sup(QStringLiteral("1/2"));
                text(QStringLiteral(");\rQ = 100*") + h + u'/' + s);
                sup(QStringLiteral("1/2"));
                text(QStringLiteral(" * lg(") + l + u'/' + s);
                sup(QStringLiteral("1/2"));
                text(QStringLiteral(") = ") + q + QStringLiteral(".\r"));
            } else if (br.index == 2) {
                text(QStringLiteral("Q = L/S"));
                sup(QStringLiteral("1/2"));
                text(QStringLiteral(";\rQ = ") + l + u'/' + s);
                sup(QStringLiteral("1/2"));
                text(QStringLiteral(" = ") + q + QStringLiteral(".\r"));
            } else {
                text(QStringLiteral("Q = L/S"));
                sup(QStringLiteral("1/2"));
                text(QStringLiteral(" * lg(S"));
                sup(QStringLiteral("1/2"));
                text(QStringLiteral("/H);\rQ = ") + l + u'/' + s);
                sup(QStringLiteral("1/2"));
                text(QStringLiteral(" * lg(") + s);
                sup(QStringLiteral("1/2"));
                text(QStringLiteral("/") + h + QStringLiteral(") = ") + q + QStringLiteral(".\r"));
            }
        } else {
            counter = 0;
            // All three branches share the fraction L/S½. The first puts 100*H/S½ and the
            // logarithm sign before it, the third puts the logarithm sign and S½/H after it, and
            // the second shows it alone.
            picture(QStringLiteral("Rв = "), [&](draw::Bitmap& bm, int y, int& x) {
                DrawCenteredText(bm, y, QStringLiteral("Q = "), x);
                if (br.index == 1) {
                    DrawFormulaFraction(bm, y, QStringLiteral("100*H"), QStringLiteral("S1/2"), {}, sq, x);
                    DrawCenteredText(bm, y, QStringLiteral(" * Lg"), x);
                }
                DrawFormulaFraction(bm, y, QStringLiteral("L"), QStringLiteral("S1/2"), {}, sq, x);
                if (br.index == 3) {
                    DrawCenteredText(bm, y, QStringLiteral(" * Lg"), x);
                    DrawFormulaFraction(bm, y, QStringLiteral("S1/2"), QStringLiteral("H"), sq, {}, x);
                }
                DrawCenteredText(bm, y, QStringLiteral(";"), x);
            });
            // Must follow the order of pieces in the symbolic picture above, so that each value
            // stands where its letter does. For H = 2, S = 900, L = 360 in the first branch it
            // ends in 7,195.
            picture(QStringLiteral("Rв = "), [&](draw::Bitmap& bm, int y, int& x) {
                DrawCenteredText(bm, y, QStringLiteral("Q = "), x);
                const QString root = s + QStringLiteral("1/2");
                if (br.index == 1) {
                    DrawFormulaFraction(bm, y, QStringLiteral("100*") + h, root, {}, sAfter(s), x);
                    DrawCenteredText(bm, y, QStringLiteral(" * Lg"), x);
                }
                DrawFormulaFraction(bm, y, l, root, {}, sAfter(s), x);
                if (br.index == 3) {
                    DrawCenteredText(bm, y, QStringLiteral(" * Lg"), x);
                    DrawFormulaFraction(bm, y, root, h, sAfter(s), {}, x);
                }
                DrawCenteredText(bm, y, QStringLiteral(" = ") + q + u'.', x);
            });
        }
        // The alignment stays in force for what is typed next, so every centred block is closed
        // this way before ordinary text follows.
        word.alignLeft();
        // These texts repeat the constants of BranchOf; 0,740 and 0,520 keep a trailing zero, as
        // in the memo. In the middle branch the exponents carry their own working, with H put in.
        const QString c1 = br.index == 1 ? QStringLiteral("0,565") : br.index == 2 ? QStringLiteral("0,740") : QStringLiteral("0,520");
        const QString e1 = br.index == 1   ? QStringLiteral("0,2")
                           : br.index == 2 ? QStringLiteral("0,682+0,098*H = 0,682+0,098*") + h + QStringLiteral(" = ") + t::g(br.e1)
                                           : QStringLiteral("1,06");
        const QString c2 = br.index == 1 ? QStringLiteral("0,085") : br.index == 2 ? QStringLiteral("0,16") : QStringLiteral("0,215");
        const QString e2 = br.index == 1   ? QStringLiteral("0,49")
                           : br.index == 2 ? QStringLiteral("0,617+0,028*H = 0,617+0,028*") + h + QStringLiteral(" = ") + t::g(br.e2)
                                           : QStringLiteral("0,36");
        text(QStringLiteral("Параметры:\r"));
        const std::pair<const char*, QString> lines[] = {{"C", c1 + u';'}, {"E", e1 + u';'}, {"C", c2 + u';'}, {"E", e2 + u'.'}};
        // The lines come in the order C1, E1, C2, E2, so the first two take index 1 and the others
        // index 2. The closing marks are part of the values, which is why the last one ends in a
        // full stop.
        for (int i = 0; i < 4; ++i) {
            const QString index = i < 2 ? QStringLiteral("1") : QStringLiteral("2");
            text(QLatin1String(lines[i].first));
            if (pictures) WordTypeSubscript(index, word);
            else text(index);
            text(QStringLiteral(" = ") + lines[i].second + QStringLiteral("\r"));
        }
        text(QStringLiteral("\r"));
    }
    advance();

    // D10, D11: B1 and B2, of p1/p2 to 3 decimals as the calculation takes it.
    const QString ratio = t::g(k);
    // No brackets round the minus here, unlike the memo: the exponent is raised, so its sign
    // cannot run into an operator.
    const QString e2Text = negativeE2() ? QStringLiteral("-") + t::g(br.e2) : t::g(br.e2);
    // B1 and B2 have the same form, so one pass writes either of them; only the coefficient, the
    // exponent and the value are picked by `i`. The sign of E2 appears both in the symbols and in
    // the number, and both follow negativeE2().
    for (int i = 1; i <= 2; ++i) {
        const QString index = QString::number(i);
        const QString cText = t::g(i == 1 ? br.c1 : br.c2), eText = i == 1 ? t::g(br.e1) : e2Text;
        const QString bText = i == 1 ? w.b1Text : w.b2Text;
        const QString symbolicE = i == 1 ? QStringLiteral("E1") : negativeE2() ? QStringLiteral("-E2") : QStringLiteral("E2");
        if (!pictures) {
            text(QStringLiteral("Коэффициент B") + index + QStringLiteral(":\r"));
            word.alignCenter();
            text(QStringLiteral("B") + index + QStringLiteral(" = C") + index + QStringLiteral("*("));
            rho(QStringLiteral("1"));
            text(QStringLiteral("/"));
            rho(QStringLiteral("2"));
            text(QStringLiteral(")"));
            sup(symbolicE);
            text(QStringLiteral(";\rB") + index + QStringLiteral(" = ") + cText + QStringLiteral("*(") + ratio + QStringLiteral(")"));
            sup(eText);
            // B2 closes the pair, so an empty paragraph follows it but not B1.
            text(QStringLiteral(" = ") + bText + (i == 2 ? QStringLiteral(".\r\r") : QStringLiteral(".\r")));
        } else {
            text(QStringLiteral("Коэффициент B"));
            WordTypeSubscript(index, word);
            text(QStringLiteral(":\r"));
            word.alignCenter();
            counter = 0;
            picture(QStringLiteral("B") + index + QStringLiteral(" = "), [&](draw::Bitmap& bm, int y, int& x) {
                // Ends in a single semicolon, as drawB expects: it leaves exactly the last
                // character of the tail unraised.
                t::drawB(bm, y, x, index, u')' + symbolicE + u';');
            });
            picture(QStringLiteral("B") + index + QStringLiteral(" = "), [&](draw::Bitmap& bm, int y, int& x) {
                // Only the index of B is lowered. Position 7, lowered in the symbolic picture, is
                // a digit of the coefficient here.
                DrawCenteredFormulaText(bm, y, QStringLiteral("B") + index + QStringLiteral(" = ") + cText + QStringLiteral("*("),
                                        t::subs({2}), x);
                DrawCenteredText(bm, y, ratio, x);
                const QString tail = u')' + eText;
                // This tail has no closing mark, so it is raised to its very end; the equals sign
                // and the value follow as a separate piece on the line.
                DrawCenteredFormulaText(bm, y, tail, t::super(2, tail.size()), x);
                DrawCenteredText(bm, y, QStringLiteral(" = ") + bText + u'.', x);
            });
        }
        word.alignLeft();
        // Only after the second pass: the two coefficients count as one step of progress.
        if (i == 2) advance();
    }

    // D12: the resistance.
    text(QStringLiteral("Сопротивление растеканию горизонтальной сетки:\r"));
    word.alignCenter();
    if (!pictures) {
        // The numeric line below puts the values in the same places: the corrected resistivity of
        // the lower layer, B1, Q raised to B2, and S under the root. Only R itself is taken from
        // the result field.
        text(QStringLiteral("R = "));
        rho(QStringLiteral("2"));
        text(QStringLiteral("*B1 / (Q"));
        sup(QStringLiteral("B2"));
        text(QStringLiteral(" * S"));
        sup(QStringLiteral("1/2"));
        text(QStringLiteral("), Ом;\rR = ") + ro2 + u'*' + w.b1Text + QStringLiteral(" / (") + q);
        sup(w.b2Text);
        text(QStringLiteral(" * ") + s);
        sup(QStringLiteral("1/2"));
        text(QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом.\r"));
    } else {
        counter = 0;
        picture(QStringLiteral("R = "), [&](draw::Bitmap& bm, int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            // The numerator starts from the marks for ρ with its index, and position 5 adds the
            // index of B in "r2*B1". In the denominator "QB2*S1/2" positions 2 and 3 are the
            // exponent B2 and 6 to 8 the root; the sign and the S between them stay on the line.
            FormulaMarks top = grids::rhoMarks();
            formula::mark(top, 5, QStringLiteral("Sub"));
            FormulaMarks bottom;
            for (int p : {2, 3, 6, 7, 8}) formula::mark(bottom, p, QStringLiteral("Super"));
            DrawFormulaFraction(bm, y, QStringLiteral("r2*B1"), QStringLiteral("QB2*S1/2"), top, bottom, x);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        picture(QStringLiteral("R = "), [&](draw::Bitmap& bm, int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            const QString b2 = w.b2Text;
            const QString under = q + b2 + u'*' + s + QStringLiteral("1/2");
            // The positions follow from the lengths of the texts. With q = "12", b2 = "0,255" and
            // s = "900" the denominator is "120,255*9001/2": 3 to 7 is the exponent of Q and 12 to
            // 14 the root. The 2 in the second start skips the multiplication sign and steps to
            // the character after S.
            FormulaMarks bottom = t::super(q.size() + 1, q.size() + b2.size());
            bottom += t::super(q.size() + b2.size() + 2 + s.size(), under.size());
            DrawFormulaFraction(bm, y, ro2 + u'*' + w.b1Text, under, {}, bottom, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."), x);
        });
    }
    word.alignLeft();
}

// --- formula pictures of the methods reference ----------------------------------------------------

void THorSet2F::DrawFormulaQLowRatio(draw::Bitmap& bm)
{
    // Like the other formula pictures below, it draws into the caller's bitmap and takes nothing
    // from the fields, so it looks the same whatever has been typed. It has to match the first
    // branch of BranchOf.
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        const FormulaMarks sq = horset2text::super(2, 4);
        DrawCenteredText(bm, y, QStringLiteral("Q = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("100*H"), QStringLiteral("S1/2"), {}, sq, x);
        DrawCenteredText(bm, y, QStringLiteral(" * Lg"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("L"), QStringLiteral("S1/2"), {}, sq, x);
        DrawCenteredText(bm, y, QStringLiteral(","), x);
    });
}

void THorSet2F::DrawFormulaQMidRatio(draw::Bitmap& bm)
{
    // The formula of the middle branch, where Q has no logarithm and does not depend on H; there H
    // enters only through E1 and E2.
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("Q = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("L"), QStringLiteral("S1/2"), {}, horset2text::super(2, 4), x);
        DrawCenteredText(bm, y, QStringLiteral("."), x);
    });
}

void THorSet2F::DrawFormulaQHighRatio(draw::Bitmap& bm)
{
    // The formula of the third branch. Here the root of S stands over H, so the raised marks go to
    // the numerator of the second fraction and to the denominator of the first.
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        const FormulaMarks sq = horset2text::super(2, 4);
        DrawCenteredText(bm, y, QStringLiteral("Q = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("L"), QStringLiteral("S1/2"), {}, sq, x);
        DrawCenteredText(bm, y, QStringLiteral(" * Lg"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("S1/2"), QStringLiteral("H"), sq, {}, x);
        DrawCenteredText(bm, y, QStringLiteral("."), x);
    });
}

void THorSet2F::DrawFormulaB1(draw::Bitmap& bm)
{
    // The full stop in the tail is needed: without a closing character drawB would leave the last
    // digit of the exponent on the line.
    DrawFormulaPicture(bm, QStringLiteral("R = "),
                       [&bm](int y, int& x) { horset2text::drawB(bm, y, x, QStringLiteral("1"), QStringLiteral(")E1.")); });
}

// The picture shows the negative exponent whichever formula the form uses.
void THorSet2F::DrawFormulaB2(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "),
                       [&bm](int y, int& x) { horset2text::drawB(bm, y, x, QStringLiteral("2"), QStringLiteral(")-E2.")); });
}

void THorSet2F::DrawFormulaR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        // The same texts and mark positions as in the symbolic picture of WriteReport, which
        // differs only in its closing semicolon. When the fraction's text changes, the positions
        // must be counted anew in both places.
        FormulaMarks top = grids::rhoMarks();
        formula::mark(top, 5, QStringLiteral("Sub"));
        FormulaMarks bottom;
        for (int p : {2, 3, 6, 7, 8}) formula::mark(bottom, p, QStringLiteral("Super"));
        DrawFormulaFraction(bm, y, QStringLiteral("r2*B1"), QStringLiteral("QB2*S1/2"), top, bottom, x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом."), x);
    });
}

/*
 * Keeps a plate on edge consistent from its input rows to its printed formula. A derived form adds
 * the rows of b, a and To and passes their indices to finishEdgePlate; from then on the links, the
 * validity test and the resistance find their values through b_, a_ and to_. The choice in
 * rdgFormula is read through halfDepth() by the calculation and by the texts and pictures of the
 * form, so they show the same depth term. The calculation line and the picture with numbers take
 * the field texts as they stand, the result in EditVS1 included.
 */
#include "EdgePlateForm.h"

#include "Canvas.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"
#include "PlateSizes.h"
#include "RadioGroup.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "WordReport.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

// x is the running pen position: BeginRFormula sets it and each piece drawn moves it on, so the
// calls must stay in reading order. y is the common centre line of the text and both fractions.
// The closing bracket is not drawn here: the caller supplies it at the start of `tail`.
void DrawEdgeR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& four,
               const QString& b, const QString& a, const QString& depth, const QString& tail, const QString& plus)
{
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * ( Ln"), x);
    DrawFraction(bm, y, four, b, x);
    DrawCenteredText(bm, y, plus, x);
    DrawFraction(bm, y, a, depth, x);
    EndRFormula(bm, y, tail, x);
}

// rho_ is set in the initialiser list because the body already builds both radio items from it.
// Item 0 is preselected, so a new form starts with the a/(4*To) term.
TEdgePlateForm::TEdgePlateForm(const Texts& texts, const QString& rho, QWidget* parent) : TShapeForm(texts, parent), rho_(rho)
{
    // The picture and the conditions on the page " Условия ", the formula choice on " Формула ".
    PageControl1 = new QTabWidget(Panel2);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* formulaPage = new QWidget;
    rdgFormula = new TRadioGroup(formulaPage, QStringLiteral("rdgFormula"), QStringLiteral(" Применять расчетную формулу: "),
                                 {formulaItem(0), formulaItem(1)}, 0);
    auto* fl = new QVBoxLayout(formulaPage);
    fl->addWidget(rdgFormula);
    fl->addStretch();
    auto* conditionsPage = new QWidget;
    auto* cl = new QVBoxLayout(conditionsPage);
    // Adding the inherited picture and conditions box to this page's layout also moves them to the
    // page as their new parent; Panel2 then holds them through PageControl1.
    cl->addWidget(Image1);
    cl->addWidget(GroupBox1);
    PageControl1->addTab(formulaPage, QStringLiteral(" Формула "));
    PageControl1->addTab(conditionsPage, QStringLiteral(" Условия "));
    Panel2->layout()->addWidget(PageControl1);
    // The pages are as tall as the picture and the conditions: the soil, the sizes and the
    // result beside them in one column.
    stackSizesUnderSoil();
    connect(rdgFormula, &TRadioGroup::clicked, this, [this] { rdgFormulaClick(); });
}

// Item 1 has the divisor 2*To and any other index 4*To, the same split as in halfDepth(). The
// radio captions and lblFormula both come from here, so they cannot differ.
QString TEdgePlateForm::formulaItem(int index) const
{
    return QStringLiteral("R = ") + rho_ + QStringLiteral("/(2*П*a) * [Ln(4*a/b)+a/(") + (index == 1 ? "2" : "4")
           + QStringLiteral("*To)], Ом");
}

// With no item selected (index -1) this is false, and the a/(4*To) formula applies.
bool TEdgePlateForm::halfDepth() const { return rdgFormula->itemIndex() == 1; }

// The label is renewed before AutoStep, so the step already runs beside the formula just chosen.
void TEdgePlateForm::rdgFormulaClick()
{
    lblFormula->setText(QStringLiteral("Расчетная формула:   ") + formulaItem(rdgFormula->itemIndex()));
    AutoStep();
}

// The label is set from the current radio item here as well, because the item may have been
// changed without a click, and the click handler would then not have run.
void TEdgePlateForm::ActivateFields()
{
    lblFormula->setText(QStringLiteral("Расчетная формула:   ") + formulaItem(rdgFormula->itemIndex()));
    TShapeForm::ActivateFields();
}

// Starts from the common length row and replaces its history field; an empty `value` keeps the
// common default. The edit is remembered in EditDlina, which finishEdgePlate, the hints and the
// formula texts rely on, so the row has to be added through this method.
QLineEdit* TEdgePlateForm::addLength(const QString& field, const QString& value)
{
    Size s = plate::lengthSize(QStringLiteral("Диапазон допустимых значений длины пластины для текущих значений ширины "
                                              "пластины и глубины заложения"));
    s.field = field;
    if (!value.isEmpty()) s.value = value;
    return EditDlina = addSize(s);
}

QLineEdit* TEdgePlateForm::addWidth(const QString& field, const QString& value)
{
    Size s = plate::widthSize(QStringLiteral("Диапазон допустимых значений ширины пластины для текущих значений длины "
                                             "пластины и глубины заложения"));
    s.field = field;
    if (!value.isEmpty()) s.value = value;
    return EditShir = addSize(s);
}

QLineEdit* TEdgePlateForm::addDepth(const QString& field, const QString& caption)
{
    return EditGlub = addSize({QStringLiteral("EditGlub"), caption,
                               QStringLiteral("0,7"), QStringLiteral("глубины заложения"), field,
                               QStringLiteral("Глубина заложения, м:"), QStringLiteral("T"), QStringLiteral("lblRangeTo"),
                               QStringLiteral("Диапазон допустимых значений глубины заложения для текущих значений длины и "
                                              "ширины пластины"),
                               {QString(), {}, {}, {}, {}, {}, {}, {}, 2, QStringLiteral("Tо, м"),
                                QStringLiteral("Tо, м - глубина заложения, м")}});
}

// Call it once all three rows exist: it indexes sizes() with the given numbers and uses the three
// edits in the checks. The arguments are row positions in the form's own order, so a form that
// adds the depth first passes 0 for `to`.
void TEdgePlateForm::finishEdgePlate(int b, int a, int to)
{
    b_ = b;
    a_ = a;
    to_ = to;
    lblRangeB = sizes()[size_t(b)].range;
    lblRangeA = sizes()[size_t(a)].range;
    lblRangeTo = sizes()[size_t(to)].range;
    // Equality is allowed: with To 0,7 a width of 1,4 still passes. valid() and linkSizes keep the
    // same bound, so a change here has to be made there too.
    addRelation({EditGlub, 2, true, 1, EditShir}, QStringLiteral("Ошибка. Двойное значение глубины заложения должно быть больше либо равно ширине пластины."));
    plate::addSidesCheck(*this, EditDlina, EditShir,
                         QStringLiteral("Ошибка. Длина прямоугольной пластины должна быть больше  ее ширины, но меньше "
                                        "четырехкратного значения ширины."));
}

// By the formula shown on the form, ρ 100, a 0,5, b 1 and To 0,7 give 100/(2π*0,5) * (ln 2 +
// 0,179), about 27,7 Ом; with the a/(2*To) term the bracket grows to 1,050 and R to about 33,4 Ом.
double TEdgePlateForm::edgeR(double rho, const Values& v) const
{
    return shape::EdgePlateR(rho, v.s[size_t(a_)], v.s[size_t(b_)], v.s[size_t(to_)], halfDepth());
}

// Tests the numbers in `v`, not the fields, so it also serves values that were never typed in. The
// side rule a < b < 4a keeps 4a/b above 1 and the logarithm positive; the second part keeps 2To
// from falling below the width.
bool TEdgePlateForm::valid(const Values& v) const
{
    const double a = v.s[size_t(a_)];
    return plate::sidesHold(v.s[size_t(b_)], a) && a <= 2 * v.s[size_t(to_)];
}

// Built from the field texts, so numbers appear as the user wrote them. The result is read from
// EditVS1, which must therefore be filled before this is called.
QString TEdgePlateForm::calculationLine() const
{
    const QString a = EditShir->text();
    return QStringLiteral("R = ") + rhoText() + QStringLiteral("/(2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + a + QStringLiteral(") * [Ln(4*") + a
           + QStringLiteral("/") + EditDlina->text() + QStringLiteral(")+") + a + (halfDepth() ? "/(2*" : "/(4*")
           + EditGlub->text() + QStringLiteral(")] = ") + EditVS1->text() + QStringLiteral(" Ом");
}

// The changed size stays the leading one where it can, and the others follow. Values are altered
// in place in `v`.
void TEdgePlateForm::linkSizes(int changed, Values& v)
{
    double& b = v.s[size_t(b_)];
    double& a = v.s[size_t(a_)];
    double& to = v.s[size_t(to_)];
    if (changed == b_ || changed == a_) {
        // The sides are settled first because that may change a, and the depth is then raised to
        // match the final a. With To 0,7 and a width of 1,5, 2To is 1,4, so To becomes 0,75.
        plate::linkSides(changed == b_ ? 0 : 1, b, a, 5, true);
        if (2 * to < a) to = num::round(a / 2, 5);
    } else if (changed == to_) {
        // A shallower plate first narrows a, then b is brought back between a and 4a. With b 1 and
        // a 0,5, To 0,1 gives a 0,2; 4a is then 0,8, not above b, so b becomes 0,7. The last
        // condition keeps a subtraction of 0,1 from making b zero or negative.
        if (2 * to < a) a = num::round(2 * to, 5);
        if (b <= a) b = num::round(a + 0.1, 5);
        if (4 * a <= b && 4 * a - 0.1 > 0) b = num::round(4 * a - 0.1, 5);
    }
}

// Sweeping the depth moves neither side, so a swept To with 2To < a fails valid(). sweepSizes has
// to agree with this: it names no followers for To.
void TEdgePlateForm::sweepLink(int changed, Values& v)
{
    if (changed != b_ && changed != a_) return;
    double& a = v.s[size_t(a_)];
    plate::linkSides(changed == b_ ? 0 : 1, v.s[size_t(b_)], a, 2);
    double& to = v.s[size_t(to_)];
    // The added 0,1 keeps rounding to two places from landing below a/2: for a 1,5 and To 0,7 the
    // new depth is 0,85.
    if (2 * to < a) to = num::round(a / 2 + 0.1, 2);
}

void TEdgePlateForm::showRanges()
{
    // This comes first: it writes both side hints, and the width's is then overwritten below when
    // the depth is the tighter bound.
    plate::showSideRanges(EditDlina, EditShir, lblRangeB, lblRangeA);
    // The depth holds the width as well (2To >= a): where it is the nearer bound the hint says so
    // (b 2 beside To 0,7 showed "( 0,5 < a < 2 )", and a of 1,98 was refused).
    double b = 0, to = 0;
    if (PositiveFieldNumber(EditDlina, b) && PositiveFieldNumber(EditGlub, to) && 2 * to < b) {
        // The upper bound is rounded down so the hint never promises a width above 2To. b 2 and To
        // 0,7 give "0,5 < a <= 1,4"; with To 0,2 the bounds are 0,5 and 0,4, no width fits, and
        // the hint is "?".
        const double lo = num::round(b / 4, 5), hi = num::roundDown(2 * to, 5);
        lblRangeA->setText(lo < hi ? ShapeRangeText(true, num::computed(lo) + QStringLiteral(" < a <= ") + num::computed(hi))
                                   : QStringLiteral("?"));
    }
    // The least depth is half the width: a 0,5 gives "T >= 0,25".
    lblRangeTo->setText(ShapeRangeText(CheckPositiveFloat(EditShir, QString(), false),
                                       QStringLiteral("T >= ") + num::computed(num::round(FieldNumber(EditShir) / 2, 5))));
}

// Lists the rows that move along when row i is swept, the ones sweepLink may alter.
std::vector<int> TEdgePlateForm::sweepSizes(int i) const
{
    if (i == b_) return {a_, to_};
    if (i == a_) return {b_, to_};
    return {};
}

// The first character of rho_ is replaced by an "r" through WordTypeSymbol and the rest follows as
// plain text, so rho_ must begin with a one-character resistivity letter: "pэ" leaves "э".
void TEdgePlateForm::writeFormulaLines(ReportWriter& word) const
{
    WordTypeText(QStringLiteral("R = "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(rho_.mid(1) + QStringLiteral("/(2*П*a) * [Ln(4*a/b)+a/(") + (halfDepth() ? "2" : "4")
                     + QStringLiteral("*To)], Ом;\r"),
                 word);
    WordTypeText(calculationLine() + QStringLiteral(".\r"), word);
}

void TEdgePlateForm::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    const QString k = halfDepth() ? QStringLiteral("2*") : QStringLiteral("4*");
    if (numbers) {
        const QString a = EditShir->text();
        DrawEdgeR(bm, rhoText(), {}, QStringLiteral("2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + a, QStringLiteral("4*") + a, EditDlina->text(), a,
                             k + EditGlub->text(), QStringLiteral(" ) = ") + EditVS1->text() + QStringLiteral(" Ом."));
    } else {
        FormulaMarks marks = ShapeRhoMarks();
        // Positions count from 1: in "pэ" the range 2..2 makes "э" a subscript, and a bare "p" has
        // nothing to mark.
        if (rho_.size() > 1) formula::markRange(marks, 2, int(rho_.size()), QStringLiteral("Sub"));
        DrawEdgeR(bm, QStringLiteral("r") + rho_.mid(1), marks, QStringLiteral("2*П*а"), QStringLiteral("4*a"),
                             QStringLiteral("b"), QStringLiteral("a"), k + QStringLiteral("To"), QStringLiteral(" ), Ом;"));
    }
}

// The index runs opposite to rdgFormula: 1 draws 4*To here, while item 1 of the radio group is
// 2*To. Do not pass itemIndex() straight in.
void TEdgePlateForm::DrawEdgeFormula(draw::Bitmap& bm, int index, const QString& rho, const FormulaMarks& rhoMarks)
{
    SetFormulaFont(bm);
    DrawEdgeR(bm, rho, rhoMarks, QStringLiteral("2*П*а"), QStringLiteral("4*a"), QStringLiteral("b"),
                         QStringLiteral("a"), (index == 1 ? QStringLiteral("4*") : QStringLiteral("2*")) + QStringLiteral("To"),
                         QStringLiteral(" ), Ом,"));
}

draw::Bitmap TEdgePlateForm::drawPlateScheme(int scale, const QString& label,
                                             const std::function<void(draw::Bitmap&, int x)>& soil) const
{
    const double b = FieldNumber(EditDlina), a = FieldNumber(EditShir), to = FieldNumber(EditGlub);
    const int tp = draw::MetersToPixels(scale, to), bp = draw::MetersToPixels(scale, b), ap = draw::MetersToPixels(scale, a);
    // The bitmap's width depends on the label's width, so the text is measured on a small
    // throwaway bitmap with the same font before the real one is created.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    const int w = draw::textWidth(probe, label + QStringLiteral(" Ом м"));
    // If the width's dimension text does not fit within the plate's own height in pixels, the
    // picture gets 25 pixels more on the right.
    const bool fits = draw::textWidth(probe, draw::mmText(a)) + 4 < ap - 1;
    // The plate starts at x = w + 37, which leaves 70 or 95 pixels to its right. The ground line
    // is at 30, so 60 pixels remain under the lower edge. The offsets in the calls below must
    // change together with these sums.
    draw::Bitmap bm(w + bp + (fits ? 107 : 132), tp + ap + 90);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    soil(bm, w + 37);
    draw::DrawPlateSection(bm, w + 37, 30, 25, 25, 25, scale, to, b, a);
    return bm;
}

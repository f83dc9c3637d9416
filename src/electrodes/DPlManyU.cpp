/*
 * Computes the resistance of a row of equal plates: the resistance of one plate divided by their
 * number n and by a utilisation coefficient k looked up by orientation, n and s/b. A round plate
 * is replaced by the square of its area, so b, a and D are kept as two descriptions of one plate.
 * evaluate() is the single calculation behind Compute, shapeR and FitCompute. The links move the
 * other sizes when one changes, so that the plate's proportions, depth and spacing stay within the
 * bounds that the conditions check.
 */
#include "DPlManyU.h"

#include "CoefLookup.h"
#include "CountEdit.h"
#include "DataUnit.h"
#include "DrawSettings.h"
#include "EdgePlateForm.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"
#include "RangeHint.h"
#include "PlanViews.h"
#include "RadioGroup.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "TableRoutines.h"
#include "VertNForm.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <numbers>

namespace dplmanyu {

using std::numbers::pi;

// r3 is the precision of the checks, links and lookups; r5 is used for the bounds shown beside the
// fields. A comparison on another precision than r3 could refuse a value that a link has just set.
double r3(double x) { return num::round(x, 3); }
double r5(double x) { return num::round(x, 5); }
// The side of the square of a round plate's area, and the diameter of a b × a plate's area.
double squareSide(double d) { return r3(std::sqrt(pi * d * d / 4)); }
// Inverse of squareSide up to rounding: a 1 × 1 plate gives D = 1.128, and squareSide(1.128) gives
// 1 again. These are also the values the form starts with.
double areaDiameter(double b, double a) { return r3(2 * std::sqrt(b * a / pi)); }

// These names are more than captions: FitSet compares the parameter's name with them to find the
// size to set, so the offers and the comparisons must use the same constants.
const QString DiamName = QStringLiteral("Диаметр круглой пластины, м");
const QString LengthName = QStringLiteral("Длина прямоугольной пластины, м");
const QString WidthName = QStringLiteral("Ширина прямоугольной пластины, м");
const QString SpacingName = QStringLiteral("Расстояние между пластинами, м");
const QString CountName = QStringLiteral("Количество пластин, шт.");

FitOffer sizeOffer(const QString& name, const QString& column, const QString& legend)
{
    return {name, QStringLiteral("0,5"), QStringLiteral("5"), QStringLiteral("0,1"), QStringLiteral("double"), QString(),
            QString(), QStringLiteral("начальное значение меньше конечного"), 2, column, legend};
}

// s into [2b, 4b]; a to b when wider and to a quarter of b (and a hair more) when too narrow.
void spacingIntoBounds(double b, double& s)
{
    if (s < 2 * b) s = 2 * b;
    if (s > 4 * b) s = 4 * b;
}
void widthUnderLength(double b, double& a)
{
    if (a > b) a = b;
    if (4 * a < b) {
        // Rounding may go down and leave a just too small. b = 1.001 gives b/4 = 0.25025, rounded
        // to 0.25, and 4a = 1 is below b; the extra 0.001 makes it 0.251.
        a = r3(b / 4);
        if (4 * a < b) a += 0.001;
    }
}
void depthOverWidth(double a, double& to)
{
    // Raises a depth that is too small and leaves a sufficient one alone. For a = 1.0008 and To =
    // 0.3, a/2 rounds to 0.5, twice which is still below a, so To becomes 0.501.
    if (2 * to < a) {
        to = r3(a / 2);
        if (2 * to < a) to += 0.001;
    }
}

}  // namespace dplmanyu

TDPlManyF::TDPlManyF(QWidget* parent)
    : TShapeForm({QStringLiteral("Многопластинчатый заземлитель в земле."), QStringLiteral("PlastMany1.bmp"), QString(), {},
                  QStringLiteral(" Условия применения формулы "), 401,
                  QStringLiteral("Многопластинчатый заземлитель в земле 1."), false, true},
                 parent)
{
    using namespace dplmanyu;
    setObjectName(QStringLiteral("DPlManyF"));
    ButtonFrame1->cmbScale->setCurrentText(QStringLiteral("200"));

    // The pages on the right: the picture, the conditions and the formula choice; the table of k.
    TablePagesTexts pageTexts;
    pageTexts.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pageTexts.conditions = {QStringLiteral("a <= b <= 4*a"), QStringLiteral("2*To >= a"), QStringLiteral("D = 2 * Корень(b*a/П)"),
                            QStringLiteral("b = a = Корень(П*D*D/4)"), QStringLiteral("n = 2 .. 10 шт."),
                            QStringLiteral("s = (2 .. 4)*b")};
    pageTexts.noteTitle = QStringLiteral(" Примечание ");
    pageTexts.notes = {QStringLiteral("Ориентация - ориентация пластинчатого заземлителя относительно оси сложного заземлителя."),
                       QStringLiteral("n, шт. - количество пластин."),
                       QStringLiteral("s/b - отношение расстояния между пластинами к длине пластин."),
                       QStringLiteral("k - коэффициент использования.")};
    pageTexts.tableTab = QStringLiteral("Коэффициенты использования");
    const TablePages pages = buildTablePages(Panel2, pageTexts);
    PageControl1 = pages.pages;
    DBGrid1 = pages.grid;
    DBNavigator1 = pages.navigator;
    dlg::setupNavigator(DBNavigator1);
    // The picture and conditions box of the base form give way to those on the new pages. The
    // members are pointed at the new widgets at once, because setPicture below and rdgOrientClick
    // later go through Image1.
    delete Image1;
    delete GroupBox1;
    Image1 = pages.image;
    GroupBox1 = pages.conditions;
    setPicture(Image1, pictureName());
    rdgFormula = new TRadioGroup(PageControl1->widget(0), QStringLiteral("rdgFormula"),
                                 QStringLiteral(" Применять расчетную формулу: "),
                                 {QStringLiteral("R = p/(2*П*a) * [Ln(4*a/b)+a/(4*To)] / (n*k), Ом"),
                                  QStringLiteral("R = p/(2*П*a) * [Ln(4*a/b)+a/(2*To)] / (n*k), Ом")},
                                 0);
    PageControl1->widget(0)->layout()->addWidget(rdgFormula);
    Panel2->layout()->addWidget(PageControl1);

    QWidget* box = inputs_->parentWidget();
    rdgOrient = new TRadioGroup(box, QStringLiteral("rdgOrient"), QStringLiteral(" Ориентация пластин заземлителя "),
                                {QStringLiteral("вдоль оси сложного заземлителя"), QStringLiteral("поперек оси сложного заземлителя")},
                                0);
    rdgForma = new TRadioGroup(box, QStringLiteral("rdgForma"), QStringLiteral(" Форма пластин заземлителя "),
                               {QStringLiteral("прямоугольная"), QStringLiteral("круглая")}, 0);
    inputs_->addWidget(rdgOrient, 0, 0, 1, 6);
    inputs_->addWidget(rdgForma, 1, 0, 1, 6);
    connect(rdgOrient, &TRadioGroup::clicked, this, [this] { rdgOrientClick(); });
    connect(rdgForma, &TRadioGroup::clicked, this, [this] { rdgFormaClick(); });
    connect(rdgFormula, &TRadioGroup::clicked, this, [this] { rdgFormulaClick(); });
    for (TRadioGroup* g : {rdgOrient, rdgForma}) {
        const QString field = g == rdgOrient ? QStringLiteral("Razmer") : QStringLiteral("Razmer1");
        // The choice is stored as the item's caption, not its index, and an empty text stands for
        // no choice. On loading, a text that matches no caption leaves the group as it is, so
        // rewording a caption cuts it off from records stored with the old one.
        addStored(field, QString(), [g] { return QVariant(g->itemIndex() < 0 ? QString() : g->item(g->itemIndex())->text()); },
                  [this, g](const QString& text) {
                      for (int i = 0; i < g->count(); ++i)
                          if (g->item(i)->text() == text) g->setItemIndex(i);
                      // The handler is called outright after a load, so that the picture or the
                      // enabled fields follow the restored choice.
                      if (g == rdgOrient) rdgOrientClick();
                      else rdgFormaClick();
                  });
    }

    const auto size = [](const QString& edit, const QString& caption, const QString& value, const QString& name,
                         const QString& field, const QString& stored, const QString& spin, const QString& range,
                         const QString& hint, const QString& column, const QString& legend) {
        return Size{edit, caption, value, name, field, stored, spin, range, hint,
                    FitOffer{QString(), {}, {}, {}, {}, {}, {}, {}, 2, column, legend}};
    };
    // The five addSize calls must keep the order of the indices B, A, Diam, To, S: the same
    // indices pick entries of sizes_ below and of Values::s in the calculation.
    EditB = addSize(size(QStringLiteral("EditB"), QStringLiteral("b - длина прямоугольной пластины, м:"), QStringLiteral("1"),
                         QStringLiteral("длины пластины"), QStringLiteral("B"), QStringLiteral("Длина пластины, м:"),
                         QStringLiteral("B"), QStringLiteral("lblRangeB"),
                         QStringLiteral("Диапазон допустимых значений длины пластин для текущих значений ширины пластин и "
                                        "расстояния между пластинами"),
                         QStringLiteral("b, м"), QStringLiteral("b, м - длина прямоугольной пластины, м")));
    EditA = addSize(size(QStringLiteral("EditA"), QStringLiteral("а - ширина прямоугольной пластины, м:"), QStringLiteral("1"),
                         QStringLiteral("ширины пластины"), QStringLiteral("A"), QStringLiteral("Ширина пластины, м:"),
                         QStringLiteral("A"), QStringLiteral("lblRangeA"),
                         QStringLiteral("Диапазон допустимых значений ширины пластин для текущих значений длины пластин и "
                                        "глубины заложения пластин"),
                         QStringLiteral("a, м"), QStringLiteral("a, м - ширина прямоугольной пластины, м")));
    EditDiam = addSize(size(QStringLiteral("EditDiam"), QStringLiteral("D - диаметр круглой пластины, м:"),
                            QStringLiteral("1,128"), QStringLiteral("диаметра пластины"), QStringLiteral("D1"),
                            QStringLiteral("Диаметр пластины, м:"), QStringLiteral("D"), QStringLiteral("lblRangeD"),
                            QStringLiteral("Диапазон допустимых значений диаметра пластин для текущих значений глубины "
                                           "заложения пластин и расстояния между пластинами"),
                            QStringLiteral("D, м"), QStringLiteral("D, м - диаметр круглой пластины, м")));
    EditGlub = addSize(size(QStringLiteral("EditGlub"), QStringLiteral("Тo - глубина заложения, м:"), QStringLiteral("0,7"),
                            QStringLiteral("глубины заложения"), QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"),
                            QStringLiteral("T"), QStringLiteral("lblRangeT"),
                            QStringLiteral("Диапазон допустимых значений глубины заложения пластин для текущего значения "
                                           "ширины пластин"),
                            QStringLiteral("To, м"), QStringLiteral("Tо, м - глубина заложения, м")));
    EditS = addSize(size(QStringLiteral("EditS"), QStringLiteral("s - расстояние между пластинами, м:"), QStringLiteral("2"),
                         QStringLiteral("расстояния между пластинами"), QStringLiteral("S"),
                         QStringLiteral("Расстояние между пластинами, м:"), QStringLiteral("S"), QStringLiteral("lblRangeS"),
                         QStringLiteral("Диапазон допустимых значений расстояния между пластинами для текущего значения длины "
                                        "пластин"),
                         QStringLiteral("s, м"), QStringLiteral("s, м - расстояние между пластинами, м")));
    // The helper above leaves the parameter name empty; four sizes get theirs here. The depth
    // keeps an empty name.
    for (auto [i, name] : {std::pair{int(B), LengthName}, {int(A), WidthName}, {int(Diam), DiamName}, {int(S), SpacingName}})
        sizes_[size_t(i)].fitName = name;
    lblRangeB = sizes_[B].range;
    lblRangeA = sizes_[A].range;
    lblRangeD = sizes_[Diam].range;
    lblRangeT = sizes_[To].range;
    lblRangeS = sizes_[S].range;
    // The bounds are written to 5 decimals on both sides.
    for (QLabel* l : {lblRangeB, lblRangeA, lblRangeD, lblRangeS})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("( 00,00000 <= D <= 00,00000 )")));

    // The count of plates: the forms' count field, 2 .. 10.
    SpinN = new TCountEdit(box, QStringLiteral("SpinN"), 2, 10, 2, QStringLiteral("пластин"));
    SpinN->setPalette(EditB->palette());
    lblRangeN = MakeLabel(box, QStringLiteral("lblRangeN"), QStringLiteral("( 2 .. 10 )"));
    lblRangeN->setToolTip(QStringLiteral("Диапазон допустимых значений количества пластин"));
    lblRangeN->setPalette(lblRangeB->palette());
    const int nRow = AddInputGridRow(inputs_, MakeLabel(box, QStringLiteral("lblN"), QStringLiteral("n - количество пластин, шт.:")),
                                     SpinN);
    inputs_->addWidget(lblRangeN, nRow, 5);
    addRequiredField(SpinN);
    addStoredEdit(SpinN, QStringLiteral("N"), QStringLiteral("Количество пластин, шт.:"));
    bindInput(SpinN);
    // A result field that is also read back: calculationLine, the report and the numeric formula
    // take k from its text.
    EditKI = MakeResultEdit(box, QStringLiteral("EditKI"), QString());
    AddInputGridRow(inputs_, MakeLabel(box, QStringLiteral("lblKI"), QStringLiteral("k - коэффициент использования:")), EditKI);
    addResultField(EditKI, QStringLiteral("коэффициент использования"));

    // Offered by the shape: D for round plates, b and a for rectangular ones.
    addDynamicFitParam(
        [this](bool) { return round() ? sizeOffer(DiamName, "D, м", "D, м - диаметр круглой пластины, м") : FitOffer{}; },
        EditDiam);
    addDynamicFitParam(
        [this](bool) { return round() ? FitOffer{} : sizeOffer(LengthName, "b, м", "b, м - длина прямоугольной пластины, м"); },
        EditB);
    addDynamicFitParam(
        [this](bool) { return round() ? FitOffer{} : sizeOffer(WidthName, "a, м", "a, м - ширина прямоугольной пластины, м"); },
        EditA);
    for (auto [edit, name] : {std::pair{EditB, LengthName}, {EditA, WidthName}, {EditDiam, DiamName}})
        addFitRangeField(edit, 2, name);
    finishShape();
    addFitParam({CountName, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("integer"),
                 QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("начальное значение меньше конечного"), 3,
                 QStringLiteral("n, шт."), QStringLiteral("n, шт. - количество пластин, шт.")},
                SpinN);
    addFitParam({SpacingName, QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("double"), QString(),
                 QString(), QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("s, м"),
                 QStringLiteral("s, м - расстояние между пластинами, м")},
                EditS);
    addFitRangeField(SpinN, 3, CountName);
    addFitRangeField(EditS, 2, SpacingName);

    // The plate's bounds on the sides the calculation uses (a round plate's square), in their
    // order, the first that fails named; a run keeps its plates' form. Written out over four
    // numbers: a sweep asks them at every step.
    addCondition([this](const FormValues& fv) -> FormRefusal {
        const double to = fv(sizeEdit(To)), s = fv(sizeEdit(S));
        double b = 0, a = 0;
        // For a round plate both sides are one number, so the two proportion tests below hold by
        // themselves and the depth and spacing decide. With D = 1.128 the side is 1, which asks
        // for To of about 0.5 or more and s from 2 to 4.
        if (fv.fixed("round", [this] { return double(round()); }) != 0) {
            b = a = squareSide(fv(sizeEdit(Diam)));
        } else {
            b = fv(sizeEdit(B));
            a = fv(sizeEdit(A));
        }
        // The negated comparisons also refuse a NaN, since a comparison with NaN is false.
        // Rounding 4a to 3 decimals keeps a floating-point tail from refusing a plate that sits on
        // the bound.
        if (!(r3(4 * a) >= b))
            return QStringLiteral("Ошибка. Длина пластины не должна быть больше четырехкратного значения её ширины.");
        if (!(b >= a)) return QStringLiteral("Ошибка. Длина пластины не должна быть меньше её ширины.");
        if (!(r3(2 * to) >= a))
            return QStringLiteral("Ошибка. Ширина пластины не должна превышать двухкратную глубину её заложения.");
        if (!(2 * b <= s && s <= 4 * b))
            return QStringLiteral("Ошибка. Расстояние между пластинами в заземлителе должно быть в пределах от 2 до 4 длин "
                                  "отдельной пластины.");
        return std::nullopt;
    });
    // The same rule in two forms: the first looks at the field, reports and moves the focus there;
    // the second works on plain numbers during a run and refuses without a message.
    addFieldCheck(
        [this](bool show) {
            if (!SpinN->text().isEmpty()) return true;
            if (show) {
                msg::error(QStringLiteral("Введите значение количества пластин в заземлителе."));
                SpinN->setFocus();
            }
            return false;
        },
        // A step's count is a number, never an empty field.
        [this](const FormValues& v) { return refuseUnless(!std::isnan(v(SpinN)), QString()); }, SpinN);
    addCondition([this](const FormValues& v) {
        // Both ends are allowed, and odd counts too.
        const double n = v(SpinN);
        return refuseUnless(n >= 2 && n <= 10, QStringLiteral("Ошибка. Количество пластин в заземлителе должно быть в пределах от 2 до 10 штук."));
    });
    // A flat list of pairs, caption and then stored field. The field names must be those given to
    // addStored, addStoredEdit and the sizes above, such as Razmer for the orientation and Razmer1
    // for the shape.
    setHistoryList({QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"), QStringLiteral("Удельное сопротивление грунта, Ом м:"),
                    QStringLiteral("P"), QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                    QStringLiteral("Ориентация пластин заземлителя:"), QStringLiteral("Razmer"),
                    QStringLiteral("Форма пластин заземлителя:"), QStringLiteral("Razmer1"), QStringLiteral("Длина пластины, м:"),
                    QStringLiteral("B"), QStringLiteral("Ширина пластины, м:"), QStringLiteral("A"),
                    QStringLiteral("Диаметр пластины, м:"), QStringLiteral("D1"), QStringLiteral("Глубина заложения, м:"),
                    QStringLiteral("T"), QStringLiteral("Количество пластин, шт.:"), QStringLiteral("N"),
                    QStringLiteral("Расстояние между пластинами, м:"), QStringLiteral("S")});
    setInapplicableAdvice(QStringLiteral("Проверьте размеры пластин, их количество и расстояние между ними."));
    addSibling(QStringLiteral("popDPlRebroF"), QStringLiteral("Прямоугольная пластина в земле (поставлена на ребро)..."),
               QStringLiteral("TDPlRebroF"), shapebooks::safety1988());
    // Called once by hand to enable the fields that fit the initial shape. It goes through sizes_,
    // so it has to come after the sizes are added.
    rdgFormaClick();
    stackSizesUnderSoil();  // alone in its column the soil left it empty under it
    resize(940, 600);
}

// Item 1 is the round plate; any other index, including none chosen, counts as rectangular.
bool TDPlManyF::round() const { return rdgForma->itemIndex() == 1; }

// These short keys are what the lookup receives, and they match the pick list of the Orient column
// in ActivateFields. The captions of the radio group are longer and would not match. Without a
// choice the key is empty.
QString TDPlManyF::orientKey() const
{
    switch (rdgOrient->itemIndex()) {
    case 0: return QStringLiteral("вдоль оси");
    case 1: return QStringLiteral("поперек оси");
    default: return QString();
    }
}

QString TDPlManyF::pictureName() const
{
    // rdgOrient is tested first because the constructor asks for the picture before it creates the
    // group.
    return rdgOrient && rdgOrient->itemIndex() == 1 ? QStringLiteral("PlastMany2.bmp") : QStringLiteral("PlastMany1.bmp");
}

void TDPlManyF::rdgOrientClick()
{
    setPicture(Image1, pictureName());
    if (isVisible()) LoadPictureFile(Image1, pictureName());
    AutoStep();
}

// Exactly one description of the plate is open for input: b and a, or D. Depth, spacing and count
// stay enabled for both shapes. The disabled fields keep their numbers, so code that reads them
// must ask round() first.
void TDPlManyF::rdgFormaClick()
{
    const bool r = round();
    for (int i : {int(B), int(A)}) {
        sizes_[size_t(i)].label->setEnabled(!r);
        sizes_[size_t(i)].edit->setEnabled(!r);
        sizes_[size_t(i)].range->setEnabled(!r);
    }
    sizes_[Diam].label->setEnabled(r);
    sizes_[Diam].edit->setEnabled(r);
    sizes_[Diam].range->setEnabled(r);
    AutoStep();
}

void TDPlManyF::rdgFormulaClick()
{
    lblFormula->setText(QStringLiteral("Расчетная формула:   ") + rdgFormula->item(rdgFormula->itemIndex())->text());
    AutoStep();
}

// The constructor gives the base an empty formula text, so the label is filled from the chosen
// item here. The table may be absent when there is no data module; the grid is then left without
// one and the base activation still runs.
void TDPlManyF::ActivateFields()
{
    lblFormula->setText(QStringLiteral("Расчетная формула:   ") + rdgFormula->item(rdgFormula->itemIndex())->text());
    if (DbTable* t = DataModule1 ? DataModule1->tblKI_Plast : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
        dlg::Column orient(QStringLiteral("Orient"), QStringLiteral("Ориентация"));
        // Values chosen here end up as lookup keys, so they have to stay equal to the texts that
        // orientKey returns.
        orient.pickList = {QStringLiteral("вдоль оси"), QStringLiteral("поперек оси")};
        orient.pickOnly = true;  // the orientation is chosen, never typed
        dlg::Column n(QStringLiteral("N"), QStringLiteral("n, шт."));
        n.pickList = QStringLiteral("2 4 6 8 10").split(u' ');
        dlg::Column sa(QStringLiteral("S_A"), QStringLiteral("s/b"));
        sa.pickList = {QStringLiteral("2"), QStringLiteral("4")};
        dlg::setColumns(DBGrid1, {orient, n, sa, dlg::Column(QStringLiteral("KI"), QStringLiteral("k"))});
    }
    TShapeForm::ActivateFields();
}

// The base does not know SpinN, so the count is added here; evaluate reads it from v.s[N].
TShapeForm::Values TDPlManyF::fieldValues() const
{
    Values v = TShapeForm::fieldValues();
    v.s[N] = FieldNumber(SpinN);
    return v;
}

// The one place where R is worked out. It leaves the corrected ρ in v.ro and returns either R
// together with k, or the lookup's problem text without R, so callers must test o.r before using
// it.
TDPlManyF::Outcome TDPlManyF::evaluate(Values& v) const
{
    using namespace dplmanyu;
    Outcome o;
    v.ro = shape::Rho(v.ro0, v.k);
    // A round plate counts as the square of its area, whatever the sides show.
    const double b = round() ? squareSide(v.s[Diam]) : v.s[B];
    const double a = round() ? b : v.s[A];
    // The count arrives as a double and is brought to the nearest whole number. The ratio is taken
    // to the side actually used in the formula: a round plate with D = 1.128 and s = 2 is looked
    // up at s/b = 2, not at s/D.
    const int n = int(std::lround(v.s[N]));
    const coef::Result k = coef::InterpolateKIPlast(orientKey(), n, r3(v.s[S] / b));
    if (!k.value) {
        o.problem = k.problem;
        return o;
    }
    o.k = *k.value;
    // The two formulas differ in this divisor alone: item 0 of the group divides by 4To, item 1 by
    // 2To.
    const double depth = rdgFormula->itemIndex() == 1 ? 2 * v.s[To] : 4 * v.s[To];
    // For ρ = 100, a = b = 1, To = 0.7, n = 2 and the first formula, the bracket is ln 4 + 1/2.8 =
    // 1.743, one plate gives 27.75 and half of it is 13.87; with a k of 0.8 that becomes 17.34.
    // The result is rounded to 2 decimals here, so the callers get the rounded R.
    o.r = num::round(v.ro / (2 * pi * a) * (std::log(4 * a / b) + a / depth) / n / o.k, 2);
    return o;
}

// A missing coefficient turns into NaN here, as this signature has no room for the problem text.
double TDPlManyF::shapeR(Values& v) const { return evaluate(v).r.value_or(std::nan("")); }

// When there is no coefficient the problem is shown and the result fields keep their former
// contents. Otherwise R, ρ and k are written before calculationLine, which copies their texts.
bool TDPlManyF::Compute()
{
    Values v = fieldValues();
    const Outcome o = evaluate(v);
    if (!o.r) {
        msg::error(o.problem);
        return false;
    }
    EditVS1->setText(resultText(*o.r));
    pFrame->EditRo->setText(num::general(v.ro));
    EditKI->setText(num::general(o.k));
    EditRaschet->setText(calculationLine());
    return true;
}

QString TDPlManyF::resultText(double r) const { return num::format(QStringLiteral("0.##"), r); }

FitStep TDPlManyF::FitCompute()
{
    using dplmanyu::r3;
    const Values& v = fit_;
    const double b = r3(v.s[B]), a = r3(v.s[A]), s = r3(v.s[S]), n = v.s[N];
    // The form's conditions again, on the numbers of the current step. Both sides of a comparison
    // are rounded, so steps that add up to 1.9999999 instead of 2 are not refused by their
    // floating-point tail.
    if (a > r3(2 * v.s[To]) || n < 2 || n > 10 || r3(2 * b) > s || r3(4 * b) < s || a > b || r3(4 * a) < b)
        return FitStep::violated();
    // fit_ itself is passed, so the corrected ρ stays in it. k is kept in fitK_ because
    // FitWriteBack needs it after the run.
    const Outcome o = evaluate(fit_);
    // A step without a table cell is never a success: refused in the calculation's words.
    if (!o.r) return o.problem.isEmpty() ? FitStep::violated() : FitStep::missing(o.problem);
    fitK_ = o.k;
    return FitStep::result(*o.r);
}

void TDPlManyF::FitSet(const QString& name, double value)
{
    using namespace dplmanyu;
    if (name == CountName) {
        // A step may give a fractional count; it is rounded to a whole number of plates, 2.4 to 2
        // and 2.6 to 3. The base is not called, since the count is not one of its sizes.
        fit_.s[N] = std::round(value);
        return;
    }
    TShapeForm::FitSet(name, value);
    // After the base has set the value, the other description of the plate follows: D gives both
    // sides, and a length, width or spacing gives D again from the sides. evaluate and the bounds
    // in FitCompute would otherwise work with a plate from an earlier step.
    if (name == DiamName) fit_.s[B] = fit_.s[A] = squareSide(fit_.s[Diam]);
    else if (name == LengthName || name == WidthName || name == SpacingName) fit_.s[Diam] = areaDiameter(fit_.s[B], fit_.s[A]);
}

void TDPlManyF::writeBack(const Values& v)
{
    TShapeForm::writeBack(v);
    SpinN->setText(num::general(v.s[N]));
}

// After a refused run k is cleared, so that no coefficient from an earlier calculation stays
// beside it.
void TDPlManyF::FitWriteBack(const FitOutcome& outcome)
{
    TShapeForm::FitWriteBack(outcome);
    if (outcome.violated) {
        EditKI->clear();
        return;
    }
    // The order line names Ки: written again once Ки of the last step stands.
    EditKI->setText(num::general(fitK_));
    EditRaschet->setText(calculationLine());
}

// A round plate is written with the side of its square, as the formula used it, not with the texts
// of the disabled b and a. ρ, k and R are copied from their fields, so those must be written
// first.
QString TDPlManyF::calculationLine() const
{
    QString b = EditB->text(), a = EditA->text();
    if (round()) b = a = num::general(dplmanyu::squareSide(FieldNumber(EditDiam)));
    return QStringLiteral("R = ") + pFrame->EditRo->text() + QStringLiteral("/(2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + a + QStringLiteral(") * [Ln(4*") + a
           + QStringLiteral("/") + b + QStringLiteral(")+") + a + (rdgFormula->itemIndex() == 1 ? "/(2*" : "/(4*")
           + EditGlub->text() + QStringLiteral(")] / (") + SpinN->text() + QStringLiteral("*") + EditKI->text()
           + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом");
}

// The edited size leads and the others are moved just far enough. Within a case the order counts:
// the sides are settled before the depth, which depends on a, and before the spacing, which
// depends on b. D is not updated after a change of b or a; deriveSizes does that.
void TDPlManyF::linkSizes(int changed, Values& v)
{
    using namespace dplmanyu;
    double &b = v.s[B], &a = v.s[A], &d = v.s[Diam], &to = v.s[To], &s = v.s[S];
    switch (changed) {
    case B:
        // With a = 1, To = 0.7 and s = 2, a new b = 5 makes a = 1.25 and s = 10; To stays, as 1.4
        // is still above 1.25.
        widthUnderLength(b, a);
        depthOverWidth(a, to);
        spacingIntoBounds(b, s);
        break;
    case A:
        // Here a leads and b gives way. With b = 1, To = 0.7 and s = 2, a new a = 2 makes b = 2, s
        // = 4 and To = 1.
        if (b < a) b = a;
        if (b > 4 * a) b = 4 * a;
        spacingIntoBounds(b, s);
        depthOverWidth(a, to);
        break;
    case Diam:
        // D = 2 gives a side of 1.772; To = 0.7 then rises to 0.886 and s = 2 to 3.544.
        b = a = squareSide(d);
        depthOverWidth(b, to);
        spacingIntoBounds(b, s);
        break;
    case To:
        // A depth of at least half the width moves nothing. A shallower one shrinks the plate: To
        // = 0.3 with b = a = 1 makes both sides 0.6 and D = 0.677, while s = 2 stays because it
        // lies between 1.2 and 2.4.
        if (!(2 * to < a)) break;
        a = r3(2 * to);
        // A round plate stays the square of its area: b and D follow the new side.
        if (round() || r3(4 * a) >= b) {
            b = a;
            d = areaDiameter(b, a);
            if (r3(2 * b) > s) s = r3(2 * b);
            if (r3(4 * b) < s) s = r3(4 * b);
        } else {
            b = r3(4 * a);
            if (r3(2 * b) > s) s = r3(2 * b);
        }
        break;
    case S:
        // The spacing bounds b between s/4 and s/2, and the rest of the plate follows. A new s = 1
        // with b = a = 1 gives b = a = 0.5 and D = 0.564. A round plate keeps equal sides instead
        // of going through widthUnderLength.
        if (b > r3(s / 2)) b = r3(s / 2);
        if (b < r3(s / 4)) b = r3(s / 4);
        if (round()) a = b;
        else widthUnderLength(b, a);
        depthOverWidth(a, to);
        d = areaDiameter(b, a);
        break;
    default: break;
    }
    // D is left out: it is either the number just entered or comes from areaDiameter, which rounds
    // by itself.
    for (int i : {int(B), int(A), int(To), int(S)}) v.s[size_t(i)] = r3(v.s[size_t(i)]);
}

// Keeps the two descriptions of the plate in step without applying bounds to them. Zero or
// negative sizes derive nothing, so the other description keeps its last values while a field is
// empty or half typed.
void TDPlManyF::deriveSizes(int changed, Values& v)
{
    using namespace dplmanyu;
    if ((changed == B || changed == A) && v.s[B] > 0 && v.s[A] > 0) v.s[Diam] = areaDiameter(v.s[B], v.s[A]);
    if (changed == Diam && v.s[Diam] > 0) v.s[B] = v.s[A] = squareSide(v.s[Diam]);
}

void TDPlManyF::sweepLink(int changed, Values& v)
{
    linkSizes(changed, v);
    // linkSizes rounds the sides after it has derived D, so D is taken once more from the rounded
    // sides.
    if (changed == S) v.s[Diam] = dplmanyu::areaDiameter(v.s[B], v.s[A]);
}

void TDPlManyF::showRanges()
{
    using dplmanyu::r5;
    const auto valid = [](QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); };
    const double b = FieldNumber(EditB), a = FieldNumber(EditA), to = FieldNumber(EditGlub), s = FieldNumber(EditS);
    const auto range = [](double lo, double hi, const QString& sym) {
        // Bounds that contradict each other show "?". With a = 1 and s = 20, b would have to be at
        // least 5 for the spacing and at most 4 for the width.
        return lo > hi ? QStringLiteral("?")
                       : QStringLiteral("( ") + num::general(lo) + QStringLiteral(" <= ") + sym + QStringLiteral(" <= ")
                             + num::general(hi) + QStringLiteral(" )");
    };
    // The check compares b with 4·a and a with 2·To as rounded to 3 decimals: the bounds are the
    // last values it takes.
    using dplmanyu::r3;
    double bmin = 0, bmax = 0, amin = 0, amax = 0;
    const bool bRange = valid(EditGlub) && valid(EditA) && valid(EditS);
    if (bRange) {
        // b is bounded from two sides: the spacing wants s/4 to s/2, the width a to 4a. The
        // starting values s = 2 and a = 1 leave exactly b = 1.
        bmin = std::max(r5(s / 4), r5(a));
        bmax = std::min(r5(s / 2), r3(4 * a));
    }
    lblRangeB->setText(bRange ? range(bmin, bmax, QStringLiteral("b")) : QString());
    const bool aRange = valid(EditGlub) && valid(EditB);
    if (aRange) {
        // The least width is not simply b/4: for b = 1 even 0.24988 passes, because four times it
        // is 0.99952 and rounds to 1. The predicate repeats the check's own comparison, so the two
        // must stay alike.
        amin = rangehint::leastTaken(b / 4, 5, [b](double x) { return r3(4 * x) >= b; });
        amax = std::min(r3(2 * to), r5(b));
    }
    lblRangeA->setText(aRange ? range(amin, amax, QStringLiteral("a")) : QString());
    const auto holds = [](const QLabel* l) { return !l->text().isEmpty() && l->text() != QStringLiteral("?"); };
    // The range of D is built from the areas of the smallest and largest b and a, so it needs both
    // ranges; when one is empty or "?", nothing is shown.
    if (holds(lblRangeB) && holds(lblRangeA))
        lblRangeD->setText(range(r5(2 * std::sqrt(bmin * amin / std::numbers::pi)),
                                 r5(2 * std::sqrt(bmax * amax / std::numbers::pi)), QStringLiteral("D")));
    else
        lblRangeD->clear();
    lblRangeT->setText(valid(EditA) ? QStringLiteral("( To >= ")
                                          + num::general(rangehint::leastTaken(a / 2, 5, [a](double x) { return r3(2 * x) >= a; }))
                                          + QStringLiteral(" )")
                                    : QString());
    lblRangeS->setText(valid(EditB) ? QStringLiteral("( ") + num::general(r5(2 * b)) + QStringLiteral(" <= s <= ")
                                          + num::general(r5(4 * b)) + QStringLiteral(" )")
                                    : QString());
}

// Names the sizes that go along with the swept one, in line with what linkSizes moves. For the
// spacing it depends on the shape: D for round plates, b and a for rectangular ones. The depth
// names none.
std::vector<int> TDPlManyF::sweepSizes(int i) const
{
    switch (i) {
    case B: return {A, To, S};
    case A: return {B, To, S};
    case Diam: return {To, S};
    case S: return round() ? std::vector<int>{Diam, To} : std::vector<int>{B, A, To};
    default: return {};
    }
}

// --- reports and scheme ------------------------------------------------------------------------

void TDPlManyF::WriteReportPictures(ReportWriter& word) { WordInsertPicture(pictureName(), word); }

// For a round plate the side of the equal square is given as well, because the formula and the
// ratio s/b work with that side. k is copied from EditKI, so the calculation has to come first.
QString TDPlManyF::reportDescription() const
{
    QString plate = round() ? QStringLiteral(" круглую пластину диаметром D = ") + EditDiam->text()
                                  + QStringLiteral(" м, что соответствует стороне квадратной пластины b = a = ")
                                  + num::general(dplmanyu::squareSide(FieldNumber(EditDiam))) + QStringLiteral(" м.")
                            : QStringLiteral(" прямоугольную пластину длиной b = ") + EditB->text()
                                  + QStringLiteral(" м и шириной a = ") + EditA->text() + QStringLiteral(" м.");
    return QStringLiteral("Заземляющее устройство представляет собой многопластинчатый заземлитель. Отдельная пластина "
                          "заземлителя представляет собой ")
           + plate
           + (rdgOrient->itemIndex() == 1 ? QStringLiteral(" Пластины расположены поперек оси сложного заземлителя.")
                                          : QStringLiteral(" Пластины расположены вдоль оси сложного заземлителя."))
           + QStringLiteral("\rГлубина заложения заземлителя То = ") + EditGlub->text()
           + QStringLiteral(" м.\rКоличество пластин заземлителя n = ") + SpinN->text()
           + QStringLiteral(" шт.\rРасстояние между пластинами заземлителя s = ") + EditS->text()
           + QStringLiteral(" м.\rКоэффициент использования пластин Ки = f(n, s/b) = ") + EditKI->text()
           + QStringLiteral(".\r");
}

// The symbols follow the chosen formula, 4To or 2To; the numbers are the same text that
// calculationLine gives the form, so the two cannot differ.
void TDPlManyF::writeFormulaLines(ReportWriter& word) const
{
    const bool half = rdgFormula->itemIndex() == 1;
    WordTypeText(QStringLiteral("R = "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral("/(2*П*a) * [Ln(4*a/b)+a/(") + (half ? "2" : "4") + QStringLiteral("*To)] / (n*Ки), Ом;\r"),
                 word);
    WordTypeText(calculationLine() + QStringLiteral(".\r"), word);
}

// n and k stand in the lower part of the first fraction, next to 2πa, which equals the division by
// n and k in evaluate. With numbers, a round plate again appears with the side of its square.
void TDPlManyF::drawFormula(draw::Bitmap& bm, bool numbers) const
{
    const QString depth = rdgFormula->itemIndex() == 1 ? QStringLiteral("2*") : QStringLiteral("4*");
    if (!numbers) {
        DrawEdgeR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("2*П*а*n*Kи"), QStringLiteral("4*a"),
                  QStringLiteral("b"), QStringLiteral("a"), depth + QStringLiteral("To"), QStringLiteral(" ), Ом;"),
                  QStringLiteral("+"));
        return;
    }
    QString b = EditB->text(), a = EditA->text();
    if (round()) b = a = num::general(dplmanyu::squareSide(FieldNumber(EditDiam)));
    DrawEdgeR(bm, pFrame->EditRo->text(), {},
                    QStringLiteral("2*") + num::pi(EditVS1->text()) + QStringLiteral("*") + a + QStringLiteral("*") + SpinN->text() + QStringLiteral("*") + EditKI->text(),
                    QStringLiteral("4*") + a, b, a, depth + EditGlub->text(),
                    QStringLiteral(" ) = ") + EditVS1->text() + QStringLiteral(" Ом."), QStringLiteral("+"));
}

// The index is not that of rdgFormula: 1 draws 4To, which is item 0 there, and other values draw
// 2To.
void TDPlManyF::DrawFormulaR(int index, draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawEdgeR(bm, QStringLiteral("r"), ShapeRhoMarks(), QStringLiteral("2*П*а*n*Kи"), QStringLiteral("4*a"),
                    QStringLiteral("b"), QStringLiteral("a"), (index == 1 ? QStringLiteral("4*") : QStringLiteral("2*")) + "To",
                    QStringLiteral(" ), Ом,"), QStringLiteral("+"));
}

// Gathers the measures that the three views share, in metres and in pixels, so that they agree
// with each other. A round plate takes D for both its length and its height, not the side of the
// square.
TDPlManyF::SchemeSizes TDPlManyF::schemeSizes(int scale) const
{
    SchemeSizes z;
    z.round = round();
    z.along = rdgOrient->itemIndex() != 1;
    // The count is held between 1 and 10 so that a drawing asked for with an unfinished field
    // still has a plate and a bounded width.
    z.n = std::clamp(int(FieldNumber(SpinN)), 1, 10);
    z.to = FieldNumber(EditGlub);
    z.s = FieldNumber(EditS);
    z.length = z.round ? FieldNumber(EditDiam) : FieldNumber(EditB);
    z.height = z.round ? z.length : FieldNumber(EditA);
    z.t = draw::MetersToPixels(scale, z.to);
    z.sp = draw::MetersToPixels(scale, z.s);
    z.l = draw::MetersToPixels(scale, z.length);
    z.h = draw::MetersToPixels(scale, z.height);
    // The plate's top lies its depth below y = 30, and y2 is its lower edge; the dimensions in the
    // views start from these two.
    z.y1 = 30 + z.t;
    z.y2 = z.y1 + z.h;
    // The small bitmap is there to measure with: the text's width depends on the scheme font, and
    // the answer is needed before the real picture's width is known. A height that does not fit
    // costs the views 25 more pixels.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    z.fits = draw::textWidth(probe, draw::mmText(z.height)) + 4 < z.h - 1;
    return z;
}

draw::Bitmap TDPlManyF::DrawScheme(int scale)
{
    const SchemeSizes z = schemeSizes(scale);
    // 97 is the left margin of 37 and 60 on the right for the dimensions. Three plates with a
    // spacing of 40 and a length of 20 pixels take 80 + 20 + 97 = 197, or 222 when the height's
    // text is moved out.
    const int width = (z.n - 1) * z.sp + (z.along ? z.l : 0) + 97 + (z.fits ? 0 : 25);
    draw::Bitmap bm = soilSection(width, z.y2 + 80);
    for (int i = 0; i < z.n; ++i) {
        const int x = 37 + i * z.sp;
        const bool last = i == z.n - 1;
        // Plates set across the axis are seen edge on, so each is a narrow upright bar and its
        // length adds nothing to the width.
        if (!z.along) draw::DrawConductorPlan(bm, x, z.y1, 90, z.h, scale, 0, false);
        else if (z.round) DrawShapeDisc(bm, x, z.y1, z.l);
        else
            // The section moves a thickness that does not fit beside the plate out past the depth's line
            // itself: 50 here took it twice as far, past the picture's edge.
            draw::DrawPlateSection(bm, x, 30, last ? 25 : 0, i == 0 ? 25 : 0, last ? 25 : 0, scale, z.to, z.length,
                                   z.height);
    }
    const int xLast = 37 + (z.n - 1) * z.sp + (z.along ? z.l : 0);
    // The rectangular section is given its own dimension offsets in the loop; bars and discs are
    // not, so the last one gets its depth and height here. A height that does not fit goes out to
    // 50, past the depth's line at 25.
    if (!z.along || z.round) {
        draw::DrawVerticalDimension(bm, xLast, 29, xLast + 25, z.y1 - 1, draw::mmText(z.to), true, true);
        draw::DrawVerticalDimension(bm, xLast, z.y1, xLast + (z.fits ? 25 : 50), z.y2 - 1, draw::mmText(z.height), true, true);
    }
    if (z.n == 2 && z.along && !z.round) {
        // Two plates: the spacing above them, clear of the ground line when they lie shallow.
        const int c = z.l / 2;
        // Normally the line runs 10 pixels above the plates, as their top is at 30 + t. When the
        // text would not fit under the ground line it goes to y = 20 instead.
        const int line = z.t < draw::textHeight(bm, draw::mmText(z.s)) + 15 ? 20 : z.t + 20;
        draw::DrawHorizontalDimension(bm, 37 + c, z.y1, 37 + z.sp + c, line, draw::mmText(z.s), true, true);
    } else if (z.n >= 2) {
        const int c = z.along ? z.l / 2 : 0;
        // With three or more rectangular plates along the axis the spacing is shown between the
        // second and third, away from the first plate, whose section gets the i == 0 offset.
        // Otherwise it is between the first two; a single plate has none.
        const int first = z.n >= 3 && z.along && !z.round ? 1 : 0;
        draw::DrawHorizontalDimension(bm, 37 + first * z.sp + c, z.y2, 37 + (first + 1) * z.sp + c, z.y2 + 25,
                                      draw::mmText(z.s), true, true);
    }
    return bm;
}

std::optional<draw::Bitmap> TDPlManyF::DrawLeftView(int scale)
{
    const SchemeSizes z = schemeSizes(scale);
    const int extra = z.fits ? 0 : 25;
    // Seen from the side the plates stand one behind another, so one is drawn. Plates along the
    // axis show their edge here and plates across it their face, the reverse of DrawScheme.
    if (z.along) {
        draw::Bitmap bm = soilSection(97 + extra, z.y2 + 80);
        draw::DrawConductorPlan(bm, 37, z.y1, 90, z.h, scale, 0, false);
        draw::DrawVerticalDimension(bm, 37, 29, 62, z.t + 29, draw::mmText(z.to), true, true);
        draw::DrawVerticalDimension(bm, 37, z.t + 29, z.fits ? 62 : 87, z.y2 - 1, draw::mmText(z.height), true, true);
        return bm;
    }
    draw::Bitmap bm = soilSection(z.l + 97 + extra, z.y2 + 80);
    if (!z.round) {
        draw::DrawPlateSection(bm, 37, 30, 25, 25, 25, scale, z.to, z.length, z.height);
        return bm;
    }
    DrawShapeDisc(bm, 37, z.y1, z.l);
    // The depth is measured at the middle of the disc, where its highest point is.
    draw::DrawVerticalDimension(bm, 37 + z.l / 2, 29, z.l + 62, z.t + 29, draw::mmText(z.to), true, true);
    draw::DrawVerticalDimension(bm, 37 + z.l, z.t + 29, z.l + (z.fits ? 62 : 87), z.y2 - 1, draw::mmText(z.height), true, true);
    return bm;
}

std::optional<draw::Bitmap> TDPlManyF::DrawTopView(int scale)
{
    const SchemeSizes z = schemeSizes(scale);
    // Half the least drawn thickness, by which the dimensions start off the plate's centre line.
    const int w0 = draw::drawSettings().diamVertMin / 2;
    if (z.along) {
        draw::Bitmap bm = soilPlan((z.n - 1) * z.sp + z.l + 97, 120);
        for (int i = 0; i < z.n; ++i) draw::DrawConductorPlan(bm, 37 + i * z.sp, 40, 0, z.l, scale, 0, false);
        draw::DrawHorizontalDimension(bm, 36, 40 + w0, 36 + z.l, 65 + w0, draw::mmText(z.length), true, true);
        // The length is dimensioned under the first plate. With two plates the spacing therefore
        // goes above them; with more it fits below, between the second and third.
        if (z.n == 2)
            draw::DrawHorizontalDimension(bm, 37 + z.l / 2, 40 - w0, 37 + z.sp + z.l / 2, 25 - w0, draw::mmText(z.s), true, true);
        else if (z.n > 2)
            draw::DrawHorizontalDimension(bm, 37 + z.sp + z.l / 2, 40 + w0, 37 + 2 * z.sp + z.l / 2, 65 + w0, draw::mmText(z.s),
                                          true, true);
        return bm;
    }
    draw::Bitmap bm = soilPlan((z.n - 1) * z.sp + 97, z.l + 120);
    for (int i = 0; i < z.n; ++i) draw::DrawConductorPlan(bm, 37 + i * z.sp, 40, 90, z.l, scale, 0, false);
    const int xLast = 37 + (z.n - 1) * z.sp + w0;
    // Across the axis the length runs down the picture and is shown beside the last plate, which
    // leaves the space below the first two for the spacing.
    draw::DrawVerticalDimension(bm, xLast, 39, xLast + 25, z.l + 39, draw::mmText(z.length), true, true);
    if (z.n >= 2) draw::DrawHorizontalDimension(bm, 36, z.l + 40, 36 + z.sp, z.l + 65, draw::mmText(z.s), true, true);
    return bm;
}

namespace electrodes {

void registerDPlManyF()
{
    app::bindForm(QStringLiteral("TDPlManyF"), [] { return new TDPlManyF; });
    app::bindDrawer(QStringLiteral("TDPlManyF.DrawFormulaR"),
                    [](draw::Bitmap& bm, int index) { TDPlManyF::DrawFormulaR(index, bm); });
}

}  // namespace electrodes

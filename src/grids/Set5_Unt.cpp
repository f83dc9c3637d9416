/*
 * Builds a calculation form on top of TGridRodForm that hands the grid and rod inputs to
 * gridrod::complexResistance, shows the total resistance with its coefficients, and writes the
 * working out as text. A direct calculation goes through ComputeGridRod, which fills the result
 * fields and then has the text built from them. A fitting run goes through StepResistance instead,
 * which keeps each good result in step_ until ShowStepResults puts it on screen. The two
 * coefficient tables come from DataModule1 and are attached in ActivateFields, after the
 * constructor has made their grids. Registration at the end ties the form and its formula drawers
 * to the class name.
 */
#include "Set5_Unt.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "GridParts.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>

namespace {

// The base class takes these texts in its constructor, before any member of TSet5_Frm exists, so
// they come from a free function that needs no form object.
TGridRodForm::Texts set5Texts()
{
    TGridRodForm::Texts t;
    t.caption = QStringLiteral("Сложный заземлитель из горизонтальной сетки и вертикальных электродов.");
    t.sibling = QStringLiteral("Контурный заземлитель из горизонтальной сетки и вертикальных электродов в земле...");
    t.siblingClass = QStringLiteral("TSet4_Frm");
    t.siblingItem = QStringLiteral("popSet4_Frm");
    t.defaultName = QStringLiteral("Сложный заземлитель 1");
    t.kodTip = 44;
    t.fitCode = 104;
    t.ng = 3;
    t.nv = 2;
    t.surfaceLimit8 = true;
    return t;
}

}  // namespace

// The result rows come first because they set the Edit pointers that the loop near the end
// dereferences. The table page is a child of PageControl2, so Qt deletes it along with the form's
// other widgets.
TSet5_Frm::TSet5_Frm(QWidget* parent) : TGridRodForm(set5Texts(), parent)
{
    setObjectName(QStringLiteral("Set5_Frm"));
    addResultRow(QStringLiteral("lblK1"), QStringLiteral("К1:"), EditK1, QStringLiteral("EditK1"),
                 QStringLiteral("Коэффициент K1"));
    addResultRow(QStringLiteral("lblK2"), QStringLiteral("К2:"), EditK2, QStringLiteral("EditK2"),
                 QStringLiteral("Коэффициент K2"));
    addResultRow(QStringLiteral("lblC11"), QStringLiteral("С11:"), EditC11, QStringLiteral("EditC11"),
                 QStringLiteral("Коэффициент горизонтальной сетки"));
    addResultRow(QStringLiteral("lblC22"), QStringLiteral("С22:"), EditC22, QStringLiteral("EditC22"),
                 QStringLiteral("Коэффициент совокупности вертикальных электродов"));
    addResultRow(QStringLiteral("lblC12"), QStringLiteral("С12:"), EditC12, QStringLiteral("EditC12"),
                 QStringLiteral("Коэффициент взаимного сопротивления между горизонтальной сеткой и вертикальными "
                                "электродами"));

    // The coefficient tables, edited in place.
    auto* page = new QWidget(PageControl2);
    page->setObjectName(QStringLiteral("TabSheet3"));
    auto* layout = new QVBoxLayout(page);
    // Builds one caption, navigator and grid for table k and hands the two widgets back through
    // reference parameters, so the member pointers are set by the calls below. The number k also
    // goes into the object names: 1 gives lblK1Table, DBNavigator1 and DBGrid1.
    const auto table = [&](const QString& caption, int k, DbGrid*& grid, DbNavigator*& nav) {
        layout->addWidget(MakeLabel(page, QStringLiteral("lblK%1Table").arg(k), caption));
        nav = new DbNavigator(page);
        nav->setObjectName(QStringLiteral("DBNavigator%1").arg(k));
        // The movement and refresh buttons are hidden because the grid itself lets the user pick a
        // row; the navigator's remaining buttons stay for editing.
        for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
            nav->setButtonVisible(b, false);
        nav->setConfirmDelete(false);
        grid = new DbGrid(page);
        grid->setObjectName(QStringLiteral("DBGrid%1").arg(k));
        grid->verticalHeader()->hide();
        layout->addWidget(nav);
        // Stretch 1 gives both grids the spare height in equal parts, while the captions,
        // navigators and note keep their natural size.
        layout->addWidget(grid, 1);
    };
    table(QStringLiteral("Коэффициент К1."), 1, DBGrid1, DBNavigator1);
    table(QStringLiteral("Коэффициент К2."), 2, DBGrid2, DBNavigator2);
    auto* note = new QGroupBox(QStringLiteral(" Примечание "), page);
    note->setObjectName(QStringLiteral("GroupBox2"));
    auto* noteLayout = new QVBoxLayout(note);
    for (const QString& line : {QStringLiteral("Ктs - отношение глубины заложения сетки к корню из ее площади."),
                                QStringLiteral("е - отношение длины сетки к ее ширине."),
                                QStringLiteral("К1, К2 - коэффициенты.")}) {
        auto* l = new QLabel(line, note);
        l->setWordWrap(true);
        noteLayout->addWidget(l);
    }
    layout->addWidget(note);
    PageControl2->addTab(page, QStringLiteral("Коэффициенты"));

    // The tooltip given to each row above is reused as the field's description, so changing it
    // there changes it here too.
    for (QLineEdit* e : {EditK1, EditK2, EditC11, EditC22, EditC12})
        addResultField(e, e->toolTip());
    declareSkeleton();
    resize(1300, 700);
}

// Runs the base activation first, then attaches the tables. Without a DataModule1 both grids stay
// unattached and the rest of the form still works.
void TSet5_Frm::ActivateFields()
{
    TGridRodForm::ActivateFields();
    // A null table is skipped and a closed one is opened before the grid and navigator get it.
    // Both receive the same DbTable, so they act on the same data. The two tables share the
    // columns H_S, E and K, which is why one lambda serves both and just the heading of K differs.
    const auto bind = [](DbTable* t, DbGrid* grid, DbNavigator* nav, const QString& k) {
        if (!t) return;
        if (!t->isActive()) t->open();
        grid->setTable(t);
        nav->setTable(t);
        // The key values of the tables offered in drop-down lists; other values may be typed.
        dlg::Column kts(QStringLiteral("H_S"), QStringLiteral("Ктs")), e(QStringLiteral("E"), QStringLiteral("e"));
        kts.pickList = {QStringLiteral("0"), QStringLiteral("0,1"), QStringLiteral("0,167")};
        e.pickList = {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("8")};
        dlg::setColumns(grid, {kts, e, dlg::Column(QStringLiteral("K"), k)});
    };
    if (DataModule1) {
        bind(DataModule1->tblK1, DBGrid1, DBNavigator1, QStringLiteral("К1"));
        bind(DataModule1->tblK2, DBGrid2, DBNavigator2, QStringLiteral("К2"));
    }
}

bool TSet5_Frm::ComputeGridRod(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv,
                               int ne, double e, double kts)
{
    const gridrod::ComplexResult r = gridrod::complexResistance(ro0, kp, dg, dv, s, lg, t, lv, ne, e, kts);
    if (!r.ok) {
        msg::error(r.zero.isEmpty() ? FormulaRefusal(r.message, r.r) : ZeroRefusal(r.zero));
        return false;
    }
    writeResults(r);
    WriteCalculationOrder();
    return true;
}

// Shared by the direct calculation and the fitting run, so both show numbers in the same format.
// The calculation order later quotes these texts exactly as they stand here.
void TSet5_Frm::writeResults(const gridrod::ComplexResult& r)
{
    EditVS1->setText(num::general(r.r));
    EditK1->setText(num::general(r.k1));
    EditK2->setText(num::general(r.k2));
    EditC11->setText(num::general(r.c11));
    EditC22->setText(num::general(r.c22));
    EditC12->setText(num::general(r.c12));
}

// Clears the fields this form adds to the base. EditVS1, which writeResults also fills, is left
// alone here.
void TSet5_Frm::ClearGridRodResults()
{
    for (QLineEdit* e : {EditK1, EditK2, EditC11, EditC22, EditC12}) e->clear();
}

// Tries one set of fitting values without touching the widgets. The zero case is tested first,
// then a missing table cell is told apart from an ordinary refusal, so the caller can treat the
// three outcomes differently. step_ is replaced just on success, so after a failed trial it still
// holds the last good result.
FitStep TSet5_Frm::StepResistance(const FitValues& v)
{
    const gridrod::ComplexResult r =
        gridrod::complexResistance(v.ro0, v.kp, v.dg, v.dv, v.g.S, v.g.Lg, v.t, v.lv, v.ne, v.g.e, v.g.Kts);
    if (!r.zero.isEmpty()) return FitStep::violated(ZeroRefusal(r.zero));
    if (!r.ok) return r.noCell ? FitStep::missing(r.message) : FitStep::refused(FormulaRefusal(r.message, r.r));
    step_ = r;
    return FitStep::result(r.r);
}

// Shows the result of the last successful StepResistance; before the first success step_ is
// default-constructed.
void TSet5_Frm::ShowStepResults() { writeResults(step_); }

// Gives no limit unless both section diameters parse as numbers above zero. The raw fields are
// checked here because the design diameters passed on below depend on them.
std::optional<int> TSet5_Frm::MaxElectrodesByFormula() const
{
    double d0g = 0, d0v = 0;
    if (!num::tryParse(frmSechG->EditDiam0->text(), d0g) || d0g <= 0 ||
        !num::tryParse(frmSechV->EditDiam0->text(), d0v) || d0v <= 0)
        return std::nullopt;
    return gridrod::complexMaxElectrodes(gridDiameter(), rodDiameter(), FieldNumber(EditT), FieldNumber(EditLv),
                                         FieldNumber(EditL), FieldNumber(EditS), FieldNumber(EditE),
                                         FieldNumber(EditKts));
}

// --- the calculation order ----------------------------------------------------------------------

QString TSet5_Frm::depthDiameterText(const QString& dg) const
{
    const double t = FieldNumber(EditT);
    return t > 0 ? num::general(gridrod::depthDiameter(t, num::parseOr(dg, 0))) : dg;
}

// The larger product goes on top, so for positive inputs the ratio is at least 1 whichever side is
// longer. With a = 10, Nг = 2, b = 20 and Nв = 5 the products are 20 and 100, giving 100/10/2 = 5.
// The result is rounded to 2 decimals.
QString TSet5_Frm::ratioText() const
{
    const double a = FieldNumber(EditDlina), b = FieldNumber(EditShir);
    const int ng = SpinKolGor->value(), nv = SpinKolVert->value();
    const double e = a * ng >= b * nv ? a * ng / b / nv : b * nv / a / ng;
    return num::general(num::round(e, 2));
}

// Depth over the square root of the area, to 3 decimals: T = 0.7 and S = 50 give 0.7/7.071 =
// 0.099. S must be positive.
QString TSet5_Frm::depthRatioText() const
{
    return num::general(num::round(FieldNumber(EditT) / std::sqrt(FieldNumber(EditS)), 3));
}

// Quotes the current texts of the fields, so it has to run after writeResults and before any input
// changes; otherwise the formulas would show numbers that don't belong together. Calls to both()
// also pass a label, a symbol and a value, while line() passes text alone. The helper calls append
// to the same OrderText, so their sequence is the sequence of the printed sections.
void TSet5_Frm::WriteCalculationOrder()
{
    OrderText o = beginOrder(QStringLiteral("Сложный заземлитель из горизонтальной сетки и вертикальных электродов, "
                                            "размещенных в пределах площади, ограниченной горизонтальной сеткой."));
    orderSoil(o);
    o.line(QString());
    o.line(QStringLiteral("Горизонтальная сетка."));
    o.line(QStringLiteral("Конструкция горизонтального проводника - ") + frmSechG->cmbSech->currentText() + u'.');
    // Writes the conductor's section into the order and returns its diameter text, so the call
    // must stay between the lines around it. That text feeds the conversion to Dг' below.
    const QString dg = orderSection(o, true);
    const QString t = EditT->text(), dg1 = depthDiameterText(dg);
    o.both(QStringLiteral("Глубина заложения горизонтальной сетки: T = ") + t + QStringLiteral(" м."),
           QStringLiteral("Глубина заложения горизонтальной сетки"), QStringLiteral("T"), t);
    if (FieldNumber(EditT) > 0) {
        o.line(QStringLiteral("Перерасчет диаметра горизонтального проводника сетки, заложенной на глубине:"));
        o.line(QStringLiteral("Dг' = 2*Корень(T*Dг), м;"));
        o.line(QStringLiteral("Dг' = 2*Корень(%1*%2) = %3 м.").arg(t, dg, dg1));
    } else {
        o.line(QStringLiteral("Перерасчет диаметра горизонтального проводника сетки, расположенной на поверхности "
                              "земли, не требуется:"));
        o.line(QStringLiteral("Dг' = Dг, м;"));
        o.line(QStringLiteral("Dг' = %1 м.").arg(dg1));
    }
    orderCells(o);
    o.line(QString());
    orderRods(o);
    o.line(QString());

    const QString a = EditDlina->text(), b = EditShir->text(), ng = SpinKolGor->text(), nv = SpinKolVert->text();
    const QString e = ratioText(), kts = depthRatioText(), s = EditS->text(), lg = EditL->text(), lv = EditLv->text();
    const QString ne = SpinNv->text();
    const QString k1 = EditK1->text(), k2 = EditK2->text(), c11 = EditC11->text(), c22 = EditC22->text(),
                  c12 = EditC12->text(), r = EditVS1->text(), rho = pFrame->EditRo->text();
    o.line(QStringLiteral("Расчетные коэффициенты."));
    o.line(QStringLiteral("Коэффициент e:"));
    // This test must match the one in ratioText, which picks the formula by the same comparison.
    // If the two drift apart, the printed formula no longer yields the printed e.
    if (FieldNumber(EditDlina) * SpinKolGor->value() >= FieldNumber(EditShir) * SpinKolVert->value()) {
        o.line(QStringLiteral("e = а*Nг/(b*Nв);"));
        o.both(QStringLiteral("e = %1*%2/(%3*%4) = %5.").arg(a, ng, b, nv, e), QStringLiteral("Коэффициент e"),
               QStringLiteral("e"), e);
    } else {
        o.line(QStringLiteral("e = b*Nв/(а*Nг);"));
        o.both(QStringLiteral("e = %1*%2/(%3*%4) = %5.").arg(b, nv, a, ng, e), QStringLiteral("Коэффициент e"),
               QStringLiteral("e"), e);
    }
    o.line(QStringLiteral("Коэффициент Kтs:"));
    o.line(QStringLiteral("Kтs = T/Корень(S);"));
    o.both(QStringLiteral("Kтs = %1/Корень(%2) = %3.").arg(t, s, kts), QStringLiteral("Коэффициент Kтs"),
           QStringLiteral("Kтs"), kts);
    o.line(QStringLiteral("Коэффициент K1 (при Kтs = %1 и е = %2):").arg(kts, e));
    o.line(QStringLiteral("K1 = f(Kтs,e);"));
    o.both(QStringLiteral("K1 = %1;").arg(k1), QStringLiteral("Коэффициент K1"), QStringLiteral("K1"), k1);
    o.line(QStringLiteral("Коэффициент K2 (при Kтs = %1 и е = %2):").arg(kts, e));
    o.line(QStringLiteral("K2 = f(Kтs,e);"));
    o.both(QStringLiteral("K2 = %1.").arg(k2), QStringLiteral("Коэффициент K2"), QStringLiteral("K2"), k2);
    o.line(QString());
    o.line(QStringLiteral("Коэффициент горизонтальной сетки:"));
    // Made-up numbers: Lг = 100, Dг' = 0.2, S = 100, K1 = 1.4 and K2 = 5.6 give Ln(2000) + 14 -
    // 5.6 = 7.6 + 8.4 = 16.0. In the line that follows, %1 occurs twice, and arg() puts Lг in both
    // places.
    o.line(QStringLiteral("C11 = Ln(4*Lг/Dг') + K1*Lг/S**1/2 - K2;"));
    o.both(QStringLiteral("C11 = Ln(4*%1/%2) + %3*%1/%4**1/2 - %5 = %6.").arg(lg, dg1, k1, s, k2, c11),
           QStringLiteral("Коэффициент горизонтальной сетки"), QStringLiteral("C11"), c11);
    o.line(QString());
    o.line(QStringLiteral("Коэффициент совокупности вертикальных электродов:"));
    // The last term carries the influence of the rods on each other. With Nэ = 1 the factor
    // (1-1)**2 removes it and a single rod remains; with Nэ = 9 the factor is (3-1)**2 = 4.
    o.line(QStringLiteral("C22 = 0,5*[Ln(8*Lв/Dв) - 1 + 2*K1*Lв/S**1/2*(Nэ**1/2-1)**2];"));
    o.both(QStringLiteral("C22 = 0,5*[Ln(8*%1/%2) - 1 + 2*%3*%1/%4**1/2*(%5**1/2-1)**2] = %6.")
               .arg(lv, frmSechV->designDiameterText(), k1, s, ne, c22),
           QStringLiteral("Коэффициент совокупности вертикальных электродов"), QStringLiteral("C22"), c22);
    o.line(QString());
    const QString mutual =
        QStringLiteral("Коэффициент взаимного сопротивления между горизонтальной сеткой и вертикальными электродами");
    o.line(mutual + u':');
    // The terms with K1 and K2 are the same as in C11, so a change of either shifts both
    // coefficients equally. With the C11 numbers and Lв = 5: Ln(40) + 14 - 5.6 + 1 = 13.09.
    o.line(QStringLiteral("C12 = Ln(2*Lг/Lв) + K1*Lг/S**1/2 - K2 + 1;"));
    o.both(QStringLiteral("C12 = Ln(2*%1/%2) + %3*%1/%4**1/2 - %5 + 1 = %6.").arg(lg, lv, k1, s, k2, c12), mutual,
           QStringLiteral("C12"), c12);
    o.line(QString());
    const QString total = QStringLiteral("Общее сопротивление сложного заземляющего устройства");
    o.line(total + u':');
    // For example, Lг = 100, Nэ = 10 and Lв = 5 make Lг/Nэ/Lв = 2. With C11 = 6, C22 = 4 and C12 =
    // 5 the bracket is (48-25)/(6+8-10) = 5.75, and p = 100 gives 100/3.1416/100*5.75 = 1.83 Ом.
    o.line(QStringLiteral("Rо = p/П/Lг * [(Lг/Nэ/Lв*C11*C22-C12**2) / (C11+Lг/Nэ/Lв*C22-2*C12)], Ом;"));
    o.both(QStringLiteral("Rо = %1/П/%2 * [(%2/%3/%4*%5*%6-%7**2) / (%5+%2/%3/%4*%6-2*%7)] = %8 Ом.")
               .arg(rho, lg, ne, lv, c11, c22, c12, r),
           total, QStringLiteral("Rо"), r);
    o.line(QString());
    endOrder(o);
}

namespace grids {

// The class name string is the key for both the form and its drawers, so the two calls must use
// the same one. The lambda creates a form without a parent when it is called. The drawers are
// static functions and need no form.
void registerSet5_Frm()
{
    app::bindForm(QStringLiteral("TSet5_Frm"), [] { return new TSet5_Frm; });
    grids::bindDrawers(QStringLiteral("TSet5_Frm"),
                       {{"DrawFormulaE", &TSet5_Frm::DrawFormulaE},
                        {"DrawFormulaKts", &TSet5_Frm::DrawFormulaKts},
                        {"DrawFormulaC11", &TSet5_Frm::DrawFormulaC11},
                        {"DrawFormulaC22", &TSet5_Frm::DrawFormulaC22},
                        {"DrawFormulaC12", &TSet5_Frm::DrawFormulaC12},
                        {"DrawFormulaR", &TSet5_Frm::DrawFormulaR}});
}

}  // namespace grids

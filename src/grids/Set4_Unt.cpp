/*
 * Calculates the resistance of a contour earthing device from the grid's own resistance, the
 * electrodes' own resistance and the mutual one, and writes out the working. A full calculation
 * and a fitting step both call gridrod::contourResistance and show numbers through writeResults.
 * The full calculation fills the fields at once, while a fitting step keeps its result in step_
 * until ShowStepResults is called. The calculation order is composed from the text of the fields,
 * so they have to be filled before it is written.
 */
#include "Set4_Unt.h"

#include "FormRegistry.h"
#include "FormWidgets.h"
#include "GridParts.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

TGridRodForm::Texts set4Texts()
{
    TGridRodForm::Texts t;
    t.caption = QStringLiteral("Контурный заземлитель из горизонтальной сетки и вертикальных электродов в земле.");
    t.sibling = QStringLiteral("Сложный заземлитель из горизонтальной сетки и вертикальных электродов...");
    t.siblingClass = QStringLiteral("TSet5_Frm");
    t.siblingItem = QStringLiteral("popSet5_Frm");
    t.defaultName = QStringLiteral("Контурный заземлитель 1");
    t.kodTip = 43;
    t.fitCode = 103;
    t.ng = 4;
    t.nv = 3;
    t.surfaceLimit8 = false;
    t.modelArea = true;
    return t;
}

}  // namespace

// set4Texts() runs before the base constructor and before this form's members are set up, so it
// must stay a free function that needs no form.
TSet4_Frm::TSet4_Frm(QWidget* parent) : TGridRodForm(set4Texts(), parent)
{
    setObjectName(QStringLiteral("Set4_Frm"));
    addResultRow(QStringLiteral("lblR11"), QStringLiteral("R11, Ом:"), EditR11, QStringLiteral("EditR11"),
                 QStringLiteral("Сопротивление растеканию горизонтальной сетки"));
    addResultRow(QStringLiteral("lblR22"), QStringLiteral("R22, Ом:"), EditR22, QStringLiteral("EditR22"),
                 QStringLiteral("Сопротивление растеканию вертикальных электродов"));
    addResultRow(QStringLiteral("lblR12"), QStringLiteral("R12, Ом:"), EditR12, QStringLiteral("EditR12"),
                 QStringLiteral("Взаимное сопротивление между горизонтальной сеткой и вертикальными электродами"));
    // The list copies the three pointers and the loop dereferences them, so it has to come after
    // the addResultRow calls that set them.
    for (QLineEdit* e : {EditR11, EditR22, EditR12}) addResultResistance(e, e->toolTip());
    declareSkeleton();
    setCopyWithSave(true);
    resize(1300, 700);
}

// The last two parameters, e and kts in the header, stay unnamed because the contour formula does
// not use them. On failure a non-empty r.zero takes precedence over the general message, and the
// result fields are left untouched.
bool TSet4_Frm::ComputeGridRod(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv,
                               int ne, double, double)
{
    const gridrod::ContourResult r = gridrod::contourResistance(ro0, kp, dg, dv, s, lg, t, lv, ne);
    if (!r.ok) {
        msg::error(r.zero.isEmpty() ? FormulaRefusal(r.message, r.r) : ZeroRefusal(r.zero));
        return false;
    }
    // The order matters: WriteCalculationOrder reads R11, R22, R12 and the total back from the
    // fields that writeResults fills.
    writeResults(r);
    WriteCalculationOrder();
    return true;
}

void TSet4_Frm::writeResults(const gridrod::ContourResult& r)
{
    EditVS1->setText(num::general(r.r));
    EditR11->setText(num::general(r.r11));
    EditR22->setText(num::general(r.r22));
    EditR12->setText(num::general(r.r12));
}

void TSet4_Frm::ClearGridRodResults()
{
    for (QLineEdit* e : {EditR11, EditR22, EditR12}) e->clear();
}

// The zero check comes first because it yields "violated", whereas other failures yield "refused".
// step_ changes only on success, so a failed step leaves the last good result in place for
// ShowStepResults.
FitStep TSet4_Frm::StepResistance(const FitValues& v)
{
    const gridrod::ContourResult r = gridrod::contourResistance(v.ro0, v.kp, v.dg, v.dv, v.g.S, v.g.Lg, v.t, v.lv, v.ne);
    if (!r.zero.isEmpty()) return FitStep::violated(ZeroRefusal(r.zero));
    if (!r.ok) return FitStep::refused(FormulaRefusal(r.message, r.r));
    step_ = r;
    return FitStep::result(r.r);
}

void TSet4_Frm::ShowStepResults() { writeResults(step_); }

// Gives no limit when either base diameter is not a number or is not above zero; "0" in one field
// is enough. The parsed values serve only as this check, and the formula takes gridDiameter() and
// rodDiameter().
std::optional<int> TSet4_Frm::MaxElectrodesByFormula() const
{
    double d0g = 0, d0v = 0;
    if (!num::tryParse(frmSechG->EditDiam0->text(), d0g) || d0g <= 0 ||
        !num::tryParse(frmSechV->EditDiam0->text(), d0v) || d0v <= 0)
        return std::nullopt;
    return gridrod::contourMaxElectrodes(FieldNumber(pFrame->EditRo), gridDiameter(), rodDiameter(), FieldNumber(EditT),
                                         FieldNumber(EditLv), FieldNumber(EditL), FieldNumber(EditS));
}

void TSet4_Frm::WriteCalculationOrder()
{
    OrderText o = beginOrder(QStringLiteral("Контурный заземлитель из горизонтальной сетки и вертикальных электродов в земле."));
    orderSoil(o);
    o.line(QString());
    o.line(QStringLiteral("Горизонтальная сетка."));
    o.line(QStringLiteral("Конструкция горизонтального проводника - ") + frmSechG->cmbSech->currentText() + u'.');
    // The returned diameter text goes into the R11 line below, so this call supplies a value as
    // well as its section of the text.
    const QString dg = orderSection(o, true);
    orderCells(o);
    const QString t = EditT->text();
    o.both(QStringLiteral("Глубина заложения горизонтальной сетки: T = ") + t + QStringLiteral(" м."),
           QStringLiteral("Глубина заложения горизонтальной сетки"), QStringLiteral("T"), t);
    o.line(QString());
    orderRods(o);
    o.line(QString());

    // Values are taken as field text and not recalculated, so the order shows the same digits as
    // the form.
    const QString rho = pFrame->EditRo->text(), lg = EditL->text(), s = EditS->text(), lv = EditLv->text();
    const QString neText = SpinNv->text(), dv = frmSechV->designDiameterText();
    const QString r11 = EditR11->text(), r22 = EditR22->text(), r12 = EditR12->text(), r = EditVS1->text();
    const QString grid = QStringLiteral("Сопротивление растеканию горизонтальной сетки");
    o.line(grid + u':');
    o.line(QStringLiteral("R11 = p/П/Lг * [Ln(2*Lг/(2*Dг*T)**1/2) + 1,37*Lг/S**1/2 - 5,6], Ом;"));
    // The markers are numbered by argument and not by position: %7 is pi, %2 is the conductor
    // length and appears three times. **1/2 denotes a square root.
    o.both(QStringLiteral("R11 = %1/%7/%2 * [Ln(2*%2/(2*%3*%4)**1/2) + 1,37*%2/%5**1/2 - 5,6] = %6 Ом.")
               .arg(rho, lg, dg, t, s, r11, num::pi(r11)),
           grid, QStringLiteral("R11"), r11);
    o.line(QString());
    const QString rods = QStringLiteral("Сопротивление растеканию вертикальных электродов");
    o.line(rods + u':');
    o.line(QStringLiteral("R22 = p/2/П/Nэ/Lв * [Ln(8*Lв/Dв) - 1 + 2,75*Lв/S**1/2*(Nэ**1/2-1)**2], Ом;"));
    o.both(QStringLiteral("R22 = %1/2/%7/%2/%3 * [Ln(8*%3/%4) - 1 + 2,75*%3/%5**1/2*(%2**1/2-1)**2] = %6 Ом.")
               .arg(rho, neText, lv, dv, s, r22, num::pi(r22)),
           rods, QStringLiteral("R22"), r22);
    o.line(QString());
    const QString mutual = QStringLiteral("Взаимное сопротивление между горизонтальной сеткой и вертикальными электродами");
    o.line(mutual + u':');
    o.line(QStringLiteral("R12 = p/П/Lг * [Ln(2*Lг/Lв) + 1,37*Lг/S**1/2 - 4,6], Ом;"));
    o.both(QStringLiteral("R12 = %1/%6/%2 * [Ln(2*%2/%3) + 1,37*%2/%4**1/2 - 4,6] = %5 Ом.").arg(rho, lg, lv, s, r12, num::pi(r12)),
           mutual, QStringLiteral("R12"), r12);
    o.line(QString());
    const QString total = QStringLiteral("Общее сопротивление сложного заземляющего устройства");
    o.line(total + u':');
    o.line(QStringLiteral("Rо = (R11*R22-R12**2) / (R11+R22-2*R12), Ом;"));
    // With R11 = 4, R22 = 6 and R12 = 2 this reads (4*6-2**2) / (4+6-2*2), which is 20/6 or about
    // 3.33. The printed total is the text of EditVS1.
    o.both(QStringLiteral("Rо = (%1*%2-%3**2) / (%1+%2-2*%3) = %4 Ом.").arg(r11, r22, r12, r), total, QStringLiteral("Rо"),
           r);
    endOrder(o);
}

namespace grids {

void registerSet4_Frm()
{
    // The same class name keys the factory and the drawers, so a rename has to change both. The
    // drawers are static and need no form instance.
    app::bindForm(QStringLiteral("TSet4_Frm"), [] { return new TSet4_Frm; });
    grids::bindDrawers(QStringLiteral("TSet4_Frm"),
                       {{"DrawFormulaR11", &TSet4_Frm::DrawFormulaR11},
                        {"DrawFormulaR22", &TSet4_Frm::DrawFormulaR22},
                        {"DrawFormulaR12", &TSet4_Frm::DrawFormulaR12},
                        {"DrawFormulaR", &TSet4_Frm::DrawFormulaR}});
}

}  // namespace grids

/*
 * Builds the form for a star of equal rays whose number the user chooses, and computes, fits,
 * draws and reports its resistance. The constructor sets up the texts, the coefficient table and
 * the range checks, and the base form drives the rest through the overridden methods. Compute
 * reads the fields and reports failures in a message, whereas FitCompute reads the fit members and
 * returns a status. Both take the coefficient from the same lookup by count, diameter and length,
 * then pass it to the same resistance function.
 */
#include "LuchUnt1.h"

#include "Canvas.h"
#include "CountEdit.h"
#include "DataUnit.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "Messages.h"
#include "NumText.h"
#include "RayStar.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TLuchFrm1::TLuchFrm1(QWidget* parent)
    : TRayForm(
          rayTexts({QStringLiteral("Многолучевой заземлитель в земле."),
                    QStringLiteral("ULuch.bmp"),
                    QStringLiteral("l - длина луча, м:"),
                    QStringLiteral("Расчетная формула:   R = [p / (2*П*l) * Ln(l*l/(T*D))] / [N*k], Ом"),
                    QStringLiteral("Label5"),
                    QStringLiteral("Label6"),
                    QStringLiteral("PanelRaschet"),
                    {QStringLiteral("l >> D; l >> 4T"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                     QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("l = 2,5 .. 30 м"),
                     QStringLiteral("Т = 0,3 .. 0,8 м"), QStringLiteral("N = 2 .. 6 шт.")},
                    47,
                    QStringLiteral("Многолучевой заземлитель в земле 1.")}),
          [] {
              RayTexts r;
              r.depthSpins = {{QStringLiteral("btnT01"), 0.1}, {QStringLiteral("btnT001"), 0.01}};
              // These texts are for display; the checks and the bounds methods hold the limits
              // separately, so a change of range must be made in each place.
              r.lengthRange = QStringLiteral("(2,5 .. 30)");
              r.depthRange = QStringLiteral("(0,3 .. 0,8)");
              return r;
          }(),
          parent)
{
    setObjectName(QStringLiteral("LuchFrm1"));
    // The potentials window knows no star of rays: as on the other ray forms, no potentials.
    btnPotencial->hide();
    TablePagesTexts pages;
    pages.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pages.conditions = {QStringLiteral("l >> D; l >> 4T"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                        QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("l = 2,5 .. 30 м"),
                        QStringLiteral("Т = 0,3 .. 0,8 м"), QStringLiteral("N = 2 .. 6 шт.")};
    pages.noteTitle = QStringLiteral("Примечание");
    pages.noteName = QStringLiteral("GroupBox2");
    pages.tableTab = QStringLiteral("Коэффициенты использования");
    pages.notes = {QStringLiteral("N, шт. - количество лучей."), QStringLiteral("D, м - диаметр луча."),
                   QStringLiteral("l, м - длина луча."), QStringLiteral("КИ - коэффициент использования.")};
    // The drop-down is as tall as its pick list. The coefficient column passes an empty list and
    // so offers no ready values.
    const auto column = [](const char* field, const char* title, const QStringList& picks) {
        dlg::Column c(QString::fromUtf8(field), QString::fromUtf8(title), 48);
        c.pickList = picks;
        c.dropDownRows = int(picks.size());
        return c;
    };
    // The table is looked up when the callback runs, so the form can be built while the data
    // module does not exist yet; the callback then gives null.
    addTablePage(QStringLiteral("ULuch.bmp"), pages, [] { return DataModule1 ? DataModule1->LuchTable1 : nullptr; },
                 {column("N", "N, шт.", {"2", "3", "4", "5", "6"}), column("Diam", "D, м", {"0,01", "0,02", "0,03", "0,04"}),
                  column("Dlina", "l, м", {"2,5", "5", "10", "15", "30"}), column("KI", "КИ", {})});

    addRayChecks();
    // The lower limit has a small tolerance, so that 2.5 is not refused over a rounding error.
    addCondition([this](const FormValues& v) {
        const double l = v(EditDlina);
        return refuseUnless(l <= luch::StarLMax && l >= 2.49999, QStringLiteral("Ошибка. Длина луча должна быть пределах от 2,5 до 30 м."));
    });
    // The depth is rounded to three decimals before the test: 0.8004 becomes 0.8 and passes,
    // 0.8006 becomes 0.801 and is refused. Without a depth field the depth counts as 0, which is
    // refused too.
    addCondition([this](const FormValues& v) {
        const double t = checkedDepth(EditGlub ? v(EditGlub) : 0.0);
        return refuseUnless(t <= 0.80001 && t >= 0.29999, QStringLiteral("Ошибка. Глубина заложения должна быть пределах от 0,3 до 0,8 м."));
    });
    // The count comes from the spin control when there is one, otherwise from the plain field; 2
    // and 6 themselves are accepted if the limits agree with the message.
    addCondition([this](const FormValues& v) {
        const int n = (SpinN ? v.count(SpinN) : v.count(EditN));
        return refuseUnless(n >= luch::StarNMin && n <= luch::StarNMax, QStringLiteral("Ошибка. Количество лучей заземлителя должно быть пределах от 2 до 6 шт."));
    });
    AddRaySiblings(*this, QStringLiteral("TLuchFrm1"));
    // Here the ray count is a free input, so a second offer lets a fit vary it as an integer from
    // 2 to 6 beside the length.
    finishRays(QStringLiteral("Gor"),
               FitOffer{QStringLiteral("Длина луча, м"), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("1"),
                        QStringLiteral("double"), QStringLiteral("2,5"), QStringLiteral("30"),
                        QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("l, м"),
                        QStringLiteral("l, м - длина луча, м")},
               FitOffer{QStringLiteral("Количество лучей, шт."), QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("1"),
                        QStringLiteral("integer"), QStringLiteral("2"), QStringLiteral("6"),
                        QStringLiteral("начальное значение меньше конечного"), 3, QStringLiteral("N, шт."),
                        QStringLiteral("N, шт. - количество лучей, шт.")});
    // Captions and field keys alternate, so entries must be added or removed in pairs. "Gor", the
    // key of the ray count, is the name given to finishRays above and must stay the same in both.
    setHistoryList({QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"), QStringLiteral("Удельное сопротивление грунта, Ом м:"),
                    QStringLiteral("P"), QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                    QStringLiteral("Конструкция заземлителя:"), QStringLiteral("Construct"), QStringLiteral("Размер стержня, м:"),
                    QStringLiteral("Razmer"), QStringLiteral("Глубина заложения, м:"), QStringLiteral("T"),
                    QStringLiteral("Длина стержня, м:"), QStringLiteral("L"), QStringLiteral("Количество лучей:"),
                    QStringLiteral("Gor")});
}

// The checks read the depth to three decimals (the formula takes it as typed).
double TLuchFrm1::checkedDepth(double t) const { return num::parseOr(num::format(QStringLiteral("0.###"), t), t); }

// Works from its arguments alone and drops the reason of a failed lookup, which Compute and
// FitCompute need and so fetch themselves.
double TLuchFrm1::InterpolateKI(double n, double diam, double dlina)
{
    return coef::InterpolateKIStar(n, diam, dlina).value.value_or(-1);
}

// The star's limits do not depend on any choice in the form, so the result is true in each case.
bool TLuchFrm1::lengthBounds(double& min, double& max) const
{
    min = luch::StarLMin;
    max = luch::StarLMax;
    return true;
}

bool TLuchFrm1::depthBounds(double& min, double& max) const
{
    min = luch::StarTMin;
    max = luch::StarTMax;
    return true;
}

// A failed lookup shows its reason and returns before any field is written. Otherwise the
// coefficient and the resistance go into their fields first, because ShowCalculationLine reads
// them from there. By the formula on the form, a resistivity of 100, l = 10, T = 0.5, D = 0.02, N
// = 4 and a coefficient of 0.7 give 14.66 / 2.8, about 5.24 Ohm.
bool TLuchFrm1::Compute()
{
    const double l = num::parseOr(EditDlina->text(), 0), d = diameter(), t = depth();
    const int n = rayCount();
    const coef::Result k = coef::InterpolateKIStar(n, d, l);
    if (!k.value) {
        msg::error(k.problem);
        return false;
    }
    EditKI->setText(num::general(*k.value));
    double ro = 0;
    const double r = luch::ComputeR(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0), l, d, t, n, *k.value, ro);
    EditVS1->setText(num::general(r));
    ShowCalculationLine(d);
    return true;
}

FitStep TLuchFrm1::FitCompute()
{
    // The length must pass each test: with T = 0.8 a length of 3 lies within 2.5 to 30 but is
    // still a violation, because 4T is 3.2.
    if (!(fitL_ > fitD_ && fitL_ > 4 * fitT_ && fitL_ >= luch::StarLMin && fitL_ <= luch::StarLMax)) return FitStep::violated();
    const coef::Result k = coef::InterpolateKIStar(fitN_, fitD_, fitL_);
    if (!k.value) return FitStep::missing(k.problem);
    // Kept in the member as well as used, so the coefficient of this trial remains available after
    // the return.
    fitCoef_ = *k.value;
    return FitStep::result(luch::ComputeR(fitRo0_, fitK_, fitL_, fitD_, fitT_, fitN_, fitCoef_, fitRo_));
}

// The count is taken from SpinN, the control the user sets here; the other values are the
// displayed texts, apart from the diameter.
void TLuchFrm1::ShowCalculationLine(double d)
{
    EditRaschet->setText(luch::CalculationLine(pFrame->EditRo->text(), EditDlina->text(), EditGlub->text(), d, SpinN->text(),
                                               EditKI->text(), EditVS1->text()));
}

void TLuchFrm1::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    writeBuriedReport(word, pictures, advance, QStringLiteral("многолучевой заземлитель"), false);
}

// A regular star follows from its count and sizes, so this just gathers the inputs and leaves the
// three views to DrawBuriedStar. A length that is no number is passed on as 0.
draw::StarViews TLuchFrm1::DrawSchemeViews(int scale)
{
    draw::BuriedStar s;
    s.n = rayCount();
    s.l = num::parseOr(EditDlina->text(), 0);
    s.t = depth();
    s.d = diameter();
    s.scale = scale;
    s.ground = homogeneousGround();
    return draw::DrawBuriedStar(s);
}

// Null when the lookup yields no object of this class.
TLuchFrm1* LuchFrm1() { return qobject_cast<TLuchFrm1*>(app::formByClass(QStringLiteral("TLuchFrm1"))); }

namespace electrodes {

// The class name must equal the one LuchFrm1() looks up. The drawers call static methods, so a
// formula can be drawn without creating the form.
void registerLuchFrm1()
{
    app::bindForm(QStringLiteral("TLuchFrm1"), [] { return new TLuchFrm1; });
    app::bindDrawer(QStringLiteral("TLuchFrm1.DrawFormulaR1"), [](draw::Bitmap& bm, int) { TRayForm::DrawRayFormulaR1(bm, QStringLiteral("l")); });
    app::bindDrawer(QStringLiteral("TLuchFrm1.DrawFormulaR"), [](draw::Bitmap& bm, int) { TRayForm::DrawRayFormulaR(bm); });
}

}  // namespace electrodes

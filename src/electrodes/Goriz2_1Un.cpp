/*
 * Runs the two-layer calculation that first finds an equivalent resistivity ρэ and then treats the
 * soil as homogeneous. The constructor hands texts, table columns and limits to TGoriz2Fm, reuses
 * two of its widgets and adds a row for ρэ. evaluate passes the inputs to goriz2::ComputeR1, and
 * showOutcome puts the result into the fields. The calculation line and the report then read the
 * field texts, not the Outcome, so they need showOutcome to have run first. The functions at the
 * end make the form and its formula picture reachable by class name.
 */
#include "Goriz2_1Un.h"

#include "DataUnit.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "GorisUn1.h"
#include "HorizForm.h"
#include "NumText.h"
#include "Rod2Form.h"
#include "VertNForm.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// The lambda is called on the spot because the base constructor needs the finished Texts before
// this body starts. The body in turn relies on the base having already created EditL, EditA and
// Label13.
TGoriz2_1Fm::TGoriz2_1Fm(QWidget* parent)
    : TGoriz2Fm(
          [] {
              Texts t;
              t.caption = QStringLiteral("Горизонтальный заземлитель в двухслойной земле 1.");
              t.picture = QStringLiteral("goriz2_1.bmp");
              t.defaultName = t.caption;
              t.reportHeading = QStringLiteral("Горизонтальный заземлитель в двухслойной земле.");
              t.code = 305;
              t.help = 305;
              // This method goes further than the base limits in GorizCalc.h: L up to 200 m
              // instead of 100, and ρ1/ρ2 up to 20 instead of 10. The condition texts below spell
              // out the same limits and must change with them.
              t.lMax = goriz2::LMax1;
              t.ratioMax = goriz2::RatioMax1;
              t.toLabel = QStringLiteral("T - глубина заложения, м:");
              t.formula = QStringLiteral("Расчетная формула:   R = pэ / (2*П*L) * [Ln(L*L/(D*T)) + 2*T/L - "
                                         "0,5*(2*T/L)*(2*T/L) - 0,61], Ом");
              t.conditions = {QStringLiteral("L = 5 .. 200 м"), QStringLiteral("Н = 1 .. 5 м"),
                              QStringLiteral("р1 / р2 = 0,5 .. 20"), QStringLiteral("T = 0,5 .. 0,8 м"),
                              QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                              QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")};
              t.tableTab = QStringLiteral("Таблица рэ/р2");
              // Asking for the table through a lambda puts the look at DataModule1 off until the
              // call; the answer is null as long as there is no data module.
              t.table = [] { return DataModule1 ? DataModule1->TableGZ2_1land : nullptr; };
              const QStringList lengths{"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "200"};
              // The first four columns are the lookup keys with their listed values. Pe_P2 is the
              // value being looked up, so its list is empty.
              t.columns = {tableColumn(QStringLiteral("L"), QStringLiteral("L, м"), 39, lengths),
                           tableColumn(QStringLiteral("P1_P2"), QStringLiteral("р1/р2"), 38, {"0,5", "1", "2", "5", "10", "20"}),
                           tableColumn(QStringLiteral("H"), QStringLiteral("H, м"), 38, {"1", "3", "5"}),
                           tableColumn(QStringLiteral("T"), QStringLiteral("T, м"), 36, {"0,5", "0,8"}),
                           tableColumn(QStringLiteral("Pe_P2"), QStringLiteral("pe/p2"), 40, {})};
              t.notes = {QStringLiteral("L, м - длина заземлителя."),
                         QStringLiteral("р1/р2 - отношение р верхнего слоя земли к р нижнего слоя земли."),
                         QStringLiteral("Н - толщина (мощность) верхнего слоя земли."), QStringLiteral("T, м - глубина заложения."),
                         QStringLiteral("рэ/р2 - отношение р эквивалентного к р нижнего слоя земли.")};
              t.section = true;
              return t;
          }(),
          parent)
{
    setObjectName(QStringLiteral("Goriz2_1Fm"));
    // The table's value is ρэ/ρ2 here, and ρэ follows it.
    EditPe_P2 = EditA;
    // EditPe_P2 and EditA now point to one widget, as do Label14 and Label13. Text written through
    // either pointer shows in both, and the new object name replaces the old one for lookups by
    // name.
    EditPe_P2->setObjectName(QStringLiteral("EditPe_P2"));
    Label14 = Label13;
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setText(QStringLiteral("рэ / р2 - отношение удельных сопротивлений рэ к р2:"));
    // The new row depends on EditL's parent being laid out by a QGridLayout; with another layout
    // the cast yields null.
    auto* grid = qobject_cast<QGridLayout*>(EditL->parentWidget()->layout());
    Label15 = new QLabel(QStringLiteral("рэ - эквивалентное удельное сопротивление земли, Ом м:"), EditL->parentWidget());
    Label15->setObjectName(QStringLiteral("Label15"));
    EditPe = new QLineEdit(EditL->parentWidget());
    EditPe->setObjectName(QStringLiteral("EditPe"));
    // ρэ is a result, so it can't be typed. ClickFocus keeps the field out of the Tab order while
    // its text can still be selected with the mouse.
    EditPe->setReadOnly(true);
    EditPe->setFocusPolicy(Qt::ClickFocus);
    EditPe->setMinimumWidth(60);
    EditPe->setMaximumWidth(90);
    // Rows count from 0, so rowCount() is the index of the first free row: with 8 rows in use, the
    // label and the field go into row 8.
    const int row = grid->rowCount();
    grid->addWidget(Label15, row, 0);
    grid->addWidget(EditPe, row, 1);
    AddHorizontalSiblings(*this, QStringLiteral("TGoriz2_1Fm"), true);
}

// Drops the lookup's message and keeps the number. A caller that has to explain a failure should
// use goriz2::InterpolatePeP2 instead.
double TGoriz2_1Fm::InterpolatePeP2(double l, double h, double p1p2, double t)
{
    return goriz2::InterpolatePeP2(l, h, p1p2, t).value.value_or(-1);
}

goriz2::Outcome TGoriz2_1Fm::evaluate(const Inputs& in) const
{
    return goriz2::ComputeR1(in.ro01, in.k1, in.ro02, in.k2, in.d, in.l, in.h, in.to);
}

// ρэ goes into EditPe before the base takes its turn, because ShowCalculationLine reads it from
// that field.
void TGoriz2_1Fm::showOutcome(const goriz2::Outcome& o)
{
    EditPe->setText(num::general(o.roE));
    TGoriz2Fm::showOutcome(o);
}

// A changed ratio makes the table value and the ρэ derived from it stale, so both fields are
// emptied after the base has updated the ratio.
void TGoriz2_1Fm::UpdateRatio()
{
    TGoriz2Fm::UpdateRatio();
    EditPe_P2->clear();
    EditPe->clear();
}

void TGoriz2_1Fm::ClearResultExtra()
{
    TGoriz2Fm::ClearResultExtra();
    EditPe->clear();
}

// Built from the shown texts, so the line carries the same digits as the fields; the diameter
// alone is passed as a number.
void TGoriz2_1Fm::ShowCalculationLine()
{
    EditRaschet->setText(goriz::CalculationLine1(EditPe->text(), EditL->text(), diameter(), EditTo->text(), EditVS1->text()));
}

// Static, so the drawer registered below can paint the formula without a form existing.
void TGoriz2_1Fm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawBuried1Formula(bm, QStringLiteral("rЭ"), formula::greekWithIndex(QStringLiteral("rЭ")), QStringLiteral("2*П*L"),
                       QStringLiteral("L2"), QStringLiteral("D*T"), QStringLiteral("T"), QStringLiteral("L"),
                       QStringLiteral(", Ом,"));
}

// One printed sentence is made of several calls, since typeRho writes the symbols and WordTypeText
// the plain text between them; the order of calls is the order on paper. pFrame1 supplies ρ2 here:
// with a table value of 1.2 and ρ2 = 50 the second sentence reads 1.2*50 = 60.
void TGoriz2_1Fm::writeResult(ReportWriter& word, bool pictures)
{
    // The picture report writes the index of ρэ as its pictures do.
    const QString e = pictures ? QStringLiteral("Э") : QStringLiteral("э");
    WordTypeText(QStringLiteral("Табличное значение: "), word);
    typeRho(e, word);
    WordTypeText(QStringLiteral("/"), word);
    typeRho(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" = ") + EditPe_P2->text() + QStringLiteral(".\r"), word);
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление грунта: "), word);
    typeRho(e, word);
    WordTypeText(QStringLiteral(" = ") + EditPe_P2->text() + u'*' + pFrame1->EditRo->text() + QStringLiteral(" = ")
                     + EditPe->text() + QStringLiteral(" Ом м.\r"),
                 word);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    WriteBuried1R(word, pictures, formula::greekWithIndex(QStringLiteral("rЭ")), QStringLiteral("э"), EditPe->text(),
                  EditL->text(), num::general(diameter()), EditTo->text(), EditVS1->text());
}

// Yields null when the registry has no such form, so callers must check the pointer.
TGoriz2_1Fm* Goriz2_1Fm() { return qobject_cast<TGoriz2_1Fm*>(app::formByClass(QStringLiteral("TGoriz2_1Fm"))); }

namespace electrodes {

// The class name is the key that ties things together: Goriz2_1Fm() and the list in
// AddHorizontalSiblings use the same string, so a rename has to reach them all. The drawer ignores
// its int argument.
void registerGoriz2_1Fm()
{
    app::bindForm(QStringLiteral("TGoriz2_1Fm"), [] { return new TGoriz2_1Fm; });
    app::bindDrawer(QStringLiteral("TGoriz2_1Fm.DrawFormulaR"),
                    [](draw::Bitmap& bm, int) { TGoriz2_1Fm::DrawFormulaR(bm); });
}

}  // namespace electrodes

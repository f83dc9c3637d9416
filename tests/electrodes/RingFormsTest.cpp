// The ring electrodes at the surface and in the ground.
#include "DKolUnt.h"
#include "DiagForm.h"
#include "FieldChecks.h"
#include "KolUnit.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "ShapeFixture.h"
#include "SpecUnit.h"
#include "SweepTable.h"

#include <QLabel>
#include <QTest>
#include <QTableWidget>
#include <QToolButton>
#include <QTextDocument>

namespace {

// Adds the choice of the ring's conductor to the common shape tests. The base depends on the
// template parameter, so its members are reached through `this->`.
template <class Form>
class RingFixture : public ShapeFixture<Form> {
protected:
    // The construction is chosen and its handler run before the size, because the sizes differ by
    // construction: "0,01" for round steel, "0,04x0,004" for a strip.
    void conductor(const QString& construct, const QString& size)
    {
        TfrmSech::selectText(this->form->frmSech1->cmbSech, construct);
        this->form->frmSech1->cmbSechChange();
        TfrmSech::selectText(this->form->frmSech1->cmbDiam, size);
        this->form->frmSech1->cmbDiamChange();
    }
};

using Kol = RingFixture<TKolForm>;
using DKol = RingFixture<TDKolForm>;

// Equality is refused too: a ring of 0,01 made of a 0,01 rod gets this message.
const QString RingDiameters = "Ошибка. Большой диаметр кольцевого заземлителя должен быть больше малого.";

}  // namespace

TEST_F(Kol, ResultLineAndTheConductorsDiameter)
{
    soil("100");
    conductor("сталь круглая", "0,01");
    sizes({"1"});
    // 100/(3,1416*3,1416*1) = 10,13 and ln(800) = 6,685, which gives 67,73.
    EXPECT_EQ(calc(), "67,73");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (3,1416*3,1416*1) * ln(8*1/0,01) = 67,73 Ом");
    // A strip enters with its equivalent diameter, half its width.
    conductor("сталь полосовая", "0,04x0,004");
    calc();
    EXPECT_TRUE(form->EditRaschet->text().contains("ln(8*1/0,02)")) << form->EditRaschet->text().toStdString();
    // A ring no wider than its conductor is refused.
    conductor("сталь круглая", "0,01");
    sizes({"0,01"});
    EXPECT_EQ(calc(), "");
    EXPECT_EQ(rec.texts(), QStringList{RingDiameters});
}

// A ring whose R is too small for the form's decimals: a sweep's step and the range editor refuse
// it in the words "Расчет" says (they said "сопротивление получается не больше нуля" of a
// resistance above 0), and a value "Расчет" takes a sweep takes.
TEST_F(Kol, ASweepRefusesAResistanceTooSmallToShowInTheWordsOfTheCalculation)
{
    soil("40");
    conductor("сталь круглая", "0,01");
    // By the ring formula the first two diameters give about 0,004 and 0,0005 Ом, the last about
    // 27 Ом. The test does not fix where the refusal begins, only that the sweep and the
    // calculation agree on it.
    for (const char* d : {"15000", "150000", "1"}) {
        sizes({d});
        rec.clear();
        const bool calculated = !calc().isEmpty();
        // One verdict comes back for the one value passed; an empty one means that the sweep
        // accepts the diameter.
        const std::optional<QString> verdict = form->SweepVerdicts("Диаметр кольца, м", {num::parseOr(d, 0)}).at(0);
        if (calculated) EXPECT_FALSE(verdict) << d << ' ' << verdict->toStdString();
        else EXPECT_EQ(verdict.value_or("R"), rec.texts().value(0)) << d;
    }
}

TEST_F(Kol, ReportAndBillOfMaterials)
{
    soil("100");
    conductor("сталь круглая", "0,01");
    sizes({"1"});
    ASSERT_EQ(calc(), "67,73");
    // The report window is shared between tests, so old text is removed before the new report is
    // searched.
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("кольцевой заземлитель с диаметром кольца D = 1 м.")) << text.toStdString();
    // "3,1416 2" is π squared with its raised exponent flattened by the plain text.
    EXPECT_TRUE(text.contains("R = 100/(3,1416 2*1) * Ln(8*1/0,01) = 67,73 Ом.")) << text.toStdString();
    EXPECT_TRUE(form->ButtonFrame1->btnSpecifikation->isEnabled());
}

TEST_F(DKol, ResultBoundsAndLimits)
{
    soil("100");
    conductor("сталь круглая", "0,01");
    sizes({"2", "0,7"});
    EXPECT_EQ(calc(), "22,49");
    EXPECT_EQ(form->pFrame->EditRo->text(), "100");
    // The radius, 1,4/2 = 0,7, only equals the depth, and it has to be greater. The limits shown
    // next say the same: D > 2*0,7 and T < 1,4/2.
    sizes({"1,4", "0,7"});
    EXPECT_EQ(calc(), "");
    EXPECT_EQ(rec.texts(),
              QStringList{"Ошибка. Большой радиус кольцевого заземлителя должен быть больше глубины заложения."});
    EXPECT_EQ(form->lblRangeD->text(), "( D > 1,4 )");
    EXPECT_EQ(form->lblRangeT->text(), "( T < 0,7 )");
    // The radius 0,005 exceeds the depth 0,001, so the depth rule is met and only the comparison
    // with the conductor's diameter of 0,01 can refuse this ring.
    sizes({"0,01", "0,001"});
    calc();
    EXPECT_EQ(rec.texts(), QStringList{RingDiameters});
}

// Automatic mode on, ρ typed "140" key by key where the soil takes 40 .. 150: "1" and "14" say
// nothing and leave no result or order beside them, "140" shows what "Расчет" gives; "1" left by
// Tab says the range once.
TEST_F(DKol, AutomaticModeSaysWhatItRefusesWhenTheEditEnds)
{
    form->activateWindow();
    // The last part of the test leaves the field by Tab, which needs real keyboard focus and so an
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    soil("100");
    conductor("сталь круглая", "0,01");
    sizes({"2", "0,7"});
    // A click runs the button's handler as a user's click does; it is made only when the mode is
    // off, since a second one would switch it off again.
    if (!form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_EQ(calc(), "22,49");
    QLineEdit* ro = form->pFrame->EditRo0;
    FocusWithoutExitCheck(ro, Qt::TabFocusReason);
    // With the old text selected, the first key replaces "100" instead of adding to it.
    ro->selectAll();
    rec.clear();
    for (const char* typed : {"1", "14", "140"}) {
        // Only the last character of each string is typed, so the field grows from "1" to "14" to
        // "140".
        QTest::keyClick(ro, typed[qstrlen(typed) - 1]);
        EXPECT_EQ(ro->text(), typed);
        EXPECT_TRUE(rec.texts().isEmpty()) << typed << ": " << rec.texts().join("|").toStdString();
        if (QString(typed) != "140") {
            EXPECT_EQ(form->EditVS1->text(), "") << typed;
            EXPECT_EQ(form->EditRaschet->text(), "") << typed;
        }
    }
    // The automatic result is copied before `calc()` recalculates; read afterwards, it would be
    // compared with itself.
    const QString typedR = form->EditVS1->text();
    EXPECT_EQ(typedR, calc());
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    FocusWithoutExitCheck(ro, Qt::TabFocusReason);
    ro->selectAll();
    QTest::keyClick(ro, '1');
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    // Leaving the field ends the edit, and only now is the range reported. The refused "1" stays
    // in the field for the user to correct.
    QTest::keyClick(ro, Qt::Key_Tab);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."});
    EXPECT_EQ(ro->text(), "1");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditRaschet->text(), "");
}

TEST_F(DKol, LinkOfDiameterAndDepth)
{
    soil("100");
    conductor("сталь круглая", "0,01");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    sizes({"2", "0,7"});
    // The ring needs a depth below its radius, so the link sets it to 1,2/2 - 0,1 = 0,5.
    type(form->EditDiam, "1,2");
    EXPECT_EQ(form->EditGlub->text(), "0,5");
    sizes({"2", "0,7"});
    // A new depth of 1 needs a diameter above 2, and the link gives 2*1 + 0,1 = 2,1.
    type(form->EditGlub, "1");
    EXPECT_EQ(form->EditDiam->text(), "2,1");
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    sizes({"2", "0,7"});
    // With the link off the same diameter leaves the depth at 0,7, although the pair now breaks
    // the rule.
    type(form->EditDiam, "1,2");
    EXPECT_EQ(form->EditGlub->text(), "0,7");
}

TEST_F(DKol, SweepOfTheDiameterKeepsTheRingDeepEnough)
{
    soil("100");
    conductor("сталь круглая", "0,01");
    sizes({"2", "0,7"});
    form->frmEU1->EditRtreb->setText("1");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    TDiagForm* diag = DiagForm();
    QStringList depths, rs;
    // The handler must be in place before N2Click opens the sweep window; it reads the table and
    // then closes the window so that the call can return.
    onNextModal([&] {
        const testsupport::SweepTable t = testsupport::readSweepTable(diag);
        depths = t.column(1);
        rs = t.column(2);
        diag->btnClose->click();
    });
    ASSERT_TRUE(form->PopupMenu1Popup());
    form->N2Click(form->EditDiam);
    // D 1 pulls T under its radius; the later diameters keep it.
    EXPECT_EQ(depths, QStringList({"0,4", "0,4", "0,4", "0,4", "0,4"}));
    EXPECT_FALSE(rs.contains("Нарушение условий"));
}

TEST_F(DKol, OnlyTheSweepKeepsAMarginAboveDOverTOfTwo)
{
    soil("100");
    conductor("сталь круглая", "0,01");
    sizes({"2", "0,499998"});  // D 1 gives D/T = 2,000008
    form->frmEU1->EditRtreb->setText("0,01");
    TDiagForm* diag = DiagForm();
    QString first;
    onNextModal([&] {
        const testsupport::SweepTable t = testsupport::readSweepTable(diag);
        first = t.cell(0, 0) + "|" + t.cell(0, 2);
        diag->btnClose->click();
    });
    ASSERT_TRUE(form->PopupMenu1Popup());
    form->N2Click(form->EditDiam);
    // The ratio is above 2, yet the sweep marks this row as breaking the conditions, because it
    // asks for more than the bare bound.
    EXPECT_EQ(first, "1|Нарушение условий");

    // The fitting after it takes the same ring.
    form->EditDiam->setText("2");
    // Both sizes are written again so that the fitting does not depend on what the sweep left in
    // the fields.
    form->EditGlub->setText("0,499998");
    FitHost host = form->fitHost();
    // The host is started first, then given the diameter, then asked to compute; the valid result
    // shows that the sweep's extra margin does not apply to the fitting.
    host.start();
    host.setValue("Диаметр кольца, м", 1);
    EXPECT_TRUE(host.compute().valid);
}

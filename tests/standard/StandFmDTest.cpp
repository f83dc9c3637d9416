// The standard device in two-layer soil: the calculation with its checks and ranges, the
// linked parameters, the calculation order, saved calculations, fitting, reports and views.
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormFixture.h"
#include "FormRegistry.h"
#include "FitEngine.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "HistUnt1.h"
#include "MemoUnit.h"
#include "ReportWindow.h"
#include "SelKontU.h"
#include "StandFormula.h"
#include "StandUnD.h"
#include "StandardForms.h"
#include "btnFrame.h"
#include "pFrameGV.h"

#include <QApplication>
#include <QCheckBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Checks one calculation at two levels. The StandCalcD tests call the standcalcd functions
// directly with plain Inputs and substitute coefficient lookups. The StandFmD tests use this
// fixture, whose base supplies the form and the message recorder rec. They write into widgets,
// press buttons and read results back as displayed text, with decimal commas. Two ways of filling
// a field matter here: type() gives it the focus first, so linked fields react, while a bare
// setText changes a value without moving the focus. Tests that replace form->lookups do so before
// the calculation they observe.
class StandFmD : public FormFixture<TStandFmD, standard::registerForms> {
protected:
    // The signal is sent by hand because Qt emits activated for a choice made by the user, not for
    // setCurrentText. Without it, code connected to that signal would not run.
    void pickLayout(const QString& layout)
    {
        form->ComboRazm->setCurrentText(layout);
        emit form->ComboRazm->activated(form->ComboRazm->currentIndex());
    }
    // The list must already hold the size, so tests set the electrode count and the layout "ряды"
    // first. For 12 electrodes it holds 2x6, 3x4 and 4x3, among others.
    void pickRowSize(const QString& size)
    {
        form->cmbRazmerRyad->setCurrentText(size);
        emit form->cmbRazmerRyad->activated(form->cmbRazmerRyad->currentIndex());
    }
    // Types into a field as the user does: with the focus, so the reactions and links run.
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        SetFieldText(field, text);
    }
    // Empty text yields a list with one empty string, not an empty list, so a size check has to
    // ask for more than one line.
    QStringList order() const { return form->Memo1->toPlainText().split(u'\n'); }
};

}  // namespace

// --- the arithmetic ----------------------------------------------------------------------------

namespace {

// The form's defaults: супесь 300 over глина 40, H 3, a row of five rods 5 m long 5 m apart.
standcalcd::Inputs standDDefaults()
{
    // Fields not assigned here keep the initial values of Inputs. The numbers lie inside every
    // checked range: 300/40 = 7,5 for the ratio, (5-1)*5 = 20 m of conductor and S/Lв = 1. A test
    // can therefore break one rule at a time.
    standcalcd::Inputs in;
    in.ro01 = 300;
    in.ro02 = 40;
    in.h = 3;
    in.lv = 5;
    in.dv = 0.02;
    in.s = 5;
    in.nv = 5;
    return in;
}

}  // namespace

TEST(StandCalcD, ConditionsInTheFormsOrder)
{
    const stand::Settings st;
    const standcalcd::Inputs base = standDDefaults();
    struct Case {
        std::function<void(standcalcd::Inputs&)> change;
        QString message;  // empty: met
    };
    const QString ratioV = "Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли для вертикальных "
                           "электродов должно быть в пределах 0,5 .. 10.";
    const QString ratioG = "Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли для "
                           "горизонтального проводника должно быть в пределах 0,5 .. 10.";
    const QString sLv = stand::ratioMessage();
    // Where a change breaks two rules, the expected text shows which is checked first: ro01 = 19.9
    // gives 0,4975 for both ratios, and the vertical one is reported. kg1 = 1.4 moves the
    // horizontal ratio alone, to 300*1,4/40 = 10,5. Thirty rods need 29*5 = 145 m. S/Lв is
    // compared without rounding to three decimals, since 4,9999/10 must fail and 5/10 pass. The
    // cases at S 30 use two rods, because five would need 120 m and fail on length.
    const std::vector<Case> cases = {
        {[](auto&) {}, ""},
        // 0,4996 is 0,5 at three decimals.
        {[](auto& in) { in.ro01 = 19.984; }, ""},
        {[](auto& in) { in.ro01 = 19.9; }, ratioV},
        {[](auto& in) { in.kg1 = 1.4; }, ratioG},
        {[](auto& in) { in.h = 5.01; }, "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах 1 .. 5 м."},
        {[](auto& in) { in.lv = 4.99; }, "Ошибка. Длина вертикального электрода должна быть в пределах 5 .. 20 м."},
        {[](auto& in) { in.nv = 30; }, "Ошибка. Длина горизонтального проводника должна быть в пределах 5 .. 100 м."},
        {[](auto& in) { in.lv = 10, in.s = 4.9999; }, sLv},
        {[](auto& in) { in.lv = 10, in.s = 5; }, ""},
        {[](auto& in) { in.nv = 2, in.s = 30.00005; }, sLv},
        {[](auto& in) { in.nv = 2, in.s = 30; }, ""},
        {[](auto& in) { in.layout = stand::Contour, in.nv = 3; }, stand::countMessage(stand::Contour, stand::Settings{})},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from leaking into the next.
        standcalcd::Inputs in = base;
        c.change(in);
        // The conductor length is computed after the change, so it follows the case's own count,
        // spacing and layout.
        EXPECT_EQ(standcalcd::ConditionMessage(in, standcalcd::ShownLg(in), st), c.message) << c.message.toStdString();
    }
}

TEST(StandCalcD, RangeLabels)
{
    stand::Settings st;
    st.minNvManyRyad = 6;
    // The lower end is max(5; S/6) and the upper min(20; 2*S): for S 5 that is max(5; 0,833) = 5
    // and min(20; 10) = 10.
    EXPECT_EQ(standcalcd::RangeLvText(5), "(5 .. 10)");
    EXPECT_EQ(standcalcd::RangeLvText(2), "?");  // max(5; 0,333) above min(20; 4)
    // The low end is half of Lв. The high end is the smaller of 6*Lв = 30 and 100 m shared by the
    // four gaps, 25.
    EXPECT_EQ(standcalcd::RangeSText(5, 5, stand::Row, {}), "(2,5 .. 25)");
    // A 3x4 grid has (3-1)*4 + (4-1)*3 = 17 gaps, so the length limit gives 100/17 = 5,882, well
    // under 6*Lв.
    EXPECT_EQ(standcalcd::RangeSText(5, 12, stand::Rows, {3, 4}), "(2,5 .. 5,882)");
    // A row of n rods has n-1 gaps, hence 100/5 + 1 = 21 at most. The closed contour in the next
    // check has as many gaps as rods, hence 20.
    EXPECT_EQ(standcalcd::RangeNvText(5, stand::Row, {}, st, nullptr), "(2 .. 21)");
    EXPECT_EQ(standcalcd::RangeNvText(5, stand::Contour, {}, st, nullptr), "(4 .. 20)");
    QString hint;
    // At S 10: 2x3 (Lг 70) and 2x4 (100) fit, 3x3 (120) does not.
    EXPECT_EQ(standcalcd::RangeNvText(10, stand::Rows, {3, 4}, st, &hint), "(6 .. 8)");
    EXPECT_TRUE(hint.endsWith("\n Доступные значения: 6, 8")) << hint.toStdString();
    st.allowTwoRyad = false;
    // Without rows of two the smallest grid is 3x3, which already needs 120 m at S 10, so no count
    // is left to show.
    EXPECT_EQ(standcalcd::RangeNvText(10, stand::Rows, {3, 4}, st, &hint), "?");
}

TEST(StandCalcD, LinkedParameters)
{
    stand::Settings st;
    st.minNvManyRyad = 6;
    // Nв 30 in a row: S lowered to 100/29 (3,448, 3,45 at two decimals, so 3,44).
    EXPECT_DOUBLE_EQ(standcalcd::FitSToLv(30, 5, 5, stand::Row), 3.44);
    // The spacing just lowered must not drag Lв under its minimum: 3,44 would call for a shorter
    // rod, but 5 is the floor.
    EXPECT_DOUBLE_EQ(standcalcd::FitLvToS(3.44, 5), 5);
    // S 20: Lв stays, Nв lowered to Int(100/20 + 1).
    EXPECT_DOUBLE_EQ(standcalcd::FitLvToS(20, 5), 5);
    EXPECT_EQ(standcalcd::FitNvToS(20, 10, stand::Row, {}, st), 6);
    // Lв 15 with S 20 and five electrodes: nothing moves.
    EXPECT_DOUBLE_EQ(standcalcd::FitSToLv(5, 15, 20, stand::Row), 20);
    // Four gaps of 20 m make 80 m, inside the limit, so the count is left alone.
    EXPECT_EQ(standcalcd::FitNvToS(20, 5, stand::Row, {}, st), 5);
    // Lв clamped to S/2 (not 2·S) and to 5 .. 20.
    EXPECT_DOUBLE_EQ(standcalcd::FitLvToS(30, 20), 15);
    // Rows 3x4 at S 10: Lг 170, so fewer electrodes; 8 with rows of two, none down to 6 without.
    EXPECT_EQ(standcalcd::FitNvToS(10, 12, stand::Rows, {3, 4}, st), 8);
    st.allowTwoRyad = false;
    // When no smaller count fits, the original one comes back unchanged, not zero or the minimum.
    // Nine rods as 3x3 still need 120 m.
    EXPECT_EQ(standcalcd::FitNvToS(10, 12, stand::Rows, {3, 4}, st), 12);
}

TEST(StandCalcD, AMissingCoefficientStopsWithItsMessage)
{
    const standcalcd::Inputs in = standDDefaults();
    // Counts the reads of the conductor's table, which shows how far Compute got before it
    // stopped.
    int conductorLookups = 0;
    standcalcd::Lookups l;
    // A result without a value but with a text: Compute must pass that text on as its own message.
    l.a = [](double, double, double, double) { return coef::Result{std::nullopt, 1, "A не найден", {}}; };
    l.b = [&conductorLookups](double, double, double, double) {
        ++conductorLookups;
        return coef::Result{0.5, 1, {}, {}};
    };
    l.ki = [](const QString&, const QString&, int, double) { return coef::Result{0.5, 1, {}, {}}; };
    standcalcd::Result r = standcalcd::Compute(in, {}, l);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "A не найден");
    EXPECT_EQ(conductorLookups, 0);

    // Кив missing: the electrodes' message before the conductor's table is read.
    l.a = [](double, double, double, double) { return coef::Result{1.0, 1, {}, {}}; };
    // Both utilisation factors come through this one function and are told apart by the table
    // name. Here "kivz" alone yields a result with neither value nor text, so the message has to
    // come from Compute's side.
    l.ki = [](const QString& t, const QString&, int, double) {
        return t == "kivz" ? coef::Result{} : coef::Result{0.5, 1, {}, {}};
    };
    r = standcalcd::Compute(in, {}, l);
    EXPECT_EQ(r.message, stand::electrodeCoefficientMessage());
    EXPECT_EQ(conductorLookups, 0);

    // Every step with its rounding: rв = A·ρв2, Rв = rв/Nв/Кив, rг = B·ρг2, Rг = rг/Киг.
    l.ki = [](const QString& t, const QString&, int, double) { return coef::Result{t == "kivz" ? 0.8 : 0.6, 1, {}, {}}; };
    // With A = 1, B = 0,5 and ρ2 = 40: rв = 40, Rв = 40/5/0,8 = 10, rг = 20, Rг = 20/0,6 = 33,33
    // and R = 10*33,33/43,33 = 7,69.
    r = standcalcd::Compute(in, {}, l);
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.rv1, 40);
    EXPECT_DOUBLE_EQ(r.rv, 10);
    EXPECT_DOUBLE_EQ(r.rg1, 20);
    // Rounded before comparing, so the check does not depend on how many decimals rg itself
    // carries.
    EXPECT_DOUBLE_EQ(num::round(r.rg, 2), 33.33);
    EXPECT_DOUBLE_EQ(r.r, 7.69);
    EXPECT_DOUBLE_EQ(r.lg, 20);
    EXPECT_DOUBLE_EQ(r.ratioV, 7.5);
}

// --- the form ------------------------------------------------------------------------------------

TEST_F(StandFmD, DefaultsGiveTheDevice)
{
    EXPECT_EQ(form->windowTitle(), "Стандартное заземляющее устройство в двухслойной земле.");
    EXPECT_EQ(form->ButtonFrame1->objectName(), "btnFrame1");
    EXPECT_EQ(form->EditDlinaG->text(), "20");
    EXPECT_EQ(form->EditP1v_P2v->text(), "7,5");
    EXPECT_EQ(form->cmbDiamV->currentText(), "0,02");
    EXPECT_EQ(form->cmbDiamV->count(), 8);  // 0,02 .. 0,04 of st_krug
    EXPECT_EQ(form->lblRangeLv->text(), "(5 .. 10)");
    EXPECT_EQ(form->lblRangeS->text(), "(2,5 .. 25)");
    EXPECT_EQ(form->lblRangeNv->text(), "(2 .. 21)");
    // The labels and derived fields above are filled before any calculation; the fields checked
    // from here on are the result of this click.
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditA->text(), "0,35038");
    EXPECT_EQ(form->EditRV1->text(), "14,02");
    EXPECT_EQ(form->EditKIV->text(), "0,742");
    // The rounded 14,02 is what goes on: 14,02/(5*0,742) = 3,779, shown as 3,78.
    EXPECT_EQ(form->EditRV->text(), "3,78");
    EXPECT_EQ(form->EditB->text(), "0,45011");
    EXPECT_EQ(form->EditRG1->text(), "18");
    EXPECT_EQ(form->EditKIG->text(), "0,313");
    // rв = 40·0,35038 and rг = 40·0,45011 to 2 decimals; Rг 18/0,313 = 57,51 and R
    // 3,78·57,51/(3,78 + 57,51) = 3,55 from the rounded parts (57,52 and 3,54 from the whole ones).
    EXPECT_EQ(form->EditRG->text(), "57,51");
    EXPECT_EQ(form->EditR->text(), "3,55");
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnViewSchema->isEnabled());
    EXPECT_FALSE(form->ButtonFrame1->btnSpecifikation->isEnabled());
}

TEST_F(StandFmD, TheLookupGetsTheRatioAtTwoDecimals)
{
    // ρв1/ρв2 = 0,4996: the check (three decimals) lets 0,5 pass and the lookup receives 0,5.
    form->FrameP_GV1->selectSoil("глина");
    form->FrameP_GV1->ComboGruntChange();
    form->FrameP_GV1->EditRo0->setText("12,49");
    form->FrameP_GV2->EditRo0->setText("25");
    EXPECT_EQ(form->EditP1v_P2v->text(), "0,5");
    double asked = 0;
    // The original lookup is copied first, because the replacement below forwards to it and would
    // otherwise call itself.
    const auto table = form->lookups.a;
    // A pass-through that notes the ratio, the fourth argument, and still returns the real
    // coefficient, so the calculation can finish without a message.
    form->lookups.a = [&asked, table](double d, double l, double h, double p) {
        asked = p;
        return table(d, l, h, p);
    };
    form->Calculate(true);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(asked, 0.5);
}

TEST_F(StandFmD, ChecksNameTheFailingInput)
{
    struct Case {
        std::function<void(TStandFmD*)> change;
        QString message;
    };
    const std::vector<Case> cases = {
        {[](TStandFmD* f) { f->FrameP_GV2->EditRo0->setText("71"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта: 8 .. 70."},
        {[](TStandFmD* f) { f->FrameP_GV1->EditPKG->setText(""); },
         "Введите значение коэффициента поправки верхнего слоя грунта для горизонтального проводника."},
        {[](TStandFmD* f) { f->EditH->setText("0,9"); },
         "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах 1 .. 5 м."},
    };
    for (const Case& c : cases) {
        c.change(form);
        // Cleared after the change, so that boxes raised by the edit itself are not counted and
        // the one expected text must come from Calculate.
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(rec.texts(), QStringList{c.message});
        EXPECT_TRUE(form->EditR->text().isEmpty());
        EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
        // All three inputs are put back whichever was changed, so the next case again has a single
        // fault.
        form->FrameP_GV2->EditRo0->setText("40");
        form->FrameP_GV1->EditPKG->setText("1");
        form->EditH->setText("3");
    }
}

TEST_F(StandFmD, LayoutsSetTheCountAndTheRows)
{
    pickLayout("контур");
    SetFieldText(form->SpinNV, "250");
    pickLayout("ряд");
    // The count put in under the contour does not survive the return to a row: the field ends at
    // 100.
    EXPECT_EQ(form->SpinNV->text(), "100");

    // A count that no rows can take: no row size, no calculation, Lг 0 and no count range.
    SetFieldText(form->SpinNV, "7");
    pickLayout("ряды");
    EXPECT_EQ(form->cmbRazmerRyad->count(), 0);
    EXPECT_FALSE(form->btnScore->isEnabled());
    EXPECT_EQ(form->EditDlinaG->text(), "0");
    EXPECT_TRUE(form->lblRangeNv->text().isEmpty());

    type(form->SpinNV, "12");
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "2x6");
    pickRowSize("3x4");
    // The length shows that the picked size was taken over: 2x6 has 16 gaps and would give 80 m,
    // 3x4 has 17 and gives 85.
    EXPECT_EQ(form->EditDlinaG->text(), "85");
    EXPECT_TRUE(form->btnScore->isEnabled());
}

TEST_F(StandFmD, LinkedParametersFollowTheUsersTyping)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->SpinNV, "30");
    EXPECT_EQ(form->EditRasSt->text(), "3,44");
    EXPECT_EQ(form->EditDlinaV->text(), "5");
    // 29 gaps of 3,44 m. At 3,45 the total would be 100,05 and break the 100 m limit.
    EXPECT_EQ(form->EditDlinaG->text(), "99,76");

    // Ten rods at 5 m make 45 m, a valid start. Typing S 20 then asks for 180 m, so the count is
    // the value that has to give: 100/20 + 1 = 6.
    SetFieldText(form->SpinNV, "10");
    form->EditRasSt->setText("5");
    type(form->EditRasSt, "20");
    EXPECT_EQ(form->SpinNV->text(), "6");
    EXPECT_EQ(form->EditDlinaG->text(), "100");

    // Released, an edit of Lв moves nothing else.
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    type(form->EditDlinaV, "20");
    EXPECT_EQ(form->EditRasSt->text(), "20");
    EXPECT_EQ(form->SpinNV->text(), "6");
}

TEST_F(StandFmD, MissingTableCellLeavesNoResultAndSaysWhich)
{
    // The "А" page's table loses the node of the defaults (ρ1/ρ2 7,5): nothing brackets them.
    DbTable* t = DataModule1->TableVZ2Land;
    ASSERT_TRUE(t->isActive() || t->open());
    // deleteRecord acts on the current record, so a failed search must end the test here before
    // some other row is removed.
    ASSERT_TRUE(t->locate(QStringList{"D", "L", "H1", "P1_P2"}, QVariantList{0.02, 5, 3, 7.5}));
    ASSERT_TRUE(t->deleteRecord());
    rec.clear();
    form->btnScore->click();
    // An assertion, not an expectation, because first() below must not be called on an empty list.
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts().first().contains("vz2land.DB")) << rec.texts().first().toStdString();
    EXPECT_TRUE(form->EditR->text().isEmpty());
}

TEST_F(StandFmD, UtilisationMessagesComeBackAfterFitting)
{
    // A lookup that finds nothing for either factor, so that every calculation in this test fails
    // at the same place.
    form->lookups.ki = [](const QString&, const QString&, int, double) { return coef::Result{}; };
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);
    FitOutcome out;
    // A fit that ended without success is the case checked: finish must bring the form back to
    // normal use after it too.
    out.violated = true;
    host.finish(out);
    // Cleared after finish, so the single box expected below can come only from the ordinary
    // calculation that follows.
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{stand::electrodeCoefficientMessage()});
}

TEST_F(StandFmD, CalculationOrder)
{
    // The checks on the last line and on the tail of MemoParamList are made with this box off.
    form->frmEU1->chkInclude->setChecked(false);
    form->FrameP_GV1->EditPKV->setText("1,0");
    form->btnScore->click();
    const QStringList lines = order();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"Стандартное заземляющее устройство в двухслойной земле.", "",
                                            "Грунты в месте расположения заземляющего устройства."}));
    // "1,0" is no "1": the coefficient and the product; "1" the short line.
    EXPECT_TRUE(lines.contains("Поправочный коэффициент верхнего слоя грунта для вертикального электрода: Kпв1 = 1,0."));
    EXPECT_TRUE(lines.contains("pв1 = p1*Kпв1 = 300*1,0 = 300 Ом м."));
    EXPECT_TRUE(lines.contains("pг1 = p1 = 300 Ом м."));
    EXPECT_TRUE(lines.contains("A = F(0,02; 5; 3; 7,5) = 0,35038."));
    EXPECT_TRUE(lines.contains("Kив = F(5; 1) = 0,742."));
    EXPECT_TRUE(lines.contains("B = F(20; 7,5; 3; 0,5) = 0,45011."));
    EXPECT_TRUE(lines.contains("Rв = 14,02 / (5 * 0,742) = 3,78 Ом.")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Rг = 18 / 0,313 = 57,51 Ом.")) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.last(), "Rо = 3,78*57,51 / (3,78+57,51) = 3,55 Ом.");
    // The list grows by three entries per value, description, symbol and text, so its last three
    // belong to the total resistance.
    EXPECT_EQ(MemoParamList.mid(MemoParamList.size() - 3),
              (QStringList{"Общее сопротивление сложного заземлителя", "Rо", "3,55"}));

    // The count comes before the layout because the offered row sizes are the factor pairs of that
    // count.
    SetFieldText(form->SpinNV, "12");
    pickLayout("ряды");
    pickRowSize("3x4");
    form->EditDlinaV->setText("3");  // S/Lв is written with three decimals at most
    // Called directly because Lв 3 is under the 5 m minimum and the checks of a calculation would
    // refuse it. It gives S/Lв = 5/3, a ratio that needs rounding, to 1,667.
    form->FillCalcOrder();
    const QStringList rows = order();
    EXPECT_TRUE(rows.contains("Количество электродов в одном ряду: b = 3 шт."));
    EXPECT_TRUE(rows.contains("Количество рядов электродов: a = 4 шт."));
    EXPECT_TRUE(rows.contains(
        "Длина горизонтального проводника: Lг = [(b-1)*a + (a-1)*b] * S = [(3-1)*4 + (4-1)*3] * 5 = 85 м."));
    // Searched in the joined text because the line goes on with a coefficient that this test does
    // not fix.
    EXPECT_TRUE(rows.join('\n').contains("Kив = F(12; 1,667) = "));
}

TEST_F(StandFmD, SaveOverwritesByNameAndLoadCalculatesOnce)
{
    form->btnScore->click();
    // The answer is queued before the click, since the name is asked for while the click is still
    // being handled.
    rec.queueInput(QString("Заземляющее устройство 1"));
    form->ButtonFrame1->btnSave->click();
    rec.queueInput(QString("заземляющее устройство 1"));
    form->ButtonFrame1->btnSave->click();
    EXPECT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
    // One row after two saves whose names differ in the case of the first letter: names are
    // matched without regard to case.
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 701").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT Razmer FROM hist1 WHERE KodTip = 701").toString(), "ряд");
    EXPECT_TRUE(db::scalar("SELECT Gor FROM hist1 WHERE KodTip = 701").toString().isEmpty());
    EXPECT_TRUE(db::scalar("SELECT Vert FROM hist1 WHERE KodTip = 701").toString().isEmpty());
    EXPECT_DOUBLE_EQ(db::scalar("SELECT P FROM hist1 WHERE KodTip = 701").toDouble(), 300);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT P1 FROM hist1 WHERE KodTip = 701").toDouble(), 40);

    // Load with automatic mode on: one calculation at the end, the mode kept.
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    // Moves the field away from the saved 3, so that finding 3 after the load proves it was
    // restored. The counter is installed after this edit, so a recalculation caused by it is not
    // counted.
    form->EditH->setText("4");
    int calculations = 0;
    const auto table = form->lookups.a;
    form->lookups.a = [&calculations, table](double d, double l, double h, double p) {
        ++calculations;
        return table(d, l, h, p);
    };
    THistFrm1* dialog = dlg::ensure(HistFrm1);
    // Arranged before btnLoad is clicked, because that click does not return until the dialog has
    // been answered.
    whenShown(dialog, [dialog] { dialog->btnOK->click(); });
    form->ButtonFrame1->btnLoad->click();
    // Loading writes many fields while automatic mode is on, and each write could start a
    // calculation. A count above one means that some ran on half-loaded data.
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(form->EditH->text(), "3");
    EXPECT_EQ(form->EditR->text(), "3,55");
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
}

TEST_F(StandFmD, PasteRestoresRows)
{
    EXPECT_FALSE(form->ButtonFrame1->btnPaste->isEnabled());
    type(form->SpinNV, "12");
    pickLayout("ряды");
    pickRowSize("3x4");
    form->ButtonFrame1->btnCopy->click();
    // Leaves the copied state, so that the paste has to restore both the layout and the row size,
    // in an order where the size is already on offer.
    pickLayout("ряд");
    form->ButtonFrame1->btnPaste->click();
    EXPECT_EQ(form->ComboRazm->currentText(), "ряды");
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "3x4");
    EXPECT_EQ(form->EditDlinaG->text(), "85");
    // btnScore is not pressed in this test, so a filled result shows that a calculation ran
    // without it.
    EXPECT_FALSE(form->EditR->text().isEmpty()) << rec.texts().join("|").toStdString();
}

namespace {

// A contour form of the menu that stands in for the real one.
class StandDKonturStub : public TCalcForm {
public:
    int HelpContext() const override { return 0; }

protected:
    // No result is needed: the test uses this form just to be opened from another one and closed
    // again.
    bool Compute() override { return false; }
};

}  // namespace

TEST_F(StandFmD, ClosingWaitsForTheSimilarCalculations)
{
    StandDKonturStub* sibling = nullptr;
    // The factory also stores the pointer it returns, which is how the test gets hold of a form
    // that the menu action creates.
    app::bindForm("TKontur2F1", [&sibling] { return sibling = new StandDKonturStub; });
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    QStringList items;
    for (QAction* a : menu->actions()) items << a->objectName();
    EXPECT_EQ(items, (QStringList{"popStandFrm", "popGreben2F", "popKontur2F1", "popStandNFm", "popStandNFm1", "popStanNapNF"}));
    menu->findChild<QAction*>("popKontur2F1")->trigger();
    ASSERT_TRUE(sibling);
    // A form opened this way cannot open similar calculations in turn while its opener is waiting
    // for it.
    EXPECT_FALSE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    rec.clear();
    form->close();
    // The close request is refused and the form stays usable, with one message giving the reason.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Стандартное заземляющее устройство в "
                                       "двухслойной земле\" возможно только после закрытия всех расчетных диалогов, "
                                       "вызванных из него."});
    sibling->close();
    form->close();
    EXPECT_FALSE(form->isVisible());
    // Closing hides the sibling without deleting it, so the pointer can still be read. Its button
    // is free again once the opener has gone.
    EXPECT_TRUE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    app::destroyForms();
}

TEST_F(StandFmD, FittingTriesFromTheTopAndStopsAtTheFirstSuccess)
{
    FitHost host = form->fitHost();
    const auto offer = std::find_if(host.offers.begin(), host.offers.end(),
                                    [](const FitOffer& o) { return o.name == "Удельное сопротивление верхнего слоя грунта, Ом м"; });
    ASSERT_NE(offer, host.offers.end());
    EXPECT_EQ(offer->begin, "400");  // the top of супесь
    EXPECT_EQ(offer->end, "150");
    // The thickness runs down while the conductor's lower layer is no better.
    const auto h = std::find_if(host.offers.begin(), host.offers.end(),
                                [](const FitOffer& o) { return o.name == "Толщина (мощность) верхнего слоя земли, м"; });
    ASSERT_NE(h, host.offers.end());
    EXPECT_EQ(h->begin, "5");

    QList<double> tried;
    host.start();
    // Runs from 400 down to 150 in steps of 1, whatever value the form holds at the start, here
    // 300.
    const FitRange range{offer->name, 400, 150, 1};
    FitHooks hooks;
    // Records each value before handing it to the form, so the order of the attempts can be
    // checked afterwards.
    hooks.setValue = [&](const QString& n, double v) {
        tried << v;
        host.setValue(n, v);
    };
    hooks.compute = host.compute;
    const FitOutcome out = fit::run({range}, 3.3, hooks);
    EXPECT_TRUE(out.found());
    ASSERT_GE(tried.size(), 2);
    EXPECT_EQ(tried.mid(0, 2), (QList<double>{400, 399}));
    host.finish(out);
    // The run stops at the first success, so the last value tried is the one found, and finish
    // must leave it in the field.
    EXPECT_EQ(form->FrameP_GV1->EditRo0->text(), num::general(tried.last()));
    EXPECT_FALSE(form->EditR->text().isEmpty());
    // The fallback 9 lies above the target, so an unreadable field fails the check instead of
    // passing it.
    EXPECT_LE(num::parseOr(form->EditR->text(), 9), 3.3);

    // No count is offered for rows, and their count sweep is refused.
    type(form->SpinNV, "12");
    pickLayout("ряды");
    form->frmEU1->EditRtreb->setText("4");
    rec.clear();
    form->SweepParameter(form->SpinNVEdit(), false);
    EXPECT_EQ(rec.texts(), QStringList{"Подбор количества вертикальных электродов при их многорядном размещении не допускается."});
}

TEST_F(StandFmD, SweptLengthDrawsTheSpacingAlongWhenLinked)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // S 2 is too small for every length in the sweep, so the link must raise it to Lв/2 in each
    // row: 2,5 for 5 m and 5 for 10 m.
    form->EditRasSt->setText("2");
    form->frmEU1->EditRtreb->setText("0,01");  // never met
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable seen;
    // The table has to be read while the diagram is open, and closing it lets SweepParameter
    // return.
    whenShown(diag, [&] {
        seen = testsupport::readSweepTable(diag);
        diag->btnClose->click();
    });
    form->SweepParameter(form->EditDlinaV, true);
    const auto cell = [&seen](int r, int c) { return seen.cell(r, c); };
    EXPECT_EQ(seen.titles.value(1), "S, м");
    EXPECT_EQ(cell(0, 0), "5");
    EXPECT_EQ(cell(0, 1), "2,5");
    EXPECT_EQ(cell(5, 0), "10");
    EXPECT_EQ(cell(5, 1), "5");
    // The sweep must leave the messages about the utilisation factors switched on for later
    // calculations.
    EXPECT_TRUE(form->ShowKIMessages);
}

TEST_F(StandFmD, ReportsWriteTheFieldsAsShown)
{
    type(form->SpinNV, "12");
    form->EditRasSt->setText("5");
    pickLayout("ряды");
    // 4x3 has the same 85 m as 3x4, so the length alone would not reveal swapped numbers. The
    // formula text does: b = 4 per row, a = 3 rows.
    pickRowSize("4x3");
    form->EditDlinaV->setText("6");
    form->btnScore->click();
    ASSERT_FALSE(form->EditR->text().isEmpty()) << rec.texts().join("|").toStdString();
    // There may be no document before the first report, hence the test for null. An existing one
    // is emptied so that earlier text cannot satisfy the searches.
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("в рядах размером 4x3 (количество электродов в ряду: b = 4 шт., количество рядов: a = 3 шт.)."));
    EXPECT_TRUE(text.contains(" = [(4-1)*3 + (3-1)*4] * 5 = 85 м."));
    // S/Lв = 5/6, written with three decimals.
    EXPECT_TRUE(text.contains("F(12; 0,833) = ")) << text.toStdString();
    EXPECT_TRUE(text.contains("rВ = " + form->EditA->text() + " * 40 = " + form->partTexts().rv1 + " Ом."));
    EXPECT_TRUE(text.contains("rГ = " + form->EditB->text() + " * 40 = " + form->partTexts().rg1 + " Ом."));
    // One empty paragraph after the device's line in the linear report only.
    const QString rLine = "R = " + form->partTexts().rv + "*" + form->partTexts().rg;
    // The fixed part is escaped because it contains an asterisk. The dot does not match a line
    // break, so the two breaks must directly follow the device's own line.
    EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(rLine) + ".* Ом\\.\\n\\n")));

    ReportWindow::instance().document()->clear();
    form->Report(true);
    const QString pictures = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(pictures.contains("Количество вертикальных электродов: NВ = 12. Они располагаются"));
    EXPECT_TRUE(pictures.contains("Общее сопротивление устройства заземления:"));
}

TEST_F(StandFmD, FormulaPicturesAndSubscriptTyping)
{
    // Two very different heights go in; equal sizes afterwards show that DrawFormulaRV sets the
    // bitmap's size itself. DrawFormulaRG below differs: it keeps the caller's 77.
    draw::Bitmap low(300, 20), high(300, 200);
    TStandFmD::DrawFormulaRV(low);
    TStandFmD::DrawFormulaRV(high);
    EXPECT_EQ(low.height(), high.height());  // its own height, whatever the caller's
    EXPECT_EQ(low.width(), high.width());
    draw::Bitmap rg(300, 77);
    TStandFmD::DrawFormulaRG(rg);
    EXPECT_EQ(rg.height(), 77);
    EXPECT_LT(rg.width(), 1000);

    QTextDocument doc;
    ReportWriter word(&doc);
    standformula::WordTypeWithSubscripts("Rв", "в", word);
    QTextCursor c(&doc);
    // A cursor without a selection reports the format of the character before it, so position 1
    // reads the first letter and position 2 the second.
    c.setPosition(1);
    EXPECT_NE(c.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);  // "R"
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);  // "в"
    EXPECT_EQ(doc.toPlainText(), "Rв");
}

TEST_F(StandFmD, ViewsOfARowAndACancelledContour)
{
    bool cancelled = false;
    std::vector<draw::Bitmap> v = form->drawSchemeViews(200, cancelled);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_FALSE(cancelled);
    for (const draw::Bitmap& bm : v) EXPECT_GT(bm.width(), 50);

    pickLayout("контур");
    TSelKontF* picker = SelKontF();
    // Prepared before the views are drawn, because the contour layout asks for a choice in this
    // dialog and waits for the answer.
    whenShown(picker, [picker] { picker->reject(); });
    EXPECT_TRUE(form->drawSchemeViews(200, cancelled).empty());
    // The flag is what tells a cancelled choice from a drawing that merely produced nothing.
    EXPECT_TRUE(cancelled);
}

TEST_F(StandFmD, OpensFromItsListLine)
{
    // The form is found by its class name, which works because registerForms has registered it.
    // Its object name is the class name without the leading T.
    QWidget* w = app::formByClass("TStandFmD");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "StandFmD");
    app::destroyForms();
}

/*
 * Drives the form for a building's reinforced concrete foundation and checks R = 0,52 * k * pэ /
 * √S with all that feeds it: the area from length and width, the coating factor k, and pэ as
 * typed, derived from two layers or fitted. Tests set fields, press btnScore and read field texts,
 * the memo or the report, while rec collects the messages. Tests of the coating tables edit them
 * by SQL and call formactivation::windowActivated to imitate leaving the form and coming back.
 */
#include "Database.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "GBFundUt.h"
#include "HistUnt1.h"
#include "NumText.h"
#include "PekvUnit.h"
#include "ReportWindow.h"
#include "StructureFixture.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "StructureSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>

namespace {

using GBFund = StructureFixture<TGBFundFm>;

// The document of the report window is shared, so it is cleared first; otherwise text of an
// earlier report could satisfy a check. Without a document the result is an empty string.
QString gbFundReport(TGBFundFm* form, bool pictures)
{
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(pictures);
    QTextDocument* doc = ReportWindow::instance().document();
    return doc ? doc->toPlainText() : QString();
}

}  // namespace

TEST_F(GBFund, DefaultsGiveFivePointTwoWithEightLines)
{
    // With this switch off the memo holds nothing but the calculation, which lets the test compare
    // all its lines.
    form->frmEU1->chkInclude->setChecked(false);
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditVS1->text(), "5,2");
    // The whole list is compared, empty separator lines included, so an added or lost line fails
    // too. The number comes from 0,52*100/√100 = 5,2.
    EXPECT_EQ(form->Memo1->toPlainText().split('\n'),
              (QStringList{"", "Площадь производственного здания из сборного железобетона: S = 100 кв. м.", "",
                           "Эквивалентное удельное сопротивление грунта: pэ = 100 Ом м.", "",
                           "Сопротивление растеканию железобетонного фундамента здания:", "Rр = 0,52 * pэ / Корень(S);",
                           "Rр = 0,52 * 100 / Корень(100) = 5,2 Ом."}));
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
}

TEST_F(GBFund, CoatingFactorEntersTheResistance)
{
    form->chkPokrutie->click();
    ASSERT_TRUE(form->EditK->isEnabled());
    // Typing Rи is enough to derive k, before any calculation: 1 + 3,27*100/(100*√100) = 1,327.
    form->EditRi->setText("100");
    EXPECT_EQ(form->EditK->text(), "1,327");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // 0,52*1,327*100/10 = 6,9004, shown as 6,9.
    EXPECT_EQ(form->EditVS1->text(), "6,9");
    const QString memo = form->Memo1->toPlainText();
    EXPECT_TRUE(memo.contains("k = 1+3,27*100 / (100*Корень(100)) = 1,327.")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("Rр = 0,52 * 1,327 * 100 / Корень(100) = 6,9 Ом."));

    // Without Rи there is no k: the calculation refuses rather than take an empty k.
    form->EditRi->setText("0");
    EXPECT_EQ(form->EditK->text(), "");
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. Коэффициент влияния защитного покрытия k не определен."));
    // The refusal also has to remove the 6,9 of the calculation before, which no longer matches
    // the input.
    EXPECT_EQ(form->EditVS1->text(), "");

    // Switching the coating off leaves k alone and takes k = 1.
    form->chkPokrutie->click();
    rec.clear();
    form->btnScore->click();
    // The field of k is still empty here, so 5,2 shows that it is not consulted while the coating
    // is off.
    EXPECT_EQ(form->EditVS1->text(), "5,2");
}

TEST_F(GBFund, LengthAndWidthStayConsistentWithTheArea)
{
    form->EditA->setText("10");
    // The area follows once both sides are known: 10*12 = 120.
    form->EditB->setText("12");
    EXPECT_EQ(form->EditS->text(), "120");
    // An area typed by hand wins over the sides: they are cleared, because 10 by 12 would
    // contradict 150.
    form->EditS->setText("150");
    EXPECT_EQ(form->EditA->text(), "");
    EXPECT_EQ(form->EditB->text(), "");
    form->EditA->setText("10");
    form->EditB->setText("12");
    // Now one side is empty already. The other must still go when the area is typed, or a lone 12
    // would stay beside an area it had no part in.
    form->EditA->setText("");
    form->EditS->setText("130");
    EXPECT_EQ(form->EditB->text(), "");
}

TEST_F(GBFund, ZeroAreaIsRefusedBeforeTheFormula)
{
    // S stands under a root in the divisor, so zero has to be stopped before the formula is
    // reached.
    form->EditS->setText("0");
    form->btnScore->click();
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_TRUE(rec.texts()[0].contains("площади здания по периметру")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    // The two-layer dialog is not offered either.
    rec.clear();
    // No callback is set for a modal window here: the click must end with the message alone, and
    // pэ keeps its initial 100.
    form->btnPekvClick();
    EXPECT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(form->EditPekv->text(), "100");
}

// The area is an input of the derivation, so a derived pэ can be explained in the memo and report
// just as long as S stays the same.
TEST_F(GBFund, TwoLayerSoilDerivesPekvUntilTheAreaChanges)
{
    struct Case {
        const char *k1, *k2, *pekv, *rule;
    };
    // One case for each branch of the rule. The values agree with ComputePekv for 300 over 100 and
    // for 50 over 200 with arguments 2 and 100.
    for (const Case& c : {Case{"3", "1", "193,32", "так как p1 >= p2, то A = 3,6; B = 0,1;"},
                          Case{"0,5", "2", "52,98", "так как p1 < p2, то A = 110; B = 0,003;"}}) {
        SCOPED_TRACE(c.pekv);
        form->EditS->setText("100");
        // Set before the click, which does not return until the dialog is closed. The case is
        // captured by copy for the callback.
        onNextModal([c] { acceptTwoLayers(c.k1, c.k2); });
        form->btnPekvClick();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        EXPECT_EQ(form->EditPekv->text(), c.pekv);
        ASSERT_TRUE(form->chkPekv->isEnabled());
        // chkPekv puts the derivation into the memo; it can be ticked once the two-layer dialog
        // has been accepted.
        form->chkPekv->click();
        form->btnScore->click();
        const QString memo = form->Memo1->toPlainText();
        EXPECT_TRUE(memo.contains(c.rule)) << memo.toStdString();
        EXPECT_TRUE(memo.contains(QString(" = %1 Ом м.").arg(c.pekv)));
    }
    // The form still holds the second case, 50 over 200, so the report must show the branch for ρ1
    // < ρ2.
    const QString report = gbFundReport(form, false);
    EXPECT_TRUE(report.contains("слоев земли α и β: так как ρ1 < ρ2, то α = 110; β = 0,003;")) << report.toStdString();
    EXPECT_TRUE(report.contains("= 52,98 Ом м."));
    // A new S withdraws the derivation and keeps ρэ.
    form->EditS->setText("120");
    // The number stays as an ordinary input, but its derivation can no longer be shown: 52,98 was
    // found for S = 100 and not for 120.
    EXPECT_EQ(form->EditPekv->text(), "52,98");
    EXPECT_FALSE(form->chkPekv->isEnabled());
    EXPECT_FALSE(form->chkPekv->isChecked());
}

TEST_F(GBFund, FittingPekvStopsAtTheRoundedResistance)
{
    form->frmEU1->EditRtreb->setText("4");
    // The fit compares the rounded resistance with the target: 77 gives 4,004, shown as 4, and is
    // accepted, while 78 gives 4,06 and is too much.
    fit({"Эквивалентное удельное сопротивление грунта, Ом м"});
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPekv->text(), "77");
    EXPECT_EQ(form->EditVS1->text(), "4");
}

TEST_F(GBFund, FittedSidesAreWrittenBackWithTheirArea)
{
    // The start is above the target: 5*5,003 = 25,015 gives 52/√25,015 = 10,4 against 10.
    form->EditA->setText("5");
    form->EditB->setText("5,003");
    form->frmEU1->EditRtreb->setText("10");
    // a and b offered, S not.
    const FitHost host = form->fitHost();
    // The offers depend on the filled fields. With both sides given S is their product, so fitting
    // it separately would break the link between them.
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_EQ(names, (QStringList{"Эквивалентное удельное сопротивление грунта, Ом м", "Длина здания, м",
                                  "Ширина здания, м"}));
    // Starts the fit of the field passed to it. a = 6 gives S = 30,02 and R = 52/√30,02 = 9,49,
    // which is within 10.
    form->N1Click(form->EditA);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditA->text(), "6");
    EXPECT_EQ(form->EditB->text(), "5,003");
    EXPECT_EQ(form->EditS->text(), "30,02");
    EXPECT_EQ(form->EditVS1->text(), "9,49");
    // Calculating again from the fields has to give the same R, which shows that the fitted side
    // and its area were both written back.
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "9,49");

    // A sweep of a needs b.
    form->EditB->setText("");
    // Without b a trial length gives no area, so the fit is refused before it starts, and the
    // message names both fields as the form labels them.
    form->N1Click(form->EditA);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Перед подбором параметра \"Длина здания, м\" (поле \"а - длина, м\") "
                                       "заполните поле \"b - ширина, м\"."});
}

TEST_F(GBFund, CoatingChoiceSurvivesActivationAndTheSavedRecord)
{
    // A second kind and, below, a second variant are needed, so that a fall back to the first
    // entry can be noticed.
    ASSERT_GE(form->cmbVid->count(), 2);
    form->chkPokrutie->click();
    form->cmbVid->setCurrentIndex(1);
    // An index set from code does not emit activated, so the handler is called by hand, here and
    // for the number of layers.
    form->cmbVidChange();
    ASSERT_GE(form->cmbSloev->count(), 2);
    form->cmbSloev->setCurrentIndex(1);
    form->cmbSloevChange();
    const QString kind = form->cmbVid->currentText(), layers = form->cmbSloev->currentText(), ri = form->EditRi->text();
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());

    // Leaving for no window and coming back imitates a switch of windows, on which the lists may
    // be filled again; the choice and Rи must come through it.
    formactivation::windowActivated(nullptr);
    formactivation::windowActivated(form);
    EXPECT_EQ(form->cmbVid->currentText(), kind);
    EXPECT_EQ(form->cmbSloev->currentText(), layers);
    EXPECT_EQ(form->EditRi->text(), ri);

    rec.queueInput(QString("Цех 1"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT Construct FROM hist1 WHERE KodTip = 30").toString(), kind);
    // The name differs from the first in letter case alone, so the save replaces the record, and
    // the count below stays 1.
    form->chkPokrutie->click();  // saved again with the coating off
    rec.queueInput(QString("цех 1"));
    form->btnScore->click();
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 30").toInt(), 1);

    // The kind and the area are moved away from the saved ones, so that the checks after the load
    // cannot pass on leftovers.
    form->cmbVid->setCurrentIndex(0);
    form->cmbVidChange();
    form->EditS->setText("400");
    loadShownRecord(form);
    // The record keeps the kind and the number of layers even though it was saved with the coating
    // off, so they are there again if the user switches it on. R is the 5,2 without coating.
    EXPECT_FALSE(form->chkPokrutie->isChecked());
    EXPECT_EQ(form->cmbVid->currentText(), kind);
    EXPECT_EQ(form->cmbSloev->currentText(), layers);
    EXPECT_EQ(form->EditS->text(), "100");
    EXPECT_EQ(form->EditVS1->text(), "5,2");
}

// The coating kind chosen is its record: renamed in its table, and another kind given the old name,
// the form shows it under its new name with its own variant and R; deleted, the kind is no longer
// chosen, no other kind's variant stands for it, and the calculation names it.
TEST_F(GBFund, TheCoatingChosenIsItsRecordUnderItsNewNameOrNamedWhenGone)
{
    form->chkPokrutie->click();
    const QString kind = "Полимерная мастика (эпоксидная, полиуретановая)";
    form->cmbVid->setCurrentIndex(form->cmbVid->findText(kind));
    form->cmbVidChange();
    const QString ri = form->EditRi->text(), variant = form->EditVar->text();
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    QWidget elsewhere;  // another window of the program, while the table is changed
    formactivation::windowActivated(&elsewhere);
    // The rename has to come first: once record 2 also bore this name, the condition on Vid would
    // match both records and rename them together.
    db::exec("UPDATE pokrutie0 SET Vid = ? WHERE Vid = ?", {kind + " 2", kind});
    db::exec("UPDATE pokrutie0 SET Vid = ? WHERE Kod = 2", {kind});
    formactivation::windowActivated(form);
    // The old name now belongs to another record, so a form that searched its list by text would
    // pick that one, with other values for Rи and the variant.
    EXPECT_EQ(form->cmbVid->currentText(), kind + " 2");
    EXPECT_EQ(form->EditRi->text(), ri);
    EXPECT_EQ(form->EditVar->text(), variant);
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), r) << rec.texts().join("|").toStdString();

    formactivation::windowActivated(&elsewhere);
    // The variants go first, because their condition finds the kind by its name; with the kind
    // deleted the subquery would find nothing and the variants would stay.
    db::exec("DELETE FROM pokrutie1 WHERE Kod0 = (SELECT Kod FROM pokrutie0 WHERE Vid = ?)", {kind + " 2"});
    db::exec("DELETE FROM pokrutie0 WHERE Vid = ?", {kind + " 2"});
    formactivation::windowActivated(form);
    // No entry is chosen and Rи is empty; falling back to the first kind would calculate with a
    // coating the user did not select.
    EXPECT_EQ(form->cmbVid->currentIndex(), -1);
    EXPECT_EQ(form->EditRi->text(), "");
    rec.clear();
    form->btnScore->click();
    // The message uses the name last seen by the form, with the 2 at the end, so the user can tell
    // which kind is gone.
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Защитное покрытие \"" + kind + " 2\" в таблице защитных покрытий не найдено. "
                                       "Выберите вид защитного покрытия или отключите учет влияния защитного покрытия "
                                       "фундамента."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    // Without the coating the form calculates; a kind chosen ends the missing one.
    form->chkPokrutie->click();
    // The missing kind matters just while the coating counts, so switching it off must be enough
    // to get a result.
    form->btnScore->click();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

// The variant of the coating chosen (its thickness or layers) is its record: its text edited in its
// table, and another variant given the old text, the form shows it with its own values and R,
// after another window or where it stands; deleted, no other variant stands for it and the
// calculation names it.
TEST_F(GBFund, TheCoatingVariantChosenIsItsRecordUnderItsNewTextOrNamedWhenGone)
{
    form->chkPokrutie->click();
    const QString kind = "Полимерная мастика (эпоксидная, полиуретановая)";
    form->cmbVid->setCurrentIndex(form->cmbVid->findText(kind));
    form->cmbVidChange();
    const int at = form->cmbTol->findText("2");
    ASSERT_GE(at, 0);
    form->cmbTol->setCurrentIndex(at);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit form->cmbTol->activated(at);
    ASSERT_EQ(form->EditRi->text(), "100");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    // The data of the entry is the variant's Kod, as the DELETE below uses it. It stays the same
    // while the text changes.
    const QVariant variant = form->cmbTol->currentData();
    QWidget elsewhere;
    // In the first step the chosen 2 becomes 3 before the 1 becomes 2; the other way round both
    // rows would end as 3. The second step changes the text without leaving the form, so the
    // calculation itself has to notice it.
    const struct {
        bool away;
        QStringList edits;
        const char* now;
    } steps[] = {{true, {"UPDATE pokrutie1 SET Tol = 3 WHERE Tol = 2 AND Kod0 = 3", "UPDATE pokrutie1 SET Tol = 2 WHERE Tol = 1 AND Kod0 = 3"}, "3"},
                 {false, {"UPDATE pokrutie1 SET Tol = 2.5 WHERE Tol = 3 AND Kod0 = 3"}, "2,5"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.now);
        if (step.away) formactivation::windowActivated(&elsewhere);
        for (const QString& sql : step.edits) db::exec(sql);
        if (step.away) formactivation::windowActivated(form);
        rec.clear();
        // The click comes before the checks because in the second step nothing else tells the form
        // to read the table again.
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList());
        EXPECT_EQ(form->cmbTol->currentText(), step.now);
        // Rи, the variant and R belong to the record, so they stay the same under each new text.
        EXPECT_EQ(form->EditRi->text(), "100");
        EXPECT_EQ(form->EditVar->text(), "3");
        EXPECT_EQ(form->EditVS1->text(), r);
    }
    // Deleted by Kod, since the thickness has been changed twice by now.
    db::exec("DELETE FROM pokrutie1 WHERE Kod = ?", {variant});
    // First where the form stands, then after a switch of windows. The second pass shows that
    // coming back neither forgets the missing variant nor puts another in its place.
    for (bool away : {false, true}) {
        SCOPED_TRACE(away);
        if (away) {
            formactivation::windowActivated(&elsewhere);
            formactivation::windowActivated(form);
        }
        rec.clear();
        form->btnScore->click();
        // The thickness named is 2,5, the last text the form showed for the variant.
        EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Вариант защитного покрытия \"" + kind + "\", толщина 2,5 мм, в таблице "
                                           "защитных покрытий не найден. Выберите толщину или количество слоев защитного "
                                           "покрытия или отключите учет влияния защитного покрытия фундамента."});
        EXPECT_EQ(form->cmbTol->currentIndex(), -1);
        EXPECT_EQ(form->EditRi->text(), "");
        EXPECT_TRUE(form->EditVS1->text().isEmpty());
    }
    // A variant chosen ends the missing one.
    form->cmbTol->setCurrentIndex(0);
    emit form->cmbTol->activated(0);
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList());
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(GBFund, ReportsFollowTheCoatingAndTheInstallationSwitch)
{
    // 6 lies between the two results: 5,2 without coating meets it and 6,9 with coating does not,
    // so the conclusion turns with the coating.
    form->frmEU1->EditRtreb->setText("6");
    for (bool coated : {false, true}) {
        for (bool pictures : {false, true}) {
            // Gives each of the four combinations its own number from 0 to 3 in the failure
            // output.
            SCOPED_TRACE(coated * 2 + pictures);
            // click toggles, and the box keeps its state between passes, so it is pressed just
            // when it differs from the wanted one.
            if (form->chkPokrutie->isChecked() != coated) form->chkPokrutie->click();
            form->EditRi->setText("100");
            form->btnScore->click();
            const QString text = gbFundReport(form, pictures);
            EXPECT_TRUE(text.startsWith("Железобетонный фундамент здания.")) << text.toStdString();
            // Plain text drops the raised position of characters: м 2 is square metres, and 100
            // 1/2 below is the root of 100.
            EXPECT_TRUE(text.contains("Площадь производственного здания из сборного железобетона: S = 100 м 2."));
            EXPECT_EQ(text.contains("Параметры защитного покрытия железобетонного фундамента здания:"), coated);
            EXPECT_EQ(text.contains("R = 0,52*1,327*100 / 100 1/2 = 6,9 Ом."), coated && !pictures);
            EXPECT_EQ(text.contains("R = 0,52*100 / 100 1/2 = 5,2 Ом."), !coated && !pictures);
            EXPECT_EQ(text.contains("фундамент здания можно использовать"), !coated);
            EXPECT_EQ(text.contains("фундамент здания нельзя использовать"), coated);
        }
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(GBFund, FieldSiblingOpensBesideAndHoldsTheClose)
{
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    // The popup handler decides which entries are enabled, so it is called before the entry is
    // read, and once more after the sibling has opened.
    form->ButtonFrame1PopupMenuScorePopup(menu);
    auto* field = menu->findChild<QAction*>("popMKFundFm");
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->isEnabled());
    field->trigger();
    auto* opened = qobject_cast<TCalcForm*>(app::formByClass("TMKFundFm"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    // A form opened from this one cannot open related forms in its turn while that link lasts.
    EXPECT_FALSE(opened->ButtonFrame1->btnShodScore->isEnabled());
    form->ButtonFrame1PopupMenuScorePopup(menu);
    EXPECT_FALSE(field->isEnabled());
    // The close is refused while the opened form is still there, and the message names this form.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Железобетонный фундамент здания\" "
                                       "возможно только после закрытия всех расчетных диалогов, вызванных из него."});
    // The order is the one the message asks for: the opened form first, then this one. Its button
    // is read after it was closed, so the form object has to outlive its window, and the button is
    // enabled again for use on its own.
    opened->close();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(opened->ButtonFrame1->btnShodScore->isEnabled());
}

TEST_F(GBFund, ScreenshotWhenAsked)
{
    shotWhenAsked(form, "GBFundFm");
}

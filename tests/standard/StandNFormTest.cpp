// The standard device in multi-layer soil, both variants: the placements and derived fields,
// the linked parameters, the two layer grids with their models, the checks and the
// calculation, the store with both layer sets, the buffer, fitting and sweeps, the siblings.
#include "Database.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "FreshReport.h"
#include "StandNFixture.h"
#include "FormRegistry.h"
#include "HistGlubU.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "KitHooks.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "SechFrame.h"
#include "StandNFixture.h"
#include "StandNUn.h"
#include "StandardForms.h"
#include "btnFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <deque>

using layers::LayerRow;

namespace {

using StandN = StandNFixture<TStandNFm>;
using StandN1 = StandNFixture<TStandNFm1>;

}  // namespace

// Before anything is entered the fields hold Nв 5 in one row, Lв 3, S 3 and To 0,7, and the rest
// follows from them: Lг = (5 - 1)·3 = 12 and T = 0,7 + 3/2 = 2,2. The ranges come from S/Lв
// staying within 0,5 .. 6, so Lв may run from 3/6 to 3/0,5 and S from 0,5·3 to 6·3. A change of
// the defaults moves these texts together.
TEST_F(StandN, DerivedFieldsAgreeWithTheInputsFromTheStart)
{
    EXPECT_EQ(form->EditLg->text(), "12");
    EXPECT_EQ(form->EditT->text(), "2,2");
    EXPECT_EQ(form->lblRangeLv->text(), "(0,5 .. 6)");
    EXPECT_EQ(form->lblRangeS->text(), "(1,5 .. 18)");
    EXPECT_EQ(form->lblRangeNv->text(), "(2 .. 100)");
    EXPECT_TRUE(form->lblRangeTo->isHidden());
    EXPECT_EQ(form->ButtonFrame1->objectName(), "ButtonFrame1");
    EXPECT_EQ(form->HelpContext(), 703);
    EXPECT_FALSE(form->btnScore->isEnabled());  // no layers yet
}

// Each placement has its own limits for the count, and choosing another one pulls a count that
// lies outside to the nearest limit: 300 drops to 100 in one row, 2 rises to 4 in a contour, 5
// rises to 6 in several rows. The conductor's length is worked out again with each change of
// placement or count.
TEST_F(StandN, PlacementsBoundTheCountAndGiveTheConductorLength)
{
    // The limits asserted below depend on these two settings, so the test writes them itself. With
    // AllowTwoRyad at 0 the 12 electrodes further down offer 3x4 and 4x3, but not 2x6 or 6x2.
    ASSERT_TRUE(db::exec("UPDATE params SET MinNvManyRyad = 6, AllowTwoRyad = 0"));
    pickLayout("контур");
    // A closed contour has as many spans as electrodes, 5·3 = 15, against the 4·3 = 12 of the
    // single row.
    EXPECT_EQ(form->EditLg->text(), "15");
    SetFieldText(form->SpinNV, "300");
    pickLayout("ряд");
    EXPECT_EQ(form->SpinNV->value(), 100);
    SetFieldText(form->SpinNV, "2");
    pickLayout("контур");
    EXPECT_EQ(form->SpinNV->value(), 4);
    SetFieldText(form->SpinNV, "5");
    pickLayout("ряды");
    EXPECT_EQ(form->SpinNV->value(), 6);
    EXPECT_EQ(form->lblRangeNv->text(), "(6 .. 300)");

    // 13 is prime and cannot fill a rectangle of rows, so the list of sizes is empty, the length
    // falls to 0 and the calculation is barred. The later count of 7 ends the same way, while 12
    // in between shows that the form recovers.
    SetFieldText(form->SpinNV, "13");
    EXPECT_EQ(form->cmbRazmerRyad->count(), 0);
    EXPECT_EQ(form->EditLg->text(), "0");
    EXPECT_FALSE(form->btnScore->isEnabled());
    SetFieldText(form->SpinNV, "12");
    EXPECT_EQ(items(form->cmbRazmerRyad), (QStringList{"3x4", "4x3"}));
    EXPECT_EQ(form->EditLg->text(), "51");  // [(3-1)*4 + (4-1)*3] * 3
    SetFieldText(form->SpinNV, "9");
    EXPECT_EQ(items(form->cmbRazmerRyad), QStringList{"3x3"});
    EXPECT_EQ(form->EditLg->text(), "36");  // 12·S
    SetFieldText(form->SpinNV, "7");
    EXPECT_EQ(form->EditLg->text(), "0");
}

// With the link on, typing one of Lв and S moves the other just far enough to bring S/Lв back
// within 0,5 .. 6. Lв 8 lifts S to 0,5·8 = 4 and Lв 0,4 lowers it to 6·0,4 = 2,4. The other way, S
// 1 lowers Lв to 1/0,5 = 2 and S 30 lifts it to 30/6 = 5.
TEST_F(StandN, LinkedParametersFollowOnlyTheUsersTyping)
{
    form->EditLv->setText("8");  // by code: nothing follows
    EXPECT_EQ(form->EditRasV->text(), "3");
    form->EditLv->setText("3");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    struct Case {
        const char *lv, *s;
        QLineEdit* typed;
        const char* text;
        const char *lvAfter, *sAfter;
    };
    // The last two cases start from pairs already outside the ratio, 2/10 = 0,2 and 2/0,4 = 5
    // brought to 3/0,4 = 7,5 by the typing. What counts is the value just typed: S 3 allows Lв
    // from 0,5 to 6, so 10 comes down to 6 and 0,4 goes up to 0,5.
    for (const Case& c : {Case{"3", "3", form->EditLv, "8", "8", "4"}, Case{"3", "3", form->EditLv, "0,4", "0,4", "2,4"},
                          Case{"3", "3", form->EditRasV, "1", "2", "1"}, Case{"3", "3", form->EditRasV, "30", "5", "30"},
                          Case{"10", "2", form->EditRasV, "3", "6", "3"}, Case{"0,4", "2", form->EditRasV, "3", "0,5", "3"}}) {
        form->Memo1->setFocus();  // the next two texts come from the program
        form->EditLv->setText(c.lv);
        form->EditRasV->setText(c.s);
        type(c.typed, c.text);
        EXPECT_EQ(form->EditLv->text(), c.lvAfter) << c.text;
        EXPECT_EQ(form->EditRasV->text(), c.sAfter) << c.text;
    }
}

// Both variants: an Lв typed with the link on that moves S moves Lг and the conductor's model at
// once, before any calculation.
template <class Form>
class StandNBoth : public StandNFixture<Form> {};
using StandNBothForms = ::testing::Types<TStandNFm, TStandNFm1>;
TYPED_TEST_SUITE(StandNBoth, StandNBothForms);

// The base class depends on the template parameter, so its members have to be reached through
// this->.
TYPED_TEST(StandNBoth, ALinkedSpacingMovesTheConductorLengthAndItsModel)
{
    auto& form = this->form;
    this->addLayer("суглинок", "100", "50");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    struct Case {
        const char *lv, *s, *lg;
    };
    // The cases build on each other, as nothing is reset between them. Lв 8 moves S from 3 to 4
    // and Lг to 4·4 = 16; Lв 0,4 moves S to 2,4 and Lг to 4·2,4 = 9,6. For Lв 1 the ratio 2,4 is
    // already allowed, so S and Lг stay.
    for (const Case& c : {Case{"8", "4", "16"}, Case{"0,4", "2,4", "9,6"}, Case{"1", "2,4", "9,6"}}) {
        this->type(form->EditLv, c.lv);
        EXPECT_EQ(form->EditRasV->text(), c.s) << c.lv;
        EXPECT_EQ(form->EditLg->text(), QString::fromLatin1(c.lg)) << c.lv;
        EXPECT_EQ(this->column(TLayerGridPair::G, 5), QStringList{c.lg}) << c.lv;  // the conductor's length in its layer
    }
    EXPECT_TRUE(form->EditVS1->text().isEmpty());  // automatic mode off: nothing calculated meanwhile
}

// With chkNoCreateModel ticked the two entered layers serve as the model themselves, and (H1 -
// To)/Lв must then stay within 0,05 .. 4. That ties the depth to the length: with H1 5 and Lв 3
// the depth may reach 5 - 0,05·3 = 4,85, while the lower bound 5 - 4·3 is negative and shows as 0.
TEST_F(StandN, TwoRealLayersBoundTheDepthAndTheLength)
{
    addLayer("суглинок", "100", "5");
    addLayer("песок", "300", "20");
    form->chkNoCreateModel->click();
    EXPECT_EQ(form->EditHe1_v->text(), "5");
    EXPECT_FALSE(form->lblRangeTo->isHidden());
    EXPECT_EQ(form->lblRangeTo->text(), "(0 .. 4,85)");
    EXPECT_EQ(form->lblRangeLv->text(), "(1,075 .. 6)");  // (5 - 0,7)/4 over S/6
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditGlub, "4,9");
    EXPECT_EQ(form->EditLv->text(), "2");  // (5 - 4,9)/0,05
    // The depth's sweep ends a step above the first layer's bottom and shows the linked Lв.
    form->EditGlub->setText("0,7");
    form->EditLv->setText("3");
    // A resistance this low is out of reach, so the sweep is not cut short by a value that meets
    // it and the row count can be checked.
    form->frmEU1->EditRtreb->setText("0,01");
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable seen;
    // The reader is set up before the sweep starts, because the dialog appears inside SweepFrom
    // and is closed again by the reader. The table is copied to seen first, since the checks after
    // the call no longer have the dialog on screen.
    whenShown(diag, [&] {
        seen = testsupport::readSweepTable(diag);
        diag->btnClose->click();
    });
    form->SweepFrom(form->EditGlub, true);
    ASSERT_EQ(seen.rowCount(), 9);  // 0,5 .. 4,5 by 0,5
    EXPECT_EQ(seen.titles.value(1), "Lв, м");
    EXPECT_EQ(seen.cell(8, 0), "4,5");
    // Unticked: the model again, and no range of the depth.
    form->chkNoCreateModel->click();
    EXPECT_TRUE(form->lblRangeTo->isHidden());
}

TEST_F(StandN, TiedBoundsRoundedOutsideStepBackInside)
{
    // (H1 - To)/Lв within 0,05 .. 4: a bound whose 3-decimal text falls outside moves 0,001 in,
    // so the next calculation takes what the link wrote.
    addLayer("суглинок", "100", "5");
    addLayer("песок", "300", "20");
    form->chkNoCreateModel->click();
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    struct Case {
        const char *field, *typed, *depth, *length, *linked;
    };
    // In the first case 0,99948 would be written as 0,999, which is below the bound, so the text
    // becomes 1. In the second 4,9499 would round up to 4,95, above the bound, so it becomes
    // 4,949. In the third 1,000125 would round down to 1 and becomes 1,001.
    for (const Case& c : {Case{"EditLv", "1,00013", "0,5", "3", "1"},      // To ≥ 5 - 4,00052 = 0,99948
                          Case{"EditLv", "1,002", "4,99", "3", "4,949"},   // To ≤ 5 - 0,0501 = 4,9499
                          Case{"EditGlub", "0,9995", "0,7", "0,5", "1,001"}}) {  // Lв ≥ 4,0005/4 = 1,000125
        form->btnScore->setFocus();  // set as the program does: no link
        form->EditGlub->setText(c.depth);
        form->EditLv->setText(c.length);
        const bool length = QLatin1String(c.field) == QLatin1String("EditLv");
        type(length ? form->EditLv : form->EditGlub, c.typed);
        EXPECT_EQ((length ? form->EditGlub : form->EditLv)->text(), c.linked) << c.typed;
        rec.clear();
        // The calculation is the real proof: it applies its own checks to the texts in the fields,
        // so a linked value rounded to the wrong side would bring up a message box and leave the
        // result empty.
        form->btnScore->click();
        EXPECT_TRUE(rec.boxes().empty()) << c.typed << ": " << messages();
        EXPECT_FALSE(form->EditVS1->text().isEmpty()) << c.typed;
    }
}

// A sweep links the depth just as typing does, and each step is calculated from the rounded text.
// For Lв 1 the depth 1,001 gives (5,0003 - 1,001)/1 = 3,9993, just under the limit of 4, so the
// first row shows a resistance.
TEST_F(StandN, ASweptLengthHoldsTheTiedDepthInside)
{
    // H1 = 5,0003: Lв 1 puts To at 1,001 (1 would leave (H1 - To)/Lв = 4,0003 and a violated step).
    addLayer("суглинок", "100", "5,0003");
    addLayer("песок", "300", "20");
    form->chkNoCreateModel->click();
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->EditGlub->setText("0,7");
    form->frmEU1->EditRtreb->setText("0,01");
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable seen;
    whenShown(diag, [&] {
        seen = testsupport::readSweepTable(diag);
        diag->btnClose->click();
    });
    form->SweepFrom(form->EditLv, true);
    ASSERT_EQ(seen.columnCount(), 4);  // Lв, S, To, R
    EXPECT_EQ(seen.cell(0, 0), "1");
    EXPECT_EQ(seen.cell(0, 2), "1,001");
    EXPECT_NE(seen.cell(0, 3), "Нарушение условий");
}

TEST_F(StandN, LayersAreThickenedInBothGridsAndTheModelsShown)
{
    // Hрасч in both grids is computed from these settings: KHrasVert scales the electrodes' depth,
    // KHrasGor the conductor's, and HrasMaxGor caps the latter.
    ASSERT_TRUE(db::exec("UPDATE params SET KHrasVert = 1.2, KHrasGor = 0.3, HrasMaxGor = 100, IncRoFormulaGor = 1"));
    addLayer("суглинок", "100", "1");
    addLayer("глина", "50", "2");
    addLayer("песок", "200", "0,5");
    // The entered layers reach only 1 + 2 + 0,5 = 3,5 m, short of the 4,44 needed, so the last one
    // grows to 4,44 - 3 = 1,44.
    form->Layers->btnIncH->click();
    // Down to the electrodes' Hрасч 1,2·3,7 = 4,44, deeper than the conductor's 0,3·12 + 0,7.
    EXPECT_EQ(column(TLayerGridPair::V, 4), (QStringList{"1", "2", "1,44"}));
    EXPECT_EQ(column(TLayerGridPair::G, 4), column(TLayerGridPair::V, 4));
    EXPECT_EQ(form->Layers->EditSH->text(), "4,44");
    // Column 5 holds the part of the electrode in each layer. It runs from 0,7 to 3,7, which gives
    // 0,3 in the first layer, all 2 of the second and 0,7 of the third, together Lв 3.
    EXPECT_EQ(column(TLayerGridPair::V, 5), (QStringList{"0,3", "2", "0,7"}));
    // The upper model layer reaches the electrode's bottom at 3,7: 3,7/(1/100 + 2/50 + 0,7/200) =
    // 3,7/0,0535 = 69,16. Below it lies only the third layer, hence the ratio 69,16/200 = 0,346.
    EXPECT_EQ(form->EditPe1_v->text(), "69,16");
    EXPECT_EQ(form->EditPe1_Pe2_v->text(), "0,346");
}

TEST_F(StandN, CalculationShowsEveryResultAndRefusesByItsChecks)
{
    addLayer("суглинок", "100", "50");
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->EditPe_v->text(), "100");
    EXPECT_EQ(form->EditPe_g->text(), "100");
    EXPECT_EQ(form->EditT->text(), "2,2");
    EXPECT_EQ(form->EditRV1->text(), "33,33");  // Dв 0,016 with its middle at T
    // Rв 33,33/(5·0,742) = 8,98; rг 12,25 of Lг 12 at 0,7 m, Rг 12,25/0,313 = 39,14; R of those two.
    EXPECT_EQ((QStringList{form->EditKIV->text(), form->EditRV->text(), form->EditLg->text(), form->EditRG1->text(),
                           form->EditKIG->text(), form->EditRG->text(), form->EditVS1->text()}),
              (QStringList{"0,742", "8,98", "12", "12,25", "0,313", "39,14", "7,3"}));
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->Memo1->toPlainText().contains("Rо = " + form->partTexts().rv + "*" + form->partTexts().rg));
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) form->grab().save("/tmp/standn-form.png");

    struct Case {
        const char *s, *message;
    };
    // The check works on the values as entered, not on a rounded ratio: 1,4997/3 = 0,4999 and
    // 18,0003/3 = 6,0001 are refused although both would round to a limit. S 1,5 gives exactly 0,5
    // and passes, so the limits themselves are allowed.
    for (const Case& c : {Case{"1,4997", "Ошибка. Отношение расстояния между вертикальными электродами к их длине должно быть в "
                                         "пределах от 0,5 до 6."},
                          Case{"18,0003", "Ошибка. Отношение расстояния между вертикальными электродами к их длине должно "
                                          "быть в пределах от 0,5 до 6."},
                          Case{"1,5", ""}}) {
        rec.clear();
        form->EditRasV->setText(c.s);
        form->btnScore->click();
        EXPECT_EQ(rec.texts().join("|"), QString::fromUtf8(c.message)) << c.s;
        // A refusal must also clear the result of the calculation before it, so that an old
        // resistance does not stand beside inputs it does not belong to.
        EXPECT_EQ(form->EditVS1->text().isEmpty(), *c.message != 0) << c.s;
    }
}

// In this variant the electrodes start at the surface, so the depth field belongs to the conductor
// alone and there is no field for an electrode's middle. EditT is therefore a null pointer here,
// and code shared by both variants has to test it before use.
TEST_F(StandN1, TheElectrodesFromTheSurfaceAndTheConductorAtT)
{
    EXPECT_EQ(form->HelpContext(), 900);
    EXPECT_EQ(form->EditT, nullptr);
    EXPECT_EQ(form->lblGlub->text(), "T - глубина заложения проводника, м:");
    addLayer("суглинок", "100", "50");
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->EditHe1_v->text(), "3");  // H1э = Lв from the surface
    EXPECT_EQ(form->EditH_T_L_v->text(), "1");
    EXPECT_EQ(form->EditRV1->text(), "35,12");  // the rod from the surface: ln(4·Lв/Dв)
    // The total is formed from the two resistances as shown: 9,47·39,14/(9,47 + 39,14) = 7,625,
    // written 7,63. Carrying 35,12/3,71 and 12,25/0,313 on without rounding would give 7,62.
    EXPECT_EQ((QStringList{form->EditKIV->text(), form->EditRV->text(), form->EditLg->text(), form->EditRG1->text(),
                           form->EditKIG->text(), form->EditRG->text(), form->EditVS1->text()}),
              (QStringList{"0,742", "9,47", "12", "12,25", "0,313", "39,14", "7,63"}));
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) form->grab().save("/tmp/standn1-form.png");
}

// A record has to bring back everything the result depends on, with the conductor's and the
// electrodes' layers kept as separate sets. The test saves, copies, lets the other variant save
// under the same name, then spoils the form and restores it twice, by loading and by pasting.
TEST_F(StandN, SaveLoadAndPasteKeepBothLayerSetsAndTheRowSize)
{
    ASSERT_TRUE(db::exec("UPDATE params SET MinNvManyRyad = 6, AllowTwoRyad = 0"));
    addLayer("суглинок", "100", "2", "1,3");
    addLayer("песок", "300", "40");
    // Rows are counted from 1 here, so this is the second layer, and its link mark is the "*"
    // expected in column 6 after loading.
    form->Layers->setCurrentRow(2);
    form->Layers->btnLink->click();
    SetFieldText(form->SpinNV, "12");
    pickLayout("ряды");
    ASSERT_EQ(form->cmbRazmerRyad->currentText(), "3x4");
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    const QString r = form->EditVS1->text();
    const QVariant kod = saveTwice("Устройство", "УСТРОЙСТВО", 704);
    EXPECT_EQ(db::scalar("SELECT A FROM DGlubNap0 WHERE Kod = ?", {kod}).toInt(), 3);
    EXPECT_EQ(db::scalar("SELECT B FROM DGlubNap0 WHERE Kod = ?", {kod}).toInt(), 4);
    EXPECT_EQ(db::scalar("SELECT Name FROM DGlubNap0 WHERE Kod = ?", {kod}).toString(), "УСТРОЙСТВО");
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}).toInt(), 2);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT Kp FROM DGlubNap2 WHERE Kod0 = ? ORDER BY Kod LIMIT 1", {kod}).toDouble(), 1.3);
    // The copy is taken while the form still holds the calculated device; the paste at the end of
    // the test relies on it.
    form->ButtonFrame1btnCopyClick();

    // The other variant keeps its own record under the same name.
    {
        TStandNFm1 other;
        other.show();
        formactivation::windowActivated(&other);
        // Both layer sets are handed over so that the second variant has something to calculate
        // and save.
        other.Layers->setRows(form->Layers->rows(TLayerGridPair::V), form->Layers->rows(TLayerGridPair::G));
        other.btnScore->click();
        // The answer to the name prompt is queued before the save that asks for it.
        rec.queueInput(QString("Устройство"));
        other.ButtonFrame1btnSaveClick();
    }
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap0 WHERE Tip = 900").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap0 WHERE Tip = 704").toInt(), 1);

    // The other variant was the last form activated and is gone at the end of its block, so this
    // form has to be made the active one again before it loads.
    formactivation::windowActivated(form);
    // The layers, the placement and the spacing are changed first; otherwise the checks after
    // loading would pass on values that had merely stayed in place.
    form->Layers->setRows({}, {});
    pickLayout("ряд");
    form->EditRasV->setText("5");
    rec.clear();
    QStringList titles;
    testsupport::onNextModal([&] {
        for (const dlg::Column& c : dlg::columns(HistGlubF->DBGrid2)) titles << c.title;
        HistGlubF->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    // The electrodes' layers carry their own column titles.
    EXPECT_EQ(titles.mid(2, 2), (QStringList{"Кпв", "рв, Ом м"}));
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->ComboRazm->currentText(), "ряды");
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "3x4");
    EXPECT_EQ(form->EditRasV->text(), "3");
    EXPECT_EQ(column(TLayerGridPair::G, 2), (QStringList{"1,3", "1"}));
    EXPECT_EQ(column(TLayerGridPair::V, 6), (QStringList{"", "*"}));
    EXPECT_EQ(form->EditVS1->text(), r);

    // Paste in automatic mode: the mode is on again and the result is the copied one.
    form->Layers->setRows({}, {});
    form->ButtonFrame1->btnAutoScore->click();
    rec.clear();
    form->ButtonFrame1btnPasteClick();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
    EXPECT_EQ(column(TLayerGridPair::V, 0), (QStringList{"суглинок", "песок"}));
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "3x4");
    EXPECT_EQ(form->EditVS1->text(), r);
}

// A fit may switch the coefficient messages off while it tries values, but ShowKIMessages has to
// be true once it ends, or later calculations would stay silent.
TEST_F(StandN, FittingTurnsTheCoefficientMessagesBackOn)
{
    addLayer("суглинок", "100", "50");
    form->frmEU1->EditRtreb->setText("1000");
    QStringList offered;
    // The parameter dialog is modal and blocks the click that opens it, so its handling is
    // arranged beforehand. The offered names are collected before one is added.
    testsupport::onNextModal([&offered] {
        TParam1Fm* dlg = Param1Fm();
        for (int i = 0; i < dlg->ListBox1->count(); ++i) offered << dlg->ListBox1->item(i)->text();
        dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems("Длина вертикального электрода, м", Qt::MatchExactly).value(0));
        dlg->btnAdd->click();
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnPodborClick();
    EXPECT_EQ(offered, (QStringList{"Длина вертикального электрода, м", "Количество вертикальных электродов, шт.",
                                    "Расстояние между вертикальными электродами, м"}));
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->EditLv->text(), "3");  // the first length meets 1000 Ом
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->ShowKIMessages);
}

TEST_F(StandN, SweepsLinkTheSpacingAndTheMenuJudgesTheClickedControl)
{
    addLayer("суглинок", "100", "50");
    form->frmEU1->EditRtreb->setText("0,01");  // never met: every value is tried
    // S starts at 15, above what the first lengths allow, so that the link has to act during the
    // sweep.
    form->EditRasV->setText("15");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable grid;
    whenShown(diag, [&] {
        grid = testsupport::readSweepTable(diag);
        diag->btnClose->click();
    });
    form->SweepFrom(form->EditLv, true);
    ASSERT_EQ(grid.rowCount(), 10);  // 1 .. 10
    EXPECT_EQ(grid.titles.value(1), "S, м");
    EXPECT_EQ(grid.cell(0, 0), "1");
    EXPECT_EQ(grid.cell(0, 1), "6");  // S follows down to 6·Lв
    // Lв 2 would allow S up to 12, yet S stays at 6: each step starts from the spacing the step
    // before left behind, not from the 15 set at first.
    EXPECT_EQ(grid.cell(1, 1), "6");
    EXPECT_TRUE(form->ShowKIMessages);

    // The menu's gate: no menu on the grid's columns 0, 3, 5 and 6; the field clicked is judged.
    bool shown = false;
    const auto openOn = [&](QWidget* w) {
        shown = false;
        // The timer fires once events are processed, be it in the menu's own loop or in the call
        // below, so the check works whichever way the menu opens. It also closes the menu, which
        // would otherwise hold up the test.
        QTimer::singleShot(0, form->sweepMenu(), [&] {
            shown = form->sweepMenu()->isVisible();
            form->sweepMenu()->close();
        });
        emit w->customContextMenuRequested(QPoint(1, 1));
        QCoreApplication::processEvents();
        return shown;
    };
    form->frmEU1->EditRtreb->setText("5");
    for (int c : {0, 3, 5, 6}) {
        form->StringGrid_v->setCurrentCell(1, c);
        EXPECT_FALSE(openOn(form->StringGrid_v)) << c;
    }
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    form->frmSechV->SetListMode(1);  // not every construction: Lв may not be fitted ...
    // The focus is put on the field that may not be fitted, while the menu is asked for on
    // another. A gate that judged the focused field would refuse here.
    form->EditLv->setFocus();
    EXPECT_TRUE(openOn(form->EditRasV));  // ... but S may, whatever had the focus
    EXPECT_TRUE(rec.boxes().empty()) << messages();
}

// The host's menu offers the other variant but not its own. While that sibling is on screen its
// item is grey and the host refuses to close, naming itself in the message; once the sibling is
// closed the host closes normally.
TEST_F(StandN, SiblingsGreyWhileShownAndHoldTheHostOpen)
{
    TStandNFm1* sibling = nullptr;
    // The factory keeps the pointer to the form it makes, which is how the test gets hold of a
    // window opened by the menu.
    app::bindForm("TStandNFm1", [&sibling] { return sibling = new TStandNFm1; });
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    QAction* item = menu->findChild<QAction*>("popStandNFm1");
    ASSERT_TRUE(item);
    EXPECT_FALSE(menu->findChild<QAction*>("popStandNFm"));
    item->trigger();
    ASSERT_TRUE(sibling);
    EXPECT_FALSE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    // The item's state is refreshed when the menu pops up, so the handler is called directly
    // before looking at it.
    form->ButtonFrame1PopupMenuScorePopup(menu);
    EXPECT_FALSE(item->isEnabled());
    rec.clear();
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Стандартное заземляющее устройство в "
                                       "многослойной земле (2-слойная модель)\" возможно только после закрытия всех "
                                       "расчетных диалогов, вызванных из него."});
    sibling->close();
    form->close();
    EXPECT_FALSE(form->isVisible());
    app::destroyForms();
}

TEST_F(StandN, ReferencesOpenOnTheCurrentLayerAndTheConstructionShown)
{
    addLayer("суглинок", "100", "2");
    addLayer("песок", "300", "40");
    form->Layers->setCurrentRow(2);
    QStringList asked;
    kithooks::soilsDialog = [&asked] { asked << DataModule1->TableUde->asString("Grunt"); };
    kithooks::materialsDialog = [&asked](const QString& construct, const QString&) { asked << construct; };
    // The second page shows the conductor's construction, so the materials reference must be asked
    // for that one and not for the electrode's.
    form->PageControl2->setCurrentIndex(1);
    form->ButtonFrame1->btnGrunt->click();
    form->ButtonFrame1->btnMaterial->click();
    // The hooks outlive the test, and their functions refer to the local list, so they are cleared
    // before it goes out of scope.
    kithooks::soilsDialog = nullptr;
    kithooks::materialsDialog = nullptr;
    EXPECT_EQ(asked, (QStringList{"песок", form->frmSechG->cmbSech->currentText()}));
}

// The empty length is reported at once by name, and it is the only message.
TEST_F(StandN, BillOfMaterialsChecksItsLengthsFirst)
{
    form->EditLv->setText("");
    rec.clear();
    form->ButtonFrame1->btnSpecifikation->click();
    EXPECT_EQ(rec.texts(), QStringList{"Введите значение длины вертикального электрода."});
}

// Maximised on a screen of 1366 × 728, three layers stand whole in their table before the
// calculation order beside takes the rest (two and a half stood behind a scroll bar while the
// order kept ten lines).
TEST_F(StandN, ALayerTableShowsItsLayersBeforeTheOrderTakesTheRoom)
{
    addLayer("суглинок", "100", "1");
    addLayer("глина", "50", "2");
    addLayer("песок", "200", "30");
    form->showMaximized();
    QCoreApplication::processEvents();
    for (QTableWidget* grid : {form->StringGrid_v, form->StringGrid_g}) {
        // Only the visible page gets its final size, so each grid is brought to the front and the
        // layout is given time to settle before its height is measured.
        form->Layers->PageControl_VG->setCurrentWidget(grid->parentWidget());
        QCoreApplication::processEvents();
        ASSERT_EQ(grid->rowCount(), 3);
        EXPECT_GE(grid->viewport()->height(), 3 * grid->verticalHeader()->defaultSectionSize()) << grid->objectName().toStdString();
    }
    form->showNormal();
}

// A length the form works out is written to 15 digits in its field, the order and the report:
// 7 × 5,1 is "35,7", not the "35,699999999999996" of its binary product.
TEST_F(StandN, AWorkedOutLengthIsWrittenToFifteenDigits)
{
    addLayer("суглинок", "100", "50");
    pickLayout("контур");
    SetFieldText(form->SpinNV, "7");
    type(form->EditRasV, "5,1");
    EXPECT_EQ(form->EditLg->text(), "35,7");
    rec.clear();
    form->Calculate(true);
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << messages();
    EXPECT_EQ(form->EditLg->text(), "35,7");
    const QString order = form->Memo1->toPlainText();
    // This is the conductor's depth line, 0,3·Lг + To, where the length is used again as a factor;
    // a digit tail could slip in there even if the field itself is right.
    EXPECT_TRUE(order.contains(QStringLiteral("*35,7+"))) << order.toStdString();
    const QString report = testsupport::freshReportParagraphs(form).join(u'\n');
    EXPECT_TRUE(report.contains(QStringLiteral("7 * 5,1 = 35,7 м"))) << report.toStdString();
    for (const QString& text : {order, report}) EXPECT_FALSE(text.contains(QStringLiteral("35,69999"))) << text.toStdString();
}

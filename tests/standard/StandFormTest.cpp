// The standard device in homogeneous soil: inputs, checks, calculation and its order, the
// layouts, saved calculations, fitting steps and the bill of materials.
#include "DataUnit.h"
#include "DbTable.h"
#include "DiagForm.h"
#include "EUFrame.h"
#include "FitEngine.h"
#include "FormRegistry.h"
#include "HistUnit.h"
#include "KitHooks.h"
#include "MemoUnit.h"
#include "SechFrame.h"
#include "SpecUnit.h"
#include "StandFixture.h"
#include "StandUnD.h"
#include "SweepTable.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using Stand = StandFixture;

// Drives the form through its widgets and public methods and compares field texts, the lines of
// the calculation order and the recorded message boxes with exact strings. Inputs go in by
// setText, SetFieldText or type; btnScore or Calculate(true) then fills the result fields and
// Memo1, and a refusal leaves EditR and Memo1 empty. Expected numbers follow from the inputs and
// from the rounding of each partial result, so a change in rounding or in the order of checks
// shows up here. gtest builds a new fixture object for each test, but the dialog hooks are global,
// so a test that replaces one has to put it back. rec collects messages until it is cleared, which
// is why many steps clear it just before the action they judge.
TEST_F(Stand, DefaultsGiveTheDeviceWithItsPartialResults)
{
    // The depth of the rods' middle is half a rod below their tops: 0,7 + 3 / 2 = 2,2.
    EXPECT_EQ(form->EditRas->text(), "2,2");
    EXPECT_EQ(form->EditDlinaG->text(), "12");
    // Both ranges come from 0,5 <= S/Lв <= 6 with the other length held at 3: Lв from 3 / 6 = 0,5
    // to 3 / 0,5 = 6, and S from 1,5 to 18. The printed limits reach slightly beyond these, so the
    // exact limits count as inside.
    EXPECT_EQ(form->lblRangeLv->text(), "( 0,5 .. 6,00012 )");
    EXPECT_EQ(form->lblRangeS->text(), "( 1,49998 .. 18,00002 )");
    EXPECT_EQ(form->lblRangeNv->text(), "( 2 .. 100 )");
    EXPECT_EQ(form->ButtonFrame1->objectName(), "btnFrame1");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // ρв 40 (глина), ρг 300 (супесь), Dв 0,016, Dг 0,5·0,04; Кив a node of Kivz, kept unrounded.
    // Each resistance to 2 decimals from the rounded ones before it: Rв 13,33/(5·0,742) = 3,59,
    // Rг 36,76/0,313 = 117,44 and R 3,59·117,44/(3,59 + 117,44) = 3,48 (3,49 from the whole Rв).
    EXPECT_EQ(form->EditRV1->text(), "13,33");
    EXPECT_EQ(form->EditKIV->text(), "0,742");
    EXPECT_EQ(form->EditRV->text(), "3,59");
    EXPECT_EQ(form->EditRG1->text(), "36,76");
    EXPECT_EQ(form->EditKIG->text(), "0,313");
    EXPECT_EQ(form->EditRG->text(), "117,44");
    EXPECT_EQ(form->EditR->text(), "3,48");
    // Split into lines, so each contains on the list has to match a whole line; only the joined
    // text below is searched for a fragment.
    const QStringList order = form->Memo1->toPlainText().split('\n');
    EXPECT_EQ(order.first(), "Заземляющее устройство.");
    EXPECT_TRUE(order.contains("Rв = 13,33 / (5*0,742) = 3,59 Ом."));
    EXPECT_TRUE(order.contains("Rг = 36,76 / 0,313 = 117,44 Ом."));
    EXPECT_TRUE(order.contains("Rо = 3,59*117,44 / (3,59+117,44) = 3,48 Ом."));
    EXPECT_TRUE(order.contains("Длина горизонтального проводника: Lг = (Nв - 1) * S = (5 - 1) * 3 = 12 м."));
    EXPECT_TRUE(order.contains("Расчетный диаметр горизонтального проводника: Dг = 0,5*B = 0,02 м."));
    EXPECT_FALSE(order.join('\n').contains("Поправочный коэффициент"));  // K of exactly 1
    // The list is filled in triples of name, symbol and value, and the total resistance has to be
    // the last triple.
    EXPECT_EQ(MemoParamList.mid(MemoParamList.size() - 3),
              (QStringList{"Общее сопротивление сложного заземлителя", "Rо", "3,48"}));
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnViewSchema->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnMemo->isEnabled());

    // Both keys between nodes: the bilinear value to 2 decimals; a correction shows its lines.
    form->EditRasSt->setText("4");
    // S/Lв is now 4 / 3 = 1,33 and the count is 7, the two keys that the coefficient is
    // interpolated by.
    SetFieldText(form->SpinNV, "7");
    form->FramePV->EditPKV->setText("1,5");
    form->btnScore->click();
    EXPECT_EQ(form->EditKIV->text(), "0,74");
    EXPECT_TRUE(form->Memo1->toPlainText().contains(
        "Удельное сопротивление грунта вертикального электрода с учетом поправочного коэффициента: pв = 40*1,5 = 60 Ом м."));
}

// Each case starts from the same valid inputs, applies one change and calculates. A refusal has to
// give exactly one message and leave the result and the order empty; an accepted case gives no
// message and fills both.
TEST_F(Stand, ChecksStopAtTheFirstFailure)
{
    struct Case {
        std::function<void(TStandFrm*)> change;
        QString message;  // empty: passes
    };
    // Some cases break more than one rule and so fix the order of the checks: with Lв 0,01 the
    // ratio is 3 / 0,01 = 300, far above 6, yet the message about the diameter 0,016 has to come
    // first. The ratio cases stand on both sides of the limit: 1,4 / 3 = 0,47 is refused and 1,5 /
    // 3 = 0,5 passes.
    const std::vector<Case> cases = {
        {[](TStandFrm* f) { f->EditGlub->setText("0,49"); }, "Ошибка. Глубина заложения должна быть больше либо равна 0,5 м."},
        {[](TStandFrm* f) { f->EditGlub->setText("0,5"); }, ""},
        {[](TStandFrm* f) {
             // Two rods 6 m apart give Lг = 6, not more than 4·3 = 12, while S/Lв = 6 / 3 = 2
             // stays in range, so only the depth rule is broken.
             f->EditGlub->setText("3");
             SetFieldText(f->SpinNV, "2");
             f->EditRasSt->setText("6");
         },
         "Ошибка. Длина горизонтального проводника должна быть больше глубины заложения более чем в 4 раза."},
        {[](TStandFrm* f) { f->EditRasSt->setText("1,4"); },
         "Ошибка. Отношение расстояния между вертикальными электродами к их длине должно быть в пределах от 0,5 до 6."},
        {[](TStandFrm* f) { f->EditRasSt->setText("1,5"); }, ""},  // S/Lв exactly 0,5
        {[](TStandFrm* f) { f->EditDlinaV->setText("0,01"); },
         "Ошибка. Длина вертикального электрода должна быть больше диаметра."},
        {[](TStandFrm* f) { f->FramePV->EditRo0->setText("71"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта для вертикальных электродов: 8 .. 70."},
        {[](TStandFrm* f) { f->FramePG->EditRo0->setText("401"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта для горизонтального проводника: 150 .. 400."},
        {[](TStandFrm* f) { f->EditRasSt->setText(""); }, "Введите значение расстояния между вертикальными электродами."},
        // A count beyond its range is named before any check reads the conductor it leaves empty.
        {[](TStandFrm* f) { f->SpinNV->findChild<QLineEdit*>()->setText("150"); }, "Ошибка. Допустимые значения количества вертикальных электродов - 2 .. 100."},
        {[](TStandFrm* f) { f->SpinNV->findChild<QLineEdit*>()->setText("101"); }, "Ошибка. Допустимые значения количества вертикальных электродов - 2 .. 100."},
    };
    for (const Case& c : cases) {
        // One form serves all the cases, so every field that a case may change is set back first;
        // otherwise the failure of one case would carry over into the next.
        form->EditDlinaV->setText("3");
        form->EditGlub->setText("0,7");
        form->EditRasSt->setText("3");
        SetFieldText(form->SpinNV, "5");
        form->FramePV->EditRo0->setText("40");
        form->FramePG->EditRo0->setText("300");
        c.change(form);
        // Cleared after the change, so that only what Calculate itself reports is compared.
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.message.toStdString();
        EXPECT_EQ(form->EditR->text().isEmpty(), !c.message.isEmpty());
        EXPECT_EQ(form->Memo1->toPlainText().isEmpty(), !c.message.isEmpty());
    }
}

TEST_F(Stand, RowsOfferTheirSizesAndTheGridConductor)
{
    SetFieldText(form->SpinNV, "12");
    pickLayout("ряды");
    EXPECT_TRUE(form->cmbRazmerRyad->isEnabled());
    QStringList items;
    for (int i = 0; i < form->cmbRazmerRyad->count(); ++i) items << form->cmbRazmerRyad->itemText(i);
    // Only sizes with at least two rods each way are offered, so 1x12 and 12x1 are not in the
    // list.
    EXPECT_EQ(items, (QStringList{"2x6", "3x4", "4x3", "6x2"}));
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "2x6");
    // The conductor runs along both directions of the grid. For 2x6 that is 2 lines of 5 gaps and
    // 6 lines of 1 gap, (10 + 6)·3 = 48 m; for 3x4 below it is 3·3 + 4·2 = 17 gaps, 51 m.
    EXPECT_EQ(form->EditDlinaG->text(), "48");
    EXPECT_EQ(form->lblRangeNv->text(), "( 6 .. 300 )");

    form->cmbRazmerRyad->setCurrentText("3x4");
    // QComboBox sends activated only for a choice made by the user, not for setCurrentText, so the
    // signal is sent by hand; 1 is the index of "3x4".
    emit form->cmbRazmerRyad->activated(1);
    EXPECT_EQ(form->EditDlinaG->text(), "51");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The contour rows, count 12 between 10 and 15: Кив 0,58, Киг 0,23; rв 13,33, rг 11,36 of
    // Lг 51; Rв 1,92 and Rг 49,39 give R 1,85 (1,84 from the whole ones).
    EXPECT_EQ(form->EditKIV->text(), "0,58");
    // 13,33 / (12·0,58) = 1,915, kept as 1,92; the conductor likewise gives 11,36 / 0,23 = 49,39.
    EXPECT_EQ(form->EditRV->text(), "1,92");
    EXPECT_EQ(form->EditRG1->text(), "11,36");
    EXPECT_EQ(form->EditKIG->text(), "0,23");
    EXPECT_EQ(form->EditRG->text(), "49,39");
    EXPECT_EQ(form->EditR->text(), "1,85");
    // a is the second number of the size: "3x4" gives a = 4, the same value that a saved
    // calculation keeps in its field A.
    EXPECT_TRUE(form->Memo1->toPlainText().contains("Количество рядов электродов: a = 4 шт."));

    // A prime count cannot stand in rows.
    SetFieldText(form->SpinNV, "13");
    EXPECT_EQ(form->cmbRazmerRyad->count(), 0);
    EXPECT_FALSE(form->btnScore->isEnabled());
    rec.clear();
    // The button is disabled now, so Calculate is called directly: it has to refuse such a count
    // by itself and not rely on the button.
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Заданное количество вертикальных электродов не может быть размещено в виде рядов."});
}

TEST_F(Stand, ContourRaisesTheCountToItsTable)
{
    // 2 is allowed in a single row but lies below the contour's minimum, so choosing the contour
    // has to raise it.
    SetFieldText(form->SpinNV, "2");
    pickLayout("контур");
    EXPECT_EQ(form->SpinNV->value(), form->NvMin());
    EXPECT_EQ(form->NvMin(), 4);  // the smallest N of the contour rows of Kivz
    EXPECT_FALSE(form->cmbRazmerRyad->isEnabled());
    // A closed contour has as many gaps as rods; a row of 4 would have only 3 gaps and give 9 m.
    EXPECT_EQ(form->EditDlinaG->text(), "12");  // 4 · 3
    pickLayout("ряд");
    EXPECT_EQ(form->NvMin(), 2);
}

TEST_F(Stand, CouplingFollowsTheUsersTyping)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->EditRasSt->setText("1");  // by the program: no coupling
    EXPECT_EQ(form->EditDlinaV->text(), "3");
    form->EditRasSt->setText("3");
    // The typed field keeps its value and the other length moves just far enough to bring S/Lв
    // back to the nearer limit: 1 / 3 is below 0,5, so Lв falls to 1 / 0,5 = 2.
    type(form->EditRasSt, "1");
    EXPECT_EQ(form->EditDlinaV->text(), "2");
    // The link works the other way too: 1 / 3 is too small again, and S rises to 3·0,5 = 1,5.
    type(form->EditDlinaV, "3");
    EXPECT_EQ(form->EditRasSt->text(), "1,5");
    // Here the upper limit acts: 30 / 3 = 10 is above 6, so Lв grows to 30 / 6 = 5.
    type(form->EditRasSt, "30");
    EXPECT_EQ(form->EditDlinaV->text(), "5");
}

TEST_F(Stand, SaveOverwritesByNameAndLoadsRowsBack)
{
    SetFieldText(form->SpinNV, "12");
    pickLayout("ряды");
    form->cmbRazmerRyad->setCurrentText("3x4");
    emit form->cmbRazmerRyad->activated(1);
    form->btnScore->click();
    // The answer is queued before the click, because saving asks for the name while the click is
    // being handled.
    rec.queueInput(QString("Заземляющее устройство 1"));
    form->ButtonFrame1->btnSave->click();
    // The same name in another letter case has to find the first record and overwrite it, which
    // leaves one record and not two.
    rec.queueInput(QString("ЗАЗЕМЛЯЮЩЕЕ устройство 1"));
    form->ButtonFrame1->btnSave->click();
    EXPECT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();

    ASSERT_TRUE(HistForm);
    DbTable* t = HistForm->HistoryTable;
    ASSERT_TRUE(t->isActive() || t->open());
    EXPECT_EQ(t->recordCount(), 1);
    EXPECT_EQ(t->value("B").toInt(), 3);
    EXPECT_EQ(t->value("A").toInt(), 4);
    EXPECT_EQ(t->asString("Razm"), "ряды");

    // Load with automatic mode on: one calculation, at the end, and the mode stays on.
    pickLayout("ряд");
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    int results = 0;
    // Counts the changes of EditR to a non-empty text; clearing it adds nothing. It is connected
    // after automatic mode is switched on, so a calculation started by that switch would not be
    // counted.
    QObject::connect(form->EditR, &QLineEdit::textChanged, form, [&results](const QString& t) { results += !t.isEmpty(); });
    // The record is taken from the table's current row before the table is closed, and restore
    // then works from r alone.
    const TStandFrm::Record r = TStandFrm::recordOf(*t);
    t->close();
    form->restore(r);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
    EXPECT_EQ(form->ComboRazm->currentText(), "ряды");
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "3x4");
    EXPECT_EQ(form->EditR->text(), "1,85");
}

TEST_F(Stand, PasteNeedsACopyAndRestoresTheInputs)
{
    EXPECT_FALSE(form->ButtonFrame1->btnPaste->isEnabled());
    form->ButtonFrame1->btnCopy->click();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());
    form->EditDlinaV->setText("5");
    SetFieldText(form->SpinNV, "9");
    form->ButtonFrame1->btnPaste->click();
    EXPECT_EQ(form->EditDlinaV->text(), "3");
    EXPECT_EQ(form->SpinNV->text(), "5");
    // The calculation button isn't clicked in this test, yet the pasted inputs have to end with
    // their result shown.
    EXPECT_EQ(form->EditR->text(), "3,48");

    // A count the layout shown now would not admit comes back whole.
    pickLayout("контур");
    SetFieldText(form->SpinNV, "150");
    form->ButtonFrame1->btnCopy->click();
    pickLayout("ряд");
    EXPECT_EQ(form->SpinNV->text(), "100");
    // Paste has to bring back the layout before the limit is applied to the count: under the row
    // layout 150 would be cut to 100, as the switch above has just done.
    form->ButtonFrame1->btnPaste->click();
    EXPECT_EQ(form->ComboRazm->currentText(), "контур");
    EXPECT_EQ(form->SpinNV->text(), "150");
}

TEST_F(Stand, FittingStepsMeetTheFormsOwnConditions)
{
    FitHost host = form->fitHost();
    host.start();
    // Starting a run turns the coefficient messages off, so that a step without a coefficient
    // doesn't stop the run with a message box.
    EXPECT_FALSE(form->ShowKIMessages);
    // A valid step gives what the form shows.
    FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    EXPECT_DOUBLE_EQ(step.r, 3.48);
    // Steps the calculation would refuse are violations, not results.
    struct Case {
        QString name;
        double value;
    };
    for (const Case& c : {Case{"Длина вертикального электрода, м", 0.01},   // Dв ≥ Lв
                          Case{"Расстояние между вертикальными электродами, м", 1},  // S/Lв < 0,5
                          Case{"Количество вертикальных электродов, шт.", 101}}) {
        // The run is started afresh for each case, so that a step is judged by its own value and
        // not by one set before it.
        host.start();
        host.setValue(c.name, c.value);
        EXPECT_FALSE(host.compute().valid) << c.name.toStdString();
    }
    // At the usual depth of 0,7 two rods would pass, since Lг = 3 is above 4·0,7 = 2,8; at 0,8 the
    // limit is 3,2 and the step is refused.
    form->EditGlub->setText("0,8");  // two electrodes: Lг 3 ≤ 4·To
    host.start();
    host.setValue("Количество вертикальных электродов, шт.", 2);
    EXPECT_FALSE(host.compute().valid);
    // The run's end writes the last values back and turns the coefficient messages on again.
    FitOutcome out;
    // The outcome is marked as violated, so finish has to leave the result empty although it
    // writes the count 2 into its field.
    out.violated = true;
    host.finish(out);
    EXPECT_TRUE(form->ShowKIMessages);
    EXPECT_EQ(form->SpinNV->text(), "2");
    EXPECT_TRUE(form->EditR->text().isEmpty());
}

TEST_F(Stand, SweepsListViolationsAndRunFromTheTopOfTheSoil)
{
    form->frmEU1->EditRtreb->setText("0,1");  // never met: every value is tried
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable grid;
    // Runs while the dialog is shown: it copies the table into grid before closing the dialog, so
    // the checks after the sweep read the copy.
    const auto readAndClose = [&] {
        grid = testsupport::readSweepTable(diag);
        diag->btnClose->click();
    };
    // Has to be set up before SweepParameter, because the dialog appears during that call.
    whenShown(diag, readAndClose);
    form->SweepParameter(form->EditRasSt, true);
    // (18 - 1) / 0,5 + 1 = 35 rows. A fatal check, since the cells below are only worth reading if
    // the rows are there.
    ASSERT_EQ(grid.rowCount(), 35);  // 1 .. 18 by 0,5
    EXPECT_EQ(grid.titles.value(1), "Lв, м");
    // 1 / 3 = 0,33 breaks the ratio, so the result column holds the refusal without its "Ошибка. "
    // and final full stop. The next value, 1,5, gives exactly 0,5 and has a number there.
    EXPECT_EQ(grid.cell(0, 0), "1");
    // S/Lв below 0,5, said as "Расчет" says it.
    EXPECT_EQ(grid.cell(0, 2), "Отношение расстояния между вертикальными электродами к их длине должно быть в пределах от 0,5 до 6");
    EXPECT_EQ(grid.cell(1, 0), "1,5");
    EXPECT_TRUE(num::isNumberText(grid.cell(1, 2))) << grid.cell(1, 2).toStdString();
    EXPECT_EQ(diag->lblItog->text(), "подбор параметра неудачен.");
    EXPECT_TRUE(form->ShowKIMessages);

    // 4 can be reached: the device has 3,48 at 40 Ом м, so a sweep that starts from 70 meets the
    // requirement on its way down.
    form->frmEU1->EditRtreb->setText("4");
    whenShown(diag, readAndClose);
    form->SweepParameter(form->FramePV->EditRo0, true);
    EXPECT_EQ(grid.cell(0, 0), "70");  // the top of the range of глина
    EXPECT_EQ(diag->lblItog->text(), "подбор параметра успешен.");
    // A successful sweep ends at the value that met the requirement and writes it into the field,
    // so the field equals the last row.
    EXPECT_EQ(form->FramePV->EditRo0->text(), grid.cell(grid.rowCount() - 1, 0));
}

TEST_F(Stand, RowsRefuseTheCountSweep)
{
    // 12 can stand in rows, so the refusal below is due to the layout and not to a count that has
    // no size.
    SetFieldText(form->SpinNV, "12");
    pickLayout("ряды");
    form->frmEU1->EditRtreb->setText("4");
    rec.clear();
    form->SweepParameter(form->SpinNVEdit(), false);
    EXPECT_EQ(rec.texts(), QStringList{"Подбор количества вертикальных электродов при их многорядном размещении не допускается."});
}

TEST_F(Stand, MaterialsOpenOnTheConstructionOfThePageShown)
{
    QStringList asked;
    // Takes the dialog's place and notes the construction and size it would have been opened on.
    kithooks::materialsDialog = [&asked](const QString& construct, const QString& size) { asked << construct << size; };
    // Page 1 belongs to the horizontal conductor, so its strip is expected and not the rods'
    // section.
    form->PageControl3->setCurrentIndex(1);
    form->ButtonFrame1->btnMaterial->click();
    // The hook refers to the local list asked, so it must not outlive this test.
    kithooks::materialsDialog = nullptr;
    EXPECT_EQ(asked, (QStringList{"сталь полосовая", "0,04x0,004"}));
    EXPECT_EQ(form->frmSechG->cmbDiam->currentText(), "0,04x0,004");  // chosen again afterwards
}

TEST_F(Stand, SoilsReferenceOpensOnTheSoilOfThePageShown)
{
    QStringList shown;
    // Notes the soil on which the reference table stands at the moment the dialog would open.
    kithooks::soilsDialog = [&shown] { shown << DataModule1->TableUde->asString("Grunt"); };
    // Page 1 is the conductor with its супесь and page 0 the rods with their глина; visiting both
    // shows that the row follows the page and isn't left from the previous opening.
    form->PageControl1->setCurrentIndex(1);
    form->ButtonFrame1->btnGrunt->click();
    form->PageControl1->setCurrentIndex(0);
    form->ButtonFrame1->btnGrunt->click();
    kithooks::soilsDialog = nullptr;
    EXPECT_EQ(shown, (QStringList{"супесь", "глина"}));
    // Both frames come back with their own soils, not the one-layer defaults.
    EXPECT_EQ(form->FramePV->ComboGrunt->currentText(), "глина");
    EXPECT_EQ(form->FramePG->ComboGrunt->currentText(), "супесь");
}

TEST_F(Stand, NormsRecalculateOnlyInAutomaticMode)
{
    // The norms dialog answers with Rтреб 2, below the device's 3,49.
    TfrmEU* eu = form->frmEU1;
    auto& dialog = TfrmEU::NormsDialog();
    const auto previous = dialog;
    // Answers as a user who accepts the dialog after changing one value: every other field is
    // handed back as it stands, so any effect comes from Rтреб alone.
    dialog = [eu](NormsDialogData& d) {
        d.outType = eu->EditTip->text();
        d.outIzo = eu->EditIzo->text();
        d.outUlin = eu->EditUlin->text();
        d.outS = eu->EditS->text();
        d.outP = eu->EditP->text();
        d.outRsu = eu->EditRsu->text();
        d.outRtreb = QStringLiteral("2");
        d.outRdop = eu->rdopText();
        return true;
    };
    eu->chkInclude->setChecked(true);
    form->ButtonFrame1->btnAutoScore->setChecked(false);
    form->btnScore->click();
    const QString before = form->Memo1->toPlainText();
    // Fatal on purpose: if the verdict weren't in the order at this point, the later check that it
    // has gone would prove nothing. It is favourable because 3,48 is below 4.
    ASSERT_TRUE(before.contains("можно использовать")) << before.toStdString();

    // Automatic mode down: the result goes with its order, whose verdict took Rтреб 4 (it stood,
    // "можно использовать" beside Rтреб 2).
    eu->Button4->click();
    EXPECT_EQ(eu->EditRtreb->text(), "2");
    EXPECT_EQ(form->EditR->text(), "");
    EXPECT_FALSE(form->Memo1->toPlainText().contains("можно использовать")) << form->Memo1->toPlainText().toStdString();
    EXPECT_FALSE(form->ButtonFrame1->btnReport->isEnabled());

    form->ButtonFrame1->btnAutoScore->setChecked(true);
    eu->Button4->click();
    dialog = previous;
    EXPECT_EQ(form->EditR->text(), "3,48");
    // The new order is judged by the new requirement: 3,48 is above 2, so the verdict turns round.
    EXPECT_TRUE(form->Memo1->toPlainText().contains("нельзя использовать")) << form->Memo1->toPlainText().toStdString();
}

TEST_F(Stand, BillOfMaterialsChecksItsLengthsFirst)
{
    form->EditRasSt->setText("");
    rec.clear();
    // The bill of materials has to stop at the empty spacing with the same message that Calculate
    // gives for it.
    form->ButtonFrame1->btnSpecifikation->click();
    EXPECT_EQ(rec.texts(), QStringList{"Введите значение расстояния между вертикальными электродами."});
}

TEST_F(Stand, SiblingsGreyWhileShownAndHoldTheHostOpen)
{
    TStandFmD* sibling = nullptr;
    // The factory keeps the pointer of the form it creates, so the test can look at the sibling
    // that the menu item opens.
    app::bindForm("TStandFmD", [&sibling] { return sibling = new TStandFmD; });
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    QAction* item = menu->findChild<QAction*>("popStandFmD");
    ASSERT_TRUE(item);
    // The popup handler is called directly: it sets which items are visible and enabled, so the
    // menu need not be opened. It is called again below to refresh the item once the sibling
    // shows.
    form->ButtonFrame1PopupMenuScorePopup(menu);
    ASSERT_TRUE(item->isVisible());
    item->trigger();
    ASSERT_TRUE(sibling);
    EXPECT_TRUE(sibling->isVisible());
    EXPECT_FALSE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    form->ButtonFrame1PopupMenuScorePopup(menu);
    EXPECT_FALSE(item->isEnabled());
    // The host stays open while the sibling shows.
    rec.clear();
    // close is only a request here: the form refuses it, stays visible and explains why in one
    // message.
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Стандартное заземляющее устройство\" "
                                       "возможно только после закрытия всех расчетных диалогов, вызванных из него."});
    sibling->close();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    // Comes last, since sibling is still read just above.
    app::destroyForms();
}

TEST_F(Stand, OpenedAsASiblingItClosesAtOnce)
{
    // A disabled btnShodScore marks a form opened from another one, the state the sibling has in
    // the test before; such a form closes without a message.
    form->ButtonFrame1->btnShodScore->setEnabled(false);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(rec.boxes().empty());
}


// The depth of the rods' middle is written to 15 digits before and after "Расчет" and in the
// order: 0,8 + 5,1 / 2 is "3,35", not the "3,3499999999999996" of its binary sum.
TEST_F(Stand, TheRodsDepthIsWrittenToFifteenDigits)
{
    type(form->EditGlub, "0,8");
    type(form->EditDlinaV, "5,1");
    EXPECT_EQ(form->EditRas->text(), "3,35");
    rec.clear();
    // The inputs pass every check: 3 / 5,1 = 0,59 lies within 0,5 .. 6 and Lг = 12 is above 4·0,8
    // = 3,2.
    form->Calculate(true);
    ASSERT_FALSE(form->EditR->text().isEmpty()) << rec.texts().join(u'|').toStdString();
    EXPECT_EQ(form->EditRas->text(), "3,35");
    const QString order = form->Memo1->toPlainText();
    EXPECT_TRUE(order.contains(QStringLiteral("=0,8+5,1 / 2 = 3,35 м."))) << order.toStdString();
}

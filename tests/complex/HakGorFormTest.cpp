/*
 * Drives a horizontal electrode calculation form through its own widgets and compares what it then
 * shows: result fields, message boxes, report texts, drawings and database rows. The fixture gives
 * a form with two soil layers already in the grid, and a test changes fields or layers, clicks the
 * calculation and reads the texts back, with decimal commas. Messages collect in rec, so a test
 * that has already provoked some clears it before it expects an exact list. Dialogs block their
 * caller, so the handler that reads and closes one is queued with onNextModal before the call that
 * opens it. Several tests alter the database by SQL once the form is up, to set limits or remove
 * table rows.
 */
#include "HakelFixture.h"
#include "DataUnit.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "DlgCommon.h"
#include "Formula.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "HakGorU.h"
#include "HakVertU.h"
#include "HistGlubU.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "SechFrame.h"
#include "SelKontU.h"
#include "SpecUnit.h"
#include "UViewShem.h"
#include "btnFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using layers::LayerRow;

namespace {

// The form on the shipped database with the first product code (L 3, D 0,054, T 0,5), fill of
// 20 Ом м and loam of 100 Ом м 2 m thick over sand of 300 Ом м 20 m thick; two electrodes in a
// row 6,6 m apart.
class HakGorForm : public HakelFixture<THakGorF> {
protected:
    // The base SetUp runs first, since the lines after it already use form. The layers go in
    // through the Add button, so loam becomes row 1 and sand row 2. The final clear drops messages
    // recorded during this preparation; without it they would count in tests that expect an empty
    // or exact list.
    void SetUp() override
    {
        HakelFixture<THakGorF>::SetUp();
        setSoil(form->pFrameNap, form->pFrameNap->ComboGrunt->itemText(0), "20");
        addLayer("суглинок", "100", "1", "2");
        addLayer("песок", "300", "1", "20");
        rec.clear();
    }
    // Adds a layer by way of the grid's Add button, with layerDialog replaced by a function that
    // hands back the prepared row. The resistivity in the fourth column is worked out here as ro0
    // times k, rounded to 5 places: "50" and "2" give "100". The replacement stays installed after
    // the click.
    void addLayer(const char* soil, const char* ro0, const char* k, const char* h)
    {
        const QString ro = num::general(num::round(num::parseOr(ro0, 0) * num::parseOr(k, 0), 5));
        const LayerRow row{QString::fromUtf8(soil), ro0, k, ro, QString::fromUtf8(h), {}, {}};
        form->LayerGrid1->layerDialog = [row] { return std::optional<LayerRow>(row); };
        form->LayerGrid1->btnAdd->click();
    }
    // Swaps all rows at once without the Add, Insert and Delete buttons, then asks for the
    // reduction itself. The automatic mode button's state is passed along because it decides
    // whether layers that are too thin get thickened.
    void setLayers(const layers::LayerRows& rows)
    {
        form->LayerGrid1->setRows(rows);
        form->ReduceToTwoLayerModel(form->ButtonFrame1->btnAutoScore->isChecked());
    }
    // The coefficient is 1, so the same text serves as the given and the resulting resistivity. A
    // row with another coefficient has to be written out in full.
    static LayerRow layer(const char* ro, const char* h)
    {
        return {QStringLiteral("суглинок"), ro, "1", ro, QString::fromUtf8(h), {}, {}};
    }
};

}  // namespace

// The limits shown follow from the values beside them. S runs from 2,2·3 = 6,6 to 6·3 = 18, and L
// from 6,6/6 = 1,1 to 6,6/2,2 = 3. To may reach T = 0,5, and Da may reach 2·T = 1. La is 3 +
// 2·0,15 = 3,3, and two electrodes make one spacing, so Lg is 6,6.
TEST_F(HakGorForm, TheCodeFillsTheElectrodeAndTheCalculationShowsItsLine)
{
    EXPECT_EQ(form->cmbShifrElektrod->currentText(), "ЭЛ-Г-N54-3");
    EXPECT_EQ(form->EditMaterialElektrod->text(), "сталь нержавеющая");
    EXPECT_EQ(form->EditDe->text(), "0,054");
    EXPECT_EQ(form->EditLe->text(), "3");
    EXPECT_EQ(form->EditGlub->text(), "0,5");
    EXPECT_EQ(form->EditLa->text(), "3,3");
    EXPECT_EQ(form->EditLg->text(), "6,6");
    EXPECT_EQ(form->lblRangeLe->text(), "(1,1 .. 3)");
    EXPECT_EQ(form->lblRangeS->text(), "(6,6 .. 18)");
    EXPECT_EQ(form->lblRangeNe->text(), "(2 .. 100)");
    EXPECT_EQ(form->lblRangeTo->text(), "(0 .. 0,5)");
    EXPECT_EQ(form->lblRangeDa->text(), "(0,15 .. 1)");

    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // One layer deeper than Hрасч = 0,3·3 + 0,5: the model is that layer.
    EXPECT_EQ(form->EditHe1->text(), "1,4");
    EXPECT_EQ(form->EditHe2->text(), "0");
    EXPECT_EQ(form->EditPe1_Pe2->text(), "1");
    EXPECT_EQ(form->EditPe->text(), "100");
    // R from r as shown: 5,08/(2·0,93).
    EXPECT_EQ(form->EditRe1->text(), "5,08");
    EXPECT_EQ(form->EditKi->text(), "0,93");
    EXPECT_EQ(form->EditVS1->text(), "2,73");
    // By hand: the factor 20/(2·3,142·3,3) is about 0,964 and the bracket 3,784 + 1,275 + 0,204
    // about 5,264. Their product is the 5,08 of EditRe1, and dividing it by 1,86 gives 2,73.
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 0,2*100 / (2*3,142*3,3) * [Ln(2*3,3/0,15)+Ln((3,3+Корень(3,3*3,3+16*0,5*0,5))/(4*0,5))+20/100*Ln(0,15/0,054)] / "
              "(2*0,93) = 2,73 Ом");

    // The divisor L: L once after "2*3,14*", La elsewhere; r in the ratio La/L.
    form->cmbFormula->setCurrentIndex(0);
    form->btnScore->click();
    // The digits of π depend on the result's text through num::pi, so the expected start is built
    // after the click and cannot be a fixed string.
    EXPECT_TRUE(form->EditRaschet->text().startsWith("R = 0,2*100 / (2*" + num::pi(form->EditVS1->text()) + "*3) * [Ln(2*3,3/0,15)"));
    // r divided by L, to 2 decimals; R from it: 5,58/(2·0,93).
    EXPECT_EQ(form->EditRe1->text(), "5,58");
    // 5,58/1,86 is exactly 3, and the field shows it without trailing zeros.
    EXPECT_EQ(form->EditVS1->text(), "3");
}

TEST_F(HakGorForm, ChecksInTheirOrder)
{
    // Each value sits just past its limit: 18,01/3 is a little over 6, and 1,1/2 = 0,55 exceeds T
    // = 0,5. The diameter 0,054 equals the electrode's own and is also below 0,15, so its message
    // shows that the comparison with the electrode comes before the fixed minimum. 0,149 passes
    // the first of these and meets the second.
    expectCheckMessages({{form->EditRasE, "18,01",
                          "Ошибка. Отношение расстояния между горизонтальными электродами к их длине должно быть в пределах от "
                          "2,2 до 6."},
                         {form->EditDa, "0,054",
                          "Ошибка. Диаметр наполнителя горизонтального электрода должен быть больше диаметра электрода."},
                         {form->EditDa, "0,149", "Ошибка. Диаметр наполнителя горизонтального электрода должен быть не менее 0,15 м."},
                         {form->EditDa, "1,1",
                          "Ошибка. Радиус наполнителя горизонтального электрода не должен превышать глубину заложения "
                          "электрода."},
                         {form->EditC, "0", "Значение коэффициента солевой обработки должно быть больше 0."}},
                        {form->EditRe1, form->EditKi, form->EditRaschet});
    // Both limits belong to the allowed range: 6,6/3 = 2,2 and 18/3 = 6 must calculate without a
    // message, so rounding in the division must not push them outside.
    for (const char* s : {"6,6", "18"}) {
        type(form->EditRasE, s);
        rec.clear();
        form->btnScore->click();
        EXPECT_TRUE(rec.boxes().empty()) << s << messages();
    }
    type(form->EditDa, "1");  // Da/2 = T
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
}

TEST_F(HakGorForm, ThinLayersWaitForTheThickeningOrAutomaticMode)
{
    // The total of 0,6 + 0,4 = 1 m falls short of the 1,4 m the model needs. The grid says so at
    // once, but the message box waits for the calculation, which then leaves the result empty and
    // the layers untouched.
    setLayers({layer("100", "0,6"), layer("50", "0,4")});
    EXPECT_EQ(form->LayerGrid1->lblPrim->text(), layers::insufficientText());
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{hakgor::NoModelMessage()});
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->LayerGrid1->cell(2, 4), "0,4");

    // The thickening makes the total equal to Hрасч = 1,4.
    form->LayerGrid1->btnIncH->click();
    // The last layer takes the whole shortage: 1,4 − 0,6 = 0,8.
    EXPECT_EQ(form->LayerGrid1->cell(2, 4), "0,8");
    EXPECT_EQ(form->LayerGrid1->EditSH->text(), "1,4");
    EXPECT_EQ(form->LayerGrid1->lblPrim->text(), layers::sufficientText());
    EXPECT_EQ(form->EditHe1->text(), "0,6");
    EXPECT_EQ(form->EditPe1_Pe2->text(), "2");
    // (H1э − T)/L = (0,6 − 0,5)/3 = 0,03333.
    EXPECT_EQ(form->EditH_T_L->text(), "0,03333");

    // Automatic mode thickens as well.
    setLayers({layer("100", "0,6"), layer("50", "0,4")});
    // This click both switches the mode on and calculates: the result is expected filled with no
    // click on btnScore in between.
    form->ButtonFrame1->btnAutoScore->click();
    EXPECT_EQ(form->LayerGrid1->cell(2, 4), "0,8");
    EXPECT_FALSE(form->EditVS1->text().isEmpty()) << messages();
}

TEST_F(HakGorForm, TheConductorDepthMovesOnlyTheMinima)
{
    // The boundary at 0,55 m lies between the two conductor depths used here. At To = 0,5 the
    // conductor still touches the 100 Ом м layer; at 0,6 it is wholly in the 300 Ом м one, so the
    // minima jump. The electrode stays at T = 0,5, so its model and R must not move.
    setLayers({layer("100", "0,55"), layer("300", "20")});
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    const QString r = form->EditVS1->text(), he1 = form->EditHe1->text();
    EXPECT_EQ(form->LayerGrid1->EditRoMin->text(), "100");
    type(form->EditTo, "0,6");
    EXPECT_EQ(form->LayerGrid1->EditRoMin->text(), "300");
    EXPECT_EQ(form->LayerGrid1->EditRoMin0->text(), "300");
    EXPECT_EQ(form->EditVS1->text(), r);
    EXPECT_EQ(form->EditHe1->text(), he1);
}

TEST_F(HakGorForm, TheLinkButtonRecalculatesTheDepthOrHandsTheFocusBack)
{
    // The focus moves only in the active window.
    form->activateWindow();
    // An assertion and not an expectation, because the hasFocus checks below mean nothing in a
    // window that is not active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->ButtonFrame1->btnAutoScore->setChecked(false);
    // setChecked does not emit clicked, so the handler of the click is called by hand to let the
    // form take up the new mode.
    form->ButtonFrame1btnAutoScoreClick();
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << messages();

    // Another field keeps its focus and the result; a number it cannot read is refused on the way.
    form->EditC->setFocus();
    form->ButtonFrame1->btnLinkParam->click();
    EXPECT_TRUE(form->EditC->hasFocus());
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
    form->ButtonFrame1->btnLinkParam->click();
    // setText does not emit editingFinished, as leaving the field would. The single message
    // expected next is the one that the link button's click brings up.
    form->EditC->setText("0,2x");
    form->ButtonFrame1->btnLinkParam->click();
    EXPECT_EQ(rec.texts(), QStringList{"\"0,2x\" - некорректное значение для числового параметра."});
    EXPECT_TRUE(form->EditC->hasFocus());
    // A readable number goes back before the next click, or the same refusal would appear again
    // and the calculation below would stop on it.
    form->EditC->setText("0,2");
    form->ButtonFrame1->btnLinkParam->click();

    // On the depth the button runs the depth's change: without automatic mode the result goes.
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty());
    form->EditGlub->setFocus();
    form->ButtonFrame1->btnLinkParam->click();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->EditGlub->hasFocus());
}

TEST_F(HakGorForm, PlacementBoundsAndRowSizes)
{
    // With these parameters a grid must have at least three electrodes along both sides, and the
    // smallest number for rows is set to 6. Both are changed after the form exists, so the form
    // has to take them up when the placement or the count changes.
    ASSERT_TRUE(db::exec("UPDATE params SET AllowTwoRyad = 0, MinNvManyRyad = 6"));
    form->SpinNe->setValue(3);
    placement(1);
    // The new placement starts at 4, so a count of 3 is raised to its lower limit. Going back to
    // the single row does the opposite below: 150 is cut to that placement's 100.
    EXPECT_EQ(form->SpinNe->value(), 4);
    EXPECT_EQ(form->lblRangeNe->text(), "(4 .. 300)");
    form->SpinNe->setValue(150);
    placement(0);
    EXPECT_EQ(form->SpinNe->value(), 100);
    placement(2);
    form->SpinNe->setValue(12);
    QStringList items;
    for (int i = 0; i < form->cmbRazmerRyad->count(); ++i) items << form->cmbRazmerRyad->itemText(i);
    // 12 also splits into 2x6 and 6x2, which are left out because AllowTwoRyad is 0.
    EXPECT_EQ(items, (QStringList{"3x4", "4x3"}));
    // The length covers the sides of all cells: three rows of four have 3·3 = 9 spacings along the
    // rows and 2·4 = 8 across, 17 together, and 17·6,6 = 112,2.
    EXPECT_EQ(form->EditLg->text(), "112,2");  // 17·S
    // 7 is prime and has no split into rows, so the size list empties and the calculation is
    // switched off. Copying goes through its handler directly and must explain the refusal.
    form->SpinNe->setValue(7);
    EXPECT_EQ(form->cmbRazmerRyad->count(), 0);
    EXPECT_FALSE(form->btnScore->isEnabled());
    rec.clear();
    form->ButtonFrame1btnCopyClick();
    EXPECT_EQ(rec.texts(), QStringList{hakgor::RowsMessage()});

    // Leaving the count outside its limits.
    placement(0);
    // The count is emptied through the spin box's inner line edit, since setValue can only put a
    // number there.
    form->SpinNe->findChild<QLineEdit*>()->setText("");
    rec.clear();
    EXPECT_FALSE(form->SpinNeExit());
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Ввод значения обязателен."});
}

TEST_F(HakGorForm, LayerGridActions)
{
    // Insert on row 1 of a three-layer grid puts the new layer on top; marks move with the rows.
    addLayer("глина", "50", "1", "5");
    // LayerGrid1 numbers its layers from 1, so this marks the sand. Inserting above moves it to
    // row 3, where the star in column 6 is expected.
    form->LayerGrid1->setCurrentRow(2);
    form->LayerGrid1->btnLink->click();
    form->LayerGrid1->setCurrentRow(1);
    form->LayerGrid1->layerDialog = [] { return std::optional<LayerRow>(LayerRow{"торф", "20", "1", "20", "1", {}, {}}); };
    form->LayerGrid1->btnInsert->click();
    ASSERT_EQ(form->LayerGrid1->layerCount(), 4);
    EXPECT_EQ(form->LayerGrid1->cell(1, 0), "торф");
    EXPECT_EQ(form->LayerGrid1->cell(3, 6), "*");
    // The texts of both labels are joined, so the check covers the two possible places of the star
    // at once: no star while a layer is marked, exactly one when none is.
    EXPECT_EQ(form->lblSinhrPe1->text() + form->lblSinhrPe->text(), "");
    // Marking the marked row again clears the mark; the star goes beside the model.
    form->LayerGrid1->setCurrentRow(3);
    form->LayerGrid1->btnLink->click();
    // A linked row of 0 means no mark, which is free for that use because layers count from 1.
    EXPECT_EQ(form->LayerGrid1->linkedRow(), 0);
    EXPECT_EQ(form->lblSinhrPe1->text() + form->lblSinhrPe->text(), "*");
    // Up on the first row changes nothing.
    form->LayerGrid1->setCurrentRow(1);
    EXPECT_FALSE(form->LayerGrid1->btnUp->isEnabled());
    // Deleting down to nothing: the empty text and all constructions.
    for (int i = 0; i < 4; ++i) form->LayerGrid1->btnDelete->click();
    EXPECT_FALSE(form->LayerGrid1->hasLayers());
    EXPECT_EQ(form->LayerGrid1->lblPrim->text(), layers::emptyGridText());
    EXPECT_EQ(form->frmSech1->GetListMode(), 0);
    EXPECT_FALSE(form->LayerGrid1->btnDelete->isEnabled());
    EXPECT_TRUE(form->LayerGrid1->btnAdd->isEnabled());
    EXPECT_FALSE(form->btnScore->isEnabled());
}

TEST_F(HakGorForm, MissingCoefficientsGiveTheLookupMessageAndNoResult)
{
    ASSERT_TRUE(db::exec("DELETE FROM Kivz WHERE Razm = 'ряд'"));
    form->btnScore->click();
    // The size is asserted before the first text is read, so a calculation without a message fails
    // here and does not index an empty list.
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("Kivz")) << messages();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditKi->text(), "");
}

TEST_F(HakGorForm, AMissingRatioCellGivesTheLookupMessage)
{
    // ρ1э/ρ2э = 100/300 and (H1э − T)/L = 0,03333: one corner of its cell deleted.
    setLayers({layer("100", "0,6"), layer("300", "20")});
    // The first calculation proves that the cell is complete before one corner goes, so the later
    // message can only come from the deletion. It also fills the fields that must be empty
    // afterwards.
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // 100/300 = 0,333 and 0,03333 lie just above 0.3 and 0.03, so this row is the lower corner for
    // both values. The second click must notice its absence, which means the coefficients may not
    // be kept from the first calculation.
    ASSERT_TRUE(db::exec("DELETE FROM gor_2land1 WHERE P1_P2 = 0.3 AND H_T_Lv = 0.03"));
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("gor_2land1")) << messages();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditPe->text(), "");
}

TEST_F(HakGorForm, SaveOverwritesInAnotherCaseAndLoadAndPasteKeepTheRowSize)
{
    addLayer("глина", "50", "2", "10");
    QString r;
    // A fatal assertion inside a helper returns only from the helper, so this wrapper is needed to
    // end the test as well.
    ASSERT_NO_FATAL_FAILURE(saveTwelveInRows(form->SpinNe, r));
    // Answers the prompt for a name with capitals. The count of 1 that follows requires names to
    // match whatever their case, so the second save replaces the first record and adds none.
    rec.queueInput(QString("ЭЛЕКТРОДЫ"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap0 WHERE Tip = 801").toInt(), 1);
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 801");
    // The row size 4x3 is stored as two numbers, A and B, in that order; swapped, it would come
    // back as the other split, 3x4.
    EXPECT_EQ(db::scalar("SELECT A FROM DGlubNap0 WHERE Kod = ?", {kod}).toInt(), 4);
    EXPECT_EQ(db::scalar("SELECT B FROM DGlubNap0 WHERE Kod = ?", {kod}).toInt(), 3);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM DGlubNap0 WHERE Kod = ?", {kod}).toDouble(), 0.5);
    // The layers are kept apart, one row per layer, tied to their record by Kod0. An overwrite
    // that left the old layers behind would give more than 3.
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}).toInt(), 3);
    // The copy is taken here and pasted only at the end of the test, so it has to survive the
    // wiping and the loading in between.
    form->ButtonFrame1btnCopyClick();

    // Every input compared after loading is first given another value, so a match can only come
    // from the record.
    setLayers({});
    placement(0);
    form->SpinNe->setValue(5);
    type(form->EditC, "0,3");
    QStringList titles;
    onNextModal([&] {
        for (const dlg::Column& c : dlg::columns(HistGlubF->DBGrid1)) titles << c.title;
        HistGlubF->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_TRUE(titles.contains("Шифр ГЭ")) << titles.join('|').toStdString();
    EXPECT_EQ(form->ComboRazm->currentText(), "ряды");
    EXPECT_EQ(form->SpinNe->value(), 12);
    // The list of sizes depends on the count, so 4x3 can be chosen only once 12 is in place.
    // Loading has to restore the placement, then the count, then the size; the same holds for
    // pasting.
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "4x3");
    EXPECT_EQ(form->EditC->text(), "0,2");
    EXPECT_EQ(form->LayerGrid1->layerCount(), 3);
    EXPECT_EQ(form->LayerGrid1->cell(3, 3), "100");
    EXPECT_EQ(form->EditVS1->text(), r);

    setLayers({});
    placement(1);
    form->SpinNe->setValue(8);
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "4x3");
    EXPECT_EQ(form->LayerGrid1->layerCount(), 3);
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(HakGorForm, FittingAndSweeps)
{
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // An empty Rтреб vetoes the popup, so no sweep starts.
    form->frmEU1->EditRtreb->setText("");
    form->setPopupSource(form->EditRasE);
    // The handler's false answer is what stops the popup from opening.
    EXPECT_FALSE(form->PopupMenu1Popup());
    EXPECT_EQ(rec.texts().size(), 1);

    // The spacing from 2,2·L up until R meets Rтреб.
    form->frmEU1->EditRtreb->setText("1000");
    rec.clear();
    fitInDialog(form, "Расстояние между горизонтальными электродами, м");
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    // At 6,6 m R is 2,73, far below the 1000 asked for, so the first step already satisfies the
    // fitting.
    EXPECT_EQ(form->EditRasE->text(), "6,6");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());

    // A missing utilisation coefficient violates every step: the fitting fails once and leaves
    // the form as it was.
    ASSERT_TRUE(db::exec("DELETE FROM Kivz WHERE Razm = 'ряд'"));
    fitInDialog(form, "Расстояние между горизонтальными электродами, м");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен. Ни одно из проверенных сочетаний"))
        << rec.texts()[0].toStdString();
    // ...and says which rows the table lacks.
    EXPECT_TRUE(rec.texts()[0].contains("чаще всего: в таблице коэффициентов \"Kivz.DB\" нет ячейки для Размещение = ряд"))
        << rec.texts()[0].toStdString();
    // The result from before the failed fitting is back, although the coefficients it was made
    // with are gone from the table.
    EXPECT_EQ(form->EditVS1->text(), "2,73");

    // The sweep with its table: every step refused, each row naming the table and what it lacks.
    rec.clear();
    QStringList rows;
    QString itog;
    // The rows and the summary are copied out while the dialog is open, and reject then lets
    // SweepFrom return. The flag true asks for this table; with false the sweep runs without a
    // dialog, so no handler is queued for it.
    onNextModal([&] {
        TDiagForm* diag = DiagForm();
        rows = testsupport::readSweepTable(diag).column(1);
        itog = diag->lblItog->text();
        diag->reject();
    });
    form->SweepFrom(form->EditRasE, true);
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows) EXPECT_EQ(row, "Kivz.DB: в таблице нет строк Размещение = ряд");
    EXPECT_EQ(itog, "подбор параметра неудачен.");
}

TEST_F(HakGorForm, ALayerSweepLeavesItsValueInTheGrid)
{
    form->btnScore->click();
    form->frmSech1->btnAllMat->click();
    // The target of 2 lies below the present 2,73, so the resistivity of the upper layer has to
    // come down from 100.
    form->frmEU1->EditRtreb->setText("2");
    QTableWidget* grid = form->LayerGrid1->StringGrid1;
    form->LayerGrid1->setCurrentRow(1);
    // The inner table counts rows from 0, so its row 0 is the layer that LayerGrid1 calls 1.
    // Column 1, the given resistivity, is the value that the sweep will vary.
    grid->setCurrentCell(0, 1);
    form->setPopupSource(grid);
    ASSERT_TRUE(form->PopupMenu1Popup()) << messages();
    form->SweepFrom(grid, false);
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    // The fallback of 1e9 makes an empty or unreadable result fail, and the small margin allows
    // for floating-point comparison at the target.
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 1e9), 2.00001);
    // The coefficient of this layer is 1, so the given and the resulting resistivity must be equal
    // again: the sweep has to write both columns, not just the one it varies.
    EXPECT_EQ(form->LayerGrid1->cell(1, 1), form->LayerGrid1->cell(1, 3));
    EXPECT_LT(num::parseOr(form->LayerGrid1->cell(1, 1), 0), 100);
    // The count of "ряды" is not swept.
    ASSERT_TRUE(db::exec("UPDATE params SET MinNvManyRyad = 6"));
    placement(2);
    form->SpinNe->setValue(12);
    rec.clear();
    form->SweepFrom(form->SpinNe, false);
    EXPECT_EQ(rec.texts(), QStringList{"Подбор количества горизонтальных электродов при размещении их в виде рядов не допускается."});
}

// Both reports share their texts; the formulas are runs in one and pictures in the other.
TEST_F(HakGorForm, TheReportsTellTheReductionAndBothFormulas)
{
    // The first two layers form the upper one of the model: H1Э = 0,3 + 0,6 = 0,9 m and ρ1Э =
    // 0,9/(0,3/100 + 0,6/50) = 60 Ом м. The other two are left for the lower one, so the report
    // has something to tell about both.
    setLayers({layer("100", "0,3"), layer("50", "0,6"), layer("200", "0,2"), layer("300", "20")});
    for (int formula : {0, 1}) {
        form->cmbFormula->setCurrentIndex(formula);
        form->btnScore->click();
        ASSERT_TRUE(rec.boxes().empty()) << messages();
        // The numbers are read from the form, so the reports are held to the same rounding the
        // user sees and not to a fresh calculation.
        const QString r1 = PartText(form->EditRe1), ki = form->EditKi->text(), r = form->EditVS1->text();
        for (bool pictures : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(formula).arg(pictures).toStdString());
            const QString text = report(pictures);
            EXPECT_TRUE(text.startsWith("Горизонтальные электролитические электроды компании \"Хакель Рос\" в многослойной "
                                        "земле.\n"));
            EXPECT_TRUE(text.contains("Сопротивление растеканию горизонтального проводника в расчете не учитывается."));
            EXPECT_TRUE(text.contains("- длина наполнителя электрода: Lа = L+2*dL = 3+2*0,15 = 3,3 м;"));
            EXPECT_TRUE(text.contains("толщина слоя Н1 = 0,3 м; \n- 2-й слой"));
            EXPECT_TRUE(text.contains("- расчетное удельное сопротивление грунта-наполнителя: ρН = ρH_0 = 20 Ом м.\n\n"
                                      "Приведение многослойного грунта к двухслойной модели.\n"
                                      "Расчетная глубина двухслойной модели земли:\nHрасч. = 0,3*L+T, м, но не более 10 м;\n"
                                      "Hрасч. = 0,3*3+0,5 = 1,4 м.\n"));
            EXPECT_TRUE(text.contains("H1Э = H1+H2, м;\nH1Э = 0,3+0,6 = 0,9 м.\n"));
            // The comparison with !pictures checks both reports at once: the formula must be
            // present as text in one and absent from the text of the other.
            EXPECT_EQ(text.contains("ρ1Э = H1Э / (H1/ρ1 + H2/ρ2), Ом м;"), !pictures);
            EXPECT_TRUE(text.contains(pictures ? "Относительная глубина заложения горизонтального заземлителя:"
                                               : "Относительная глубина заложения горизонтального электрода:"));
            EXPECT_EQ(text.contains(formula == 0 ? "r = (C*ρЭ) / (2*П*L) * [" : "r = (C*ρЭ) / (2*П*La) * ["), !pictures);
            EXPECT_EQ(text.contains("R = " + r1 + " / (2*" + ki + ") = " + r + " Ом."), !pictures);
            // The arguments are the number of electrodes, 2, and the ratio S/L = 6,6/3 = 2,2.
            EXPECT_TRUE(text.contains("η = F(2; 2,2) = " + ki + "."));
            // The device's picture, then ρ1э, ρ2э, r and R: the formula and its numbers each.
            EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), pictures ? 9 : 1);
        }
    }
    // A coefficient written "1,0" is no unit coefficient: the product line is written.
    type(form->pFrameNap->EditPKV, "1,0");
    form->btnScore->click();
    EXPECT_TRUE(report(false).contains("- поправочный коэффициент грунта-наполнителя: Kпн = 1,0;"));
}

TEST_F(HakGorForm, TheSchemeChecksTheDepthsAndDrawsEveryPlacement)
{
    TViewShemF& viewer = TViewShemF::instance();
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // To = T passes; To below T is refused before anything is drawn.
    type(form->EditTo, "0,6");
    form->btnScore->click();
    rec.clear();
    form->ButtonFrame1->btnViewSchema->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Глубина заложения горизонтального электрода не может быть меньше глубины "
                                       "заложения горизонтального проводника."});
    type(form->EditTo, "0,5");
    form->btnScore->click();
    rec.clear();
    for (int n : {2, 3, 40}) {
        form->SpinNe->setValue(n);
        form->btnScore->click();
        QImage main, left, top;
        // The drawings are copied while the viewer is open, because one shared viewer serves every
        // pass of the loop. Starting from null images, a view that was not drawn shows up in the
        // check below.
        onNextModal([&] {
            main = viewer.view(viewer.ImageMainVid);
            left = viewer.view(viewer.ImageVidSleva);
            top = viewer.view(viewer.ImageVidSverhu);
            viewer.reject();
        });
        form->ButtonFrame1->btnViewSchema->click();
        EXPECT_FALSE(main.isNull() || left.isNull() || top.isNull()) << n;
    }
    EXPECT_EQ(viewer.MemoTip->toPlainText(), "Горизонтальные электролитические электроды Hakel (2-слойная модель).");

    ASSERT_TRUE(db::exec("UPDATE params SET MinNvManyRyad = 6"));
    placement(2);
    form->SpinNe->setValue(12);
    form->btnScore->click();
    onNextModal([&] { viewer.reject(); });
    form->ButtonFrame1->btnViewSchema->click();
    EXPECT_FALSE(viewer.view(viewer.ImageVidSverhu).isNull());

    placement(1);
    form->SpinNe->setValue(12);
    form->btnScore->click();
    for (const char* shape : {"прямоугольник", "треугольник", "трапеция"}) {
        SCOPED_TRACE(shape);
        // fiveOffered starts as true so that the check after the click fails if the selection
        // dialog never opened and its handler never ran.
        bool picked = false, fiveOffered = true;
        onNextModal([&] {
            TSelKontF* picker = SelKontF();
            fiveOffered = picker->chkFiveUgol->isEnabled() || picker->chkFiveUgol->isChecked();
            picker->btnRefreshClick();
            // SelKontList is a flat list with seven strings to a contour, the shape's name first,
            // so entry i starts at i·7.
            for (int i = 0; i * 7 < SelKontList.size(); ++i)
                if (SelKontList[i * 7] == QString::fromUtf8(shape)) {
                    const QRect r = picker->KontView->thumbnailRect(i);
                    // A null rectangle means there is no thumbnail to click for this entry, so the
                    // search goes on to the next one of the same shape.
                    if (r.isNull()) continue;
                    QTest::mouseClick(picker->KontView, Qt::LeftButton, {}, r.center());
                    picked = true;
                    break;
                }
            if (picked) picker->btnOK->click();
            else picker->reject();
            // The viewer opens only after a contour was accepted. Its handler is queued from
            // within this one, and only then, because a leftover handler would catch some later
            // dialog.
            if (picked) onNextModal([&] { viewer.reject(); });
        });
        form->ButtonFrame1->btnViewSchema->click();
        EXPECT_FALSE(fiveOffered);
        if (!picked) continue;
        EXPECT_FALSE(viewer.view(viewer.ImageVidSleva).isNull());
        EXPECT_FALSE(viewer.view(viewer.ImageVidSverhu).isNull());
    }
    // After the dialog the pentagon and hexagon boxes are offered again, unchecked.
    EXPECT_TRUE(SelKontF()->chkFiveUgol->isEnabled());
    EXPECT_FALSE(SelKontF()->chkSixUgol->isChecked());
    EXPECT_TRUE(rec.boxes().empty()) << messages();
}

TEST_F(HakGorForm, AGoneProductIsNamedByTheNameItHadLast)
{
    expectGoneProductNamed(DataModule1->tblHakGor, {form->LayerGrid1});
}

TEST_F(HakGorForm, TheBillAndTheSiblings)
{
    form->SpinNe->setValue(10);
    QStringList first;
    onNextModal([&] {
        // The cells are read before reject, while the bill is still on show. The price comes out
        // as 17,3·10 = 173, and the name gives the sizes in millimetres: 3 m as 3000 and 0,054 m
        // as 54.
        for (int c = 0; c < 6; ++c) first << SpecForm()->StringGrid1->item(0, c)->text();
        SpecForm()->reject();
    });
    form->ButtonFrame1btnSpecifikationClick();
    EXPECT_EQ(first, (QStringList{"1", "Горизонтальный электролитический электрод ЭЛ-Г-N54-3 (сталь нержавеющая; L = 3000 мм; "
                                       "d = 54 мм)",
                                  "шт.", "17,3", "10", "173"}));

    // The formula pictures of the methods reference.
    for (const char* name : {"DrawFormulaPe1", "DrawFormulaPe2ByResistivity", "DrawFormulaPe2ByConductivity", "DrawFormulaRe1",
                             "DrawFormulaR"}) {
        // Drawers are found by a text key made of the form's class name and the method's name, so
        // renaming either one without the registration breaks the lookup at run time and not at
        // compile time.
        const app::FormulaDrawer drawer = app::drawer(QStringLiteral("THakGorF.") + QString::fromLatin1(name));
        ASSERT_TRUE(drawer) << name;
        // The bitmap starts 1000 wide, so a final width between 60 and 1000 shows that the drawer
        // fitted it to the formula.
        draw::Bitmap bm = NewFormulaBitmap(1000, 5);
        drawer(bm, 1);
        EXPECT_GT(bm.width(), 60) << name;
        EXPECT_LT(bm.width(), 1000) << name;
    }
}

// Screenshots of the form, its layer page and its scheme for a look, when TOLMAR_SHOTS names a folder.
TEST_F(HakGorForm, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    // Creates missing parent folders too; saving an image does not create any, and the checks on
    // save would fail.
    QDir().mkpath(folder);
    form->btnScore->click();
    // Lets pending layout and paint events finish, so the picture shows the calculated state. The
    // same is done after the page change below.
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/HakGorF.png"));
    // The whole form fits a laptop screen without scrolling.
    EXPECT_EQ(form->findChild<QWidget*>("HakGorFScroll"), nullptr);
    form->PageControl3->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/HakGorF-fill.png"));
    TViewShemF& viewer = TViewShemF::instance();
    onNextModal([&] {
        viewer.view(viewer.ImageMainVid).save(folder + "/HakGorF-main.png");
        viewer.view(viewer.ImageVidSleva).save(folder + "/HakGorF-left.png");
        viewer.view(viewer.ImageVidSverhu).save(folder + "/HakGorF-top.png");
        viewer.reject();
    });
    form->ButtonFrame1->btnViewSchema->click();
}

// A layer whose Кп leaves ρ 0,001: ρэ reads 0 at its two decimals, and the formula, which divides
// ρн by it, is refused in the guard's words.
TEST_F(HakGorForm, AnEquivalentResistivityOfZeroIsRefused)
{
    // The row is written out because layer() always sets the coefficient to 1. Here 100·0,00001 =
    // 0,001, and the 20 m thickness exceeds the 1,4 m needed, so the refusal comes from the
    // resistivity and not from thin layers.
    setLayers({{QStringLiteral("суглинок"), "100", "0,00001", "0,001", "20", {}, {}}});
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{form->ZeroRefusal(hakgor::ZeroResistivityName())});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->EditRaschet->text().isEmpty());
}

/*
 * Drives the electrode form as a user would: fields are typed, buttons clicked, and the shown
 * texts, message boxes, dialogs, reports and drawings compared. The fixture gives each test a form
 * with one product and two layers, a state that calculates without a message. Messages are
 * collected in rec, which tests clear before an action whose boxes they count. A modal dialog is
 * answered by a handler set with onNextModal before the call that opens it, because that call does
 * not return until the dialog closes. Products, saved sets and settings are changed in the
 * database that the form reads.
 */
#include "ComplexFixture.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "HakVertFixture.h"
#include "HakVertU.h"
#include "HistGlubU.h"
#include "LayerPairFill.h"
#include "Messages.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "SelKontU.h"
#include "UViewShem.h"
#include "SpecUnit.h"
#include "SpinStep.h"
#include "btnFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <array>
#include <deque>
#include <gtest/gtest.h>

using layers::LayerRow;

using HakVertForm = hakverttest::HakVertForm;

TEST_F(HakVertForm, TheCodeFillsTheElectrodeAndBothModelsGiveTheResistance)
{
    // The ranges follow from each other through the ratio s/Lв of 2,2 to 6: with Lв 3 the spacing
    // may be 6,6 to 18, and with s 6,6 the length may be 1,1 to 3.
    EXPECT_EQ(form->cmbShifrElektrod->currentText(), "ЭЛ-В-N54-3");
    EXPECT_EQ(form->EditMaterialElektrod->text(), "сталь нержавеющая");
    EXPECT_EQ(form->EditDv->text(), "0,054");
    EXPECT_EQ(form->EditLv->text(), "3");
    EXPECT_EQ(form->EditLg->text(), "13,2");
    EXPECT_EQ(form->lblRangeLv->text(), "(1,1 .. 3)");
    EXPECT_EQ(form->lblRangeS->text(), "(6,6 .. 18)");
    EXPECT_EQ(form->lblRangeNv->text(), "(2 .. 100)");

    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // Each step reads the one before as the field shows it: rв and rг, Rв and Rг to 2 decimals.
    const std::pair<QLineEdit*, const char*> shown[] = {
        {form->EditPe_v, "140,7"}, {form->EditRV1, "6,3"}, {form->EditKIV, "0,9"}, {form->EditRV, "2,33"},
        {form->EditPe_g, "180,9"}, {form->EditRG1, "21,3"}, {form->EditKIG, "0,52"}, {form->EditRG, "40,96"},
        {form->EditVS1, "2,2"}};
    // Comparing texts and not numbers also pins the rounding and the dropped trailing zeros: R
    // comes to 2,2046 and is shown as 2,2.
    for (const auto& [field, text] : shown) EXPECT_EQ(field->text(), text) << field->objectName().toStdString();
    // The electrode reaches from loam into sandy loam: ρ1э_в = 3/(2/100 + 1/300) = 128,57.
    EXPECT_EQ(form->EditPe1_v->text(), "128,57");
    EXPECT_EQ(form->EditPe1_g->text(), "150");  // the conductor lies in loam with its own Кп
    const QString memo = form->Memo1->toPlainText();
    EXPECT_TRUE(memo.startsWith("Вертикальные электролитические электроды компании \"Хакель Рос\" в многослойной земле."));
    EXPECT_TRUE(memo.contains("p1э_в = H1э_в / (H1/p1_в + L2_в/p2_в), Ом м;"));
    EXPECT_TRUE(memo.contains("Удельное сопротивление грунта-наполнителя для вертикального электрода: pн_в = 20 Ом м."));
    EXPECT_TRUE(memo.contains("Так как Тo<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1"));
    EXPECT_TRUE(memo.contains("rв = C/(2*П*Lв) * [ pэ_в*(Ln(8*Lв/Dа_в)-1)"));
    for (const char* line : {"Rв = 6,3 / (3 * 0,9) = 2,33 Ом.", "Rг = 21,3 / 0,52 = 40,96 Ом.",
                             "Rо = 2,33*40,96 / (2,33+40,96) = 2,2 Ом."})
        EXPECT_TRUE(memo.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());

    // The second formula gives another rв; dL_в takes no part.
    const QString rv1 = form->EditRV1->text();
    // With ρэ_в 140,7 the second formula gives about 6,76 where the first gave 6,3.
    form->rdgFormulaRv->setItemIndex(1);
    form->btnScore->click();
    EXPECT_NE(form->EditRV1->text(), rv1);
    EXPECT_TRUE(form->Memo1->toPlainText().contains("rв = C/(2*П*Lв) * [ pн_в*Ln(4*Lв/Dв)"));
    const QString r2 = form->EditVS1->text();
    type(form->Edit_dLv, "0,5");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), r2);
}

TEST_F(HakVertForm, ChecksInTheirOrder)
{
    struct Case {
        QLineEdit* field;
        QString text, message;
    };
    // Each entry breaks one rule of an otherwise valid form: 0 in C, a depth under 0,5, a fill no
    // wider than the electrode, and 18,01/3 = 6,003 over the ratio's limit of 6.
    const Case cases[] = {
        {form->EditC, "0", "коэффициента солевой обработки"},
        {form->EditGlub, "0,49", "Ошибка. Глубина заложения горизонтального проводника должна быть не менее 0,5 м."},
        {form->EditGlub, "0", "Ошибка. Глубина заложения горизонтального проводника должна быть не менее 0,5 м."},
        {form->EditDa_v, "0,054", "Ошибка. Диаметр наполнителя вертикального электрода должен быть больше диаметра электрода."},
        {form->EditRasV, "18,01",
         "Ошибка. Отношение расстояния между вертикальными электродами к их длине должно быть в пределах от 2,2 до 6."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The old text is put back at the end of the step, so that broken values do not add up and
        // one press of the button yields exactly one message.
        const QString before = c.field->text();
        type(c.field, c.text);
        rec.clear();
        form->btnScore->click();
        ASSERT_EQ(rec.texts().size(), 1) << messages();
        EXPECT_TRUE(rec.texts()[0].contains(c.message)) << messages();
        EXPECT_TRUE(form->EditVS1->text().isEmpty());
        type(c.field, before);
    }
    // The limits themselves are accepted: a depth of 0,5 and a ratio of 6,6/3 = 2,2.
    type(form->EditGlub, "0,5");
    type(form->EditRasV, "6,6");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
}

TEST_F(HakVertForm, PlacementBoundsRowSizesAndTheLinkedSpacing)
{
    // These settings rule out layouts in two rows, so 12 electrodes can stand only as 3x4 or 4x3
    // and not as 2x6 or 6x2.
    ASSERT_TRUE(db::exec("UPDATE params SET AllowTwoRyad = 0, MinNvManyRyad = 6"));
    placement(1);
    form->SpinNV->setValue(250);
    // A contour takes up to 300 electrodes and a row up to 100, so the change of placement pulls
    // 250 down to 100.
    placement(0);
    EXPECT_EQ(form->SpinNV->value(), 100);
    placement(2);
    form->SpinNV->setValue(12);
    QStringList items;
    for (int i = 0; i < form->cmbRazmerRyad->count(); ++i) items << form->cmbRazmerRyad->itemText(i);
    EXPECT_EQ(items, (QStringList{"3x4", "4x3"}));
    // Both sizes give the same length: 3x4 has 2·4 + 3·3 = 17 gaps of 6,6 m, and 4x3 has 3·3 +
    // 2·4.
    EXPECT_EQ(form->EditLg->text(), "112,2");
    // Seven is prime, so no row size exists: the list is empty, the length is 0, and the form
    // refuses both to calculate and to copy.
    form->SpinNV->setValue(7);
    EXPECT_EQ(form->cmbRazmerRyad->count(), 0);
    EXPECT_EQ(form->EditLg->text(), "0");
    EXPECT_FALSE(form->btnScore->isEnabled());
    form->ButtonFrame1btnCopyClick();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Заданное количество вертикальных электродов не может быть размещено в виде рядов."});

    // With the link on, choosing a code moves the spacing to the nearest end of 2,2·Lв to 6·Lв.
    // For Lв 3 a spacing of 5 becomes 6,6 and one of 20 becomes 18.
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    for (auto [s, linked] : {std::pair{"5", "6,6"}, {"20", "18"}}) {
        type(form->EditRasV, s);
        // Called directly: the code in the box stays the same, so the box itself would signal no
        // change.
        form->cmbShifrElektrodChange();
        EXPECT_EQ(form->EditRasV->text(), linked);
    }
}

TEST_F(HakVertForm, TheCountIsHeldToThePlacementsBounds)
{
    // Leaving the field: any count may be typed, one outside the bounds or none is refused.
    struct Case {
        int placement;
        QString text, message;
    };
    // The placement's index decides the bounds: 0 is a row of 2 to 100, 1 a contour of 4 to 300.
    // The entry of 300 has to stay last, because the arrow check after the loop starts from the
    // field it leaves.
    const Case cases[] = {
        {0, "101", "Ошибка. Допустимые значения количества вертикальных электродов - 2 .. 100."},
        {0, "1", "Ошибка. Допустимые значения количества вертикальных электродов - 2 .. 100."},
        {1, "3", "Ошибка. Допустимые значения количества вертикальных электродов - 4 .. 300."},
        {1, "", "Ошибка. Ввод значения обязателен."},
        {1, "300", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        placement(c.placement);
        form->SpinNV->setText(c.text);
        rec.clear();
        // The check returns whether the count may stand and shows one message when it may not. An
        // empty field has a message of its own, not the one about bounds.
        EXPECT_EQ(form->SpinNV->SpinNExit(true), c.message.isEmpty());
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // Left for real, the count stays for the user to mend.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(form->SpinNV, &out);
        EXPECT_EQ(form->SpinNV->text(), c.text);
    }
    // The arrows stop at the bound; a count typed outside gives no result.
    form->SpinNV->arrows()->clickUp();
    EXPECT_EQ(form->SpinNV->text(), "300");
    placement(0);
    // The count is set after the placement: a change of placement brings a count within the new
    // bounds, as with 250 in the test before, and the button would then find nothing to refuse.
    form->SpinNV->setText("150");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения количества вертикальных электродов - 2 .. 100."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

// "Обновить" keeps the product chosen by its record: renamed, and another product given its old
// code, the form shows it under its new code with its own values, not the other's.
TEST_F(HakVertForm, RefreshKeepsTheProductChosenUnderItsNewCode)
{
    form->cmbShifrElektrod->setCurrentIndex(form->cmbShifrElektrod->findText("ЭЛ-В-N54-3"));
    form->cmbShifrElektrodChange();
    ASSERT_EQ(form->EditLv->text(), "3");
    // The order of the two updates matters: the first frees the code, the second gives it to
    // another product. Reversed, two records would bear the code and the rename would hit both.
    db::exec("UPDATE HakVert SET Name = 'ЭЛ-В-N54-3x' WHERE Name = 'ЭЛ-В-N54-3'");
    db::exec("UPDATE HakVert SET Name = 'ЭЛ-В-N54-3' WHERE Name = 'ЭЛ-В-N54-6'");
    // A selection restored by the old text would land on the other product, which now has that
    // code.
    form->btnRefreshShifr->click();
    EXPECT_EQ(form->cmbShifrElektrod->currentText(), "ЭЛ-В-N54-3x");
    EXPECT_EQ(form->EditLv->text(), "3");
    // Deleted: no product chosen in its place, and the calculation names it.
    db::exec("DELETE FROM HakVert WHERE Name = 'ЭЛ-В-N54-3x'");
    form->btnRefreshShifr->click();
    EXPECT_EQ(form->cmbShifrElektrod->currentIndex(), -1);
    rec.clear();
    // No list entry is selected any more, yet the form still knows the last code of the product.
    // The message quotes that one, ending in 3x, and not the code first chosen.
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Электрод с шифром \"ЭЛ-В-N54-3x\" в таблице электродов не найден. "
                                       "Выберите шифр электрода."});
}

TEST_F(HakVertForm, AGoneProductIsNamedByTheNameItHadLast)
{
    expectGoneProductNamed(DataModule1->tblHakVert, {form->Layers->LayerGrid_v, form->Layers->LayerGrid_g});
}

TEST_F(HakVertForm, TheBillReadsTheProductAfresh)
{
    DbTable* t = DataModule1->tblHakVert;
    ASSERT_TRUE(t->append());
    t->setFieldValue("Name", "ТЕСТ-3");
    t->setFieldValue("Material", "медь");
    t->setFieldValue("D", 0.054);
    t->setFieldValue("L", 3);
    // Ten pieces at 7,5 give the 75 in the bill's last column. D and L are stored in metres and
    // printed in millimetres: 0.054 as 54 and 3 as 3000.
    t->setFieldValue("Massa", 7.5);
    ASSERT_TRUE(t->post());
    form->btnRefreshShifr->click();
    form->cmbShifrElektrod->setCurrentIndex(form->cmbShifrElektrod->findText("ТЕСТ-3"));
    form->cmbShifrElektrodChange();
    form->SpinNV->setValue(10);
    QStringList first, total;
    // The handler reads the grid while the bill is open and then rejects it; without the reject
    // the call that opens the bill would not return. Row 0 is the electrode, row 1 the conductor,
    // row 2 the total.
    onNextModal([&] {
        first.clear();
        total.clear();
        for (int c = 0; c < 6; ++c) {
            first << SpecForm()->StringGrid1->item(0, c)->text();
            total << SpecForm()->StringGrid1->item(2, c)->text();
        }
        SpecForm()->reject();
    });
    form->ButtonFrame1btnSpecifikationClick();
    EXPECT_EQ(first, (QStringList{"1", "Вертикальный электролитический электрод ТЕСТ-3 (медь; L = 3000 мм; d = 54 мм)", "шт.",
                                  "7,5", "10", "75"}));
    // The conductor's figure is taken from the bill itself, since only the sum is in question: the
    // total must be 75 plus that figure, to 3 decimals.
    const double conductor = num::parseOr(SpecForm()->StringGrid1->item(1, 5)->text(), 0);
    EXPECT_DOUBLE_EQ(num::parseOr(total[5], 0), num::round(75 + conductor, 3));

    // The product deleted from the table: no bill from the last one.
    ASSERT_TRUE(t->locate("Name", "ТЕСТ-3"));
    // The form still has the code chosen, but its record is gone, so the bill must be refused by
    // name and not be filled from values read earlier.
    ASSERT_TRUE(t->deleteRecord());
    rec.clear();
    form->ButtonFrame1btnSpecifikationClick();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("ТЕСТ-3")) << messages();
}

TEST_F(HakVertForm, SaveLoadAndPasteKeepBothLayerSetsAndTheRowSize)
{
    addLayer("глина", "50", "2", "10");
    QString r;
    // A failed ASSERT inside a helper ends only the helper; this wrapper ends the test as well.
    // The helper fills r with the resistance that the load and the paste must bring back.
    ASSERT_NO_FATAL_FAILURE(saveTwelveInRows(form->SpinNV, r));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap0 WHERE Tip = 800").toInt(), 1);
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 800");
    // The row size 4x3 is stored as the pair A = 4, B = 3 and has to be read back in that order,
    // or 3x4 would be chosen.
    EXPECT_EQ(db::scalar("SELECT A FROM DGlubNap0 WHERE Kod = ?", {kod}).toInt(), 4);
    EXPECT_EQ(db::scalar("SELECT B FROM DGlubNap0 WHERE Kod = ?", {kod}).toInt(), 3);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}).toInt(), 3);
    form->ButtonFrame1btnCopyClick();

    // Layers, placement, count and C are changed first, so that a value found after loading must
    // have come from the record.
    form->Layers->setRows({}, {});
    placement(0);
    form->SpinNV->setValue(5);
    type(form->EditC, "0,3");
    QStringList titles;
    // The titles must be read while the dialog is open: once it has closed, the same grid has its
    // ordinary headings back.
    onNextModal([&] {
        for (const dlg::Column& c : dlg::columns(HistGlubF->DBGrid2)) titles << c.title;
        HistGlubF->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    // The electrodes' layers carry their own titles; the dialog's design comes back after it.
    EXPECT_EQ(titles.mid(2, 2), (QStringList{"Кпв", "рв, Ом м"}));
    EXPECT_EQ(dlg::columns(HistGlubF->DBGrid2).value(2).title, "Kп");
    EXPECT_EQ(form->ComboRazm->currentText(), "ряды");
    EXPECT_EQ(form->SpinNV->value(), 12);
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "4x3");
    EXPECT_EQ(form->EditC->text(), "0,2");
    // Column 2 holds the coefficients as typed, and column 3, read after the paste, the products:
    // 100·1,5 = 150, 300·1 = 300, 50·2 = 100.
    EXPECT_EQ(column(TLayerGridPair::G, 2), (QStringList{"1,5", "1", "2"}));
    EXPECT_EQ(column(TLayerGridPair::V, 0), (QStringList{"суглинок", "супесь", "глина"}));
    EXPECT_EQ(form->EditVS1->text(), r);

    form->Layers->setRows({}, {});
    placement(1);
    form->SpinNV->setValue(8);
    // The paste uses the copy made before the load, so loading must leave that copy intact.
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "4x3");
    EXPECT_EQ(column(TLayerGridPair::G, 3), (QStringList{"150", "300", "100"}));
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(HakVertForm, FittingTheSpacingWalksFromTwoPointTwoLengths)
{
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // A requirement of 1000 Ом is met by the first spacing tried, 2,2·3 = 6,6 m, so the walk ends
    // where it starts.
    form->frmEU1->EditRtreb->setText("1000");
    fitInDialog(form, "Расстояние между вертикальными электродами, м");
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->EditRasV->text(), "6,6");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());

    form->frmEU1->EditRtreb->setText("0,01");  // nothing meets it: the spacing stays
    fitInDialog(form, "Расстояние между вертикальными электродами, м");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditRasV->text(), "6,6");
}

// Both reports share the device, electrodes, conductor, layers and fill; the formulas are runs in
// one and pictures in the other, by the chosen formula of one electrode.
TEST_F(HakVertForm, TheReportsByFormulaAndFillCoefficient)
{
    for (int formula : {0, 1}) {
        form->rdgFormulaRv->setItemIndex(formula);
        form->btnScore->click();
        ASSERT_TRUE(rec.boxes().empty()) << messages();
        // Read after the calculation with the current formula, so the line for R is compared with
        // that formula's own numbers.
        const QString rv = form->partTexts().rv, rg = form->partTexts().rg, r = form->EditVS1->text();
        for (bool pictures : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(formula).arg(pictures).toStdString());
            const QString text = report(pictures);
            EXPECT_TRUE(text.startsWith("Вертикальные электролитические электроды компании \"Хакель Рос\" в многослойной земле.\n"));
            EXPECT_TRUE(text.contains("помещены в высокопроводящий грунт-наполнитель.")) << text.toStdString();
            EXPECT_TRUE(text.contains("- шифр электрода: ЭЛ-В-N54-3;"));
            // The one-line report writes Nв of the length with a Latin B.
            EXPECT_TRUE(text.contains(QStringLiteral("- длина проводника: LГ = (N%1 - 1) * s = (3 - 1) * 6,6 = 13,2 м;\n- глубина "
                                                     "заложения проводника: ТO = 0,5 м.")
                                          .arg(pictures ? "В" : "B")));
            EXPECT_TRUE(text.contains("- удельное сопротивление слоя для вертикального электрода: ρ1_В = ρ1 = 100 Ом м;"));
            EXPECT_TRUE(text.contains("- расчетное удельное сопротивление грунта-наполнителя: ρН_В = ρH_0 = 20 Ом м."));
            EXPECT_TRUE(text.contains("Приведение многослойного грунта к двухслойной модели для вертикального электрода."));
            EXPECT_TRUE(text.contains("+TO, м, но не более"));
            // The formula's text must be present in one report and absent from the other, where it
            // is a picture. The checks of the Ln terms further tie it to the choice: index 0 has
            // Ln(8*L/D), index 1 has Ln(4*L/D).
            EXPECT_EQ(text.contains("ρ1Э_В = H1Э_В / (H1/ρ1_В + L2_В/ρ2_В), Ом м;"), !pictures);
            EXPECT_EQ(text.contains("R = " + rv + "*" + rg + " / (" + rv + "+" + rg + ") = " + r + " Ом."), !pictures);
            EXPECT_EQ(text.contains("ρH_В*Ln(4*LВ/DВ)"), !pictures && formula == 1);
            EXPECT_EQ(text.contains("ρЭ_В*(Ln(8*LВ/Dа_в)-1)"), !pictures && formula == 0);
            // The device's picture, then ρ1э_в, rв, Rв, rг, Rг and R: the formula and its numbers each.
            EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), pictures ? 13 : 1);
        }
    }
    // A coefficient written "1,0" is no unit coefficient: the product line is written.
    type(form->pFrameNap->EditPKV, "1,0");
    form->btnScore->click();
    EXPECT_TRUE(report(false).contains("- поправочный коэффициент грунта-наполнителя: Kпн_в = 1,0;"));
}

TEST_F(HakVertForm, TheSchemeOfEveryPlacementFillsTheThreeViews)
{
    TViewShemF& viewer = TViewShemF::instance();
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // A row has no configuration to pick, so the viewer opens at once; a contour shows the picker
    // first.
    auto v = schemeViews();
    EXPECT_FALSE(v[0].isNull() || v[1].isNull() || v[2].isNull());
    EXPECT_EQ(viewer.MemoTip->toPlainText(), "Вертикальные электролитические электроды Hakel (2-слойная модель).");

    placement(1);
    form->SpinNV->setValue(12);
    form->btnScore->click();
    for (const char* shape : {"прямоугольник", "треугольник", "трапеция", "пятиугольник", "шестиугольник"}) {
        SCOPED_TRACE(shape);
        // A configuration that the picker does not list comes back as three null images, and then
        // there is nothing to compare.
        v = schemeViews(shape);
        if (v[0].isNull()) continue;  // not offered for 12
        EXPECT_FALSE(v[1].isNull());
        EXPECT_FALSE(v[2].isNull());
    }
    // The picker cancelled: nothing is shown.
    onNextModal([] { SelKontF()->reject(); });
    form->ButtonFrame1->btnViewSchema->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
}

TEST_F(HakVertForm, TheTwelveFormulaPicturesOfTheMethodsReference)
{
    const char* names[] = {"DrawFormulaPe1_v",       "DrawFormulaPe2_vByResistivity", "DrawFormulaPe2_vByConductivity",
                           "DrawFormulaPe1_g",       "DrawFormulaPe2_gByResistivity", "DrawFormulaPe2_gByConductivity",
                           "DrawFormulaRV1Variant1", "DrawFormulaRV1Variant2",        "DrawFormulaRV",
                           "DrawFormulaRG1",         "DrawFormulaRG",                 "DrawFormulaR"};
    for (const char* name : names) {
        // The drawers are registered under the class name, a dot and the method's name. The ASSERT
        // stops the test before an empty drawer is called.
        const app::FormulaDrawer drawer = app::drawer(QStringLiteral("THakVertF.") + QString::fromLatin1(name));
        ASSERT_TRUE(drawer) << name;
        // The bitmap starts 1000 wide and 5 high. A drawer has to trim the width to its formula
        // and raise the height, so a picture left at either starting size fails.
        draw::Bitmap bm = NewFormulaBitmap(1000, 5);
        drawer(bm, 0);
        EXPECT_GT(bm.width(), 60) << name;
        EXPECT_LT(bm.width(), 1000) << name;
        EXPECT_GT(bm.height(), 20) << name;  // sized for its fractions on its own
    }
}

// Screenshots of the form and its scheme for a look, when TOLMAR_SHOTS names a folder.
TEST_F(HakVertForm, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    QDir().mkpath(folder);
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/HakVertF.png"));
    // The saving is not checked: QImage::save on a null image writes nothing and returns false, so
    // a configuration that is not offered leaves no file.
    const auto save = [&](const std::array<QImage, 3>& v, const QString& name) {
        v[0].save(folder + "/HakVertF-" + name + "main.png");
        v[1].save(folder + "/HakVertF-" + name + "left.png");
        v[2].save(folder + "/HakVertF-" + name + "top.png");
    };
    save(schemeViews(), {});
    placement(1);
    form->SpinNV->setValue(12);
    form->btnScore->click();
    const std::pair<const char*, const char*> shapes[] = {{"прямоугольник", "rect"}, {"треугольник", "tri"}, {"трапеция", "trap"},
                                                          {"пятиугольник", "penta"}, {"шестиугольник", "hexa"}};
    for (const auto& [shape, name] : shapes) save(schemeViews(shape), QString::fromLatin1(name) + u'-');
}

TEST_F(HakVertForm, TwoRealLayersAndAThickeningCopiedToBothGrids)
{
    // Two layers kept as they are: the captions name the real soil; a third layer undoes it.
    form->chkNoCreateModel->click();
    EXPECT_EQ(form->lblHe1_v->text(), "Н1_в, м:");
    EXPECT_EQ(form->EditHe1_v->text(), "2");
    EXPECT_EQ(form->EditPe2_v->text(), "300");
    addLayer("глина", "50", "1", "5");
    EXPECT_EQ(form->lblHe1_v->text(), "Н1э_в, м:");
    EXPECT_EQ(form->EditHe1_v->text(), "3");  // H1э_в = Lв

    // A conductor deeper than the layers: the last layer thickens in both grids alike.
    ASSERT_TRUE(db::exec("UPDATE params SET KHrasGor = 3, HrasMaxGor = 100"));
    form->Layers->btnIncH->click();
    // Thickness is a property of the ground, so the two grids must agree although the settings
    // changed above are the conductor's.
    const QStringList v = column(TLayerGridPair::V, 4), g = column(TLayerGridPair::G, 4);
    EXPECT_EQ(v, g);
    EXPECT_GT(num::parseOr(v.last(), 0), 5);
    // The sum field covers the untouched layers of 2 and 20 m and the thickened third, to 3
    // decimals.
    EXPECT_EQ(form->Layers->EditSH->text(), num::general(num::round(2 + 20 + num::parseOr(v.last(), 0), 3)));
}

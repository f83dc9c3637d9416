/*
 * Drives the calculation form for stands in layered soil through its own widgets and checks field
 * texts, messages, saved records, formula pictures, reports and the scheme. The fixture opens the
 * form, picks one stand and enters two layers, so each test starts from the same state. Expected
 * values are displayed texts with decimal commas, because the form calculates on from rounded
 * steps. Messages go to the recorder rec, whose queued inputs and answers stand in for the user. A
 * modal window is served by a callback that has to be set before the click that opens it.
 */
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FundSvNU.h"
#include "HistGlubU.h"
#include "UtilisationTables.h"
#include "LayerPairFill.h"
#include "MarkedReport.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "SelKontU.h"
#include "UViewShem.h"
#include "btnFrame.h"
#include "StructureFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

using layers::LayerRow;

namespace {

// The form on the shipped database with the stand С30.30 (L 3, c 0,3) in loam of 100 Ом м
// (Кп_г 1,3) 2 m thick over sandy loam of 300 Ом м 20 m thick; five stands in a row 3 m apart.
class FundSvNForm : public StructureFixture<TFundSvNF>, protected testsupport::LayerPairFill {
protected:
    // The order counts: the base SetUp provides form, attachLayers needs its Layers, and addLayer
    // fills them. A layer is given as name, resistivity, the conductor's coefficient and
    // thickness, so 100 with 1,3 becomes 130 in the conductor's grid while the stands' grid keeps
    // 100.
    void SetUp() override
    {
        StructureFixture<TFundSvNF>::SetUp();
        attachLayers(form->Layers);
        // The form follows the current record of the table, so moving the record is what selects
        // the stand.
        ASSERT_TRUE(DataModule1->tblSvFund->locate(QStringLiteral("Marka"), QStringLiteral("С30.30")));
        addLayer("суглинок", "100", "1,3", "2");
        addLayer("супесь", "300", "1", "20");
        // Drops whatever was recorded while the form was being prepared, so that a test can
        // compare the whole list of messages with its own.
        rec.clear();
    }
    double value(QLineEdit* e) const { return num::parseOr(e->text(), -1); }
    // Joined for the failure output, so that a refused calculation shows its reason beside the
    // failed check.
    std::string messages() const { return rec.texts().join(QStringLiteral(" | ")).toStdString(); }
};

}  // namespace

TEST_F(FundSvNForm, AStandSetsItsDepthAndBothModelsGiveTheResistance)
{
    // The stand starts at its full height: Lв = 3 leaves Lо = 3 - 3 = 0.
    EXPECT_EQ(form->EditLv->text(), "3");
    EXPECT_EQ(form->EditLo->text(), "0");
    // 0,339 is the diameter of a circle with the area of a 0,3 by 0,3 section: the root of
    // 4*0,09/3,1416 is 0,3385.
    EXPECT_EQ(form->EditDst->text(), "0,339");
    // Five stands in a row have four gaps of 3 m: (5 - 1) * 3 = 12.
    EXPECT_EQ(form->EditLg->text(), "12");
    // Column 3 is the resistivity times the conductor's coefficient: 100*1,3 = 130 and 300*1 =
    // 300.
    EXPECT_EQ(column(TLayerGridPair::G, 3), (QStringList{"130", "300"}));

    // The ASSERT after the click ends the test on a refused calculation, whose empty results would
    // otherwise fail every comparison below.
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // Each step from the rounded ones before it: ρэ to "0.##", rв, Rв, rг, Rг and R to 2 decimals.
    for (auto [e, text] : {std::pair{form->EditPe_Pe2_v, "0,469"}, {form->EditPe_v, "140,7"}, {form->EditRV1, "46,59"},
                           {form->EditKIV, "0,742"}, {form->EditRV, "12,56"}, {form->EditPe_Pe2_g, "0,546"},
                           {form->EditPe_g, "163,8"}, {form->EditRG1, "20,07"}, {form->EditKIG, "0,313"},
                           {form->EditRG, "64,12"}, {form->EditVS1, "10,5"}})
        EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    // The memo has to repeat the rounded numbers of the fields, so that a reader can recompute
    // each line. Each ρэ is its ratio times the 300 of the lower layer: 0,469*300 = 140,7 and
    // 0,546*300 = 163,8. The last line gives 12,56*64,12 / 76,68 = 10,5.
    const QString order = form->Memo1->toPlainText();
    for (const char* line : {"\nrв = 1,75*140,7/(2*3,1416*3) * Ln(4*3/0,339) = 46,59 Ом.\n",
                             "\nRв = 46,59 / (5 * 0,742) = 12,56 Ом.\n",
                             "\nrг = 163,8/(2*3,1416*12) * Ln[12**2/(0,02*0,7)] = 20,07 Ом.\n",
                             "\nRг = 20,07 / 0,313 = 64,12 Ом.\n", "\nRо = 12,56*64,12 / (12,56+64,12) = 10,5 Ом."})
        EXPECT_TRUE(order.contains(QString::fromUtf8(line))) << line;
    // The stand reaches from loam into sandy loam: ρ1э_в = 3/(2/100 + 1/300) = 128,57.
    EXPECT_EQ(form->EditPe1_v->text(), "128,57");
    EXPECT_EQ(form->EditPe1_g->text(), "130");  // the conductor lies in loam with its own Кп
    // The 3 m stand passes 2 m of the first layer and 1 m of the second; these working lengths are
    // the two numerators in ρ1э_в.
    EXPECT_EQ(column(TLayerGridPair::V, 5), (QStringList{"2", "1"}));
    EXPECT_TRUE(form->Memo1->toPlainText().contains("p1э_в = H1э_в / (H1/p1_в + L2_в/p2_в), Ом м;"));
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());

    // Without the conductor R is Rв and its results stay empty.
    form->chkUseGorProv->click();
    // The new calculation has to clear rг and ηг of the previous one, or they would read as part
    // of a result that leaves the conductor out.
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), form->EditRV->text());
    EXPECT_TRUE(form->EditRG1->text().isEmpty());
    EXPECT_TRUE(form->EditKIG->text().isEmpty());
    EXPECT_TRUE(form->Memo1->toPlainText().contains("Rо = Rв, Ом;\nRо = " + form->EditVS1->text() + " Ом."));
    EXPECT_TRUE(form->Memo1->toPlainText().contains(
        "Сопротивление растеканию тока горизонтального проводника при расчете не учитывается."));
}

TEST_F(FundSvNForm, RowSizesByCountAndTheRowsMessage)
{
    // With grids of two rows disallowed, 3x3 is the smallest one left, which agrees with the
    // minimum of 9.
    ASSERT_TRUE(db::exec("UPDATE params SET AllowTwoRyad = 0, MinNvManyRyad = 9"));
    form->ComboRazm->setCurrentIndex(2);
    // Qt does not emit activated for an index set from code, so the test calls the form's handler
    // itself. The bounds of SpinNV are checked after it because they depend on the placement.
    form->ComboRazmChange();
    EXPECT_EQ(form->SpinNV->MinValue(), 9);
    // A count below the placement's bounds is refused when the field is left.
    form->SpinNV->setText("8");
    rec.clear();
    // SpinNExit is the check made on leaving the field: false means that the value was refused,
    // and the message carries the bounds in force.
    EXPECT_FALSE(form->SpinNV->SpinNExit(true));
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения количества железобетонных стоек - 9 .. 300."});
    rec.clear();
    form->SpinNV->setValue(12);
    QStringList items;
    for (int i = 0; i < form->cmbRazmerRyad->count(); ++i) items << form->cmbRazmerRyad->itemText(i);
    // 12 splits into 3x4 and 4x3; 2x6 and 6x2 are missing because AllowTwoRyad is 0.
    EXPECT_EQ(items, (QStringList{"3x4", "4x3"}));
    EXPECT_EQ(form->EditLg->text(), "51");  // [(3-1)*4 + (4-1)*3] * 3
    form->SpinNV->setValue(10);
    // 10 lies within 9 .. 300 but splits just into 1x10 and 2x5, so no row size is offered. The
    // copy below is then refused with the reason instead of taking a count without a shape.
    EXPECT_EQ(form->cmbRazmerRyad->count(), 0);
    form->ButtonFrame1btnCopyClick();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Заданное количество железобетонных стоек не может быть размещено в виде рядов."});
}

// With the link on, the spacing is held between half the depth and six times the depth, and the
// field being edited leads the other one. With it off, both fields keep what was typed.
TEST_F(FundSvNForm, LinkedDepthAndSpacingAndADepthBeyondTheStand)
{
    form->EditRasV->setText("1");  // without the link Lв stays
    EXPECT_EQ(form->EditLv->text(), "3");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // QLineEdit signals nothing when the text stays the same, so the depth goes through 2,9 on its
    // way back to 3. The spacing 1 lies below 0,5*3 and rises to 1,5.
    form->EditLv->setText("2,9");
    form->EditLv->setText("3");
    EXPECT_EQ(form->EditRasV->text(), "1,5");
    EXPECT_EQ(form->EditLo->text(), "0");
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    form->EditRasV->setText("20");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // The upper bound works the same way: 20 falls to 6*3,1 = 18,6 and then to 6*3 = 18.
    form->EditLv->setText("3,1");
    form->EditLv->setText("3");
    EXPECT_EQ(form->EditRasV->text(), "18");
    // Here the spacing leads: 1 is under half of 3, so the depth drops to 1/0,5 = 2, and the rest
    // of the height, 3 - 2 = 1, goes to Lо.
    form->EditRasV->setText("1");
    EXPECT_EQ(form->EditLv->text(), "2");
    EXPECT_EQ(form->EditLo->text(), "1");

    // Without the link 3,5 stays in the field although the stand is 3 m high, so the calculation
    // itself has to refuse it and leave R empty.
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    form->EditRasV->setText("3");
    form->EditLv->setText("3,5");
    form->btnScore->click();
    // A single message also shows that the linked changes above passed in silence.
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("не может быть больше ее полной высоты")) << messages();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

TEST_F(FundSvNForm, AThickeningReachesBothCalculationDepthsInBothGrids)
{
    // The coefficients are fixed so that the depths are known: 3*3 = 9 for the stands and 1*9 +
    // 0,7 = 9,7 for the conductor, which stays under the limit of 100.
    ASSERT_TRUE(db::exec("UPDATE params SET KHrasVert = 3, KHrasGor = 1, HrasMaxGor = 100"));
    // Both grids are emptied first, since addLayer would otherwise add to the two layers of the
    // fixture.
    form->Layers->setRows({}, {});
    addLayer("суглинок", "100", "1", "2");
    addLayer("супесь", "300", "1", "5");
    form->EditGlub->setText("0,7");
    form->EditRasV->setText("3");
    form->SpinNV->setValue(4);  // Lг 9, Hрасч_г 9,7 over Hрасч_в 9 and 7 m of layers
    // The button thickens the last layer until the layers reach the deeper of the two depths: 9,7
    // - 2 = 7,7 instead of 5. Stopping at the stands' 9 would leave the conductor's depth
    // uncovered.
    form->Layers->btnIncH->click();
    EXPECT_EQ(column(TLayerGridPair::V, 4), (QStringList{"2", "7,7"}));
    // Thickness belongs to the soil and not to the electrode, so the two grids must agree in this
    // column.
    EXPECT_EQ(column(TLayerGridPair::G, 4), column(TLayerGridPair::V, 4));
    EXPECT_EQ(form->Layers->EditSH->text(), "9,7");
}

TEST_F(FundSvNForm, SaveLoadAndPasteKeepBothLayerSets)
{
    form->ComboRazm->setCurrentIndex(1);
    form->ComboRazmChange();
    form->SpinNV->setValue(6);
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    const QString r = form->EditVS1->text();
    // The name is queued before the click because the save asks for it while it runs.
    rec.queueInput(QString("Опоры"));
    form->ButtonFrame1btnSaveClick();
    rec.queueInput(QString("ОПОРЫ"));  // another letter case overwrites, once the user agrees
    rec.queueAnswer(msg::Answer::Yes);
    form->ButtonFrame1btnSaveClick();
    // One header row remains after two saves, although the two names differ in letter case.
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap0 WHERE Tip = 901").toInt(), 1);
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 901");
    // Layer rows refer to their header by Kod0, one row for each layer; rows left over from the
    // replaced calculation under the same Kod would raise the count above 2.
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}).toInt(), 2);
    // DGlubNap2 holds the conductor's set: 1,3 is its coefficient for the first layer.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT Kp FROM DGlubNap2 WHERE Kod0 = ? ORDER BY Kod LIMIT 1", {kod}).toDouble(), 1.3);
    EXPECT_EQ(db::scalar("SELECT Razm FROM DGlubNap0 WHERE Kod = ?", {kod}).toString(), "контур");
    // Copied before the form is changed, so that the paste at the end has the calculated state to
    // bring back.
    form->ButtonFrame1btnCopyClick();

    // Layers, placement and spacing are made to differ from the saved ones; otherwise a load that
    // did nothing would pass.
    form->Layers->setRows({}, {});
    form->ComboRazm->setCurrentIndex(0);
    form->ComboRazmChange();
    form->EditRasV->setText("5");
    // The load waits in the list of saved calculations, so the click on its OK is arranged
    // beforehand.
    onNextModal([] { HistGlubF->btnOK->click(); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->ComboRazm->currentText(), "контур");
    EXPECT_EQ(form->SpinNV->value(), 6);
    EXPECT_EQ(form->EditRasV->text(), "3");
    EXPECT_EQ(column(TLayerGridPair::G, 2), (QStringList{"1,3", "1"}));
    EXPECT_EQ(form->EditVS1->text(), r);

    form->Layers->setRows({}, {});
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(column(TLayerGridPair::V, 0), (QStringList{"суглинок", "супесь"}));
    EXPECT_EQ(form->EditVS1->text(), r);
    // This is everything recorded in the test: two prompts for a name and one question, so the
    // load and the paste asked nothing.
    EXPECT_EQ(rec.texts(), (QStringList{"Наименование заземляющего устройства:", "Наименование заземляющего устройства:",
                                        "Расчет «Опоры» уже сохранен. Заменить его?"}));
}

TEST_F(FundSvNForm, FittingTheDepthWalksTheStandsHeight)
{
    // 1000 is so high that the first depth tried meets it, and the fit has to stop at the start of
    // its range: 3/6 = 0,5, with Lо = 3 - 0,5 = 2,5.
    form->frmEU1->EditRtreb->setText("1000");
    fit({"Глубина заложения железобетонной стойки, м"});
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->EditLv->text(), "0,5");  // the first depth: S/Lв = 6
    EXPECT_EQ(form->EditLo->text(), "2,5");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());

    form->frmEU1->EditRtreb->setText("0,01");  // nothing meets it: the stand stays as it was
    fit({"Глубина заложения железобетонной стойки, м"});
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    // 0,5 is the result of the fit before; the failed one must not leave its last trial depth in
    // the field.
    EXPECT_EQ(form->EditLv->text(), "0,5");
}

TEST_F(FundSvNForm, TheFormulaPicturesOfTheMethodsReference)
{
    // The order matters: DrawFormulaRG1 stands before DrawFormulaRG and DrawFormulaR, which are
    // compared with the height stored for it. Placed after them, it would leave fractionHeight at
    // 0 for their checks.
    const char* names[] = {"DrawFormulaPe1_v", "DrawFormulaPe2_vByResistivity", "DrawFormulaPe2_vByConductivity",
                           "DrawFormulaPe1_g", "DrawFormulaPe2_gByResistivity", "DrawFormulaPe2_gByConductivity",
                           "DrawFormulaDstByArea", "DrawFormulaDstByPerimeter", "DrawFormulaRV1", "DrawFormulaRV",
                           "DrawFormulaRG1", "DrawFormulaRG", "DrawFormulaR"};
    int fractionHeight = 0;
    for (const char* name : names) {
        // Drawers are looked up by class and name; one that is not registered tests as false and
        // ends the test under its name.
        const app::FormulaDrawer drawer = app::drawer(QStringLiteral("TFundSvNF.") + QString::fromLatin1(name));
        ASSERT_TRUE(drawer) << name;
        // A bitmap too low for a fraction, as a previous picture may leave it.
        draw::Bitmap bm = NewFormulaBitmap(1000, 5);
        // The drawer fits the bitmap to the formula: a width over 60 shows that there is something
        // in it, one under 1000 that the spare width was cut off.
        drawer(bm, 0);
        EXPECT_GT(bm.width(), 60) << name;
        EXPECT_LT(bm.width(), 1000) << name;
        if (QByteArray(name) == "DrawFormulaRG1") fractionHeight = bm.height();
        if (QByteArray(name) == "DrawFormulaRG" || QByteArray(name) == "DrawFormulaR") {
            EXPECT_EQ(bm.height(), fractionHeight) << name;  // sized for the fraction on its own
        }
    }
}

// Both reports share the device, stands, conductor and layer lines; the formulas are lines of
// runs in one and pictures in the other.
TEST_F(FundSvNForm, TheReportsWithAndWithoutTheConductor)
{
    // Clears the window's document before building the report, so that text of an earlier report
    // cannot satisfy a check. Without a document the result is an empty string, which fails the
    // check of the title.
    const auto report = [this](bool pictures) {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        QTextDocument* doc = ReportWindow::instance().document();
        return doc ? doc->toPlainText() : QString();
    };
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    const QString rv = form->EditRV->text(), rg = form->EditRG->text(), r = form->EditVS1->text();
    // Comparing contains with !pictures checks both ways: the formula must be in the text of the
    // one-line report and absent from the other, where it is an image.
    for (bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        const QString text = report(pictures);
        EXPECT_TRUE(text.startsWith("Железобетонные фундаменты в многослойной земле.\n"));
        EXPECT_TRUE(text.contains("соединенных между собой горизонтальным проводником.")) << text.toStdString();
        EXPECT_TRUE(text.contains("- глубина заложения стойки: LВ = 3 м;"));
        // The one-line report writes the index of Nв and of the working lengths with a Latin B.
        const QString b = pictures ? QStringLiteral("В") : QStringLiteral("B");
        EXPECT_TRUE(text.contains("- длина проводника: LГ = (N" + b + " - 1) * s = (5 - 1) * 3 = 12 м."));
        EXPECT_TRUE(text.contains("- поправочный коэффициент для горизонтального проводника: 1,3;"));
        EXPECT_TRUE(text.contains("- удельное сопротивление слоя для железобетонной стойки: ρ1_В = ρ1 = 100 Ом м;"));
        EXPECT_TRUE(text.contains("- длина рабочей части железобетонной стойки в слое: L2_" + b + " = 1 м."));
        // Both factors are taken for 5 stands and a ratio of spacing to depth of 3/3 = 1.
        EXPECT_TRUE(text.contains("ηВ = F(5; 1) = " + form->EditKIV->text() + "."));
        EXPECT_TRUE(text.contains("ηГ = F(5; 1) = " + form->EditKIG->text() + "."));
        // The device's picture, then ρ1э_в, Dв, rв, Rв, rг, Rг and R: the formula and its numbers each.
        EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), pictures ? 15 : 1);
        // The stand ends in layer 2: its working length there, the rest of layer 2 below it.
        EXPECT_EQ(text.contains("ρ1Э_В = H1Э_В / (H1/ρ1_В + L2_В/ρ2_В), Ом м;\nρ1Э_В = 3 / (2/100 + 1/300) = 128,57 Ом м."),
                  !pictures);
        // Layer 2 lies between 2 and 22 m, so both the stand's end at 3 m and the depth of 3,9 m
        // fall into it, and ρ2э_в is its 300 unchanged.
        EXPECT_TRUE(text.contains("Hрасч.в = 1,3*LВ = 1,3*3 = 3,9 м."));
        EXPECT_TRUE(text.contains("(нижний слой двухслойной модели полностью располагается в слое грунта № 2):\nρ2Э_В = ρ2_В = 300 Ом м."));
        EXPECT_TRUE(text.contains("Так как Т<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1"));
        EXPECT_EQ(text.contains("RВ = " + form->EditRV1->text() + " / (5 * " + form->EditKIV->text() + ") = " + rv + " Ом."),
                  !pictures);
        EXPECT_EQ(text.contains("R = RВ*RГ / (RВ+RГ), Ом;\nR = " + rv + "*" + rg + " / (" + rv + "+" + rg + ") = " + r + " Ом."),
                  !pictures);
    }

    form->chkUseGorProv->click();
    form->btnScore->click();
    for (bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        const QString text = report(pictures);
        EXPECT_TRUE(text.contains("Электрическая связь железобетонных стоек между собой обеспечивается проводниками"));
        EXPECT_FALSE(text.contains("горизонтального проводника"));
        EXPECT_TRUE(text.contains("R = RВ, Ом;\nR = " + form->partTexts().rv + " Ом."));
        // Nine pictures are the device plus formula and numbers for ρ1э_в, Dв, rв and Rв: 1 + 4*2.
        // Those of rг, Rг and R go with the conductor, and R = RВ is plain text in both reports.
        EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), pictures ? 9 : 1);
    }
}

// The one-line report's own spellings, run by run: the stands' coefficient line ends "; ", the
// relative depth divides by L with a Latin B, and the means stand at the left; the pictures
// report keeps ";" and В.
TEST_F(FundSvNForm, TheOneLineReportSpellsItsIndicesAndLineEnds)
{
    // k and ro are changed together, since 120 = 100*1,2. setRows replaces both grids, so the
    // conductor's unchanged rows are passed along.
    layers::LayerRows v = form->Layers->rows(TLayerGridPair::V), g = form->Layers->rows(TLayerGridPair::G);
    v[0].k = "1,2";
    v[0].ro = "120";
    form->Layers->setRows(v, g);
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // Builds the report like the helper of the previous test but marks index runs as _{...}, so
    // that an index can be told from ordinary text.
    const auto marked = [this](bool pictures) {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        return testsupport::markedParagraphs(ReportWindow::instance().document());
    };
    const QStringList lines = marked(false);
    const QString he1 = form->EditHe1_v->text(), htl = form->EditH_T_L_v->text();
    // Cyrillic В and Latin B look alike but are different characters, so a line retyped by eye can
    // fail here. With the new coefficient ρ1э_в is 3 / (2/120 + 1/300) = 3/0,02 = 150.
    for (const QString& line :
         {QStringLiteral("- поправочный коэффициент для железобетонной стойки: 1,2; "),
          QStringLiteral("- длина рабочей части железобетонной стойки в слое: L_{1_B} = 2 м."),
          QStringLiteral("ρ_{1Э_В} = H_{1Э_В} / (H_{1}/ρ_{1_В} + L_{2_В}/ρ_{2_В}), Ом м;"),
          QStringLiteral("ρ_{1Э_В} = 3 / (2/120 + 1/300) = %1 Ом м.").arg(form->EditPe1_v->text()),
          QStringLiteral("H_{1Э_В}/L_{B} = %1/3 = %2.").arg(he1, htl)})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();

    const QStringList drawn = marked(true);
    EXPECT_TRUE(drawn.contains("- поправочный коэффициент для железобетонной стойки: 1,2;"));
    EXPECT_TRUE(drawn.contains("- длина рабочей части железобетонной стойки в слое: L_{1_В} = 2 м."));
    EXPECT_TRUE(drawn.contains(QStringLiteral("H_{1Э_В}/L_{В} = %1/3 = %2.").arg(he1, htl)));
}

// The scheme's three views for a row and for a contour whose shape the picker gives.
TEST_F(FundSvNForm, TheSchemeDrawsTheLeftViewAndThePlan)
{
    TViewShemF& viewer = TViewShemF::instance();
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    QImage left, top;
    // Runs while the viewer is open: takes the left view and the plan, then rejects the viewer so
    // that the click that opened it can return.
    const auto read = [&] {
        left = viewer.view(viewer.ImageVidSleva);
        top = viewer.view(viewer.ImageVidSverhu);
        viewer.reject();
    };
    onNextModal(read);
    form->ButtonFrame1->btnViewSchema->click();
    EXPECT_FALSE(left.isNull() || top.isNull());

    form->ComboRazm->setCurrentIndex(1);
    form->ComboRazmChange();
    form->SpinNV->setValue(8);
    form->btnScore->click();
    // Emptied so that the images of the row cannot pass for those of the contour.
    left = top = {};
    // For a contour the shape picker opens first. The callback picks the first thumbnail and sets
    // read for the next modal window before pressing OK, because the viewer follows the picker
    // within the same click on btnViewSchema.
    onNextModal([&] {
        TSelKontF* picker = SelKontF();
        picker->btnRefreshClick();
        QTest::mouseClick(picker->KontView, Qt::LeftButton, {}, picker->KontView->thumbnailRect(0).center());
        onNextModal(read);
        picker->btnOK->click();
    });
    form->ButtonFrame1->btnViewSchema->click();
    EXPECT_FALSE(left.isNull() || top.isNull());
    EXPECT_GT(top.height(), 60);
}

TEST_F(FundSvNForm, UtilisationTablesOpenAndTheSchemeStartsAt200)
{
    TButtonFrame* bar = form->ButtonFrame1;
    // 200 has to be there before the user has chosen a scale.
    EXPECT_EQ(bar->cmbScale->currentText(), "200");
    testsupport::expectUtilisationTablesOpen(bar);
}

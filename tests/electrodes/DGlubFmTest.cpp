/*
 * Checks the calculation for a deep vertical electrode that crosses several soil layers, first
 * through the plain function ComputeLayerLengths and then through the form. A change of L or T
 * recomputes the part of the electrode lying in each layer, while the calculation also extends the
 * last layer down to T + L before it finds the resistance. The form tests start from setElectrode,
 * then press buttons and compare field texts, which use a decimal comma. Message boxes are
 * collected in rec, so an empty list means that nothing was refused.
 */
#include "Canvas.h"
#include "DGlubUnt.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "HistGlubU.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"
#include "VertNFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <deque>

using layers::LayerRow;
using DGlub = VertFixture<TDGlubFrm>;

namespace {

// The fields run: name, measured resistivity, correction factor, calculated resistivity,
// thickness, and the length of electrode in the layer, left blank for the form to fill. At 20 m
// this layer holds the whole electrode from 0.7 to 11.7 m.
const LayerRow Thick{"Суглинок", "100", "1", "100", "20", "", ""};
// Three layers that end between T and T + L (0,7 .. 11,7).
const layers::LayerRows Three{{"Глина", "50", "1,5", "75", "2", "", ""},
                              {"Песок", "200", "1", "200", "4", "", ""},
                              {"Скала", "1000", "1", "1000", "3", "", ""}};

// The defaults are the form's own starting values. The combo box handlers are called by hand after
// the text is selected, the section's before the diameter's.
void setElectrode(TDGlubFrm* f, const layers::LayerRows& rows, const QString& l = "11", const QString& t = "0,7")
{
    f->LayerGrid1->setRows(rows);
    TfrmSech::selectText(f->frmSech1->cmbSech, "сталь круглая");
    f->frmSech1->cmbSechChange();
    TfrmSech::selectText(f->frmSech1->cmbDiam, "0,012");
    f->frmSech1->cmbDiamChange();
    f->EditGlub->setText(t);
    f->EditDlina->setText(l);
    f->EditDlinaChange();  // as a change of L would, also when the texts stay
}

// Grid texts by column: 0 is the name, 4 the thickness and 5 the electrode's length in the layer.
QStringList column(TDGlubFrm* f, int c) { return gridColumn(f->LayerGrid1, c); }

}  // namespace

TEST(DGlubCalc, LayerBoundariesOnTheElectrodesEnds)
{
    // Boundaries at T = 0,7 and at T + L = 11,7: the layers outside hold nothing of it and do
    // not count for the minima.
    const dglub::Lengths m = dglub::ComputeLayerLengths(
        {{"A", "50", "1", "50", "0,7", "", ""}, {"B", "100", "1", "100", "11", "", ""}, {"C", "20", "1", "20", "5", "", ""}},
        false, 11, 0.7);
    QStringList li;
    for (const LayerRow& r : m.rows) li << r.li;
    EXPECT_EQ(li, (QStringList{"0", "11", "0"}));
    // Layer C has the lower value of 20 but lies below 11.7 m, so the minimum comes from B alone.
    EXPECT_EQ(m.roMin0, "100");
    EXPECT_EQ(m.roSr, "100");
    // The total thickness still counts all the layers, touched by the electrode or not: 0.7 + 11 +
    // 5.
    EXPECT_EQ(m.sh, "16,7");

    const dglub::Lengths bad = dglub::ComputeLayerLengths({{"A", "50", "1", "50", "x", "", ""}}, true, 11, 0.7);
    EXPECT_EQ(bad.problem, "Ошибка. Значение поля \"Нi, м\" слоя грунта № 1 должно быть числом.");

    // Thicknesses whose sum is no number: refused, and the grid keeps what was typed.
    const layers::LayerRows huge{{"A", "50", "1", "50", "1E308", "", ""}, {"B", "50", "1", "50", "1E308", "", ""}};
    const dglub::Lengths over = dglub::ComputeLayerLengths(huge, true, 11, 0.7);
    EXPECT_EQ(over.problem, "Ошибка. Общая толщина слоев грунта слишком велика.");
    // The rows come back unchanged, so the caller can show them again without losing what the user
    // typed.
    EXPECT_EQ(over.rows, huge);
}

TEST_F(DGlub, OneThickLayerGivesTheExample)
{
    EXPECT_EQ(form->EditDlina->text(), "11");
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    setElectrode(form, {Thick});
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // T/L = 0,064 and D/L = 0,0011 lie inside a cell of Psr.db: 4 rows.
    EXPECT_EQ(form->EditPsr->text(), "7,71");
    // 2*3.1416*11/100 is 0.6912, and 7.71 divided by it gives 11.16.
    EXPECT_EQ(form->EditVS1->text(), "11,16");
    EXPECT_EQ(form->EditRaschet->text(), "R = 7,71/[2*3,1416*11/100] = 11,16 Ом");
    EXPECT_EQ(column(form, 5), QStringList{"11"});
    EXPECT_EQ(form->EditRoSr0->text(), "100");
    EXPECT_EQ(form->EditRoSr->text(), "100");
    EXPECT_EQ(form->EditRoMin->text(), "100");
    EXPECT_EQ(form->LayerGrid1->EditSH->text(), "20");
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
}

TEST_F(DGlub, LayersCrossedAndTheLastOneExtendedByTheCalculation)
{
    setElectrode(form, Three);
    // A change of L or T recomputes the lengths without extending: Li counts the covered part.
    EXPECT_EQ(column(form, 5), (QStringList{"1,3", "4", "3"}));
    EXPECT_EQ(column(form, 4), (QStringList{"2", "4", "3"}));
    // The mean is L over the sum of Li/ρi: 11/(1.3/50 + 4/200 + 3/1000) = 11/0.049 = 224.49. The
    // next field uses the calculated resistivities, 75 in place of 50, and gives 272.73. The
    // numerator is the full 11 m although the layers cover 8.3 m.
    EXPECT_EQ(form->EditRoSr0->text(), "224,49");
    EXPECT_EQ(form->EditRoSr->text(), "272,73");
    EXPECT_EQ(form->EditRoMin0->text(), "50");
    EXPECT_EQ(form->EditRoMin->text(), "75");
    EXPECT_EQ(form->LayerGrid1->EditSH->text(), "9");

    // The calculation extends the last layer: 11.7 less the 6 m above it makes 5.7, and the three
    // lengths then add up to 11.
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(column(form, 4), (QStringList{"2", "4", "5,7"}));
    EXPECT_EQ(column(form, 5), (QStringList{"1,3", "4", "5,7"}));
    EXPECT_EQ(form->LayerGrid1->EditSH->text(), "11,7");
    EXPECT_EQ(form->EditVS1->text(), "28,51");
    EXPECT_EQ(form->EditRaschet->text(), "R = 7,71/[2*3,1416*(1,3/75+4/200+5,7/1000)] = 28,51 Ом");

    // A soil that ends above T: every recomputation extends the last layer to T + L.
    form->LayerGrid1->setRows({{"Суглинок", "100", "1", "100", "0,5", "", ""}});
    // The new length triggers the recomputation without the button. T + L is now 10.7, so the
    // single layer grows from 0.5 to 10.7 m and holds all 10 m of the electrode.
    form->EditDlina->setText("10");
    EXPECT_EQ(column(form, 4), QStringList{"10,7"});
    EXPECT_EQ(column(form, 5), QStringList{"10"});
}

TEST_F(DGlub, MissingPsrCellGivesTheMessageAndNoResult)
{
    setElectrode(form, {Thick});
    // A good result comes first, so that the empty fields below show it was removed and did not
    // merely fail to appear.
    form->btnScore->click();
    ASSERT_EQ(form->EditVS1->text(), "11,16");
    // Without the node (0,07; 0,0015) the keys bracket three rows: no cell.
    ASSERT_TRUE(db::exec("DELETE FROM Psr WHERE H_L = 0.07 AND D_L = 0.0015"));
    // The coefficient is interpolated between four table nodes around the two ratios. With one of
    // them deleted the calculation has to stop rather than use the remaining three.
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. В таблице коэффициентов \"Psr.db\" нет ячейки для"))
        << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditPsr->text(), "");
    EXPECT_EQ(form->EditRaschet->text(), "");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
}

TEST_F(DGlub, ChecksOfTheLayersAndTheDiameter)
{
    // A single blank row counts as an unfilled table and gives the first message. The second case
    // has a length of 0,01 against a diameter of 0,012.
    setElectrode(form, {LayerRow{}});
    form->Calculate(true);
    setElectrode(form, {Thick}, "0,01");
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), (QStringList{"Заполните таблицу параметров слоев грунта.",
                                        "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."}));
    EXPECT_FALSE(form->btnScore->isEnabled() && form->LayerGrid1->rowCount() == 0);
    // T = 0 is allowed: the electrode starts at the surface.
    rec.clear();
    setElectrode(form, {Thick}, "11", "0");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(DGlub, ToolbarActionsRecomputeAndTheLinkFollowsTheLayer)
{
    std::deque<LayerRow> answers{Three[0], Three[1]};
    // Stands in for the layer dialog and hands out the prepared layers in order. Once they are
    // used up it returns no value, as a cancelled dialog would. The queue is captured by reference
    // and so must outlive the clicks.
    form->LayerGrid1->layerDialog = [&answers]() -> std::optional<LayerRow> {
        if (answers.empty()) return std::nullopt;
        LayerRow r = answers.front();
        answers.pop_front();
        return r;
    };
    setElectrode(form, {LayerRow{}});
    form->LayerGrid1->btnAdd->click();
    form->LayerGrid1->btnAdd->click();
    // Automatic mode off: the lengths without extending, no result.
    EXPECT_EQ(column(form, 5), (QStringList{"1,3", "4"}));
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->lblRoSr0->text(), "*");  // no linked layer: the installation follows ρ0ср

    // Norms that allow 4 Ом whatever р (the norms dialog installs the real ones).
    eu::Lookups().before1Zn = [](const QString&, double) { return std::optional<double>(4); };
    form->ButtonFrame1->btnLinkRo->setChecked(true);
    form->LayerGrid1->setCurrentRow(2);
    form->LayerGrid1->btnLink->click();
    EXPECT_EQ(form->lblRoSr0->text(), "");
    // Layer 2 is the sand with a measured resistivity of 200, and the linked field takes that
    // value.
    EXPECT_EQ(form->frmEU1->EditP->text(), "200");
    EXPECT_TRUE(form->frmEU1->EditP->toolTip().endsWith("Синхронизация по удельному сопротивлению слоя № 2."));
    // A second press on the same layer removes the link, and the field follows the mean
    // resistivity again.
    form->LayerGrid1->btnLink->click();
    EXPECT_EQ(form->frmEU1->EditP->text(), form->EditRoSr0->text());
    EXPECT_TRUE(form->frmEU1->EditP->toolTip().endsWith(
        "Синхронизация по среднему удельному сопротивлению грунта по глубине скважины."));

    // Thicken: the last layer reaches the electrode's end, the result stays as it was.
    form->LayerGrid1->btnIncH->click();
    // The first layer ends at 2 m, so the second needs 9.7 m to reach the electrode's end at 11.7.
    EXPECT_EQ(column(form, 4), (QStringList{"2", "9,7"}));
    EXPECT_EQ(form->EditVS1->text(), "");

    // Deleting the only layer empties the soil parameters and returns to all constructions.
    form->frmSech1->SetListMode(1);
    form->LayerGrid1->btnDelete->click();
    form->LayerGrid1->btnDelete->click();
    EXPECT_FALSE(form->LayerGrid1->hasLayers());
    EXPECT_EQ(form->EditRoSr0->text(), "");
    EXPECT_EQ(form->EditRoMin->text(), "");
    EXPECT_EQ(form->LayerGrid1->EditSH->text(), "");
    EXPECT_EQ(form->frmSech1->GetListMode(), 0);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    eu::Lookups() = {};
}

TEST_F(DGlub, SaveLoadAndPasteRestoreTheLayers)
{
    setElectrode(form, Three);
    form->btnScore->click();
    // The name prompt opens inside the save, so its answer is queued beforehand.
    rec.queueInput(QString("Скважина"));
    form->ButtonFrame1btnSaveClick();
    // The electrode is one row of DGlubNap0, and its layers are rows of DGlubNap1 that refer to it
    // through Kod0.
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 2");
    ASSERT_TRUE(kod.isValid());
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}).toInt(), 3);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT R FROM DGlubNap0 WHERE Kod = ?", {kod}).toDouble(), 28.51);
    form->ButtonFrame1btnCopyClick();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());

    // Overwrites the layers and the length so that the loaded values can be told from those
    // already on the form.
    form->LayerGrid1->setRows({Thick});
    form->EditDlina->setText("5");
    // Must be registered before the load, which does not return until its modal dialog is closed.
    onNextModal([] {
        THistGlubF* dlg = HistGlubF;
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->windowTitle(), "Загрузка глубинного заземлителя.");
        EXPECT_FALSE(dlg->chkModelNto2->isEnabled());
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditDlina->text(), "11");
    EXPECT_EQ(column(form, 0), (QStringList{"Глина", "Песок", "Скала"}));
    EXPECT_EQ(form->EditVS1->text(), "28,51");

    form->LayerGrid1->setRows({Thick});
    form->ButtonFrame1btnPasteClick();
    // The last thickness is 5,7 and not the 3 originally entered: the copy was taken after the
    // calculation had extended the layer.
    EXPECT_EQ(column(form, 4), (QStringList{"2", "4", "5,7"}));
    EXPECT_EQ(form->EditVS1->text(), "28,51");
    EXPECT_EQ(rec.texts(), QStringList{"Наименование заземляющего устройства:"});  // the name query only
}

TEST_F(DGlub, FittingFindsTheLength)
{
    setElectrode(form, {Thick});
    form->frmEU1->EditRtreb->setText("10");
    // Leaves the length as the one quantity the fitting may vary, so the answer is a single value.
    fitOnly("Длина заземлителя, м");
    form->ButtonFrame1btnPodborClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // A text that is no number becomes 100 and fails the comparison below instead of passing as a
    // small resistance.
    const double r = num::parseOr(form->EditVS1->text(), 100);
    EXPECT_LE(r, 10);
    // In soil of 100 Ом м, 10 Ом at 12 m would need a coefficient of at most 7.54, while at 13 m
    // up to 8.17 is enough.
    EXPECT_EQ(form->EditDlina->text(), "13");  // the first L from 10 with R ≤ 10
    EXPECT_TRUE(form->EditRaschet->text().startsWith("R = " + form->EditPsr->text() + "/[2*3,142*13/100] = "))
        << form->EditRaschet->text().toStdString();
}

TEST_F(DGlub, ReportsAndPictures)
{
    setElectrode(form, Three);
    form->btnScore->click();
    form->ButtonFrame1->btnPicture->setChecked(false);
    // The report window is shared between tests, so earlier text is cleared before this report is
    // searched.
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();  // reports append
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    // The first layer has a factor of 1,5 and its line shows the product 50*1,5 = 75. The third
    // has a factor of 1, and its line leaves the correction out. Ratios are printed to three
    // decimals, so 0,012/11 appears as 0,001.
    for (const char* line : {"Заземляющее устройство представляет собой глубинный заземлитель длиной L = 11 м, "
                             "расположенный в многослойном грунте.",
                             "- 1-й слой: Глина; удельное сопротивление ρ1 = 50 Ом м; поправочный коэффициент 1,5; с "
                             "учетом поправочного коэффициента ρ1 = 50*1,5 = 75 Ом м; толщина слоя Н1 = 2 м; длина "
                             "рабочей части заземлителя в слое L1 = 1,3 м; ",
                             "- 3-й слой: Скала; удельное сопротивление ρ3 = 1000 Ом м; толщина слоя Н3 = 5,7 м; длина "
                             "рабочей части заземлителя в слое L3 = 5,7 м.",
                             "Отношение T/L = 0,7/11 = 0,064.", "Отношение D/L = 0,012/11 = 0,001.",
                             "Габаритный коэффициент (при T/L = 0,064 и D/L = 0,001): Pср = 7,71.",
                             "R = 7,71 / [2*3,1416*(1,3/75+4/200+5,7/1000)] = 28,51 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();

    form->Report(true);  // the formula pictures
    // Deliberately too small: the formula drawing has to enlarge the bitmap to fit its content.
    draw::Bitmap bm(10, 10);
    TDGlubFrm::DrawFormulaR(bm);
    EXPECT_GT(bm.width(), 200);
    // The scheme's height follows the electrode's lower end, T + L = 11.7 m, at the scale passed
    // in, with 40 pixels added.
    EXPECT_EQ(form->DrawScheme(200).height(), draw::MetersToPixels(200, 11.7) + 40);
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
}

/*
 * Tests the form for one vertical rod in many-layer soil, which reduces the layers to a two-layer
 * model, reads a ratio from the table vert_2land1 and computes R from it. Layers go in through the
 * grid, the rod through edit fields, and btnScore runs the calculation; reports, sweeps, fitting,
 * saving and loading then work on the same form state. With chkNoCreateModel two real layers take
 * the place of the model, and the table's limits then show as ranges for L and To. Handlers for
 * modal dialogs and answers to input queries are queued before the call that opens them, as that
 * call does not return until the dialog is done.
 */
#include "Database.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "NumText.h"
#include "Formula.h"
#include "SchemeBase.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "DlgCommon.h"
#include "HistGlubU.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "UVertFixtureSupport.h"
#include "VertNFixture.h"
#include "VertNUn.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

class VertN : public VertNFixture<TVertNFrm> {
protected:
    // The worked example: To 0,7, L 5, a round rod of 0,016.
    void example()
    {
        setSection();
        form->EditGlub->setText("0,7");
        form->EditDlina->setText("5");
        setLayers(kFourLayers);
    }
};

TEST_F(VertN, WorkedExampleThroughTheModel)
{
    // The model traced: H1э = To + L = 5,7; the calculation depth is 1,3*5,7 = 7,41, so H2э =
    // 1,71. ρ1э = 5,7/(2/100 + 3,7/50) = 60,64, with layer 1 counted from the surface and not from
    // the rod's top. The ratio 60,64/74,27 = 0,816 leads to 0,833 in the table, and ρэ =
    // 0,833*74,27 = 61,87.
    example();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditHe1->text(), "5,7");
    EXPECT_EQ(form->EditHe2->text(), "1,71");
    EXPECT_EQ(form->EditPe1->text(), "60,64");
    EXPECT_EQ(form->EditPe2->text(), "74,27");
    EXPECT_EQ(form->EditPe1_Pe2->text(), "0,816");
    EXPECT_EQ(form->EditH_T_L->text(), "1");
    // Lengths of the rod within each layer: it runs from 0,7 to 5,7, and layer 1 ends at 2.
    EXPECT_EQ(column(5), QStringList({"1,3", "3,7", "0", "0"}));
    EXPECT_EQ(form->LayerGrid1->EditSH->text(), "17");
    // Layer 3 has the lowest resistivity, 30, but the rod does not reach it, so the minimum is 50.
    EXPECT_EQ(form->LayerGrid1->EditRoMin->text(), "50");
    // ρэ/ρ2э between the table's points 0,7 and 1 on the row (H1э-To)/L = 1.
    EXPECT_EQ(form->EditPe_Pe2->text(), "0,833");
    EXPECT_EQ(form->EditPe->text(), "61,87");
    // The depth of the rod's middle: To + L/2 = 0,7 + 2,5.
    EXPECT_EQ(form->EditT->text(), "3,2");
    EXPECT_EQ(form->EditVS1->text(), "13,49");
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 61,87 / (2*3,1416*5) * [Ln(2*5/0,016) + 0,5*Ln((4*3,2+5) / (4*3,2-5))] = 13,49 Ом");
    // Saves a picture for viewing when the variable is set; nothing is asserted on it.
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) form->grab().save("/tmp/vertn-form.png");
}

TEST_F(VertN, OneThickLayerIsHomogeneousSoil)
{
    // To and L are not entered, so the expected result rests on the form's starting values 0,7 and
    // 5. With equal resistivities the table's ratio must be 1, which leaves ρэ at the layer's own
    // 100.
    setSection();
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPe1_Pe2->text(), "1");
    EXPECT_EQ(form->EditPe->text(), "100");
    EXPECT_EQ(form->EditVS1->text(), "21,81");
}

TEST_F(VertN, RealLayersInPlaceOfTheModel)
{
    setSection();
    setLayers({{"суглинок", "100", "1", "100", "2"}, {"глина", "50", "1", "50", "100"}});
    form->chkNoCreateModel->click();
    EXPECT_EQ(form->lblHe1->text(), "Н1, м:");
    EXPECT_FALSE(form->lblRangeL->isHidden());
    // The table covers (H1-To)/L from 0,05 to 4. With H1 - To = 2 - 0,7 = 1,3 this allows L from
    // 1,3/4 = 0,325 to 1,3/0,05 = 26.
    EXPECT_EQ(form->lblRangeL->text(), "(0,325<=L<=26 )");
    EXPECT_EQ(form->EditHe1->text(), "2");
    EXPECT_EQ(form->EditPe1->text(), "100");
    EXPECT_EQ(form->EditPe2->text(), "50");
    form->btnScore->click();
    EXPECT_EQ(form->EditH_T_L->text(), "0,26");
    EXPECT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    // Linked parameters: a short L pulls To up so that (H1 − To)/L stays at most 4.
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // At L = 0,2 the limit of 4 allows H1 - To of at most 0,8, so To rises to 2 - 0,8 = 1,2. The
    // limit of 0,05 asks for at least 0,01, hence the upper bound 1,99.
    form->EditDlina->setText("0,2");
    EXPECT_EQ(form->EditGlub->text(), "1,2");
    EXPECT_EQ(form->EditT->text(), "1,3");
    EXPECT_EQ(form->lblRangeTo->text(), "(1,2<=To<=1,99 )");
    // The link goes off first, so that the depth and the length entered next stand as typed and
    // can leave the table's range.
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    form->EditGlub->setText("0,7");
    // Out of the table's depth: the real layers' message.
    form->EditDlina->setText("50");
    form->btnScore->click();
    // The joined text must be this one message, so the steps before it have shown none.
    EXPECT_EQ(rec.texts().join("|").toStdString(), "Ошибка. Относительная глубина заложения вертикального заземлителя (H1-Tо)/L должна "
                                    "быть в пределах от 0,05 до 4.");
    EXPECT_EQ(form->EditVS1->text(), "");
    // Unchecked: the model again, its captions, no ranges.
    form->chkNoCreateModel->click();
    EXPECT_EQ(form->lblHe1->text(), "Н1э, м:");
    EXPECT_TRUE(form->lblRangeL->isHidden());
    EXPECT_TRUE(form->lblRangeTo->isHidden());
}

TEST_F(VertN, ChecksOfTheLayersInOrder)
{
    setSection();
    form->Calculate(true);  // no layers: refused before anything is computed
    setLayers({{"суглинок", "100", "1", "100", "2"}});
    // The layer ends at 2 m, while the rod reaches 5,7 and the model needs 1,3*5,7 = 7,41.
    form->btnScore->click();  // too thin with automatic mode off
    // Shorter than the diameter 0,016. The calculation depth falls to 1,3*(0,01 + 0,7) = 0,923,
    // less than the layer's 2 m, so thickness no longer stands in the way of the length check.
    form->EditDlina->setText("0,01");
    form->LayerGrid1->btnIncHClick();
    form->btnScore->click();
    const QStringList texts = rec.texts();
    // An assertion and not an expectation, because the texts are indexed below.
    ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "Заполните таблицу параметров слоев грунта.");
    EXPECT_EQ(texts[1], "Общая толщина слоев многослойного грунта недостаточна для выполнения расчета. Добавьте слои "
                        "грунта или увеличьте толщину имеющихся слоев.");
    EXPECT_EQ(texts[2], "Ошибка. Длина вертикального заземлителя должна быть больше его диаметра.");
}

// A table value edited to below 0, then a lookup without a cell: the message and no result;
// fitting never takes such a step.
TEST_F(VertN, NoResultWithoutAPositiveTableValue)
{
    setSection();
    // One thick layer gives ρ1э/ρ2э = 1 and (H1э-To)/L = 1, exactly the table row that the
    // statements below change.
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    // Far above the 21,81 Ом this soil gives, so the target itself cannot be what makes the
    // fitting fail.
    form->frmEU1->EditRtreb->setText("1000");
    struct Case {
        const char *sql, *message;
    };
    for (const Case& c : {Case{"UPDATE vert_2land1 SET Pe_P2 = -1 WHERE P1_P2 = 1 AND H_T_Lv = 1",
                               "Ошибка. В таблице коэффициентов \"vert_2land1.db\" в строке p1э/p2э = 1, (H1э-To)/L = 1 "
                               "значение рэ/р2э = -1 неприменимо: отношение удельных сопротивлений должно быть больше 0. "
                               "Исправьте строку таблицы."},
                          Case{"DELETE FROM vert_2land1 WHERE P1_P2 = 1 AND H_T_Lv = 1", "Ошибка. В таблице коэффициентов"}}) {
        db::exec(c.sql);
        // Drops the fitting message of the previous case, so that the count below covers this
        // click alone.
        rec.clear();
        form->btnScore->click();
        ASSERT_EQ(rec.boxes().size(), 1u) << c.sql;
        EXPECT_TRUE(rec.texts()[0].startsWith(QString::fromUtf8(c.message))) << rec.texts()[0].toStdString();
        EXPECT_EQ(form->EditVS1->text(), "");
        EXPECT_EQ(form->EditPe->text(), "");
        // Fitting the length cannot step away from the spoilt row: H1э is L + To, so (H1э-To)/L
        // stays 1 whatever L is tried.
        fitOnly("Длина заземлителя, м");
        form->ButtonFrame1btnPodborClick();
        EXPECT_TRUE(rec.texts().last().startsWith("Подбор параметров неудачен.")) << c.sql;
        EXPECT_EQ(form->EditVS1->text(), "");
    }
}

TEST_F(VertN, SweepOfALayerCell)
{
    example();
    form->btnScore->click();
    form->frmSech1->btnAllMat->click();
    // Below the 13,49 of the example, so the sweep has to change the cell.
    form->frmEU1->EditRtreb->setText("13");
    // ρ0 of layer 2 from its soil's upper bound down until R ≤ 13.
    form->LayerGrid1->setCurrentRow(2);
    QTableWidget* grid = form->LayerGrid1->StringGrid1;
    grid->setCurrentCell(grid->currentRow(), 1);
    // The popup works on the source set here and on the grid's current column, so both are set
    // before it is asked for.
    form->setPopupSource(form->LayerGrid1->StringGrid1);
    ASSERT_TRUE(form->PopupMenu1Popup()) << rec.texts().join("|").toStdString();
    form->SweepFrom(form->LayerGrid1->StringGrid1, false);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // Text that is no number becomes 1e9 and fails the comparison below, so an empty result cannot
    // pass.
    const double r = num::parseOr(form->EditVS1->text(), 1e9);
    EXPECT_LE(r, 13.00001);
    // The coefficient of this layer is 1, so the resulting ρ in column 3 must have followed ρ0.
    EXPECT_EQ(form->LayerGrid1->cell(2, 1), form->LayerGrid1->cell(2, 3));
    EXPECT_LT(num::parseOr(form->LayerGrid1->cell(2, 1), 0), 50);
    // Another column of the grid opens no popup.
    grid->setCurrentCell(grid->currentRow(), 5);
    EXPECT_FALSE(form->PopupMenu1Popup());
}

TEST_F(VertN, ReportTellsTheModelsDerivation)
{
    example();
    form->btnScore->click();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->ButtonFrame1btnReportClick();
    const QString text = ReportWindow::instance().document()->toPlainText();
    // The sum for ρ2Э takes what lies between the model boundary at 5,7 and the calculation depth
    // 7,41: 0,3 of layer 2, which ends at 6, the whole 1 m of layer 3, and 7,41 - 7 = 0,41 of
    // layer 4. Together this is H2Э = 1,71.
    for (const char* line :
         {"Вертикальный заземлитель в многослойном грунте.",
          "- 2-й слой: глина; удельное сопротивление ρ2 = 50 Ом м; толщина слоя Н2 = 4 м; длина рабочей части "
          "заземлителя в слое L2 = 3,7 м;",
          "Приведение многослойного грунта к двухслойной модели.", "Hрасч. = 1,3*(L+To) = 1,3*(5+0,7) = 7,41 м.",
          "H1Э = L+To = 5+0,7 = 5,7 м.", "H2Э = Нрасч.-Н1Э = 7,41-5,7 = 1,71 м.", "ρ1Э = H1Э / (H1/ρ1 + L2/ρ2), Ом м;",
          "ρ1Э = 5,7 / (2/100 + 3,7/50) = 60,64 Ом м.", "ρ2Э = (ρ2*H2\" + ρ3*H3 + ρ4*H4\") / H2Э, Ом м;",
          "ρ2Э = (50*0,3 + 30*1 + 200*0,41) / 1,71 = 74,27 Ом м.", "ρ1Э/ρ2Э = 60,64 / 74,27 = 0,816.",
          "(H1Э-To)/L = (5,7-0,7)/5 = 1.", "ρЭ = ρЭ/ρ2Э * ρ2Э = 0,833*74,27 = 61,87 Ом м.",
          "R = 61,87/(2*3,1416*5) * [Ln(2*5/0,016) + 0,5*Ln((4*3,2+5)/(4*3,2-5))] = 13,49 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();

    // The picture report draws the two sums and the resistance as formulas.
    form->ButtonFrame1btnNewReportClick();
    // The second report is appended to the same document, so the text of the first one is cut off
    // before the pictures are counted.
    const QString pictures = ReportWindow::instance().document()->toPlainText().mid(text.size());
    EXPECT_EQ(pictures.count(QChar::ObjectReplacementCharacter), 6) << pictures.toStdString();
    EXPECT_TRUE(pictures.contains("(H1Э-To)/L = (5,7-0,7)/5 = 1.")) << pictures.toStdString();

    // The section with the model strip at its right; two real layers draw none.
    const draw::Bitmap scheme = form->DrawScheme(100);
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) scheme.image.save("/tmp/vertn-scheme.png");
    // The height follows the total thickness of the layers, 2 + 4 + 1 + 10 = 17 m.
    EXPECT_EQ(scheme.height(), draw::MetersToPixels(100, 17) + 40);
    setLayers({{"суглинок", "100", "1", "100", "2"}, {"глина", "50", "1", "50", "100"}});
    form->chkNoCreateModel->click();
    EXPECT_LT(form->DrawScheme(100).width(), scheme.width());
}

// Saved under its own Tip with the layers; the load restores them, the switch and the depth.
TEST_F(VertN, SavedWithItsLayersAndLoaded)
{
    example();
    form->btnScore->click();
    // The save asks for a name, so the answer has to be waiting before the click.
    rec.queueInput(QString("Четыре слоя"));
    form->ButtonFrame1btnSaveClick();
    // Stored with a decimal point, although the form shows 0,7.
    EXPECT_EQ(db::scalar("SELECT T FROM DGlubNap0 WHERE Tip = 20 AND Name = ?", {"Четыре слоя"}).toString(), "0.7");
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM DGlubNap1 WHERE Kod0 = (SELECT Kod FROM DGlubNap0 WHERE Tip = 20)").toInt(), 4);

    // Layers and depth are changed so that the load has something to restore.
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->EditGlub->setText("1");
    onNextModal([] {
        THistGlubF* f = HistGlubF;
        EXPECT_TRUE(f->chkModelNto2->isEnabled());
        EXPECT_FALSE(f->chkAutoScoreNv->isEnabled());
        // OK loads the record the table stands on, so it is located by name first.
        DataModule1->tblDGlubNap0->locate("Name", QString("Четыре слоя"));
        f->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(column(1), QStringList({"100", "50", "30", "200"}));
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    EXPECT_EQ(form->EditT->text(), "3,2");
    // btnScore is not pressed after the load, nor after the paste below: the result has to come
    // back along with the inputs.
    EXPECT_EQ(form->EditVS1->text(), "13,49");

    // The buffer brings the same inputs back.
    form->ButtonFrame1btnCopyClick();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(column(4), QStringList({"2", "4", "1", "10"}));
    EXPECT_EQ(form->EditVS1->text(), "13,49");
    EXPECT_TRUE(rec.boxes().size() == 1) << rec.texts().join("|").toStdString();  // the name query
}

// A save the file refuses leaves the saved record and the form's inputs as they were.
TEST_F(VertN, ASaveTheFileRefusesKeepsTheStoreAndTheInputs)
{
    example();
    form->btnScore->click();
    rec.queueInput(QString("Четыре слоя"));
    form->ButtonFrame1btnSaveClick();
    // The form now differs from the record of the same name, so a partly done overwrite would show
    // in the row count below.
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->btnScore->click();
    const QString result = form->EditVS1->text();

    rec.clear();
    // Makes SQLite refuse writes on this connection while reads go on working.
    ASSERT_TRUE(db::exec("PRAGMA query_only = ON"));  // as a file made read-only
    rec.queueInput(QString("Четыре слоя"));
    form->ButtonFrame1btnSaveClick();
    // Switched back before the assertions, because a failing ASSERT leaves the test at once and
    // would leave the connection read-only.
    db::exec("PRAGMA query_only = OFF");
    ASSERT_EQ(rec.texts(msg::Kind::Error).size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts(msg::Kind::Error)[0].contains("доступна только для чтения. Изменения не сохранены."));
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM DGlubNap1 WHERE Kod0 = (SELECT Kod FROM DGlubNap0 WHERE Tip = 20)").toInt(), 4);
    // The inputs are those entered last, not the four layers of the saved record.
    EXPECT_EQ(column(1), QStringList({"100"}));
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    EXPECT_EQ(form->EditVS1->text(), result);
}

TEST_F(VertN, FormulaDrawersAreCutToTheirText)
{
    // The drawers are called without a form object. The variable draw does not hide the namespace
    // in draw::Bitmap, since a name before :: is looked up among namespaces and types only.
    for (auto draw : {&TVertNForm::DrawFormulaPe1, &TVertNForm::DrawFormulaPe2ByResistivity,
                      &TVertNForm::DrawFormulaPe2ByConductivity, &TVertNFrm::DrawFormulaR}) {
        draw::Bitmap bm = NewFormulaBitmap();
        draw(bm);
        EXPECT_GT(bm.width(), 200);
        EXPECT_LT(bm.width(), 1000);
    }
}

TEST_F(VertN, TablePageOfTheRatio)
{
    const DbTableModel* model = form->DBGrid1->tableModel();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "(H1э-To)/L");
    const QVector<dlg::Column> columns = dlg::columns(form->DBGrid1);
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns[0].pickList.size(), 14);
    // The index counts from 0, so this is the thirteenth choice; value() gives an empty string,
    // not a crash, if the list is shorter.
    EXPECT_EQ(columns[1].pickList.value(12), "1,25");
    EXPECT_GT(model->rowCount(), 300);
}

// Linked parameters in real-layer mode: the sweep of L pulls To along and lists it.
TEST_F(VertN, SweepOfTheLengthListsTheLinkedDepth)
{
    setSection();
    // H1 - To is 1,2 - 0,7 = 0,5 here, so with To fixed the table would allow L only from 0,5/4 =
    // 0,125 to 0,5/0,05 = 10.
    setLayers({{"суглинок", "100", "1", "100", "1,2"}, {"глина", "50", "1", "50", "100"}});
    form->chkNoCreateModel->click();
    form->btnScore->click();
    form->frmSech1->btnAllMat->click();
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->frmEU1->EditRtreb->setText("1");
    QStringList titles;
    QString firstDepth;
    // Runs while SweepFrom is waiting on its dialog. It copies the titles out and has to close the
    // dialog, or the call would not return.
    onNextModal([&] {
        TDiagForm* diag = DiagForm();
        titles = testsupport::readSweepTable(diag).titles;
        diag->btnClose->click();
    });
    form->SweepFrom(form->EditDlina, true);
    EXPECT_EQ(titles, QStringList({"L, м", "Tо, м", "R, Ом"}));
    // Nothing met the target: the rod stays as entered.
    EXPECT_EQ(form->EditDlina->text(), "5");
    EXPECT_EQ(form->EditGlub->text(), "0,7");
}

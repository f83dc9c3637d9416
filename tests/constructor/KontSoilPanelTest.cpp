/*
 * Drives the constructor window's soil page and the views drawn from it, comparing what the
 * widgets, the database and the images then hold with values worked out by hand. Most tests store
 * a device first, then open the window on it, add layers through a queue that stands in for the
 * layer dialog, and call the window's handlers. The reduction to two layers follows each edit of
 * the table or of a depth, while resistances appear after a calculation, which needs the
 * coefficient tables filled beforehand. Message boxes and opened dialogs are recorded, so a test
 * can tell a refusal from a result.
 */
#include "FormRegistry.h"
#include "KontCoefRows.h"
#include "KontWindowFixture.h"
#include "ViewModelU.h"
#include "pFrameGV.h"
#include "PUnit.h"
#include "SechFrame.h"
#include "UViewShem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <deque>

using kontwin::KontWindow;
using kontcoef::kClay;
using kontcoef::kontOptions;
using kontcoef::kSand;

namespace {

// A table row in column order: soil, resistivity, electrode factor, corrected electrode value,
// conductor factor, corrected conductor value, thickness. The corrected values are products, here
// 80*1 = 80, and the thickness at index 6 is 3 m.
const QStringList kLoam{"Суглинок", "80", "1", "80", "1", "80", "3"};

// Adds readers for the layer table, the electrode table and the status label's colour to the
// window fixture. Both table readers return displayed text, so expectations use decimal commas and
// the window's own rounding.
struct KontSoilPanel : KontWindow {
    void SetUp() override
    {
        // The base fixture is set up before the parameter rows go in. Coefficient tables are left
        // out here: a test that calculates resistances calls fillKontCoefTables itself.
        KontWindow::SetUp();
        kontcoef::insertKontParams();
    }
    // Reads one column from top to bottom. Each cell must already hold an item, because the
    // pointer is used unchecked; a table without layers still has one row, so the result then has
    // one entry, not none.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < form->StringGridGrunt->rowCount(); ++r) out << form->StringGridGrunt->item(r, c)->text();
        return out;
    }
    // Reads columns from..to of one electrode, both ends included. A cell without an item counts
    // as empty text, so a cell never filled and a cell that was cleared compare alike. Columns 3
    // to 8 hold the two-layer model, 9 to 13 the values of the calculation.
    QStringList rodRow(int r, int from, int to) const
    {
        QStringList out;
        for (int c = from; c <= to; ++c) {
            const QTableWidgetItem* it = form->StrGridVertElek->item(r, c);
            out << (it ? it->text() : QString());
        }
        return out;
    }
    QString statusColour() const { return form->lblPrim->styleSheet(); }
};

}  // namespace

TEST_F(KontSoilPanel, LayerCommandsEditTheTableAndItsButtons)
{
    rectangleDevice();
    openWithDialog();
    EXPECT_FALSE(form->btnEdit->isEnabled());
    EXPECT_TRUE(form->btnAdd->isEnabled());

    add(kClay);  // the first layer fills the empty row
    EXPECT_EQ(column(0), QStringList{"Глина"});
    EXPECT_TRUE(form->btnEdit->isEnabled());
    EXPECT_FALSE(form->btnUp->isEnabled());
    EXPECT_FALSE(form->btnDown->isEnabled());
    add(kSand);
    add(kLoam);
    EXPECT_EQ(column(0), (QStringList{"Глина", "Песок", "Суглинок"}));
    EXPECT_FALSE(form->btnDown->isEnabled());  // the last row is current
    EXPECT_TRUE(form->btnUp->isEnabled());

    // Insert on row 2 of three: the new layer takes row 2.
    form->StringGridGrunt->setCurrentCell(1, 0);
    // The queued row is what the dialog will return for the next layer command. Its products fit
    // its factors: 20*1,5 = 30 and 20*2 = 40.
    layers.push_back({"Торф", "20", "1,5", "30", "2", "40", "1"});
    form->btnInsertClick();
    EXPECT_EQ(column(0), (QStringList{"Глина", "Торф", "Песок", "Суглинок"}));
    EXPECT_EQ(form->StringGridGrunt->currentRow(), 1);

    // Edit presets the dialog from the current row.
    layers.push_back({"Торф", "25", "1,5", "37,5", "2", "50", "1"});
    form->btnEditClick();
    EXPECT_TRUE(LayerGV.edit);
    // LayerGV keeps what the dialog was opened with, so it shows the old resistivity 20 and not
    // the queued 25. The accepted values are checked in the table instead, where 25*2 gives 50.
    EXPECT_EQ((QStringList{LayerGV.soil, LayerGV.ro0, LayerGV.kv, LayerGV.kg, LayerGV.h}),
              (QStringList{"Торф", "20", "1,5", "2", "1"}));
    EXPECT_EQ(form->StringGridGrunt->item(1, 5)->text(), "50");

    // The selection has to travel with the moved layer: Торф goes from row 1 to row 0, and the
    // delete below removes it only because it is still the current row.
    form->btnUpClick();
    EXPECT_EQ(column(0), (QStringList{"Торф", "Глина", "Песок", "Суглинок"}));
    form->btnUpClick();  // on row 1: nothing moves
    EXPECT_EQ(column(0)[0], "Торф");
    form->btnDeleteClick();
    EXPECT_EQ(column(0), (QStringList{"Глина", "Песок", "Суглинок"}));

    // Cancel leaves the table.
    form->btnAddClick();
    // No layer is queued for this last add, which counts as a cancelled dialog, so the three rows
    // stay.
    EXPECT_EQ(column(0).size(), 3);
}

// Tab reaches the layer table from its buttons; the arrows choose the layer the buttons act on.
TEST_F(KontSoilPanel, TheKeysChooseTheLayerTheButtonsActOn)
{
    rectangleDevice();
    openWithDialog();
    add(kClay);
    add(kSand);
    add(kLoam);
    form->activateWindow();
    // Keyboard focus belongs to the active window. Until the window is active,
    // QApplication::focusWidget() may be null, and the loop below passes it straight to keyClick.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->btnAdd->setFocus(Qt::TabFocusReason);
    // The number of Tab presses depends on which buttons are enabled, so the loop stops at the
    // table; the bound of ten keeps a broken tab order from hanging the test.
    for (int i = 0; i < 10 && QApplication::focusWidget() != form->StringGridGrunt; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->StringGridGrunt);
    QTest::keyClick(form->StringGridGrunt, Qt::Key_Up);
    // The layer added last is current at row 2, so two steps up reach row 0.
    QTest::keyClick(form->StringGridGrunt, Qt::Key_Up);
    EXPECT_EQ(form->StringGridGrunt->currentRow(), 0);
    // click() does nothing on a disabled button, so this also proves that Delete is enabled for
    // the row chosen by keys.
    form->btnDelete->click();
    EXPECT_EQ(column(0), (QStringList{"Песок", "Суглинок"}));
}

TEST_F(KontSoilPanel, RefreshShowsTheModelsAndTheStatus)
{
    rectangleDevice();
    openWithDialog();
    EXPECT_EQ(form->lblPrim->text(), "Заполните таблицу слоев многослойного грунта");
    form->EditTo_v->setText("0,5");
    add(kClay);
    add(kSand);
    EXPECT_EQ(form->lblPrim->text(), "Общая толщина слоев многослойного грунта достаточна для выполнения расчета");
    EXPECT_TRUE(statusColour().contains("green"));
    // The 3 m rod at 0,5 m ends at 3,5 m, which is the upper thickness; the model depth 2*(3+0,5)
    // = 7 leaves 3,5 for the lower one. The upper layer spans 2 m of clay and 1,5 m of sand:
    // 3,5/(2/100+1,5/50) = 70. Then 70/50 = 1,4 and (3,5-0,5)/3 = 1.
    EXPECT_EQ(rodRow(0, 3, 8), (QStringList{"3,5", "70", "3,5", "50", "1,4", "1"}));
    EXPECT_EQ(form->EditRoMin0_v->text(), "50");
    // The total counts the whole table, 2+10, not just the 7 m that the model uses.
    EXPECT_EQ(form->EditSH->text(), "12");
    // The conductor: Lг 30 at 0,7 m, Hрасч 3,7.
    const QStringList g{form->EditHe1_g->text(), form->EditPe1_g->text(),     form->EditHe2_g->text(),
                        form->EditPe2_g->text(), form->EditPe1_Pe2_g->text(), form->EditH_T_L_g->text()};
    // Clay fills the upper 2 m of the 3,7 m model depth and sand the remaining 1,7 m. The last two
    // values are 100/50 = 2 and (2-0,7)/30 = 0,04333.
    EXPECT_EQ(g, (QStringList{"2", "100", "1,7", "50", "2", "0,04333"}));

    // Deleting every layer empties the models.
    form->btnDeleteClick();
    form->btnDeleteClick();
    EXPECT_EQ(form->lblPrim->text(), "Заполните таблицу слоев многослойного грунта");
    EXPECT_TRUE(statusColour().contains("maroon"));
    EXPECT_TRUE(rodRow(0, 3, 8).join("").isEmpty());
    EXPECT_TRUE(form->EditHe1_g->text().isEmpty());
    EXPECT_TRUE(form->EditSH->text().isEmpty()) << "the total of no layers: " << form->EditSH->text().toStdString();
    EXPECT_EQ(form->StringGridGrunt->rowCount(), 1);
}

// «Общая толщина» is the sum of the table's thicknesses as soon as it has layers: with no
// element on the plan it stayed empty and showed 4 only once an electrode was added.
TEST_F(KontSoilPanel, TheTotalThicknessShowsAsSoonAsTheTableHasLayers)
{
    kontProject(DeviceType::Contour);
    openWithDialog();
    EXPECT_TRUE(form->EditSH->text().isEmpty());
    add(kClay);
    EXPECT_EQ(form->EditSH->text(), "2");
    // An identical layer is a second row of its own, so the total grows to 2+2 = 4.
    add(kClay);
    EXPECT_EQ(form->EditSH->text(), "4");
    form->btnDeleteClick();
    EXPECT_EQ(form->EditSH->text(), "2");
}

// The required depth is twice the depth of the rod's lower end. A 3 m rod at 0,5 m needs 2*(3+0,5)
// = 7 m, so the single 4 m layer falls short until its thickness is raised to 7.
TEST_F(KontSoilPanel, ThinSoilIsThickenedByTheButtonOrAutomatically)
{
    const qint64 kod = rectangleDevice();
    openWithDialog();
    form->EditTo_v->setText("0,5");
    add({"Глина", "100", "1", "100", "1", "100", "4"});
    EXPECT_EQ(form->lblPrim->text(), "Общая толщина слоев многослойного грунта недостаточна для выполнения расчета");
    EXPECT_TRUE(statusColour().contains("maroon"));
    form->btnIncHClick();
    EXPECT_EQ(form->StringGridGrunt->item(0, 6)->text(), "7");
    EXPECT_TRUE(statusColour().contains("green"));
    form->close();
    // The table is read after close(), which is when the thickened layer has to be in the store.
    EXPECT_EQ(db::scalar("SELECT H FROM land_kont WHERE Kod0 = ?", {kod}).toString(), "7");

    form->show();
    form->chkAutoIncH->setChecked(true);
    // With the box checked the edit alone raises the thickness, without a click: 2*(3+1) = 8.
    form->EditTo_v->setText("1");  // a deeper electrode needs 8 m
    EXPECT_EQ(form->StringGridGrunt->item(0, 6)->text(), "8");
}

TEST_F(KontSoilPanel, CalculationFillsTheModelAndKeepsWhatPrecedesAFailure)
{
    kontcoef::fillKontCoefTables(false);
    rectangleDevice();
    openWithDialog();
    form->EditTo_v->setText("0,5");
    add(kClay);
    add(kSand);

    // No construction chosen: the electrodes' input page with its message.
    form->frmSechV->cmbSech->setCurrentIndex(-1);
    form->mnKontScoreProjClick();
    ASSERT_FALSE(boxes.texts().isEmpty());
    EXPECT_TRUE(boxes.texts().last().contains("конструкции вертикального электрода")) << boxes.texts().last().toStdString();
    // The page that holds the electrode input and the tab inside it are both checked, since the
    // field is visible only when both are current.
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet4);
    EXPECT_EQ(form->PageControlV->currentWidget(), form->TabSheet5);

    chooseSections();
    // The message texts accumulate and one is already there, so a calculation without complaints
    // is recognised by an unchanged count rather than by an empty list.
    const int before = int(boxes.texts().size());
    form->mnKontScoreProjClick();
    ASSERT_EQ(int(boxes.texts().size()), before) << boxes.texts().last().toStdString();
    // a/Lв = 7,5/3 = 2,5: Кив 0,77, Киг 0,6; rв,1 14,76 over four rods.
    EXPECT_EQ(rodRow(0, 9, 13), (QStringList{"0,88", "44", "2", "14,76", "0,06775"}));
    // The four equal rods in parallel give 14,76/4 = 3,69, and the utilisation coefficient turns
    // that into 3,69/0,77 = 4,79.
    EXPECT_EQ((QStringList{form->EditRv1_->text(), form->EditKIV_->text(), form->EditRv_->text()}),
              (QStringList{"3,69", "0,77", "4,79"}));
    EXPECT_FALSE(form->EditR_->text().isEmpty());

    // A failure after rв keeps rв and leaves no device resistance.
    db::exec("DELETE FROM Kivz");
    form->mnKontScoreProjClick();
    EXPECT_EQ(boxes.texts().last(), "Коэффициент использования вертикальных электродов не найден. Расчет невозможен. В таблице "
                                    "коэффициентов \"Kivz.DB\" нет ячейки для Размещение = контур, Количество, шт. = 4, "
                                    "Отношение = 2,5: таблица пуста.");
    EXPECT_EQ(form->EditRv1_->text(), "3,69");
    // The previous run had filled this field, so an empty text proves that the old resistance was
    // removed and not merely left uncalculated.
    EXPECT_TRUE(form->EditR_->text().isEmpty());
}

// Checks both outcomes of reactivating the window: unchanged inputs must leave the calculated
// values standing, while an input changed in the database must refresh the models and clear the
// results.
TEST_F(KontSoilPanel, ReturningFromAnotherWindowKeepsTheModelUnlessItsInputsChanged)
{
    kontcoef::fillKontCoefTables(false);
    rectangleDevice();
    openWithDialog();
    QApplication::setActiveWindow(form.get());
    form->EditTo_v->setText("0,5");
    add(kClay);
    add(kSand);
    // Sections of the catalogue, so that the reload finds them again.
    for (const QVariantList& r : {QVariantList{0.016, 201.1, 1.58}, QVariantList{0.02, 314.2, 2.47}})
        ASSERT_TRUE(db::exec("INSERT INTO st_krug VALUES (?, ?, ?)", r));
    // Each selection is followed by its change handler, construction before size. The sizes 0,016
    // and 0,02 are those of the two catalogue rows just inserted.
    for (TfrmSech* f : {form->frmSechV, form->frmSechG}) {
        f->SetListMode(0);
        ASSERT_TRUE(TfrmSech::selectText(f->cmbSech, "сталь круглая"));
        f->cmbSechChange();
        ASSERT_TRUE(TfrmSech::selectText(f->cmbDiam, f == form->frmSechV ? "0,016" : "0,02"));
        f->cmbDiamChange();
    }
    form->mnKontScoreProjClick();
    ASSERT_FALSE(form->EditR_->text().isEmpty()) << boxes.texts().join("; ").toStdString();
    // Seven field texts come first, so the first rod's columns start at index 7. The mid(7, 6)
    // further down relies on that: a field added here would shift it.
    auto shown = [this] {
        QStringList out{form->EditRv1_->text(), form->EditKIV_->text(), form->EditRv_->text(), form->EditRg_->text(),
                        form->EditR_->text(),   form->EditPe_g->text(), form->lblPrim->text()};
        return out + rodRow(0, 3, 13) + rodRow(3, 3, 13);
    };
    const QStringList calculated = shown();

    // The auxiliary calculation's window takes the focus and gives it back: nothing changed.
    QWidget beside(form.get(), Qt::Window);
    beside.show();
    // The second round starts from whatever the first return left behind, so a state that survives
    // only once would be caught.
    for (int round = 0; round < 2; ++round) {
        QApplication::setActiveWindow(&beside);
        ASSERT_TRUE(form->shapeNames().isEmpty());
        QApplication::setActiveWindow(form.get());
        EXPECT_EQ(shown(), calculated);
        EXPECT_TRUE(form->menuItem("mnWordReport")->isEnabled());
    }

    // Anything the model reads, edited meanwhile: the model is refreshed, the results go.
    const QString edits[] = {"UPDATE Kivz SET KI = KI + 0.01", "UPDATE params SET KHrasVert = 3",
                             "UPDATE land_kont SET H = 3 WHERE Grunt = 'Глина'"};
    // Each pass calculates again first, so there is a result to lose. The edits are not undone:
    // the last pass runs with all three in force.
    for (const QString& edit : edits) {
        form->mnKontScoreProjClick();
        ASSERT_FALSE(form->EditR_->text().isEmpty()) << edit.toStdString();
        QApplication::setActiveWindow(&beside);
        // The edit goes straight to the database while the other window is active, so the
        // constructor can notice it only on its reactivation.
        ASSERT_TRUE(db::exec(edit));
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(form->EditR_->text().isEmpty()) << edit.toStdString();
        EXPECT_TRUE(form->EditRv1_->text().isEmpty()) << edit.toStdString();
        EXPECT_FALSE(form->menuItem("mnWordReport")->isEnabled()) << edit.toStdString();
    }
    EXPECT_EQ(form->StringGridGrunt->item(0, 6)->text(), "3");
    EXPECT_NE(rodRow(0, 3, 8), calculated.mid(7, 6));  // the rods' models of the new table
    // The models were recalculated after the reload, not just emptied; the inequality above would
    // hold for blank cells too.
    EXPECT_FALSE(rodRow(0, 3, 3).join("").isEmpty());
}

TEST_F(KontSoilPanel, AuxiliaryCalculationFillsTheStandardFormBesideTheWindow)
{
    rectangleDevice();
    openWithDialog();
    form->EditTo_v->setText("0,5");
    add(kClay);
    add(kSand);

    // The form is not part of this build yet, whatever an earlier test of the process bound.
    ASSERT_TRUE(app::bindForm("TStandNFm", {}));
    form->N21Click();
    ASSERT_FALSE(boxes.texts().isEmpty());
    EXPECT_TRUE(boxes.texts().last().contains("Вспомогательный расчет невозможен"));

    QPointer<QWidget> stand;
    // The factory builds a bare replacement form whose controls are known by object name; the
    // checks below find them by the same names, so a misspelt one would yield a null pointer. The
    // QPointer turns null if the form is destroyed.
    ASSERT_TRUE(app::bindForm("TStandNFm", [&stand] {
        auto* w = new QWidget;
        auto named = [w](QWidget* c, const char* name) { c->setParent(w); c->setObjectName(name); };
        named(new QTableWidget(1, 7), "StringGrid_v");
        named(new QTableWidget(1, 7), "StringGrid_g");
        for (const char* e : {"EditLv", "EditGlub", "EditT", "EditRasV", "EditLg"}) named(new QLineEdit, e);
        auto* spin = new QSpinBox;
        spin->setRange(0, 300);
        named(spin, "SpinNV");
        auto* razm = new QComboBox;
        // A combo box that is not editable can show only one of its items, so контур must be
        // listed for the check below to succeed.
        razm->addItems({"ряд", "контур", "ряды"});
        named(razm, "ComboRazm");
        named(new QCheckBox, "chkNoCreateModel");
        auto* autoScore = new QToolButton;
        autoScore->setCheckable(true);
        autoScore->setChecked(true);
        named(autoScore, "btnAutoScore");
        named(new QToolButton, "btnShodScore");
        stand = w;
        return w;
    }));
    form->chkNoCreateModel->setChecked(true);
    form->N21Click();
    ASSERT_TRUE(stand);
    EXPECT_TRUE(stand->isVisible());
    EXPECT_EQ(stand->parentWidget(), form.get());  // not blocked by the modal constructor
    auto text = [&](const char* name) { return stand->findChild<QLineEdit*>(name)->text(); };
    // Length and depth are copied, while the others are derived: the middle depth is 3/2+0,5 = 2
    // and the spacing 30/4 = 7,5.
    EXPECT_EQ((QStringList{text("EditLv"), text("EditGlub"), text("EditT"), text("EditRasV")}),
              (QStringList{"3", "0,5", "2", "7,5"}));
    EXPECT_EQ(stand->findChild<QSpinBox*>("SpinNV")->value(), 4);
    EXPECT_EQ(stand->findChild<QComboBox*>("ComboRazm")->currentText(), "контур");
    EXPECT_TRUE(stand->findChild<QCheckBox*>("chkNoCreateModel")->isChecked());
    auto* g = stand->findChild<QTableWidget*>("StringGrid_g");
    // The replacement table was created with one row, so it has to grow for the second soil layer.
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ((QStringList{g->item(1, 0)->text(), g->item(1, 2)->text(), g->item(1, 3)->text(), g->item(1, 4)->text()}),
              (QStringList{"Песок", "1", "50", "10"}));
    EXPECT_TRUE(stand->findChild<QToolButton*>("btnAutoScore")->isChecked());
    EXPECT_FALSE(stand->findChild<QToolButton*>("btnShodScore")->isEnabled());
}

TEST_F(KontSoilPanel, ConstructionsAndFillSoilTravelWithTheProject)
{
    const qint64 kod = rectangleDevice();
    openWithDialog();
    chooseSections();
    form->chkUseGruntNap->setChecked(true);
    form->pFrameNap->EditRo0->setText("12");
    form->pFrameNap->EditPKV->setText("1,5");
    form->pFrameNap->EditPKG->setText("2");
    form->close();
    const auto p = kont.panel(kod);
    ASSERT_TRUE(p);
    EXPECT_EQ((QStringList{p->constructV, p->razmerV, p->constructG, p->razmerG}),
              (QStringList{"круглая", "0,016", "круглая", "0,02"}));
    EXPECT_TRUE(p->useGruntNap);
    EXPECT_EQ((QStringList{p->r0Nap, p->kpvNap, p->kpgNap}), (QStringList{"12", "1,5", "2"}));

    // Unused, the fill soil leaves its fields empty.
    form->show();
    EXPECT_EQ(form->pFrameNap->EditRo0->text(), "12");
    form->chkUseGruntNap->setChecked(false);
    form->close();
    EXPECT_FALSE(kont.panel(kod)->useGruntNap);
    // The earlier close had stored 12 here, so NULL shows that the old value was erased when the
    // box was cleared.
    EXPECT_TRUE(db::scalar("SELECT R0_nap FROM proj_kont WHERE Kod = ?", {kod}).isNull());
}

TEST_F(KontSoilPanel, ModelViewJoinsTheRingWithItsSpacings)
{
    // A 20 × 10 m contour with electrodes at its corners and in the middle of its long sides.
    const qint64 kod = kontProject(DeviceType::Contour);
    zu::Contour c = rect(0, 0, 20, 10);
    ASSERT_TRUE(kont.addContour(kod, c));
    for (QPointF p : {QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), QPointF(20, 10), QPointF(10, 10), QPointF(0, 10)}) {
        zu::Electrode e = rod(p.x(), p.y(), 3);
        ASSERT_TRUE(kont.addElectrode(kod, e));
    }
    openWithDialog();
    const auto chains = SpacingChains(form->plan(), DeviceType::Contour);
    ASSERT_EQ(chains.size(), 1u);
    // The chain repeats its first point at the end, which makes the closing spacing count: six
    // spacings of 10 m give the 60 in the field below.
    EXPECT_EQ(chains[0], (Path{{0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(form->EditLgm_->text(), "60");

    // The checks run inside the answer, while the dialog exists. They would be skipped silently if
    // no dialog opened, which is why the list of opened dialogs is compared afterwards.
    answer = [this](QDialog* d) {
        auto* v = static_cast<zu::TViewModelF*>(d);
        EXPECT_EQ(v->EditLgm_->text(), "60");
        EXPECT_FALSE(v->EditS_->isEnabled());
        EXPECT_EQ(v->lblLgm_->text(), "Lsв - суммарное расстояние между электродами, м:");
        EXPECT_EQ(v->lblScale->text(), "1 : " + form->DBEditScale->text());
        return false;
    };
    ASSERT_TRUE(form->menuItem("mnViewModel")->isEnabled());
    form->menuItem("mnViewModel")->trigger();
    EXPECT_EQ(dialogs, QStringList{"ViewModelF"});

    // The spacing's blank box sits on the middle of the top side, over the aqua line.
    QImage img = DrawKontDevice(*form->openProject(), form->plan());
    // QImage shares its pixels until one copy is painted on, so this keeps the drawing as it was
    // before the spacings were added.
    const QImage device = img;
    DrawKontSpacings(img, *form->openProject(), form->plan(), DeviceType::Contour);
    EXPECT_NE(img, device);
}

TEST_F(KontSoilPanel, TwoLayerViewDrawsOneSectionPerLengthOrSaysWhatIsMissing)
{
    KontRodSections in;
    in.soil = {kClay, kSand};
    in.to = 0.5;
    in.sh = 12;
    in.d = 0.016;
    for (const char* l : {"3", "5", "3"}) {
        QStringList row{"0", "0", l};
        // The row starts with position and length; the reduction's values follow from column 3, as
        // in the window's electrode table.
        putRodModel(row, reduceKontRod(in.soil, QString(l).toDouble(), 0.5, kontOptions()));
        in.rods.push_back(row);
    }
    QString missing;
    const auto both = DrawKontRodSections(in, missing);
    ASSERT_TRUE(both) << missing.toStdString();
    KontRodSections one = in;
    one.rods.resize(1);
    const auto single = DrawKontRodSections(one, missing);
    ASSERT_TRUE(single);
    // Two sections must be wider than two of the 3 m ones because the second belongs to a longer
    // rod. Staying under three widths shows that the repeated length was not drawn again.
    EXPECT_GT(both->width(), 2 * single->width());  // 3 m and 5 m, the second 3 m not again
    EXPECT_LT(both->width(), 3 * single->width());
    KontRodSections real = one;
    real.realLayersOnly = true;
    EXPECT_LT(DrawKontRodSections(real, missing)->width(), single->width());  // no model strip

    in.rods[1][4].clear();  // a reduction that failed left its cells empty
    EXPECT_FALSE(DrawKontRodSections(in, missing));
    EXPECT_TRUE(missing.contains("длиной 5 м")) << missing.toStdString();

    // In the window: no layers, one message and no viewer.
    rectangleDevice();
    openWithDialog();
    // The handler is called directly, so the refusal does not depend on whether a menu item is
    // enabled.
    form->mnTwoSloyVertElekClick();
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(KontSoilPanel, ConductorViewShowsBothSectionsAndTheTopOrSaysWhatIsMissing)
{
    // The low byte of the stored colour is red and the next one green: 255 is expected back as red
    // and 65280 as green in the top view.
    ASSERT_TRUE(db::exec("INSERT INTO P_udel (Grunt, GruntColor) VALUES ('Глина', 255), ('Песок', 65280)"));
    rectangleDevice();  // 10 × 5 m at 1 : 500: 76 and 38 px
    openWithDialog();
    chooseSections();
    add(kClay);
    add(kSand);
    ASSERT_FALSE(form->EditHe1_g->text().isEmpty());
    QImage front, side, top;
    // The images are copied out by reference for checks after the dialog has closed. The same
    // answer serves the second opening, which overwrites them.
    answer = [&](QDialog* d) {
        auto* v = static_cast<TViewShemF*>(d);
        front = v->view(v->ImageMainVid);
        side = v->view(v->ImageVidSleva);
        top = v->view(v->ImageVidSverhu);
        EXPECT_FALSE(LeftViewEmpty);
        EXPECT_FALSE(TopViewEmpty);
        EXPECT_EQ(v->MemoTip->toPlainText(),
                  form->windowTitle() + " Двухслойная модель земли для горизонтального проводника.");
        EXPECT_EQ(v->lblScale->text(), "1 : 500");
        return false;
    };
    // trigger() does nothing on a disabled action, so the state is asserted first to give a clear
    // failure.
    ASSERT_TRUE(form->menuItem("mnTwoSloyGorProv")->isEnabled());
    form->menuItem("mnTwoSloyGorProv")->trigger();
    ASSERT_EQ(dialogs, QStringList{"ViewShemF"});
    // The front shows the 10 m side and the side view the 5 m one; whatever surrounds the device
    // is equally wide in both and cancels out.
    EXPECT_EQ(front.width() - side.width(), 76 - 38);
    EXPECT_EQ(side.height(), front.height());
    EXPECT_EQ(top.height(), 40 + 38 + 60 - 30);
    EXPECT_EQ(top.pixelColor(20, 5), QColor(Qt::red));  // the clay the conductor lies in

    // At the clay's bottom the conductor lies in the sand.
    form->EditTo_g->setText("2");
    // The depth now equals the clay's 2 m exactly, and such a tie goes to the layer below.
    form->menuItem("mnTwoSloyGorProv")->trigger();
    EXPECT_EQ(top.pixelColor(20, 5), QColor(Qt::green));
    EXPECT_TRUE(boxes.texts().isEmpty());

    // A reduction that left the model empty: one message, no viewer.
    form->EditHe1_g->clear();
    // Two viewers have been recorded by now; without clearing the list the check for none would
    // fail.
    dialogs.clear();
    form->mnTwoSloyGorProvClick();
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(dialogs.isEmpty());
}

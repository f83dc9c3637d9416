/*
 * Drives the layer table through its buttons and keys, then checks the rows, the selection, the
 * enabled buttons and the status text. The fixture swaps the modal dialog for a queue, so a test
 * pushes an answer first and the click that follows consumes it, changes the rows and reports its
 * action through afterAction. Rows count from 1, and a linked row of 0 means no link. The last
 * tests pass the rows through the layer reduction, on to the installation form, and through the
 * real dialog. The Layer record outlives a single test, so tests that depend on its edit flag
 * reset it first.
 */
#include "TestSupport.h"
#include "LayerGrid.h"
#include "EUFrame.h"
#include "KitTestDb.h"
#include "Messages.h"
#include "PUnit.h"
#include "pFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

using layers::LayerRow;

namespace {

LayerRow layer(const QString& soil, const QString& ro, const QString& h)
{
    // K is 1, so the calculated resistivity repeats the given one; Li and the link mark start
    // empty.
    return {soil, ro, QStringLiteral("1"), ro, h, {}, {}};
}

// The grid with a scripted layer dialog: each action takes the next answer (none: Cancel).
struct LayerGridTest : ::testing::Test {
    // Declared first, so it is constructed before the widgets and destroyed after them.
    KitTestDb db;
    QWidget window;
    // Needs window to exist already, so the declaration order of these two members matters.
    TLayerGrid* grid = new TLayerGrid(&window);
    // An explicit nullopt in the queue would act as Cancel too, just as an empty queue does.
    std::deque<std::optional<LayerRow>> answers;
    QList<LayerAction> actions;
    msg::Recorder rec;

    void SetUp() override
    {
        grid->layerDialog = [this]() -> std::optional<LayerRow> {
            if (answers.empty()) return std::nullopt;
            // Copied out before pop_front, which destroys the element that front() refers to.
            auto a = answers.front();
            answers.pop_front();
            return a;
        };
        grid->afterAction = [this](LayerAction a) { actions << a; };
        window.show();
    }
    void add(const QString& soil, const QString& ro, const QString& h)
    {
        // The answer must be queued before the click, because the dialog hook runs inside it and
        // would otherwise report Cancel.
        answers.push_back(layer(soil, ro, h));
        grid->btnAdd->click();
    }
    QStringList soils() const
    {
        QStringList out;
        for (const LayerRow& r : grid->rows()) out << r.soil;
        return out;
    }
    QStringList links() const
    {
        QStringList out;
        for (const LayerRow& r : grid->rows()) out << r.link;
        return out;
    }
    // Enabled states of edit/delete/insert/link/thicken, up, down.
    QString buttons() const
    {
        // One digit per button in the order of the list, so "1111110" means that everything but
        // Down is enabled.
        QString s;
        for (QToolButton* b : {grid->btnEdit, grid->btnDelete, grid->btnInsert, grid->btnLink, grid->btnIncH, grid->btnUp,
                               grid->btnDown})
            s += b->isEnabled() ? u'1' : u'0';
        return s;
    }
};

}  // namespace

TEST_F(LayerGridTest, StartsEmptyWithTitlesAndLayerButtonsOff)
{
    // An empty table still has one blank row, so rowCount cannot tell zero layers from one;
    // hasLayers can.
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_FALSE(grid->hasLayers());
    EXPECT_EQ(grid->StringGrid1->horizontalHeaderItem(4)->text(), "Нi, м");
    EXPECT_EQ(grid->lblPrim->text(), "Заполните таблицу слоев многослойного грунта");
    EXPECT_EQ(buttons(), "0000000");
    EXPECT_TRUE(grid->btnAdd->isEnabled());
    // Cancel changes nothing and runs no after-edit sequence.
    grid->btnAdd->click();
    EXPECT_FALSE(grid->hasLayers());
    EXPECT_TRUE(actions.isEmpty());
}

TEST_F(LayerGridTest, AddInsertDeleteKeepTheRowsInOrder)
{
    add("Глина", "50", "2");
    EXPECT_EQ(grid->rowCount(), 1);  // the first layer fills row 1
    add("Песок", "200", "3");
    EXPECT_EQ(soils(), (QStringList{"Глина", "Песок"}));
    // Adding selects the new row, which is why a second Add needs no setCurrentRow before the
    // button states are checked.
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(buttons(), "1111110");

    // Insert on row 1: the new layer on top, every layer one row down.
    grid->setRow(1, {"Глина", "50", "1", "50", "2", "1,3", "*"});
    grid->setCurrentRow(1);
    // The answer carries an Li of 9 and a mark on purpose: the empty cells checked below then
    // prove that Insert drops them.
    answers.push_back(LayerRow{"Торф", "20", "1", "20", "1", "9", "*"});
    grid->btnInsert->click();
    EXPECT_EQ(soils(), (QStringList{"Торф", "Глина", "Песок"}));
    EXPECT_EQ(grid->row(1).li, "");  // a new layer has no Li and no mark
    EXPECT_EQ(grid->row(1).link, "");
    EXPECT_EQ(grid->row(2), (LayerRow{"Глина", "50", "1", "50", "2", "1,3", "*"}));
    EXPECT_EQ(grid->currentRow(), 1);

    // Delete in the middle moves the rest up.
    grid->setCurrentRow(2);
    grid->btnDelete->click();
    EXPECT_EQ(soils(), (QStringList{"Торф", "Песок"}));
    EXPECT_EQ(actions, (QList<LayerAction>{LayerAction::Add, LayerAction::Add, LayerAction::Insert, LayerAction::Delete}));

    // Down to the only layer, then the only layer: one empty row and the status.
    grid->btnDelete->click();
    // No row is selected between these clicks. After row 2 of 3 went, the selection stayed on row
    // 2, now "Песок", so the next Delete takes that one and the selection falls back to row 1.
    EXPECT_EQ(soils(), (QStringList{"Торф"}));
    grid->btnDelete->click();
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->row(1), LayerRow{});
    EXPECT_EQ(grid->lblPrim->text(), "Заполните таблицу слоев многослойного грунта");
    EXPECT_EQ(buttons(), "0000000");
}

// Tab reaches the table as a keyboard user meets it, from the buttons above; the arrows choose
// the layer that "✎", "−" and "↳" act on, and the buttons leave the focus in the table.
TEST_F(LayerGridTest, TheKeysChooseTheLayerTheButtonsActOn)
{
    add("Глина", "50", "2");
    add("Песок", "200", "3");
    add("Суглинок", "80", "4");
    window.activateWindow();
    // Without an active window focusWidget() can be null, and the Tab loop below would have no
    // widget to send keys to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->btnAdd->setFocus(Qt::TabFocusReason);
    // The limit of 10 keeps a broken tab order from looping forever; the assertion after the loop
    // reports it instead.
    for (int i = 0; i < 10 && QApplication::focusWidget() != grid->StringGrid1; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid->StringGrid1);
    // Entering the table by Tab leaves the selection on the layer added last.
    EXPECT_EQ(grid->currentRow(), 3);

    QTest::keyClick(grid->StringGrid1, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(buttons(), "1111111");
    answers.push_back(layer("Торф", "20", "1"));
    grid->btnEdit->click();
    EXPECT_EQ(soils(), (QStringList{"Глина", "Торф", "Суглинок"}));

    // Edit kept row 2 selected, so Up leads to row 1 and Delete removes "Глина".
    QTest::keyClick(grid->StringGrid1, Qt::Key_Up);
    grid->btnDelete->click();
    EXPECT_EQ(soils(), (QStringList{"Торф", "Суглинок"}));

    QTest::keyClick(grid->StringGrid1, Qt::Key_Down);
    answers.push_back(layer("Мел", "300", "1"));
    grid->btnInsert->click();
    EXPECT_EQ(soils(), (QStringList{"Торф", "Мел", "Суглинок"}));
    EXPECT_EQ(QApplication::focusWidget(), grid->StringGrid1);
}

TEST_F(LayerGridTest, EditOpensOnTheLayerAndKeepsLiAndMark)
{
    add("Глина", "50", "2");
    grid->setRow(1, {"Глина", "50", "1,2", "60", "2", "1,3", "*"});
    // Cleared so that the check after the click shows that Edit itself raised the flag.
    Layer.edit = false;
    answers.push_back(layer("Суглинок", "100", "4"));
    grid->btnEdit->click();
    EXPECT_TRUE(Layer.edit);
    // Edit loads the old row into Layer before the dialog answers, so these are the values before
    // the change.
    EXPECT_EQ(Layer.soil, "Глина");
    EXPECT_EQ(Layer.k, "1,2");
    EXPECT_EQ(Layer.h, "2");
    // The soil, resistivities, K and thickness come from the answer, while Li "1,3" and the mark
    // survive from the old row.
    EXPECT_EQ(grid->row(1), (LayerRow{"Суглинок", "100", "1", "100", "4", "1,3", "*"}));
    EXPECT_EQ(actions.last(), LayerAction::Edit);
}

TEST_F(LayerGridTest, MovesAndLinksCarryTheMarkAlong)
{
    add("A", "10", "1");
    add("B", "20", "1");
    add("C", "30", "1");
    grid->setCurrentRow(3);
    grid->btnLink->click();
    EXPECT_EQ(links(), (QStringList{"", "", "*"}));
    EXPECT_EQ(grid->linkedRow(), 3);

    // The selection and the mark both travel with layer C: row 3, then 2, then 1, and back down to
    // 3.
    grid->btnUp->click();
    EXPECT_EQ(soils(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(grid->linkedRow(), 2);
    EXPECT_EQ(grid->currentRow(), 2);
    grid->btnUp->click();
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(buttons(), "1111101");  // no Up on row 1
    grid->btnDown->click();
    grid->btnDown->click();
    EXPECT_EQ(soils(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(buttons(), "1111110");  // no Down on the last row

    // Linking another row moves the mark; Link on the marked row removes it.
    grid->setCurrentRow(1);
    grid->btnLink->click();
    EXPECT_EQ(links(), (QStringList{"*", "", ""}));
    grid->btnLink->click();
    EXPECT_EQ(grid->linkedRow(), 0);
    grid->btnIncH->click();
    EXPECT_EQ(actions.last(), LayerAction::IncH);
}

TEST_F(LayerGridTest, ShowsTheModel)
{
    add("A", "100", "2");
    add("B", "50", "1");
    layers::ModelInput in;
    in.rows = grid->rows();
    in.L = 5;
    in.To = 0.7;
    in.adjustLastLayer = true;
    const layers::Model m = layers::reduce(in);
    grid->showModel(m);
    // Hрасч is 7,41 and layer 1 takes 2 m of it, so the last layer grows from 1 to 5,41. Its Li is
    // 0,7 + 5 − 2 = 3,7.
    EXPECT_EQ(grid->cell(2, 4), "5,41");
    EXPECT_EQ(grid->cell(2, 5), "3,7");
    EXPECT_EQ(grid->EditSH->text(), "7,41");
    EXPECT_EQ(grid->EditRoMin0->text(), "50");
    EXPECT_EQ(grid->lblPrim->text(), "Общая толщина слоев многослойного грунта достаточна для выполнения расчета");
    EXPECT_TRUE(grid->lblPrim->styleSheet().contains("#008000"));
}

TEST_F(LayerGridTest, InstallationFollowsTheLinkedLayerOrTheModel)
{
    TfrmEU* eu = new TfrmEU(&window);
    eu->InitInstallation();
    const QString base = "Удельное сопротивление грунта электроустановки. ";
    const QString model = "Синхронизация по эквивалентному удельному сопротивлению многослойного грунта.";
    grid->SyncInstallation(eu, true, true, "70", model);
    EXPECT_EQ(eu->EditP->toolTip(), base + "Синхронизация невозможна.");
    EXPECT_EQ(eu->EditP->text(), "");

    add("A", "100", "2");
    add("B", "50", "1");
    // K 1,5 makes the calculated resistivity 75 differ from the given 50, so the later checks can
    // tell which of them was copied.
    grid->setRow(2, {"B", "50", "1,5", "75", "1", "", ""});
    grid->SyncInstallation(eu, false, true, "70", model);
    EXPECT_EQ(eu->EditP->toolTip(), base + "Синхронизация отключена.");
    grid->SyncInstallation(eu, true, true, "70", model);
    EXPECT_EQ(eu->EditP->text(), "70");
    EXPECT_EQ(eu->EditP->toolTip(), base + "\r" + model);

    grid->setCurrentRow(2);
    grid->btnLink->click();
    grid->btnUp->click();  // the linked layer is now row 1
    grid->SyncInstallation(eu, true, true, "70", model);
    EXPECT_EQ(eu->EditP->text(), "50");
    EXPECT_EQ(eu->EditP->toolTip(), base + "\rСинхронизация по удельному сопротивлению слоя № 1.");
    // The parameter is read on each call: the same form and grid now give 75 instead of 50.
    db.setParam("SinhrUdel", 1);
    grid->SyncInstallation(eu, true, true, "70", model);
    EXPECT_EQ(eu->EditP->text(), "75");
    EXPECT_EQ(eu->EditP->toolTip(), base + "\rСинхронизация по расчетному удельному сопротивлению слоя № 1.");
}

TEST_F(LayerGridTest, DefaultDialogIsTheOneLayerDialog)
{
    grid->layerDialog = nullptr;
    Layer.edit = false;
    // Queued before the click because the dialog runs its own event loop inside it; the timer
    // fires there, types the thickness and presses OK.
    QTimer::singleShot(0, [] {
        TPForm* f = PForm();
        f->EditH->setText("3,5");
        f->btnOK->click();
    });
    grid->btnAdd->click();
    ASSERT_TRUE(grid->hasLayers());
    const LayerRow r = grid->row(1);
    // Only the thickness was typed, so the soil must be the one that the form's list shows.
    EXPECT_EQ(r.soil, PForm()->pFrame1->ComboGrunt->currentText());
    EXPECT_FALSE(r.ro0.isEmpty());
    EXPECT_EQ(r.k, "1");
    EXPECT_EQ(r.h, "3,5");
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
}

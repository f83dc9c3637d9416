/*
 * Drives the paired layer grids, V for the stands and G for the conductor, through their shared
 * toolbar. The layer dialog is replaced by a queue of prepared answers, so a test first queues a
 * layer and then clicks the button that asks for it. The checks are that layers, current row and
 * link mark stay the same in both grids while the coefficients differ, and that the installation
 * frame takes its resistivity from the chosen grid.
 */
#include "TestSupport.h"
#include "LayerGridPair.h"
#include "EUFrame.h"
#include "KitTestDb.h"
#include "Messages.h"
#include "NumText.h"
#include "PUnit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

using layers::LayerRow;

namespace {

// The pair with a scripted layer dialog: each action takes the next answer (none: Cancel).
struct LayerGridPairTest : ::testing::Test {
    // Declared first and so destroyed last: the database outlasts the window and the grids in it.
    KitTestDb db;
    QWidget window;
    // A child of window, which deletes it.
    TLayerGridPair* pair = new TLayerGridPair(
        &window, {"Параметры слоев для железобетонных стоек", "Параметры слоев для горизонтального проводника",
                  "для железобетонных стоек", "для горизонтального проводника"});
    std::deque<std::optional<std::pair<LayerRow, LayerRow>>> answers;
    QList<LayerAction> actions;
    bool presetEdit = false;  // LayerGV.edit as the dialog found it
    msg::Recorder rec;

    void SetUp() override
    {
        // KitTestDb creates params without these two columns. Its setParam does not accept them
        // either, so the tests set them with plain UPDATE statements.
        db.exec("ALTER TABLE params ADD COLUMN SinhrNSloy2SloyZazem INTEGER");
        db.exec("ALTER TABLE params ADD COLUMN SinhrNSloy2SloyGrunt INTEGER");
        pair->layerDialog = [this]() -> std::optional<std::pair<LayerRow, LayerRow>> {
            // Noted before the answer is looked at, so a cancelled dialog records its preset as
            // well.
            presetEdit = LayerGV.edit;
            if (answers.empty()) return std::nullopt;
            auto a = answers.front();
            answers.pop_front();
            return a;
        };
        pair->afterAction = [this](LayerAction a) { actions << a; };
        window.show();
    }
    // A layer of ρ0 `ro` with Кп 1 for the stands and 1,3 for the conductor.
    void answer(const QString& soil, const QString& ro, const QString& h)
    {
        // The fields follow the grid columns: 0 soil, 1 ρ0, 2 Кп, 3 ρ, 4 thickness, 5 working
        // length, 6 link mark. With Кп 1 the ρ equals ρ0.
        const LayerRow v{soil, ro, "1", ro, h, {}, {}};
        LayerRow g = v;
        g.k = "1,3";
        // For ρ0 50 this gives 1.3 * 50 = 65; the rounding keeps binary noise of the product out
        // of the text.
        g.ro = num::general(num::round(1.3 * num::parseOr(ro, 0), 5));
        answers.push_back(std::pair{v, g});
    }
    QStringList column(TLayerGridPair::Side side, int c) const
    {
        QStringList out;
        for (const LayerRow& r : pair->rows(side)) out << r.cells()[c];
        return out;
    }
};

}  // namespace

TEST_F(LayerGridPairTest, OneToolbarKeepsTheSameLayersInBothGrids)
{
    // An empty table has no layer to edit.
    EXPECT_FALSE(pair->btnEdit->isEnabled());
    answer("Глина", "50", "2");
    pair->btnAdd->click();
    answer("Песок", "200", "4");
    pair->btnAdd->click();
    answer("Скала", "1000", "5");
    pair->btnAdd->click();
    EXPECT_EQ(column(TLayerGridPair::V, 0), (QStringList{"Глина", "Песок", "Скала"}));
    EXPECT_EQ(column(TLayerGridPair::G, 0), column(TLayerGridPair::V, 0));
    EXPECT_EQ(column(TLayerGridPair::V, 3), (QStringList{"50", "200", "1000"}));
    EXPECT_EQ(column(TLayerGridPair::G, 3), (QStringList{"65", "260", "1300"}));

    // Insert before the current row 2, in both grids, with the dialog on its defaults.
    pair->setCurrentRow(2);
    answer("Суглинок", "100", "1");
    pair->btnInsert->click();
    EXPECT_FALSE(presetEdit);
    EXPECT_EQ(column(TLayerGridPair::G, 0), (QStringList{"Глина", "Суглинок", "Песок", "Скала"}));
    // The new layer has taken row 2 and is the current one; "Песок" has moved to row 3.
    EXPECT_EQ(pair->LayerGrid_g->currentRow(), 2);

    // A click on the conductor's page moves the stands' current row too.
    pair->PageControl_VG->setCurrentIndex(1);
    // StringGrid_g counts its rows from 0 and LayerGrid_v counts layers from 1, so cell row 3 is
    // layer 4. That is the last layer, hence no way down.
    pair->StringGrid_g->setCurrentCell(3, 1);
    EXPECT_EQ(pair->LayerGrid_v->currentRow(), 4);
    EXPECT_FALSE(pair->btnDown->isEnabled());
    pair->btnUp->click();
    EXPECT_EQ(column(TLayerGridPair::V, 0), (QStringList{"Глина", "Суглинок", "Скала", "Песок"}));
    EXPECT_EQ(column(TLayerGridPair::G, 0), column(TLayerGridPair::V, 0));

    // Edit presets both coefficients; a new layer afterwards opens on the defaults again.
    pair->setCurrentRow(1);
    answer("Глина", "60", "2");
    pair->btnEdit->click();
    EXPECT_TRUE(presetEdit);
    // LayerGV still holds what was preset for the dialog, as the scripted answer does not write to
    // it.
    EXPECT_EQ(LayerGV.kg, "1,3");  // the conductor's own coefficient of the row
    EXPECT_EQ(LayerGV.kv, "1");
    answer("Торф", "20", "1");
    pair->btnAdd->click();
    EXPECT_FALSE(presetEdit);

    // Link moves the mark in both grids; Cancel changes nothing.
    pair->setCurrentRow(2);
    pair->btnLink->click();
    pair->setCurrentRow(3);
    pair->btnLink->click();
    // Five layers by now, the added one at the end. The second click has taken the mark from row 2
    // to row 3, so one layer at most is linked.
    EXPECT_EQ(column(TLayerGridPair::V, 6), (QStringList{"", "", "*", "", ""}));
    EXPECT_EQ(column(TLayerGridPair::G, 6), column(TLayerGridPair::V, 6));
    const int before = actions.size();
    // The answer queue is empty, which counts as Cancel, and afterAction is not called for it.
    pair->btnEdit->click();
    EXPECT_EQ(actions.size(), before);

    // Deleting down to nothing leaves one blank row and the empty-table line under both grids.
    while (pair->hasLayers()) pair->btnDelete->click();
    // The blank row is not a layer: hasLayers() has already turned false, which is what ended the
    // loop.
    EXPECT_EQ(pair->LayerGrid_g->rowCount(), 1);
    EXPECT_EQ(pair->LayerGrid_g->lblPrim->text(), "Заполните таблицу слоев многослойного грунта");
    EXPECT_FALSE(pair->btnLink->isEnabled());
}

TEST_F(LayerGridPairTest, AThickeningIsCopiedAcrossAndTheLargerLastLayerWins)
{
    answer("Глина", "50", "2");
    pair->btnAdd->click();
    answer("Песок", "200", "5");
    pair->btnAdd->click();
    layers::Model m;
    // Starts from the stands' rows and changes them as a calculation could: the last layer grows
    // from 5 to 7 and gets a working length. Index 1 of the model is grid row 2.
    m.rows = pair->rows(TLayerGridPair::V);
    m.rows[1].h = "7";
    m.rows[1].li = "1";
    // Marks the last layer as thickened, for the pair to carry the thickness into the other grid.
    m.thickenedTo = QStringLiteral("7");
    m.sh = "9";
    pair->showModel(TLayerGridPair::V, m);
    EXPECT_EQ(pair->LayerGrid_g->cell(2, 4), "7");
    EXPECT_EQ(pair->LayerGrid_g->cell(2, 5), "");  // the working length is the grid's own
    EXPECT_EQ(pair->EditSH->text(), "9");

    // Only the conductor's grid gets 10, while the stands' grid still has 7. Equalising takes the
    // larger of the two, so 10 wins.
    pair->LayerGrid_g->setCell(2, 4, "10");
    pair->equaliseLastThickness();
    EXPECT_EQ(pair->LayerGrid_v->cell(2, 4), "10");
}

TEST_F(LayerGridPairTest, TheInstallationFollowsTheChosenGridsLinkOrItsModel)
{
    answer("Глина", "50", "2");
    pair->btnAdd->click();
    answer("Песок", "200", "5");
    pair->btnAdd->click();
    TfrmEU eu(&window);
    // Index 0 is for the stands, 1 for the conductor. The tens digit tells the arrays apart on the
    // stands' side: 51 comes from pe1 and 52 from pe.
    const QString pe1[2] = {"51", "61"}, pe[2] = {"52", "62"};

    // Zazem 1 with Grunt 0 selects the conductor, and SinhrUdel 1 selects pe over pe1, which makes
    // 62.
    db.exec("UPDATE params SET SinhrNSloy2SloyZazem = 1, SinhrNSloy2SloyGrunt = 0, SinhrUdel = 1");
    ASSERT_TRUE(pair->linkMark());
    EXPECT_EQ(pair->linkMark()->side, TLayerGridPair::G);
    EXPECT_FALSE(pair->linkMark()->upper);
    pair->SyncInstallation(&eu, true, true, pe1, pe);
    EXPECT_EQ(eu.EditP->text(), "62");
    EXPECT_TRUE(eu.EditP->toolTip().endsWith("многослойного грунта для горизонтального проводника."));

    pair->setCurrentRow(2);
    pair->btnLink->click();
    // A linked layer takes the place of the model as the source, so there is no model mark to
    // show.
    EXPECT_FALSE(pair->linkMark());
    pair->SyncInstallation(&eu, true, true, pe1, pe);
    // The conductor's corrected ρ of layer 2: 1,3 * 200 = 260.
    EXPECT_EQ(eu.EditP->text(), "260");
    EXPECT_TRUE(eu.EditP->toolTip().endsWith("слоя № 2 для горизонтального проводника."));

    db.exec("UPDATE params SET SinhrNSloy2SloyZazem = 0, SinhrNSloy2SloyGrunt = 1, SinhrUdel = 0");
    pair->SyncInstallation(&eu, true, true, pe1, pe);
    EXPECT_EQ(eu.EditP->text(), "200");  // the linked layer's measured ρ
    // Row 2 is still current and linked, so this click removes the link. The model is the source
    // again, now with pe1 for the stands: 51.
    pair->btnLink->click();
    pair->SyncInstallation(&eu, true, true, pe1, pe);
    EXPECT_EQ(eu.EditP->text(), "51");
    // With the first flag false the hint reports that synchronisation is off, whatever the
    // settings say.
    pair->SyncInstallation(&eu, false, true, pe1, pe);
    EXPECT_TRUE(eu.EditP->toolTip().endsWith("Синхронизация отключена."));
}

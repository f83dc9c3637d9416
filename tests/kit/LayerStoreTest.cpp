/*
 * Checks that grounding inputs and their soil layers survive being saved to the database, picked
 * in the history dialog and read back, and that the in-memory buffer returns them as typed.
 * Database tests share a fixture with its own data set in a temporary folder and a message
 * recorder. A load waits in the dialog, so a test calls answerDialog before layerstore::load and a
 * timer makes the choice. Checks go from the record in DGlubNap0 by its Kod to the layers in
 * DGlubNap1 and DGlubNap2.
 */
#include "TestSupport.h"
#include "LayerStore.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DlgCommon.h"
#include "HistGlubU.h"
#include "Messages.h"
#include "TestEntry.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using layers::LayerRow;

namespace {

struct LayerStoreTest : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder rec;
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
    }
    void TearDown() override { app::tearDownData(); }

    // The texts are picked for the round trip: "5,0" and "2,50" have trailing zeros that a number
    // does not keep, while "0,016" and "0,7" read back as typed. In the first layer 50 times 1,5
    // gives 75.
    static layerstore::Inputs sample()
    {
        layerstore::Inputs in;
        in.construct = "сталь круглая";
        in.razmer = "0,016";
        in.L = "5,0";
        in.T = "0,7";
        in.listMode = 1;
        in.modelNto2 = true;
        in.rows = {{"Глина", "50", "1,5", "75", "2,50", "1,3", ""},
                   {"Песок", "200", "1", "200", "4", "3,7", "*"},
                   {"Скала", "1000", "1", "1000", "10", "", ""}};
        return in;
    }
    static int count(const char* sql, const QVariantList& values = {})
    {
        return db::scalar(QString::fromUtf8(sql), values).toInt();
    }
    // Answers the history dialog once it shows: selects the record named `name`, then OK
    // (or Cancel when `name` is empty). `check` looks at the dialog first.
    static void answerDialog(const QString& name, std::function<void(THistGlubF&)> check = {})
    {
        // The timer has no parent and outlives this call, which returns before the dialog shows;
        // the lambda therefore holds copies of name and check, and frees the timer on the tick
        // that finds the dialog.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, name, check] {
            THistGlubF* f = HistGlubF;
            if (!f || !f->isVisible()) return;
            // Stopped before the check and the click, so that no later tick answers this dialog a
            // second time.
            timer->stop();
            timer->deleteLater();
            if (check) check(*f);
            if (name.isEmpty()) {
                f->btnCancel->click();
                return;
            }
            // OK loads the record the table stands on, so the cursor has to be moved first.
            DataModule1->tblDGlubNap0->locate("Name", name);
            f->btnOK->click();
        });
        timer->start(10);
    }
};

}  // namespace

TEST_F(LayerStoreTest, SaveAndLoadRoundTripWithLayers)
{
    ASSERT_TRUE(layerstore::save(20, "Вертикальный заземлитель 1.", sample(), "12,34"));
    ASSERT_TRUE(layerstore::save(23, "Вертикальный заземлитель 1.", sample(), "9"));  // another form's record
    // Both saved records have the same name, so Tip is what picks the one under test; its Kod then
    // leads to its layers.
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 20");
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 3);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT R FROM DGlubNap0 WHERE Kod = ?", {kod}).toDouble(), 12.34);
    EXPECT_EQ(count("SELECT AutoScoreNv FROM DGlubNap0 WHERE Kod = ?", {kod}), 0);

    layerstore::LoadSetup setup;
    setup.caption = "Загрузка вертикального заземлителя.";
    setup.columns = QStringList{"Name", "Construct", "Razmer", "L", "T", "BtnNum", "R"};
    setup.modelSwitch = true;
    setup.legend = QStringList{" Наименование - наименование заземлителя."};
    int listed = 0;
    answerDialog("Вертикальный заземлитель 1.", [&](THistGlubF& f) {
        EXPECT_EQ(f.windowTitle(), "Загрузка вертикального заземлителя.");
        // The position follows setup.columns: Name is 0, Construct 1, and R, the seventh entry, 6.
        // A field left out of the list, such as Grunt_nap, gives -1.
        EXPECT_EQ(dlg::columnOf(f.DBGrid1, "R"), 6);
        EXPECT_EQ(dlg::columnOf(f.DBGrid1, "Grunt_nap"), -1);
        EXPECT_TRUE(f.chkModelNto2->isEnabled());
        EXPECT_FALSE(f.chkAutoScoreNv->isEnabled());
        EXPECT_EQ(f.lstPrim0->count(), 1);
        EXPECT_EQ(f.lstPrim1->item(9)->text(), "сопротивлений грунта и электроустановки.");
        listed = DataModule1->tblDGlubNap0->recordCount();
    });
    const auto loaded = layerstore::load(20, setup);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(listed, 1);  // only the records of this form's Tip

    // Numbers come back as numbers: "5,0" and "2,50" lose their trailing zeros.
    layerstore::Inputs expected = sample();
    expected.L = "5";
    expected.rows[0].h = "2,5";
    EXPECT_EQ(loaded->construct, expected.construct);
    EXPECT_EQ(loaded->razmer, expected.razmer);
    EXPECT_EQ(loaded->L, expected.L);
    EXPECT_EQ(loaded->T, expected.T);
    EXPECT_EQ(loaded->listMode, 1);
    EXPECT_TRUE(loaded->modelNto2);
    ASSERT_EQ(loaded->rows.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loaded->rows[i], expected.rows[i]) << i;

    // Cancel loads nothing; the dialog is back in its design state.
    answerDialog({});
    EXPECT_FALSE(layerstore::load(20, setup));
    // The setup does not ask for this box, so the dialog disabled it while open; finding it
    // enabled shows that Cancel restores it too.
    EXPECT_TRUE(HistGlubF->chkAutoScoreNv->isEnabled());
}

TEST_F(LayerStoreTest, SavingAgainReplacesTheRecordAndAllItsLayers)
{
    ASSERT_TRUE(layerstore::save(2, "Глубинный заземлитель 1.", sample(), "3"));
    hist::FilterGlub(2);  // a filter left by a load does not hide the record
    layerstore::Inputs fewer = sample();
    fewer.rows.resize(1);
    // With hasT off, T must be ignored: the 99 would replace the stored 0,7 if it were written.
    fewer.hasT = false;
    fewer.T = "99";
    // The name differs in letter case alone, in Cyrillic, and still counts as the same record,
    // which takes the new spelling.
    ASSERT_TRUE(layerstore::save(2, "ГЛУБИННЫЙ заземлитель 1.", fewer, "4"));
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap0"), 1);
    EXPECT_EQ(db::scalar("SELECT Name FROM DGlubNap0").toString(), "ГЛУБИННЫЙ заземлитель 1.");
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1"), 1);  // no stale layers
    EXPECT_DOUBLE_EQ(db::scalar("SELECT T FROM DGlubNap0").toDouble(), 0.7);  // T not written

    // A layer the store refuses leaves the old record and its layers.
    layerstore::Inputs bad = sample();
    // Row 0 is valid and row 1 has a thickness that is no number; the whole save must be refused,
    // so R stays 4 and does not become 5.
    bad.rows[1].h = "x";
    EXPECT_FALSE(layerstore::save(2, "Глубинный заземлитель 1.", bad, "5"));
    EXPECT_EQ(rec.texts().size(), 1);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1"), 1);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT R FROM DGlubNap0").toDouble(), 4.0);
}

TEST(LayerBuffer, KeepsTheTextsAsTyped)
{
    layerstore::Buffer b;
    EXPECT_FALSE(b.filled());
    layerstore::Inputs in;
    in.L = "5,0";
    in.T = "0,70";
    in.construct = "сталь угловая";
    in.listMode = 2;
    in.rows = {{"Глина", "50", "1,50", "75", "2", "", "*"}, {"Песок", "200", "1", "200", "4", "3,7", ""}};
    b.copy(in);
    in.rows[0].soil = "changed afterwards";
    const layerstore::Inputs out = b.paste();
    EXPECT_TRUE(b.filled());
    // No number conversion takes place here, unlike in the database, which gives back "5".
    EXPECT_EQ(out.L, "5,0");
    EXPECT_EQ(out.T, "0,70");
    EXPECT_EQ(out.listMode, 2);
    ASSERT_EQ(out.rows.size(), 2);
    EXPECT_EQ(out.rows[0], (LayerRow{"Глина", "50", "1,50", "75", "2", "", "*"}));
    EXPECT_EQ(out.rows[1].li, "3,7");
}

TEST_F(LayerStoreTest, TheConductorsLayersGoToTheSecondTableAndComeBack)
{
    layerstore::Inputs in = sample();
    in.rows2 = in.rows;
    // Makes the second set differ from the first: 50 times 1,3 is 65, and two rows stand against
    // three, so mixing up the two tables would show.
    in.rows2[0].k = "1,3";
    in.rows2[0].ro = "65";
    in.rows2[0].h = "2";  // a number without trailing zeros comes back as typed
    in.rows2.resize(2);
    ASSERT_TRUE(layerstore::save(901, "Фундамент 1.", in, "2,5", {{QStringLiteral("AutoScoreNv"), true}}));
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 901");
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 3);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 2);
    EXPECT_EQ(count("SELECT AutoScoreNv FROM DGlubNap0 WHERE Kod = ?", {kod}), 1);  // the form's field wins

    // Overwriting replaces both sets; a refused row of the second set keeps the old ones.
    layerstore::Inputs bad = in;
    bad.rows2[1].h = "x";
    EXPECT_FALSE(layerstore::save(901, "ФУНДАМЕНТ 1.", bad, "3"));
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 3);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 2);
    in.rows2.resize(1);
    ASSERT_TRUE(layerstore::save(901, "ФУНДАМЕНТ 1.", in, "3"));
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap0"), 1);
    // The Kod read before the overwrite still finds the layers, so the record keeps its key.
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 1);

    layerstore::LoadSetup setup;
    setup.caption = "Загрузка заземляющего устройства.";
    setup.columns = QStringList{"Name", "R"};
    setup.firstLayersTitle = "Параметры слоев многослойного грунта для железобетонной стойки";
    setup.layerLegend = QStringList{"Тип грунта - тип грунта слоя."};
    answerDialog("ФУНДАМЕНТ 1.", [](THistGlubF& f) {
        EXPECT_TRUE(f.DBGrid3->isVisibleTo(&f));
        EXPECT_EQ(f.lstPrim1->count(), 1);
    });
    const auto loaded = layerstore::load(901, setup);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->rows.size(), 3);
    ASSERT_EQ(loaded->rows2.size(), 1);
    EXPECT_EQ(loaded->rows2[0], in.rows2[0]);
    // isVisible() is false for any child of a closed dialog; isVisibleTo() tells whether the grid
    // itself was hidden again.
    EXPECT_FALSE(HistGlubF->DBGrid3->isVisibleTo(HistGlubF));  // back in its design state
}

TEST(LayerBuffer, KeepsBothLayerSets)
{
    layerstore::Buffer b;
    layerstore::Inputs in;
    // One row against two, with different factors, so swapped or merged sets would not compare
    // equal.
    in.rows = {{"Глина", "50", "1", "50", "2", "", ""}};
    in.rows2 = {{"Глина", "50", "1,3", "65", "2", "", "*"}, {"Песок", "200", "1", "200", "4", "3", ""}};
    b.copy(in);
    const layerstore::Inputs out = b.paste();
    EXPECT_EQ(out.rows, in.rows);
    EXPECT_EQ(out.rows2, in.rows2);
}

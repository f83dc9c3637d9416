// Saved fitting sets: one transaction per save, overwrite by name in any letter case, the
// dialog's delete of a set with its rows, its refusals and its OK button.
#include "DbNavigator.h"
#include "DbTable.h"
#include "ParPodTestSupport.h"
#include "PodborFm.h"

#include <QPushButton>
#include <QToolButton>

namespace {

using PodborSets = ShippedKitData;

// Two rows with different BValue (1 and 2), so that a query can pick out one of them and a set
// saved with a single row is told from one saved with both.
const std::vector<FitRange> kRows{{"Длина вертикального электрода, м", 1, 6, 1},
                                  {"Поправочный коэффициент грунта вертикальных электродов", 2, 1, 0.1}};

}  // namespace

TEST_F(PodborSets, SaveAddsOrOverwritesASetByNameIgnoringCase)
{
    QString error;
    ASSERT_TRUE(SavePodborSet("Подбор 1", 4, kRows, &error)) << error.toStdString();
    ASSERT_TRUE(SavePodborSet("Другой", 10, {kRows[0]}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor0"), 2);
    // The key of the first set is kept to prove later that the overwrite updates this record and
    // does not add a new one under another key.
    const int kod = count("SELECT Kod FROM podbor0 WHERE Name = ?", {"Подбор 1"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor1 WHERE Kod0 = ?", {kod}), 2);
    EXPECT_EQ(db::scalar("SELECT Shag FROM podbor1 WHERE Kod0 = ? AND BValue = 2", {kod}).toDouble(), 0.1);

    // The same name in other letter case (Cyrillic included) replaces the set and its rows.
    ASSERT_TRUE(SavePodborSet("ПОДБОР 1", 3.5, {kRows[1]}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor0"), 2);
    EXPECT_EQ(db::scalar("SELECT Name FROM podbor0 WHERE Kod = ?", {kod}).toString(), "ПОДБОР 1");
    EXPECT_EQ(db::scalar("SELECT R FROM podbor0 WHERE Kod = ?", {kod}).toDouble(), 3.5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor1 WHERE Kod0 = ?", {kod}), 1);
    // One row of the replaced set and one of «Другой»: the overwrite removed both old rows and
    // left the other set's row alone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor1"), 2);
}

TEST_F(PodborSets, AFailedSaveChangesNothing)
{
    ASSERT_TRUE(SavePodborSet("Подбор 1", 4, kRows));
    // Rows that cannot be written: neither the new set nor the overwrite stays.
    exec("CREATE TRIGGER no_rows BEFORE INSERT ON podbor1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QString error;
    EXPECT_FALSE(SavePodborSet("Новый", 5, kRows, &error));
    EXPECT_TRUE(error.contains("refused")) << error.toStdString();
    // An overwrite touches the set's record and its old rows before the new rows fail, so R still
    // being 4 and both rows still being there show that the whole save was rolled back.
    EXPECT_FALSE(SavePodborSet("подбор 1", 7, kRows));
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor0"), 1);
    EXPECT_EQ(db::scalar("SELECT R FROM podbor0").toDouble(), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor1"), 2);
}

TEST_F(PodborSets, DeletingASetTakesItsRowsAndOkFollowsTheSets)
{
    ASSERT_TRUE(SavePodborSet("A", 4, kRows));
    ASSERT_TRUE(SavePodborSet("B", 5, {kRows[0]}));
    TPodborFm* dlg = PodborFm();
    // The sets are opened before their rows; Table2 then follows the current record of Table1,
    // which is why locating "A" gives 2 rows.
    dlg->Table1->open();
    dlg->Table2->open();
    dlg->show();
    EXPECT_EQ(dlg->windowTitle(), "Загрузка параметров подбора.");
    EXPECT_TRUE(dlg->btnOK->isEnabled());
    ASSERT_TRUE(dlg->Table1->locate("Name", "A"));
    EXPECT_EQ(dlg->Table2->recordCount(), 2);
    EXPECT_TRUE(dlg->DBNavigator1->button(DbNavigator::Edit)->isHidden());

    msg::Recorder rec;
    // Only the first Delete has a queued answer, No, and must leave both sets. The second goes
    // through on the recorder's own answer.
    rec.queueAnswer(msg::Answer::No);
    dlg->DBNavigator1->click(DbNavigator::Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor0"), 2);
    dlg->DBNavigator1->click(DbNavigator::Delete);
    // Both clicks asked, the declined one too.
    EXPECT_EQ(rec.texts(), QStringList(2, "Удалить параметры подбора «A»?"));
    rec.clear();
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor1"), 1);
    EXPECT_EQ(dlg->Table1->recordCount(), 1);
    EXPECT_EQ(dlg->Table1->asString("Name"), "B");
    EXPECT_EQ(dlg->Table2->recordCount(), 1);
    EXPECT_TRUE(dlg->btnOK->isEnabled());

    // Appending while the dialog shows is refused.
    EXPECT_FALSE(dlg->Table1->append());
    EXPECT_EQ(rec.texts(), QStringList{"Добавление записей запрещено."});

    rec.clear();
    // The last set goes, and with nothing left to load OK must switch off.
    dlg->DBNavigator1->click(DbNavigator::Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor1"), 0);
    EXPECT_FALSE(dlg->btnOK->isEnabled());
    dlg->hide();
    // The dependent rows are closed before the table they follow.
    dlg->Table2->close();
    dlg->Table1->close();
}

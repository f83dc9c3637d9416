// Record checks of the master-detail chains and the stores: guards while a master is edited,
// no delete of a record with details, refusals, cascades, the methods reference and the
// rewrite of detail rows in one transaction.
#include "PrimUnit.h"
#include "RecordChecks.h"
#include "RecordChecksFixture.h"

#include <QDialog>

using namespace checkstest;

namespace {

// Each test drives the shared tables of the data modules through their own calls (append, edit,
// post, deleteRecord) and checks the returned bool, the text of the message shown, the state the
// table is left in and the rows that remain. Messages gather in the fixture's `boxes`, so a step
// that compares them exactly clears the earlier ones first. Rows written by plain SQL go past the
// table objects, which have to be refreshed before they are used. The order of steps matters too:
// a detail table acts under the current record of its master, and what it allows depends on the
// master's state.
const QString kFinishMaster = QStringLiteral("Завершите работу с главной таблицей.");
const QString kHasDetails =
    QStringLiteral("Удаление записи таблицы невозможно, так как она имеет связанные с ней записи в подчиненных таблицах.");
// Expected when a korgrunt3 record that still has korgrunt4 rows is edited; with no size rows the
// same edit passes.
const QString kSizesFirst = QStringLiteral(
    "До начала редактирования поля \"Конструкция заземлителя\" удалите все записи из подчиненной таблицы размеров "
    "заземлителя.");
// The prim and prim1 pair has its own wording in place of kFinishMaster.
const QString kPrimBusy = QStringLiteral(
    "Перед выполнением операции завершите работу с таблицей \"Расчеты\", сохранив или отменив в ней изменения (кнопка "
    "\"V\" или кнопка \"Х\").");

// The numeric value ends up in the failure label: 0 is an insert, 1 an edit, 2 a delete.
enum class Op { Insert, Edit, Delete };
// Browse goes with a null master: the loop then prepares nothing.
enum class MasterState { Browse, Edit, Insert };

// One row of the guard test: put `master` into `state`, try `op` on `table`, compare with
// `message`. For example, korgrunt0.db in Edit and an Insert into korgrunt1.DB must give
// kFinishMaster.
struct Guard {
    const char* master;  // the table put into `state` first (nullptr: none)
    MasterState state;
    const char* table;
    Op op;
    // Serves as two expectations at once: when empty the operation must return true and show
    // nothing, otherwise it must return false and show exactly this text.
    QString message;  // empty: allowed
};

// Gives the first column only, as text and in the order the query yields; a caller expecting
// several rows has to add ORDER BY.
QStringList rowsOf(const QString& sql, const QVariantList& values = {})
{
    QStringList out;
    QSqlQuery q = db::query(sql, values);
    while (q.next()) out << q.value(0).toString();
    return out;
}

}  // namespace

TEST_F(RecordChecksTest, MasterDetailGuards)
{
    // Order counts here: the allowed delete on korgrunt4.DB really removes a size, and cancel()
    // does not bring it back, so the cases that need the korgrunt details stand before it.
    const std::vector<Guard> cases = {
        {"korgrunt0.db", MasterState::Edit, "korgrunt1.DB", Op::Insert, kFinishMaster},
        {"korgrunt0.db", MasterState::Edit, "korgrunt1.DB", Op::Edit, kFinishMaster},
        {"korgrunt0.db", MasterState::Edit, "korgrunt1.DB", Op::Delete, kFinishMaster},
        {"korgrunt1.DB", MasterState::Edit, "korgrunt2.DB", Op::Insert, kFinishMaster},
        {"korgrunt2.DB", MasterState::Edit, "korgrunt3.DB", Op::Insert, kFinishMaster},
        {"korgrunt2.DB", MasterState::Edit, "korgrunt3.DB", Op::Edit, kFinishMaster},
        {"korgrunt3.DB", MasterState::Insert, "korgrunt4.DB", Op::Insert, kFinishMaster},
        {nullptr, MasterState::Browse, "korgrunt3.DB", Op::Edit, kSizesFirst},
        {nullptr, MasterState::Browse, "korgrunt4.DB", Op::Edit, {}},
        {nullptr, MasterState::Browse, "korgrunt1.DB", Op::Insert, {}},
        {nullptr, MasterState::Browse, "korgrunt0.db", Op::Delete, kHasDetails},
        {nullptr, MasterState::Browse, "korgrunt1.DB", Op::Delete, kHasDetails},
        {nullptr, MasterState::Browse, "korgrunt3.DB", Op::Delete, kHasDetails},
        {nullptr, MasterState::Browse, "korgrunt4.DB", Op::Delete, {}},  // sizes are never checked
        {"sRdopVar.db", MasterState::Edit, "after1_ezn.DB", Op::Insert, kFinishMaster},
        {"sRdopVar.db", MasterState::Edit, "after1_ezn.DB", Op::Edit, kFinishMaster},
        {"sRdopVar.db", MasterState::Edit, "bef1_in.DB", Op::Edit, kFinishMaster},
        {"sRdopVar.db", MasterState::Edit, "op_VL0.db", Op::Insert, kFinishMaster},
        {"op_VL0.db", MasterState::Edit, "op_VL1.db", Op::Insert, kFinishMaster},
        {"op_VL0.db", MasterState::Edit, "op_VL1.db", Op::Edit, kFinishMaster},
        {nullptr, MasterState::Browse, "after1_ezn.DB", Op::Edit, {}},
        {nullptr, MasterState::Browse, "sRdopVar.db", Op::Delete, kHasDetails},
        {nullptr, MasterState::Browse, "op_VL0.db", Op::Delete, kHasDetails},
        {"pokrutie0.db", MasterState::Edit, "pokrutie1.db", Op::Insert, kFinishMaster},
        {"pokrutie0.db", MasterState::Edit, "pokrutie1.db", Op::Edit, kFinishMaster},
        {nullptr, MasterState::Browse, "pokrutie1.db", Op::Edit, {}},
        {nullptr, MasterState::Browse, "pokrutie0.db", Op::Delete, kHasDetails},
        {"prim.db", MasterState::Insert, "prim1.db", Op::Insert, kPrimBusy},
    };
    for (const Guard& c : cases) {
        // Names the case in a failure, for instance "korgrunt0.db > korgrunt1.DB 0" for the first
        // one.
        const std::string what = std::string(c.master ? c.master : "-") + " > " + c.table + ' ' + std::to_string(int(c.op));
        DbTable* master = c.master ? table(QString::fromUtf8(c.master)) : nullptr;
        DbTable* t = table(QString::fromUtf8(c.table));
        ASSERT_TRUE(t) << what;
        // The edit is opened and left unposted, since an unfinished master is the very condition
        // under test.
        if (master && c.state == MasterState::Edit) {
            ASSERT_TRUE(master->edit()) << what;
        }
        if (master && c.state == MasterState::Insert) {
            ASSERT_TRUE(master->append()) << what;
        }
        boxes.clear();
        // Counted after the master is prepared and before the operation, so that a difference can
        // only come from the operation itself.
        const int rows = t->recordCount();
        bool done = false;
        switch (c.op) {
        case Op::Insert: done = t->append(); break;
        case Op::Edit: done = t->edit(); break;
        case Op::Delete: done = t->deleteRecord(); break;
        }
        EXPECT_EQ(done, c.message.isEmpty()) << what;
        EXPECT_EQ(shown(), c.message.toStdString()) << what;
        if (!c.message.isEmpty()) {
            // A refusal must leave no trace: neither a half-opened record nor a row more or less.
            EXPECT_EQ(t->state(), DbState::Browse) << what;
            EXPECT_EQ(t->recordCount(), rows) << what;
        }
        // Drops what an allowed append or edit left open, then releases the master, so the next
        // case finds both tables in Browse.
        t->cancel();
        if (master) master->cancel();
    }
}

TEST_F(RecordChecksTest, ConstructionWithoutSizesCanBeEditedAndCoatingWithoutVariantsDeleted)
{
    DbTable* k3 = DataModule1->TableKorGrunt3;
    expectPost("korgrunt3.DB", {{"Construct", "медь круглая"}}, {});
    // The construction just added has no sizes yet, so the edit that the guard test sees refused
    // with kSizesFirst is allowed.
    EXPECT_TRUE(k3->edit());
    k3->cancel();

    expectPost("pokrutie0.db", {{"Vid", "новое покрытие"}}, {});
    DbTable* p0 = DataModule2->tblPokrutie0;
    // deleteRecord() acts on the current record, so the cursor must stand on the new coating; one
    // with variants would be refused.
    ASSERT_TRUE(p0->locate("Vid", "новое покрытие"));
    // Taken with the new coating already in the table, hence the expected count of one less after
    // the delete.
    const int kinds = p0->recordCount();
    EXPECT_TRUE(p0->deleteRecord());
    EXPECT_EQ(p0->recordCount(), kinds - 1);
    EXPECT_EQ(shown(), "");
}

TEST_F(RecordChecksTest, LiteratureWaitsForTheMethodRecord)
{
    // The method record's template is not what this test is about.
    recordchecks::setPrimTemplateCheck([] { return true; });
    DbTable* prim = DataModule1->tblPrim;
    DbTable* prim1 = DataModule1->tblPrim1;
    ASSERT_TRUE(prim->append());
    prim->setFieldText("MenuName", "Расчет");
    // The method has to be stored before literature is added: an append to prim1 while prim is
    // being inserted is refused with kPrimBusy.
    ASSERT_TRUE(prim->post());
    ASSERT_TRUE(prim1->append());
    prim1->setFieldText("BookName", "Справочник");
    ASSERT_TRUE(prim1->post());

    ASSERT_TRUE(prim->edit());
    EXPECT_FALSE(prim1->edit());
    EXPECT_FALSE(prim1->deleteRecord());
    // The box list is not cleared between the two attempts, so it holds one message for the edit
    // and one for the delete.
    EXPECT_EQ(boxes.texts(), (QStringList{kPrimBusy, kPrimBusy}));
    EXPECT_EQ(prim1->recordCount(), 1);
    // Cancelling the method's edit is enough to lift the guard; the edit refused above now opens.
    prim->cancel();
    EXPECT_TRUE(prim1->edit());
    prim1->cancel();
    boxes.clear();

    // A row without its book is refused: the literature lists would cite an empty line.
    ASSERT_TRUE(prim1->append());
    EXPECT_FALSE(prim1->post());
    EXPECT_EQ(boxes.texts(), QStringList{"Ошибка. Заполнение поля \"Наименование литературы\" обязательно."});
    // A refused post keeps the record open, so the user can fill in the book instead of typing the
    // row again.
    EXPECT_EQ(prim1->state(), DbState::Insert);
    prim1->cancel();
    // Asks the database itself, since the table object alone would not prove that no empty row was
    // written.
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM prim1 WHERE BookName IS NULL").toInt(), 0);
    boxes.clear();

    // A method cites a book once: the same book again, in another letter case, is refused (the
    // column named as the literature dialog titles it).
    prim1->setDisplayLabel("BookName", "Наименование литературы");
    ASSERT_TRUE(prim1->append());
    // Differs from the stored book in the case of its first letter only. The message expected
    // below quotes the stored spelling, not the typed one.
    prim1->setFieldText("BookName", "справочник");
    EXPECT_FALSE(prim1->post());
    EXPECT_EQ(boxes.texts(), QStringList{"Ошибка. Запись «Справочник» уже есть в таблице. Значение поля "
                                         "\"Наименование литературы\" не должно повторяться (без учета регистра букв)."});
    prim1->cancel();
    EXPECT_EQ(prim1->recordCount(), 1);
}

TEST_F(RecordChecksTest, MethodRecordPostsOnlyWhenItsTemplateChecks)
{
    // Captured by reference, so the installed check changes its answer when this flag is set,
    // without being installed again.
    bool templateOk = false;
    int checks = 0;
    recordchecks::setPrimTemplateCheck([&] {
        ++checks;
        return templateOk;
    });
    DbTable* prim = DataModule1->tblPrim;
    ASSERT_TRUE(prim->append());
    prim->setFieldText("MenuName", "Расчет");
    EXPECT_FALSE(prim->post());  // the template check has shown its own box; nothing more
    EXPECT_EQ(shown(), "");
    // The refused record is still being inserted; the second post() below stores this same record.
    EXPECT_EQ(prim->state(), DbState::Insert);
    templateOk = true;
    EXPECT_TRUE(prim->post());
    // One check for each post, the refused one and the accepted one: a count of 3 would mean that
    // a post asks twice.
    EXPECT_EQ(checks, 2);
    // The lambda refers to local variables of this test, so it must not stay installed once the
    // test returns.
    recordchecks::setPrimTemplateCheck(CheckPrimTemplate);
}

// The template check comes with the data, not with the methods editor: no editor was opened
// here, and whatever an earlier test installed or removed, an empty template is refused.
TEST_F(RecordChecksTest, MethodRecordWithoutTemplateIsRefusedWithoutTheEditor)
{
    // Precondition of the whole test: with the editor open, a refusal would not show that the
    // check works without it.
    ASSERT_EQ(PrimForm, nullptr);
    DbTable* prim = DataModule1->tblPrim;
    ASSERT_TRUE(prim->append());
    prim->setFieldText("MenuName", "Расчет");
    EXPECT_FALSE(prim->post());
    EXPECT_EQ(shown(), "Заполнение шаблона методики расчета обязательно.");
    EXPECT_EQ(prim->state(), DbState::Insert);
    prim->cancel();
}

TEST_F(RecordChecksTest, FittingRangesAreNeitherAddedNorDeleted)
{
    // only the rows of this test, whatever ranges are shipped
    for (const char* t : {"sparpod1", "iparpod1", "rparpod1", "parpod0"})
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t)));
    // Kod 1 is the master key that Kod0 = 1 of the range below points to; with it the range shows
    // up as a detail row.
    ASSERT_TRUE(db::exec("INSERT INTO parpod0 (Kod, KodTip) VALUES (1, 3)"));
    ASSERT_TRUE(db::exec("INSERT INTO rparpod1 (Kod0, Param, BValue, EValue, Shag) VALUES (1, 'Длина стержня, м', 1, 5, 1)"));
    // The rows came in by SQL, so the master is read again before its detail tables are used.
    ASSERT_TRUE(DataModule1->TableParPod0->refresh());
    for (DbTable* t : {DataModule1->TableSParPod1, DataModule1->TableIParPod1, DataModule1->TableRParPod1}) {
        boxes.clear();
        EXPECT_FALSE(t->append());
        EXPECT_EQ(shown(), "Добавление параметров подбора в таблицу запрещено.");
    }
    DbTable* r = DataModule1->TableRParPod1;
    // Without a row to stand on, the refused delete below would prove nothing about the ban.
    ASSERT_EQ(r->recordCount(), 1);
    boxes.clear();
    EXPECT_FALSE(r->deleteRecord());
    EXPECT_EQ(shown(), "Удаление параметров подбора из таблицы запрещено.");
    EXPECT_EQ(r->recordCount(), 1);
}

TEST_F(RecordChecksTest, ManualHistoryInsertIsRefusedWhileTheDialogIsShown)
{
    const QString refused =
        QStringLiteral("Ошибка. Добавление набора параметров заземляющего устройства в ручном режиме запрещено.");
    // Each dialog is paired with the table it guards. The guard goes by the object name, so a bare
    // QDialog carrying that name is enough to set it off.
    for (const auto& [dialogName, tableFile] : {std::pair{"HistFrm1", "hist1.db"}, std::pair{"HistFrmMK", "histmk0.db"}}) {
        DbTable* t = table(QString::fromUtf8(tableFile));
        // Created anew in each pass and destroyed at its end, so the first dialog cannot affect
        // the second table.
        QDialog dialog;
        dialog.setObjectName(QString::fromUtf8(dialogName));
        dialog.show();
        boxes.clear();
        EXPECT_FALSE(t->append()) << tableFile;
        EXPECT_EQ(shown(), refused.toStdString()) << tableFile;
        // The dialog still exists here and is merely hidden, so it is being visible, not being
        // there, that forbids the insert.
        dialog.hide();  // a form's save
        EXPECT_TRUE(t->append()) << tableFile;
        t->setFieldText("Name", "Расчет 1");
        EXPECT_TRUE(t->post()) << tableFile;
    }
}

TEST_F(RecordChecksTest, DeletingASavedCalculationDeletesItsDetailRows)
{
    // Record 1 gets several detail rows and record 2 keeps its own, so a cascade that deletes too
    // little or too much is seen in what is left.
    ASSERT_TRUE(db::exec("INSERT INTO histmk0 (Kod, Name) VALUES (1, 'первый'), (2, 'второй')"));
    ASSERT_TRUE(db::exec("INSERT INTO histmk1 (Kod0, Xi) VALUES (1, 1), (1, 2), (2, 3)"));
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap0 (Kod, Tip, Name) VALUES (1, 20, 'первый'), (2, 20, 'второй')"));
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap1 (Kod0, Grunt) VALUES (1, 'глина'), (1, 'песок'), (2, 'супесь')"));
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap2 (Kod0, Grunt) VALUES (1, 'глина'), (2, 'песок')"));
    // One delete in DGlubNap0 has to clear two detail tables, DGlubNap1 and DGlubNap2; one in
    // histmk0 clears histmk1.
    for (DbTable* t : {DataModule1->TableHistMK0, DataModule1->tblDGlubNap0}) {
        ASSERT_TRUE(t->refresh());
        ASSERT_TRUE(t->locate("Name", "первый"));
        EXPECT_TRUE(t->deleteRecord());
        EXPECT_EQ(t->recordCount(), 1);
    }
    EXPECT_EQ(shown(), "");
    // Xi values 1 and 2 belonged to the deleted record; 3 hangs on Kod0 = 2 and must survive.
    EXPECT_EQ(rowsOf("SELECT Xi FROM histmk1"), QStringList{"3"});
    EXPECT_EQ(rowsOf("SELECT Grunt FROM DGlubNap1"), QStringList{"супесь"});
    EXPECT_EQ(rowsOf("SELECT Grunt FROM DGlubNap2"), QStringList{"песок"});
    EXPECT_EQ(DataModule1->tblDGlubNap1->recordCount(), 1);  // the detail follows the remaining record
}

TEST_F(RecordChecksTest, DetailRowsAreRewrittenInOneTransaction)
{
    DbTable* k3 = DataModule1->TableKorGrunt3;
    DbTable* k4 = DataModule1->TableKorGrunt4;
    // There must be old sizes to lose, or the checks that they stay would pass on an empty table.
    ASSERT_GT(k4->recordCount(), 0);
    // The key is kept as a value, so sizes() goes on reading the same construction whatever the
    // table objects do later. It asks the database, while k4 is checked separately.
    const QVariant kod = k3->value("Kod");
    const auto sizes = [&] { return rowsOf("SELECT Razmer FROM korgrunt4 WHERE Kod0 = ? ORDER BY Kod", {kod}); };
    const QStringList before = sizes();

    // A refused row (an empty size) ends the rewrite with its one message; the old sizes stay.
    EXPECT_FALSE(recordchecks::ReplaceDetailRows(k4, {{{"Razmer", "0,02"}}, {{"Razmer", QVariant()}}}));
    EXPECT_EQ(shown(), leftEmpty("Заполнение всех полей обязательно.", "Razmer").toStdString());
    // The first new row, "0,02", was valid by itself; it must be gone as well, together with the
    // deletion of the old sizes.
    EXPECT_EQ(sizes(), before);
    EXPECT_EQ(k4->recordCount(), before.size());
    // The refused row must not stay open for insertion, as it does after a plain post().
    EXPECT_EQ(k4->state(), DbState::Browse);

    // Refused because the class's resistivity bounds are crossed: nothing changes either.
    DbTable* k0 = DataModule1->TableKorGrunt0;
    // Kept so the class can be given its own bound back before the rewrite that has to succeed.
    const QVariant pmax = k0->value("Pmax");
    // Equal bounds are enough for a refusal, as the maximum must be greater than the minimum. The
    // update goes by SQL, past the record checks that would stop it.
    ASSERT_TRUE(db::exec("UPDATE korgrunt0 SET Pmax = Pmin WHERE Kod = ?", {k0->value("Kod")}));
    ASSERT_TRUE(k0->refresh());
    boxes.clear();
    EXPECT_FALSE(recordchecks::ReplaceDetailRows(k4, {{{"Razmer", "0,02"}}}));
    EXPECT_EQ(shown(), "Ошибка. Значение поля \"р макс, Ом м\" должно быть больше значения поля \"р мин, Ом м\".");
    EXPECT_EQ(sizes(), before);
    ASSERT_TRUE(db::exec("UPDATE korgrunt0 SET Pmax = ? WHERE Kod = ?", {pmax, k0->value("Kod")}));
    ASSERT_TRUE(k0->refresh());

    boxes.clear();
    EXPECT_TRUE(recordchecks::ReplaceDetailRows(k4, {{{"Razmer", "0,02"}}, {{"Razmer", "0,025"}}}));
    EXPECT_EQ(shown(), "");
    // The new sizes replace the old ones rather than join them, and Kod follows the order in which
    // they were passed.
    EXPECT_EQ(sizes(), (QStringList{"0,02", "0,025"}));
    EXPECT_EQ(k4->recordCount(), 2);

    // The layers of a saved multi-layer calculation.
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap0 (Kod, Tip, Name) VALUES (7, 20, 'слои')"));
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap1 (Kod0, Grunt) VALUES (7, 'глина')"));
    DbTable* d0 = DataModule1->tblDGlubNap0;
    ASSERT_TRUE(d0->refresh());
    // ReplaceDetailRows is given no master key: the rows go under the current record of the
    // master, so the cursor has to stand on Kod 7 first.
    ASSERT_TRUE(d0->locate("Kod", 7));
    // The second layer has no Hi and is accepted all the same, unlike a size row with an empty
    // Razmer.
    EXPECT_TRUE(recordchecks::ReplaceDetailRows(DataModule1->tblDGlubNap1,
                                                {{{"Grunt", "песок"}, {"Hi", 1.5}}, {{"Grunt", "суглинок"}}}));
    // The layer 'глина' put in beforehand must have disappeared.
    EXPECT_EQ(rowsOf("SELECT Grunt FROM DGlubNap1 WHERE Kod0 = 7 ORDER BY Kod"), (QStringList{"песок", "суглинок"}));
}

// Record checks of the norm tables: the filled and ordered fields of every norm row and the
// interpretation text each accepted row gets.
#include "RecordChecksFixture.h"
#include "ParRdopU.h"
#include "RecordChecksNorms.h"

using namespace checkstest;

namespace {

// One row to type into one table and what must come of it. An empty `message` means the row has to
// post, and then `prim` is the exact text expected in its Prim field. For a refused row `prim` is
// not read, so those cases leave it empty.
struct Case {
    const char* file;
    Row row;
    QString message;  // the refusal, or empty
    QString prim;     // the interpretation text of an accepted row
};

// expectPost compares the whole text of the box, so these strings, field titles included, have to
// match the program's messages character for character.
const QString kPminFill = QStringLiteral("Заполнение поля \"Pмин, Ом м\" обязательно.");
const QString kPmaxZero = QStringLiteral("Значение поля \"Pмакс, Ом м\" должно быть пустым или больше 0.");
const QString kPmaxAbove = QStringLiteral("Значение поля \"Pмакс, Ом м\" должно быть больше значения поля \"Pмин, Ом м\".");
const QString kRKFill = QStringLiteral("Заполнение одного из полей \"R, Ом\" или \"К\" обязательно.");
// The tables that hold norm rows. The posting tests empty them and the last test walks through
// them. Rows of op_VL1.db belong to the current record of op_VL0.db, so what a check there sees
// depends on which object is selected.
QStringList normFiles()
{
    return {"after1_ezn.DB", "after1_in.DB", "befaf1_in.DB", "before1_zn.DB", "p_bef1_zn.DB", "bef1_in.DB", "op_VL1.db"};
}

// Titles, not field names, decide which pair is meant: in p_bef1_zn.DB the fields R1 and K1 carry
// the titles "R, Ом" and "К", while R and K are titled "Rобщ, Ом" and "Кобщ".
const QString kRKBoth = QStringLiteral("Значение одного из полей \"R, Ом\" или \"К\" должно быть пустым.");

}  // namespace

// Posts every case through expectPost and reads back the interpretation of the accepted ones. The
// refusals also pin which rule speaks: a row with Pmax 0 but without a required field would be
// ambiguous, so each case is built to break one rule.
TEST_F(RecordChecksTest, NormRowsAreCheckedAndInterpreted)
{
    // The after1_in and befaf1_in tables need R and K together, because the text uses both: K
    // gives the value and R caps it, as in 250/I but not more than 10 Ом.
    const QString inFill = QStringLiteral("Заполнение полей \"Pмин, Ом м\", \"R, Ом\" и \"К\" обязательно.");
    const QString ulinFill = QStringLiteral("Заполнение полей \"Pмин, Ом м\" и \"Uлин, В\" обязательно.");
    // In op_VL1.db, R with K, R0 alone and none of the three all get this same message. With R0
    // and K the value grows from the lower bound: Pmin 100, R0 10 and K 0,02 read as
    // 10+0,02*(p-100).
    const QString pattern = QStringLiteral(
        "Заполнение полей \"R, Ом\", \"R0, Ом\" и \"К\" должно быть выполнено по одному из трех возможных вариантов:\n"
        "- заполняется только поле \"R, Ом\";\n"
        "- заполняются поля \"R0, Ом\" и \"К\";\n"
        "- заполняется только поле \"К\".");
    // The lower bound is exclusive and the upper inclusive: 500 and 1000 read as 500<р<=1000. A
    // Pmin of 0 or an empty Pmax drops its half of the condition, but a typed Pmax of 0 is
    // refused, as is a Pmax equal to Pmin. P set to 1 turns K/I into K*p/I. The double space
    // before "Ом" in the befaf1_in text is part of the expected value.
    const std::vector<Case> cases = {
        {"after1_ezn.DB", {{"R", "1"}}, kPminFill, {}},
        {"after1_ezn.DB", {{"Pmin", "0"}, {"Pmax", "0"}, {"R", "1"}}, kPmaxZero, {}},
        {"after1_ezn.DB", {{"Pmin", "500"}, {"Pmax", "100"}, {"R", "1"}}, kPmaxAbove, {}},
        {"after1_ezn.DB", {{"Pmin", "0"}, {"Pmax", "100"}}, kRKFill, {}},
        {"after1_ezn.DB", {{"Pmin", "0"}, {"Pmax", "100"}, {"R", "1"}, {"K", "0,1"}}, kRKBoth, {}},
        {"after1_ezn.DB", {{"Pmin", "500"}, {"K", "0,002"}}, {}, "при р>500 Ом м --> Rдоп = 0,002*p, Ом"},
        {"after1_ezn.DB", {{"Pmin", "0"}, {"R", "4"}}, {}, "Rдоп = 4 Ом"},  // no condition, no arrow
        {"after1_in.DB", {{"Pmin", "0"}, {"R", "10"}}, inFill, {}},
        {"after1_in.DB", {{"Pmin", "0"}, {"Pmax", "0"}, {"R", "10"}, {"K", "250"}}, kPmaxZero, {}},
        {"after1_in.DB", {{"Pmin", "0"}, {"Pmax", "500"}, {"R", "10"}, {"K", "250"}}, {},
         "при р<=500 Ом м --> Rдоп = 250/I, но не более 10 Ом"},
        {"after1_in.DB", {{"Pmin", "500"}, {"Pmax", "1000"}, {"R", "10"}, {"K", "0,5"}, {"P", "1"}}, {},
         "при 500<р<=1000 Ом м --> Rдоп = 0,5*p/I, но не более 10 Ом"},
        {"befaf1_in.DB", {{"Pmin", "0"}, {"K", "250"}}, inFill, {}},
        {"befaf1_in.DB", {{"Pmin", "500"}, {"Pmax", "400"}, {"R", "10"}, {"K", "0,5"}}, kPmaxAbove, {}},
        {"befaf1_in.DB", {{"Pmin", "500"}, {"R", "10"}, {"K", "0,5"}, {"P", "1"}}, {},
         "при р>500 Ом м --> Rдоп = 0,5*p/I, но не более 10  Ом"},
        {"before1_zn.DB", {{"Pmin", "0"}, {"R", "4"}}, ulinFill, {}},
        {"before1_zn.DB", {{"Pmin", "0"}, {"Ulin", "380/220"}}, kRKFill, {}},
        {"before1_zn.DB", {{"Pmin", "0"}, {"Pmax", "100"}, {"Ulin", "380/220"}, {"R", "4"}}, {},
         "при р<=100 Ом м и Uлин=380/220 B --> Rдоп = 4 Ом"},
        {"p_bef1_zn.DB", {{"Ulin", "380/220"}, {"R", "5"}}, ulinFill, {}},
        {"p_bef1_zn.DB", {{"Pmin", "0"}, {"Ulin", "380/220"}, {"R1", "15"}},
         QStringLiteral("Заполнение одного из полей \"Rобщ, Ом\" или \"Кобщ\" обязательно."), {}},
        {"p_bef1_zn.DB", {{"Pmin", "0"}, {"Ulin", "380/220"}, {"R1", "15"}, {"R", "5"}, {"K", "0,1"}},
         QStringLiteral("Значение одного из полей \"Rобщ, Ом\" или \"Кобщ\" должно быть пустым."), {}},
        {"p_bef1_zn.DB", {{"Pmin", "0"}, {"Ulin", "380/220"}, {"R", "5"}}, kRKFill, {}},
        {"p_bef1_zn.DB", {{"Pmin", "0"}, {"Ulin", "380/220"}, {"R1", "15"}, {"K1", "0,15"}, {"R", "5"}}, kRKBoth, {}},
        {"p_bef1_zn.DB", {{"Pmin", "100"}, {"Pmax", "1000"}, {"Ulin", "660/380"}, {"K1", "0,15"}, {"K", "0,05"}}, {},
         "при 100<р<=1000 Ом м и Uлин=660/380 B --> Rдоп = 0,15*p, Ом; Rобщ = 0,05*p, Ом"},
        {"bef1_in.DB", {{"Pmin", "0"}, {"R", "4"}},
         QStringLiteral("Заполнение полей \"Pмин, Ом м\" и \"Sмин, кВА\" обязательно."), {}},
        {"bef1_in.DB", {{"Pmin", "0"}, {"Smin", "0"}, {"Smax", "0"}, {"R", "4"}},
         QStringLiteral("Значения полей \"Pмакс, Ом м\" и \"Sмакс, кВА\" должны быть пустыми или больше 0."), {}},
        {"bef1_in.DB", {{"Pmin", "100"}, {"Pmax", "100"}, {"Smin", "0"}, {"R", "4"}}, kPmaxAbove, {}},
        {"bef1_in.DB", {{"Pmin", "0"}, {"Smin", "100"}, {"Smax", "50"}, {"R", "4"}},
         QStringLiteral("Значение поля \"Sмакс, кВА\" должно быть больше значения поля \"Sмин, кВА\"."), {}},
        {"bef1_in.DB", {{"Pmin", "0"}, {"Smin", "0"}}, kRKFill, {}},
        {"bef1_in.DB", {{"Pmin", "0"}, {"Pmax", "500"}, {"Smin", "100"}, {"R", "4"}}, {},
         "при р<=500 Ом м и S>100 кВА --> Rдоп = 4 Ом"},
        {"bef1_in.DB", {{"Pmin", "0"}, {"Smin", "0"}, {"Smax", "100"}, {"K", "0,02"}}, {},
         "при S<=100 кВА --> Rдоп = 0,02*p, Ом"},
        {"op_VL1.db", {{"R", "10"}}, kPminFill, {}},
        {"op_VL1.db", {{"Pmin", "0"}, {"Pmax", "0"}, {"R", "10"}}, kPmaxZero, {}},
        {"op_VL1.db", {{"Pmin", "100"}, {"R", "10"}, {"K", "0,1"}}, pattern, {}},
        {"op_VL1.db", {{"Pmin", "100"}, {"R0", "10"}}, pattern, {}},
        {"op_VL1.db", {{"Pmin", "100"}}, pattern, {}},
        {"op_VL1.db", {{"Pmin", "100"}, {"Pmax", "500"}, {"R0", "10"}, {"K", "0,02"}}, {},
         "при 100<р<=500 Ом м --> Rдоп = 10+0,02*(p-100), Ом"},
        {"op_VL1.db", {{"Pmin", "0"}, {"K", "0,02"}}, {}, "Rдоп = 0,02*p, Ом"},
        {"sRdopVar.db", {}, QStringLiteral("Заполнение поля \"Источник настройки\" обязательно."), {}},
        {"op_VL0.db", {}, QStringLiteral("Заполнение поля \"Наименование объекта\" обязательно."), {}},
    };
    // The shipped rows have to go first: one whose range meets a case's row would bring an overlap
    // refusal in place of the expected result.
    emptyTables(normFiles());
    for (const Case& c : cases) {
        const QString file = QString::fromUtf8(c.file);
        expectPost(file, c.row, c.message);
        if (c.message.isEmpty()) {
            // After a successful post the new row is still the current one, so Prim is read, and
            // the row deleted, without a search.
            EXPECT_EQ(table(file)->displayText("Prim").toStdString(), c.prim.toStdString()) << c.file;
            // For example, the after1_ezn row with Pmin 500 and no Pmax would otherwise block the
            // later row with Pmin 0 and no Pmax, since both cover everything above 500.
            ASSERT_TRUE(table(file)->deleteRecord());  // each case on its own: rows of one object must not overlap
        }
    }
}

// A norm no installation can meet, or one the first matching row would always hide, is refused
// where it is typed: a resistance or a factor not above 0 naming its cell, a row whose ρ range
// meets another row of the same object (or table, with the same Uлин and a meeting S range)
// naming that row.
TEST_F(RecordChecksTest, NormRowsThatCouldNotBeUsedAreRefused)
{
    // With the tables empty, an overlap can only be with a row this test posted itself, so the
    // text quoted in the refusal is known beforehand.
    emptyTables(normFiles());
    // `title` takes a field name such as "R0"; the title shown in the message is looked up from
    // the table's own display label.
    const auto positive = [this](const char* file, const char* title) {
        return QStringLiteral("Ошибка. Значение поля \"%1\" должно быть больше 0.").arg(table(file)->displayLabel(table(file)->fieldIndex(title)));
    };
    // A typed 0 counts as filled, so K = 0 passes the rule that R or K must be given and is
    // stopped by the sign rule instead. Apart from the one bad number each row is complete.
    const std::vector<Case> refused = {
        {"after1_ezn.DB", {{"Pmin", "0"}, {"R", "-5"}}, positive("after1_ezn.DB", "R"), {}},
        {"after1_ezn.DB", {{"Pmin", "0"}, {"K", "0"}}, positive("after1_ezn.DB", "K"), {}},
        {"op_VL1.db", {{"Pmin", "0"}, {"R0", "-1"}, {"K", "0,02"}}, positive("op_VL1.db", "R0"), {}},
        {"p_bef1_zn.DB", {{"Pmin", "0"}, {"Ulin", "380/220"}, {"R1", "0"}, {"R", "5"}}, positive("p_bef1_zn.DB", "R1"), {}},
    };
    for (const Case& c : refused) expectPost(QString::fromUtf8(c.file), c.row, c.message);

    // `row` is the interpretation text of the stored row that is in the way, and `whose` says
    // where it stands: the same object for op_VL1.db, this table for the others. Both go into one
    // arg() call, so a percent sign in the first could not be taken for a placeholder.
    const auto overlap = [](const char* row, const char* whose) {
        return QStringLiteral("Ошибка. Строка перекрывается со строкой \"%1\" %2: для одного значения р подошли бы обе, а "
                              "применяется только первая из них. Измените значения полей \"Pмин, Ом м\" и \"Pмакс, Ом м\".")
            .arg(QString::fromUtf8(row), QString::fromUtf8(whose));
    };
    // From here accepted rows stay in their tables, so the order of the calls matters: this row,
    // covering (0; 200], is the one the next two run into.
    expectPost("op_VL1.db", {{"Pmin", "0"}, {"Pmax", "200"}, {"R", "10"}}, {});
    expectPost("op_VL1.db", {{"Pmin", "100"}, {"Pmax", "300"}, {"R", "20"}}, overlap("при р<=200 Ом м --> Rдоп = 10 Ом", "того же объекта"));
    // An empty Pmax means no upper limit, so this range still shares (150; 200] with the first
    // row.
    expectPost("op_VL1.db", {{"Pmin", "150"}, {"R", "20"}}, overlap("при р<=200 Ом м --> Rдоп = 10 Ом", "того же объекта"));
    expectPost("op_VL1.db", {{"Pmin", "200"}, {"R", "20"}}, {});  // meets the other at 200 only: (0; 200] and (200; ...)
    // Another object has rows of its own.
    DbTable* objects = table("op_VL0.db");
    // Without a second object next() would have nowhere to go, and the row below would be checked
    // against the first object's rows.
    ASSERT_GE(objects->recordCount(), 2);
    objects->next();
    // For the first object this range would meet both stored rows, (0; 200] and the one above 200.
    // It posts because only rows of the current object are compared.
    expectPost("op_VL1.db", {{"Pmin", "0"}, {"Pmax", "300"}, {"R", "30"}}, {});
    // Uлин apart, or S ranges apart, the rows never meet one installation.
    expectPost("before1_zn.DB", {{"Pmin", "0"}, {"Pmax", "500"}, {"Ulin", "380/220"}, {"R", "4"}}, {});
    expectPost("before1_zn.DB", {{"Pmin", "100"}, {"Ulin", "660/380"}, {"R", "2"}}, {});
    // Two rows now share ρ values with this one, but only the row with the same Uлин counts, so
    // the refusal has to quote the 380/220 row.
    expectPost("before1_zn.DB", {{"Pmin", "100"}, {"Ulin", "380/220"}, {"R", "2"}},
               overlap("при р<=500 Ом м и Uлин=380/220 B --> Rдоп = 4 Ом", "этой таблицы"));
    expectPost("bef1_in.DB", {{"Pmin", "0"}, {"Smin", "0"}, {"Smax", "100"}, {"R", "4"}}, {});
    expectPost("bef1_in.DB", {{"Pmin", "0"}, {"Smin", "100"}, {"R", "10"}}, {});
    // S above 50 meets both stored rows, (0; 100] and above 100. Still a single box is expected,
    // naming the first of them.
    expectPost("bef1_in.DB", {{"Pmin", "0"}, {"Smin", "50"}, {"R", "10"}},
               overlap("при S<=100 кВА --> Rдоп = 4 Ом", "этой таблицы"));
}

// The tables keep their shipped rows here; the row can post because its unusual Uлин text sets it
// apart from them.
TEST_F(RecordChecksTest, LongInterpretationIsStoredWhole)
{
    const QString ulin = QStringLiteral("380/220 (трехфазная сеть с глухозаземленной нейтралью, повторные заземления)");
    expectPost("before1_zn.DB", {{"Pmin", "100"}, {"Pmax", "1000"}, {"Ulin", ulin}, {"K", "0,02"}}, {});
    const QString expected = "при 100<р<=1000 Ом м и Uлин=" + ulin + " B --> Rдоп = 0,02*p, Ом";
    // Guards the test itself: a shorter text would prove nothing about storing a long one.
    ASSERT_GT(expected.size(), 100);
    // Reads the database directly instead of the table object, so a cut made while storing would
    // show. A shortened Ulin would fail too, as the query would find no row.
    EXPECT_EQ(db::scalar("SELECT Prim FROM before1_zn WHERE Ulin = ?", {ulin}).toString().toStdString(),
              expected.toStdString());
}

// Runs the rules and the text builder directly on each shipped row, without posting, and compares
// the result with the stored Prim. A change in the wording of normPrim therefore needs the shipped
// data changed along with it.
TEST_F(RecordChecksTest, ShippedNormRowsCarryTheTextTheirChecksWrite)
{
    using recordchecks::NormTable;
    // The kind selects the rules and the wording, so each file must be paired with its own.
    const std::vector<std::pair<const char*, NormTable>> tables = {
        {"after1_ezn.DB", NormTable::After1Ezn}, {"after1_in.DB", NormTable::After1In},
        {"befaf1_in.DB", NormTable::Befaf1In},   {"before1_zn.DB", NormTable::Before1Zn},
        {"p_bef1_zn.DB", NormTable::PBef1Zn},    {"bef1_in.DB", NormTable::Bef1In},
        {"op_VL1.db", NormTable::OpVL1}};
    for (const auto& [file, kind] : tables) {
        DbTable t(QString::fromUtf8(file));  // every source's rows, unbound
        ASSERT_TRUE(t.open()) << file;
        // An empty table would skip the loop and pass without checking a row.
        ASSERT_GT(t.recordCount(), 0) << file;
        for (t.first(); !t.eof(); t.next()) {
            const recordchecks::NormRow row = recordchecks::normRowOf(t);
            EXPECT_EQ(recordchecks::normRowError(kind, row).toStdString(), "") << file << ' ' << t.recNo();
            EXPECT_EQ(recordchecks::normPrim(kind, row).toStdString(), t.displayText("Prim").toStdString())
                << file << ' ' << t.recNo();
        }
    }
}

// A norm row another copy changed is named by what tells it from the other rows of its source, as
// the norms' grid titles it (its bounds, the line voltage, the power), never by the reading the
// program wrote from the values it held before.
TEST_F(RecordChecksTest, ANormRowChangedElsewhereIsNamedByItsKey)
{
    TParRdopF titles;  // the grid's titles of the norm fields
    // The order here is the order of the parts in the message. Not every table has all five
    // fields; those it lacks are skipped.
    const QStringList key{"Pmin", "Pmax", "Ulin", "Smin", "Smax"};
    for (const QString& file : normFiles()) {
        SCOPED_TRACE(file.toStdString());
        DbTable* mine = table(file);
        ASSERT_TRUE(mine);
        mine->first();
        ASSERT_FALSE(mine->isEmpty());
        QStringList named;
        // Taken before any change, from the values this copy holds. An empty bound is still
        // listed, as "(пусто)" after its title.
        for (const QString& f : key)
            if (mine->fieldIndex(f) >= 0)
                named << mine->displayLabel(mine->fieldIndex(f)) + QStringLiteral(": ") +
                             (mine->displayText(f).isEmpty() ? QStringLiteral("(пусто)") : mine->displayText(f));
        // Changes a value that is already filled. Filling the empty one of R and K could break the
        // rule that only one may be given, and the post would then be refused for another reason.
        const QString changed = mine->value("R").isNull() ? QStringLiteral("K") : QStringLiteral("R");
        // A second table object on the same file plays the other copy. It has to post after `mine`
        // has loaded the record and before `mine` posts, or there would be no conflict.
        DbTable other(file);
        ASSERT_TRUE(other.open() && other.locate("Kod", mine->value("Kod")));
        ASSERT_TRUE(other.edit() && other.setFieldValue(changed, other.asFloat(changed) + 1) && other.post());
        boxes.clear();
        // Adds 2 where the other copy added 1, so the two edits really differ; the conflict is
        // expected at post(), not already at edit().
        ASSERT_TRUE(mine->edit() && mine->setFieldValue(changed, mine->asFloat(changed) + 2));
        EXPECT_FALSE(mine->post());
        // Stops the test here if there is no box, since front() below needs at least one.
        ASSERT_EQ(boxes.texts(msg::Kind::Error).size(), 1) << shown();
        EXPECT_TRUE(boxes.texts(msg::Kind::Error).front().startsWith(
            QStringLiteral("Ошибка. Запись «") + named.join(QStringLiteral(", ")) +
            QStringLiteral("» изменена другой копией программы или другим приложением")))
            << shown();
        // The state after this refusal is not prescribed; an edit still open is dropped so that
        // the table is not left in the middle of it.
        if (mine->state() != DbState::Browse) mine->cancel();
    }
}

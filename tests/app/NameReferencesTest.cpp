// A record named by others: a rename of a soil, a region or a norm source is followed by the
// settings and the saved calculations that name it, in one transaction with the rename (a record
// of another kind in the same column stays), and a delete asks with the count of those that use it.
#include "DbNavigator.h"
#include "FormRegistry.h"
#include "NameReferences.h"
#include "RecordChecksFixture.h"

#include <QToolButton>

namespace {

using checkstest::RecordChecksTest;

class NameReferences : public RecordChecksTest {
protected:
    // Renames the record of `file` holding `name` in `field` as the user does in its grid.
    bool rename(const QString& file, const QString& field, const QString& name, const QString& to)
    {
        DbTable* t = checkstest::table(file);
        if (!t || !t->locate(field, name) || !t->edit()) return false;
        t->setFieldValue(field, to);
        return t->post();
    }
    static QString param(const char* column)
    {
        return db::scalar(QStringLiteral("SELECT %1 FROM params ORDER BY rowid LIMIT 1").arg(QLatin1String(column))).toString();
    }
    static int code(const char* className) { return app::calcFormByClass(QLatin1String(className))->savedCode; }
    static void addCalculation(int kodTip, const QString& name, const QString& soil)
    {
        ASSERT_TRUE(db::exec("INSERT INTO hist1 (KodTip, Name, Grunt) VALUES (?, ?, ?)", {kodTip, name, soil}));
    }
};

TEST_F(NameReferences, TheSettingsFollowARenamedSoilRegionAndNormSource)
{
    const QString soil = param("Grunt"), region = param("Raion"), source = param("SourceRdop");
    ASSERT_FALSE(soil.isEmpty() || region.isEmpty() || source.isEmpty());
    ASSERT_TRUE(db::exec("UPDATE params SET Grunt_Nap_Nap = ?", {soil.toUpper()}));  // named in other letters
    DbTable* settings = DataModule1->tblParams;
    ASSERT_TRUE(settings->refresh());

    ASSERT_TRUE(rename("P_udel.DB", "Grunt", soil, "Тестгрунт")) << shown();
    ASSERT_TRUE(rename("raion.db", "Raion", region, "Район уточненный")) << shown();
    ASSERT_TRUE(rename("sRdopVar.db", "VarName", source, "Источник уточненный")) << shown();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(param("Grunt"), "Тестгрунт");
    EXPECT_EQ(param("Grunt_Nap_Nap"), "Тестгрунт");
    EXPECT_EQ(param("Raion"), "Район уточненный");
    EXPECT_EQ(param("SourceRdop"), "Источник уточненный");
    // The settings' own cursor reads the settings as they now are.
    EXPECT_EQ(settings->asString("Grunt"), "Тестгрунт");

    // Another soil renamed to the old name: the settings stay with the soil they named.
    const QString other = db::scalar("SELECT Grunt FROM P_udel WHERE Grunt <> ? ORDER BY rowid LIMIT 1", {"Тестгрунт"}).toString();
    ASSERT_TRUE(rename("P_udel.DB", "Grunt", other, soil)) << shown();
    EXPECT_EQ(param("Grunt"), "Тестгрунт");
}

// The installation type names the supports' norm object in its brackets: the settings follow
// the object's rename, the type before the brackets kept, and stay with it when another object
// takes its old name.
TEST_F(NameReferences, TheSettingsFollowARenamedNormObject)
{
    const QString object = db::scalar("SELECT Name FROM op_VL0 ORDER BY rowid LIMIT 1 OFFSET 1").toString();
    const QString other = db::scalar("SELECT Name FROM op_VL0 ORDER BY rowid LIMIT 1").toString();
    ASSERT_FALSE(object.isEmpty() || other.isEmpty());
    const QString type = QStringLiteral("опоры ВЛ и другие заземляемые объекты");
    ASSERT_TRUE(db::exec("UPDATE params SET TipEU = ?", {type + " (" + object + ")"}));
    ASSERT_TRUE(DataModule1->tblParams->refresh());

    ASSERT_TRUE(rename("op_VL0.db", "Name", object, "Объект уточненный")) << shown();
    EXPECT_EQ(param("TipEU"), type + " (Объект уточненный)");
    ASSERT_TRUE(rename("op_VL0.db", "Name", other, object)) << shown();
    EXPECT_EQ(param("TipEU"), type + " (Объект уточненный)");
    EXPECT_EQ(shown(), "");
    // The delete question counts the settings.
    EXPECT_EQ(namerefs::usageNote("op_VL0", "Объект уточненный"), "Ее используют: настройки программы.");
}

TEST_F(NameReferences, SavedCalculationsFollowWhereTheColumnHoldsThatRecord)
{
    const QString soil = db::scalar("SELECT Grunt FROM P_udel ORDER BY rowid LIMIT 1").toString();
    addCalculation(code("TDVertFm"), "Дельта", soil);
    addCalculation(code("TEstakFm"), "Эстакада", soil);  // its Grunt holds the trestle's type
    ASSERT_TRUE(db::exec("INSERT INTO hist1 (KodTip, Name, Grunt, Construct) VALUES (?, 'Два слоя', 'нет', ?)",
                         {code("TVert2Fm"), soil}));
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap0 (Kod, Tip, Name, Grunt_nap) VALUES (50, ?, 'Глубинный', ?)",
                         {code("TDGlubNapF"), soil}));
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap1 (Kod0, Grunt) VALUES (50, ?), (50, 'нет')", {soil}));
    ASSERT_TRUE(db::exec("INSERT INTO history (Name, PKV, RoV, DlinaV, GlubV, Razm, RasSt, NV, PKG, RoG, SechV, GruntV, SechG, GruntG) "
                         "VALUES ('Стандарт', 1, 1, 1, 1, 'р', 1, 1, 1, 1, 'с', ?, 'с', ?)",
                         {soil, soil}));
    ASSERT_TRUE(rename("P_udel.DB", "Grunt", soil, "Тестгрунт")) << shown();
    const auto hist1 = [](const char* name, const char* column) {
        return db::scalar(QStringLiteral("SELECT %1 FROM hist1 WHERE Name = ?").arg(QLatin1String(column)), {QString::fromUtf8(name)})
            .toString();
    };
    EXPECT_EQ(hist1("Дельта", "Grunt"), "Тестгрунт");
    EXPECT_EQ(hist1("Эстакада", "Grunt"), soil);
    EXPECT_EQ(hist1("Два слоя", "Construct"), "Тестгрунт");
    EXPECT_EQ(db::scalar("SELECT Grunt_nap FROM DGlubNap0 WHERE Kod = 50").toString(), "Тестгрунт");
    EXPECT_EQ(db::scalar("SELECT group_concat(Grunt, '|') FROM DGlubNap1 WHERE Kod0 = 50").toString(), "Тестгрунт|нет");
    EXPECT_EQ(db::scalar("SELECT GruntV || '|' || GruntG FROM history").toString(), "Тестгрунт|Тестгрунт");

    // A coating renamed: the foundation's saved coating follows, a construction of another form does not.
    const QString coating = db::scalar("SELECT Vid FROM pokrutie0 ORDER BY Kod LIMIT 1").toString();
    ASSERT_TRUE(db::exec("INSERT INTO hist1 (KodTip, Name, Construct) VALUES (?, 'Фундамент', ?), (?, 'Стержень', ?)",
                         {code("TGBFundFm"), coating, code("TDVertFm"), coating}));
    ASSERT_TRUE(rename("pokrutie0.db", "Vid", coating, "Покрытие уточненное")) << shown();
    EXPECT_EQ(hist1("Фундамент", "Construct"), "Покрытие уточненное");
    EXPECT_EQ(hist1("Стержень", "Construct"), coating);
}

// A record that cannot follow leaves the rename undone, the user told.
TEST_F(NameReferences, ARenameThatCannotBeFollowedIsNotSaved)
{
    const QString soil = db::scalar("SELECT Grunt FROM P_udel ORDER BY rowid LIMIT 1").toString();
    addCalculation(code("TDVertFm"), "Дельта", soil);
    ASSERT_TRUE(db::exec("CREATE TRIGGER hist1_locked BEFORE UPDATE ON hist1 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    EXPECT_FALSE(rename("P_udel.DB", "Grunt", soil, "Тестгрунт"));
    EXPECT_EQ(boxes.texts(msg::Kind::Error).size(), 1) << shown();
    EXPECT_TRUE(shown().find("Изменения не сохранены") != std::string::npos) << shown();
    EXPECT_EQ(db::scalar("SELECT count(*) FROM P_udel WHERE Grunt = ?", {soil}).toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM P_udel WHERE Grunt = 'Тестгрунт'").toInt(), 0);
    EXPECT_EQ(db::scalar("SELECT Grunt FROM hist1 WHERE Name = 'Дельта'").toString(), soil);
    EXPECT_EQ(checkstest::table("P_udel.DB")->state(), DbState::Edit);
    checkstest::table("P_udel.DB")->cancel();
}

// The question before a delete counts the records that use the record, by where they are.
TEST_F(NameReferences, TheDeleteQuestionSaysWhoUsesTheRecord)
{
    const QString soil = param("Grunt");
    const QString other = db::scalar("SELECT Grunt FROM P_udel WHERE Grunt NOT IN (SELECT Grunt FROM params) "
                                     "AND Grunt NOT IN (SELECT Grunt_2sloy_Verh FROM params) "
                                     "AND Grunt NOT IN (SELECT Grunt_2sloy_Niz FROM params) ORDER BY rowid LIMIT 1")
                              .toString();
    ASSERT_FALSE(other.isEmpty());
    EXPECT_EQ(namerefs::usageNote("P_udel", soil), "Ее используют: настройки программы.");
    struct Case {
        int calculations;
        const char* note;
    } cases[] = {{1, "Ее используют: 1 сохраненный расчет."},
                 {3, "Ее используют: 3 сохраненных расчета."},
                 {5, "Ее используют: 5 сохраненных расчетов."},
                 {11, "Ее используют: 11 сохраненных расчетов."},
                 {21, "Ее используют: 21 сохраненный расчет."}};
    int added = 0;
    for (const Case& c : cases) {
        for (; added < c.calculations; ++added) addCalculation(code("TDVertFm"), QStringLiteral("Расчет %1").arg(added), other);
        EXPECT_EQ(namerefs::usageNote("P_udel", other), QString::fromUtf8(c.note)) << c.calculations;
    }

    // Two layers of one saved calculation and a project with its layer: one record each.
    ASSERT_TRUE(db::exec("DELETE FROM hist1"));
    addCalculation(code("TDVertFm"), "Дельта", soil);
    addCalculation(code("TEstakFm"), "Эстакада", soil);  // a type, not the soil
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap0 (Kod, Tip, Name) VALUES (50, ?, 'Глубинный')", {code("TDGlubNapF")}));
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap1 (Kod0, Grunt) VALUES (50, ?), (50, ?)", {soil, soil.toUpper()}));
    ASSERT_TRUE(db::exec("INSERT INTO proj_kont (Kod, Name, Grunt_nap) VALUES (7, 'Проект', ?)", {soil}));
    ASSERT_TRUE(db::exec("INSERT INTO land_kont (Kod0, Grunt) VALUES (7, ?)", {soil}));
    const QString question = QStringLiteral("Удалить запись? Ее используют: 2 сохраненных расчета, 1 проект, настройки программы.");

    // Asked so by the navigator of the soils; "Нет" keeps the soil.
    DbTable* soils = checkstest::table("P_udel.DB");
    ASSERT_TRUE(soils->locate("Grunt", soil));
    DbNavigator nav;
    nav.setTable(soils);
    boxes.queueAnswer(msg::Answer::No);
    nav.click(DbNavigator::Delete);
    EXPECT_EQ(boxes.texts(), QStringList{question});
    EXPECT_EQ(db::scalar("SELECT count(*) FROM P_udel WHERE Grunt = ?", {soil}).toInt(), 1);
    // A record nothing uses is asked about as before.
    boxes.clear();
    ASSERT_TRUE(db::exec("DELETE FROM hist1"));
    ASSERT_TRUE(soils->locate("Grunt", other));
    boxes.queueAnswer(msg::Answer::No);
    nav.click(DbNavigator::Delete);
    EXPECT_EQ(boxes.texts(), QStringList{"Удалить запись?"});
}

// An ERICO electrode is named by its length: its delete says which saved calculations of the ERICO
// form use that length (another form's L of the same number is no electrode), and a changed
// length is another electrode, which the calculations saved with the old one keep.
TEST_F(NameReferences, AnEricoLengthSaysWhoUsesIt)
{
    ASSERT_TRUE(db::exec("INSERT INTO hist1 (KodTip, Name, L) VALUES (?, 'ERICO', 4.57), (?, 'Стержень', 4.57)",
                         {code("TChemVertF"), code("TDVertFm")}));
    DbTable* lengths = checkstest::table("ChemVert.DB");
    ASSERT_TRUE(lengths && lengths->locate("L", 4.57));
    DbNavigator nav;
    nav.setTable(lengths);
    boxes.queueAnswer(msg::Answer::No);
    nav.click(DbNavigator::Delete);
    EXPECT_EQ(boxes.texts(), QStringList{"Удалить запись? Ее используют: 1 сохраненный расчет."});
    EXPECT_EQ(db::scalar("SELECT count(*) FROM ChemVert WHERE L = 4.57").toInt(), 1);

    ASSERT_TRUE(lengths->edit());
    lengths->setFieldValue("L", 4.6);
    ASSERT_TRUE(lengths->post()) << shown();
    EXPECT_EQ(db::scalar("SELECT L FROM hist1 WHERE Name = 'ERICO'").toDouble(), 4.57);
    EXPECT_EQ(namerefs::usageNote("ChemVert", "4,6"), QString());
    boxes.clear();
    ASSERT_TRUE(lengths->locate("L", 3.05));
    boxes.queueAnswer(msg::Answer::No);
    nav.click(DbNavigator::Delete);
    EXPECT_EQ(boxes.texts(), QStringList{"Удалить запись?"});
}

}  // namespace

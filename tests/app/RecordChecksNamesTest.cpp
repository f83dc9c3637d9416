// A name stands once, in the record checks: what counts as the same name, what a record may keep,
// and whose names a record shares.
#include "RecordChecksFixture.h"

#include <QSignalSpy>

namespace {

using namespace checkstest;

struct NameCase {
    const char* what;
    const char* file;
    QString typed;    // the new record's name
    bool refused;
};

TEST_F(RecordChecksTest, ANewNameTheListsCannotTellFromAnotherIsRefusedNamingItsRecord)
{
    // "глина" stands in the shipped soils; "Дубль" is a saved calculation of form 3 only.
    ASSERT_TRUE(db::exec("INSERT INTO hist1 (KodTip, Name, R) VALUES (3, 'Дубль', 1)"));
    const QString clay = QStringLiteral("Ошибка. Запись «глина» уже есть в таблице. Значение поля \"Grunt\" не должно "
                                        "повторяться (без учета регистра букв).");
    const std::vector<NameCase> cases = {
        {"another letter case", "P_udel.DB", QStringLiteral("ГЛИНА"), true},
        {"an invisible mark inside", "P_udel.DB", QString::fromUtf8("гл\u200Bина"), true},
        {"a name of its own", "P_udel.DB", QStringLiteral("глина пластичная"), false},
        {"another form's calculation", "hist1.db", QStringLiteral("дубль"), false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        DbTable* t = table(QString::fromUtf8(c.file));
        boxes.clear();
        ASSERT_TRUE(t->append());
        if (t->fileName() == u"hist1.db") {
            type(t, {{"KodTip", "4"}, {"R", "1"}});
        } else {
            type(t, {{"PMin", "10"}, {"PMax", "30"}, {"PDefault", "20"}, {"Vkl", "+"}});
        }
        t->setFieldValue(t->fileName() == u"hist1.db" ? QStringLiteral("Name") : QStringLiteral("Grunt"), c.typed);
        QSignalSpy named(t, &DbTable::fieldRefused);
        EXPECT_EQ(t->post(), !c.refused) << shown();
        if (c.refused) {
            EXPECT_EQ(shown(), clay.toStdString());
            ASSERT_EQ(named.size(), 1);  // the user is put in the name
            EXPECT_EQ(t->fieldName(named.front().front().toInt()), QStringLiteral("Grunt"));
            t->cancel();
        } else {
            EXPECT_EQ(shown(), "");
        }
    }
}

TEST_F(RecordChecksTest, ARecordKeepsItsNameWhereADatabaseWrittenEarlierHoldsItTwice)
{
    ASSERT_TRUE(db::exec("INSERT INTO P_udel (Grunt, PMin, PMax, PDefault, GruntColor, Vkl) VALUES ('глина', 10, 5000, 250, 0, 1)"));
    DbTable* t = table("P_udel.DB");
    ASSERT_TRUE(t->refresh());
    ASSERT_TRUE(t->locate({"Grunt", "PMax"}, {"глина", 5000}));
    // Another value of the second «глина», then its own name in another letter case.
    ASSERT_TRUE(t->edit());
    type(t, {{"PDefault", "300"}});
    EXPECT_TRUE(t->post()) << shown();
    ASSERT_TRUE(t->edit());
    type(t, {{"Grunt", "Глина"}});
    EXPECT_TRUE(t->post()) << shown();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM P_udel WHERE PMax = 5000 AND Grunt = 'Глина' AND PDefault = 300").toInt(), 1);
}

// The objects of a norm source name themselves apart from those of another source.
TEST_F(RecordChecksTest, AnObjectsNameStandsOnceWithinItsSource)
{
    DbTable* sources = table("sRdopVar.db");
    DbTable* objects = table("op_VL0.db");
    sources->first();
    objects->first();
    const QString name = objects->asString("Name");
    ASSERT_FALSE(name.isEmpty());
    ASSERT_TRUE(sources->append());
    type(sources, {{"VarName", "Другой источник"}});
    ASSERT_TRUE(sources->post()) << shown();
    // The new source's own object may carry the name; a second one of that source may not.
    expectPost("op_VL0.db", {{"Name", name.toUpper()}}, {});
    expectPost("op_VL0.db", {{"Name", name}},
               QStringLiteral("Ошибка. Запись «%1» уже есть в таблице. Значение поля \"Name\" не должно повторяться "
                              "(без учета регистра букв).")
                   .arg(name.toUpper()));
}

// A name pasted with a line break, a tab or another control character (with quotes and ";"
// besides) is refused where it is typed, naming its field, in every table whose records go by
// name, the saved calculations among them; the record keeps its name.
TEST_F(RecordChecksTest, ANameWithAControlCharacterIsRefusedNamingItsField)
{
    struct ControlCase {
        const char *file, *field;
    };
    const ControlCase tables[] = {
        {"raion.db", "Raion"},    {"P_udel.DB", "Grunt"},  {"korgrunt0.db", "Name"},  {"pokrutie0.db", "Vid"},
        {"spr_obj.db", "Name"},   {"HakVert.db", "Name"},  {"HakGoriz.db", "Name"},   {"sv_fund.db", "Marka"},
        {"sb_fund.db", "Marka"},  {"sv_fund1.DB", "Marka"}, {"sb_fund1.DB", "Marka"}, {"sRdopVar.db", "VarName"},
        {"op_VL0.db", "Name"},    {"prim.db", "MenuName"}, {"prim1.db", "BookName"},  {"hist1.db", "Name"},
    };
    ASSERT_TRUE(db::exec("INSERT INTO hist1 (KodTip, Name, R) VALUES (3, 'Опора', 1)"));
    const QString pasted = QStringLiteral("суглинок \"новый\";").repeated(50);
    int refused = 0;
    for (const ControlCase& c : tables) {
        const QString file = QString::fromUtf8(c.file), field = QString::fromUtf8(c.field);
        DbTable* t = table(file);
        ASSERT_TRUE(t && (t->isActive() || t->open())) << c.file;
        ASSERT_TRUE(t->refresh());
        t->first();
        if (t->isEmpty()) continue;
        const QString name = t->asString(field);
        for (const QChar control : {QChar(u'\n'), QChar(u'\t'), QChar(u'\r'), QChar(0x01)}) {
            SCOPED_TRACE(std::string(c.file) + " " + std::to_string(control.unicode()));
            boxes.clear();
            ASSERT_TRUE(t->edit());
            ASSERT_TRUE(t->setFieldValue(field, pasted + control + QStringLiteral("глина")));
            QSignalSpy named(t, &DbTable::fieldRefused);
            EXPECT_FALSE(t->post());
            EXPECT_EQ(boxes.texts(msg::Kind::Error),
                      QStringList{QStringLiteral("Ошибка. Значение поля \"%1\" не должно содержать перевод строки, табуляцию "
                                                 "или другие управляющие символы. Введите его в одну строку.")
                                      .arg(t->displayLabel(t->fieldIndex(field)).simplified())});
            ASSERT_EQ(named.size(), 1);
            EXPECT_EQ(t->fieldName(named.front().front().toInt()), field);
            t->cancel();
            EXPECT_EQ(t->asString(field), name);
            refused += !boxes.texts().isEmpty();
        }
    }
    EXPECT_GE(refused, 4 * 14);
}

}  // namespace

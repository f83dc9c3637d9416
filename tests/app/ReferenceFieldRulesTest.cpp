// The reference tables refuse what their fields cannot be where it is typed, naming the cell:
// a bound of a number, a size repeated within its table, a range overlapping another row's.
#include "DlgFixture.h"
#include "NumText.h"
#include "ReferenceFieldRules.h"

#include <QSignalSpy>

namespace {

struct ReferenceFieldRules : ShippedData {
    // The row `locate` finds (none: a new row) with `values` typed in order, posted: the refusal
    // or "" and the field the user was put in.
    std::pair<QString, QString> post(DbTable* t, const std::pair<const char*, QVariant>* locate,
                                     std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        boxes.clear();
        if (!t->isActive()) {
            EXPECT_TRUE(t->open());
        }
        if (locate) {
            EXPECT_TRUE(t->locate(QString::fromLatin1(locate->first), locate->second));
            EXPECT_TRUE(t->edit());
        } else {
            EXPECT_TRUE(t->append());
        }
        for (const auto& [f, v] : values) t->setFieldValue(QString::fromLatin1(f), v);
        QSignalSpy refused(t, &DbTable::fieldRefused);
        const bool ok = t->post();
        if (!ok) t->cancel();
        const QString field = refused.isEmpty() ? QString() : t->fieldName(refused.last().at(0).toInt());
        return {ok ? QString() : boxes.texts().value(0), field};
    }
};

TEST_F(ReferenceFieldRules, ANumberOutsideItsBoundsIsRefusedInItsCell)
{
    DbTable* raion = DataModule1->TableRaion;
    DbTable* classes = DataModule1->TableKorGrunt0;
    DbTable* steps = DataModule1->RoIncTable;
    DbTable* levels = DataModule1->tblUColor;
    DbTable* coats = DataModule2->tblPokrutie1;
    DbTable* fitSteps = DataModule1->TableRParPod1;
    const std::pair<const char*, QVariant> firstStep{"Kod", db::scalar("SELECT min(Kod) FROM rparpod1")};
    ASSERT_TRUE(DataModule2->tblPokrutie0->open() && DataModule2->tblPokrutie0->locate("Kod", 1));  // its variants' kind
    const std::pair<const char*, QVariant> first{"Raion", QStringLiteral("I")}, low{"Name", QStringLiteral("низкая")}, kod1{"Kod", 1};
    struct Case {
        DbTable* table;
        const std::pair<const char*, QVariant>* row;
        const char* field;
        double value;
        const char* bounds;  // "" accepted
    };
    for (const Case& c : {Case{raion, &first, "V3p", 0, "больше 0"}, Case{raion, &first, "G50m", -1, "больше 0"},
                          Case{raion, &first, "IceWater2", -10, "не меньше 0 и не больше 366"},
                          Case{raion, &first, "IceWater1", 400, "не меньше 0 и не больше 366"},
                          Case{raion, &first, "V3p", 1.2, ""}, Case{classes, &low, "Pmin", -5, "не меньше 0"},
                          // The settings' tables: a zero step never advances a sweep.
                          Case{steps, &kod1, "Inc3", 0, "больше 0"}, Case{steps, &kod1, "MinValue", -1, "не меньше 0"},
                          Case{levels, &kod1, "MinU", -0.1, "не меньше 0"}, Case{steps, &kod1, "Inc3", 0.02, ""},
                          Case{coats, &kod1, "Ri", 0, "больше 0"}, Case{coats, &kod1, "Sloev", -2, "больше 0"},
                          Case{fitSteps, &firstStep, "Shag", 0, "больше 0"}}) {
        SCOPED_TRACE(c.field);
        const auto [said, in] = post(c.table, c.row, {{c.field, c.value}});
        if (!*c.bounds) {
            EXPECT_EQ(said, "");
            continue;
        }
        const QString title = c.table->displayLabel(c.table->fieldIndex(c.field)).simplified();
        EXPECT_EQ(said, QStringLiteral("Ошибка. Значение поля \"%1\" должно быть %2.").arg(title, c.bounds));
        EXPECT_EQ(in, c.field);
    }
}

// A bound of a file or field the tables do not have would hold nothing back.
TEST_F(ReferenceFieldRules, EveryListedFieldIsOneATableEdits)
{
    for (const refrules::FieldBounds& b : refrules::bounds()) {
        SCOPED_TRACE(std::string(b.file) + " " + b.field);
        const QString file = QString::fromLatin1(b.file);
        DbTable* t = DataModule1->catalogueFile(file) ? DataModule1->tableByFileName(file) : DataModule2->tableByFileName(file);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->fieldIndex(QString::fromLatin1(b.field)), 0);
    }
}

TEST_F(ReferenceFieldRules, ASizeStandsOnceWithinItsTable)
{
    DbTable* t = DataModule1->TableKrug;
    const double d = db::scalar("SELECT Diam FROM st_krug ORDER BY Diam LIMIT 1 OFFSET 1").toDouble();
    const int rows = count("SELECT count(*) FROM st_krug");
    const auto [said, in] = post(t, nullptr, {{"Diam", d}});
    EXPECT_TRUE(said.startsWith(QStringLiteral("Ошибка. Размер %1 = %2 в таблице уже есть")
                                    .arg(t->displayLabel(t->fieldIndex("Diam")).simplified(), num::general(d))))
        << said.toStdString();
    EXPECT_EQ(in, "Diam");
    EXPECT_EQ(count("SELECT count(*) FROM st_krug"), rows);
    // The row itself stored again, and a new size: accepted.
    const std::pair<const char*, QVariant> at{"Diam", d};
    EXPECT_EQ(post(t, &at, {{"Diam", d}}).first, "");
    EXPECT_EQ(post(t, nullptr, {{"Diam", 0.0137}}).first, "");
}

TEST_F(ReferenceFieldRules, ARangeOverlappingAnotherIsRefusedNamingIt)
{
    DbTable* t = DataModule1->TableKorGrunt0;
    const std::pair<const char*, QVariant> middle{"Name", QStringLiteral("средняя")};
    const auto [said, in] = post(t, &middle, {{"Pmin", 10.0}, {"Pmax", 30.0}});
    EXPECT_TRUE(said.startsWith("Ошибка. Диапазон 10 .. 30 перекрывает диапазон 0 .. 20 строки «высокая»")) << said.toStdString();
    EXPECT_EQ(in, "Pmax");  // the one typed last
    EXPECT_EQ(post(t, &middle, {{"Pmin", 20.0}, {"Pmax", 50.0}}).first, "");  // touching its neighbours
}

}  // namespace

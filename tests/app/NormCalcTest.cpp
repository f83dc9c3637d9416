/*
 * Checks the norm lookups one by one, then norms::Justify, which joins two of them for the
 * combined types, and last the helpers for the condition text and the required resistance, which
 * run without the data fixture. A lookup takes no source as an argument: it reads the norms of the
 * record on which DataModule1->tblRdopVar stands, so moving that cursor changes what later calls
 * return. The value comes back as an optional, and the reasoning goes into a list of lines passed
 * by pointer, heading first. The expected numbers and texts are those of the shipped tables, so a
 * change in the seeded norms shows up here as a failure.
 */
#include "DlgFixture.h"
#include "NormCalc.h"
#include "NumText.h"

#include <functional>
#include <limits>

// The norm lookups on the shipped norm tables (source "ПУЭ, 7-е издание").
namespace {

using Lookup = std::function<std::optional<double>(QStringList*)>;

// One call of a lookup with its outcome. A row that expects no value has a null lastLine, for
// which the loop puts kNotFound.
struct Case {
    const char* what;
    Lookup lookup;
    std::optional<double> expected;
    const char* lastLine;  // the justification line of the result
};

QString u(const char* s) { return QString::fromUtf8(s); }

// Closes the lines when no row of the table fits. A row that fits but holds a word instead of a
// number ends with another text, checked in the last test.
const QString kNotFound = u("расчетное значение сопротивления растеканию не найдено в таблице настройки.");

struct NormCalc : ShippedData {
    // A norm source of its own, made current.
    qint64 addSource(const char* name)
    {
        // The row is inserted by SQL, past the table's cursor, so the refresh has to come before
        // the locate, which could not find the new record otherwise. The highest Kod is taken as
        // the key of the row just added.
        db::exec("INSERT INTO sRdopVar (VarName) VALUES (?)", {u(name)});
        const qint64 kod = db::scalar("SELECT MAX(Kod) FROM sRdopVar").toLongLong();
        DataModule1->tblRdopVar->refresh();
        DataModule1->tblRdopVar->locate("Kod", kod);
        return kod;
    }
};

}  // namespace

TEST_F(NormCalc, LookupsTakeTheFirstRowWhoseBracketHolds)
{
    using namespace norms;
    // The capped rows show that the line keeps the uncapped quotient while the value is the cap:
    // 250/20 = 12,5 is written, 10 returned. Rounding, though, reaches the value itself:
    // 0,5*800/300 = 1,333... must come back as 1.33.
    const Case cases[] = {
        // A row holds for Pmin < р <= Pmax; an empty Pmax is open above.
        {"р at Pmax takes that row", [](QStringList* l) { return LookupRdopAfter1Ezn(500, l); }, 0.5,
         "при р<=500 Ом м --> R <= 0,5 Ом."},
        {"K·р", [](QStringList* l) { return LookupRdopAfter1Ezn(1000, l); }, 1,
         "при 500<р<=5000 Ом м --> R <= 0,001*p = 0,001*1000 = 1 Ом."},
        {"р at Pmin is the row below", [](QStringList* l) { return LookupRdopAfter1Ezn(5000, l); }, 5,
         "при 500<р<=5000 Ом м --> R <= 0,001*p = 0,001*5000 = 5 Ом."},
        {"open row", [](QStringList* l) { return LookupRdopAfter1Ezn(1e6, l); }, 5, "при р>5000 Ом м --> R <= 5 Ом."},
        {"р of 0 is below every row", [](QStringList* l) { return LookupRdopAfter1Ezn(0, l); }, std::nullopt, nullptr},
        // Isolated neutral: K/Iзо or K·р/Iзо, but not more than R.
        {"K/Iзо above the cap", [](QStringList* l) { return LookupRdopAfter1In(20, 100, l); }, 10,
         "при р<=500 Ом м --> R <= 250/Iзо = 250/20 = 12,5 Ом (но не более 10 Ом)."},
        {"K/Iзо below the cap", [](QStringList* l) { return LookupRdopAfter1In(50, 100, l); }, 5,
         "при р<=500 Ом м --> R <= 250/Iзо = 250/50 = 5 Ом (но не более 10 Ом)."},
        {"K·р/Iзо rounded", [](QStringList* l) { return LookupRdopAfter1In(300, 800, l); }, 1.33,
         "при 500<р<=1000 Ом м --> R <= 0,5*p/Iзо = 0,5*800/300 = 1,33 Ом (но не более 10 Ом)."},
        {"no current, no norm", [](QStringList* l) { return LookupRdopAfter1In(0, 100, l); }, std::nullopt, nullptr},
        {"the combined table", [](QStringList* l) { return LookupRdopBefaf1In(20, 6000, l); }, 100,
         "при р>5000 Ом м --> R <= 2500/Iзо = 2500/20 = 125 Ом (но не более 100 Ом)."},
        // Grounded neutral: the line voltage must match exactly.
        {"4 Ω", [](QStringList* l) { return LookupRdopBefore1Zn("380/220", 100, l); }, 4,
         "при р<=100 Ом м и Uлин=380/220 B --> R <= 4 Ом."},
        {"K·р by voltage", [](QStringList* l) { return LookupRdopBefore1Zn("220/127", 150, l); }, 12,
         "при 100<р<=1000 Ом м и Uлин=220/127 B --> R <= 0,08*p = 0,08*150 = 12 Ом."},
        {"no voltage chosen", [](QStringList* l) { return LookupRdopBefore1Zn("", 100, l); }, std::nullopt, nullptr},
        // Power brackets.
        {"S at Smax", [](QStringList* l) { return LookupRdopBef1In(100, 100, l); }, 10,
         "при р<=500 Ом м и S<=100 кВА --> R <= 10 Ом."},
        {"S above", [](QStringList* l) { return LookupRdopBef1In(160, 1000, l); }, 8,
         "при 500<р<=5000 Ом м и S>100 кВА --> R <= 0,008*p = 0,008*1000 = 8 Ом."},
        // Objects of the supports type.
        {"object", [](QStringList* l) { return LookupRdopOpVL(u("Опоры ВЛ напряжением выше 1 кВ"), 6000, l); }, 36,
         "при р>5000 Ом м --> R <= 0,006*p = 0,006*6000 = 36 Ом."},
        {"object row without condition",
         [](QStringList* l) { return LookupRdopOpVL(u("Опоры ВЛ напряжением до 1 кВ (защита от грозовых перенапряжений)"), 50, l); },
         30, "R <= 30 Ом."},
        {"unknown object", [](QStringList* l) { return LookupRdopOpVL(u("нет такого"), 50, l); }, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        QStringList lines;
        const auto r = c.lookup(&lines);
        // Has to be an ASSERT: once both sides agree on having a value, *c.expected below can be
        // read whenever r holds one.
        ASSERT_EQ(r.has_value(), c.expected.has_value()) << c.what;
        if (r) {
            EXPECT_DOUBLE_EQ(*r, *c.expected) << c.what;
        }
        // A heading and one closing line, also when nothing is found. The check stops the test
        // before last() could be called on an empty list.
        ASSERT_EQ(lines.size(), 2) << c.what;
        EXPECT_EQ(lines.last(), c.lastLine ? u(c.lastLine) : kNotFound) << c.what;
        // Without a list the same value.
        const auto again = c.lookup(nullptr);
        EXPECT_EQ(again.has_value(), r.has_value()) << c.what;
    }
}

// One row yields two norms here, for one grounding and for all of them together, each with its own
// line after the heading. At р = 200 the total is 0,1*200 = 20.
TEST_F(NormCalc, RepeatedGroundingsGiveEachAndTotal)
{
    QStringList lines;
    auto r = norms::LookupRdopPBef1Zn("380/220", 50, &lines);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->each, 30);
    EXPECT_DOUBLE_EQ(r->total, 10);
    EXPECT_EQ(lines, QStringList({u("Электроустановка напряжением до 1 кВ с заземленной нейтралью (повторные заземлители):"),
                                  u("при р<=100 Ом м и Uлин=380/220 B --> R <= 30 Ом;"),
                                  u("при р<=100 Ом м и Uлин=380/220 B --> Rобщ. <= 10 Ом.")}));
    // Emptied so that index 2 below is surely the total's line of the second call.
    lines.clear();
    r = norms::LookupRdopPBef1Zn("380/220", 200, &lines);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->each, 60);
    EXPECT_DOUBLE_EQ(r->total, 20);
    EXPECT_EQ(lines.value(2), u("при 100<р<=1000 Ом м и Uлин=380/220 B --> Rобщ. <= 0,1*p = 0,1*200 = 20 Ом."));
}

// A row with R0 starts from it and adds K for each Ом м above Pmin: 10 + 0.02*(300 - 100) = 14.
TEST_F(NormCalc, ObjectRowWithBaseAndFactor)
{
    db::exec("INSERT INTO op_VL0 (Kod0, Name) VALUES (1, ?)", {u("Мачта")});
    // The key is read between the two inserts because the norm row is tied to its object by Kod0.
    const qint64 obj = db::scalar("SELECT MAX(Kod) FROM op_VL0").toLongLong();
    db::exec("INSERT INTO op_VL1 (Kod0, Pmin, Pmax, R0, K) VALUES (?, 100, 500, 10, 0.02)", {obj});
    QStringList lines;
    const auto r = norms::LookupRdopOpVL(u("Мачта"), 300, &lines);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(*r, 14);
    EXPECT_EQ(lines, QStringList({u("Мачта:"),
                                  u("при 100<р<=500 Ом м --> R <= 10 + 0,02*(p - 100) = 10 + 0,02*(300 - 100) = 14 Ом.")}));
    EXPECT_TRUE(norms::ObjectNames().contains(u("Мачта")));
}

// The same Inputs serves all the steps, so a field left alone keeps its value from the step before
// and the order of the steps matters. The number of lines tells how far Justify went: 2 for each
// table consulted and 1 for the final choice, so 5 when both give a norm, 4 when the second fails
// and 2 when the first does.
TEST_F(NormCalc, CombinedTypesNeedBothTables)
{
    norms::Inputs in;
    in.type = norms::Befaf1InBefore1Zn;
    in.izo = 50;
    in.p = 100;
    in.ulin = "380/220";
    norms::Justification j = norms::Justify(in);
    ASSERT_TRUE(j.rdop);
    EXPECT_DOUBLE_EQ(*j.rdop, 4);  // the smaller of 5 and 4
    EXPECT_EQ(j.lines.last(), u("Окончательно принимается R <= 4 Ом."));
    EXPECT_EQ(j.lines.size(), 5);

    // The second table finds nothing: no allowed resistance from the first alone.
    in.ulin.clear();
    j = norms::Justify(in);
    EXPECT_FALSE(j.rdop);
    EXPECT_EQ(j.lines.size(), 4);
    EXPECT_EQ(j.lines.last(), kNotFound);

    // The first finds nothing: the second is not consulted.
    in.ulin = "380/220";
    in.izo = 0;
    j = norms::Justify(in);
    EXPECT_FALSE(j.rdop);
    EXPECT_EQ(j.lines, QStringList({u("Электроустановка напряжением до 1 кВ и выше с изолированной нейтралью:"), kNotFound}));

    // р is still 100 from the start; S = 160 falls into the bracket above 100 кВА of the second
    // table.
    in.type = norms::Befaf1InBef1In;
    in.izo = 20;
    in.s = 160;
    j = norms::Justify(in);
    ASSERT_TRUE(j.rdop);
    EXPECT_DOUBLE_EQ(*j.rdop, 4);  // 10 (capped) and 4

    // Ulin is still 380/220 from the step above, and the row is chosen by it. The total is filled
    // beside rdop for this type.
    in.type = norms::PBef1Zn;
    in.p = 50;
    j = norms::Justify(in);
    ASSERT_TRUE(j.rdop && j.total);
    EXPECT_DOUBLE_EQ(*j.rdop, 30);
    EXPECT_DOUBLE_EQ(*j.total, 10);
}

TEST_F(NormCalc, EveryLookupSeesOnlyTheCurrentSource)
{
    EXPECT_EQ(norms::CurrentSourceName(), u("ПУЭ, 7-е издание"));
    const qint64 kod = addSource("РД");
    // Pmax is left out, so the row is open above and takes р = 100. Its 7 cannot be confused with
    // the 0.5 of the shipped source, and -1 stands for a missing norm below.
    db::exec("INSERT INTO after1_ezn (Kod0, Pmin, R) VALUES (?, 0, 7)", {kod});
    EXPECT_EQ(norms::CurrentSourceName(), u("РД"));
    EXPECT_EQ(norms::LookupRdopAfter1Ezn(100).value_or(-1), 7);
    // The new source has no rows in the other tables: the lookup finds nothing rather than falling
    // back on the shipped norms.
    EXPECT_FALSE(norms::LookupRdopBefore1Zn("380/220", 100));
    EXPECT_TRUE(norms::ObjectNames().isEmpty());
    DataModule1->tblRdopVar->first();
    EXPECT_EQ(norms::LookupRdopAfter1Ezn(100).value_or(-1), 0.5);
}

// The bounds come in pairs, lower then upper, for р and then S, and the three flags switch on the
// parts for р, S and Uлин. A lower bound of 0 is not written, so 0 with an empty upper bound
// leaves no condition and the whole text is empty, without "при" or the arrow.
TEST(NormConditionText, BracketsOfTheRow)
{
    const QVariant none;
    EXPECT_EQ(norms::BuildConditionText(0, 100, none, none, "380/220", true, false, true),
              u("при р<=100 Ом м и Uлин=380/220 B --> "));
    EXPECT_EQ(norms::BuildConditionText(500, none, none, none, none, true, false, false), u("при р>500 Ом м --> "));
    EXPECT_EQ(norms::BuildConditionText(100, 500, none, none, none, true, false, false), u("при 100<р<=500 Ом м --> "));
    EXPECT_EQ(norms::BuildConditionText(0, none, none, none, none, true, false, false), QString());
    EXPECT_EQ(norms::BuildConditionText(0, none, 100, none, none, true, true, false), u("при S>100 кВА --> "));
    EXPECT_EQ(norms::PowerConditionText(0, 100), u("S<=100 кВА"));
    EXPECT_EQ(norms::ResistivityConditionText(0.5, 2.5), u("0,5<р<=2,5 Ом м"));
}

// Two devices in parallel must come to Rдоп, so Rтреб = Rдоп·Rсущ/(Rсущ - Rдоп): 4*10/(10 - 4) =
// 6,67. Without an existing device it is Rдоп itself; with one at or below Rдоп nothing more is
// required, and the result is empty.
TEST(NormRequired, ResistanceBesideAnExistingDevice)
{
    struct {
        double rdop;
        std::optional<double> rsu;
        std::optional<double> rtreb;
    } const cases[] = {
        {4, std::nullopt, 4}, {4, 10, 6.67}, {4, 4, std::nullopt}, {4, 3, std::nullopt}, {0.5, 1, 1}, {10, 20, 20},
        // Rдоп·Rсущ would be INF: Rтреб tends to Rдоп.
        {4, 1e308, 4}, {4, std::numeric_limits<double>::max(), 4}, {0.5, 1e300, 0.5},
    };
    for (const auto& c : cases) {
        const auto r = norms::RequiredResistance(c.rdop, c.rsu);
        ASSERT_EQ(r.has_value(), c.rtreb.has_value()) << c.rdop;
        if (r) {
            // Compared as the text num::general writes, not bit by bit as doubles.
            EXPECT_EQ(num::general(*r), num::general(*c.rtreb)) << c.rdop;
        }
    }
}

// A norm value or bound stored as a word (sqlite3) gives no norm: the lines name it by the table,
// the row's bounds and the field as the norms' grid titles them, never a norm read as 0.
TEST_F(NormCalc, AWordWhereANumberBelongsGivesNoNorm)
{
    using namespace norms;
    const QString table = u("В таблице допустимых сопротивлений заземляющих устройств «напряжением до 1 кВ с заземленной нейтралью» ");
    struct Case {
        const char* sql;
        double p;
        QString named;
    };
    // In the first case р = 50 lies within the row's bounds and the norm itself is a word. In the
    // second the upper bound is a word, so it cannot rule the row out for р = 500; the row is
    // reported, its unreadable bound left out of the bounds that name it.
    const Case cases[] = {
        {"UPDATE before1_zn SET R = 'два' WHERE Kod = 1", 50,
         table + u("в строке «Pмин, Ом м: 0, Pмакс, Ом м: 100, Uлин, В: 660/380» значение поля «R, Ом» — «два» — не число.")},
        {"UPDATE before1_zn SET Pmax = 'сто' WHERE Kod = 1", 500,
         table + u("в строке «Pмин, Ом м: 0, Uлин, В: 660/380» значение поля «Pмакс, Ом м» — «сто» — не число.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        ASSERT_TRUE(db::exec(u(c.sql)));
        QStringList lines;
        EXPECT_EQ(LookupRdopBefore1Zn(u("660/380"), c.p, &lines), std::nullopt);
        // value() gives an empty string for an index out of range, so an empty list fails the
        // comparison instead of crashing as last() could.
        EXPECT_EQ(lines.value(lines.size() - 1), c.named) << lines.join(u'|').toStdString();
        // Both fields are put back after each case, or the word in R would still be there in the
        // second one. The lookup that follows shows that the row gives its norm again.
        ASSERT_TRUE(db::exec(u("UPDATE before1_zn SET R = 2, Pmax = 100 WHERE Kod = 1")));
        EXPECT_EQ(LookupRdopBefore1Zn(u("660/380"), 50), 2);
    }
}

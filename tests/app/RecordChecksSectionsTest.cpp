// Record checks of the section tables: required sizes, the minima of the settings, and the
// section and mass derived on posting (steel 7850 kg/m3, copper 8920 kg/m3).
#include "NumText.h"
#include "RecordChecksFixture.h"
#include "RecordChecksSections.h"

using namespace checkstest;

namespace {

// The ending of "допустимая" agrees with a feminine noun, so this serves the thickness messages;
// diameter and section have builders of their own in the test. The value is passed as finished
// text in metres.
QString minimum(const char* what, const char* value)
{
    return QStringLiteral("Ошибка. Минимально допустимая ") + QString::fromUtf8(what) + u' ' + QString::fromUtf8(value) +
           QStringLiteral(" м.");
}

struct Case {
    const char* file;
    Row row;
    QString message;
};

// There is no message here, because each of these rows is expected to post.
struct Derived {
    const char* file;
    Row row;
    Row expected;  // field -> displayed text after the post
};

// The fields each table derives (the angle's section is typed, its mass derived).
const std::vector<std::pair<const char*, QStringList>> kDerivedFields = {
    {"st_krug.db", {"Sech", "Massa"}},     {"st_kvad.db", {"Sech", "Massa"}},     {"st_polos.db", {"Sech", "Massa"}},
    {"st_truba.db", {"Massa"}},            {"st_uglov.db", {"Massa"}},            {"cu_krug.DB", {"Sech", "Massa"}},
    {"cu_polos.DB", {"Sech", "Massa"}},    {"st_krug_cu.DB", {"Sech", "Massa"}},  {"st_krug_nzh.DB", {"Sech", "Massa"}},
    {"st_krug_zn.DB", {"Sech", "Massa"}},  {"st_polos_zn.DB", {"Sech", "Massa"}},
};

}  // namespace

TEST_F(RecordChecksTest, SectionRowsAreRefusedBelowTheMinimaOfTheSettings)
{
    emptyTables(sizeTables());  // the cases post sizes the shipped tables hold
    const QString diam = QStringLiteral("Ошибка. Заполнение поля \"Диаметр, м\" обязательно.");
    // Both fields are named even when only one is empty: a strip with just its width typed gets
    // the same sentence. The angle's message likewise lists all three fields when only the section
    // is missing.
    const QString strip = QStringLiteral("Ошибка. Заполнение полей \"Ширина, м\" и \"Толщина, м\" обязательно.");
    const auto dia = [](const char* material, const char* value) {
        return QStringLiteral("Ошибка. Минимально допустимый диаметр ") + QString::fromUtf8(material) + u' ' +
               QString::fromUtf8(value) + QStringLiteral(" м.");
    };
    // Sections are given in mm2, while the other minima are in metres. A strip of 0,02 by 0,004 m
    // has 80 mm2, which is under both 100 for plain steel and 90 for zinc-coated steel.
    const auto sech = [](const char* material, const char* value) {
        return QStringLiteral("Ошибка. Минимально допустимое сечение ") + QString::fromUtf8(material) + u' ' +
               QString::fromUtf8(value) + QStringLiteral(" мм2.");
    };
    // A value equal to the minimum posts, as 0,01 does for round steel. For pipes a wall of
    // exactly half the diameter (0,02 of 0,04) is already refused. The zinc-coated strip that
    // fails with its derived 80 mm2 posts once 95 is typed.
    const std::vector<Case> cases = {
        {"st_krug.db", {}, diam},
        {"st_krug.db", {{"Diam", "0,009"}}, dia("круглой стали", "0,01")},
        {"st_krug.db", {{"Diam", "0,01"}}, {}},
        {"st_kvad.db", {}, QStringLiteral("Ошибка. Заполнение поля \"Сторона, м\" обязательно.")},
        {"st_kvad.db", {{"Storona", "0,008"}}, QStringLiteral("Ошибка. Минимально допустимая сторона квадратной стали 0,01 м.")},
        {"st_polos.db", {{"Shir", "0,04"}}, strip},
        {"st_polos.db", {{"Shir", "0,04"}, {"Tol", "0,003"}}, minimum("толщина полосовой стали", "0,004")},
        {"st_polos.db", {{"Shir", "0,02"}, {"Tol", "0,004"}}, sech("полосовой стали", "100")},
        {"st_truba.db", {{"Diam", "0,05"}}, leftEmpty("Ошибка. Заполнение всех полей обязательно.", "Tol")},
        {"st_truba.db", {{"Diam", "0,05"}, {"Tol", "0,003"}}, minimum("толщина стенки стальной трубы", "0,0035")},
        {"st_truba.db", {{"Diam", "0,05"}, {"Tol", "0,00349999"}}, {}},  // the wall is compared at 4 decimals
        {"st_truba.db", {{"Diam", "0,03"}, {"Tol", "0,004"}},
         QStringLiteral("Ошибка. Минимально допустимый внешний диаметр стальной трубы 0,032 м.")},
        {"st_truba.db", {{"Diam", "0,04"}, {"Tol", "0,02"}},
         QStringLiteral("Ошибка. Толщина стенки стальной трубы должна быть меньше половины ее внешнего диаметра.")},
        {"st_uglov.db", {{"Shir", "0,04"}, {"Tol", "0,004"}},
         QStringLiteral("Ошибка. Заполнение полей \"Ширина, м\", \"Толщина, м\" и \"Сечение, мм2\" обязательно.")},
        {"st_uglov.db", {{"Shir", "0,04"}, {"Tol", "0,003"}, {"Sech", "300"}}, minimum("толщина полки угловой стали", "0,004")},
        {"st_uglov.db", {{"Shir", "0,04"}, {"Tol", "0,004"}, {"Sech", "99"}}, sech("угловой стали", "100")},
        {"cu_krug.DB", {}, diam},
        {"cu_krug.DB", {{"Diam", "0,011"}}, dia("круглой меди", "0,012")},
        {"st_krug_cu.DB", {{"Diam", "0,009"}}, dia("круглой омедненной стали", "0,01")},
        {"st_krug_nzh.DB", {{"Diam", "0,009"}}, dia("круглой нержавеющей стали", "0,01")},
        {"st_krug_zn.DB", {{"Diam", "0,009"}}, dia("круглой оцинкованной стали", "0,01")},
        {"st_polos_zn.DB", {{"Tol", "0,004"}}, strip},
        {"st_polos_zn.DB", {{"Shir", "0,04"}, {"Tol", "0,002"}}, minimum("толщина полосовой оцинкованной стали", "0,003")},
        {"st_polos_zn.DB", {{"Shir", "0,02"}, {"Tol", "0,004"}}, sech("полосовой оцинкованной стали", "90")},
        {"st_polos_zn.DB", {{"Shir", "0,02"}, {"Tol", "0,004"}, {"Sech", "95"}}, {}},  // a typed section stays
        {"cu_polos.DB", {{"Shir", "0,04"}, {"Tol", "0,001"}}, minimum("толщина полосовой меди", "0,002")},
        {"cu_polos.DB", {{"Shir", "0,02"}, {"Tol", "0,002"}}, sech("полосовой меди", "50")},
    };
    for (const Case& c : cases) expectPost(QString::fromUtf8(c.file), c.row, c.message);
}

TEST_F(RecordChecksTest, SectionAndMassAreDerivedOnPosting)
{
    emptyTables(sizeTables());  // the cases post sizes the shipped tables hold
    // For 0,012 m the area is pi * 0.006^2 = 0.0001131 m2, shown as 113 mm2, and 0.0001131 * 7850
    // gives 0,89 kg; the typed section of 1 is replaced. The pipe gives pi * 0.0565 * 0.0035 *
    // 7850 = 4,88. Copper of 0,014 m would come to about 1,37 kg, so the 0,92 that remains is
    // clearly the typed mass. The copper-coated rod is weighed as steel: 201 mm2 gives 1,58.
    const std::vector<Derived> cases = {
        {"st_krug.db", {{"Diam", "0,012"}, {"Sech", "1"}}, {{"Sech", "113"}, {"Massa", "0,89"}}},  // always derived
        {"st_kvad.db", {{"Storona", "0,012"}}, {{"Sech", "144"}, {"Massa", "1,13"}}},
        {"st_polos.db", {{"Shir", "0,04"}, {"Tol", "0,004"}}, {{"Sech", "160"}, {"Massa", "1,26"}}},
        {"st_truba.db", {{"Diam", "0,06"}, {"Tol", "0,0035"}}, {{"Massa", "4,88"}}},
        {"st_uglov.db", {{"Shir", "0,04"}, {"Tol", "0,005"}, {"Sech", "379"}}, {{"Massa", "2,98"}}},
        // Copper at 8920 kg/m3: a 12 mm rod weighs 1,01 kg per metre.
        {"cu_krug.DB", {{"Diam", "0,012"}}, {{"Sech", "113"}, {"Massa", "1,01"}}},
        {"cu_krug.DB", {{"Diam", "0,014"}, {"Massa", "0,92"}}, {{"Sech", "154"}, {"Massa", "0,92"}}},  // typed stays
        {"cu_polos.DB", {{"Shir", "0,03"}, {"Tol", "0,003"}}, {{"Sech", "90"}, {"Massa", "0,8"}}},
        {"st_krug_cu.DB", {{"Diam", "0,016"}}, {{"Sech", "201"}, {"Massa", "1,58"}}},
        {"st_polos_zn.DB", {{"Shir", "0,04"}, {"Tol", "0,004"}}, {{"Sech", "160"}, {"Massa", "1,26"}}},
    };
    for (const Derived& c : cases) {
        const QString file = QString::fromUtf8(c.file);
        expectPost(file, c.row, {});
        DbTable* t = table(file);
        // The texts are read from the table's current row, which relies on expectPost leaving the
        // table on the row it has just posted.
        for (const auto& [field, text] : c.expected) EXPECT_EQ(t->displayText(field), text) << qPrintable(where(file, c.row));
    }
}

TEST_F(RecordChecksTest, SectionMinimaFollowTheSettings)
{
    emptyTables(sizeTables());  // the cases post sizes the shipped tables hold
    // The diameter is set in millimetres, 12 for 0,012 m, and the section in mm2. The 0,01 m rod
    // tried next is accepted under the settings of the other tests.
    setSettings({{"KrugMinDiam", "12"}, {"PolosMinSech", "200"}});
    expectPost("st_krug.db", {{"Diam", "0,01"}},
               QStringLiteral("Ошибка. Минимально допустимый диаметр круглой стали 0,012 м."));
    expectPost("st_krug.db", {{"Diam", "0,012"}}, {});

    // The strip's section is derived before it is compared with the minimum.
    DbTable* t = DataModule1->TablePolos;
    // Posted by hand instead of through expectPost, because the state and the derived cell are
    // examined after the refusal, before the row is cancelled.
    ASSERT_TRUE(t->append());
    type(t, {{"Shir", "0,04"}, {"Tol", "0,004"}});
    // 0.04 * 0.004 m is 160 mm2, enough for the usual minimum of 100 but not for 200.
    EXPECT_FALSE(t->post());
    EXPECT_EQ(shown(), "Ошибка. Минимально допустимое сечение полосовой стали 200 мм2.");
    // A refused new row stays in Insert, where a refused change to a stored row stays in Edit.
    EXPECT_EQ(t->state(), DbState::Insert);
    // The derived section remains in the open row although nothing was saved.
    EXPECT_EQ(t->displayText("Sech"), "160");
    t->cancel();
}

TEST_F(RecordChecksTest, ShippedSectionRowsKeepTheirValuesWhenDerivedAgain)
{
    // The angle's section is not in its list: it is an input, and blanking it would make the post
    // fail.
    for (const auto& [file, fields] : kDerivedFields) {
        DbTable* t = table(QString::fromUtf8(file));
        ASSERT_TRUE(t && t->recordCount() > 0) << file;
        for (t->first(); !t->eof(); t->next()) {
            QStringList before;
            // The displayed text is compared, not the stored number, so differences beyond the
            // shown decimals do not count.
            for (const QString& f : fields) before << t->displayText(f);
            ASSERT_TRUE(t->edit());
            // Some tables keep a typed section or mass, so the cells must be emptied for the post
            // to work them out again.
            for (const QString& f : fields) t->setFieldText(f, QString());
            ASSERT_TRUE(t->post()) << file << ' ' << shown();
            QStringList after;
            for (const QString& f : fields) after << t->displayText(f);
            EXPECT_EQ(after.join(u' ').toStdString(), before.join(u' ').toStdString()) << file;
        }
    }
    // No row of any table may have brought up a message on the way.
    EXPECT_EQ(shown(), "");
}

TEST(SectionArithmetic, RoundingOfSectionMassAndMinimum)
{
    using namespace recordchecks;
    // The argument is in square metres: 2.5e-6 is 2.5 mm2 and goes to the even 2, while 3.5 goes
    // to 4. Rounding halves up would give 3 for the first.
    EXPECT_EQ(sectionMm2(2.5e-6), 2);  // ties to even, as the toolkit rounds
    EXPECT_EQ(sectionMm2(3.5e-6), 4);
    EXPECT_EQ(sectionMm2(roundArea(0.012)), 113);
    // The same 0.0001131 m2 gives 1.0088 for copper and 0.8878 for steel, both kept to two
    // decimals.
    EXPECT_DOUBLE_EQ(massPerMetre(roundArea(0.012), kCopperDensity), 1.01);
    EXPECT_DOUBLE_EQ(massPerMetre(roundArea(0.012), kSteelDensity), 0.89);
    // pi * (0.0335 - 0.004) * 0.004 is 0.0003707 m2, which makes 2.91 kg of steel per metre.
    EXPECT_DOUBLE_EQ(massPerMetre(pipeArea(0.0335, 0.004), kSteelDensity), 2.91);
    EXPECT_EQ(minimumText(12), "0,012");
    // Millimetres become metres with a decimal comma. 3.5 mm needs four decimals, so the count is
    // passed; a trailing zero is dropped, as 10 gives "0,01" and not "0,010".
    EXPECT_EQ(minimumText(3.5, 4), "0,0035");
    EXPECT_EQ(minimumText(10), "0,01");
}

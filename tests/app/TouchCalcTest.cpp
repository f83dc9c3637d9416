/*
 * Runs the touch-voltage lookups and the whole calculation against database tables and compares
 * the results with fixed numbers. The fixture puts known coefficient rows in place before a test,
 * and defaults() gives one set of inputs that the tests then alter field by field. The tables are
 * shared state within a test: after rows are deleted or changed they have to be refilled before a
 * later step relies on them. A calculation gives an outcome with a result or an error text, and
 * both sides are checked.
 */
#include "DlgFixture.h"
#include "NumText.h"
#include "StoredNumber.h"
#include "TouchCalc.h"

// The touch-voltage arithmetic on small coefficient tables (the shipped Koef_M and Koef_D are
// empty until their values are generated) and the shipped allowed-voltage tables.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct TouchCalc : ShippedData {
    void SetUp() override
    {
        // The base runs first, since the deletes and inserts need its tables in place.
        ShippedData::SetUp();
        fillCoefficients();
    }
    // Empties both tables before inserting, so a test can call it again midway without duplicate
    // keys; that also undoes an UPDATE of M.
    static void fillCoefficients()
    {
        db::exec("DELETE FROM Koef_M");
        db::exec("DELETE FROM Koef_D");
        for (auto [x, m] : {std::pair{1.0, 0.5}, {2.0, 0.62}, {3.0, 0.7}}) db::exec("INSERT INTO Koef_M VALUES (?, ?)", {x, m});
        for (auto [h, d] : {std::pair{0.0, 0.0}, {1.0, 0.1}, {2.0, 0.2}}) db::exec("INSERT INTO Koef_D VALUES (?, ?)", {h, d});
    }
    // p1p2 is an input of its own, not derived here from p1 and p2: a test that changes one leaves
    // the others as they are. type and rop keep the initial values of Inputs.
    static touch::Inputs defaults()
    {
        touch::Inputs in;
        in.iz = 1900;
        in.tv = 0.2;
        in.h = 2;
        in.p1 = 200;
        in.p2 = 100;
        in.p1p2 = 2;
        in.lg = 200;
        in.lv = 5;
        in.a = 5;
        in.s = 400;
        in.rz = 5;
        return in;
    }
};

std::optional<double> none() { return std::nullopt; }

}  // namespace

TEST_F(TouchCalc, LookupsBracketAndInterpolate)
{
    // Between keys the lookup is linear: M at 1,5 is 0,5 + 0,5·0,12 = 0,56, and at 2,2222 it is
    // 0,62 + 0,2222·0,08 = 0,637776, rounded to 0,638. Outside the keys a lookup still gives a
    // value.
    struct {
        const char* what;
        std::optional<double> got, expected;
    } const cases[] = {
        {"key of the table, unrounded", touch::LookupUprDop1(0.2), 160},
        {"between two keys, 2 decimals", touch::LookupUprDop1(0.25), 147.5},
        {"between, again", touch::LookupUprDop1(0.24), 150},
        {"below the smallest key", touch::LookupUprDop1(0.05), 550},
        {"above the largest key", touch::LookupUprDop1(6), 20},
        {"grounded-neutral table", touch::LookupUprDop(0.3), 333.33},
        {"M between, 3 decimals", touch::LookupKoefM(1.5), 0.56},
        {"M interpolated", touch::LookupKoefM(2.2222), 0.638},
        {"d at a key", touch::LookupKoefD(1), 0.1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.got) << c.what;
        EXPECT_EQ(num::general(*c.got), num::general(*c.expected)) << c.what;
    }
    // With no rows there is nothing to interpolate, so the lookup gives an empty optional and not
    // 0.
    db::exec("DELETE FROM Koef_M");
    EXPECT_FALSE(touch::LookupKoefM(2));
}

// A key or a value of the touch tables stored as a word (sqlite3) gives no value, named, whatever
// key is asked for: the comparisons would have passed it over.
TEST_F(TouchCalc, AWordInATouchTableGivesNoValue)
{
    // The spoilt row is the last one inserted, P1_P2 = 3, while 1,5 lies between 1 and 2: the
    // lookup must fail although neither key it needs is bad.
    ASSERT_TRUE(db::exec("UPDATE Koef_M SET P1_P2 = 'два' WHERE rowid = (SELECT max(rowid) FROM Koef_M)"));
    const stored::WordWatch words;
    EXPECT_FALSE(touch::LookupKoefM(1.5));
    EXPECT_TRUE(words.message().endsWith("— «два» — не число.")) << words.message().toStdString();
}

TEST_F(TouchCalc, CheckOfTheDefaults)
{
    const touch::Outcome out = touch::Calculate(defaults());
    ASSERT_TRUE(out.result) << out.error.toStdString();
    const touch::Result& r = *out.result;
    // H = 2: the soil under the feet is ρ2·(ρ1/ρ2)^d with d at H = 2.
    EXPECT_EQ(num::general(*r.d), "0,2");
    EXPECT_EQ(num::general(r.uprDop), "160");  // Upr_dop1: the type is not the grounded one above 1 kV
    EXPECT_EQ(num::general(r.m), "0,62");
    EXPECT_EQ(num::general(r.b), "0,86");
    // Later steps use the rounded Kп: Uз = 160/0,189 = 846,56, then Rз.доп. = 846,56/1900 = 0,446,
    // Iз.max = 846,56/5 = 169,31 and Uпр. = 0,189·1900·5 = 1795,5. Carrying more digits of Kп
    // would change them.
    EXPECT_EQ(num::general(r.kp), "0,189");
    EXPECT_EQ(num::general(r.uz), "846,56");
    EXPECT_EQ(num::general(r.rzDop), "0,446");
    EXPECT_EQ(num::general(r.upr), "1795,5");
    EXPECT_EQ(num::general(r.izMax), "169,31");
    // 1,42·100·2^0,2 = 163,115, which also gives B = 1000/(1000 + 163,115) = 0,86.
    EXPECT_EQ(num::general(r.rc), "163,115");

    touch::Inputs in = defaults();
    in.type = touch::GroundedAbove1kV();
    EXPECT_EQ(num::general(touch::Calculate(in).result->uprDop), "400");
}

TEST_F(TouchCalc, AResultAboveZeroIsNeverWrittenZero)
{
    // The largest current: Rз.доп. = 846,56 / 999999999999 keeps its significant digits.
    touch::Inputs in = defaults();
    in.iz = 999999999999;
    touch::Outcome out = touch::Calculate(in);
    ASSERT_TRUE(out.result) << out.error.toStdString();
    EXPECT_EQ(num::general(out.result->rzDop), "8,466E-10");
    // 0,189·999999999999·5 = 944999999999,055, held to 2 decimals. Rз.доп. cannot be held that
    // way, as it would become 0.
    EXPECT_EQ(num::general(out.result->upr), "944999999999,06");
    // A resistance so large that Iз.max is far below its hundredths.
    in = defaults();
    in.rz = 1e9;
    out = touch::Calculate(in);
    ASSERT_TRUE(out.result) << out.error.toStdString();
    EXPECT_EQ(num::general(out.result->izMax), "8,466E-7");
}

TEST_F(TouchCalc, SoilUnderTheFeet)
{
    // A fill decides first, then H: at exactly 2 ρ is 100·2^0,2, about 114,87, and just above 2 it
    // jumps to ρ1 = 200.
    struct {
        const char* what;
        std::optional<double> h, rop;
        double rho;
    } const cases[] = {
        {"H exactly 2 uses d", 2, none(), 100 * std::pow(2.0, 0.2)},
        {"H above 2 uses ρ1", 2.01, none(), 200},
        {"homogeneous soil uses ρ1", none(), none(), 200},
        {"the fill whatever H", 1, 3000, 3000},
    };
    for (const auto& c : cases) {
        touch::Inputs in = defaults();
        in.h = c.h;
        in.rop = c.rop;
        const touch::Outcome out = touch::Calculate(in);
        ASSERT_TRUE(out.result) << c.what;
        EXPECT_DOUBLE_EQ(out.result->rho, c.rho) << c.what;
        // d is present only where ρ was computed from it. The std::string makes == compare the
        // text; two char pointers would compare addresses.
        EXPECT_EQ(out.result->d.has_value(), c.what == std::string("H exactly 2 uses d")) << c.what;
    }
}

TEST_F(TouchCalc, NoTableCellNoResult)
{
    db::exec("DELETE FROM Koef_M");
    touch::Outcome out = touch::Calculate(defaults());
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.error, u("Ошибка. В справочнике \"Коэффициент М\" (вкладка \"Справочники\") не найдено значение коэффициента М для р1/р2 = 2."));

    // M is put back first, so that the empty Koef_D is the one cause of the error.
    fillCoefficients();
    db::exec("DELETE FROM Koef_D");
    out = touch::Calculate(defaults());
    EXPECT_EQ(out.error, u("Ошибка. В справочнике \"Коэффициент d\" (вкладка \"Справочники\") не найдено значение коэффициента d для H = 2."));

    // A coefficient M of 0 makes Kп 0: no division by it.
    fillCoefficients();
    db::exec("UPDATE Koef_M SET M = 0");
    out = touch::Calculate(defaults());
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(out.error.startsWith(u("Ошибка. Коэффициент напряжения прикосновения Кп = 0"))) << out.error.toStdString();

    // M is still 0 here, yet the error names Uпр.доп.: a missing allowed voltage is reported ahead
    // of a zero Kп.
    db::exec("DELETE FROM Upr_dop1");
    out = touch::Calculate(defaults());
    EXPECT_EQ(out.error, u("Ошибка. В справочнике \"Напряжение прикосновения. Электроустановки напряжением до 1 кВ с заземленной и "
                         "изолированной нейтралью и выше 1 кВ с изолированной нейтралью\" (вкладка \"Справочники\") не "
                         "найдено значение Uпр.доп. для Tв = 0,2."));
}

// A current or a device resistance of next to nothing: no quotient beyond any number is shown.
TEST_F(TouchCalc, NoResultBeyondAnyNumber)
{
    // Each pair overflows one quantity: 846,56/1E-320 passes the largest double, about 1,8E308,
    // for Rз.доп. or Iз.max, and 0,189·1E308·1E10 does so for Uпр. Such arithmetic gives infinity
    // without stopping, so the result itself has to be tested.
    struct {
        double iz, rz;
        const char* named;
    } const cases[] = {
        {1e-320, 5, "допустимое сопротивление заземляющего устройства Rз.доп."},
        {1900, 1e-320, "наибольший допустимый ток Iз.max"},
        {1e308, 1e10, "напряжение прикосновения Uпр."},
    };
    for (const auto& c : cases) {
        touch::Inputs in = defaults();
        in.iz = c.iz;
        in.rz = c.rz;
        const touch::Outcome out = touch::Calculate(in);
        EXPECT_FALSE(out.result) << c.named;
        EXPECT_EQ(out.error, u("Ошибка. При заданных значениях ") + u(c.named) +
                                 u(" не выражается конечным числом. Проверьте исходные данные."));
    }
}

/*
 * Checks the parsing and stepping of numbers typed with a decimal comma, as plain calls with no
 * window or widget. The input checks take a value or a single key and are run over small tables,
 * with the input printed when a row fails. The spin rules take the field's text and a step and
 * return an outcome: new text to set, keep, or invalid. One test pins which outcome each rule
 * picks near zero and near a bound, and another pins the exact digits of the text written.
 */
#include "FieldChecks.h"
#include "SpinRules.h"

#include <gtest/gtest.h>

TEST(InputChecks, RoundDigitsCountTheDecimalsOfTheGeneralText)
{
    // A text with an exponent counts it: 1E-10 has ten decimals.
    const std::pair<double, int> cases[] = {{0.25, -2}, {0.1, -1},      {5, 0},      {0.01, -2},  {2, 0},
                                            {12.125, -3}, {0.00001, -5}, {1e-10, -10}, {1.5e-7, -8}, {1e20, 0}};
    // The result is the decimal count negated, and a negative exponent adds to the mantissa's
    // decimals: 1.5e-7 has one plus seven, so -8. A positive exponent adds none, so 1e20 gives 0.
    for (const auto& [x, digits] : cases) EXPECT_EQ(GetRoundDigits(x), digits) << x;
}

TEST(InputChecks, KeyFiltersPassDigitsCommaAndEditingKeysOnly)
{
    const struct { QChar key; bool real, integer; } cases[] = {
        {u'0', true, true}, {u'7', true, true}, {u',', true, false}, {QChar(8), true, true}, {QChar(9), true, true},
        {u'.', true, false}, {u'-', false, false}, {u'a', false, false}, {u'+', false, false}, {u'e', false, false}};
    for (const auto& c : cases) {
        // The filters change the key in place and null it to refuse it, so each one gets a fresh
        // copy.
        QChar k = c.key;
        FilterFloatKey(nullptr, k);
        EXPECT_EQ(!k.isNull(), c.real) << int(c.key.unicode());
        // A full stop is accepted as the decimal sign but comes out as a comma.
        if (c.key == u'.') {
            EXPECT_EQ(k, u',');
        }
        k = c.key;
        FilterIntegerKey(nullptr, k);
        EXPECT_EQ(!k.isNull(), c.integer) << int(c.key.unicode());
    }
}

TEST(SpinRules, TextToTextRules)
{
    using spin::Outcome;
    const auto set = [](const char* t) { return Outcome::set(QString::fromUtf8(t)); };
    // up
    EXPECT_EQ(spin::up("", 1), set("1"));
    EXPECT_EQ(spin::up("0,00", 0.1), set("0,1"));
    EXPECT_EQ(spin::up("0", 0.01), set("0,01"));
    EXPECT_EQ(spin::up("2,35", 0.1), set("2,45"));
    // Zero is judged by its text too: "0,00" above is stepped, "0,0000" is refused.
    EXPECT_EQ(spin::up("0,0000", 1), Outcome::invalid());
    EXPECT_EQ(spin::up("x", 1), Outcome::invalid());
    // down to a positive value
    EXPECT_EQ(spin::downPositive("1", 1), Outcome::keep());
    EXPECT_EQ(spin::downPositive("1,5", 1), set("0,5"));
    EXPECT_EQ(spin::downPositive("", 1), set("1"));
    EXPECT_EQ(spin::downPositive("0,3", 0.1), set("0,2"));
    EXPECT_EQ(spin::downPositive("0", 1), Outcome::invalid());
    // down to zero
    EXPECT_EQ(spin::downToZero("1", 1), set("0"));
    // A step that would pass zero leaves the text alone; it is not cut short to land on 0.
    EXPECT_EQ(spin::downToZero("0,5", 1), Outcome::keep());
    EXPECT_EQ(spin::downToZero("0", 1), Outcome::keep());
    EXPECT_EQ(spin::downToZero("", 1), set("0"));
    EXPECT_EQ(spin::downToZero("10,5", 10), set("0,5"));
    EXPECT_EQ(spin::downToZero("0,3", 0.1), set("0,2"));
    EXPECT_EQ(spin::downToZero("0,0", 1), Outcome::invalid());
    // The value is 0,000005 short of the step. With false that still counts as a full step down to
    // 0; with true the shortfall matters and the text is kept.
    EXPECT_EQ(spin::downToZero("0,999995", 1, false), set("0"));
    EXPECT_EQ(spin::downToZero("0,999995", 1, true), Outcome::keep());
    // bounded
    EXPECT_EQ(spin::upInRange("4,5", 1, 5), Outcome::keep());
    EXPECT_EQ(spin::upInRange("4", 1, 5), set("5"));
    // From zero the step itself is written, even above the upper bound of 5.
    EXPECT_EQ(spin::upInRange("0", 10, 5), set("10"));
    // In doubles 0.2 + 0.1 comes out slightly above 0.3, so a bare comparison with the bound would
    // refuse this step.
    EXPECT_EQ(spin::upInRange("0,2", 0.1, 0.3), set("0,3"));
    // The last argument is the lower bound here: 0,55 - 0,1 = 0,45 falls below 0,5.
    EXPECT_EQ(spin::downInRange("0,55", 0.1, 0.5), Outcome::keep());
    EXPECT_EQ(spin::downInRange("0,6", 0.1, 0.5), set("0,5"));
    EXPECT_EQ(spin::downInRange("", 0.1, 0.5), Outcome::keep());
    EXPECT_EQ(spin::downInRange("6", 1, 5), set("5"));
    EXPECT_EQ(spin::downInRange("5", 1, 5), Outcome::keep());
}

// A step gives the stepped value, as many decimals as the value or the step has, written as a
// number the field reads back: no 0,30000000000000004, no digit of the value lost, no text
// beyond the largest double.
TEST(SpinRules, AStepWritesTheSteppedValue)
{
    using spin::Outcome;
    const struct {
        // A plain function pointer; rules with a further parameter are wrapped in captureless
        // lambdas, which convert to it.
        Outcome (*rule)(const QString&, double);
        const char* text;
        double step;
        const char* stepped;
    } cases[] = {
        {spin::up, "0,2", 0.1, "0,3"},
        {spin::up, "1,234567", 1, "2,234567"},
        {spin::up, "123456789012345,6", 0.1, "123456789012345,7"},
        {spin::up, "1,5E-7", 0.01, "0,01000015"},
        {spin::up, "1E-320", 0.1, "0,1"},
        {spin::up, "1,7976931348623157E308", 1, "1,7976931348623157E308"},
        {spin::up, "1E308", 0.1, "1E308"},
        {spin::downPositive, "0,3", 0.1, "0,2"},
        {spin::downPositive, "2,234567", 1, "1,234567"},
        {[](const QString& t, double step) { return spin::downToZero(t, step); }, "123456789012345,6", 0.1, "123456789012345,5"},
        {spin::downPositive, "1,7976931348623157E308", 100, "1,7976931348623157E308"},
        {[](const QString& t, double step) { return spin::downToZero(t, step); }, "0,7", 0.3, "0,4"},
        {[](const QString& t, double step) { return spin::upInRange(t, step, 10); }, "0,7", 0.1, "0,8"},
        {[](const QString& t, double step) { return spin::downInRange(t, step, 0.1); }, "0,7", 0.3, "0,4"},
    };
    for (const auto& c : cases) {
        const Outcome o = c.rule(QString::fromUtf8(c.text), c.step);
        // The 1E308 rows end with the text they began with, so the kind is checked separately:
        // they must report Set, not Keep.
        EXPECT_EQ(o.kind, Outcome::Set) << c.text << " " << c.step;
        EXPECT_EQ(o.text.toStdString(), c.stepped) << c.text << " " << c.step;
    }
}

// A message naming a field or a unit that ends with its own full stop takes no second one.
TEST(InputChecks, AMessageEndsWithOneFullStop)
{
    EXPECT_EQ(InvalidValueText(QStringLiteral("NaN"), QStringLiteral("Rсущ.")), "\"NaN\" - некорректное значение для Rсущ.");
    EXPECT_EQ(InvalidValueText(QStringLiteral("x"), QStringLiteral("длины")), "\"x\" - некорректное значение для длины.");
}

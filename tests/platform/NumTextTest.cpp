#include "NumText.h"
#include "NumShown.h"
#include "RoundingProbe.h"

#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

struct ParseCase { const char* text; bool ok; double value; };

TEST(NumText, ParsesTheDecimalCommaOnly)
{
    const ParseCase cases[] = {
        {"12,5", true, 12.5}, {" 3 ", true, 3}, {"-0,25", true, -0.25}, {",5", true, 0.5},
        {"5,", true, 5}, {"1,5E-3", true, 0.0015}, {"2e3", true, 2000}, {"+7", true, 7},
        {"12.5", false, 0}, {"", false, 0}, {",", false, 0}, {"1,2,3", false, 0}, {"abc", false, 0},
        {"1E", false, 0}, {"1e999", false, 0}, {"-", false, 0}, {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_EQ(num::tryParse(QString::fromUtf8(c.text), v), c.ok) << c.text;
        if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        else EXPECT_EQ(v, -99) << c.text;
    }
    EXPECT_EQ(num::parseOr("x", 4.5), 4.5);
    int i = 0;
    EXPECT_TRUE(num::tryParseInt("42", i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(num::tryParseInt("4,2", i));
    EXPECT_FALSE(num::tryParseInt("99999999999", i));
}

struct FormatCase { double value; const char* text; };

// The digits of a number as written, for arithmetic finer than a double's.
TEST(NumText, DigitsAsWritten)
{
    const struct {
        const char* text;
        bool negative;
        const char* digits;
        int exponent;
    } cases[] = {{"-1,250E3", true, "1250", 0}, {"4,00000000000001", false, "400000000000001", -14},
                 {"0,0015", false, "15", -4},   {"1E308", false, "1", 308},
                 {"-0", true, "0", 0},           {" 100 ", false, "100", 0}};
    for (const auto& c : cases) {
        bool negative = false;
        std::string digits;
        int exponent = 0;
        ASSERT_TRUE(num::tryDigits(c.text, negative, digits, exponent)) << c.text;
        EXPECT_EQ(negative, c.negative) << c.text;
        EXPECT_EQ(digits, c.digits) << c.text;
        EXPECT_EQ(exponent, c.exponent) << c.text;
    }
    bool negative = false;
    std::string digits;
    int exponent = 0;
    for (const char* text : {"", "1,2,3", "1E", "abc", "1.5"}) EXPECT_FALSE(num::tryDigits(text, negative, digits, exponent)) << text;
}

// A typed number written back as a number, every digit typed kept: no keystroke that writes none.
TEST(NumText, ATypedNumberIsWrittenAsANumber)
{
    const struct {
        const char *typed, *written;
    } cases[] = {{" 5 ", "5"},         {"+5", "5"},          {",5", "0,5"},       {"5,", "5"},
                 {"1E+3", "1000"},     {"1e3", "1000"},      {"-0", "0"},         {"0,0", "0"},
                 {"5,10", "5,1"},      {"007", "7"},         {"-,25", "-0,25"},   {"1E-5", "1E-5"},
                 {"0,00012", "0,00012"}, {"1E14", "100000000000000"}, {"1E15", "1E15"}, {"12,5E20", "1,25E21"},
                 {"4,0000000000000000001", "4,0000000000000000001"}, {"abc", "abc"}, {"380/220", "380/220"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(num::written(QString::fromUtf8(c.typed)), QString::fromUtf8(c.written)) << c.typed;
    // Where the typed digits are the exact text's, the two agree.
    for (const double v : {0.1, 12.5, 1e-7, 1e20, 4.000160006, 1.7976931348623157e308})
        EXPECT_EQ(num::written(num::exact(v)), num::exact(v)) << v;
}

// A report writes a number every digit in its place, never in scientific notation.
TEST(NumText, APlainNumberHasNoExponent)
{
    const struct {
        const char *typed, *plain;
    } cases[] = {{"1E20", "100000000000000000000"}, {"1,6E17", "160000000000000000"}, {"1E-5", "0,00001"},
                 {"-1,25E-7", "-0,000000125"},      {" +5, ", "5"},                  {"1E15", "1000000000000000"},
                 {"4,0000000000000001", "4,0000000000000001"}, {"0", "0"}, {"abc", "abc"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(num::plain(QString::fromUtf8(c.typed)), QString::fromUtf8(c.plain)) << c.typed;
}

// A number worked out in decimal notation, as a field writes it; the ends of the doubles keep the
// exponent (a hundred zeros are no number to read).
TEST(NumText, DecimalNotationKeepsEveryZeroInItsPlace)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{1e-5, "0,00001"}, {5e-6, "0,000005"}, {-1.25e-7, "-0,000000125"}, {0.1 + 0.2, "0,3"},
                 {1e-15, "0,000000000000001"}, {1e-16, "1E-16"}, {123456789012345, "123456789012345"},
                 {1e15, "1E15"}, {1e-320, "1E-320"}, {0, "0"}, {7.30001, "7,30001"}};
    for (const auto& c : cases) EXPECT_EQ(num::decimal(c.value), QString::fromUtf8(c.text)) << c.value;
}

// A value typed or stored is written back as the text that reads back as it.
TEST(NumText, ExactTextIsShortestWithFifteenDigits)
{
    const FormatCase cases[] = {
        {0, "0"}, {1, "1"}, {0.1, "0,1"}, {5000, "5000"}, {12.5, "12,5"}, {-3.75, "-3,75"},
        {0.0001, "0,0001"}, {0.00001, "1E-5"}, {0.000001, "1E-6"}, {1.5e-7, "1,5E-7"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1e20, "1E20"}, {100, "100"},
        // Where 15 digits give another number, the shortest text that gives this one.
        {0.1 + 0.2, "0,30000000000000004"}, {1.0 / 3, "0,3333333333333333"}, {2.0 / 3, "0,6666666666666666"},
        {std::numeric_limits<double>::max(), "1,7976931348623157E308"}, {-std::numeric_limits<double>::max(), "-1,7976931348623157E308"},
        {1e308, "1E308"}, {std::numeric_limits<double>::min(), "2,2250738585072014E-308"},
        // Below the normal doubles few digits tell one apart: 1E-320, not 9,99988867182683E-321.
        {1e-320, "1E-320"}, {4e-320, "4E-320"}, {std::numeric_limits<double>::denorm_min(), "5E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::exact(c.value), QString::fromUtf8(c.text)) << c.text;
}

// Every double, normal or not, reads back from its text as itself; where its 15-digit text does,
// that is the text (no digit more).
TEST(NumText, ExactTextReadsBackAsTheSameNumber)
{
    std::mt19937_64 bits(107);
    for (int i = 0; i < 200000; ++i) {
        // Any bit pattern but INF and NaN: every exponent as often, the subnormals among them.
        const double v = std::bit_cast<double>(bits());
        if (!std::isfinite(v)) continue;
        const QString text = num::exact(v);
        double back = 0;
        ASSERT_TRUE(num::tryParse(text, back)) << text.toStdString();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << text.toStdString();
        char fifteen[64];
        std::snprintf(fifteen, sizeof fifteen, "%.14e", v);
        if (std::strtod(fifteen, nullptr) == v && std::fpclassify(v) == FP_NORMAL) {
            ASSERT_LE(num::writtenDigits(text), 15) << text.toStdString();
        }
    }
}

// A value worked out is written to 15 digits, the last bits of binary arithmetic left out; the
// extremes of a double still as numbers that read back.
TEST(NumText, GeneralFormatWritesFifteenDigits)
{
    const FormatCase cases[] = {
        {0.1 + 0.2, "0,3"}, {0.035 * 1000, "35"}, {1.0 / 3, "0,333333333333333"}, {-(0.7 - 0.3), "-0,4"},
        {7 * 5.1, "35,7"}, {0.8 + 5.1 / 2, "3,35"}, {1.600000000000004e15, "1,6E15"},
        {std::numeric_limits<double>::max(), "1,7976931348623157E308"}, {1e-320, "1E-320"}, {1.5e308, "1,5E308"},
        {0, "0"}, {std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num::general(c.value), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(num::computed(c.value), num::general(c.value)) << c.text;
    }
}

TEST(NumText, MasksRoundHalvesAwayFromZero)
{
    struct MaskCase { const char* mask; double value; const char* text; };
    const MaskCase cases[] = {
        {"0.#####", 1.1 + 0.1, "1,2"}, {"0.#####", 0.123456, "0,12346"}, {"0.#####", 3, "3"},
        {"0.#####", 0.000004, "0"}, {"0.#####", -0.000004, "0"}, {"0.#####", -2.5, "-2,5"},
        {"0.###", 2.0005, "2,001"}, {"0.###", 0.0625, "0,063"}, {"0.###", 9.9996, "10"},
        {"0.##", 0.125, "0,13"}, {"0.##", 1.005, "1,01"}, {"0.##", -0.125, "-0,13"},
        {"0.##", 99.999, "100"}, {"0.##", 1234.5, "1234,5"}, {"0.00", 1.5, "1,50"}, {"0", 2.5, "3"},
        {"0.##", 1e-20, "0"}, {"0.##", 12345678.125, "12345678,13"},
        // Beyond 18 digits before the comma, the general format (not a hundred digits).
        {"0.##", 123456789012345678.0, "123456789012346000"}, {"0.##", 2.5e101, "2,5E101"},
        {"0.###", -1.07199534110677e64, "-1,07199534110677E64"}, {"0", 1e18, "1E18"},
        {"0.##", std::numeric_limits<double>::max(), "1,7976931348623157E308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num::format(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.text))
            << c.mask << " " << c.value;
}

TEST(NumText, RoundingSendsTiesToEven)
{
    struct RoundCase { double value; int n; double result; };
    const RoundCase cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {1.23456789, 5, 1.23457}, {12.345, 1, 12.3}, {1250, -2, 1200}, {1350, -2, 1400},
        // Beyond 2^52 there is no fraction; the scaled value would overflow to INF.
        {1e308, 3, 1e308}, {-1e300, 5, -1e300},
        // A grid beyond a double's range leaves the value: 10³³⁵ overflows, and so would 1E10·10³⁰⁰.
        {1e-320, 335, 1e-320}, {1e10, 300, 1e10},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(num::round(c.value, c.n), c.result) << c.value;
    EXPECT_TRUE(std::isnan(num::round(std::numeric_limits<double>::quiet_NaN(), 2)));
}

// The probe that the scaling walks read: every rounding counted with its value, the one named a
// unit of its last decimal larger even where that unit lands on a tie (0,135 + 0,01 is a tie to
// even), the masks too; outside a probe nothing is counted or moved.
TEST(NumText, AProbeCountsEveryRoundingAndNudgesTheOneNamed)
{
    {
        num::RoundingProbe probe;
        EXPECT_DOUBLE_EQ(num::round(0.135, 2), 0.14);
        EXPECT_EQ(num::format(QStringLiteral("0.##"), 1.234), "1,23");
        ASSERT_EQ(probe.steps().size(), 2u);
        EXPECT_EQ(probe.steps()[0].decimals, 2);
        EXPECT_DOUBLE_EQ(probe.steps()[1].value, 1.234);
    }
    {
        num::RoundingProbe probe(0);
        EXPECT_DOUBLE_EQ(num::round(57.135, 2), 57.15);
        EXPECT_DOUBLE_EQ(num::round(57.135, 2), 57.14);
    }
    {
        // A value read back as a mask shows it is one step, also where it falls on a half.
        num::RoundingProbe probe(1);
        EXPECT_DOUBLE_EQ(num::shown(1.125, 2), 1.13);
        EXPECT_DOUBLE_EQ(num::shown(1.125, 2), 1.14);
        EXPECT_EQ(probe.steps().size(), 2u);
    }
    {
        num::RoundingProbe probe(1);
        EXPECT_EQ(num::format(QStringLiteral("0.##"), 1.234), "1,23");
        EXPECT_EQ(num::format(QStringLiteral("0.##"), 1.234), "1,24");
        num::RoundingProbe inner;
        EXPECT_DOUBLE_EQ(num::round(2.5, 0), 2);
        EXPECT_EQ(inner.steps().size(), 1u);
        EXPECT_EQ(probe.steps().size(), 2u);
    }
    EXPECT_DOUBLE_EQ(num::round(57.135, 2), 57.14);
}

TEST(NumText, DetailedKeepsFourSignificantDigits)
{
    // The decimals asked for while they give 4 digits, more below; the written product of two
    // such values stays within the last shown digit of the shown result.
    EXPECT_EQ(num::detailed(117.4449, 2), "117,44");
    EXPECT_EQ(num::detailed(3.59372, 2), "3,594");
    EXPECT_EQ(num::detailed(0.0359372, 2), "0,03594");
    EXPECT_EQ(num::detailed(-0.5, 2), "-0,5");
    EXPECT_EQ(num::detailed(0, 2), "0");
    EXPECT_EQ(num::detailed(12345.678, 3), "12345,678");
    // Decimals beyond the powers of ten a double holds: the value's own digits, not NAN.
    EXPECT_EQ(num::detailed(1e-305, 2), "1E-305");
    EXPECT_EQ(num::detailed(4e-320, 2), "4E-320");
}

TEST(NumText, AValueAboveZeroIsNeverRoundedToZero)
{
    // Its decimals while they leave a digit; its first 4 significant digits where they leave none.
    const struct {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {
        {0.446, 3, "0,446"}, {169.314, 2, "169,31"}, {0.0014, 3, "0,001"}, {0.0004, 3, "0,0004"},
        {0.000144037, 3, "0,000144"}, {0.00014456, 3, "0,0001446"}, {-0.0001234567, 2, "-0,0001235"},
        {1e-305, 2, "1E-305"}, {4e-320, 2, "4E-320"}, {0, 2, "0"}, {1.5e-7, 5, "1,5E-7"}, {1e308, 2, "1E308"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::general(num::roundVisible(c.value, c.decimals)), c.shown) << c.value;
}

TEST(NumText, AnOperandCarriesADigitMoreThanItsResult)
{
    EXPECT_EQ(num::writtenDigits("0,07835"), 4);
    EXPECT_EQ(num::writtenDigits("181,512"), 6);
    EXPECT_EQ(num::writtenDigits("18"), 2);
    EXPECT_EQ(num::writtenDigits("-1,5E-3"), 2);
    // Rв of Gв = 1 / Rв = 0,07835: 1 / 12,76 gave 0,07837, 1 / 12,763 gives it.
    EXPECT_EQ(num::detailed(12.76325, 2, QStringLiteral("0,07835")), "12,763");
    // Never fewer than 4 digits, however short the result; two more where asked.
    EXPECT_EQ(num::detailed(0.00156691, 3, QStringLiteral("3,6")), "0,001567");
    EXPECT_EQ(num::detailed(0.00156690612, 3, QStringLiteral("181,512")), "0,001566906");
    EXPECT_EQ(num::detailed(0.9750512, 3, QStringLiteral("51,28"), 2), "0,975051");
}

TEST(NumText, MachineTextUsesThePoint)
{
    EXPECT_EQ(num::machine(12.5), "12.5");
    EXPECT_EQ(num::machine(-1.5e-7), "-1.5E-7");
    EXPECT_EQ(num::machine(std::numeric_limits<double>::max()), "1.7976931348623157E308");
}

}  // namespace

// The shown numbers without their texts: the same doubles as the texts read back.
#include "NumShown.h"
#include "NumText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// The expected value goes through the text: 2 decimals make the mask "0.##", so 2.675 is written
// "2,68" and parsed back to 2.68. A text that does not parse counts as 0.
double numShownViaText(double v, int decimals)
{
    return num::parseOr(num::format(QStringLiteral("0.") + QString(decimals, u'#'), v), 0);
}

// Plain == takes 0.0 and -0.0 for equal, so the sign is compared as well. A NaN on either side
// never matches.
bool numShownSame(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// Its 15 significant digits read back (0 for what is no number).
double numShownFifteen(double v)
{
    // A negative zero leaves here as a positive one, so the comparison expects the sign dropped.
    if (!std::isfinite(v) || v == 0) return 0;
    char text[64];
    // One digit before the point and 14 after it make 15: 0.1 + 0.2 is written
    // 3.00000000000000e-01 and reads back as 0.3.
    std::snprintf(text, sizeof text, "%.14e", v);
    return std::strtod(text, nullptr);
}

}  // namespace

TEST(NumShown, HalvesGoAwayFromZeroOnTheDecimalText)
{
    struct Case {
        double v;
        int decimals;
        // The sign of a zero counts: -0.004 to 2 decimals must give 0, not -0.
        double shown;
    };
    // num::round would give 0,12, 2,67, 1 and -0,12 here.
    for (const Case c : {Case{0.125, 2, 0.13}, Case{2.675, 2, 2.68}, Case{1.0005, 3, 1.001}, Case{-0.125, 2, -0.13},
                         Case{0.0049, 2, 0}, Case{-0.004, 2, 0}, Case{12345.6789, 0, 12346}, Case{7.0000001, 5, 7}})
        EXPECT_TRUE(numShownSame(num::shown(c.v, c.decimals), c.shown)) << c.v << " " << c.decimals;
    EXPECT_EQ(num::shown(std::nan(""), 3), 0);
    EXPECT_EQ(num::shown(std::numeric_limits<double>::infinity(), 2), 0);
}

TEST(NumShown, SameDoubleAsTheTextReadBack)
{
    // The fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937_64 gen(60);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int decimals : {0, 2, 3, 4, 5, 7, 9, 12}) {
        const double p = std::pow(10.0, decimals);
        for (int i = 0; i < 20000; ++i) {
            // The exponent runs from -4 to 9.
            const double scale = std::pow(10.0, int(unit(gen) * 14) - 4);
            // Taking 0.3 off makes about three values in ten negative.
            double v = (unit(gen) - 0.3) * scale;
            // Every fourth value a tie or its neighbours in the last place.
            if (i % 4 == 0) v = std::nextafter((std::floor(v * p) + 0.5) / p, i % 8 ? 1e300 : -1e300);
            // With 2 decimals 1.234 becomes (123 + 0.5) / 100 = 1.235, the double nearest to a
            // tie.
            if (i % 4 == 1) v = (std::floor(v * p) + 0.5) / p;
            ASSERT_TRUE(numShownSame(num::shown(v, decimals), numShownViaText(v, decimals))) << v << " " << decimals;
            ASSERT_TRUE(numShownSame(num::fifteenDigits(v), numShownFifteen(v))) << v;
        }
    }
    for (double v : {1e9, 1e15, 123456789.125, 4.35, 8.325, 1.015, 0.285, 1e-300, -1e-300, 0.0, -0.0})
        for (int decimals : {0, 2, 3, 5})
            EXPECT_TRUE(numShownSame(num::shown(v, decimals), numShownViaText(v, decimals))) << v << " " << decimals;
    for (double v : {1e20, -1.5e-7, 0.1 + 0.2, 1.0 / 3, -0.0, std::nan(""), 1e-320})
        EXPECT_TRUE(numShownSame(num::fifteenDigits(v), numShownFifteen(v))) << v;
    EXPECT_EQ(num::fifteenDigits(0.1 + 0.2), 0.3);
    // Its 15 digits pass the largest double: it stays.
    EXPECT_EQ(num::fifteenDigits(std::numeric_limits<double>::max()), std::numeric_limits<double>::max());
}

TEST(NumParse, TextsLongerThanTheStackBufferParseAlike)
{
    const QString digits = QString(70, u'1');
    double v = 0;
    ASSERT_TRUE(num::tryParse(digits + QStringLiteral(",5"), v));
    // strtod reads a point in the C locale, so the expected text is built with one in place of the
    // comma.
    EXPECT_EQ(v, std::strtod((digits.toStdString() + ".5").c_str(), nullptr));
    ASSERT_TRUE(num::tryParse(QStringLiteral(" -0,") + QString(80, u'0') + QStringLiteral("25E+3 "), v));
    // 80 zeros before the 25 make 0.25e-80, and E+3 lifts it to 0.25e-77.
    EXPECT_EQ(v, -0.25e-77);
    EXPECT_FALSE(num::tryParse(digits + QStringLiteral(",5x"), v));
}

TEST(NumRound, SameAsThroughPow)
{
    std::mt19937_64 gen(22);
    std::uniform_real_distribution<double> unit(-1, 1);
    // Negative decimals round to tens, hundreds and thousands; above 22 the power of ten is no
    // longer exact in a double.
    for (int decimals = -3; decimals <= 24; ++decimals)
        for (int i = 0; i < 2000; ++i) {
            const double v = unit(gen) * std::pow(10.0, i % 12 - 4);
            const double p = std::pow(10.0, decimals);
            // From 2^52 on a double has no fraction, so decimals cannot change it. Below that
            // nearbyint sends ties to even in the default rounding mode: 2.5 gives 2.
            const double want = std::abs(v) >= 0x1p52 && decimals >= 0 ? v : std::nearbyint(v * p) / p;
            ASSERT_TRUE(numShownSame(num::round(v, decimals), want)) << v << " " << decimals;
        }
}

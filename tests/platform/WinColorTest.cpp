#include "WinColor.h"

#include <gtest/gtest.h>

TEST(WinColor, DecodesStoredValues)
{
    struct Case {
        qint64 value;
        QColor expected;
    };
    const QColor fallback(1, 2, 3);
    const Case cases[] = {
        {0x000000, QColor(0, 0, 0)},
        {0x0000FF, QColor(255, 0, 0)},             // clRed: red sits in the low byte
        {0xFF0000, QColor(0, 0, 255)},             // clBlue
        {0xF0CAA6, QColor(166, 202, 240)},         // clSkyBlue
        {0x4080C0, QColor(192, 128, 64)},
        {0x80000005, QColor(255, 255, 255)},       // clWindow, as stored unsigned
        {-2147483643, QColor(255, 255, 255)},      // clWindow, as stored signed
        {0x8000000F, QColor(240, 240, 240)},       // clBtnFace
        {0x80000015, QColor(105, 105, 105)},       // cl3DDkShadow
        {0x80000008, QColor(0, 0, 0)},             // clWindowText
        {0x800000FF, fallback},                    // no such system colour
        {0x1FFFFFFF, fallback},                    // clNone
        {0x20000000, fallback},                    // clDefault
        {0x020080FF, QColor(255, 128, 0)},         // palette-relative colour
    };
    for (const Case& c : cases)
        EXPECT_EQ(wincolor::toColor(c.value, fallback), c.expected) << std::hex << c.value;
}

TEST(WinColor, EncodesAPickedColourBackToTheSameValue)
{
    for (qint64 v : {0x000000LL, 0x123456LL, 0xF0CAA6LL, 0xFFFFFFLL})
        EXPECT_EQ(wincolor::fromColor(wincolor::toColor(v)), v);
}

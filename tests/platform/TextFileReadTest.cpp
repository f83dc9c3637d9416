// A text file's bytes read as they were written: UTF-8 when they are, the Windows Cyrillic code
// page otherwise, and no text at all for a file with a NUL byte.
#include "TextFileRead.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

// The code page's own table, where Qt has it (built with ICU), agrees with ours on every byte.
TEST(TextFileRead, Cp1251AgreesWithTheSystemsTable)
{
    QStringDecoder system("windows-1251");
    if (!system.isValid()) GTEST_SKIP() << "Qt here has no Windows Cyrillic code page";
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (b == 0x98) continue;  // no character in the code page
        const char byte = static_cast<char>(b);
        EXPECT_EQ(textread::fromCp1251(QByteArrayView(&byte, 1)), system.decode(QByteArrayView(&byte, 1))) << b;
    }
}

TEST(TextFileRead, EachKindOfFile)
{
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<QString> text;
    } cases[] = {
        // a Cyrillic letter last is a UTF-8 lead byte with nothing after it: still no UTF-8
        {"Windows Cyrillic ending in Р", "R = 1\r\n\xD0", QStringLiteral("R = 1\nР")},
        {"UTF-8, old Mac line ends", "\xD0\xA0\r\xD0\xBE", QStringLiteral("Р\nо")},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF\x04\x20\x00\x0D\x00\x0A", 8), QStringLiteral("Р\n")},
        {"UTF-16 holding a NUL", QByteArray("\xFF\xFE\x00\x00", 4), std::nullopt},
        {"a NUL byte", QByteArray("GIF89a\0", 7), std::nullopt},
        {"empty", QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textread::decode(c.bytes), c.text);
    }
}

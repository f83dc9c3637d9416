#include "TextFileRead.h"

#include <QStringDecoder>

namespace textread {
namespace {

// The upper half of the Windows Cyrillic code page, 0x80 to 0xBF; 0xC0 to 0xFF are А to я in
// order. Written here because Qt knows this code page only when it is built with ICU.
constexpr char16_t kCp1251Upper[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);  // a sequence cut at the end is an error
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

}  // namespace

QString fromCp1251(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b < 0x80 ? QChar(b) : b < 0xC0 ? QChar(kCp1251Upper[b - 0x80]) : QChar(char16_t(0x0410 + (b - 0xC0)));
    }
    return text;
}

std::optional<QString> decode(const QByteArray& bytes)
{
    std::optional<QString> text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        text = decodeStrictly(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                              QByteArrayView(bytes).sliced(2));
        if (text && text->contains(QChar(0))) return std::nullopt;
    } else {
        if (bytes.contains('\0')) return std::nullopt;
        text = decodeStrictly(QStringConverter::Utf8, bytes);
        if (!text) text = fromCp1251(bytes);
    }
    if (!text) return std::nullopt;
    text->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text->replace(u'\r', u'\n');
    return text;
}

}  // namespace textread

#include "WinColor.h"

namespace wincolor {

namespace {

// Default system colours of a current Windows desktop, by system colour index.
QColor systemColor(int index, const QColor& fallback)
{
    static const QRgb table[] = {
        qRgb(200, 200, 200),  //  0 scroll bar
        qRgb(0, 0, 0),        //  1 desktop
        qRgb(153, 180, 209),  //  2 active caption
        qRgb(191, 205, 219),  //  3 inactive caption
        qRgb(240, 240, 240),  //  4 menu
        qRgb(255, 255, 255),  //  5 window
        qRgb(100, 100, 100),  //  6 window frame
        qRgb(0, 0, 0),        //  7 menu text
        qRgb(0, 0, 0),        //  8 window text
        qRgb(0, 0, 0),        //  9 caption text
        qRgb(180, 180, 180),  // 10 active border
        qRgb(244, 247, 252),  // 11 inactive border
        qRgb(171, 171, 171),  // 12 application workspace
        qRgb(0, 120, 215),    // 13 highlight
        qRgb(255, 255, 255),  // 14 highlight text
        qRgb(240, 240, 240),  // 15 button face
        qRgb(160, 160, 160),  // 16 button shadow
        qRgb(109, 109, 109),  // 17 grey text
        qRgb(0, 0, 0),        // 18 button text
        qRgb(0, 0, 0),        // 19 inactive caption text
        qRgb(255, 255, 255),  // 20 button highlight
        qRgb(105, 105, 105),  // 21 3D dark shadow
        qRgb(227, 227, 227),  // 22 3D light
        qRgb(0, 0, 0),        // 23 info text
        qRgb(255, 255, 225),  // 24 info background
        qRgb(0, 0, 0),        // 25 (unused)
        qRgb(0, 102, 204),    // 26 hot light
        qRgb(185, 209, 234),  // 27 gradient active caption
        qRgb(215, 228, 242),  // 28 gradient inactive caption
        qRgb(0, 120, 215),    // 29 menu highlight
        qRgb(240, 240, 240),  // 30 menu bar
    };
    if (index < 0 || index >= int(sizeof(table) / sizeof(table[0])))
        return fallback;
    return QColor(table[index]);
}

}  // namespace

QColor toColor(qint64 value, const QColor& fallback)
{
    // Tables may hold the value signed (system colours are negative as 32-bit integers).
    const quint32 v = quint32(quint64(value) & 0xFFFFFFFFu);
    const quint32 kind = v >> 24;
    if (kind == 0x80)
        return v & 0x00FFFF00u ? fallback : systemColor(int(v & 0xFF), fallback);
    // 0x02 is the palette-relative form of a colour; its low bytes still hold it.
    if (kind != 0x00 && kind != 0x02)
        return fallback;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint64 fromColor(const QColor& colour)
{
    return qint64(colour.red()) | (qint64(colour.green()) << 8) | (qint64(colour.blue()) << 16);
}

}  // namespace wincolor

#pragma once
// Colours stored in the tables as Windows colour values: 0x00BBGGRR for a plain colour,
// 0x800000nn for the system colour nn (0x80000005 is the window colour).
#include <QColor>

namespace wincolor {

// Decodes a stored value (as read from a table, signed or not) to a colour; values that name
// no colour (clNone, clDefault, an unknown system colour) give `fallback`.
QColor toColor(qint64 value, const QColor& fallback = QColor(255, 255, 255));

// Encodes a colour as a plain 0x00BBGGRR value, as the tables store a colour the user picks.
qint64 fromColor(const QColor& colour);

// The named colours of the toolkit that the drawings use.
constexpr qint64 clWindow = 0x80000005;
constexpr qint64 clBtnFace = 0x8000000F;
constexpr qint64 cl3DDkShadow = 0x80000015;
constexpr qint64 clBlack = 0x000000;
constexpr qint64 clWhite = 0xFFFFFF;
constexpr qint64 clGray = 0x808080;
constexpr qint64 clSkyBlue = 0xF0CAA6;

}  // namespace wincolor

#pragma once
// A text as the user reads it: without the characters that show nothing yet change what is
// shown (a right-to-left override makes "abc\u202Efdp.exe" read "abcexe.pdf").
#include <QString>

// `text` without format characters (direction controls, zero-width characters, soft hyphens),
// control characters other than the spacing ones (tabs, line breaks), and unpaired surrogates.
QString VisibleText(const QString& text);

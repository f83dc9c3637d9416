#pragma once
// Reading a text file the user chose as it was written: a text saved on Windows holds the
// Cyrillic code page (CP1251), a newer one UTF-8, and a file that is no text at all is told
// apart rather than shown as bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace textread {

// The text of a file's bytes: UTF-8 (a byte order mark dropped) when the bytes are valid UTF-8,
// UTF-16 after its byte order mark, the Windows Cyrillic code page (CP1251) otherwise. Line ends
// of Windows and old Mac read as '\n'. Nothing when the bytes are no text (a NUL byte: a picture,
// an archive, a program).
std::optional<QString> decode(const QByteArray& bytes);

// Bytes of the Windows Cyrillic code page; its one byte with no character (0x98) reads as U+FFFD.
QString fromCp1251(QByteArrayView bytes);

}  // namespace textread

#pragma once
// PNG of an opaque picture written for speed: rows unfiltered, zlib's quickest level. Greys
// only go in as 8-bit grey, other pictures as 8-bit RGB; the pixels are the picture's own.
#include <QByteArray>
#include <QImage>

namespace quickpng {

// Empty for a picture it does not take (only Format_RGB32 and Format_Grayscale8 ones).
QByteArray encode(const QImage& image);

}  // namespace quickpng

#pragma once
// Reading the shipped pictures: a file may be shipped as PNG, SVG, JPEG or BMP under the same
// base name as the name the tables give.
#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;

namespace picture {

// The first of the file itself and its base name with .png, .svg, .jpg, .bmp that loads;
// SVG drawings are rendered on `background`. Null when none loads.
QPixmap loadAny(const QString& path, const QColor& background);

// Shows the picture in the image (may be null), scaled down where the image has less room. A
// missing picture gives "Ошибка. Графический файл <path> не найден.", leaves the image as it was
// and returns false.
bool loadInto(QLabel* image, const QString& path, const QColor& background);

}  // namespace picture

#pragma once
// Saving a drawing as a picture file: .bmp, .jpg, .png or .svg. A drawing given as a
// painting routine is replayed into the SVG as vectors; a finished image is embedded as pixels.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QWidget;

namespace picture {

enum class Format { Bmp, Jpg, Png, Svg };
using Painting = std::function<void(QPainter&)>;

// The format of a file name's extension (case-insensitive); nullopt for any other.
std::optional<Format> formatOf(const QString& path);
QString extension(Format format);  // "bmp", "jpg", "png", "svg"

// Writes the file; false with a reason in `error` on failure. Raster formats paint on white.
bool save(const QString& path, Format format, const QImage& image, QString* error = nullptr);
bool save(const QString& path, Format format, const QSize& size, const Painting& paint, QString* error = nullptr);
// A drawing held both ways: the raster formats write `image`, SVG paints `vectors` over `size`.
bool save(const QString& path, Format format, const QImage& image, const QSize& size, const Painting& vectors,
          QString* error = nullptr);

struct Choice {
    QString path;  // as typed when it names a picture type, else with the chosen type's extension
    Format format = Format::Bmp;  // the type of the typed extension, else the chosen type
};
// The save-picture dialog opening in `folder` (the program's one save dialog); nullopt when the
// user cancels. SVG is offered as a vector picture only for a drawing painted as vectors (`vector`);
// a finished image it would hold as pixels, and says so.
std::optional<Choice> askPath(QWidget* parent, const QString& folder, const QString& name = {}, bool vector = false);

// Dialog, then save; a failure is reported in an error box. The saved path, or empty.
QString saveWithDialog(QWidget* parent, const QString& folder, const QImage& image);
QString saveWithDialog(QWidget* parent, const QString& folder, const QSize& size, const Painting& paint);
QString saveWithDialog(QWidget* parent, const QString& folder, const QImage& image, const QSize& size,
                       const Painting& vectors);

}  // namespace picture

/*
 * Writes pictures as BMP, JPEG, PNG or SVG, from a finished image or from a painting function.
 * Each format is first encoded into a byte array, and an empty array marks a failed encoding;
 * writePicture then puts the bytes in the file or composes the error text. The dialog variants ask
 * for a path and format, call the matching save, and show the error if it fails.
 */
#include "PictureSave.h"

#include "FileDialogs.h"
#include "FileWrite.h"
#include "Messages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <array>

namespace picture {
namespace {

struct Kind {
    Format format;
    const char* ext;
    const char* filter;
};
// The order counts: askPath offers the filters in this order and uses the position of the chosen
// one as an index back into this table.
const std::array<Kind, 4> kKinds{{
    {Format::Bmp, "bmp", "Точечный рисунок (*.bmp)"},
    {Format::Jpg, "jpg", "Рисунок JPEG (*.jpg *.jpeg)"},
    {Format::Png, "png", "Рисунок PNG (*.png)"},
    {Format::Svg, "svg", "Векторный рисунок SVG (*.svg)"},
}};
// SVG holding a finished image: pixels, not lines and text.
const char* const kPixelSvgFilter = "Рисунок SVG, точечный (*.svg)";

const QString kPictureFailure = QStringLiteral("Не удалось записать файл %1");

QString failure(const QString& path, const QString& cause)
{
    return filewrite::failure(kPictureFailure, path, cause);
}

// The picture, made in memory whole, replaces an earlier file only once written whole.
bool writePicture(const QString& path, const QByteArray& bytes, QString* error)
{
    // This cause stands when there are no bytes, as replace() is not called then; otherwise
    // replace() is given the variable for its own cause.
    QString cause = QStringLiteral("рисунок не удалось преобразовать в этот формат");
    if (!bytes.isEmpty() && filewrite::replace(path, bytes, &cause)) return true;
    if (error) *error = failure(path, cause);
    return false;
}

bool saveSvg(const QString& path, const QSize& size, const Painting& paint, QString* error)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // The view box equals the size, so one unit of the painter is one pixel of the picture:
        // 800 by 600 gives a box from 0,0 with that width and height.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(96);  // the pixels of the screen the drawings are laid out on, as the raster files have them
        svg.setTitle(QFileInfo(path).completeBaseName());
        svg.setDescription(QStringLiteral("Tolmar ZU 3.2"));
        QPainter painter;
        // Emptying the bytes makes writePicture report a failure instead of replacing the file.
        if (!painter.begin(&svg)) bytes.clear();
        else {
            // The painter must end while the generator and the buffer still exist, since the
            // generator completes the SVG text at that point.
            paint(painter);
            painter.end();
        }
    }
    return writePicture(path, bytes, error);
}

bool saveRaster(const QString& path, Format format, const QImage& image, QString* error)
{
    // JPEG and BMP carry no transparency: flatten onto white.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    const char* ext = format == Format::Bmp ? "BMP" : format == Format::Jpg ? "JPG" : "PNG";
    // PNG takes the image as it came, with its transparency; the other two take the flattened one.
    const QImage& out = format == Format::Png ? image : flat;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failed encoding may leave some bytes behind; they are dropped so that no partial
        // picture is written.
        if (!out.save(&buffer, ext)) bytes.clear();
    }
    return writePicture(path, bytes, error);
}

}  // namespace

std::optional<Format> formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The table knows only "jpg", so the longer spelling is handled here: "Plan.JPEG" gives Jpg.
    // The suffix is what follows the last point, in lower case.
    if (suffix == u"jpeg") return Format::Jpg;
    for (const Kind& k : kKinds)
        if (suffix == QLatin1String(k.ext)) return k.format;
    return std::nullopt;
}

QString extension(Format format)
{
    for (const Kind& k : kKinds)
        if (k.format == format) return QLatin1String(k.ext);
    return {};
}

bool save(const QString& path, Format format, const QImage& image, QString* error)
{
    if (image.isNull()) {
        if (error) *error = failure(path, QStringLiteral("нет рисунка"));
        return false;
    }
    // The SVG made here only wraps the pixels of the image, at its own size.
    if (format == Format::Svg)
        return saveSvg(path, image.size(), [&](QPainter& p) { p.drawImage(0, 0, image); }, error);
    return saveRaster(path, format, image, error);
}

bool save(const QString& path, Format format, const QImage& image, const QSize& size, const Painting& vectors,
          QString* error)
{
    // For SVG the image is not looked at, even a null one, and the drawing is painted anew as
    // vectors; for the other formats `size` and `vectors` are unused.
    if (format == Format::Svg) return saveSvg(path, size, vectors, error);
    return save(path, format, image, error);
}

bool save(const QString& path, Format format, const QSize& size, const Painting& paint, QString* error)
{
    if (format == Format::Svg) return saveSvg(path, size, paint, error);
    // The painting starts on opaque white, so a PNG made this way has no transparency, unlike one
    // saved from an image that has it.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        paint(p);
    }
    return saveRaster(path, format, image, error);
}

std::optional<Choice> askPath(QWidget* parent, const QString& folder, const QString& name, bool vector)
{
    QStringList filters;
    // `vector` changes only the text of the SVG filter, so the user is told whether the file will
    // hold lines or pixels; the position in the list stays the same.
    for (const Kind& k : kKinds)
        filters << QString::fromUtf8(k.format == Format::Svg && !vector ? kPixelSvgFilter : k.filter);
    const auto chosen = filedialogs::askSaveFile(parent, QStringLiteral("Сохранить рисунок"), folder, name, filters);
    if (!chosen) return std::nullopt;
    // The index is held within the table: -1 gives the first kind, BMP, and 7 the last, SVG.
    return Choice{chosen->path, kKinds[std::clamp<qsizetype>(chosen->type, 0, kKinds.size() - 1)].format};
}

namespace {

// An empty result means that nothing was saved. After a failure the message has been shown here;
// after a cancelled dialog the callers return empty without one.
QString report(const QString& path, bool ok, const QString& error)
{
    if (ok) return path;
    msg::error(error);
    return {};
}

}  // namespace

QString saveWithDialog(QWidget* parent, const QString& folder, const QImage& image)
{
    const auto choice = askPath(parent, folder);
    if (!choice) return {};
    QString error;
    const bool ok = save(choice->path, choice->format, image, &error);
    return report(choice->path, ok, error);
}

QString saveWithDialog(QWidget* parent, const QString& folder, const QSize& size, const Painting& paint)
{
    const auto choice = askPath(parent, folder, {}, true);
    if (!choice) return {};
    QString error;
    const bool ok = save(choice->path, choice->format, size, paint, &error);
    return report(choice->path, ok, error);
}

// The image serves the raster formats and `vectors` the SVG, so both should show the same picture;
// the user's choice of format decides which is used.
QString saveWithDialog(QWidget* parent, const QString& folder, const QImage& image, const QSize& size,
                       const Painting& vectors)
{
    const auto choice = askPath(parent, folder, {}, true);
    if (!choice) return {};
    QString error;
    const bool ok = save(choice->path, choice->format, image, size, vectors, &error);
    return report(choice->path, ok, error);
}

}  // namespace picture

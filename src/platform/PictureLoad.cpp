/*
 * Finds a picture file under a few possible extensions, loads it as a pixmap and can put it into a
 * label. SVG files are drawn through Qt's renderer, the others are left to QPixmap.
 */
#include "PictureLoad.h"

#include "Messages.h"
#include "ScreenFit.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace picture {
namespace {

QPixmap read(const QString& file, const QColor& background)
{
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(file);
        if (!svg.isValid()) return {};
        QPixmap pm(svg.defaultSize());
        // A new pixmap's pixels are undefined, and a drawing need not cover them all, so the
        // background goes in first.
        pm.fill(background);
        QPainter p(&pm);
        svg.render(&p);
        return pm;
    }
    return QPixmap(file);
}

}  // namespace

QPixmap loadAny(const QString& path, const QColor& background)
{
    const QFileInfo info(path);
    QStringList candidates{path};
    // Only the last extension is cut: "img/a.b.emf" is tried as given, then as "img/a.b.png",
    // "img/a.b.svg" and so on.
    const QString base = info.path() + u'/' + info.completeBaseName();
    for (const char* ext : {".png", ".svg", ".jpg", ".bmp"}) candidates << base + QLatin1String(ext);
    for (const QString& c : candidates) {
        if (!QFileInfo(c).isFile()) continue;
        const QPixmap pm = read(c, background);
        if (!pm.isNull()) return pm;
    }
    return {};
}

bool loadInto(QLabel* image, const QString& path, const QColor& background)
{
    const QPixmap pm = loadAny(path, background);
    if (pm.isNull()) {
        msg::error(QStringLiteral("Ошибка. Графический файл ") + path + QStringLiteral(" не найден."));
        return false;
    }
    // Without a label the call still tells whether the picture loads.
    if (!image) return true;
    image->setPixmap(pm);
    // Where its layout gives it less room than the picture, the whole picture, scaled down.
    ShowPictureWhole(image);
    return true;
}

}  // namespace picture

#include "AppFiles.h"

#include "DataUnit.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace app {
namespace {

QString& buttonsOverride()
{
    static QString dir;
    return dir;
}

// The file itself or the same base name with another picture extension.
QString findPicture(const QString& path)
{
    if (QFileInfo(path).isFile()) return path;
    const QFileInfo info(path);
    const QString base = info.path() + u'/' + info.completeBaseName();
    for (const char* ext : {".png", ".svg", ".jpg", ".bmp"})
        if (QFileInfo(base + QLatin1String(ext)).isFile()) return base + QLatin1String(ext);
    return {};
}

QPixmap readPixmap(const QString& file)
{
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(file);
        if (!svg.isValid()) return {};
        QPixmap pm(svg.defaultSize());
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg.render(&p);
        return pm;
    }
    return QPixmap(file);
}

}  // namespace

QString buttonsDir()
{
    QString dir = buttonsOverride();
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/Buttons");
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir;
}

void setButtonsDir(const QString& dir) { buttonsOverride() = dir; }

QPixmap listIcon(const QString& fileName)
{
    static QHash<QString, QPixmap> cache;
    if (fileName.isEmpty()) return {};
    const QString key = buttonsDir() + fileName;
    const auto it = cache.constFind(key);
    if (it != cache.cend()) return *it;
    const QString file = findPicture(key);
    const QPixmap pm = file.isEmpty() ? QPixmap() : readPixmap(file);
    cache.insert(key, pm);
    return pm;
}

bool loadPicture(QLabel* image, const QString& fileName)
{
    const QString path = PictureDir + fileName;
    const QString file = findPicture(path);
    const QPixmap pm = file.isEmpty() ? QPixmap() : readPixmap(file);
    if (pm.isNull()) {
        msg::error(QStringLiteral("Ошибка. Графический файл ") + path + QStringLiteral(" не найден."));
        return false;
    }
    if (image) {
        image->setPixmap(pm);
        image->resize(pm.size());
    }
    return true;
}

}  // namespace app

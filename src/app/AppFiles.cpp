#include "AppFiles.h"

#include "DataUnit.h"
#include "PictureLoad.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>

namespace app {
namespace {

QString& buttonsOverride()
{
    static QString dir;
    return dir;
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
    const QPixmap pm = picture::loadAny(key, Qt::transparent);
    cache.insert(key, pm);
    return pm;
}

bool loadPicture(QLabel* image, const QString& fileName)
{
    if (!picture::loadInto(image, PictureDir + fileName, Qt::transparent)) return false;
    if (image) image->resize(image->pixmap().size());
    return true;
}

}  // namespace app

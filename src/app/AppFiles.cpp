/*
 * Turns bare file names into pixmaps from the icon and picture folders; icons are kept in a cache,
 * while pictures are loaded anew at each call.
 */
#include "AppFiles.h"

#include "DataUnit.h"
#include "PictureLoad.h"
#include "ProgramFolders.h"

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
    if (dir.isEmpty()) dir = folders::sharedDir() + QStringLiteral("/Buttons");
    // Callers append the file name directly, so "/x/icons" has to become "/x/icons/".
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir;
}

void setButtonsDir(const QString& dir) { buttonsOverride() = dir; }

QPixmap listIcon(const QString& fileName)
{
    // Keyed by full path, so another folder set by setButtonsDir gets entries of its own. A failed
    // load is cached too: an icon file added later is not seen until the program restarts.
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
    const QPixmap pm = picture::loadAny(PictureDir + fileName, Qt::transparent);
    // Without a label the call only tells whether the picture loads.
    if (!image) return !pm.isNull();
    if (pm.isNull()) {
        image->clear();
        image->setText(QStringLiteral("Рисунок отсутствует"));
        image->setAlignment(Qt::AlignCenter);
        image->setEnabled(false);  // the greyed text of a placeholder
        image->resize(image->sizeHint() + QSize(16, 16));
        return false;
    }
    // Undoes the greying left by an earlier missing picture.
    image->setEnabled(true);
    image->setPixmap(pm);
    image->resize(pm.size());
    return true;
}

QString missingPictureText(const QString& fileName)
{
    return QStringLiteral("Графический файл %1 не найден.").arg(fileName);
}

}  // namespace app

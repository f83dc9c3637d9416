#include "BarIcons.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace baricons {
namespace {

// The folders icon themes live in: Qt's search paths and the data folders of the desktop.
QStringList iconFolders()
{
    QStringList folders = QIcon::themeSearchPaths();
    folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                         QStandardPaths::LocateDirectory);
    folders.removeDuplicates();
    return folders;
}

// The files of the icon in the Tango theme, every size it has.
QIcon tangoIcon(const QStringList& folders, const QString& name)
{
    QIcon icon;
    for (const QString& folder : folders) {
        const QDir theme(folder + QStringLiteral("/Tango"));
        if (!theme.exists()) continue;
        for (int size : {16, 22, 24, 32}) {
            const QString sizeDir = QStringLiteral("%1x%1").arg(size);
            for (const QString& context : QDir(theme.filePath(sizeDir)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString file = theme.filePath(sizeDir + u'/' + context + u'/' + name + QStringLiteral(".png"));
                if (QFileInfo(file).isFile()) icon.addFile(file, QSize(size, size));
            }
        }
        if (!icon.isNull()) break;
    }
    return icon;
}

}  // namespace

QIcon themed(const QString& name)
{
    if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    // Every button bar asks for the same few icons: the folders are searched once for each, as
    // Qt keeps the theme's own, until the folders searched are others.
    static QStringList searched;
    static QHash<QString, QIcon> found;
    if (const QStringList folders = iconFolders(); folders != searched) {
        searched = folders;
        found.clear();
    }
    auto it = found.constFind(name);
    if (it == found.cend()) it = found.insert(name, tangoIcon(searched, name));
    return *it;
}

QIcon drawn(const QString& name)
{
    const QString file = QStringLiteral(":/glyphs/%1.svg").arg(name);
    return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

}  // namespace baricons

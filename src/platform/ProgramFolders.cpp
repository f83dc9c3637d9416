/*
 * Decides from what exists on disk beside the executable whether files are used there or in the
 * user's standard folders. The overloads without an argument pass the running executable's folder
 * to those that take one. One test, portable, stands behind dataDir, dataDirNote and picturesDir,
 * so the database and the pictures switch places together. Nothing is cached: a Data folder that
 * appears or loses its write permission changes the next answer.
 */
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef TOLMAR_SHARE_FROM_BIN
#define TOLMAR_SHARE_FROM_BIN "../share/tolmarzu32"
#endif

namespace folders {
namespace {

QString exeFolder() { return QCoreApplication::applicationDirPath(); }

QString existingOr(QStandardPaths::StandardLocation location, const QString& fallback)
{
    const QString dir = QStandardPaths::writableLocation(location);
    // The system may name a folder that does not exist, or give an empty string when it cannot
    // tell; both lead to the fallback.
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : fallback;
}

}  // namespace

QString sharedDir(const QString& exeDir)
{
    // The path is relative to the executable's folder, and cleanPath folds the "..": with the
    // default, /usr/bin gives /usr/share/tolmarzu32.
    const QString installed = QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral(TOLMAR_SHARE_FROM_BIN)));
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(exeDir);
}

QString sharedDir() { return sharedDir(exeFolder()); }

bool portable(const QString& exeDir)
{
    const QFileInfo data(QDir(exeDir).filePath(QStringLiteral("Data")));
    return data.isDir() && data.isWritable();
}

QString dataDir(const QString& exeDir)
{
    if (portable(exeDir)) return QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral("Data")));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString dataDir() { return dataDir(exeFolder()); }

QString dataDirNote(const QString& exeDir)
{
    const QString beside = QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral("Data")));
    const QFileInfo found(beside);
    // Past this line Data is either a file or a folder without write permission, so dataDir below
    // gives the user's own folder.
    if (!found.exists() || portable(exeDir)) return {};
    const QString used = QDir::toNativeSeparators(dataDir(exeDir) + QStringLiteral("/TolmarZU32.sqlite"));
    // A file where the folder belongs (a copy gone wrong, a folder replaced by mistake): the
    // saved calculations seem gone unless the user learns where the program looks instead.
    if (!found.isDir())
        return QString::fromUtf8("Рядом с программой вместо папки данных находится файл %1, поэтому программа работает "
                                 "с базой данных %2. Расчеты, сохраненные в папке данных рядом с программой, здесь не "
                                 "видны; чтобы работать с ними, верните на место файла %1 папку данных и запустите "
                                 "программу снова.")
            .arg(QDir::toNativeSeparators(beside), used);
    // The two-argument arg fills both places in one pass, so a "%2" inside the first path stays as
    // it is.
    return QString::fromUtf8("В папку данных %1 рядом с программой нет права записи, поэтому программа работает "
                             "с базой данных %2. Расчеты, сохраненные в папке %1, здесь не видны; чтобы работать "
                             "с ними, разрешите запись в эту папку и запустите программу снова.")
        .arg(QDir::toNativeSeparators(beside), used);
}

QString documentsDir() { return existingOr(QStandardPaths::DocumentsLocation, QDir::homePath()); }

QString picturesDir(const QString& exeDir)
{
    if (portable(exeDir)) {
        const QString dir = QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral("Pic_Korvel")));
        QDir().mkpath(dir);
        return dir;
    }
    // The fallbacks chain: pictures, then documents, then home.
    return existingOr(QStandardPaths::PicturesLocation, documentsDir());
}

QString picturesDir() { return picturesDir(exeFolder()); }

}  // namespace folders

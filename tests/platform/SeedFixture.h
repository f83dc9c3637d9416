#pragma once
// A small seed (schema.sql and csv/<table>.csv) written into a temporary folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace seedfixture {

inline void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
}

inline void writeSeed(const QString& root, const QString& schema, const QList<std::pair<QString, QString>>& csv)
{
    writeFile(root + "/schema.sql", schema);
    for (const auto& [table, text] : csv) writeFile(root + "/csv/" + table + ".csv", text);
}

// Makes a file or folder unwritable for whoever runs the test (root ignores the permission
// bits, not the immutable flag), or writable again. False when the file system does not allow it.
inline bool makeReadOnly(const QString& path, bool on)
{
    if (geteuid() != 0) {
        const QFileDevice::Permissions read = QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser;
        return QFile::setPermissions(path, on ? read : read | QFile::WriteOwner | QFile::WriteUser);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace seedfixture

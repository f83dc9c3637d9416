#pragma once
// Disks that refuse a write: for the tests of every file the program writes for the user.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {

// While alive, a write past `bytes` into any file fails ("File too large": the process's file
// size limit, which holds for root as well).
class FullDiskAfter {
public:
    explicit FullDiskAfter(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDiskAfter()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FullDiskAfter(const FullDiskAfter&) = delete;
    FullDiskAfter& operator=(const FullDiskAfter&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

// A real small disk: a tmpfs of `bytes` over a temporary folder, while alive. Only a process
// allowed to mount (root, mostly) gets one; elsewhere mounted() is false.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes, bool readOnly = false)
    {
        if (!dir_.isValid()) return;
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                           readOnly ? MS_RDONLY : 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Mounted again read-only or writable, with the files it holds.
    bool setReadOnly(bool on)
    {
        return mounted_ && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                                   MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    qint64 bytesFree() const
    {
        struct statvfs s {};
        if (::statvfs(QFile::encodeName(dir_.path()).constData(), &s) != 0) return -1;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
    }
    // Fills the disk with a file of its own until `bytes` are free (a multiple of a page).
    void leaveFree(qint64 bytes)
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        filler.remove();
        const qint64 fill = bytesFree() - bytes;
        if (fill > 0 && filler.open(QIODevice::WriteOnly)) filler.write(QByteArray(fill, '\0'));
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace testsupport

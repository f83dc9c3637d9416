#include "FileWrite.h"

#include "Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace filewrite {
namespace {

// The error numbers a write of a file meets, each with words of its own below.
constexpr int kFileWriteCodes[] = {ENOSPC, EDQUOT, EFBIG,  ENAMETOOLONG, EACCES, EPERM, EROFS,   ENOENT,
                                   ENOTDIR, EISDIR, EIO,   EINVAL,       EILSEQ, EMFILE, ENFILE, ETXTBSY, EBUSY};

QString fileWriteFolder(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// The error number of making a file named as the temporary one beside `path`, 0 when it can be
// made: Qt loses the number when it cannot put its file in the place of another ("Unknown error").
int fileWriteProbe(const QString& path)
{
    QByteArray name = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(name.constData());
    return 0;
}

// What a failed QSaveFile says, as the user's words or else the system's.
QString fileWriteCause(const QSaveFile& file, const QString& path)
{
    const QString system = file.errorString().trimmed();
    int code = codeOf(system);
    if (!code && file.error() == QFileDevice::ResourceError) code = ENOSPC;  // Qt's one mark of a full disk
    if (!code) code = fileWriteProbe(path);
    const QString words = causeOf(code, path);
    if (!words.isEmpty()) return words;
    // Qt's "Unknown error" tells the user nothing.
    const bool told = !system.isEmpty() && file.error() != QFileDevice::NoError && system != QFile().errorString();
    return told ? system : QStringLiteral("ошибка записи");
}

// Why the file `path`, which is there, cannot be written over: the disk it is on takes no
// writes, or the file itself is protected; empty when it can be.
QString fileWriteProtection(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0) return {};
    if (errno == EROFS) return causeOf(EROFS, path);
    return QStringLiteral("файл защищен от записи");
}

}  // namespace

QString causeOf(int code, const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    switch (code) {
    case ENOSPC: return QStringLiteral("недостаточно места на диске");
    case EDQUOT: return QStringLiteral("превышена дисковая квота");
    case EFBIG: return QStringLiteral("превышен допустимый размер файла");
    case ENAMETOOLONG: return QStringLiteral("имя файла слишком длинное");
    case EACCES:
    case EPERM:
        if (!folder.isWritable()) return QStringLiteral("нет права записи в папку %1").arg(fileWriteFolder(path));
        if (file.exists())
            if (QString why = fileWriteProtection(path); !why.isEmpty()) return why;
        return QStringLiteral("нет права записи в этот файл");
    case EROFS: return QStringLiteral("диск доступен только для чтения");
    case ENOENT:
    case ENOTDIR:
        if (!folder.isDir()) return QStringLiteral("папка %1 не найдена").arg(fileWriteFolder(path));
        return QStringLiteral("путь к файлу не найден");
    case EISDIR: return QStringLiteral("под этим именем есть папка");
    case EIO: return QStringLiteral("ошибка ввода-вывода на диске");
    case EINVAL:
    case EILSEQ: return QStringLiteral("такое имя файла недопустимо на этом диске");
    case EMFILE:
    case ENFILE: return QStringLiteral("открыто слишком много файлов");
    case ETXTBSY:
    case EBUSY: return QStringLiteral("файл занят другой программой");
    default: return {};
    }
}

int codeOf(const QString& systemText)
{
    const QString text = systemText.trimmed();
    if (text.isEmpty()) return 0;
    for (const int code : kFileWriteCodes)
        if (text == qt_error_string(code)) return code;
    // Qt's temporary and renamed files give a few numbers in its own untranslated words.
    static const std::pair<const char*, int> english[] = {{"Permission denied", EACCES},
                                                          {"Too many open files", EMFILE},
                                                          {"No such file or directory", ENOENT},
                                                          {"No space left on device", ENOSPC}};
    for (const auto& [words, code] : english)
        if (text == QLatin1String(words)) return code;
    return 0;
}

bool replace(const QString& path, const QByteArray& bytes, QString* cause)
{
    const auto fail = [&](const QString& why) {
        if (cause) *cause = why;
        return false;
    };
    const QFileInfo target(path);
    if (target.isDir()) return fail(causeOf(EISDIR, path));
    // Replaced by renaming, a protected file would be lost all the same.
    if (target.exists())
        if (QString why = fileWriteProtection(path); !why.isEmpty()) return fail(why);
    QSaveFile file(path);
    // Unbuffered: Qt's buffer is written out by commit(), which renames a file that write cut
    // short (a full disk) as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(fileWriteCause(file, path));
    // A write cut short says why only when tried again.
    qint64 written = 0;
    for (qint64 n = 0; written < bytes.size(); written += n)
        if ((n = file.write(bytes.constData() + written, bytes.size() - written)) <= 0) break;
    if (written != bytes.size()) {
        const QString why = fileWriteCause(file, path);
        file.cancelWriting();  // the part written goes with the file object, and the space it took
        return fail(why);
    }
    // Some disks (network, quotas) report a fault only when the data goes out; commit() would
    // not tell.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        const int code = errno;
        file.cancelWriting();
        const QString words = causeOf(code, path);
        return fail(words.isEmpty() ? qt_error_string(code) : words);
    }
    if (!file.commit()) return fail(fileWriteCause(file, path));
    return true;
}

QString failure(const QString& lead, const QString& path, const QString& cause)
{
    QString text = msg::sentence(lead.arg(QDir::toNativeSeparators(path)) + QStringLiteral(": ") + cause);
    if (QFileInfo(path).isFile()) text += QStringLiteral(" Файл, сохраненный ранее под этим именем, не изменен.");
    return text;
}

}  // namespace filewrite

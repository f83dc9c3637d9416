#pragma once
// The process's peak of resident memory since a mark, from Linux's /proc: what a step took at
// its worst, a picture made and freed within it included.
#include <QFile>

namespace testsupport {

// Starts counting the peak afresh; false where the system keeps no such count.
inline bool markPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The peak since the mark, in MB (0 where it cannot be read).
inline double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

}  // namespace testsupport

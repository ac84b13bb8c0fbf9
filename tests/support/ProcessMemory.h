#pragma once

#include <QByteArray>
#include <QFile>

namespace testsupport {

// The process's memory as /proc/self/status gives it ("VmRSS:", "VmHWM:"),
// in bytes; -1 when it cannot be read.
inline qint64 processMemory(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

}  // namespace testsupport

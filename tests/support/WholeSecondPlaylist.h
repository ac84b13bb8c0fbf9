#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cmath>

namespace testsupport {

// A media playlist as older writers put it: version 2, each segment's length
// rounded to whole seconds, so that it states more or less than it holds.
inline QByteArray wholeSecondPlaylist(const QByteArray& exact)
{
    QString text = QString::fromLatin1(exact);
    text.replace(QStringLiteral("#EXT-X-VERSION:3"), QStringLiteral("#EXT-X-VERSION:2"));
    static const QRegularExpression length(QStringLiteral("#EXTINF:(\\d+(?:\\.\\d+)?),"));
    QString rounded;
    qsizetype from = 0;
    for (auto it = length.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        rounded += text.mid(from, match.capturedStart() - from)
            + QStringLiteral("#EXTINF:%1,").arg(std::lround(match.captured(1).toDouble()));
        from = match.capturedEnd();
    }
    return (rounded + text.mid(from)).toLatin1();
}

}  // namespace testsupport

#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace testsupport {

// A live media playlist made from an on-demand one: a window of its segments
// from the `first` on (numbered as in the whole playlist), with no playlist
// type and no end list, as a stream still being written gives it.
inline QByteArray livePlaylist(const QByteArray& onDemand, int first)
{
    QByteArray head;
    QByteArray segments;
    QByteArray pending;
    int segment = 0;
    for (const QByteArray& line : onDemand.split('\n')) {
        if (line.isEmpty() || line.startsWith("#EXT-X-PLAYLIST-TYPE") || line.startsWith("#EXT-X-ENDLIST"))
            continue;
        if (line.startsWith("#EXT-X-MEDIA-SEQUENCE")) {
            head += "#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(first) + '\n';
        } else if (line.startsWith("#EXTINF")) {
            pending = line + '\n';
        } else if (!line.startsWith('#')) {
            if (segment++ >= first)
                segments += pending + line + '\n';
            pending.clear();
        } else if (segments.isEmpty() && pending.isEmpty()) {
            head += line + '\n';
        }
    }
    return head + segments;
}

}  // namespace testsupport

#pragma once

#include "Core/Playback/MediaEngine.h"

#include <QString>
#include <QStringList>

// Unwraps stream addresses that a page reported through a proxy: the real
// stream is the proxy's "url" query item, and the header fields it needs may
// ride along as a JSON object in its "headers" item. The proxy address is
// read as a browser reads it: a raw blank or '|' in it does not hide the
// stream.
class StreamURLResolver {
public:
    struct Result {
        QString url;
        HeaderFields fallbackHeaders;
    };

    StreamURLResolver() = delete;

    // The header names that may come from a proxy address, in this order.
    static const QStringList& allowedHeaderNames();
    static const QString& defaultUserAgent();

    static Result resolve(const QString& url, const QString& referer);
    // Headers that make a retry look like it came from the page at `referer`;
    // none for an empty referer or one that could not go into a header.
    static HeaderFields defaultHeaders(const QString& referer);
};

/*
 * Turns a reported address into the address to play and the headers to fall back on. A path
 * containing "proxy" in any case, with a "url" query item starting with "http", is unwrapped to
 * that item. Its "headers" item, read as a JSON object of texts, supplies the allowed headers;
 * when that gives none, the referer-based defaults are used. Any other address passes through
 * unchanged with the defaults.
 */
#include "Core/Playback/StreamURLResolver.h"

#include "Core/Utilities/UrlParts.h"
#include "Core/Utilities/WebAddress.h"

#include <QJsonDocument>
#include <QJsonObject>

const QStringList& StreamURLResolver::allowedHeaderNames()
{
    static const QStringList names{QStringLiteral("Origin"), QStringLiteral("Referer"), QStringLiteral("User-Agent"),
                                   QStringLiteral("Accept"), QStringLiteral("Accept-Language")};
    return names;
}

const QString& StreamURLResolver::defaultUserAgent()
{
    static const QString agent
        = QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                         "Version/17.4 Safari/605.1.15");
    return agent;
}

HeaderFields StreamURLResolver::defaultHeaders(const QString& referer)
{
    // A control character cannot go into a header value, so such a referer, like an empty one,
    // yields no headers.
    if (referer.isEmpty() || WebAddress::containsControlCharacter(referer))
        return {};
    HeaderFields headers;
    // Referer gets a trailing slash and Origin keeps the text as given: referer "x" gives Referer
    // "x/" and Origin "x".
    headers.insert(QStringLiteral("Referer"), referer.endsWith(u'/') ? referer : referer + QLatin1Char('/'));
    headers.insert(QStringLiteral("Origin"), referer);
    headers.insert(QStringLiteral("User-Agent"), defaultUserAgent());
    return headers;
}

namespace {

// The allowed entries of a JSON object of texts; nothing when the value is no
// such object. A value that could not go into a header is left out.
HeaderFields headersFromJson(const QString& json)
{
    HeaderFields headers;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return headers;
    const QJsonObject object = doc.object();
    // A single non-text value rejects the whole object, so no partial set is kept.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!it.value().isString())
            return {};
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString value = it.value().toString();
        if (StreamURLResolver::allowedHeaderNames().contains(it.key()) && !WebAddress::containsControlCharacter(value))
            headers.insert(it.key(), value);
    }
    return headers;
}

}  // namespace

StreamURLResolver::Result StreamURLResolver::resolve(const QString& url, const QString& referer)
{
    const auto parts = UrlParts::parseTolerant(url);
    if (!parts || !parts->path.toLower().contains(QLatin1String("proxy")))
        return {url, defaultHeaders(referer)};

    const QList<UrlParts::QueryItem> items = parts->queryItems();
    const UrlParts::QueryItem* inner = nullptr;
    const UrlParts::QueryItem* headerItem = nullptr;
    for (const auto& item : items) {
        // Only the first item of each name counts; later duplicates are ignored.
        if (!inner && item.name == QLatin1String("url"))
            inner = &item;
        if (!headerItem && item.name == QLatin1String("headers"))
            headerItem = &item;
    }
    // A "url" item with no value, or one not starting with "http", leaves the proxy address itself
    // as the stream.
    if (!inner || !inner->value || !inner->value->startsWith(QLatin1String("http")))
        return {url, defaultHeaders(referer)};

    HeaderFields headers;
    if (headerItem && headerItem->value)
        headers = headersFromJson(*headerItem->value);
    if (headers.isEmpty())
        headers = defaultHeaders(referer);
    return {*inner->value, headers};
}

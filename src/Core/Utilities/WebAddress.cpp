/*
 * Gates addresses to absolute http or https with a host, as QUrl reads them in tolerant mode, and
 * builds their request bytes. wireForm() keeps the written text and escapes only bytes outside
 * printable ASCII or in the listed unsafe characters. '%' is printable, so existing escapes pass
 * unchanged. The header helpers check field names and values character by character.
 */
#include "Core/Utilities/WebAddress.h"

namespace WebAddress {

QUrl parse(const QString& text)
{
    return QUrl(text, QUrl::TolerantMode);
}

bool isWebUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

std::optional<QUrl> webUrl(const QString& text)
{
    QUrl url = parse(text);
    if (!isWebUrl(url))
        return std::nullopt;
    return url;
}

bool isWebAddress(const QString& text)
{
    return webUrl(text).has_value();
}

namespace {

bool travelsAsIs(unsigned char c)
{
    if (c <= 0x20 || c >= 0x7f)
        return false;
    return !QByteArrayView("\"<>\\^`{|}").contains(char(c));
}

}  // namespace

QByteArray wireForm(const QString& text)
{
    const QString written = text.trimmed();
    const std::optional<QUrl> url = webUrl(written);
    if (!url)
        return {};
    // The authority (after "scheme://") ends at the first '/', '?' or '#'.
    const qsizetype start = written.indexOf(QLatin1String("://"));
    // The authority runs from after the first "://" to the first '/', '?' or '#', or to the end of
    // the text. Without "://", QUrl's own encoding is used instead.
    qsizetype end = start < 0 ? -1 : start + 3;
    while (end >= 0 && end < written.size() && !QStringView(u"/?#").contains(written.at(end)))
        ++end;
    if (end < 0)
        return url->toEncoded(QUrl::RemoveFragment);
    QByteArray wire;
    const QStringView authority = QStringView(written).mid(start + 3, end - start - 3);
    bool asciiAuthority = true;
    for (QChar c : authority)
        asciiAuthority = asciiAuthority && c.unicode() < 0x80;
    wire = url->scheme().toLower().toLatin1() + "://";
    // An ASCII authority is copied as written. Any non-ASCII character switches to QUrl's fully
    // encoded authority, which carries the host in its ASCII form.
    if (asciiAuthority)
        wire += authority.toLatin1();
    else
        wire += url->authority(QUrl::FullyEncoded).toLatin1();
    // A browser never sends the fragment.
    QStringView rest16 = QStringView(written).mid(end);
    if (const qsizetype hash = rest16.indexOf(u'#'); hash >= 0)
        rest16 = rest16.left(hash);
    // The rest is converted to UTF-8 first, so each byte of a non-ASCII character gets its own
    // upper-case escape: "/a b/é" becomes "/a%20b/%C3%A9".
    const QByteArray rest = rest16.toUtf8();
    for (char ch : rest) {
        const auto c = static_cast<unsigned char>(ch);
        if (travelsAsIs(c)) {
            wire.append(ch);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            wire.append('%').append(hex[c >> 4]).append(hex[c & 0x0f]);
        }
    }
    return wire;
}

bool isHeaderToken(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || QStringView(u"!#$%&'*+-.^_`|~").contains(c);
        if (!ok)
            return false;
    }
    return true;
}

bool containsControlCharacter(const QString& value)
{
    for (QChar c : value) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            return true;
    }
    return false;
}

}  // namespace WebAddress

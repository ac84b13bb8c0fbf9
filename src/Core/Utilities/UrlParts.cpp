/*
 * Splits a URI reference strictly by the RFC 3986 grammar, peeling parts off the end first. The
 * fragment starts at the first '#', the query at the first '?' before it, and then come scheme,
 * authority and path, with each part's characters checked by onlyAllowed(). parseTolerant()
 * retries a failed text through QUrl's encoded form. redact() builds log text from the parts or,
 * failing that, from a short prefix. Host and path are percent-decoded, query and fragment are
 * kept as written, and userinfo is checked but kept in no field.
 */
#include "Core/Utilities/UrlParts.h"

#include "Core/Utilities/TextUtils.h"
#include "Core/Utilities/WebAddress.h"

#include <QRegularExpression>

namespace {

bool isAlpha(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isHex(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
bool isUnreserved(QChar c)
{
    return isAlpha(c) || isDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~';
}
bool isSubDelim(QChar c)
{
    return QStringView(u"!$&'()*+,;=").contains(c);
}

// Every character of `s` is unreserved, a sub-delimiter, a percent escape or
// one of `extra`.
bool onlyAllowed(QStringView s, QStringView extra)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'%') {
            // A '%' needs two hex digits after it within the view; "%4" at the end or "%zz" fails
            // the whole text.
            if (i + 2 >= s.size() || !isHex(s[i + 1]) || !isHex(s[i + 2]))
                return false;
            i += 2;
            continue;
        }
        if (isUnreserved(c) || isSubDelim(c) || extra.contains(c))
            continue;
        return false;
    }
    return true;
}

bool validScheme(QStringView s)
{
    if (s.isEmpty() || !isAlpha(s[0]))
        return false;
    for (QChar c : s)
        if (!(isAlpha(c) || isDigit(c) || c == u'+' || c == u'-' || c == u'.'))
            return false;
    return true;
}

bool validHost(QStringView host)
{
    if (host.startsWith(u'[')) {
        // A bracketed host is at least "[x]". Its inside is only checked against a loose character
        // set, not parsed as an IP literal.
        if (!host.endsWith(u']') || host.size() < 3)
            return false;
        const QStringView inner = host.mid(1, host.size() - 2);
        for (QChar c : inner)
            if (!(isHex(c) || c == u':' || c == u'.' || isUnreserved(c) || isSubDelim(c)))
                return false;
        return true;
    }
    return onlyAllowed(host, u"");
}

}  // namespace

QString percentDecoded(const QString& text)
{
    if (!text.contains(u'%'))
        return text;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

std::optional<UrlParts> UrlParts::parse(const QString& text)
{
    UrlParts out;
    QStringView rest(text);

    if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0) {
        const QStringView fragment = rest.mid(hash + 1);
        if (!onlyAllowed(fragment, u":@/?"))
            return std::nullopt;
        out.fragment = fragment.toString();
        rest = rest.left(hash);
    }
    if (const qsizetype q = rest.indexOf(u'?'); q >= 0) {
        const QStringView query = rest.mid(q + 1);
        if (!onlyAllowed(query, u":@/?"))
            return std::nullopt;
        out.query = query.toString();
        rest = rest.left(q);
    }

    // A colon before the first slash ends the scheme; a relative reference
    // may not have a colon in its first segment.
    const qsizetype colon = rest.indexOf(u':');
    const qsizetype slash = rest.indexOf(u'/');
    // In "a:b/c" the scheme is "a". In "a/b:c" the colon comes after the slash, so there is no
    // scheme and the text is a relative path.
    if (colon >= 0 && (slash < 0 || colon < slash)) {
        const QStringView scheme = rest.left(colon);
        if (!validScheme(scheme))
            return std::nullopt;
        out.scheme = scheme.toString();
        rest = rest.mid(colon + 1);
    }

    if (rest.startsWith(u"//")) {
        rest = rest.mid(2);
        const qsizetype end = rest.indexOf(u'/');
        QStringView authority = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QStringView() : rest.mid(end);

        // Splitting at the last '@' leaves a host that cannot hold one. The userinfo is validated
        // and then dropped.
        if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) {
            if (!onlyAllowed(authority.left(at), u":"))
                return std::nullopt;
            authority = authority.mid(at + 1);
        }
        QStringView host = authority;
        qsizetype portColon = -1;
        if (authority.startsWith(u'[')) {
            const qsizetype close = authority.indexOf(u']');
            // For a bracketed host, only a colon right after ']' starts the port, so colons inside
            // an IPv6 literal are not taken for it.
            if (close >= 0 && close + 1 < authority.size() && authority[close + 1] == u':')
                portColon = close + 1;
        } else {
            portColon = authority.indexOf(u':');
        }
        if (portColon >= 0) {
            const QStringView port = authority.mid(portColon + 1);
            // The port must be digits only. An empty port, as in "host:", passes and is stored as
            // an empty string.
            for (QChar c : port)
                if (!isDigit(c))
                    return std::nullopt;
            out.port = port.toString();
            host = authority.left(portColon);
        }
        if (!validHost(host))
            return std::nullopt;
        out.host = percentDecoded(host.toString());
    }

    if (!onlyAllowed(rest, u":@/"))
        return std::nullopt;
    out.path = percentDecoded(rest.toString());
    return out;
}

QList<UrlParts::QueryItem> UrlParts::queryItems() const
{
    QList<QueryItem> items;
    if (!query || query->isEmpty())
        return items;
    // Empty pieces are kept: "a=1&&b" gives (a, 1), an empty name without a value, and (b, no
    // value).
    const QStringList pieces = query->split(u'&', Qt::KeepEmptyParts);
    for (const QString& piece : pieces) {
        const qsizetype eq = piece.indexOf(u'=');
        if (eq < 0)
            items.append({percentDecoded(piece), std::nullopt});
        else
            items.append({percentDecoded(piece.left(eq)), percentDecoded(piece.mid(eq + 1))});
    }
    return items;
}

std::optional<UrlParts> UrlParts::parseTolerant(const QString& text)
{
    if (auto parts = parse(text))
        return parts;
    const QUrl url = WebAddress::parse(text);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return parse(url.toString(QUrl::FullyEncoded));
}

QString UrlParts::redact(const QString& text)
{
    const auto parts = parse(text);
    if (!parts) {
        // Whatever follows a '?' or '#' may be a token: only its presence
        // is told.
        const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[?#]")));
        if (end < 0)
            return TextUtils::leadingCharacters(text, 80);
        return TextUtils::leadingCharacters(text.left(end), 80) + QStringLiteral("?\u2026");
    }
    QString out = parts->host ? *parts->host : QStringLiteral("?");
    out += parts->path;
    const qsizetype items = parts->queryItems().size();
    if (items > 0)
        out += QStringLiteral("?\u2026(") + QString::number(items) + QStringLiteral(" params)");
    return out;
}

QString UrlParts::redactWebAddress(const QString& text)
{
    if (parse(text))
        return redact(text);
    if (const auto url = WebAddress::webUrl(text))
        return redact(url->toString(QUrl::FullyEncoded));
    // When neither reading works, redact() falls back to its prefix form of the raw text.
    return redact(text);
}

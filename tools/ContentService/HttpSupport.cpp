/*
 * Free helpers the server uses to build and check HTTP messages: a Content-Type lookup by file
 * suffix, reason phrases for status lines, HTTP date formatting, checks on header names and
 * values, parsing of a single-range Range field, and mapping a request path onto files below a
 * root directory. The only state kept between calls is the lookup tables, which are built on first
 * use. parseRange relies on a private digit parser that saturates rather than overflowing.
 * resolveUnderRoot works from the canonical forms of both the root and the target, so its
 * containment check sees through symbolic links.
 */
#include "ContentService/HttpSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <limits>
#include <optional>

namespace ContentService {

QByteArray mimeTypeForFile(const QString& fileName)
{
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("json"), "application/json"},
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("htm"), "text/html; charset=utf-8"},
        {QStringLiteral("m3u8"), "application/vnd.apple.mpegurl"},
        {QStringLiteral("ts"), "video/mp2t"},
        {QStringLiteral("mp4"), "video/mp4"},
        {QStringLiteral("m4s"), "video/iso.segment"},
        {QStringLiteral("m4a"), "audio/mp4"},
        {QStringLiteral("aac"), "audio/aac"},
        {QStringLiteral("srt"), "application/x-subrip"},
        {QStringLiteral("vtt"), "text/vtt"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("webp"), "image/webp"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("css"), "text/css"},
        {QStringLiteral("js"), "text/javascript"},
        {QStringLiteral("txt"), "text/plain; charset=utf-8"},
        {QStringLiteral("xml"), "application/xml"},
    };
    // QFileInfo::suffix takes the text after the last dot, and it is lowercased here, so
    // "Clip.MP4" maps to video/mp4; a name with no dot or an unknown suffix gets
    // application/octet-stream.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return types.value(suffix, "application/octet-stream");
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 413:
        return "Content Too Large";
    case 415:
        return "Unsupported Media Type";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    case 505:
        return "HTTP Version Not Supported";
    default:
        // A code not listed still gets a non-empty phrase, so the status line keeps its shape.
        return "Status";
    }
}

QByteArray httpDate(const QDateTime& time)
{
    // The C locale keeps day and month names in English whatever the system locale is, and
    // converting to UTC first makes the literal GMT suffix correct.
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

bool isValidHeaderName(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    // Besides letters and digits, these are the only characters a token may hold; a space, a colon
    // or any byte above 0x7f rejects the name.
    static const QByteArray extra = "!#$%&'*+-.^_`|~";
    for (char c : name) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum && !extra.contains(c))
            return false;
    }
    return true;
}

bool isValidHeaderValue(const QByteArray& value)
{
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        // Tab is the one control byte kept; CR and LF fall below 0x20 and are refused, while bytes
        // from 0x80 up and an empty value pass.
        if ((u < 0x20 && u != '\t') || u == 0x7f)
            return false;
    }
    return true;
}

namespace {

// Decimal digits only; saturates instead of overflowing.
std::optional<qint64> parseDigits(const QByteArray& s)
{
    if (s.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Past this bound another digit could overflow, so the value pins to the maximum and stays
        // there for every later digit; a huge position then lies beyond the end of any body.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            value = std::numeric_limits<qint64>::max();
        else
            value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

ByteRange parseRange(const QByteArray& field, qint64 size)
{
    ByteRange whole;
    const QByteArray spec = field.trimmed();
    const qsizetype equals = spec.indexOf('=');
    // Only the bytes unit is served; a missing '=' or another unit leaves the default Whole.
    if (equals < 0 || spec.left(equals).trimmed().toLower() != "bytes")
        return whole;
    const QByteArray set = spec.mid(equals + 1).trimmed();
    // A list of ranges is answered with the whole body rather than a multipart reply.
    if (set.contains(','))
        return whole;
    const qsizetype dash = set.indexOf('-');
    if (dash < 0)
        return whole;
    const QByteArray firstText = set.left(dash).trimmed();
    const QByteArray lastText = set.mid(dash + 1).trimmed();

    ByteRange range;
    range.kind = ByteRange::Kind::Partial;
    // Suffix form: with size 1000, "bytes=-200" gives 800..999 and "bytes=-5000" is clamped to
    // 0..999; a zero suffix or an empty body cannot be satisfied.
    if (firstText.isEmpty()) {
        const auto suffix = parseDigits(lastText);
        if (!suffix)
            return whole;
        if (*suffix == 0 || size == 0)
            return {ByteRange::Kind::Unsatisfiable, 0, -1};
        range.first = qMax<qint64>(0, size - *suffix);
        range.last = size - 1;
        return range;
    }
    const auto first = parseDigits(firstText);
    if (!first)
        return whole;
    // An open or oversized end is clamped to the last byte: with size 1000, both "bytes=500-" and
    // "bytes=500-99999" give 500..999.
    qint64 last = size - 1;
    if (!lastText.isEmpty()) {
        const auto parsedLast = parseDigits(lastText);
        // A reversed pair such as 9-3 counts as malformed and yields Whole, not Unsatisfiable.
        if (!parsedLast || *parsedLast < *first)
            return whole;
        last = qMin(*parsedLast, size - 1);
    }
    // This check comes after the end is parsed, so a malformed end still yields Whole; with size
    // 1000, "bytes=1000-" is unsatisfiable, as is any start on an empty body.
    if (*first >= size)
        return {ByteRange::Kind::Unsatisfiable, 0, -1};
    range.first = *first;
    range.last = last;
    return range;
}

FileTarget resolveUnderRoot(const QString& root, const QString& decodedPath)
{
    FileTarget missing;
    // Backslashes and NUL are refused outright, so none can act as a separator or end the string
    // early.
    if (root.isEmpty() || decodedPath.contains(QChar(0)) || decodedPath.contains(QLatin1Char('\\')))
        return missing;
    QStringList segments;
    // Empty segments from doubled or trailing slashes are skipped and "." is dropped; ".."
    // anywhere fails the whole lookup instead of being resolved.
    for (const QString& segment : decodedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".."))
            return missing;
        if (segment != QLatin1String("."))
            segments.append(segment);
    }
    // canonicalFilePath is empty when the root does not exist, and that counts as no match.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return missing;
    const QString relative = segments.join(QLatin1Char('/'));
    const QFileInfo info(relative.isEmpty() ? canonicalRoot : canonicalRoot + QLatin1Char('/') + relative);
    if (!info.exists())
        return missing;
    const QString canonical = info.canonicalFilePath();
    // Comparing against the root plus '/' keeps a sibling such as /data/root2 from passing as
    // inside /data/root; the root itself is matched separately.
    const QString rootPrefix
        = canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
    if (canonical != canonicalRoot && !canonical.startsWith(rootPrefix))
        return missing;
    if (info.isDir())
        return {FileTarget::Kind::Directory, canonical, relative};
    // A file that exists but cannot be read is reported as Missing, the same as an absent one.
    if (info.isFile() && info.isReadable())
        return {FileTarget::Kind::File, canonical, relative};
    return missing;
}

}  // namespace ContentService

/*
 * Reads the update feed's JSON body into an UpdateFeedItem, orders dotted version texts, and vets
 * feed addresses for fetching and logging. parseUpdateFeed rejects a body that lacks a version or
 * a web page address. isNewerRelease compares versions first and looks at build numbers only when
 * the versions are equal and both builds are known.
 */
#include "Core/Updates/UpdateFeed.h"

#include "Core/Utilities/WebAddress.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

QString stripPrefix(QString v)
{
    v = v.trimmed();
    if (v.startsWith(u'v') || v.startsWith(u'V'))
        v.remove(0, 1);
    return v;
}

// Only ASCII digits count, so "+3" or " 3" is treated as text. A run of digits too long for 64
// bits fails the conversion and also compares as text.
std::optional<qulonglong> numericPart(const QString& part)
{
    if (part.isEmpty())
        return std::nullopt;
    for (QChar c : part)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qulonglong n = part.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

}  // namespace

int compareVersions(const QString& a, const QString& b)
{
    const QStringList pa = stripPrefix(a).split(u'.');
    const QStringList pb = stripPrefix(b).split(u'.');
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        // A missing part counts as "0": comparing "1.2" with "1.2.0" ends by comparing 0 with 0,
        // so the two are equal.
        const QString x = i < pa.size() ? pa[i] : QStringLiteral("0");
        const QString y = i < pb.size() ? pb[i] : QStringLiteral("0");
        const auto nx = numericPart(x);
        const auto ny = numericPart(y);
        if (nx && ny) {
            if (*nx != *ny)
                return *nx < *ny ? -1 : 1;
            continue;
        }
        // Here exactly one side is a number. For "1.2" against "1.rc", part 1 gives nx=2 and no
        // ny, so the result is -1.
        if (nx != ny)
            return nx ? -1 : 1;  // a number sorts before text
        // Both parts are text here, compared as case-sensitive strings: "beta" sorts before "rc".
        const int c = x.compare(y);
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

bool isNewerRelease(const UpdateFeedItem& item, const QString& currentVersion, const QString& currentBuild)
{
    const int byVersion = compareVersions(item.version, currentVersion);
    if (byVersion != 0)
        return byVersion > 0;
    // With equal versions, a missing build on either side means the release is not newer.
    if (item.build.isEmpty() || currentBuild.isEmpty())
        return false;
    return compareVersions(item.build, currentBuild) > 0;
}

bool isAcceptableFeedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

QString loggableFeedAddress(const QString& address)
{
    const QUrl url(address);
    // An address that QUrl cannot parse, or one without a user name or password, is returned
    // exactly as given.
    if (!url.isValid() || (url.userName().isEmpty() && url.password().isEmpty()))
        return address;
    return url.adjusted(QUrl::RemoveUserInfo).toString();
}

UpdateFeedParse parseUpdateFeed(const QByteArray& body)
{
    UpdateFeedParse out;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        out.error = QStringLiteral("The update feed is not a JSON object.");
        return out;
    }
    const QJsonObject o = doc.object();
    const QJsonValue version = o.value(QLatin1String("version"));
    if (!version.isString() || stripPrefix(version.toString()).isEmpty()) {
        out.error = QStringLiteral("The update feed names no version.");
        return out;
    }
    const QJsonValue page = o.value(QLatin1String("page"));
    // A value that is not a string yields an empty text here; the isString test below rejects it
    // anyway.
    const QUrl pageUrl = WebAddress::parse(page.toString());
    // The page is opened in the user's browser: web addresses only.
    if (!page.isString() || !WebAddress::isWebUrl(pageUrl)) {
        out.error = QStringLiteral("The update feed has no valid download page.");
        return out;
    }
    UpdateFeedItem item;
    item.version = version.toString().trimmed();
    item.page = pageUrl;
    const QJsonValue build = o.value(QLatin1String("build"));
    // A numeric build such as 57 becomes "57", and 57.9 is truncated to "57". A negative number,
    // or any other type, leaves the build empty.
    if (build.isString())
        item.build = build.toString().trimmed();
    else if (build.isDouble() && build.toDouble() >= 0)
        item.build = QString::number(static_cast<qint64>(build.toDouble()));
    // Notes that are missing or not a string become empty.
    item.notes = o.value(QLatin1String("notes")).toString();
    out.item = std::move(item);
    return out;
}

/*
 * Calls the meta-search service for keyword suggestions and result pages. Suggestions use
 * APIClient's entity request. A search instead sends a body carrying language, zone and timestamp,
 * adds headers that name the site as origin and referrer, reads the reply's envelope itself and
 * throws APIError on a bad code or a missing payload.
 */
#include "Core/Repositories/SearchRepository.h"

#include "Core/Networking/APIClient.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Networking/Config.h"

#include <QDateTime>

namespace {
constexpr auto kSuggest = "api/v4/vexorama/metaSearch/android/suggestKeywords";
constexpr auto kSearch = "api/v4/vexorama/metaSearch/search";
constexpr auto kSafariUserAgent
    = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
      "Version/17.4 Safari/605.1.15";
constexpr auto kZelturoSource = "zelturo";
// This is the only envelope code taken as success, and a reply with no code passes too.
constexpr qint64 kLogicSuccess = 100000;

// Trailing slashes are stripped so that appending "/search" never doubles the slash. A base that
// ends in two slashes loses both.
QString siteAddress()
{
    QString base = Config::apiBase();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}
}  // namespace

SearchRepository& SearchRepository::shared()
{
    static SearchRepository repository;
    return repository;
}

QCoro::Task<SearchPrompts> SearchRepository::getSearchPrompts(QString keyword, CancelToken cancel)
{
    jsonc::Json params = {{"keyword", keyword.toStdString()}};
    co_return co_await APIClient::shared().requestEntity<SearchPrompts>(QString::fromLatin1(kSuggest),
                                                                        std::move(params), {}, true, std::move(cancel));
}

QString SearchRepository::systemLanguageCode()
{
    const QString code = SystemLocale::languageCode();
    // An empty code falls back to "en", so the body, header and cookie always carry a language.
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString SearchRepository::encodeQueryComponent(const QString& text)
{
    static const QByteArray kKept = "-._~!$&'()*+,;=:/?@";
    const QByteArray utf8 = text.toUtf8();
    QString out;
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        // The byte is made unsigned so that bytes above 127 compare and print as 0x80–0xFF rather
        // than as negative values.
        const auto c = static_cast<unsigned char>(ch);
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || kKept.contains(static_cast<char>(c))) {
            out.append(QChar(c));
        } else {
            out.append(u'%');
            // For example, "é" is UTF-8 C3 A9 and becomes "%C3%A9", and a space becomes "%20".
            // Single hex digits get a leading zero.
            out.append(QString::number(c, 16).toUpper().rightJustified(2, u'0'));
        }
    }
    return out;
}

QList<SearchResultItem> SearchRepository::dropZelturoItems(const std::optional<QList<SearchResultItem>>& list)
{
    QList<SearchResultItem> kept;
    if (!list)
        return kept;
    // Items with no source are kept. Only those whose source equals kZelturoSource are dropped.
    for (const auto& item : *list)
        if (!item.source || *item.source != QLatin1String(kZelturoSource))
            kept.append(item);
    return kept;
}

QCoro::Task<SearchResults> SearchRepository::getSearchResults(QString keyword, qint64 pageNum, qint64 safe, QString,
                                                              QString, QString, QString, QString, qint64, QString,
                                                              QString, qint64, CancelToken cancel)
{
    const QString language = systemLanguageCode();
    const QString zone = AppInfo::zone();

    // The zone goes lower-cased into the body but unchanged into the header. safe is folded so
    // that any value above zero sends 1, and zero or a negative sends 0.
    jsonc::Json body = {
        {"keyword", keyword.toStdString()},
        {"pageNum", pageNum},
        {"language", language.toStdString()},
        {"zone", zone.toLower().toStdString()},
        {"reqTimeStamp", QDateTime::currentMSecsSinceEpoch()},
        {"webTerminal", 1},
        {"safe", safe > 0 ? 1 : 0},
    };
    const QString site = siteAddress();
    // For example, language "de" and zone "AT" give Accept-Language "de-AT,de;q=0.9" and the
    // cookie "NEXT_LOCALE=de".
    APIClient::Headers headers{
        {QStringLiteral("Accept-Language"), language + u'-' + zone + u',' + language + QStringLiteral(";q=0.9")},
        {QStringLiteral("Origin"), site},
        {QStringLiteral("Referer"), site + QStringLiteral("/search?q=") + encodeQueryComponent(keyword)},
        {QStringLiteral("User-Agent"), QString::fromLatin1(kSafariUserAgent)},
        {QStringLiteral("Cookie"), QStringLiteral("NEXT_LOCALE=") + language},
    };

    // The whole envelope is read here rather than through requestEntity, so that code and msg can
    // be checked locally.
    Entity<SearchResults> entity = co_await APIClient::shared().request<Entity<SearchResults>>(
        QString::fromLatin1(kSearch), std::move(body), std::move(headers), false, std::move(cancel));

    // For example, code 100001 with msg "x" throws "API Logic Error: 100001 - x".
    if (entity.code && *entity.code != kLogicSuccess)
        throw APIError::serverError(QStringLiteral("API Logic Error: ") + QString::number(*entity.code)
                                    + QStringLiteral(" - ") + entity.msg.value_or(QString()));
    if (!entity.data)
        throw APIError::serverError(entity.msg.value_or(QStringLiteral("no data")));
    co_return std::move(*entity.data);
}

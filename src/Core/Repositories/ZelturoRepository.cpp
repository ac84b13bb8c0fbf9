/*
 * Fetches title pages of the Zelturo site, pulls the JSON out of their "__NEXT_DATA__" element and
 * maps it onto the app's media model. fetchNextData awaits the download, parses on a QtConcurrent
 * worker and, when asked, stores the result in m_originalData. constructUrl and
 * constructWebUrlForDubbing build addresses only from that stored page, so they return absent
 * until a recorded fetch has completed. The anonymous-namespace helpers check hosts and encode
 * paths for those addresses.
 */
#include "Core/Repositories/ZelturoRepository.h"

#include "Core/Html/ElementDataText.h"
#include "Core/Networking/APIClient.h"

#include <QFuture>
#include <QLocale>
#include <QSet>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Three known definition codes map to fixed labels. Any other code, and an absent one, reads
// "Auto".
QString definitionLabel(const std::optional<QString>& code)
{
    if (code) {
        if (*code == u"GROOT_SD")
            return QStringLiteral("720P");
        if (*code == u"GROOT_LD")
            return QStringLiteral("540P");
        if (*code == u"GROOT_FD")
            return QStringLiteral("360P");
    }
    return QStringLiteral("Auto");
}

// What a URL path allows as it stands: RFC 3986 pchar and "/".
bool allowedInPath(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return c != 0 && std::string_view("-._~!$&'()*+,;=:@/").find(static_cast<char>(c)) != std::string_view::npos;
}

QString percentEncodePath(const QString& path)
{
    // The table holds upper-case hex digits, indexed by each half of the byte.
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray utf8 = path.toUtf8();
    QString out;
    out.reserve(utf8.size());
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        // Every byte outside the allowed set is escaped, "%" included, so an already escaped "%20"
        // becomes "%2520". "?" and "#" are escaped as well, so the path can never open a query or
        // fragment.
        if (allowedInPath(c)) {
            out += QLatin1Char(static_cast<char>(c));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(kHex[c >> 4]);
            out += QLatin1Char(kHex[c & 0x0F]);
        }
    }
    return out;
}

// "https://" + host + path, or absent when the host is not a plain host name
// with an optional port (as a page names its own site, like location.host),
// e.g. a user, path or query smuggled in by page data, or the parts form no
// valid address.
std::optional<QString> httpsAddress(const QString& host, const QString& path)
{
    QString name = host;
    int port = -1;
    // The last colon may separate a port. For example, "media:8443" splits into the name "media"
    // and port 8443.
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    // A bare IPv6 address has several colons and no port.
    const bool bareIpv6 = host.count(QLatin1Char(':')) > 1 && !host.startsWith(QLatin1Char('['));
    // A bracketed host that ends in "]" has no port, while "[::1]:8080" still splits at its last
    // colon.
    if (colon >= 0 && !bareIpv6 && !host.endsWith(QLatin1Char(']'))) {
        const QString digits = host.mid(colon + 1);
        bool ok = !digits.isEmpty() && digits.size() <= 5;
        for (const QChar c : digits)
            ok = ok && c >= u'0' && c <= u'9';
        // An empty, non-digit or longer-than-five-digit port becomes 0 and is refused, as is
        // anything above 65535. For example, "media:" and "media:70000" both give absent.
        port = ok ? digits.toInt() : 0;
        if (port < 1 || port > 65535)
            return std::nullopt;
        name = host.left(colon);
    }
    // The name alone is checked first in StrictMode, so a name that QUrl does not accept as a host
    // gives absent.
    QUrl probe;
    probe.setScheme(QStringLiteral("https"));
    probe.setHost(name, QUrl::StrictMode);
    if (!probe.isValid() || probe.host().isEmpty())
        return std::nullopt;

    const QString address = QStringLiteral("https://") + host + percentEncodePath(path);
    const QUrl url(address, QUrl::StrictMode);
    // The assembled text is parsed again and must keep the same host, the same port (-1 when none
    // was given) and no user info. This means nothing in the path can shift the parts of the
    // address.
    if (!url.isValid() || url.scheme() != u"https" || url.host() != probe.host() || url.port() != port
        || !url.userInfo().isEmpty())
        return std::nullopt;
    return address;
}

// Carries either the decoded root or the worker's exception back to the coroutine, where the
// exception is rethrown.
struct ParseOutcome {
    std::optional<NextDataRoot> root;
    std::exception_ptr error;
};

}  // namespace

ZelturoRepository& ZelturoRepository::shared()
{
    // The instance is allocated once and never deleted, so it is never destroyed along with the
    // other statics at exit.
    static ZelturoRepository* repository = new ZelturoRepository();
    return *repository;
}

ZelturoRepository::ZelturoRepository(std::optional<QString> displayLocale)
    : m_displayLocale(std::move(displayLocale))
{ }

NextDataRoot ZelturoRepository::parseNextData(const QString& page)
{
    const Html::DataText element = Html::elementDataText(page.toUtf8(), u"__NEXT_DATA__");
    // Each kind of refusal from the HTML reader gets its own server-error message.
    if (!element.isFound()) {
        switch (element.failure()) {
        case Html::Failure::notFound:
            throw APIError::serverError(QStringLiteral("parse error: tag #__NEXT_DATA__ not found"));
        case Html::Failure::tooDeep:
            throw APIError::serverError(QStringLiteral("parse error: page too deeply nested"));
        case Html::Failure::tooComplex:
            throw APIError::serverError(QStringLiteral("parse error: page too complex"));
        case Html::Failure::tooLarge:
            throw APIError::serverError(QStringLiteral("parse error: page too large"));
        }
    }
    const QByteArray& data = element.text();
    // The parser hands out UTF-8; the check keeps the rule should that change.
    if (!QByteArrayView(data).isValidUtf8())
        throw APIError::noData();
    return NextDataRoot::fromJson(data.constData(), data.constData() + data.size());
}

QCoro::Task<NextDataRoot> ZelturoRepository::fetchNextData(QString url, bool needRecord, CancelToken cancel)
{
    // Named task and future: GCC 12 destroys temporaries of a co_await
    // full-expression twice.
    QCoro::Task<QString> fetching = APIClient::shared().fetchHTML(std::move(url), cancel);
    QString page = co_await std::move(fetching);

    // A title page runs to megabytes: parse it off the calling thread.
    QFuture<ParseOutcome> parsing = QtConcurrent::run([page = std::move(page)]() -> ParseOutcome {
        try {
            return {parseNextData(page), nullptr};
        } catch (...) {
            return {std::nullopt, std::current_exception()};
        }
    });
    ParseOutcome outcome = co_await parsing;
    // When there is no error, root is always set, so the dereferences below are valid.
    if (outcome.error)
        std::rethrow_exception(outcome.error);

    // Remembered when the fetch completes, so of two overlapping fetches the
    // later finisher wins.
    if (needRecord && !cancel.isCancelled())
        m_originalData = *outcome.root;
    co_return std::move(*outcome.root);
}

MediaInfo ZelturoRepository::extractMediaInfo(const NextDataRoot& root) const
{
    MediaInfo info;
    // A page without props or pageProps yields a default-constructed MediaInfo.
    if (!root.props || !root.props->pageProps)
        return info;
    const PageProps& page = *root.props->pageProps;

    info.title = page.name;
    info.tags = page.tagNameList;
    info.portraitCoverUrl = page.coverVerticalUrl;
    info.landscapeCoverUrl = page.coverHorizontalUrl;

    if (page.mediaInfoList) {
        QList<DefinitionBean> definitions;
        definitions.reserve(page.mediaInfoList->size());
        for (const RawMediaInfo& media : *page.mediaInfoList)
            definitions.append(DefinitionBean{definitionLabel(media.currentDefinition), media.mediaUrl, false});
        // The first entry supplies the selected URL and label.
        if (!definitions.isEmpty()) {
            info.mediaUrl = definitions.first().mediaUrl;
            info.definition = definitions.first().label;
        }
        info.definitionList = std::move(definitions);
    }

    info.locale = root.locale.value_or(QStringLiteral("en"));
    info.subtitleList = extractSubtitleInfo(page);

    if (page.dubbingList) {
        QList<DubbingBean> dubbings;
        QSet<QString> seen;
        // Dubbings are deduplicated by code, with an absent code counting as "en". For example,
        // "fr", "fr" and absent give "fr" then "en", in page order.
        for (const RawDubbing& raw : *page.dubbingList) {
            const QString code = raw.dubLang.value_or(QStringLiteral("en"));
            if (seen.contains(code))
                continue;
            seen.insert(code);
            // An empty code is kept but labelled "Unknown" instead of being looked up in ICU.
            const QString label = code.isEmpty() ? QStringLiteral("Unknown") : languageDisplayName(code);
            dubbings.append(DubbingBean{label, code, false});
        }
        info.dubbingList = std::move(dubbings);

        // The page's own audio: absent matches absent only.
        for (const RawDubbing& raw : *page.dubbingList) {
            // The first dubbing whose websiteParam equals the page's own sets the current audio
            // code, with the same "en" default.
            if (raw.websiteParam == page.websiteParam) {
                info.dubbing = raw.dubLang.value_or(QStringLiteral("en"));
                break;
            }
        }
    }
    return info;
}

QList<SubtitleBean> ZelturoRepository::extractSubtitleInfo(const PageProps& pageProps)
{
    if (!pageProps.episodeVo || pageProps.episodeVo->isEmpty() || !pageProps.category)
        return {};

    const RawEpisode* episode = nullptr;
    // Category 0 takes the first episode, and category 1 takes the one whose seriesNo equals
    // currentEpisodeNumber. Any other category yields no subtitles.
    if (*pageProps.category == 0) {
        episode = &pageProps.episodeVo->first();
    } else if (*pageProps.category == 1) {
        // Absent matches absent only.
        for (const RawEpisode& e : *pageProps.episodeVo) {
            if (e.seriesNo == pageProps.currentEpisodeNumber) {
                episode = &e;
                break;
            }
        }
    }
    if (!episode || !episode->subtitlingList)
        return {};

    QList<SubtitleBean> subtitles;
    subtitles.reserve(episode->subtitlingList->size());
    for (const RawSubtitle& s : *episode->subtitlingList)
        subtitles.append(SubtitleBean{s.language, s.languageAbbr, s.subtitlingUrl});
    return subtitles;
}

QString ZelturoRepository::languageDisplayName(const QString& code) const
{
    // The process's locale, not the interface language the user picked.
    const QString displayName = m_displayLocale ? *m_displayLocale : QLocale::system().bcp47Name();
    UErrorCode status = U_ZERO_ERROR;
    // A display tag that fails to parse or comes out bogus falls back to ICU's default locale.
    icu::Locale display = icu::Locale::forLanguageTag(displayName.toStdString(), status);
    if (U_FAILURE(status) || display.isBogus())
        display = icu::Locale::getDefault();

    const std::string codeText = code.toStdString();
    const icu::Locale language(codeText.c_str());
    // A code that ICU cannot read as a language, or one with an empty language subtag, is returned
    // unchanged.
    if (language.isBogus() || *language.getLanguage() == '\0')
        return code;
    icu::UnicodeString name;
    // For example, code "fr" shown in an "en" locale yields "French".
    language.getDisplayLanguage(display, name);
    std::string utf8;
    name.toUTF8String(utf8);
    const QString result = QString::fromStdString(utf8);
    // Without a name ICU echoes the language subtag.
    if (result.isEmpty() || result.compare(QLatin1String(language.getLanguage()), Qt::CaseInsensitive) == 0)
        return code;
    return result;
}

std::optional<QString> ZelturoRepository::constructUrl(const QString& websiteParam) const
{
    if (!m_originalData || !m_originalData->props || !m_originalData->props->pageProps)
        return std::nullopt;
    const PageProps& page = *m_originalData->props->pageProps;
    if (!page.host || page.host->isEmpty())
        return std::nullopt;

    const QString locale = m_originalData->locale.value_or(QStringLiteral("en"));
    // Category 1 gives "drama". Category 0, any other value and an absent category give "movie".
    const QString kind = page.category && *page.category == 1 ? QStringLiteral("drama") : QStringLiteral("movie");
    // For example, locale "en", category 1 and websiteParam "abc" give the path
    // "/en/detail/drama/abc", which is appended after the page's host.
    return httpsAddress(
        *page.host, QLatin1Char('/') + locale + QStringLiteral("/detail/") + kind + QLatin1Char('/') + websiteParam);
}

std::optional<QString> ZelturoRepository::constructWebUrlForDubbing(const std::optional<QString>& langCode) const
{
    if (!m_originalData || !m_originalData->props || !m_originalData->props->pageProps
        || !m_originalData->props->pageProps->dubbingList)
        return std::nullopt;

    // The first matching dubbing decides the result. If it has no websiteParam the result is
    // absent, and later entries are not tried.
    for (const RawDubbing& dubbing : *m_originalData->props->pageProps->dubbingList) {
        // A dubbing without a code is the "en" one; a coded one never matches
        // an absent code.
        const bool matches
            = dubbing.dubLang ? (langCode && *langCode == *dubbing.dubLang) : (!langCode || *langCode == u"en");
        if (!matches)
            continue;
        if (!dubbing.websiteParam)
            return std::nullopt;
        return constructUrl(*dubbing.websiteParam);
    }
    return std::nullopt;
}

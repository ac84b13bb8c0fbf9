/*
 * Decodes meta-search pages with their nested records, and sorts each hit into a kind. The nested
 * records decode with `optional`. `SearchResultItem::decode` instead reads every field with
 * `lenient`, so a bad value costs only that field. `SearchResults` collects the items strictly, so
 * an element that is not an object fails the whole page. `id()` and the two predicates read the
 * decoded fields after decoding.
 */
#include "Core/Models/SearchResultItem.h"

#include "Core/Models/RecordSupport.h"

namespace {
// The exact source value that marks a hit of the scraped site. `QString` equality is
// case-sensitive, so a source in another case counts as another site.
const QString kScrapedSiteSource = QStringLiteral("zelturo");
// The `type` value that both predicates require. A hit of any other type is neither playable media
// nor a media-style web page.
constexpr std::int64_t kMediaType = 3;
}  // namespace

// `PlaybackInfo` and `MediaInfoItem` hold the same three keys in a different order. Each hash
// follows its own struct's field order.
PlaybackInfo PlaybackInfo::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    PlaybackInfo p;
    p.url = r.optional<QString>("url");
    p.quality = r.optional<QString>("quality");
    p.format = r.optional<QString>("format");
    return p;
}

size_t qHash(const PlaybackInfo& p, size_t seed)
{
    return models::Hasher(seed).add(p.url).add(p.quality).add(p.format).result();
}

MediaInfoItem MediaInfoItem::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    MediaInfoItem m;
    m.quality = r.optional<QString>("quality");
    m.url = r.optional<QString>("url");
    m.format = r.optional<QString>("format");
    return m;
}

size_t qHash(const MediaInfoItem& m, size_t seed)
{
    return models::Hasher(seed).add(m.quality).add(m.url).add(m.format).result();
}

TranslationInfo TranslationInfo::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    TranslationInfo t;
    t.language = r.optional<QString>("language");
    t.title = r.optional<QString>("title");
    return t;
}

size_t qHash(const TranslationInfo& t, size_t seed)
{
    return models::Hasher(seed).add(t.language).add(t.title).result();
}

// `id` is read as text and `seriesNo` and `seasonNumber` as integers. A number sent for `id`, or
// text sent for either integer, fails this record.
SeasonDetail SeasonDetail::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    SeasonDetail s;
    s.id = r.optional<QString>("id");
    s.seriesNo = r.optional<std::int64_t>("seriesNo");
    s.name = r.optional<QString>("name");
    s.seasonNumber = r.optional<std::int64_t>("seasonNumber");
    s.year = r.optional<QString>("year");
    return s;
}

size_t qHash(const SeasonDetail& s, size_t seed)
{
    return models::Hasher(seed).add(s.id).add(s.seriesNo).add(s.name).add(s.seasonNumber).add(s.year).result();
}

// For example, with `itemId` "42" and a `webUrl` that hashes to -123, the result is "42--123",
// since a negative hash adds its own minus sign. An empty `itemId` gives "-" followed by the hash.
QString SearchResultItem::id() const
{
    return itemId + QLatin1Char('-') + QString::number(models::runStableTextHash(webUrl));
}

// Comparing an absent optional with a value is false, so a hit with no `type` or no `source` is
// never playable.
bool SearchResultItem::isPlayableMedia() const
{
    return type == kMediaType && source == kScrapedSiteSource;
}

bool SearchResultItem::isMediaStyleWebpage() const
{
    // An absent `source` compares unequal, so a media-type hit with no source counts as a web
    // page. For any hit of the media type, exactly one of the two predicates holds.
    return type == kMediaType && source != kScrapedSiteSource;
}

SearchResultItem SearchResultItem::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    SearchResultItem it;
    // The shown text fields default to empty strings, so a missing or wrongly typed value cannot
    // be told apart from an empty one. `itemId` and `webUrl` both feed `id()`.
    it.itemId = r.lenient<QString>("id", QString());
    it.webUrl = r.lenient<QString>("webUrl", QString());
    it.title = r.lenient<QString>("title", QString());
    // Without a default, a missing or wrongly typed value leaves the field absent.
    it.tags = r.lenient<QList<QString>>("tags");
    it.desc = r.lenient<QString>("desc", QString());
    it.year = r.lenient<QString>("year");
    it.titleLanguage = r.lenient<QString>("titleLanguage");
    it.thumbnail = r.lenient<QString>("thumbnail");
    it.engine = r.lenient<QString>("engine");
    it.category = r.lenient<QString>("category");
    it.type = r.lenient<std::int64_t>("type");
    it.source = r.lenient<QString>("source");
    it.mediaType = r.lenient<QString>("mediaType");
    it.playbackList = r.lenient<QList<PlaybackInfo>>("playbackList");
    it.coverVerticalUrl = r.lenient<QString>("coverVerticalUrl");
    it.coverHorizontalUrl = r.lenient<QString>("coverHorizontalUrl");
    it.mediaInfoList = r.lenient<QList<MediaInfoItem>>("mediaInfoList");
    it.translations = r.lenient<QList<TranslationInfo>>("translations");
    it.domainValue = r.lenient<QString>("domainValue");
    it.episodeTotal = r.lenient<std::int64_t>("episodeTotal");
    it.seasonNo = r.lenient<std::int64_t>("seasonNo");
    it.episodeList = r.lenient<QList<EpisodeItem>>("episodeList");
    it.seasonDetailList = r.lenient<QList<SeasonDetail>>("seasonDetailList");
    it.miniSeries = r.lenient<bool>("miniSeries");
    it.imdbId = r.lenient<QString>("imdbId");
    it.blur = r.lenient<std::int64_t>("blur");
    it.tmdbId = r.lenient<std::int64_t>("tmdbId");
    return it;
}

// Hashes all 27 fields in declaration order with the given seed, so equal items hash equally.
// Unlike `id()`, it uses no per-run text hash.
size_t qHash(const SearchResultItem& it, size_t seed)
{
    return models::Hasher(seed)
        .add(it.itemId)
        .add(it.webUrl)
        .add(it.title)
        .add(it.tags)
        .add(it.desc)
        .add(it.year)
        .add(it.titleLanguage)
        .add(it.thumbnail)
        .add(it.engine)
        .add(it.category)
        .add(it.type)
        .add(it.source)
        .add(it.mediaType)
        .add(it.playbackList)
        .add(it.coverVerticalUrl)
        .add(it.coverHorizontalUrl)
        .add(it.mediaInfoList)
        .add(it.translations)
        .add(it.domainValue)
        .add(it.episodeTotal)
        .add(it.seasonNo)
        .add(it.episodeList)
        .add(it.seasonDetailList)
        .add(it.miniSeries)
        .add(it.imdbId)
        .add(it.blur)
        .add(it.tmdbId)
        .result();
}

// Only the element list and two page counters are read. A missing "list" leaves `list` absent, so
// callers must treat absent and empty alike.
SearchResults SearchResults::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    SearchResults s;
    s.list = r.optional<QList<SearchResultItem>>("list");
    s.totalPage = r.optional<std::int64_t>("totalPage");
    s.querySafeHit = r.optional<std::int64_t>("querySafeHit");
    return s;
}

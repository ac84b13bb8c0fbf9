#pragma once

#include "Core/Models/EpisodeItem.h"
#include "Core/Models/JsonCoding.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

struct PlaybackInfo {
    std::optional<QString> url;
    std::optional<QString> quality;
    std::optional<QString> format;

    bool operator==(const PlaybackInfo&) const = default;
    static PlaybackInfo decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const PlaybackInfo& p, size_t seed = 0);

struct MediaInfoItem {
    std::optional<QString> quality;
    std::optional<QString> url;
    std::optional<QString> format;

    bool operator==(const MediaInfoItem&) const = default;
    static MediaInfoItem decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const MediaInfoItem& m, size_t seed = 0);

struct TranslationInfo {
    std::optional<QString> language;
    std::optional<QString> title;

    bool operator==(const TranslationInfo&) const = default;
    static TranslationInfo decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const TranslationInfo& t, size_t seed = 0);

struct SeasonDetail {
    std::optional<QString> id;  // stored as sent, not a computed identity
    std::optional<std::int64_t> seriesNo;
    std::optional<QString> name;
    std::optional<std::int64_t> seasonNumber;
    std::optional<QString> year;

    bool operator==(const SeasonDetail&) const = default;
    static SeasonDetail decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const SeasonDetail& s, size_t seed = 0);

// One hit of the meta-search. Decodes leniently field by field: a field that
// is missing, null or of the wrong type takes its default and never costs the
// item; a nested list that fails is absent as a whole.
struct SearchResultItem {
    QString itemId;  // JSON "id"
    QString webUrl;
    QString title;
    std::optional<QList<QString>> tags;
    QString desc;
    std::optional<QString> year;
    std::optional<QString> titleLanguage;
    std::optional<QString> thumbnail;
    std::optional<QString> engine;
    std::optional<QString> category;
    std::optional<std::int64_t> type;
    std::optional<QString> source;
    std::optional<QString> mediaType;
    std::optional<QList<PlaybackInfo>> playbackList;
    std::optional<QString> coverVerticalUrl;
    std::optional<QString> coverHorizontalUrl;
    std::optional<QList<MediaInfoItem>> mediaInfoList;
    std::optional<QList<TranslationInfo>> translations;
    std::optional<QString> domainValue;
    std::optional<std::int64_t> episodeTotal;
    std::optional<std::int64_t> seasonNo;
    std::optional<QList<EpisodeItem>> episodeList;
    std::optional<QList<SeasonDetail>> seasonDetailList;
    std::optional<bool> miniSeries;
    std::optional<QString> imdbId;
    std::optional<std::int64_t> blur;
    std::optional<std::int64_t> tmdbId;

    // `itemId` + "-" + a per-run hash of `webUrl` in signed decimal.
    QString id() const;
    // A media hit of the scraped site, played by the title player.
    bool isPlayableMedia() const;
    // A media hit of any other site, opened as a web page.
    bool isMediaStyleWebpage() const;

    bool operator==(const SearchResultItem&) const = default;

    // Fails only when the value is not a JSON object.
    static SearchResultItem decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const SearchResultItem& item, size_t seed = 0);

// One page of the meta-search. Strict: a result element that is not an
// object, or a page field of the wrong type, fails the page.
struct SearchResults {
    std::optional<QList<SearchResultItem>> list;
    std::optional<std::int64_t> totalPage;
    std::optional<std::int64_t> querySafeHit;

    static SearchResults decode(jsonc::Value v, const std::string& path);
};

#pragma once

// The JSON document in a Zelturo title page's "__NEXT_DATA__" element. Only
// what the player uses is modelled. Decoding is strict: a missing key or null
// leaves a field absent, unknown keys are ignored, and one value of the wrong
// type anywhere in the modelled part fails the whole page.

#include "Core/Models/JsonCoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

struct RawSubtitle {
    std::optional<QString> language;
    std::optional<QString> languageAbbr;
    std::optional<QString> subtitlingUrl;

    bool operator==(const RawSubtitle&) const = default;
    static RawSubtitle decode(jsonc::Value v, const std::string& path);
};

struct RawEpisode {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> seriesNo;  // the episode's number within its season
    std::optional<QString> name;
    std::optional<QList<RawSubtitle>> subtitlingList;

    bool operator==(const RawEpisode&) const = default;
    static RawEpisode decode(jsonc::Value v, const std::string& path);
};

struct RawDubbing {
    std::optional<std::int64_t> id;
    std::optional<QString> name;
    std::optional<QString> dubLang;  // absent counts as "en"
    std::optional<std::int64_t> dubMode;
    std::optional<QString> websiteParam;  // last path segment of the dubbing's page

    bool operator==(const RawDubbing&) const = default;
    static RawDubbing decode(jsonc::Value v, const std::string& path);
};

struct RawMediaInfo {
    std::optional<QString> currentDefinition;  // e.g. "GROOT_SD"
    std::optional<QString> mediaUrl;

    bool operator==(const RawMediaInfo&) const = default;
    static RawMediaInfo decode(jsonc::Value v, const std::string& path);
};

struct RawSeason {
    std::optional<std::int64_t> seriesNo;
    std::optional<QString> name;
    std::optional<QString> websiteParam;

    bool operator==(const RawSeason&) const = default;
    static RawSeason decode(jsonc::Value v, const std::string& path);
};

// One title page.
struct PageProps {
    std::optional<std::int64_t> category;  // 1: series ("drama"); anything else: single title ("movie")
    std::optional<QString> name;
    std::optional<QList<QString>> tagNameList;
    std::optional<QString> websiteParam;  // last path segment of this page's own address
    std::optional<QString> coverVerticalUrl;
    std::optional<QString> coverHorizontalUrl;
    std::optional<std::int64_t> seriesNo;  // this page's season
    std::optional<QList<RawEpisode>> episodeVo;
    std::optional<QList<RawDubbing>> dubbingList;
    std::optional<QList<RawMediaInfo>> mediaInfoList;
    std::optional<std::int64_t> currentEpisodeNumber;
    std::optional<QList<RawSeason>> seasons;
    std::optional<QString> seasonText;
    std::optional<QString> host;  // the site's host name, for addresses of other pages

    bool operator==(const PageProps&) const = default;
    static PageProps decode(jsonc::Value v, const std::string& path);
};

struct NextDataProps {
    std::optional<PageProps> pageProps;

    bool operator==(const NextDataProps&) const = default;
    static NextDataProps decode(jsonc::Value v, const std::string& path);
};

struct NextDataRoot {
    std::optional<NextDataProps> props;
    std::optional<QString> locale;  // language segment of the site's addresses; absent counts as "en"

    bool operator==(const NextDataRoot&) const = default;
    static NextDataRoot decode(jsonc::Value v, const std::string& path);

    // Parses and decodes the UTF-8 text of the document; throws
    // jsonc::DecodingError naming the failing key path.
    static NextDataRoot fromJson(const char* begin, const char* end);
    static NextDataRoot fromJson(const QByteArray& utf8)
    {
        return fromJson(utf8.constData(), utf8.constData() + utf8.size());
    }
};

/*
 * Decodes the title page's embedded document from the root down. `fromJson` parses the text as a
 * `NextDataRoot`. Each `decode` opens a `jsonc::ObjectReader` on its value, reads its own keys and
 * reaches nested records, such as props, pageProps, episodeVo and subtitlingList, through their
 * types. Every key is read with `optional`, so a page may lack any of them without failing.
 */
#include "Core/Models/NextDataRoot.h"

RawSubtitle RawSubtitle::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    RawSubtitle s;
    s.language = r.optional<QString>("language");
    s.languageAbbr = r.optional<QString>("languageAbbr");
    s.subtitlingUrl = r.optional<QString>("subtitlingUrl");
    return s;
}

// The same key "seriesNo" is the episode's number here but the season's number in `RawSeason` and
// `PageProps`. Do not merge the two readings.
RawEpisode RawEpisode::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    RawEpisode e;
    e.id = r.optional<std::int64_t>("id");
    e.seriesNo = r.optional<std::int64_t>("seriesNo");
    e.name = r.optional<QString>("name");
    e.subtitlingList = r.optional<QList<RawSubtitle>>("subtitlingList");
    return e;
}

// Values are kept as sent. The "en" default for a missing `dubLang` is not applied here, so
// readers of this record still see it as absent.
RawDubbing RawDubbing::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    RawDubbing d;
    d.id = r.optional<std::int64_t>("id");
    d.name = r.optional<QString>("name");
    d.dubLang = r.optional<QString>("dubLang");
    d.dubMode = r.optional<std::int64_t>("dubMode");
    d.websiteParam = r.optional<QString>("websiteParam");
    return d;
}

// Both fields stay as the page sends them. Nothing here turns the definition code into a display
// label.
RawMediaInfo RawMediaInfo::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    RawMediaInfo m;
    m.currentDefinition = r.optional<QString>("currentDefinition");
    m.mediaUrl = r.optional<QString>("mediaUrl");
    return m;
}

RawSeason RawSeason::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    RawSeason s;
    s.seriesNo = r.optional<std::int64_t>("seriesNo");
    s.name = r.optional<QString>("name");
    s.websiteParam = r.optional<QString>("websiteParam");
    return s;
}

// Key names match the field names one for one, so renaming a field here means changing its key
// string as well. `category` stays a bare integer, and the series or single-title split is left to
// whoever reads it.
PageProps PageProps::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    PageProps p;
    p.category = r.optional<std::int64_t>("category");
    p.name = r.optional<QString>("name");
    p.tagNameList = r.optional<QList<QString>>("tagNameList");
    p.websiteParam = r.optional<QString>("websiteParam");
    p.coverVerticalUrl = r.optional<QString>("coverVerticalUrl");
    p.coverHorizontalUrl = r.optional<QString>("coverHorizontalUrl");
    p.seriesNo = r.optional<std::int64_t>("seriesNo");
    p.episodeVo = r.optional<QList<RawEpisode>>("episodeVo");
    p.dubbingList = r.optional<QList<RawDubbing>>("dubbingList");
    p.mediaInfoList = r.optional<QList<RawMediaInfo>>("mediaInfoList");
    p.currentEpisodeNumber = r.optional<std::int64_t>("currentEpisodeNumber");
    p.seasons = r.optional<QList<RawSeason>>("seasons");
    p.seasonText = r.optional<QString>("seasonText");
    p.host = r.optional<QString>("host");
    return p;
}

NextDataProps NextDataProps::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    NextDataProps p;
    p.pageProps = r.optional<PageProps>("pageProps");
    return p;
}

// `locale` is left absent when missing. The "en" default is not applied at this level.
NextDataRoot NextDataRoot::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    NextDataRoot root;
    root.props = r.optional<NextDataProps>("props");
    root.locale = r.optional<QString>("locale");
    return root;
}

// Reads only the range from `begin` up to `end`, so the text needs no terminating null. The
// `QByteArray` overload passes its data pointer and size.
NextDataRoot NextDataRoot::fromJson(const char* begin, const char* end)
{
    return jsonc::decodeText<NextDataRoot>(begin, end);
}

/*
 * Decodes the home feed's channels, feed items and football matches from JSON objects, and hashes
 * them. Each qHash feeds every field into models::Hasher in declaration order, the same fields the
 * defaulted operator== compares, so equal values hash equally. A field added to one of these
 * structs belongs in both its decode and its qHash.
 */
#include "Core/Models/ChannelBean.h"

#include "Core/Models/RecordSupport.h"

QString SpotBean::id() const
{
    // Example: channelCode "movie" and spotId 42 give "movie-42"; both absent give "-". Different
    // items can share an id, for example two with no spotId in one channel.
    QString out = channelCode.value_or(QString());
    out += QLatin1Char('-');
    if (spotId)
        out += QString::number(*spotId);
    return out;
}

SpotBean SpotBean::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    SpotBean s;
    // Every item field is read as optional; only the match below has a required field.
    s.channelCode = r.optional<QString>("channelCode");
    s.spotId = r.optional<std::int64_t>("spotId");
    s.title = r.optional<QString>("title");
    s.desc = r.optional<QString>("desc");
    s.image = r.optional<QString>("image");
    s.year = r.optional<QString>("year");
    s.genres = r.optional<QList<QString>>("genres");
    s.videoType = r.optional<QString>("videoType");
    s.tmdbId = r.optional<std::int64_t>("tmdbId");
    s.matchSource = r.optional<QString>("matchSource");
    s.matchMediaId = r.optional<QString>("matchMediaId");
    return s;
}

size_t qHash(const SpotBean& s, size_t seed)
{
    // Optional fields go in as optionals, so an absent field and a present empty one can hash
    // apart, matching operator== which tells them apart too.
    return models::Hasher(seed)
        .add(s.channelCode)
        .add(s.spotId)
        .add(s.title)
        .add(s.desc)
        .add(s.image)
        .add(s.year)
        .add(s.genres)
        .add(s.videoType)
        .add(s.tmdbId)
        .add(s.matchSource)
        .add(s.matchMediaId)
        .result();
}

WorldCupBean WorldCupBean::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    WorldCupBean m;
    // The only required field of a match, and the value id() returns.
    m.matchNo = r.required<std::int64_t>("matchNo");
    m.status = r.optional<QString>("status");
    m.stage = r.optional<QString>("stage");
    m.kickoffTimestamp = r.optional<std::int64_t>("kickoffTimestamp");
    m.searchKeyword = r.optional<QString>("searchKeyword");
    m.homeTeamName = r.optional<QString>("homeTeamName");
    m.homeTeamFlag = r.optional<QString>("homeTeamFlag");
    m.awayTeamName = r.optional<QString>("awayTeamName");
    m.awayTeamFlag = r.optional<QString>("awayTeamFlag");
    m.homeScore = r.optional<std::int64_t>("homeScore");
    m.awayScore = r.optional<std::int64_t>("awayScore");
    return m;
}

size_t qHash(const WorldCupBean& m, size_t seed)
{
    return models::Hasher(seed)
        .add(m.matchNo)
        .add(m.status)
        .add(m.stage)
        .add(m.kickoffTimestamp)
        .add(m.searchKeyword)
        .add(m.homeTeamName)
        .add(m.homeTeamFlag)
        .add(m.awayTeamName)
        .add(m.awayTeamFlag)
        .add(m.homeScore)
        .add(m.awayScore)
        .result();
}

ChannelBean ChannelBean::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    ChannelBean c;
    c.channelCode = r.optional<QString>("channelCode");
    // A channel can carry items, matches, both or neither.
    c.list = r.optional<QList<SpotBean>>("list");
    c.worldCupList = r.optional<QList<WorldCupBean>>("worldCupList");
    return c;
}

size_t qHash(const ChannelBean& c, size_t seed)
{
    // The nested lists are hashed element by element through the element qHash functions above.
    return models::Hasher(seed).add(c.channelCode).add(c.list).add(c.worldCupList).result();
}

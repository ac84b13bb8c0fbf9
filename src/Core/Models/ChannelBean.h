#pragma once

#include "Core/Models/JsonCoding.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// One feed item of a channel: one card of the home grid.
struct SpotBean {
    std::optional<QString> channelCode;
    std::optional<std::int64_t> spotId;
    std::optional<QString> title;
    std::optional<QString> desc;
    std::optional<QString> image;
    std::optional<QString> year;
    std::optional<QList<QString>> genres;
    std::optional<QString> videoType;
    std::optional<std::int64_t> tmdbId;
    std::optional<QString> matchSource;
    std::optional<QString> matchMediaId;

    // "<channelCode>-<spotId>", each part empty when absent; not unique.
    QString id() const;

    bool operator==(const SpotBean&) const = default;

    static SpotBean decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const SpotBean& spot, size_t seed = 0);

// One football match of a channel.
struct WorldCupBean {
    std::int64_t matchNo = 0;  // required
    std::optional<QString> status;
    std::optional<QString> stage;
    std::optional<std::int64_t> kickoffTimestamp;
    std::optional<QString> searchKeyword;
    std::optional<QString> homeTeamName;
    std::optional<QString> homeTeamFlag;
    std::optional<QString> awayTeamName;
    std::optional<QString> awayTeamFlag;
    std::optional<std::int64_t> homeScore;
    std::optional<std::int64_t> awayScore;

    std::int64_t id() const { return matchNo; }

    bool operator==(const WorldCupBean&) const = default;

    static WorldCupBean decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const WorldCupBean& match, size_t seed = 0);

// One channel (home page tab) with one page of its items. Strict: one
// malformed item or match fails the channel.
struct ChannelBean {
    std::optional<QString> channelCode;
    std::optional<QList<SpotBean>> list;
    std::optional<QList<WorldCupBean>> worldCupList;

    bool operator==(const ChannelBean&) const = default;

    static ChannelBean decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const ChannelBean& channel, size_t seed = 0);

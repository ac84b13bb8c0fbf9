#pragma once

// A playable title of the Zelturo site once its page is decoded, and the
// choices the title player lists for it. Built in memory only.

#include "Core/Models/EpisodeItem.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// One resolution.
struct DefinitionBean {
    std::optional<QString> label;  // "720P", "540P", "360P" or "Auto" when built from a page
    std::optional<QString> mediaUrl;
    bool isSelected = false;

    // `mediaUrl`, else `label`, else a new UUID at every read.
    QString id() const;

    bool operator==(const DefinitionBean&) const = default;
};
size_t qHash(const DefinitionBean& b, size_t seed = 0);

// One subtitle track.
struct SubtitleBean {
    std::optional<QString> label;
    std::optional<QString> langCode;  // the player remembers and matches tracks by it
    std::optional<QString> subtitleUrl;

    // `langCode`, else `label`, else a new UUID at every read.
    QString id() const;

    bool operator==(const SubtitleBean&) const = default;
};
size_t qHash(const SubtitleBean& b, size_t seed = 0);

// One audio language.
struct DubbingBean {
    std::optional<QString> label;
    std::optional<QString> langCode;
    bool isSelected = false;

    // `langCode`, else `label`, else a new UUID at every read.
    QString id() const;

    bool operator==(const DubbingBean&) const = default;
};
size_t qHash(const DubbingBean& b, size_t seed = 0);

// One season of a series.
struct SeasonBean {
    std::int64_t seasonIndex = 0;
    std::optional<QString> seasonName;
    std::optional<QString> websiteParam;  // last path segment of the season's page
    std::optional<QList<EpisodeItem>> episodeList;

    std::int64_t id() const { return seasonIndex; }

    bool operator==(const SeasonBean&) const = default;
};
size_t qHash(const SeasonBean& b, size_t seed = 0);

// One playable title with its choices. No equality: the player replaces it
// whole.
struct MediaInfo {
    std::optional<QString> title;
    std::optional<QList<QString>> tags;
    std::optional<QString> portraitCoverUrl;
    std::optional<QString> landscapeCoverUrl;
    std::optional<QString> mediaUrl;  // of the default definition, the first of definitionList
    std::optional<QString> definition;  // label of the default definition
    std::optional<QList<DefinitionBean>> definitionList;
    QString locale = QStringLiteral("en");
    std::optional<QList<SubtitleBean>> subtitleList;
    std::optional<QList<DubbingBean>> dubbingList;
    std::optional<QString> dubbing;  // language code of the audio the page itself plays
};

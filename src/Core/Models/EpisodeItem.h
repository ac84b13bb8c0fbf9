#pragma once

#include "Core/Models/JsonCoding.h"

#include <QString>

#include <cstdint>
#include <optional>

// One episode of a search hit or of a season. Decodes leniently: a bad field
// takes its default and never costs the episode.
struct EpisodeItem {
    std::int64_t episodeIndex = 0;  // JSON "episodeNo"
    std::optional<QString> episodeId;
    std::optional<QString> episodeTitle;
    std::optional<QString> websiteParam;

    std::int64_t id() const { return episodeIndex; }

    bool operator==(const EpisodeItem&) const = default;

    // Fails only when the value is not a JSON object.
    static EpisodeItem decode(jsonc::Value v, const std::string& path);
};
size_t qHash(const EpisodeItem& e, size_t seed = 0);

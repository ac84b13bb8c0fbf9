#pragma once

#include "Core/Models/JsonCoding.h"

#include <QString>

// The one stored record of the last played title; positions and times in
// milliseconds.
struct PlaybackRecord {
    QString mediaSource;
    QString webUrl;
    QString videoTitle;
    QString videoType;
    QString videoUrl;
    std::int64_t seasonIndex = 0;
    std::int64_t episodeIndex = 0;
    std::int64_t currentPosition = 0;
    std::int64_t totalDuration = 0;
    QString verticalPosterUrl;
    bool isShortsType = false;
    std::int64_t timestamp = 0;

    bool operator==(const PlaybackRecord&) const = default;

    static PlaybackRecord decode(jsonc::Value v, const std::string& path);
    jsonc::Json encode() const;
};

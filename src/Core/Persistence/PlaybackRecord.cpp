/*
 * Converts a PlaybackRecord to and from a JSON object field by field, using the same twelve keys
 * in both directions.
 */
#include "Core/Persistence/PlaybackRecord.h"

PlaybackRecord PlaybackRecord::decode(jsonc::Value v, const std::string& path)
{
    // `path` is passed to the reader, and each of the twelve keys is read with required() rather
    // than left at the struct's default.
    jsonc::ObjectReader r(v, path);
    PlaybackRecord p;
    p.mediaSource = r.required<QString>("mediaSource");
    p.webUrl = r.required<QString>("webUrl");
    p.videoTitle = r.required<QString>("videoTitle");
    p.videoType = r.required<QString>("videoType");
    p.videoUrl = r.required<QString>("videoUrl");
    p.seasonIndex = r.required<std::int64_t>("seasonIndex");
    p.episodeIndex = r.required<std::int64_t>("episodeIndex");
    p.currentPosition = r.required<std::int64_t>("currentPosition");
    p.totalDuration = r.required<std::int64_t>("totalDuration");
    p.verticalPosterUrl = r.required<QString>("verticalPosterUrl");
    p.isShortsType = r.required<bool>("isShortsType");
    p.timestamp = r.required<std::int64_t>("timestamp");
    return p;
}

// Key names here must match decode() exactly, or records written by one cannot be read by the
// other.
jsonc::Json PlaybackRecord::encode() const
{
    return jsonc::ObjectWriter()
        .set("mediaSource", mediaSource)
        .set("webUrl", webUrl)
        .set("videoTitle", videoTitle)
        .set("videoType", videoType)
        .set("videoUrl", videoUrl)
        .set("seasonIndex", seasonIndex)
        .set("episodeIndex", episodeIndex)
        .set("currentPosition", currentPosition)
        .set("totalDuration", totalDuration)
        .set("verticalPosterUrl", verticalPosterUrl)
        .set("isShortsType", isShortsType)
        .set("timestamp", timestamp)
        .take();
}

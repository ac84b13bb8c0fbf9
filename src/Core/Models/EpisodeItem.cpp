/*
 * Decodes one episode leniently and hashes it over the same four fields that operator== compares.
 */
#include "Core/Models/EpisodeItem.h"

#include "Core/Models/RecordSupport.h"

EpisodeItem EpisodeItem::decode(jsonc::Value v, const std::string& path)
{
    jsonc::ObjectReader r(v, path);
    EpisodeItem e;
    // The number comes from "episodeNo" only; an "episodeIndex" key is ignored.
    e.episodeIndex = r.lenient<std::int64_t>("episodeNo", 0);
    e.episodeId = r.lenient<QString>("episodeId");
    e.episodeTitle = r.lenient<QString>("episodeTitle");
    e.websiteParam = r.lenient<QString>("websiteParam");
    return e;
}

size_t qHash(const EpisodeItem& e, size_t seed)
{
    // Order follows the struct's fields; a new field belongs here as well.
    return models::Hasher(seed).add(e.episodeIndex).add(e.episodeId).add(e.episodeTitle).add(e.websiteParam).result();
}

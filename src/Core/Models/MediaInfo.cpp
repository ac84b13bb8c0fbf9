/*
 * Gives the title player's choice records their identities and hashes. Each `id()` passes two
 * optional fields to one shared fallback helper. Each `qHash` feeds every field that the defaulted
 * `operator==` compares into a `models::Hasher`, in declaration order, so records that compare
 * equal hash equally.
 */
#include "Core/Models/MediaInfo.h"

#include "Core/Models/RecordSupport.h"

namespace {

// Returns the first value that is present, even if it is empty. A record with neither value gets a
// fresh UUID, so two reads of its id never agree.
QString firstOf(const std::optional<QString>& preferred, const std::optional<QString>& fallback)
{
    if (preferred)
        return *preferred;
    if (fallback)
        return *fallback;
    return models::newUuidText();
}

}  // namespace

QString DefinitionBean::id() const
{
    return firstOf(mediaUrl, label);
}

size_t qHash(const DefinitionBean& b, size_t seed)
{
    return models::Hasher(seed).add(b.label).add(b.mediaUrl).add(b.isSelected).result();
}

QString SubtitleBean::id() const
{
    return firstOf(langCode, label);
}

size_t qHash(const SubtitleBean& b, size_t seed)
{
    return models::Hasher(seed).add(b.label).add(b.langCode).add(b.subtitleUrl).result();
}

QString DubbingBean::id() const
{
    return firstOf(langCode, label);
}

size_t qHash(const DubbingBean& b, size_t seed)
{
    return models::Hasher(seed).add(b.label).add(b.langCode).add(b.isSelected).result();
}

size_t qHash(const SeasonBean& b, size_t seed)
{
    return models::Hasher(seed).add(b.seasonIndex).add(b.seasonName).add(b.websiteParam).add(b.episodeList).result();
}

/*
 * Defines equality and hashing for navigation parameters. Every text compares and hashes by its
 * NFC form, while numbers, flags and enums compare exactly. Each qHash feeds the same fields that
 * the matching operator== compares, through Hasher, which threads one seed through the values in
 * order, so equal parameters give equal hashes. NativePlayerParams also keeps its start time
 * finite.
 */
#include "Navigation/NavigationParams.h"

#include <cmath>

bool canonicallyEqual(const QString& a, const QString& b)
{
    // The plain comparison settles most equal pairs without normalizing either string.
    if (a == b)
        return true;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

size_t canonicalHash(const QString& s, size_t seed)
{
    // Always normalizes, since the hash must agree with canonicallyEqual even when the plain
    // strings differ.
    return qHash(s.normalized(QString::NormalizationForm_C), seed);
}

namespace {
// Feeds values into one seed in order, like a hasher.
struct Hasher {
    size_t seed;
    Hasher& text(const QString& s)
    {
        seed = canonicalHash(s, seed);
        return *this;
    }
    template <typename T>
    Hasher& value(const T& v)
    {
        // Each value is hashed from seed 0 and mixed into the running seed, so the order of fields
        // changes the result.
        seed = hashCombine(seed, qHash(v, 0));
        return *this;
    }
    Hasher& optionalText(const std::optional<QString>& s)
    {
        // Feeding a 0 or 1 tag first makes an absent text and a present empty text hash
        // differently.
        if (!s)
            return value(0);
        return value(1).text(*s);
    }
};

bool eq(const QString& a, const QString& b)
{
    return canonicallyEqual(a, b);
}
}  // namespace

bool operator==(const SearchResultParams& a, const SearchResultParams& b)
{
    // Text fields compare canonically; tmdbId and skipHistory compare exactly.
    return eq(a.keyword, b.keyword) && eq(a.imdbId, b.imdbId) && eq(a.enTitle, b.enTitle)
        && eq(a.originalTitle, b.originalTitle) && eq(a.channelCode, b.channelCode)
        && eq(a.spotMediaType, b.spotMediaType) && a.tmdbId == b.tmdbId && eq(a.matchSource, b.matchSource)
        && eq(a.matchMediaId, b.matchMediaId) && a.skipHistory == b.skipHistory;
}

size_t qHash(const SearchResultParams& p, size_t seed)
{
    return Hasher{seed}
        .text(p.keyword)
        .text(p.imdbId)
        .text(p.enTitle)
        .text(p.originalTitle)
        .text(p.channelCode)
        .text(p.spotMediaType)
        .value(p.tmdbId)
        .text(p.matchSource)
        .text(p.matchMediaId)
        .value(p.skipHistory)
        .seed;
}

bool operator==(const PlayerParams& a, const PlayerParams& b)
{
    // Either both have a season detail or neither does; when both do, the details compare
    // canonically.
    const bool detailEqual = a.seasonDetail.has_value() == b.seasonDetail.has_value()
        && (!a.seasonDetail || eq(*a.seasonDetail, *b.seasonDetail));
    return eq(a.source, b.source) && eq(a.webUrl, b.webUrl) && eq(a.videoTitle, b.videoTitle)
        && eq(a.videoType, b.videoType) && a.episodeIndex == b.episodeIndex && a.seasonNo == b.seasonNo
        && a.episodeTotal == b.episodeTotal && eq(a.contentId, b.contentId) && eq(a.searchSource, b.searchSource)
        && eq(a.coverVerticalUrl, b.coverVerticalUrl) && eq(a.coverHorizontalUrl, b.coverHorizontalUrl)
        && a.openEpisodePanelOnStart == b.openEpisodePanelOnStart
        && a.focusEpisodeIndexOnStart == b.focusEpisodeIndexOnStart && a.isShortsType == b.isShortsType
        && eq(a.imdbId, b.imdbId) && detailEqual;
}

size_t qHash(const PlayerParams& p, size_t seed)
{
    return Hasher{seed}
        .text(p.source)
        .text(p.webUrl)
        .text(p.videoTitle)
        .text(p.videoType)
        .value(p.episodeIndex)
        .value(p.seasonNo)
        .value(p.episodeTotal)
        .text(p.contentId)
        .text(p.searchSource)
        .text(p.coverVerticalUrl)
        .text(p.coverHorizontalUrl)
        .value(p.openEpisodePanelOnStart)
        .value(p.focusEpisodeIndexOnStart)
        .value(p.isShortsType)
        .text(p.imdbId)
        .optionalText(p.seasonDetail)
        .seed;
}

bool operator==(const WebSubtitle& a, const WebSubtitle& b)
{
    return eq(a.url, b.url) && eq(a.label, b.label) && a.reach == b.reach;
}

size_t qHash(const WebSubtitle& s, size_t seed)
{
    return Hasher{seed}.text(s.url).text(s.label).value(int(s.reach)).seed;
}

NativePlayerParams::NativePlayerParams(QString url_, QString title_, double startAt_, bool autoFullscreen_,
                                       QString referer_, QList<WebSubtitle> subtitles_)
    : url(std::move(url_))
    , title(std::move(title_))
    , referer(std::move(referer_))
    , autoFullscreen(autoFullscreen_)
    , subtitles(std::move(subtitles_))
{
    setStartAt(startAt_);
}

void NativePlayerParams::setStartAt(double seconds)
{
    // A NaN or infinite start becomes 0; a NaN would never equal itself, so such params would
    // never equal their own copy.
    m_startAt = std::isfinite(seconds) ? seconds : 0.0;
}

bool operator==(const NativePlayerParams& a, const NativePlayerParams& b)
{
    // startAt compares with ==, under which -0.0 equals 0.0, which is why the hash folds both
    // zeros into one.
    return eq(a.url, b.url) && eq(a.title, b.title) && a.m_startAt == b.m_startAt
        && a.autoFullscreen == b.autoFullscreen && eq(a.referer, b.referer) && a.subtitles == b.subtitles
        && eq(a.pageHost, b.pageHost) && a.reach == b.reach;
}

size_t qHash(const NativePlayerParams& p, size_t seed)
{
    // Both signed zeros feed zero.
    const double start = p.startAt() == 0.0 ? 0.0 : p.startAt();
    Hasher h{seed};
    h.text(p.url).text(p.title).value(start).value(p.autoFullscreen).text(p.referer).text(p.pageHost);
    h.value(int(p.reach));
    // The count goes in before the entries, matching QList's ordered, element-wise equality
    // together with the loop below.
    h.value(p.subtitles.size());
    // Each subtitle is hashed on its own from seed 0, and its result is fed in list order.
    for (const auto& s : p.subtitles)
        h.value(qHash(s, 0));
    return h.seed;
}

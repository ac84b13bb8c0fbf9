#pragma once

#include "Core/Models/SearchResultItem.h"
#include "Features/SearchResult/EpisodeClickAction.h"

#include <QList>
#include <QString>
#include <QUrl>

// The rules of a media result row: its poster, blur, episode strip and what
// each of its taps hands back.
namespace MediaResultRow {

// One chip of the episode strip.
struct EpisodeEntry {
    enum class Kind { episode, ellipsis };
    Kind kind = Kind::episode;
    qint64 number = 0;  // only for `episode`

    static EpisodeEntry episode(qint64 n) { return {Kind::episode, n}; }
    static EpisodeEntry ellipsis() { return {Kind::ellipsis, 0}; }
    friend bool operator==(const EpisodeEntry&, const EpisodeEntry&) = default;
};

inline constexpr double kBlurRadius = 12;
inline constexpr int kMaxTags = 4;

// The first non-empty of the portrait cover, landscape cover and thumbnail;
// empty (the placeholder stays) when none is an http or https address.
QUrl posterAddress(const SearchResultItem& item);
// 12 when the service asks for a blurred poster, else 0.
double posterBlur(const SearchResultItem& item);
// Series of the playable kind with at least one episode.
bool showsEpisodeStrip(const SearchResultItem& item, bool clickOpensWeb);
// 1 to total when total is at most 7; otherwise 1, 2, 3, 4, ..., total-1, total.
QList<EpisodeEntry> generateEpisodeEntries(qint64 total);
// The chip's text.
QString entryLabel(const EpisodeEntry& entry);

// What the row click, the watch-now button and an episode chip hand back.
EpisodeClickAction rowClickAction();
EpisodeClickAction entryAction(const EpisodeEntry& entry);

}  // namespace MediaResultRow

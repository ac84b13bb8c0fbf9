/*
 * Pure functions that turn the player's data into what its screen shows: panel entries as plain
 * text or string table keys with a marked index, which control buttons appear, season tabs,
 * episode chips and poster addresses. No function keeps state; each reads only its arguments,
 * apart from PlaybackControls for the speed texts.
 */
#include "Features/TitlePlayer/TitlePlayerRules.h"

#include "Core/Playback/PlaybackControls.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace TitlePlayerRules {

namespace {
const QString kTv = QStringLiteral("tv");
// The speed marked when the options lack the current one (1.0x of the
// standard list).
constexpr int kDefaultSpeedEntry = 2;
}  // namespace

QString displayTitle(const QString& title, const QString& videoType, qint64 seasonNo, qint64 episodeIndex)
{
    // The comparison with "tv" is exact and case-sensitive; any other type gets the title
    // unchanged.
    if (videoType != kTv)
        return title;
    return title + QStringLiteral("  S") + QString::number(seasonNo) + QLatin1Char('E') + QString::number(episodeIndex);
}

ControlButtons controlButtons(const QList<SubtitleBean>& subtitles, const QList<DefinitionBean>& definitions,
                              const QList<DubbingBean>& dubbings, const QString& videoType,
                              const std::optional<QList<SeasonBean>>& seasons)
{
    ControlButtons b;
    b.subtitles = !subtitles.isEmpty();
    b.resolutions = !definitions.isEmpty();
    b.audio = !dubbings.isEmpty();
    // One season is enough for the episodes button, while season tabs need two.
    b.episodes = videoType == kTv && seasons && !seasons->isEmpty();
    return b;
}

namespace {

// The label wins, even when empty, then the fallback as plain text; only when both are absent does
// the entry become the key with empty text.
Entry labelled(const std::optional<QString>& label, const std::optional<QString>& fallback, const QString& key)
{
    if (label)
        return {*label, {}};
    if (fallback)
        return {*fallback, {}};
    return {{}, key};
}

// Returns the first marked entry, and 0 when none is marked or the list is empty.
template <typename T>
int firstSelected(const QList<T>& list)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].isSelected)
            return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

// Speeds match by exact float equality and the first match wins; with no match the default entry
// stays marked.
PanelList speedPanel(const QList<float>& options, float currentSpeed)
{
    PanelList panel;
    panel.selectedIndex = kDefaultSpeedEntry;
    bool found = false;
    for (qsizetype i = 0; i < options.size(); ++i) {
        panel.entries.append({PlaybackControls::formatSpeed(options[i]), {}});
        if (!found && options[i] == currentSpeed) {
            panel.selectedIndex = static_cast<int>(i);
            found = true;
        }
    }
    return panel;
}

PanelList subtitlePanel(const QList<SubtitleBean>& tracks, const std::optional<QString>& activeLangCode)
{
    PanelList panel;
    panel.entries.append({{}, kOffKey});
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const SubtitleBean& track = tracks[i];
        panel.entries.append(labelled(track.label, track.langCode, kUnknownKey));
        // Track i is entry i + 1 because "OFF" holds entry 0; a selectedIndex still at 0 means no
        // match yet, so with "en" active and tracks fr, en, en entry 2 is marked.
        if (panel.selectedIndex == 0 && activeLangCode && track.langCode == activeLangCode)
            panel.selectedIndex = static_cast<int>(i) + 1;
    }
    return panel;
}

std::optional<SubtitleBean> subtitleForEntry(const QList<SubtitleBean>& tracks, int entry)
{
    // Entry n maps back to track n - 1, the inverse of subtitlePanel's numbering.
    if (entry <= 0 || entry > tracks.size())
        return std::nullopt;
    return tracks[entry - 1];
}

PanelList definitionPanel(const QList<DefinitionBean>& definitions)
{
    PanelList panel;
    for (const DefinitionBean& d : definitions)
        panel.entries.append(labelled(d.label, std::nullopt, kAutoKey));
    panel.selectedIndex = firstSelected(definitions);
    return panel;
}

PanelList audioPanel(const QList<DubbingBean>& dubbings)
{
    PanelList panel;
    for (const DubbingBean& d : dubbings)
        panel.entries.append(labelled(d.label, d.langCode, kUnknownKey));
    panel.selectedIndex = firstSelected(dubbings);
    return panel;
}

bool hasSeasonTabs(const std::optional<QList<SeasonBean>>& seasons)
{
    return seasons && seasons->size() >= 2;
}

Entry seasonTabText(const SeasonBean& season)
{
    if (season.seasonName)
        return {*season.seasonName, {}};
    // Without a name the tab becomes the season key with the number as its argument.
    return {QString::number(season.seasonIndex), kSeasonKey};
}

QList<EpisodeItem> browsedEpisodes(const std::optional<QList<SeasonBean>>& seasons, qint64 browsingSeasonNo)
{
    if (!seasons)
        return {};
    // The first season with the number decides, both here and in listsEpisode.
    for (const SeasonBean& s : *seasons) {
        if (s.seasonIndex == browsingSeasonNo)
            return s.episodeList.value_or(QList<EpisodeItem>{});
    }
    return {};
}

std::optional<bool> listsEpisode(const std::optional<QList<SeasonBean>>& seasons, qint64 seasonNo, qint64 episodeIndex)
{
    if (!seasons)
        return std::nullopt;
    for (const SeasonBean& s : *seasons) {
        if (s.seasonIndex != seasonNo)
            continue;
        // An empty episode list counts as not yet known rather than as a list lacking the episode.
        if (!s.episodeList || s.episodeList->isEmpty())
            return std::nullopt;
        for (const EpisodeItem& e : *s.episodeList)
            if (e.episodeIndex == episodeIndex)
                return true;
        return false;
    }
    return std::nullopt;
}

bool isChipHighlighted(qint64 episodeIndex, qint64 currentEpisodeIndex, qint64 browsingSeasonNo, qint64 seasonNo)
{
    return episodeIndex == currentEpisodeIndex && browsingSeasonNo == seasonNo;
}

int stripTarget(const QList<EpisodeItem>& episodes, bool startFocus, qint64 focusEpisodeIndexOnStart,
                qint64 currentEpisodeIndex, qint64 browsingSeasonNo, qint64 seasonNo)
{
    // With startFocus the browsed season is not checked. The result is a position in the strip,
    // not an episode number: with episodes 1, 2 and 5 and episode 5 wanted it is 2.
    if (!startFocus && browsingSeasonNo != seasonNo)
        return -1;
    const qint64 wanted = startFocus ? focusEpisodeIndexOnStart : currentEpisodeIndex;
    for (qsizetype i = 0; i < episodes.size(); ++i) {
        if (episodes[i].episodeIndex == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<QUrl> posterUrl(const MoreLikeItem& item)
{
    if (!item.poster)
        return std::nullopt;
    const QUrl url(*item.poster, QUrl::StrictMode);
    // Only web addresses: a recommendation must not make the card read a
    // file of this machine.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return std::nullopt;
    return url;
}

}  // namespace TitlePlayerRules

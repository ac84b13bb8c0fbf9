#pragma once

#include "Core/Models/MediaInfo.h"
#include "Core/Models/MoreLikeItem.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The title player screen's texts and choices, free of any window (the time
// and speed texts are PlaybackControls'): the title of the top bar, which
// control buttons show, what each selection panel lists and marks, the season tabs,
// the episode chips and the recommendation cards.
namespace TitlePlayerRules {

// A series shows its season and episode after the title ("Show  S1E3").
QString displayTitle(const QString& title, const QString& videoType, qint64 seasonNo, qint64 episodeIndex);

// The buttons of the control row beyond the three playback ones and speed.
struct ControlButtons {
    bool subtitles = false;
    bool resolutions = false;
    bool audio = false;
    bool episodes = false;
    bool operator==(const ControlButtons&) const = default;
};
ControlButtons controlButtons(const QList<SubtitleBean>& subtitles, const QList<DefinitionBean>& definitions,
                              const QList<DubbingBean>& dubbings, const QString& videoType,
                              const std::optional<QList<SeasonBean>>& seasons);

// One entry of a panel: either data shown as it is (`text`), or a string
// table key (`key`) with `text` as its one argument (may be empty).
struct Entry {
    QString text;
    QString key;
    bool operator==(const Entry&) const = default;
};
struct PanelList {
    QList<Entry> entries;
    int selectedIndex = 0;
    bool operator==(const PanelList&) const = default;
};

inline const QString kOffKey = QStringLiteral("OFF");
inline const QString kUnknownKey = QStringLiteral("Unknown");
inline const QString kAutoKey = QStringLiteral("Auto");
inline const QString kSeasonKey = QStringLiteral("season_number");

// The speed panel: every option; the current speed marked, the third entry
// when the options lack it.
PanelList speedPanel(const QList<float>& options, float currentSpeed);
// The subtitle panel: "OFF" first, then each track; the active language's
// first track marked, "OFF" when none is active or the list lacks it.
PanelList subtitlePanel(const QList<SubtitleBean>& tracks, const std::optional<QString>& activeLangCode);
// The track of a subtitle entry; absent for "OFF" (and for a position the
// list does not have).
std::optional<SubtitleBean> subtitleForEntry(const QList<SubtitleBean>& tracks, int entry);
PanelList definitionPanel(const QList<DefinitionBean>& definitions);
PanelList audioPanel(const QList<DubbingBean>& dubbings);

// Season tabs show only for two seasons or more.
bool hasSeasonTabs(const std::optional<QList<SeasonBean>>& seasons);
Entry seasonTabText(const SeasonBean& season);
// The episodes of the browsed season; empty when it is unknown or has none.
QList<EpisodeItem> browsedEpisodes(const std::optional<QList<SeasonBean>>& seasons, qint64 browsingSeasonNo);
// Whether the season lists the episode; absent while its episodes are not
// known (no such season, or none listed yet).
std::optional<bool> listsEpisode(const std::optional<QList<SeasonBean>>& seasons, qint64 seasonNo, qint64 episodeIndex);
// The playing episode is marked only while its own season is browsed.
bool isChipHighlighted(qint64 episodeIndex, qint64 currentEpisodeIndex, qint64 browsingSeasonNo, qint64 seasonNo);
// The chip the strip brings into view as it is built: while the opener's
// focus holds (`startFocus`: after the automatic opening at the start) the one
// asked for by the opener (nothing when the strip lacks it), otherwise the
// playing one when its season is browsed; -1 for none.
int stripTarget(const QList<EpisodeItem>& episodes, bool startFocus, qint64 focusEpisodeIndexOnStart,
                qint64 currentEpisodeIndex, qint64 browsingSeasonNo, qint64 seasonNo);

// A card's poster address; absent when the item has none or it is not an
// absolute address (the card then shows its placeholder).
std::optional<QUrl> posterUrl(const MoreLikeItem& item);

}  // namespace TitlePlayerRules

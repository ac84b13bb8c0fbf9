#pragma once

#include <QtGlobal>

// What a tap on a media result row asks the results screen to open: the
// episode to play and the one to focus (both from 1), and whether the
// episode panel opens.
struct EpisodeClickAction {
    qint64 playEpisode = 1;
    qint64 focusEpisode = 1;
    bool openPanel = false;

    friend bool operator==(const EpisodeClickAction&, const EpisodeClickAction&) = default;
};

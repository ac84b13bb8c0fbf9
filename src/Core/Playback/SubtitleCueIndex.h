#pragma once

#include "Core/Playback/SubtitleParser.h"

#include <QList>

#include <vector>

// A track's cues with what finding the cue for a position takes: the first
// cue in list order whose start and end enclose the position, found by
// binary search when the list is in the order parseSRT gives (starts that
// are not numbers first, then ascending starts), by a scan otherwise.
class SubtitleCueIndex {
public:
    SubtitleCueIndex() = default;
    explicit SubtitleCueIndex(QList<SubtitleCue> cues);

    const QList<SubtitleCue>& cues() const { return m_cues; }
    bool isEmpty() const { return m_cues.isEmpty(); }

    // The first cue in list order with start <= position <= end; null when
    // none covers the position.
    const SubtitleCue* cueAt(double position) const;

private:
    QList<SubtitleCue> m_cues;
    bool m_sorted = false;
    // Cues before this one have a start that is not a number and never show.
    qsizetype m_firstTimed = 0;
    // For each cue from m_firstTimed on, the latest end among it and the
    // cues before it (ends that are not numbers left out). It never falls,
    // so the first cue that reaches a position is found by halving, and no
    // earlier cue covers that position.
    std::vector<double> m_reach;
};

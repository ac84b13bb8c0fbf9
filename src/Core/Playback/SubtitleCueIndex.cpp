#include "Core/Playback/SubtitleCueIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

SubtitleCueIndex::SubtitleCueIndex(QList<SubtitleCue> cues)
    : m_cues(std::move(cues))
{
    const auto timed
        = std::find_if(m_cues.cbegin(), m_cues.cend(), [](const SubtitleCue& c) { return !std::isnan(c.start); });
    m_firstTimed = timed - m_cues.cbegin();
    m_sorted = std::none_of(timed, m_cues.cend(), [](const SubtitleCue& c) { return std::isnan(c.start); })
        && std::is_sorted(timed, m_cues.cend(),
                          [](const SubtitleCue& a, const SubtitleCue& b) { return a.start < b.start; });
    if (!m_sorted)
        return;
    m_reach.reserve(m_cues.size() - m_firstTimed);
    double reach = -std::numeric_limits<double>::infinity();
    for (auto it = timed; it != m_cues.cend(); ++it) {
        if (!std::isnan(it->end))
            reach = std::max(reach, it->end);
        m_reach.push_back(reach);
    }
}

const SubtitleCue* SubtitleCueIndex::cueAt(double position) const
{
    if (std::isnan(position))
        return nullptr;
    // Ends that are not numbers count as -inf in the reach, so only a scan
    // tells them apart at -inf itself.
    if (!m_sorted || position == -std::numeric_limits<double>::infinity()) {
        for (const SubtitleCue& cue : m_cues)
            if (cue.start <= position && position <= cue.end)
                return &cue;
        return nullptr;
    }
    // Every cue before the first that reaches the position ends before it;
    // that cue covers it unless it starts later, and then so does every cue
    // after it.
    const auto reached = std::lower_bound(m_reach.cbegin(), m_reach.cend(), position);
    if (reached == m_reach.cend())
        return nullptr;
    const SubtitleCue& cue = m_cues[m_firstTimed + (reached - m_reach.cbegin())];
    return cue.start <= position ? &cue : nullptr;
}

/*
 * Builds the parts each player screen shares from the given Parts, falling back to the system
 * clock, the shared sleep prevention and the application's engine for any left empty. It then
 * routes the engine's error and position changes to the screen's error signal and the subtitle
 * renderer. At most one sleep token is held at a time, and the destructor ends it.
 */
#include "Core/Playback/PlayerScreenModel.h"

#include "Navigation/AppRouter.h"

PlayerScreenModel::PlayerScreenModel(Parts parts, std::chrono::milliseconds autoHideDelay, QObject* parent)
    : ScreenModel(parent)
    , m_clock(parts.clock ? parts.clock : Clock::system())
    , m_sleepPrevention(parts.sleepPrevention ? parts.sleepPrevention : &SleepPrevention::shared())
    , m_player(parts.engines ? new PlayerManager(std::move(parts.engines), m_clock, this) : new PlayerManager(this))
    , m_controls(new PlaybackControls(m_player, m_clock, autoHideDelay, this))
    , m_subtitles(new SubtitleRenderer(parts.subtitleFetcher, this))
{
    connect(m_player, &PlayerManager::playerErrorChanged, this, &PlayerScreenModel::errorChanged);
    // Both connections below use this, so a position change and a newly installed track show the
    // cue at the same current position.
    const auto showCurrentCue = [this] { m_subtitles->update(m_player->currentPosition()); };
    connect(m_player, &PlayerManager::currentPositionChanged, this, showCurrentCue);
    // A track chosen while paused shows its cue at once, not at the next
    // position change.
    connect(m_subtitles, &SubtitleRenderer::cuesInstalled, this, showCurrentCue);
}

PlayerScreenModel::~PlayerScreenModel()
{
    endSleepPrevention();
}

void PlayerScreenModel::beginSleepPrevention()
{
    // A token still held would otherwise keep the system awake for good.
    endSleepPrevention();
    m_sleepToken = m_sleepPrevention->begin(kSleepReason);
}

void PlayerScreenModel::endSleepPrevention()
{
    // Without a held token this does nothing, so ending twice or before any begin has no effect.
    if (!m_sleepToken)
        return;
    m_sleepPrevention->end(*m_sleepToken);
    m_sleepToken.reset();
}

void PlayerScreenModel::tapVideo()
{
    if (m_player->player())
        m_controls->toggleControls();
}

void PlayerScreenModel::goBack()
{
    // Without a router, back does nothing.
    if (router())
        router()->pop();
}

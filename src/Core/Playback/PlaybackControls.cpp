/*
 * Turns pointer, key and button input into calls on a PlayerManager and derives the texts and
 * icons the control row binds to. The player's position, duration and playing signals are relayed
 * as progressChanged and playingChanged, so bound properties read again from the player. Most
 * actions restart a single-shot on the clock that hides the controls after the delay. A scrub
 * cancels it and holds its own position until endScrub seeks once. Full screen goes to the
 * WindowFullScreen found for the set window.
 */
#include "Core/Playback/PlaybackControls.h"

#include "Core/App/WindowFullScreen.h"
#include "Core/Playback/PlayerManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

PlaybackControls::PlaybackControls(PlayerManager* player, Clock* clock, std::chrono::milliseconds hideDelay,
                                   QObject* parent)
    : QObject(parent)
    , m_player(player)
    , m_clock(clock ? clock : Clock::system())
    , m_hideDelay(hideDelay)
{
    connect(m_player, &PlayerManager::currentPositionChanged, this, &PlaybackControls::progressChanged);
    connect(m_player, &PlayerManager::durationChanged, this, &PlaybackControls::progressChanged);
    connect(m_player, &PlayerManager::isPlayingChanged, this, &PlaybackControls::playingChanged);
}

void PlaybackControls::setShowControls(bool shown)
{
    if (m_showControls == shown)
        return;
    m_showControls = shown;
    emit showControlsChanged();
}

void PlaybackControls::resetAutoHideTimer()
{
    m_hideControls.start(m_clock, m_hideDelay, [this] { setShowControls(false); });
}

void PlaybackControls::cancelAutoHide()
{
    m_hideControls.cancel();
}

void PlaybackControls::toggleControls()
{
    // Hiding leaves a pending hide running; when it fires, setShowControls(false) finds nothing to
    // change.
    setShowControls(!m_showControls);
    if (m_showControls)
        resetAutoHideTimer();
}

void PlaybackControls::pointerMoved()
{
    if (m_showControls)
        return;
    setShowControls(true);
    resetAutoHideTimer();
}

void PlaybackControls::pointerMovedTo(QPointF at)
{
    // m_pointerAt starts empty, so the first reported place always counts as movement.
    if (m_pointerAt == at)
        return;
    m_pointerAt = at;
    pointerMoved();
}

double PlaybackControls::skipTarget(double position, double duration, double delta)
{
    // The sum is capped at the duration, then floored at 0: position 5 with delta -10 gives 0, and
    // position 95 of 100 with delta 10 gives 100. A duration that is not a number also gives 0.
    const double target = std::min(duration, position + delta);
    return target > 0 ? target : 0.0;
}

double PlaybackControls::fraction(double position, double duration)
{
    // A duration of 0 or less, or a not-a-number input, gives 0. Example: 30 of 120 gives 0.25,
    // and 150 of 120 gives 1.
    const double f = duration > 0 ? position / duration : 0.0;
    if (!(f > 0))
        return 0.0;
    return f > 1 ? 1.0 : f;
}

void PlaybackControls::skip(double delta)
{
    m_player->seek(skipTarget(m_player->currentPosition(), m_player->duration(), delta));
}

void PlaybackControls::togglePlayPause()
{
    // After a failure there is nothing to resume: play is the retry, which
    // goes on from the place reached.
    if (m_player->playerError())
        emit retryRequested();
    else if (m_player->isPlaying())
        m_player->pause();
    else
        m_player->resume();
    resetAutoHideTimer();
}

void PlaybackControls::skipBackward()
{
    skip(-kSkipSeconds);
    resetAutoHideTimer();
}

void PlaybackControls::skipForward()
{
    skip(kSkipSeconds);
    resetAutoHideTimer();
}

bool PlaybackControls::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Space:
        togglePlayPause();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        skip(key == Qt::Key_Left ? -kSkipSeconds : kSkipSeconds);
        break;
    case Qt::Key_F:
        toggleFullScreen();
        return true;
    case Qt::Key_Escape:
        if (!isFullScreen())
            return false;
        leaveFullScreen();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_player->playerError())
            return false;
        emit retryRequested();
        return true;
    default:
        return false;
    }
    // Only Space, Left and Right reach here. F restarts the hide through toggleFullScreen alone,
    // and Escape and Return leave the controls as they are.
    setShowControls(true);
    resetAutoHideTimer();
    return true;
}

void PlaybackControls::scrub(double x, double width)
{
    const double duration = m_player->duration();
    // Without a positive duration the drag changes nothing and the hide keeps running.
    if (!(duration > 0))
        return;
    cancelAutoHide();
    // A place outside the bar clamps to its ends, and a zero width or a not-a-number ratio gives
    // the start. Example: x 150 on a bar 300 wide, for a 600-second item, scrubs to 300 s.
    double fraction = width > 0 ? x / width : 0.0;
    fraction = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    m_isScrubbing = true;
    m_scrubPosition = fraction * duration;
    emit scrubChanged();
    emit progressChanged();
}

void PlaybackControls::endScrub()
{
    if (!m_isScrubbing)
        return;
    // The seek goes before the flag is cleared, so shownPosition passes from the scrub place to
    // the one the seek just set.
    m_player->seek(m_scrubPosition);
    m_isScrubbing = false;
    emit scrubChanged();
    emit progressChanged();
    resetAutoHideTimer();
}

double PlaybackControls::shownPosition() const
{
    return m_isScrubbing ? m_scrubPosition : m_player->currentPosition();
}

double PlaybackControls::progressFraction() const
{
    return fraction(shownPosition(), m_player->duration());
}

QString PlaybackControls::durationText() const
{
    return formatTime(m_player->duration());
}

QString PlaybackControls::playPauseIcon() const
{
    return m_player->isPlaying() ? QStringLiteral("pause") : QStringLiteral("play_arrow");
}

void PlaybackControls::setSpeed(float speed)
{
    if (m_currentSpeed != speed) {
        m_currentSpeed = speed;
        emit speedChanged();
    }
    m_player->setSpeed(speed);
}

// Full screen.

WindowFullScreen* PlaybackControls::fullScreenOwner() const
{
    return WindowFullScreen::of(m_window);
}

void PlaybackControls::setWindow(QObject* window)
{
    if (m_window == window)
        return;
    // Only the current window's owner stays connected. The signal is emitted even when no owner is
    // found, so the icon and state are read again.
    disconnect(m_windowWatch);
    m_window = window;
    if (WindowFullScreen* owner = fullScreenOwner())
        m_windowWatch
            = connect(owner, &WindowFullScreen::fullScreenChanged, this, &PlaybackControls::fullScreenChanged);
    emit fullScreenChanged();
}

bool PlaybackControls::isFullScreen() const
{
    const WindowFullScreen* owner = fullScreenOwner();
    return owner && owner->isFullScreen();
}

QString PlaybackControls::fullScreenIcon() const
{
    return isFullScreen() ? QStringLiteral("fullscreen_exit") : QStringLiteral("fullscreen");
}

bool PlaybackControls::enterFullScreen()
{
    WindowFullScreen* owner = fullScreenOwner();
    return owner && owner->enter();
}

void PlaybackControls::leaveFullScreen()
{
    if (WindowFullScreen* owner = fullScreenOwner())
        owner->leave();
}

void PlaybackControls::toggleFullScreen()
{
    if (WindowFullScreen* owner = fullScreenOwner())
        owner->toggle();
    resetAutoHideTimer();
}

// Texts.

const QList<float>& PlaybackControls::speedOptions()
{
    // speedEntry looks the current speed up here by exact float equality, so any other value gives
    // -1.
    static const QList<float> options{0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 3.0f};
    return options;
}

QStringList PlaybackControls::speedEntries()
{
    QStringList entries;
    for (float option : speedOptions())
        entries.append(formatSpeed(option));
    return entries;
}

QString PlaybackControls::formatTime(double seconds)
{
    // Not-a-number fails this test along with negatives. Fractions are cut off: 59.9 shows 00:59,
    // and 3725 shows 1:02:05 (1 hour, then 125 s left, which is 2 min 5 s).
    if (!(seconds >= 0))
        return QStringLiteral("00:00");
    // Beyond any real length (and beyond what an integer holds).
    if (seconds >= 1e15)
        return QStringLiteral("--:--");
    const qint64 s = static_cast<qint64>(seconds);
    const qint64 h = s / 3600;
    const qint64 m = (s % 3600) / 60;
    const qint64 r = s % 60;
    if (s < 3600)
        return QString::asprintf("%02lld:%02lld", static_cast<long long>(m), static_cast<long long>(r));
    return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                             static_cast<long long>(r));
}

QString PlaybackControls::formatSpeed(float speed)
{
    // to_chars would write a whole 2.0f as 2, so whole speeds get a fixed .0, and the size check
    // keeps the cast to qint64 in range. Other speeds take to_chars' shortest round-trip form, so
    // 0.75f becomes 0.75.
    if (std::isfinite(speed) && speed == std::trunc(speed) && std::fabs(speed) < 1e9f)
        return QString::number(static_cast<qint64>(speed)) + QStringLiteral(".0x");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, speed);
    return QString::fromLatin1(buffer, result.ptr - buffer) + QLatin1Char('x');
}

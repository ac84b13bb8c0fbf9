#include "Core/Playback/PlayerManager.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Debug/DebugLog.h"
#include "Core/Utilities/TextUtils.h"
#include "Core/Utilities/UrlParts.h"
#include "Core/Utilities/WebAddress.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

PlayerManager::EngineFactory& defaultFactory()
{
    static PlayerManager::EngineFactory factory;
    return factory;
}

std::unique_ptr<MediaEngine>& preparedSlot()
{
    static std::unique_ptr<MediaEngine> engine;
    return engine;
}

// The engine made ahead if there is one, else a new one.
std::unique_ptr<MediaEngine> defaultEngine()
{
    if (preparedSlot())
        return std::move(preparedSlot());
    return defaultFactory() ? defaultFactory()() : nullptr;
}

double finiteOrZero(double seconds)
{
    return std::isfinite(seconds) ? seconds : 0.0;
}

const QRegularExpression& causePattern()
{
    static const QRegularExpression re(
        QStringLiteral("HTTP error \\d{3}|connection refused|connection reset|timed out|timeout|resolve|prematurely|"
                       "unreachable|no route|certificate|tls|ssl|unrecognized|unknown format|invalid data|"
                       "unsupported|no such"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& unreachablePattern()
{
    static const QRegularExpression re(
        QStringLiteral("connection refused|connection reset|timed out|timeout|resolve|unreachable|no route|"
                       "certificate|tls|ssl"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& unsupportedPattern()
{
    static const QRegularExpression re(QStringLiteral("unrecognized|unknown format|invalid data|unsupported"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// mpv's "unrecognized file format".
constexpr qint64 kUnknownFormat = -17;

}  // namespace

QString PlayerManager::headerNameList(const std::optional<HeaderFields>& headers)
{
    QStringList quoted;
    if (headers)
        for (const QString& name : headers->keys())  // QMap keeps names sorted
            quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

PlayerManager::PlayerManager(QObject* parent)
    : PlayerManager(&defaultEngine, Clock::system(), parent)
{ }

PlayerManager::PlayerManager(EngineFactory factory, Clock* clock, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(factory))
    , m_clock(clock ? clock : Clock::system())
{
    setupPlayer();
}

PlayerManager::~PlayerManager()
{
    cleanup();
}

void PlayerManager::setDefaultEngineFactory(EngineFactory factory)
{
    releasePreparedEngine();
    defaultFactory() = std::move(factory);
}

void PlayerManager::prepareEngine()
{
    if (preparedSlot() || !defaultFactory())
        return;
    preparedSlot() = defaultFactory()();
}

void PlayerManager::releasePreparedEngine()
{
    preparedSlot().reset();
}

MediaEngine* PlayerManager::preparedEngine()
{
    return preparedSlot().get();
}

void PlayerManager::setupPlayer()
{
    if (!m_factory)
        return;
    m_player = m_factory();
    if (!m_player)
        return;
    // The end notice is watched for as long as this player lives.
    connect(m_player.get(), &MediaEngine::itemPlayedToEnd, this, &PlayerManager::handleEnd);
    connect(m_player.get(), &MediaEngine::pausedChanged, this, &PlayerManager::handleEnginePause);
    startTimeObservation();
    emit playerChanged();
}

void PlayerManager::startTimeObservation()
{
    stopTimeObservation();
    m_timeObserver = m_clock->startTimer(kTimeUpdateInterval, this);
    connect(m_timeObserver, &ClockTimer::fired, this, &PlayerManager::onTimeTick);
}

void PlayerManager::stopTimeObservation()
{
    delete m_timeObserver.data();
    m_timeObserver = nullptr;
}

void PlayerManager::onTimeTick()
{
    // The timer whose signal is being delivered goes once the delivery ends.
    if (auto* fired = qobject_cast<ClockTimer*>(sender()); fired && fired == m_timeObserver) {
        disconnect(fired, nullptr, this, nullptr);
        fired->deleteLater();
        m_timeObserver = nullptr;
    }
    if (!m_player)
        return;
    startTimeObservation();
    setCurrentPosition(finiteOrZero(m_player->currentTime()));
}

void PlayerManager::play(const QString& url, double startPosition, const std::optional<HeaderFields>& headers)
{
    // Only web addresses, read as a browser reads them, are handed to the
    // media layer: it would also open local files and its own protocols.
    const auto mediaUrl = WebAddress::webUrl(url);
    if (!mediaUrl) {
        m_failure = Failure::unsupported;
        setPlayerError(QStringLiteral("Invalid media URL"));
        return;
    }

    if (m_currentHeaders != headers) {
        m_currentHeaders = headers;
        emit currentHeadersChanged();
    }
    cleanupCurrentItem();
    setHasRenderedFirstFrame(false);
    m_atEnd = false;
    if (!m_player)
        setupPlayer();

    dlog(LogCategory::player, QStringLiteral("play: ") + UrlParts::redactWebAddress(url), LogLevel::info);
    dlog(LogCategory::player,
         QStringLiteral("  startPosition=") + QString::asprintf("%.1f", startPosition) + QStringLiteral("s headers=")
             + headerNameList(headers),
         LogLevel::info);
    // A referer names the page the stream came from: written as it is.
    if (headers && headers->contains(QStringLiteral("Referer")))
        dlog(LogCategory::player, QStringLiteral("  Referer=") + headers->value(QStringLiteral("Referer")),
             LogLevel::info);

    if (m_player) {
        MediaItem* item = m_player->createItem(url, headers);
        // The length is not known yet: the engine gives the place up as
        // the item loads when the item does not hold it.
        if (std::isfinite(startPosition) && startPosition > 0)
            item->setStartPosition(startPosition);
        m_playerItem = item;
        m_player->replaceCurrentItem(item);
        QPointer<MediaItem> observed(item);
        m_loadTimeout.start(m_clock, kLoadTimeout, [this] { onLoadTimeout(); });
        m_itemObservations.append(connect(item, &MediaItem::statusChanged, this, [this, observed] {
            if (observed)
                handleStatus(observed);
        }));
        m_itemObservations.append(
            connect(item, &MediaItem::playbackBufferEmptyChanged, this, [this, observed](bool empty) {
                if (observed && observed == m_playerItem)
                    setIsBuffering(empty);
            }));
    }
    setIsBuffering(true);
    setPlayerError(std::nullopt);
}

void PlayerManager::handleStatus(MediaItem* item)
{
    // A notice about an item that was replaced meanwhile changes nothing.
    if (item != m_playerItem)
        return;
    if (item->status() != MediaItem::Status::unknown)
        m_loadTimeout.cancel();
    switch (item->status()) {
    case MediaItem::Status::readyToPlay: {
        const double length = finiteOrZero(item->duration());
        setDuration(length);
        dlog(LogCategory::player,
             QStringLiteral("  readyToPlay duration=") + QString::asprintf("%.0f", length) + QStringLiteral("s"),
             LogLevel::info);
        if (m_player) {
            m_player->play();
            m_player->setRate(m_playbackSpeed);
        }
        setIsPlaying(true);
        setIsBuffering(false);
        if (!m_hasRenderedFirstFrame) {
            setHasRenderedFirstFrame(true);
            if (onFirstFrameRendered)
                onFirstFrameRendered();
        }
        break;
    }
    case MediaItem::Status::failed: {
        // The error goes last: a screen replays from inside its change notice,
        // and nothing of this failure may then overwrite the replay's state
        // or follow its log lines.
        logFailure(*item);
        setIsBuffering(false);
        // Whatever played before this item is gone: nothing is playing now.
        setIsPlaying(false);
        if (item == m_playerItem) {
            m_failure = classify(*item);
            setPlayerError(item->error() ? item->error()->description : QStringLiteral("Playback failed"));
        }
        break;
    }
    case MediaItem::Status::unknown:
        break;
    }
}

void PlayerManager::handleEnd(MediaItem* item)
{
    if (!item || item != m_playerItem)
        return;
    // A stream cut off mid-way ends like a whole one: a read failure and
    // where it stopped tell them apart. The place stays, so a retry goes on
    // from there.
    const double stoppedAt = m_player ? m_player->currentTime() : std::numeric_limits<double>::quiet_NaN();
    if (item->hadReadFailure() && endedEarly(stoppedAt, m_duration)) {
        setCurrentPosition(stoppedAt);
        item->markFailed(MediaError{kEndedEarly, 0, std::nullopt});
        return;
    }
    m_atEnd = true;
    setIsPlaying(false);
    if (onPlaybackEnded)
        onPlaybackEnded();
}

void PlayerManager::logFailure(const MediaItem& item)
{
    const auto& error = item.error();
    const QString description = error ? error->description : QStringLiteral("unknown");
    dlog(LogCategory::player,
         QStringLiteral("播放失败: ") + description + QStringLiteral(" (code=")
             + QString::number(error ? error->code : 0) + QStringLiteral(")"),
         LogLevel::error);
    Analytics::log(QStringLiteral("play_error"),
                   {{QStringLiteral("reason"), TextUtils::leadingCharacters(description, 100)}});
    // The underlying error: the media layer's own, else the message it wrote
    // that explains the failure (its HTTP status as the code, if any).
    std::optional<MediaUnderlyingError> underlying = error ? error->underlying : std::nullopt;
    if (!underlying) {
        if (const auto message = explainingMessage(item)) {
            static const QRegularExpression status(QStringLiteral("HTTP error (\\d{3})"));
            const auto match = status.match(message->text);
            underlying = MediaUnderlyingError{message->prefix, match.hasMatch() ? match.captured(1).toLongLong() : 0,
                                              message->text};
        }
    }
    if (underlying) {
        dlog(LogCategory::player,
             QStringLiteral("  底层错误: ") + underlying->domain + QLatin1Char(' ') + QString::number(underlying->code)
                 + QLatin1Char(' ') + underlying->description,
             LogLevel::error);
    }
    // A refusal of the player's own proxy is no server's: no header helps.
    const bool blocked = classify(item) == Failure::blocked;
    for (const MediaErrorLogEvent& event : item.errorLog()) {
        dlog(LogCategory::player,
             QStringLiteral("  errorLog: HTTP ") + QString::number(event.statusCode) + QStringLiteral(" domain=")
                 + event.domain + QLatin1Char(' ') + event.comment.value_or(QString()),
             LogLevel::error);
        if (blocked)
            continue;
        if (event.statusCode == 403)
            dlog(LogCategory::player, QStringLiteral("  → 403 拒绝：源可能已失效或校验来源，尝试用备用头重试"),
                 LogLevel::warn);
        else if (event.statusCode == 429)
            dlog(LogCategory::player, QStringLiteral("  → 429 限流：该 CDN 拒绝了请求（换源或稍后重试）"),
                 LogLevel::warn);
    }
    if (!item.blockedRequests().isEmpty())
        dlog(LogCategory::player,
             QStringLiteral("  → 播放器拦截：地址指向本机或局域网 ")
                 + item.blockedRequests().join(QStringLiteral(", ")),
             LogLevel::warn);
    // mpv keeps no access log of its requests (no byte or request counts per
    // item), so its items have none and this line is not written for them.
    if (!item.accessLog().isEmpty()) {
        const MediaAccessLogEvent& last = item.accessLog().last();
        dlog(LogCategory::player,
             QStringLiteral("  accessLog: 已传输 ") + QString::number(last.bytesTransferred)
                 + QStringLiteral("B, 失败次数=") + QString::number(last.numberOfMediaRequests),
             LogLevel::info);
    }
}

void PlayerManager::handleEnginePause(bool paused)
{
    // Before its first readiness an item is held paused on purpose.
    if (!m_playerItem || !m_hasRenderedFirstFrame)
        return;
    setIsPlaying(!paused);
}

void PlayerManager::pause()
{
    if (m_player)
        m_player->pause();
    setIsPlaying(false);
}

void PlayerManager::resume()
{
    // At the end of an item, playing starts it again from the start; a seek
    // after the end plays from where it went.
    if (m_atEnd)
        seek(0);
    if (m_player) {
        m_player->play();
        m_player->setRate(m_playbackSpeed);
    }
    setIsPlaying(true);
}

void PlayerManager::setSpeed(float speed)
{
    if (m_playbackSpeed != speed) {
        m_playbackSpeed = speed;
        emit playbackSpeedChanged();
    }
    if (m_isPlaying && m_player)
        m_player->setRate(speed);
}

void PlayerManager::seek(double seconds)
{
    // A position that is not a number would reach the screens' time labels.
    if (!std::isfinite(seconds))
        return;
    if (m_player)
        m_player->seek(seconds, SeekTolerance::exact);
    m_atEnd = false;
    setCurrentPosition(seconds);
}

bool PlayerManager::endedEarly(double position, double duration)
{
    if (!std::isfinite(position) || !std::isfinite(duration) || !(duration > 0) || position < 0)
        return false;
    return position < duration - std::min(kEarlyEndMargin, duration / 10);
}

void PlayerManager::onLoadTimeout()
{
    MediaItem* item = m_playerItem;
    if (!item || item->status() != MediaItem::Status::unknown)
        return;
    // The media layer stops asking for it first; the failure then goes the
    // way of every other one (log, event, error text).
    if (m_player && m_player->currentItem() == item)
        m_player->replaceCurrentItem(nullptr);
    item->markFailed(MediaError{kTimedOut, 0, std::nullopt});
}

void PlayerManager::cleanupCurrentItem()
{
    m_loadTimeout.cancel();
    for (const auto& connection : std::as_const(m_itemObservations))
        disconnect(connection);
    m_itemObservations.clear();
    m_playerItem = nullptr;
}

void PlayerManager::cleanup()
{
    if (m_player)
        m_player->pause();
    stopTimeObservation();
    cleanupCurrentItem();
    if (m_player) {
        disconnect(m_player.get(), nullptr, this, nullptr);
        m_player.reset();
        emit playerChanged();
    }
}

QString PlayerManager::redact(const QString& text)
{
    return UrlParts::redact(text);
}

std::optional<MediaLogMessage> PlayerManager::explainingMessage(const MediaItem& item)
{
    const QList<MediaLogMessage>& messages = item.logMessages();
    for (const MediaLogMessage& m : messages)
        if (causePattern().match(m.text).hasMatch())
            return m;
    for (const MediaLogMessage& m : messages)
        if (m.level == QLatin1String("error") || m.level == QLatin1String("fatal"))
            return m;
    if (!messages.isEmpty())
        return messages.first();
    return std::nullopt;
}

PlayerManager::Failure PlayerManager::classify(const MediaItem& item)
{
    // A request the program refused failed the item only when no server
    // refused one as well: a side rendition that leads here does not make
    // a stream whose own server wants other headers a blocked one.
    const bool serverRefused = std::any_of(item.errorLog().begin(), item.errorLog().end(),
                                           [](const MediaErrorLogEvent& event) { return event.statusCode >= 400; });
    if (!item.blockedRequests().isEmpty() && !serverRefused)
        return Failure::blocked;
    // Once it played, whatever stopped it ended the stream early.
    if (item.wasReady())
        return Failure::interrupted;
    if (serverRefused)
        return Failure::refused;
    const auto& error = item.error();
    if (error && error->code == kUnknownFormat)
        return Failure::unsupported;
    QStringList texts;
    if (error)
        texts << error->description << (error->underlying ? error->underlying->description : QString());
    for (const MediaLogMessage& m : item.logMessages())
        texts << m.text;
    for (const QString& text : std::as_const(texts))
        if (unreachablePattern().match(text).hasMatch())
            return Failure::unreachable;
    for (const QString& text : std::as_const(texts))
        if (unsupportedPattern().match(text).hasMatch())
            return Failure::unsupported;
    return Failure::other;
}

QString PlayerManager::failureKey(Failure failure)
{
    switch (failure) {
    case Failure::none:
        return {};
    case Failure::unreachable:
        return QStringLiteral("Could not reach the server.");
    case Failure::refused:
        return QStringLiteral("The server refused the video.");
    case Failure::blocked:
        return QStringLiteral("The player blocked the video: it leads to this computer or the local network.");
    case Failure::unsupported:
        return QStringLiteral("This video format cannot be played.");
    case Failure::interrupted:
        return QStringLiteral("The stream ended unexpectedly.");
    case Failure::other:
        break;
    }
    return QStringLiteral("The video could not be loaded.");
}

void PlayerManager::setPlayerError(std::optional<QString> error)
{
    if (!error)
        m_failure = Failure::none;
    else if (m_failure == Failure::none)
        m_failure = Failure::other;
    if (m_playerError == error)
        return;
    m_playerError = std::move(error);
    emit playerErrorChanged();
}

void PlayerManager::setIsPlaying(bool value)
{
    if (m_isPlaying == value)
        return;
    m_isPlaying = value;
    emit isPlayingChanged();
}

void PlayerManager::setCurrentPosition(double value)
{
    if (m_currentPosition == value)
        return;
    m_currentPosition = value;
    emit currentPositionChanged();
}

void PlayerManager::setDuration(double value)
{
    if (m_duration == value)
        return;
    m_duration = value;
    emit durationChanged();
}

void PlayerManager::setIsBuffering(bool value)
{
    if (m_isBuffering == value)
        return;
    m_isBuffering = value;
    emit isBufferingChanged();
}

void PlayerManager::setHasRenderedFirstFrame(bool value)
{
    if (m_hasRenderedFirstFrame == value)
        return;
    m_hasRenderedFirstFrame = value;
    emit hasRenderedFirstFrameChanged();
}

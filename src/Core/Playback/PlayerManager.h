#pragma once

#include "Core/Utilities/Clock.h"
#include "Core/Playback/MediaEngine.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// The playback engine under both player screens: plays one item at a time
// from an http or https address, publishes the playback state, and turns a
// failed item into an error text, a diagnostic log and a "play_error" event.
// Created and used on the main thread.
class PlayerManager : public QObject {
    Q_OBJECT
    // What the screens' QML reads; the rest is read from C++.
    Q_PROPERTY(bool isBuffering READ isBuffering NOTIFY isBufferingChanged)
    Q_PROPERTY(QObject* player READ playerObject NOTIFY playerChanged)
    // The string-table key that says what failed; empty without a failure.
    Q_PROPERTY(QString failureKey READ failureKey NOTIFY playerErrorChanged)
public:
    using EngineFactory = std::function<std::unique_ptr<MediaEngine>()>;

    // What failed, as far as the media layer tells; `blocked`: the program
    // itself refused a request beyond the item's reach, and no server
    // refused one of the item's requests as well.
    enum class Failure { none, unreachable, refused, blocked, unsupported, interrupted, other };

    static constexpr std::chrono::milliseconds kTimeUpdateInterval{500};
    // An item not ready by then has failed: a playlist that points at itself
    // would otherwise load for ever.
    static constexpr std::chrono::milliseconds kLoadTimeout{30000};
    static inline const QString kTimedOut = QStringLiteral("timed out");
    // An item that the media layer could not read whole and whose end comes
    // more than this before the length it reported (at most a tenth of that
    // length) was cut off: it has failed. A stated length alone proves
    // nothing: playlists round their segments' lengths, and the length of a
    // file without an index is an estimate.
    static constexpr double kEarlyEndMargin = 5;
    static inline const QString kEndedEarly = QStringLiteral("stream ended early");

    // Uses the engine factory installed by the application and the wall clock.
    explicit PlayerManager(QObject* parent = nullptr);
    PlayerManager(EngineFactory factory, Clock* clock, QObject* parent = nullptr);
    ~PlayerManager() override;

    // The engine for managers made without one (set once by the application).
    // Setting it drops an engine prepared from the one before.
    static void setDefaultEngineFactory(EngineFactory factory);
    // An engine made ahead from the default factory, while the user still
    // looks at a page with a stream: the next manager made without an engine
    // of its own takes it instead of making one, so playing does not wait
    // for the engine's start. It loads nothing until it is given an item.
    // Does nothing while one is held or without a factory.
    static void prepareEngine();
    // The engine made ahead and not taken goes (the page left).
    static void releasePreparedEngine();
    // The engine made ahead and not yet taken; null without one.
    static MediaEngine* preparedEngine();

    bool isPlaying() const { return m_isPlaying; }
    double currentPosition() const { return m_currentPosition; }
    double duration() const { return m_duration; }
    float playbackSpeed() const { return m_playbackSpeed; }
    bool isBuffering() const { return m_isBuffering; }
    const std::optional<QString>& playerError() const { return m_playerError; }
    bool hasRenderedFirstFrame() const { return m_hasRenderedFirstFrame; }
    // The current item played to its end, and nothing started it again or
    // sought in it since.
    bool hasEnded() const { return m_atEnd; }
    MediaEngine* player() const { return m_player.get(); }
    const std::optional<HeaderFields>& currentHeaders() const { return m_currentHeaders; }

    // A screen clears the error itself before it replays after a failure.
    void setPlayerError(std::optional<QString> error);
    Failure failure() const { return m_failure; }
    QString failureKey() const { return failureKey(m_failure); }
    static QString failureKey(Failure failure);
    // What a failed item tells of its failure.
    static Failure classify(const MediaItem& item);
    // The media layer's message that explains a failed item: the first that
    // names a cause (an HTTP status, a connection, a format), else its first
    // error, else its first warning.
    static std::optional<MediaLogMessage> explainingMessage(const MediaItem& item);

    // Opens `url` as the new current item at `startPosition` seconds and
    // plays it from there once ready (from its start when the item does not
    // hold that place, see MediaItem::opensAt); absent headers mean a bare
    // request.
    void play(const QString& url, double startPosition, const std::optional<HeaderFields>& headers);
    void pause();
    void resume();
    void setSpeed(float speed);
    void seek(double seconds);
    void cleanup();

    // Whether an item of `duration` seconds that stopped at `position` after
    // a read failure was cut off rather than played to its end; never for an
    // unknown length or position.
    static bool endedEarly(double position, double duration);

    // A URL shortened for log lines: host and path, and the number of query
    // items; never the query itself (UrlParts::redact).
    static QString redact(const QString& text);
    // The names of `headers` for log lines, sorted and quoted: ["Origin", "Referer"].
    static QString headerNameList(const std::optional<HeaderFields>& headers);

    // Called once per item when it first becomes ready to play.
    std::function<void()> onFirstFrameRendered;
    // Called when the current item has played to its end.
    std::function<void()> onPlaybackEnded;

signals:
    void isPlayingChanged();
    void currentPositionChanged();
    void durationChanged();
    void playbackSpeedChanged();
    void isBufferingChanged();
    void playerErrorChanged();
    void hasRenderedFirstFrameChanged();
    void playerChanged();
    void currentHeadersChanged();

private:
    void setupPlayer();
    void startTimeObservation();
    void stopTimeObservation();
    void onTimeTick();
    void cleanupCurrentItem();
    void onLoadTimeout();
    void handleStatus(MediaItem* item);
    void handleEnd(MediaItem* item);
    void handleEnginePause(bool paused);
    void logFailure(const MediaItem& item);

    void setIsPlaying(bool value);
    void setCurrentPosition(double value);
    void setDuration(double value);
    void setIsBuffering(bool value);
    void setHasRenderedFirstFrame(bool value);
    QObject* playerObject() const { return m_player.get(); }

    EngineFactory m_factory;
    Clock* m_clock;

    bool m_isPlaying = false;
    double m_currentPosition = 0;
    double m_duration = 0;
    float m_playbackSpeed = 1.0f;
    bool m_isBuffering = false;
    std::optional<QString> m_playerError;
    Failure m_failure = Failure::none;
    bool m_hasRenderedFirstFrame = false;
    std::unique_ptr<MediaEngine> m_player;
    std::optional<HeaderFields> m_currentHeaders;

    QPointer<MediaItem> m_playerItem;
    // The current item played to its end and nothing was sought since.
    bool m_atEnd = false;
    QList<QMetaObject::Connection> m_itemObservations;
    QPointer<ClockTimer> m_timeObserver;
    ClockSingleShot m_loadTimeout{this};
};

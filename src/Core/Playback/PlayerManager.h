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
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(double currentPosition READ currentPosition NOTIFY currentPositionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(float playbackSpeed READ playbackSpeed NOTIFY playbackSpeedChanged)
    Q_PROPERTY(bool isBuffering READ isBuffering NOTIFY isBufferingChanged)
    Q_PROPERTY(QVariant playerError READ playerErrorValue NOTIFY playerErrorChanged)
    Q_PROPERTY(bool hasRenderedFirstFrame READ hasRenderedFirstFrame NOTIFY hasRenderedFirstFrameChanged)
    Q_PROPERTY(QObject* player READ playerObject NOTIFY playerChanged)
    Q_PROPERTY(QVariant currentHeaders READ currentHeadersValue NOTIFY currentHeadersChanged)
public:
    using EngineFactory = std::function<std::unique_ptr<MediaEngine>()>;

    static constexpr std::chrono::milliseconds kTimeUpdateInterval{500};

    // Uses the engine factory installed by the application and the wall clock.
    explicit PlayerManager(QObject* parent = nullptr);
    PlayerManager(EngineFactory factory, Clock* clock, QObject* parent = nullptr);
    ~PlayerManager() override;

    // The engine for managers made without one (set once by the application).
    static void setDefaultEngineFactory(EngineFactory factory);

    bool isPlaying() const { return m_isPlaying; }
    double currentPosition() const { return m_currentPosition; }
    double duration() const { return m_duration; }
    float playbackSpeed() const { return m_playbackSpeed; }
    bool isBuffering() const { return m_isBuffering; }
    const std::optional<QString>& playerError() const { return m_playerError; }
    bool hasRenderedFirstFrame() const { return m_hasRenderedFirstFrame; }
    MediaEngine* player() const { return m_player.get(); }
    const std::optional<HeaderFields>& currentHeaders() const { return m_currentHeaders; }

    // A screen clears the error itself before it replays after a failure.
    void setPlayerError(std::optional<QString> error);
    Q_INVOKABLE void clearPlayerError() { setPlayerError(std::nullopt); }

    // Opens `url` as the new current item and plays it from `startPosition`
    // seconds once ready; absent headers mean a bare request.
    void play(const QString& url, double startPosition, const std::optional<HeaderFields>& headers);
    Q_INVOKABLE void play(const QString& url, double startPosition) { play(url, startPosition, std::nullopt); }
    Q_INVOKABLE void playWithHeaders(const QString& url, double startPosition, const QVariantMap& headers);
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void setSpeed(float speed);
    Q_INVOKABLE void seek(double seconds);
    Q_INVOKABLE void cleanup();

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
    // The same moments as the two callbacks, for QML.
    void firstFrameRendered();
    void playbackEnded();

private:
    void setupPlayer();
    void startTimeObservation();
    void stopTimeObservation();
    void onTimeTick();
    void cleanupCurrentItem();
    void handleStatus(MediaItem* item, double startPosition);
    void handleEnd(MediaItem* item);
    void logFailure(const MediaItem& item);

    void setIsPlaying(bool value);
    void setCurrentPosition(double value);
    void setDuration(double value);
    void setIsBuffering(bool value);
    void setHasRenderedFirstFrame(bool value);
    QVariant playerErrorValue() const;
    QObject* playerObject() const { return m_player.get(); }
    QVariant currentHeadersValue() const;

    EngineFactory m_factory;
    Clock* m_clock;

    bool m_isPlaying = false;
    double m_currentPosition = 0;
    double m_duration = 0;
    float m_playbackSpeed = 1.0f;
    bool m_isBuffering = false;
    std::optional<QString> m_playerError;
    bool m_hasRenderedFirstFrame = false;
    std::unique_ptr<MediaEngine> m_player;
    std::optional<HeaderFields> m_currentHeaders;

    QPointer<MediaItem> m_playerItem;
    QList<QMetaObject::Connection> m_itemObservations;
    QPointer<ClockTimer> m_timeObserver;
};

#pragma once

#include "Core/App/ScreenModel.h"
#include "Core/Utilities/Clock.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Playback/SleepPrevention.h"
#include "Core/Playback/SubtitleRenderer.h"
#include "Navigation/NavigationParams.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class SubtitleFetcher;

// The native player's rules, for a stream found in a web page: the bare start
// with one retry on fallback headers, the error panel's two ways out, the
// subtitle tracks kept only when their length fits the video, the controls
// that hide after a pause, keys, pointer, scrubbing, speeds, and when the
// window should enter or leave full screen. The QML screen creates one, hands
// it the router and its place on the path, applies the full-screen requests
// to its window and reports the window's state back. Main thread only.
class NativePlayerScreenModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(PlayerManager* playerManager READ playerManager CONSTANT)
    Q_PROPERTY(SubtitleRenderer* subtitleRenderer READ subtitleRenderer CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY paramsChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY paramsChanged)
    Q_PROPERTY(bool showControls READ showControls NOTIFY showControlsChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool isScrubbing READ isScrubbing NOTIFY scrubChanged)
    Q_PROPERTY(double scrubPosition READ scrubPosition NOTIFY scrubChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY progressChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY progressChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY progressChanged)
    Q_PROPERTY(QString playPauseSymbol READ playPauseSymbol NOTIFY playingChanged)
    Q_PROPERTY(float currentSpeed READ currentSpeed NOTIFY speedChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY speedChanged)
    Q_PROPERTY(QStringList speedEntries READ speedEntries CONSTANT)
    Q_PROPERTY(int checkedSpeedEntry READ checkedSpeedEntry NOTIFY speedChanged)
    Q_PROPERTY(bool hasSubtitleMenu READ hasSubtitleMenu NOTIFY subtitleTracksChanged)
    Q_PROPERTY(QVariantList subtitleEntries READ subtitleEntries NOTIFY subtitleTracksChanged)
    Q_PROPERTY(int checkedSubtitleEntry READ checkedSubtitleEntry NOTIFY subtitleChoiceChanged)
    Q_PROPERTY(QString subtitleSymbol READ subtitleSymbol NOTIFY subtitleChoiceChanged)
    Q_PROPERTY(bool windowFullScreen READ windowFullScreen WRITE setWindowFullScreen NOTIFY windowFullScreenChanged)
    Q_PROPERTY(QString fullScreenSymbol READ fullScreenSymbol NOTIFY windowFullScreenChanged)
public:
    using EventLogger = std::function<void(const QString& name, const QVariantMap& params)>;

    struct Dependencies {
        Clock* clock = nullptr;  // null: the system clock
        PlayerManager::EngineFactory engines;  // empty: the application's engine
        SubtitleFetcher* subtitleFetcher = nullptr;  // null: the shared fetcher
        SleepPrevention* sleepPrevention = nullptr;  // null: the installed one
        EventLogger logEvent;  // empty: Analytics::log
    };

    static constexpr std::chrono::milliseconds kAutoHideDelay{4000};
    static constexpr std::chrono::milliseconds kAutoFullscreenDelay{300};
    static constexpr double kSkipSeconds = 10;
    // Durations up to this many seconds (live streams, short clips) get no
    // subtitle check and so no subtitle menu.
    static constexpr double kSubtitleCheckMinDuration = 60;
    static constexpr double kMinSubtitleRatio = 0.5;
    static constexpr double kMaxSubtitleRatio = 1.15;
    // Subtitle probes running at once: a page may list hundreds of tracks.
    static constexpr int kMaxConcurrentProbes = 4;
    static constexpr int kEventTitleLength = 100;

    explicit NativePlayerScreenModel(QObject* parent = nullptr);
    NativePlayerScreenModel(Dependencies dependencies, QObject* parent = nullptr);
    ~NativePlayerScreenModel() override;

    // The record the screen plays; taken from the router's path at the
    // screen's place, or given directly.
    const NativePlayerParams& params() const { return m_params; }
    void setParams(NativePlayerParams params);

    PlayerManager* playerManager() const { return m_player; }
    SubtitleRenderer* subtitleRenderer() const { return m_subtitles; }

    QString title() const { return m_params.title; }
    // The string-table key shown instead of an empty title; empty otherwise.
    QString titleKey() const;
    bool showControls() const { return m_showControls; }
    bool hasError() const { return m_player->playerError().has_value(); }
    QString errorText() const { return m_player->playerError().value_or(QString()); }
    bool isScrubbing() const { return m_isScrubbing; }
    double scrubPosition() const { return m_scrubPosition; }
    double shownPosition() const;
    double progressFraction() const;
    QString positionText() const { return formatTime(shownPosition()); }
    QString durationText() const { return formatTime(m_player->duration()); }
    QString playPauseSymbol() const;
    float currentSpeed() const { return m_currentSpeed; }
    QString speedText() const { return speedText(m_currentSpeed); }
    // The speed menu's texts ("1.0x"), in the order of speedOptions().
    static QStringList speedEntries();
    // The entry of the current speed; -1 for a speed the menu lacks.
    int checkedSpeedEntry() const;
    const QList<WebSubtitle>& validatedSubtitles() const { return m_validatedSubtitles; }
    bool didValidateSubtitles() const { return m_didValidateSubtitles; }
    bool hasSubtitleMenu() const { return !m_validatedSubtitles.isEmpty(); }
    // The subtitle menu: "off" first (a string-table key, `key`), then one
    // entry per kept track (its menu text, `text`).
    QVariantList subtitleEntries() const;
    // The entry of the current choice: 0 for off, 1 + the kept track's place.
    int checkedSubtitleEntry() const;
    QString subtitleSymbol() const;
    bool windowFullScreen() const { return m_windowFullScreen; }
    void setWindowFullScreen(bool fullScreen);
    QString fullScreenSymbol() const;
    bool didAutoFullscreen() const { return m_didAutoFullscreen; }
    bool didRetryWithHeaders() const { return m_didRetryWithHeaders; }

    static const QList<float>& speedOptions();

    // Each time the screen comes into view / goes away.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    // Controls.
    Q_INVOKABLE void toggleControls();
    Q_INVOKABLE void resetAutoHideTimer();
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void skipBackward();
    Q_INVOKABLE void skipForward();
    Q_INVOKABLE void toggleFullScreen();
    Q_INVOKABLE void goBack();
    // The error panel.
    Q_INVOKABLE void retry();
    // Menus: an index into speedOptions(); a track's place among the kept
    // tracks, -1 for "off".
    Q_INVOKABLE void chooseSpeed(int index);
    Q_INVOKABLE void chooseSubtitle(int index);
    // Pointer: a click on the video, movement over the screen.
    Q_INVOKABLE void tapVideo();
    Q_INVOKABLE void pointerMoved();
    // A drag on the progress bar at `x` of a bar `width` wide, and its end.
    Q_INVOKABLE void scrub(double x, double width);
    Q_INVOKABLE void endScrub();
    // A key press (a Qt::Key); true when the screen used it.
    Q_INVOKABLE bool handleKey(int key);

    // The seek target of a skip by `delta` seconds.
    double skipTarget(double delta) const;

    // Time text: "mm:ss" below an hour, "h:mm:ss" from one; "00:00" for a
    // value that is negative or not a number, "--:--" for one too large.
    static QString formatTime(double seconds);
    // A speed as the menus write it: 1.0, 0.75 (without the "x").
    static QString speedText(float speed);
    // The menu text of a kept subtitle track at `index` among them.
    static QString subtitleLabel(const WebSubtitle& track, int index);
    // Whole seconds (truncated) for a log line; never fails, also for values
    // that are not finite or do not fit a 64-bit integer.
    static QString wholeSeconds(double seconds);

signals:
    void paramsChanged();
    void showControlsChanged();
    void errorChanged();
    void scrubChanged();
    void progressChanged();
    void playingChanged();
    void speedChanged();
    void subtitleTracksChanged();
    void subtitleChoiceChanged();
    void windowFullScreenChanged();
    // The window should enter (true) or leave (false) full screen; the QML
    // screen applies it and reports the outcome through windowFullScreen.
    void fullScreenRequested(bool fullScreen);
    // The subtitle check ended (validatedSubtitles is final).
    void subtitlesValidated();

private:
    struct ProbeRun;

    void takeParamsFromPath();
    void setShowControls(bool shown);
    void cancelAutoHide();
    void cancelAutoFullscreen();
    void runAutoFullscreen();
    void endSleepPrevention();
    void onPlayerError();
    void onDuration();
    void startSubtitleCheck(double videoDuration);
    void takeProbeResult(ProbeRun& run, const QString& url, std::optional<double> lastCueEnd);
    void finishSubtitleCheck(const ProbeRun& run);
    static QCoro::Task<> probeWorker(QPointer<NativePlayerScreenModel> self, std::shared_ptr<ProbeRun> run);
    void skip(double delta);
    void setScrubbing(bool scrubbing, double position);

    Clock* m_clock;
    QPointer<SubtitleFetcher> m_fetcher;
    bool m_useSharedFetcher;
    SleepPrevention* m_sleepPrevention;
    EventLogger m_logEvent;
    PlayerManager* m_player;
    SubtitleRenderer* m_subtitles;

    NativePlayerParams m_params;
    bool m_hasParams = false;
    bool m_showControls = true;
    float m_currentSpeed = 1.0f;
    bool m_isScrubbing = false;
    double m_scrubPosition = 0;
    ClockSingleShot m_hideControls{this};
    ClockSingleShot m_autoFullscreen{this};
    std::optional<SleepPrevention::Token> m_sleepActivityToken;
    bool m_didAutoFullscreen = false;
    bool m_didRetryWithHeaders = false;
    QList<WebSubtitle> m_validatedSubtitles;
    bool m_didValidateSubtitles = false;
    bool m_windowFullScreen = false;
    bool m_isShown = false;
};

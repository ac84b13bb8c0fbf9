#pragma once

#include "Core/App/ScreenModel.h"
#include "Core/Utilities/Clock.h"
#include "Core/Playback/PlaybackControls.h"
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
// that hide after a pause (PlaybackControls), keys, pointer, speeds, and when
// the window enters or leaves full screen. The QML screen creates one and
// hands it the router, its place on the path and its window. Main thread
// only.
class NativePlayerScreenModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(PlayerManager* playerManager READ playerManager CONSTANT)
    Q_PROPERTY(PlaybackControls* controls READ controls CONSTANT)
    Q_PROPERTY(SubtitleRenderer* subtitleRenderer READ subtitleRenderer CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY paramsChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY paramsChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool hasSubtitleMenu READ hasSubtitleMenu NOTIFY subtitleTracksChanged)
    Q_PROPERTY(QVariantList subtitleEntries READ subtitleEntries NOTIFY subtitleTracksChanged)
    Q_PROPERTY(int checkedSubtitleEntry READ checkedSubtitleEntry NOTIFY subtitleChoiceChanged)
    Q_PROPERTY(QString subtitleIcon READ subtitleIcon NOTIFY subtitleChoiceChanged)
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
    PlaybackControls* controls() const { return m_controls; }
    SubtitleRenderer* subtitleRenderer() const { return m_subtitles; }

    QString title() const { return m_params.title; }
    // The string-table key shown instead of an empty title; empty otherwise.
    QString titleKey() const;
    bool hasError() const { return m_player->playerError().has_value(); }
    QString errorText() const { return m_player->playerError().value_or(QString()); }
    const QList<WebSubtitle>& validatedSubtitles() const { return m_validatedSubtitles; }
    bool didValidateSubtitles() const { return m_didValidateSubtitles; }
    bool hasSubtitleMenu() const { return !m_validatedSubtitles.isEmpty(); }
    // The subtitle menu: "off" first (a string-table key, `key`), then one
    // entry per kept track (its menu text, `text`).
    QVariantList subtitleEntries() const;
    // The entry of the current choice: 0 for off, 1 + the kept track's place.
    int checkedSubtitleEntry() const;
    QString subtitleIcon() const;
    bool didAutoFullscreen() const { return m_didAutoFullscreen; }
    bool didRetryWithHeaders() const { return m_didRetryWithHeaders; }

    // Each time the screen comes into view / goes away.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    // The back button and the error panel's two ways out.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void retry();
    // Menus: an index into PlaybackControls::speedOptions(); a track's place
    // among the kept tracks, -1 for "off".
    Q_INVOKABLE void chooseSpeed(int index);
    Q_INVOKABLE void chooseSubtitle(int index);
    // A click on the video.
    Q_INVOKABLE void tapVideo();
    // A key press (a Qt::Key); true when the screen used it.
    Q_INVOKABLE bool handleKey(int key);

    // The menu text of a kept subtitle track at `index` among them.
    static QString subtitleLabel(const WebSubtitle& track, int index);
    // Whole seconds (truncated) for a log line; never fails, also for values
    // that are not finite or do not fit a 64-bit integer.
    static QString wholeSeconds(double seconds);

signals:
    void paramsChanged();
    void errorChanged();
    void subtitleTracksChanged();
    void subtitleChoiceChanged();
    // The subtitle check ended (validatedSubtitles is final).
    void subtitlesValidated();

private:
    struct ProbeRun;

    void takeParamsFromPath();
    void cancelAutoFullscreen();
    void runAutoFullscreen();
    void endSleepPrevention();
    void onPlayerError();
    void onDuration();
    void startSubtitleCheck(double videoDuration);
    void takeProbeResult(ProbeRun& run, const QString& url, std::optional<double> lastCueEnd);
    void finishSubtitleCheck(const ProbeRun& run);
    static QCoro::Task<> probeWorker(QPointer<NativePlayerScreenModel> self, std::shared_ptr<ProbeRun> run);

    Clock* m_clock;
    QPointer<SubtitleFetcher> m_fetcher;
    bool m_useSharedFetcher;
    SleepPrevention* m_sleepPrevention;
    EventLogger m_logEvent;
    PlayerManager* m_player;
    PlaybackControls* m_controls;
    SubtitleRenderer* m_subtitles;

    NativePlayerParams m_params;
    bool m_hasParams = false;
    ClockSingleShot m_autoFullscreen{this};
    std::optional<SleepPrevention::Token> m_sleepActivityToken;
    bool m_didAutoFullscreen = false;
    bool m_didRetryWithHeaders = false;
    QList<WebSubtitle> m_validatedSubtitles;
    bool m_didValidateSubtitles = false;
    bool m_isShown = false;
};

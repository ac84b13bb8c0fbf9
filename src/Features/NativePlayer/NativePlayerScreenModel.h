#pragma once

#include "Core/Playback/ChoiceListModel.h"
#include "Core/Playback/PlayerScreenModel.h"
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
// with one retry on fallback headers for a stream that did not load, replays
// from the place reached, the error panel's two ways out, the
// subtitle tracks kept only when their length fits the video, the controls
// that hide after a pause (PlaybackControls), keys, pointer, speeds, and when
// the window enters or leaves full screen. The QML screen creates one and
// hands it the router, its place on the path and its window. Main thread
// only.
class NativePlayerScreenModel : public PlayerScreenModel {
    Q_OBJECT
    // The title as the page gave it.
    Q_PROPERTY(QString title READ title NOTIFY paramsChanged)
    // The title on one line, its runs of blanks collapsed.
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY paramsChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY paramsChanged)
    // The host of the page that chose the title, shown beside it and never
    // cut; empty: none.
    Q_PROPERTY(QString titleHost READ titleHost NOTIFY paramsChanged)
    Q_PROPERTY(bool hasSubtitleMenu READ hasSubtitleMenu NOTIFY subtitleTracksChanged)
    // The subtitle menu: "off" first, then one row per kept track; the
    // current choice selected (none when it is not among them).
    Q_PROPERTY(ChoiceListModel* subtitleList READ subtitleList CONSTANT)
    Q_PROPERTY(QString subtitleIcon READ subtitleIcon NOTIFY subtitleChoiceChanged)
    // The string-table key of the advice under the error; empty when none.
    Q_PROPERTY(QString errorHintKey READ errorHintKey NOTIFY errorChanged)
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
    static inline const QString kRejectedHintKey = QStringLiteral(
        "The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).");

    explicit NativePlayerScreenModel(QObject* parent = nullptr);
    NativePlayerScreenModel(Dependencies dependencies, QObject* parent = nullptr);
    ~NativePlayerScreenModel() override;

    // The record the screen plays; taken from the router's path at the
    // screen's place, or given directly.
    const NativePlayerParams& params() const { return m_params; }
    void setParams(NativePlayerParams params);

    QString title() const { return m_params.title; }
    QString shownTitle() const;
    // The string-table key shown instead of a title with nothing to show;
    // empty otherwise.
    QString titleKey() const;
    QString titleHost() const { return m_params.pageHost; }
    const QList<WebSubtitle>& validatedSubtitles() const { return m_validatedSubtitles; }
    bool didValidateSubtitles() const { return m_didValidateSubtitles; }
    bool hasSubtitleMenu() const { return !m_validatedSubtitles.isEmpty(); }
    ChoiceListModel* subtitleList() const { return m_subtitleList; }
    QString subtitleIcon() const;
    bool didAutoFullscreen() const { return m_didAutoFullscreen; }
    bool didRetryWithHeaders() const { return m_didRetryWithHeaders; }
    // Only a video the server refused is said to be rejected: under any
    // other failure the advice would contradict what the panel says.
    QString errorHintKey() const;

    // Each time the screen comes into view / goes away.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    // The error panel's replay.
    Q_INVOKABLE void retry();
    // Menus: an index into PlaybackControls::speedOptions(); a track's place
    // among the kept tracks, -1 for "off".
    Q_INVOKABLE void chooseSpeed(int index);
    Q_INVOKABLE void chooseSubtitle(int index);
    // A key press (a Qt::Key); true when the screen used it.
    Q_INVOKABLE bool handleKey(int key);

    // The menu text of a kept subtitle track at `index` among them.
    static QString subtitleLabel(const WebSubtitle& track, int index);
    // How far the fetch of `track` may reach.
    static PageReach fetchReach(const WebSubtitle& track);
    // Whole seconds (truncated) for a log line; never fails, also for values
    // that are not finite or do not fit a 64-bit integer.
    static QString wholeSeconds(double seconds);

signals:
    void paramsChanged();
    void subtitleTracksChanged();
    void subtitleChoiceChanged();
    // The subtitle check ended (validatedSubtitles is final).
    void subtitlesValidated();

private:
    struct ProbeRun;

    void takeParamsFromPath();
    void cancelAutoFullscreen();
    void runAutoFullscreen();
    void onPlayerError();
    void playStream(const QString& url, double startAt, const std::optional<HeaderFields>& headers);
    void onPosition();
    void onDuration();
    void startSubtitleCheck(double videoDuration);
    void takeProbeResult(ProbeRun& run, const QString& url, std::optional<double> lastCueEnd);
    void finishSubtitleCheck(const ProbeRun& run);
    // The entry of the current choice: 0 for off, 1 + the kept track's place.
    int checkedSubtitleEntry() const;
    void refreshSubtitleList();
    static QCoro::Task<> probeWorker(QPointer<NativePlayerScreenModel> self, std::shared_ptr<ProbeRun> run);

    QPointer<SubtitleFetcher> m_fetcher;
    bool m_useSharedFetcher;
    EventLogger m_logEvent;
    PlayerManager* m_player;
    PlaybackControls* m_controls;
    SubtitleRenderer* m_subtitles;
    ChoiceListModel* m_subtitleList;

    NativePlayerParams m_params;
    bool m_hasParams = false;
    ClockSingleShot m_autoFullscreen{this};
    bool m_didAutoFullscreen = false;
    bool m_didRetryWithHeaders = false;
    // Where a replay goes on: the page's start until the stream has played,
    // then the place it reached (kept through replays that fail to load).
    double m_placeReached = 0;
    QList<WebSubtitle> m_validatedSubtitles;
    bool m_didValidateSubtitles = false;
    bool m_isShown = false;
};

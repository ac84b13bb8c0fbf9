#pragma once

#include "Core/App/ScreenModel.h"
#include "Core/Models/MediaInfo.h"
#include "Core/Models/MoreLikeItem.h"
#include "Core/Networking/Cancellation.h"
#include "Core/Persistence/PlaybackRecord.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Playback/SleepPrevention.h"
#include "Navigation/NavigationParams.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class Clock;
class ClockTimer;
class PlayerViewModel;
class RecommendationSource;
class SubtitleFetcher;
class SubtitleRenderer;
class TitlePageSource;

// The title player screen's flow: what showing and leaving the screen do,
// how a title page becomes a playing address, resuming from the stored
// playback record, the first-frame and end-of-item rules (the next episode,
// the recommendations of a film, the watched-to-the-end mark), each selection
// (subtitle, resolution, dubbing, season, episode), the retry, the
// recommendation cards and the automatic hiding of the controls. Owns its
// player model, engine and subtitle renderer. Main thread only.
class TitlePlayerScreenModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QObject* viewModel READ viewModelObject CONSTANT)
    Q_PROPERTY(PlayerManager* playerManager READ playerManager CONSTANT)
    Q_PROPERTY(QObject* subtitleRenderer READ subtitleRendererObject CONSTANT)
    Q_PROPERTY(bool showEpisodePanel READ showEpisodePanel WRITE setShowEpisodePanel NOTIFY showEpisodePanelChanged)
    Q_PROPERTY(bool showMoreLikeView READ showMoreLikeView WRITE setShowMoreLikeView NOTIFY showMoreLikeViewChanged)
    Q_PROPERTY(bool isSeasonLoading READ isSeasonLoading NOTIFY isSeasonLoadingChanged)
    Q_PROPERTY(bool showControls READ showControls WRITE setShowControls NOTIFY showControlsChanged)
public:
    struct Dependencies {
        PlayerManager::EngineFactory engineFactory;  // empty: the application's engine
        Clock* clock = nullptr;  // null: the system clock
        SleepPrevention* sleepPrevention = nullptr;  // null: SleepPrevention::shared()
        TitlePageSource* pages = nullptr;  // null: the shared site repository
        RecommendationSource* recommendations = nullptr;
        SubtitleFetcher* subtitleFetcher = nullptr;  // null: the shared fetcher
    };

    static constexpr std::chrono::milliseconds kAutoHideDelay{5000};
    static inline const QString kSleepReason = QStringLiteral("Video playback");

    explicit TitlePlayerScreenModel(QObject* parent = nullptr);
    TitlePlayerScreenModel(Dependencies dependencies, QObject* parent = nullptr);
    ~TitlePlayerScreenModel() override;

    PlayerViewModel* viewModel() const { return m_viewModel; }
    PlayerManager* playerManager() const { return m_playerManager; }
    SubtitleRenderer* subtitleRenderer() const { return m_subtitleRenderer; }
    // The record the screen was opened with (read from the router at each
    // showing).
    const PlayerParams& params() const { return m_params; }

    bool showEpisodePanel() const { return m_showEpisodePanel; }
    void setShowEpisodePanel(bool value);
    bool showMoreLikeView() const { return m_showMoreLikeView; }
    void setShowMoreLikeView(bool value);
    bool isSeasonLoading() const { return m_isSeasonLoading; }
    bool showControls() const { return m_showControls; }
    void setShowControls(bool value);
    bool autoPlayNextEnabled() const { return m_autoPlayNextEnabled; }
    bool isPreventingSleep() const { return m_sleepToken.has_value(); }

    // Each time the screen comes into view / leaves the visible stack.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    // Loads the page in use (for a series with the episode's number) and
    // plays its media from `startPosition` seconds with the default subtitle.
    void fetchMediaSource(double startPosition);
    // Stores the record of what plays now when the engine knows its length.
    void savePlaybackRecord();
    // The episode after the one that ended, or the watched-to-the-end mark.
    void tryAutoPlayNext();
    Q_INVOKABLE void resetAutoHideTimer();

    // Absent: subtitles off.
    void selectSubtitle(const std::optional<SubtitleBean>& subtitle);
    void selectDefinition(const DefinitionBean& definition);
    void selectAudioTrack(const DubbingBean& dubbing);
    void selectSeason(const SeasonBean& season);
    void selectEpisode(const EpisodeItem& episode);
    Q_INVOKABLE void retry();
    void openRecommendation(const MoreLikeItem& item);

    // Milliseconds for a stored record, truncated toward zero; absent for a
    // value that is not finite or does not fit.
    static std::optional<std::int64_t> toMilliseconds(double seconds);

signals:
    void showEpisodePanelChanged();
    void showMoreLikeViewChanged();
    void isSeasonLoadingChanged();
    void showControlsChanged();

private:
    void setupPlayer();
    void onFirstFrame();
    void onPlaybackEnded();
    void onMoreLikeStateChanged();
    void markFinished();
    void endSleepPrevention();
    void applyDefaultSubtitle(const MediaInfo& info);
    void playItem(const QString& url, double startPosition, const std::optional<HeaderFields>& headers);
    void playPageOf(const std::optional<QString>& address, double startPosition);
    void setIsSeasonLoading(bool value);
    void cancelAutoHide();
    QObject* viewModelObject() const;
    QObject* subtitleRendererObject() const;

    static QCoro::Task<> runFetch(QPointer<TitlePlayerScreenModel> self, QString url, double startPosition,
                                  CancelToken token);
    static QCoro::Task<> runSeasonLoad(QPointer<TitlePlayerScreenModel> self, QString url, quint64 generation);

    Clock* m_clock;
    SleepPrevention* m_sleepPrevention;
    TitlePageSource* m_pages;
    PlayerViewModel* m_viewModel;
    PlayerManager* m_playerManager;
    SubtitleRenderer* m_subtitleRenderer;
    RequestScope* m_mediaScope;

    PlayerParams m_params;
    bool m_visible = false;
    bool m_itemEnded = false;
    quint64 m_seasonGeneration = 0;

    bool m_showEpisodePanel = false;
    bool m_showMoreLikeView = false;
    bool m_isSeasonLoading = false;
    bool m_moreLikeTriggered = false;
    bool m_moreLikePendingShow = false;
    bool m_autoPlayNextEnabled = false;
    bool m_hasAutoOpenedEpisodePanel = false;
    std::optional<SleepPrevention::Token> m_sleepToken;
    bool m_showControls = true;
    QPointer<ClockTimer> m_hideControlsTimer;
};

#pragma once

#include "Core/Models/MediaInfo.h"
#include "Core/Models/MoreLikeItem.h"
#include "Core/Networking/Cancellation.h"
#include "Core/Persistence/PlaybackRecord.h"
#include "Core/Playback/ChoiceListModel.h"
#include "Core/Playback/PlayerScreenModel.h"
#include "Features/TitlePlayer/TitlePlayerRules.h"
#include "Navigation/NavigationParams.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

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
// recommendation cards and the automatic hiding of the controls; and what the
// screen shows and does with them: the layers' flags, the control row, keys,
// pointer, scrubbing, the four selection panels, the episode panel and the
// recommendation cards. Owns its player model, engine and subtitle renderer.
// Main thread only.
class TitlePlayerScreenModel : public PlayerScreenModel {
    Q_OBJECT
    Q_PROPERTY(bool showEpisodePanel READ showEpisodePanel WRITE setShowEpisodePanel NOTIFY showEpisodePanelChanged)
    Q_PROPERTY(bool showMoreLikeView READ showMoreLikeView WRITE setShowMoreLikeView NOTIFY showMoreLikeViewChanged)
    Q_PROPERTY(bool isSeasonLoading READ isSeasonLoading NOTIFY isSeasonLoadingChanged)
    Q_PROPERTY(bool showSpeedPanel READ showSpeedPanel WRITE setShowSpeedPanel NOTIFY selectionPanelsChanged)
    Q_PROPERTY(bool showSubtitlePanel READ showSubtitlePanel WRITE setShowSubtitlePanel NOTIFY selectionPanelsChanged)
    Q_PROPERTY(
        bool showDefinitionPanel READ showDefinitionPanel WRITE setShowDefinitionPanel NOTIFY selectionPanelsChanged)
    Q_PROPERTY(
        bool showAudioTrackPanel READ showAudioTrackPanel WRITE setShowAudioTrackPanel NOTIFY selectionPanelsChanged)
    // Each selection panel's list, taken when it opens (its choices index it).
    Q_PROPERTY(ChoiceListModel* speedList READ speedList CONSTANT)
    Q_PROPERTY(ChoiceListModel* subtitleList READ subtitleList CONSTANT)
    Q_PROPERTY(ChoiceListModel* definitionList READ definitionList CONSTANT)
    Q_PROPERTY(ChoiceListModel* audioList READ audioList CONSTANT)
    Q_PROPERTY(QString displayTitle READ displayTitle NOTIFY displayTitleChanged)
    Q_PROPERTY(int subtitleFontSize READ subtitleFontSize NOTIFY paramsChanged)
    Q_PROPERTY(bool hasSubtitleButton READ hasSubtitleButton NOTIFY buttonsChanged)
    Q_PROPERTY(bool hasDefinitionButton READ hasDefinitionButton NOTIFY buttonsChanged)
    Q_PROPERTY(bool hasAudioButton READ hasAudioButton NOTIFY buttonsChanged)
    Q_PROPERTY(bool hasEpisodesButton READ hasEpisodesButton NOTIFY buttonsChanged)
    // The episode panel: the season tabs (the browsed one selected), the
    // episode chips (the playing one selected) and the chip brought into view
    // as the strip is built.
    Q_PROPERTY(bool hasSeasonTabs READ hasSeasonTabs NOTIFY episodePanelChanged)
    Q_PROPERTY(ChoiceListModel* seasonTabList READ seasonTabList CONSTANT)
    Q_PROPERTY(ChoiceListModel* episodeChipList READ episodeChipList CONSTANT)
    Q_PROPERTY(int stripTarget READ stripTarget NOTIFY episodePanelChanged)
    // The recommendation overlay: its row shows only for a loaded list; the
    // cards' texts are the titles, their images the posters (empty for the
    // placeholder).
    Q_PROPERTY(bool showsRecommendationRow READ showsRecommendationRow NOTIFY recommendationsChanged)
    Q_PROPERTY(ChoiceListModel* recommendationList READ recommendationList CONSTANT)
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

    explicit TitlePlayerScreenModel(QObject* parent = nullptr);
    TitlePlayerScreenModel(Dependencies dependencies, QObject* parent = nullptr);
    ~TitlePlayerScreenModel() override;

    PlayerViewModel* viewModel() const { return m_viewModel; }
    // The record the screen was opened with (read from the router at each
    // showing).
    const PlayerParams& params() const { return m_params; }

    bool showEpisodePanel() const { return m_showEpisodePanel; }
    void setShowEpisodePanel(bool value);
    bool showMoreLikeView() const { return m_showMoreLikeView; }
    void setShowMoreLikeView(bool value);
    bool isSeasonLoading() const { return m_isSeasonLoading; }
    bool showSpeedPanel() const { return m_showSpeedPanel; }
    void setShowSpeedPanel(bool value);
    bool showSubtitlePanel() const { return m_showSubtitlePanel; }
    void setShowSubtitlePanel(bool value);
    bool showDefinitionPanel() const { return m_showDefinitionPanel; }
    void setShowDefinitionPanel(bool value);
    bool showAudioTrackPanel() const { return m_showAudioTrackPanel; }
    void setShowAudioTrackPanel(bool value);
    const TitlePlayerRules::PanelList& speedPanel() const { return m_speedPanel; }
    const TitlePlayerRules::PanelList& subtitlePanel() const { return m_subtitlePanel; }
    const TitlePlayerRules::PanelList& definitionPanel() const { return m_definitionPanel; }
    const TitlePlayerRules::PanelList& audioPanel() const { return m_audioPanel; }
    ChoiceListModel* speedList() const { return m_speedList; }
    ChoiceListModel* subtitleList() const { return m_subtitleList; }
    ChoiceListModel* definitionList() const { return m_definitionList; }
    ChoiceListModel* audioList() const { return m_audioList; }
    QString displayTitle() const;
    int subtitleFontSize() const { return m_params.isShortsType ? 16 : 22; }
    TitlePlayerRules::ControlButtons controlButtons() const;
    bool hasSubtitleButton() const { return controlButtons().subtitles; }
    bool hasDefinitionButton() const { return controlButtons().resolutions; }
    bool hasAudioButton() const { return controlButtons().audio; }
    bool hasEpisodesButton() const { return controlButtons().episodes; }
    bool hasSeasonTabs() const;
    ChoiceListModel* seasonTabList() const { return m_seasonTabList; }
    ChoiceListModel* episodeChipList() const { return m_episodeChipList; }
    int stripTarget() const;
    bool showsRecommendationRow() const;
    ChoiceListModel* recommendationList() const { return m_recommendationList; }
    bool autoPlayNextEnabled() const { return m_autoPlayNextEnabled; }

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

    // Absent: subtitles off.
    void selectSubtitle(const std::optional<SubtitleBean>& subtitle);
    void selectDefinition(const DefinitionBean& definition);
    void selectAudioTrack(const DubbingBean& dubbing);
    void selectSeason(const SeasonBean& season);
    void selectEpisode(const EpisodeItem& episode);
    Q_INVOKABLE void retry();
    void openRecommendation(const MoreLikeItem& item);

    // A key press (a Qt::Key); true when the screen used it. Escape that
    // closes nothing leaves the window's full screen; else it is not used.
    Q_INVOKABLE bool handleKey(int key);
    // Escape: the open selection panels, else the episode panel, else the
    // recommendations, else the controls; false when nothing was open.
    Q_INVOKABLE bool handleEscape();
    // Panels: a position in the list the panel showed.
    Q_INVOKABLE void chooseSpeed(int entry);
    Q_INVOKABLE void chooseSubtitle(int entry);
    Q_INVOKABLE void chooseDefinition(int entry);
    Q_INVOKABLE void chooseAudio(int entry);
    Q_INVOKABLE void chooseSeason(int tab);
    Q_INVOKABLE void chooseEpisode(int chip);
    Q_INVOKABLE void chooseRecommendation(int card);

    // Milliseconds for a stored record, truncated toward zero; absent for a
    // value that is not finite or does not fit.
    static std::optional<std::int64_t> toMilliseconds(double seconds);

signals:
    void showEpisodePanelChanged();
    void showMoreLikeViewChanged();
    void isSeasonLoadingChanged();
    void selectionPanelsChanged();
    void displayTitleChanged();
    void paramsChanged();
    void buttonsChanged();
    void episodePanelChanged();
    // The played episode or the browsed season changed: a strip on screen
    // moves its keyboard focus to stripTarget.
    void stripTargetMoved();
    void recommendationsChanged();

private:
    void setupPlayer();
    void onFirstFrame();
    void onPlaybackEnded();
    void onMoreLikeStateChanged();
    void markFinished();
    void applyDefaultSubtitle(const MediaInfo& info);
    void playItem(const QString& url, double startPosition, const std::optional<HeaderFields>& headers);
    void playPageOf(const std::optional<QString>& address, double startPosition);
    void setIsSeasonLoading(bool value);
    void setPanelFlag(bool& flag, bool value);
    // A panel's entries as its list shows them, in the interface language.
    static void show(ChoiceListModel* list, const TitlePlayerRules::PanelList& panel);
    static QString entryText(const TitlePlayerRules::Entry& entry);
    void refreshEpisodePanel();
    void refreshRecommendations();

    // `unconfirmedEpisode`: the page is a stored episode's, played only when
    // its season lists that episode.
    static QCoro::Task<> runFetch(QPointer<TitlePlayerScreenModel> self, QString url, double startPosition,
                                  CancelToken token, std::optional<qint64> unconfirmedEpisode);
    // A stored episode of another season than the page's: `ownPage` names
    // the seasons, then the stored season's page plays its episode when that
    // season lists it; otherwise the page's own episode plays from 0.
    struct StoredEpisode {
        qint64 season = 0;
        qint64 episode = 0;
    };
    static QCoro::Task<> runSeasonResume(QPointer<TitlePlayerScreenModel> self, QString ownPage, StoredEpisode stored,
                                         double startPosition, CancelToken token);
    // The address fetchMediaSource loads: for a series, the episode's.
    QString pageAddress() const;
    // Plays a loaded page's media (the saved resolution when it has it) with
    // the default subtitle.
    void playMedia(const MediaInfo& info, double startPosition);
    static QCoro::Task<> runSeasonLoad(QPointer<TitlePlayerScreenModel> self, QString url, quint64 generation);

    TitlePageSource* m_pages;
    PlayerViewModel* m_viewModel;
    PlayerManager* m_playerManager;
    PlaybackControls* m_controls;
    SubtitleRenderer* m_subtitleRenderer;
    RequestScope* m_mediaScope;

    PlayerParams m_params;
    bool m_visible = false;
    quint64 m_seasonGeneration = 0;

    bool m_showEpisodePanel = false;
    bool m_showMoreLikeView = false;
    bool m_isSeasonLoading = false;
    bool m_moreLikeTriggered = false;
    bool m_moreLikePendingShow = false;
    bool m_autoPlayNextEnabled = false;
    bool m_hasAutoOpenedEpisodePanel = false;
    // Season, episode, browsed season, chip count and target of the strip's
    // last refresh.
    using StripShown = std::tuple<qint64, qint64, qint64, int, int>;
    StripShown m_stripShown{-1, -1, -1, -1, -1};
    // The season and episode playing when the panel opened by itself: the
    // opener's chip is the strip's target only while they still play.
    std::pair<qint64, qint64> m_startEpisode{-1, -1};
    bool m_showSpeedPanel = false;
    bool m_showSubtitlePanel = false;
    bool m_showDefinitionPanel = false;
    bool m_showAudioTrackPanel = false;
    // What each selection panel showed when it opened; its choices index these.
    TitlePlayerRules::PanelList m_speedPanel;
    TitlePlayerRules::PanelList m_subtitlePanel;
    TitlePlayerRules::PanelList m_definitionPanel;
    TitlePlayerRules::PanelList m_audioPanel;
    QList<SubtitleBean> m_subtitleTracks;
    QList<DefinitionBean> m_definitions;
    QList<DubbingBean> m_dubbings;
    ChoiceListModel* m_speedList;
    ChoiceListModel* m_subtitleList;
    ChoiceListModel* m_definitionList;
    ChoiceListModel* m_audioList;
    ChoiceListModel* m_seasonTabList;
    ChoiceListModel* m_episodeChipList;
    ChoiceListModel* m_recommendationList;
};

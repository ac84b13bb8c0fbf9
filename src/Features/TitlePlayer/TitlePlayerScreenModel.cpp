/*
 * Drives one title's playback screen: when the screen is shown it copies the router's parameters
 * into the player view model, looks for a stored playback record to resume, then loads a site page
 * and hands the chosen media address to the engine. Loads run as coroutines guarded by a
 * cancellation scope, a visibility flag and a QPointer, so only the newest load for a visible
 * screen starts playback. Engine callbacks for the first frame and the end of an item open the
 * episode panel, fetch or show film recommendations, play the next episode or mark the record
 * finished. The selection panels, episode strip and recommendation cards are rebuilt into
 * ChoiceListModel rows from view-model signals, and each choose method maps a row position back to
 * the data that row was built from.
 */
#include "Features/TitlePlayer/TitlePlayerScreenModel.h"

#include "Core/Localization/L.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/SubtitleRenderer.h"
#include "Core/Utilities/Clock.h"
#include "Features/TitlePlayer/PlayerViewModel.h"
#include "Features/TitlePlayer/TitleSources.h"
#include "Navigation/AppDestination.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// Values compared against the view model's and parameters' videoType to tell series from films.
const QString kTv = QStringLiteral("tv");
const QString kMovie = QStringLiteral("movie");
}  // namespace

// An empty Dependencies falls back to the shared defaults described in the header for each null or
// empty member.
TitlePlayerScreenModel::TitlePlayerScreenModel(QObject* parent)
    : TitlePlayerScreenModel(Dependencies{}, parent)
{ }

// m_playerManager, m_controls and m_subtitleRenderer are read back from the base class after it is
// constructed. m_viewModel's construction reads m_pages, which works only because m_pages is
// declared before it, so the two must keep that declaration order.
TitlePlayerScreenModel::TitlePlayerScreenModel(Dependencies dependencies, QObject* parent)
    : PlayerScreenModel({std::move(dependencies.engineFactory), dependencies.clock, dependencies.subtitleFetcher,
                         dependencies.sleepPrevention},
                        kAutoHideDelay, parent)
    , m_pages(dependencies.pages ? dependencies.pages : &TitlePageSource::shared())
    , m_viewModel(new PlayerViewModel(m_pages, dependencies.recommendations, this))
    , m_playerManager(playerManager())
    , m_controls(controls())
    , m_subtitleRenderer(subtitleRenderer())
    , m_mediaScope(new RequestScope(this))
    , m_speedList(new ChoiceListModel(this))
    , m_subtitleList(new ChoiceListModel(this))
    , m_definitionList(new ChoiceListModel(this))
    , m_audioList(new ChoiceListModel(this))
    , m_seasonTabList(new ChoiceListModel(this))
    , m_episodeChipList(new ChoiceListModel(this))
    , m_recommendationList(new ChoiceListModel(this))
{
    // This slot and recommendationsChanged below both hang off the same view-model signal: one may
    // reveal the overlay, the other rebuilds its cards.
    connect(m_viewModel, &PlayerViewModel::moreLikeResultStateChanged, this,
            &TitlePlayerScreenModel::onMoreLikeStateChanged);
    connect(m_controls, &PlaybackControls::retryRequested, this, &TitlePlayerScreenModel::retry);

    // What the screen binds to follows its sources.
    for (auto signal : {&PlayerViewModel::titleChanged, &PlayerViewModel::videoTypeChanged,
                        &PlayerViewModel::seasonNoChanged, &PlayerViewModel::currentEpisodeIndexChanged})
        connect(m_viewModel, signal, this, &TitlePlayerScreenModel::displayTitleChanged);
    for (auto signal : {&PlayerViewModel::currentMediaInfoChanged, &PlayerViewModel::videoTypeChanged,
                        &PlayerViewModel::seasonListChanged})
        connect(m_viewModel, signal, this, &TitlePlayerScreenModel::buttonsChanged);
    for (auto signal : {&PlayerViewModel::seasonListChanged, &PlayerViewModel::browsingSeasonNoChanged,
                        &PlayerViewModel::seasonNoChanged, &PlayerViewModel::currentEpisodeIndexChanged})
        connect(m_viewModel, signal, this, &TitlePlayerScreenModel::episodePanelChanged);
    connect(m_viewModel, &PlayerViewModel::moreLikeResultStateChanged, this,
            &TitlePlayerScreenModel::recommendationsChanged);
    // Every source signal routed into episodePanelChanged therefore rebuilds the tabs and chips,
    // and may move the strip's focus.
    connect(this, &TitlePlayerScreenModel::episodePanelChanged, this, &TitlePlayerScreenModel::refreshEpisodePanel);
    connect(this, &TitlePlayerScreenModel::recommendationsChanged, this,
            &TitlePlayerScreenModel::refreshRecommendations);
    // Every way of quitting (Quit, the window's close, a signal) ends the
    // event loop without taking the screen away: save as leaving does.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            // A screen already taken away has saved in disappear; without this check a hidden
            // screen would store the engine's times again.
            if (m_visible)
                savePlaybackRecord();
        });
}

// The engine is reached through the base class, whose destructor runs after this body, so lambdas
// capturing this must not be left behind.
TitlePlayerScreenModel::~TitlePlayerScreenModel()
{
    // The engine outlives nothing of the screen: its callbacks point here.
    m_playerManager->onFirstFrameRendered = nullptr;
    m_playerManager->onPlaybackEnded = nullptr;
}

// All three setters emit only on a real change, so bindings see one notification per transition.
void TitlePlayerScreenModel::setShowEpisodePanel(bool value)
{
    if (m_showEpisodePanel == value)
        return;
    m_showEpisodePanel = value;
    emit showEpisodePanelChanged();
}

void TitlePlayerScreenModel::setShowMoreLikeView(bool value)
{
    if (m_showMoreLikeView == value)
        return;
    m_showMoreLikeView = value;
    emit showMoreLikeViewChanged();
}

void TitlePlayerScreenModel::setIsSeasonLoading(bool value)
{
    if (m_isSeasonLoading == value)
        return;
    m_isSeasonLoading = value;
    emit isSeasonLoadingChanged();
}

// Parameters are re-read at each showing because the destination may carry a different title than
// last time. m_visible has to be set before setupPlayer, since the loads it starts return early on
// a hidden screen.
void TitlePlayerScreenModel::appear()
{
    if (const AppDestination* destination = this->destination()) {
        if (const PlayerParams* p = destination->playerParams()) {
            m_params = *p;
            emit paramsChanged();
        }
    }
    m_visible = true;
    beginSleepPrevention();
    setupPlayer();
}

// The record is saved first because saving reads the engine's first-frame state, duration and
// position, which the cleanup below tears down. Clearing m_visible also makes any coroutine
// already past its await stop without playing.
void TitlePlayerScreenModel::disappear()
{
    savePlaybackRecord();
    endSleepPrevention();
    m_visible = false;
    // A page still loading must not start playing behind another screen.
    m_mediaScope->cancel();
    m_playerManager->cleanup();
    m_controls->cancelAutoHide();
}

void TitlePlayerScreenModel::setupPlayer()
{
    // The browsed season starts equal to the played one, so the episode panel opens on the season
    // that plays.
    m_viewModel->setTitle(m_params.videoTitle);
    m_viewModel->setVideoType(m_params.videoType);
    m_viewModel->setPlaybackUrl(m_params.webUrl);
    m_viewModel->setCurrentEpisodeIndex(m_params.episodeIndex);
    m_viewModel->setSeasonNo(m_params.seasonNo);
    m_viewModel->setBrowsingSeasonNo(m_params.seasonNo);
    m_viewModel->setEpisodeTotal(m_params.episodeTotal);

    // Shorts and series advance to the next item at the end; films go to the recommendation path
    // instead.
    m_autoPlayNextEnabled = m_params.isShortsType || m_params.videoType == kTv;

    double startPosition = 0;
    std::optional<qint64> unconfirmedEpisode;
    std::optional<StoredEpisode> otherSeason;
    const std::optional<PlaybackRecord> record = UserDefaultsStorage::getLatestPlaybackRecord();
    const bool isTv = m_params.videoType == kTv;
    // Only a record for this same page address, at least 1 ms in and not at its end, resumes. For
    // example, position 90500 of 2700000 gives startPosition 90.5 s; a record marked finished
    // (position equal to duration) fails the check and starts at 0.
    if (record && record->webUrl == m_params.webUrl && record->currentPosition >= 1
        && record->currentPosition < record->totalDuration) {
        startPosition = static_cast<double>(record->currentPosition) / 1000.0;
        // Another episode than the page's is resumed only when its season
        // lists it: a stored number may name none (a damaged or foreign
        // record). Seasons not known yet are checked once its page came.
        const qint64 episode = record->episodeIndex;
        // listsEpisode's answer is three-valued: false (the season is known and lacks it), true,
        // or empty (the season is not loaded yet). The same episode as the page's counts as listed
        // without a lookup.
        const std::optional<bool> listed = isTv && episode != m_params.episodeIndex
            ? TitlePlayerRules::listsEpisode(m_viewModel->seasonList(), record->seasonIndex, episode)
            : std::optional<bool>(true);
        // The branches are ordered: a definite "not listed" wins over everything, another season
        // is handled next whatever the answer, then an unknown answer defers the check, and only a
        // confirmed series episode is switched to at once.
        if (listed == false)
            startPosition = 0;
        else if (isTv && record->seasonIndex != m_params.seasonNo)
            otherSeason = StoredEpisode{record->seasonIndex, episode};
        else if (!listed)
            unconfirmedEpisode = episode;
        else if (isTv)
            m_viewModel->setCurrentEpisodeIndex(episode);
    }

    // Installed before any load so the first frame of whatever plays reaches onFirstFrame.
    m_playerManager->onFirstFrameRendered = [this] { onFirstFrame(); };
    m_playerManager->onPlaybackEnded = [this] { onPlaybackEnded(); };

    if (otherSeason) {
        // The episode of another season plays from that season's page, as
        // the episode panel reaches it: on this page's address its number
        // would name this season's episode.
        m_mediaScope->cancel();
        // The address passed is built from the page's own episode, because the view model's
        // episode index has not been moved to the stored one.
        runSeasonResume(this, pageAddress(), *otherSeason, startPosition, m_mediaScope->token());
        return;
    }
    if (unconfirmedEpisode) {
        m_mediaScope->cancel();
        // The stored number is appended to the page address, e.g. episode 7 adds "/7"; the view
        // model's index moves only once runFetch confirms the episode.
        runFetch(this, m_viewModel->playbackUrl() + QLatin1Char('/') + QString::number(*unconfirmedEpisode),
                 startPosition, m_mediaScope->token(), unconfirmedEpisode);
        return;
    }
    fetchMediaSource(startPosition);
}

void TitlePlayerScreenModel::onFirstFrame()
{
    // m_moreLikeTriggered, set only here, stops later first frames from fetching recommendations
    // again; only films with an IMDb id fetch.
    m_controls->resetAutoHideTimer();
    if (!m_moreLikeTriggered && m_viewModel->videoType() == kMovie && !m_params.imdbId.isEmpty()) {
        m_moreLikeTriggered = true;
        m_viewModel->fetchMoreLikeRecommendation(m_params.imdbId);
    }
    if (m_params.openEpisodePanelOnStart && !m_hasAutoOpenedEpisodePanel) {
        m_hasAutoOpenedEpisodePanel = true;
        // The episode playing when the panel opens by itself is remembered so stripTarget can tell
        // whether it still plays.
        m_startEpisode = {m_viewModel->seasonNo(), m_viewModel->currentEpisodeIndex()};
        setShowEpisodePanel(true);
    }
}

void TitlePlayerScreenModel::onPlaybackEnded()
{
    // For anything but a film, marking the record finished is left to tryAutoPlayNext.
    if (m_viewModel->videoType() != kMovie) {
        tryAutoPlayNext();
        return;
    }
    const auto* list = m_viewModel->moreLikeResultState().valueIf();
    // A list already loaded with items is shown at once; an empty or missing list with an id
    // triggers a fetch, and onMoreLikeStateChanged shows the overlay when that fetch succeeds.
    if (list && !list->isEmpty()) {
        m_playerManager->pause();
        setShowMoreLikeView(true);
    } else if (!m_params.imdbId.isEmpty()) {
        m_moreLikePendingShow = true;
        m_viewModel->fetchMoreLikeRecommendation(m_params.imdbId);
    }
    markFinished();
}

void TitlePlayerScreenModel::onMoreLikeStateChanged()
{
    // Loading or failed states leave m_moreLikePendingShow as it is; only a success that follows a
    // pending request pauses and opens the overlay.
    if (!m_viewModel->moreLikeResultState().isSuccess() || !m_moreLikePendingShow)
        return;
    m_moreLikePendingShow = false;
    m_playerManager->pause();
    setShowMoreLikeView(true);
}

void TitlePlayerScreenModel::tryAutoPlayNext()
{
    if (!m_autoPlayNextEnabled)
        return;
    const auto next = m_viewModel->getNextEpisodeInfo();
    if (!next) {
        markFinished();
        return;
    }
    // The indices move before the load because pageAddress builds the next address from the
    // current episode index.
    m_viewModel->setSeasonNo(next->seasonNo);
    m_viewModel->setBrowsingSeasonNo(next->seasonNo);
    m_viewModel->setCurrentEpisodeIndex(next->episodeIndex);
    if (!next->websiteParam)
        return;
    // A next episode whose site parameter yields no address is dropped by playPageOf.
    playPageOf(m_pages->constructUrl(*next->websiteParam), 0);
}

void TitlePlayerScreenModel::markFinished()
{
    std::optional<PlaybackRecord> record = UserDefaultsStorage::getLatestPlaybackRecord();
    // Another title's record is not this screen's to mark.
    if (!record || record->webUrl != m_params.webUrl)
        return;
    // Setting the position to the full length makes the resume check in setupPlayer fail next
    // time, so the title opens at its start.
    record->currentPosition = record->totalDuration;
    UserDefaultsStorage::savePlaybackRecord(*record);
}

void TitlePlayerScreenModel::playPageOf(const std::optional<QString>& address, double startPosition)
{
    if (!address)
        return;
    m_viewModel->setPlaybackUrl(*address);
    fetchMediaSource(startPosition);
}

// For a series the episode number is appended, e.g. episode 3 gives the playback URL plus "/3";
// films use the URL alone.
QString TitlePlayerScreenModel::pageAddress() const
{
    QString url = m_viewModel->playbackUrl();
    if (m_viewModel->videoType() == kTv)
        url += QLatin1Char('/') + QString::number(m_viewModel->currentEpisodeIndex());
    return url;
}

void TitlePlayerScreenModel::fetchMediaSource(double startPosition)
{
    // The newest request wins: an older page still loading plays nothing.
    m_mediaScope->cancel();
    runFetch(this, pageAddress(), startPosition, m_mediaScope->token(), std::nullopt);
}

// A static coroutine holding the screen through a QPointer: after each await the object may be
// gone, cancelled or hidden, and all three are checked before touching it again.
QCoro::Task<> TitlePlayerScreenModel::runFetch(QPointer<TitlePlayerScreenModel> self, QString url, double startPosition,
                                               CancelToken token, std::optional<qint64> unconfirmedEpisode)
{
    const std::optional<MediaInfo> info = co_await self->m_viewModel->loadMedia(std::move(url), token);
    if (!self || token.isCancelled() || !self->m_visible)
        co_return;
    PlayerViewModel* model = self->m_viewModel;
    // The load fills the season list, which is what lets the deferred check be answered now.
    // Anything other than true (not listed or still unknown) reloads the page's own episode from
    // 0.
    if (unconfirmedEpisode) {
        // The stored episode plays only when its page came and the season
        // lists it; otherwise the screen starts as if nothing were stored.
        if (!info
            || TitlePlayerRules::listsEpisode(model->seasonList(), model->seasonNo(), *unconfirmedEpisode) != true) {
            self->fetchMediaSource(0);
            co_return;
        }
        // Reached only when the season lists the stored episode; the page already loaded is then
        // played at the resume position.
        model->setCurrentEpisodeIndex(*unconfirmedEpisode);
    }
    if (info)
        self->playMedia(*info, startPosition);
}

// Two loads in sequence under one token: a cancel or a hide during either stops the rest.
QCoro::Task<> TitlePlayerScreenModel::runSeasonResume(QPointer<TitlePlayerScreenModel> self, QString ownPage,
                                                      StoredEpisode stored, double startPosition, CancelToken token)
{
    // The page the screen was opened for first: it names the title's seasons,
    // and the site's other pages are addressed from the page last loaded.
    const std::optional<MediaInfo> own = co_await self->m_viewModel->loadMedia(std::move(ownPage), token);
    if (!self || token.isCancelled() || !self->m_visible || !own)
        co_return;
    PlayerViewModel* model = self->m_viewModel;
    std::optional<QString> seasonPage;
    // The first season whose index matches decides; a match without a site parameter leaves
    // seasonPage empty, like a missing season.
    if (const auto& seasons = model->seasonList()) {
        for (const SeasonBean& s : *seasons) {
            if (s.seasonIndex == stored.season) {
                if (s.websiteParam)
                    seasonPage = self->m_pages->constructUrl(*s.websiteParam);
                break;
            }
        }
    }
    // A season the title no longer lists: its own episode from the start.
    if (!seasonPage) {
        self->playMedia(*own, 0);
        co_return;
    }
    // The stored season's page plus "/" and the episode number, the same form pageAddress builds.
    const std::optional<MediaInfo> info
        = co_await model->loadMedia(*seasonPage + QLatin1Char('/') + QString::number(stored.episode), token);
    if (!self || token.isCancelled() || !self->m_visible)
        co_return;
    if (!info || TitlePlayerRules::listsEpisode(model->seasonList(), stored.season, stored.episode) != true) {
        // The page opened is loaded again, so that it is the one the media
        // details and the site's addresses come from.
        self->fetchMediaSource(0);
        co_return;
    }
    // The view model moves to the stored season only after confirmation, so later pageAddress
    // calls and next-episode steps start from that season's page.
    model->setPlaybackUrl(*seasonPage);
    model->setSeasonNo(stored.season);
    model->setBrowsingSeasonNo(stored.season);
    model->setCurrentEpisodeIndex(stored.episode);
    self->playMedia(*info, startPosition);
}

void TitlePlayerScreenModel::playMedia(const MediaInfo& info, double startPosition)
{
    // Opened without a title (a page address alone): the page names it.
    if (m_viewModel->title().isEmpty() && info.title)
        m_viewModel->setTitle(*info.title);
    std::optional<QString> chosen;
    // Only the first definition whose label equals the saved one is tried; if it has no media
    // address the page's default address is used instead.
    if (const auto& saved = m_viewModel->savedDefinitionLabel(); saved && info.definitionList) {
        for (const DefinitionBean& d : *info.definitionList) {
            if (d.label && *d.label == *saved) {
                if (d.mediaUrl) {
                    m_viewModel->setCurrentDefinition(saved, d.mediaUrl);
                    chosen = d.mediaUrl;
                }
                break;
            }
        }
    }
    if (!chosen)
        chosen = info.mediaUrl;
    // A page with no address plays nothing and leaves the subtitle untouched.
    if (!chosen)
        return;
    playItem(*chosen, startPosition, std::nullopt);
    applyDefaultSubtitle(info);
}

void TitlePlayerScreenModel::playItem(const QString& url, double startPosition,
                                      const std::optional<HeaderFields>& headers)
{
    m_playerManager->play(url, startPosition, headers);
}

void TitlePlayerScreenModel::applyDefaultSubtitle(const MediaInfo& info)
{
    if (!info.subtitleList || info.subtitleList->isEmpty()) {
        m_subtitleRenderer->clear();
        return;
    }
    // The saved language wins over the page's locale. The first track with that code decides: with
    // an address it loads, without one subtitles are cleared, and no matching track clears them
    // too.
    const std::optional<QString>& saved = m_viewModel->savedSubtitleLangCode();
    const QString wanted = saved ? *saved : info.locale;
    for (const SubtitleBean& track : *info.subtitleList) {
        if (track.langCode == wanted) {
            if (track.subtitleUrl)
                m_subtitleRenderer->load(*track.subtitleUrl, wanted);
            else
                m_subtitleRenderer->clear();
            return;
        }
    }
    m_subtitleRenderer->clear();
}

std::optional<std::int64_t> TitlePlayerScreenModel::toMilliseconds(double seconds)
{
    if (!std::isfinite(seconds))
        return std::nullopt;
    // Truncation is toward zero, e.g. 1.2345 s gives 1234 ms and -0.0009 s gives 0.
    const double ms = std::trunc(seconds * 1000.0);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // The negated comparison also rejects NaN, and only values strictly between -2^63 and 2^63
    // convert.
    if (!(ms > -kLimit && ms < kLimit))
        return std::nullopt;
    return static_cast<std::int64_t>(ms);
}

void TitlePlayerScreenModel::savePlaybackRecord()
{
    // Until the current item is ready, the engine's times are those of the
    // item before it, which may be another episode.
    if (!m_playerManager->hasRenderedFirstFrame())
        return;
    const double duration = m_playerManager->duration();
    // Written this way so a NaN duration is rejected too, not only zero or negative ones.
    if (!(duration > 0))
        return;
    // An item played to its end (and not started again or sought in since)
    // is stored as finished, so that the title opens at its start next time
    // rather than a moment before its end.
    const auto total = toMilliseconds(duration);
    // Example: an ended 2700 s item stores position and total both as 2700000, which setupPlayer
    // later treats as finished.
    const auto position = toMilliseconds(m_playerManager->hasEnded() ? duration : m_playerManager->currentPosition());
    if (!total || !position)
        return;
    const std::optional<MediaInfo>& info = m_viewModel->currentMediaInfo();
    PlaybackRecord record;
    record.mediaSource = m_params.source;
    // The record keys on the address the screen was opened with, not on the address currently
    // playing, so setupPlayer and markFinished match it against the same m_params.webUrl.
    record.webUrl = m_params.webUrl;
    record.videoTitle = m_params.videoTitle;
    record.videoType = m_params.videoType;
    record.videoUrl = info && info->mediaUrl ? *info->mediaUrl : QString();
    // Season and episode come from the view model, so a record saved after an episode switch names
    // the episode that was playing.
    record.seasonIndex = m_viewModel->seasonNo();
    record.episodeIndex = m_viewModel->currentEpisodeIndex();
    record.currentPosition = *position;
    record.totalDuration = *total;
    record.verticalPosterUrl = m_params.coverVerticalUrl;
    record.isShortsType = m_params.isShortsType;
    record.timestamp = clock()->nowMs();
    UserDefaultsStorage::savePlaybackRecord(record);
}

void TitlePlayerScreenModel::selectSubtitle(const std::optional<SubtitleBean>& subtitle)
{
    // A track lacking either a language code or an address is treated like "off": the saved choice
    // is cleared along with the renderer.
    if (subtitle && subtitle->langCode && subtitle->subtitleUrl) {
        m_viewModel->setSavedSubtitleLangCode(subtitle->langCode);
        m_subtitleRenderer->load(*subtitle->subtitleUrl, *subtitle->langCode);
        return;
    }
    m_viewModel->setSavedSubtitleLangCode(std::nullopt);
    m_subtitleRenderer->clear();
}

void TitlePlayerScreenModel::selectDefinition(const DefinitionBean& definition)
{
    // Choosing the current definition, or one without an address, does nothing. Otherwise the same
    // position and request headers carry over to the new address.
    if (definition.isSelected || !definition.mediaUrl)
        return;
    m_viewModel->setSavedDefinitionLabel(definition.label);
    m_viewModel->setCurrentDefinition(definition.label, definition.mediaUrl);
    playItem(*definition.mediaUrl, m_playerManager->currentPosition(), m_playerManager->currentHeaders());
}

void TitlePlayerScreenModel::selectAudioTrack(const DubbingBean& dubbing)
{
    if (dubbing.isSelected)
        return;
    const double position = m_playerManager->currentPosition();
    // The dubbed version is a different page: playPageOf makes it the playback URL and loads it at
    // the current position.
    playPageOf(m_pages->constructWebUrlForDubbing(dubbing.langCode), position);
}

void TitlePlayerScreenModel::selectSeason(const SeasonBean& season)
{
    // The browsed season changes in every case; a season whose episodes are already present needs
    // no load.
    m_viewModel->setBrowsingSeasonNo(season.seasonIndex);
    if (season.episodeList && !season.episodeList->isEmpty())
        return;
    if (!season.websiteParam)
        return;
    // Each load gets a new generation number. If season 2 gets generation 1 and season 3 then gets
    // 2, the season-2 load finishing later sees 2 and leaves the spinner on.
    const quint64 generation = ++m_seasonGeneration;
    const std::optional<QString> url = m_pages->constructUrl(*season.websiteParam);
    if (!url) {
        setIsSeasonLoading(false);
        return;
    }
    setIsSeasonLoading(true);
    runSeasonLoad(this, *url, generation);
}

QCoro::Task<> TitlePlayerScreenModel::runSeasonLoad(QPointer<TitlePlayerScreenModel> self, QString url,
                                                    quint64 generation)
{
    // The pointer is valid here because it was taken from a live object just before the call; only
    // after the await can it be null.
    co_await self->m_viewModel->loadSeasonEpisodes(std::move(url));
    // Only the newest season asked for ends the loading state.
    if (self && generation == self->m_seasonGeneration)
        self->setIsSeasonLoading(false);
}

void TitlePlayerScreenModel::selectEpisode(const EpisodeItem& episode)
{
    // Saved before the indices move, so the record names the episode being left.
    savePlaybackRecord();
    // The chosen chip belongs to the browsed season, which therefore becomes the played season.
    m_viewModel->setSeasonNo(m_viewModel->browsingSeasonNo());
    m_viewModel->setCurrentEpisodeIndex(episode.episodeIndex);
    setShowEpisodePanel(false);
    const auto& seasons = m_viewModel->seasonList();
    if (!seasons)
        return;
    // The episode loads through its season's page and pageAddress; a season not found, or one
    // without a site parameter, loads nothing.
    for (const SeasonBean& s : *seasons) {
        if (s.seasonIndex != m_viewModel->seasonNo())
            continue;
        if (s.websiteParam)
            playPageOf(m_pages->constructUrl(*s.websiteParam), 0);
        return;
    }
}

void TitlePlayerScreenModel::retry()
{
    // The error is cleared before the reload so the error view goes away while the page loads
    // again at the same position.
    m_playerManager->setPlayerError(std::nullopt);
    fetchMediaSource(m_playerManager->currentPosition());
}

void TitlePlayerScreenModel::openRecommendation(const MoreLikeItem& item)
{
    setShowMoreLikeView(false);
    SearchResultParams params;
    params.keyword = item.title.value_or(QString());
    // The recommendation opens as a title search without adding the keyword to the search history.
    params.skipHistory = true;
    navigate(AppDestination::searchResult(std::move(params)));
}

// The screen's controls and panels.

void TitlePlayerScreenModel::setPanelFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit selectionPanelsChanged();
}

void TitlePlayerScreenModel::setShowSpeedPanel(bool value)
{
    // The panel and its list are built only on a closed-to-open change, so the positions chosen
    // later index exactly what was shown.
    if (value && !m_showSpeedPanel) {
        m_speedPanel = TitlePlayerRules::speedPanel(PlayerViewModel::speedOptions(), m_controls->currentSpeed());
        show(m_speedList, m_speedPanel);
    }
    setPanelFlag(m_showSpeedPanel, value);
}

void TitlePlayerScreenModel::setShowSubtitlePanel(bool value)
{
    if (value && !m_showSubtitlePanel) {
        m_subtitleTracks = m_viewModel->getSubtitleList();
        // The track list is kept as well, since chooseSubtitle maps positions back through it.
        m_subtitlePanel = TitlePlayerRules::subtitlePanel(m_subtitleTracks, m_subtitleRenderer->activeLangCode());
        show(m_subtitleList, m_subtitlePanel);
    }
    setPanelFlag(m_showSubtitlePanel, value);
}

void TitlePlayerScreenModel::setShowDefinitionPanel(bool value)
{
    if (value && !m_showDefinitionPanel) {
        m_definitions = m_viewModel->getDefinitionList();
        m_definitionPanel = TitlePlayerRules::definitionPanel(m_definitions);
        show(m_definitionList, m_definitionPanel);
    }
    setPanelFlag(m_showDefinitionPanel, value);
}

void TitlePlayerScreenModel::setShowAudioTrackPanel(bool value)
{
    if (value && !m_showAudioTrackPanel) {
        m_dubbings = m_viewModel->getDubbingList();
        m_audioPanel = TitlePlayerRules::audioPanel(m_dubbings);
        show(m_audioList, m_audioPanel);
    }
    setPanelFlag(m_showAudioTrackPanel, value);
}

QString TitlePlayerScreenModel::entryText(const TitlePlayerRules::Entry& entry)
{
    // A keyless entry is raw text; a key with text uses the localized string as a format taking
    // that text as its argument; a key alone is the localized string.
    if (entry.key.isEmpty())
        return entry.text;
    return entry.text.isEmpty() ? L::s(entry.key) : L::s(entry.key).arg(entry.text);
}

void TitlePlayerScreenModel::show(ChoiceListModel* list, const TitlePlayerRules::PanelList& panel)
{
    QList<ChoiceListModel::Row> rows;
    // The row at selectedIndex is marked selected; the third field, an image, stays empty for
    // panels.
    for (qsizetype i = 0; i < panel.entries.size(); ++i)
        rows.append({entryText(panel.entries.at(i)), i == panel.selectedIndex, {}});
    list->setRows(std::move(rows));
}

QString TitlePlayerScreenModel::displayTitle() const
{
    return TitlePlayerRules::displayTitle(m_viewModel->title(), m_viewModel->videoType(), m_viewModel->seasonNo(),
                                          m_viewModel->currentEpisodeIndex());
}

TitlePlayerRules::ControlButtons TitlePlayerScreenModel::controlButtons() const
{
    return TitlePlayerRules::controlButtons(m_viewModel->getSubtitleList(), m_viewModel->getDefinitionList(),
                                            m_viewModel->getDubbingList(), m_viewModel->videoType(),
                                            m_viewModel->seasonList());
}

bool TitlePlayerScreenModel::hasSeasonTabs() const
{
    return TitlePlayerRules::hasSeasonTabs(m_viewModel->seasonList());
}

void TitlePlayerScreenModel::refreshEpisodePanel()
{
    QList<ChoiceListModel::Row> tabs;
    // Tabs are built only when hasSeasonTabs holds; otherwise an empty tab list is set, hiding
    // earlier tabs.
    if (hasSeasonTabs()) {
        for (const SeasonBean& season : *m_viewModel->seasonList())
            tabs.append({entryText(TitlePlayerRules::seasonTabText(season)),
                         season.seasonIndex == m_viewModel->browsingSeasonNo(),
                         {}});
    }
    m_seasonTabList->setRows(std::move(tabs));

    QList<ChoiceListModel::Row> chips;
    const auto episodes = TitlePlayerRules::browsedEpisodes(m_viewModel->seasonList(), m_viewModel->browsingSeasonNo());
    for (const EpisodeItem& e : episodes)
        chips.append({QString::number(e.episodeIndex),
                      TitlePlayerRules::isChipHighlighted(e.episodeIndex, m_viewModel->currentEpisodeIndex(),
                                                          m_viewModel->browsingSeasonNo(), m_viewModel->seasonNo()),
                      {}});
    m_episodeChipList->setRows(std::move(chips));

    // The next season's episodes may come after the switch to it: a new
    // list moves the focus as well.
    const StripShown shown{m_viewModel->seasonNo(), m_viewModel->currentEpisodeIndex(), m_viewModel->browsingSeasonNo(),
                           m_episodeChipList->count(), stripTarget()};
    if (shown != m_stripShown) {
        m_stripShown = shown;
        emit stripTargetMoved();
    }
}

int TitlePlayerScreenModel::stripTarget() const
{
    // Once another episode plays (the next one came, or one was chosen) the
    // opener's chip is no longer of interest: the playing one is.
    const bool startFocus = m_hasAutoOpenedEpisodePanel
        && m_startEpisode == std::pair{m_viewModel->seasonNo(), m_viewModel->currentEpisodeIndex()};
    return TitlePlayerRules::stripTarget(
        TitlePlayerRules::browsedEpisodes(m_viewModel->seasonList(), m_viewModel->browsingSeasonNo()), startFocus,
        m_params.focusEpisodeIndexOnStart, m_viewModel->currentEpisodeIndex(), m_viewModel->browsingSeasonNo(),
        m_viewModel->seasonNo());
}

bool TitlePlayerScreenModel::showsRecommendationRow() const
{
    return m_viewModel->moreLikeResultState().isSuccess();
}

void TitlePlayerScreenModel::refreshRecommendations()
{
    QList<ChoiceListModel::Row> cards;
    // Each card's text is the title (empty if absent) and its image the poster address, empty when
    // there is no poster.
    if (const auto* items = m_viewModel->moreLikeResultState().valueIf()) {
        for (const MoreLikeItem& item : *items) {
            const std::optional<QUrl> poster = TitlePlayerRules::posterUrl(item);
            cards.append({item.title.value_or(QString()), false, poster ? poster->toString() : QString()});
        }
    }
    m_recommendationList->setRows(std::move(cards));
}

bool TitlePlayerScreenModel::handleKey(int key)
{
    // Escape closes what is open first; with nothing left it passes on to
    // the window (which leaves its full screen), else to the shell (back).
    if (key == Qt::Key_Escape && handleEscape())
        return true;
    return m_controls->handleKey(key);
}

bool TitlePlayerScreenModel::handleEscape()
{
    // All four selection panels close together, before the episode panel, recommendations or
    // controls are considered.
    if (m_showSpeedPanel || m_showSubtitlePanel || m_showDefinitionPanel || m_showAudioTrackPanel) {
        setShowSpeedPanel(false);
        setShowSubtitlePanel(false);
        setShowDefinitionPanel(false);
        setShowAudioTrackPanel(false);
        return true;
    }
    if (m_showEpisodePanel) {
        setShowEpisodePanel(false);
        return true;
    }
    if (m_showMoreLikeView) {
        setShowMoreLikeView(false);
        return true;
    }
    if (m_controls->showControls()) {
        // The pending auto-hide is cancelled too, so it cannot act on controls already hidden.
        m_controls->setShowControls(false);
        m_controls->cancelAutoHide();
        return true;
    }
    return false;
}

void TitlePlayerScreenModel::chooseSpeed(int entry)
{
    const QList<float>& options = PlayerViewModel::speedOptions();
    // The speed options are static, so the position maps straight into them without a snapshot.
    if (entry < 0 || entry >= options.size())
        return;
    m_controls->setSpeed(options[entry]);
    setShowSpeedPanel(false);
    m_controls->resetAutoHideTimer();
}

void TitlePlayerScreenModel::chooseSubtitle(int entry)
{
    // This bound admits an entry equal to the track count, one position more than the other panels
    // allow; subtitleForEntry decides what each position means.
    if (entry < 0 || entry > m_subtitleTracks.size())
        return;
    selectSubtitle(TitlePlayerRules::subtitleForEntry(m_subtitleTracks, entry));
    setShowSubtitlePanel(false);
    m_controls->resetAutoHideTimer();
}

void TitlePlayerScreenModel::chooseDefinition(int entry)
{
    if (entry < 0 || entry >= m_definitions.size())
        return;
    // The list snapshotted when the panel opened is indexed, so a change in the view model
    // meanwhile cannot shift the choice.
    selectDefinition(m_definitions[entry]);
    setShowDefinitionPanel(false);
    m_controls->resetAutoHideTimer();
}

void TitlePlayerScreenModel::chooseAudio(int entry)
{
    if (entry < 0 || entry >= m_dubbings.size())
        return;
    selectAudioTrack(m_dubbings[entry]);
    setShowAudioTrackPanel(false);
    m_controls->resetAutoHideTimer();
}

void TitlePlayerScreenModel::chooseSeason(int tab)
{
    const auto& seasons = m_viewModel->seasonList();
    if (!seasons || tab < 0 || tab >= seasons->size())
        return;
    // A copy is passed, so the season handed on does not depend on the list staying unchanged
    // while selectSeason runs.
    const SeasonBean season = seasons->at(tab);
    selectSeason(season);
}

void TitlePlayerScreenModel::chooseEpisode(int chip)
{
    // The episodes are derived again from the browsed season with the same call the chips were
    // built with, so a position matches a chip while that season's list is unchanged.
    const auto episodes = TitlePlayerRules::browsedEpisodes(m_viewModel->seasonList(), m_viewModel->browsingSeasonNo());
    if (chip < 0 || chip >= episodes.size())
        return;
    selectEpisode(episodes[chip]);
}

void TitlePlayerScreenModel::chooseRecommendation(int card)
{
    const auto* items = m_viewModel->moreLikeResultState().valueIf();
    if (!items || card < 0 || card >= items->size())
        return;
    // Copied before openRecommendation hides the overlay and navigates away from the screen.
    const MoreLikeItem item = items->at(card);
    openRecommendation(item);
}

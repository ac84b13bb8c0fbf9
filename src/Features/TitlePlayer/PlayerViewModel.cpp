/*
 * Holds the title player's state and fills it from title pages. loadMedia fetches the playing
 * page, replaces the current media info and, for a "tv" title, folds the page's seasons into the
 * season list; loadSeasonEpisodes folds in seasons from other pages without touching media info.
 * extractSeasonsInfo turns one page into seasons and mergeSeasons combines them, so the list grows
 * as pages arrive. getNextEpisodeInfo reads that list together with the season and episode numbers
 * the screen sets. Most setters notify only on a real change; setCurrentMediaInfo and
 * setCurrentDefinition always notify.
 */
#include "Features/TitlePlayer/PlayerViewModel.h"

#include "Core/Playback/PlaybackControls.h"

#include "Features/TitlePlayer/TitleSources.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <algorithm>

// A null source falls back to the shared instance, so m_pages and m_recommendations are never
// null; the request scope is parented to this object and dies with it.
PlayerViewModel::PlayerViewModel(TitlePageSource* pages, RecommendationSource* recommendations, QObject* parent)
    : QObject(parent)
    , m_pages(pages ? pages : &TitlePageSource::shared())
    , m_recommendations(recommendations ? recommendations : &RecommendationSource::shared())
    , m_moreLikeScope(new RequestScope(this))
{ }

PlayerViewModel::~PlayerViewModel() = default;

const QList<float>& PlayerViewModel::speedOptions()
{
    return PlaybackControls::speedOptions();
}

void PlayerViewModel::setPlaybackUrl(const QString& value)
{
    if (m_playbackUrl == value)
        return;
    m_playbackUrl = value;
    emit playbackUrlChanged();
}

void PlayerViewModel::setTitle(const QString& value)
{
    if (m_title == value)
        return;
    m_title = value;
    emit titleChanged();
}

void PlayerViewModel::setVideoType(const QString& value)
{
    if (m_videoType == value)
        return;
    m_videoType = value;
    emit videoTypeChanged();
}

void PlayerViewModel::setCurrentEpisodeIndex(qint64 value)
{
    if (m_currentEpisodeIndex == value)
        return;
    m_currentEpisodeIndex = value;
    emit currentEpisodeIndexChanged();
}

void PlayerViewModel::setSeasonNo(qint64 value)
{
    if (m_seasonNo == value)
        return;
    m_seasonNo = value;
    emit seasonNoChanged();
}

void PlayerViewModel::setBrowsingSeasonNo(qint64 value)
{
    if (m_browsingSeasonNo == value)
        return;
    m_browsingSeasonNo = value;
    emit browsingSeasonNoChanged();
}

void PlayerViewModel::setEpisodeTotal(qint64 value)
{
    if (m_episodeTotal == value)
        return;
    m_episodeTotal = value;
    emit episodeTotalChanged();
}

void PlayerViewModel::setSavedSubtitleLangCode(std::optional<QString> value)
{
    if (m_savedSubtitleLangCode == value)
        return;
    m_savedSubtitleLangCode = std::move(value);
    emit savedSubtitleLangCodeChanged();
}

void PlayerViewModel::setSavedDefinitionLabel(std::optional<QString> value)
{
    if (m_savedDefinitionLabel == value)
        return;
    m_savedDefinitionLabel = std::move(value);
    emit savedDefinitionLabelChanged();
}

// No equality check here, so every call emits, even when the info is equal to the one held.
void PlayerViewModel::setCurrentMediaInfo(std::optional<MediaInfo> info)
{
    m_currentMediaInfo = std::move(info);
    emit currentMediaInfoChanged();
}

void PlayerViewModel::setSeasonList(std::optional<QList<SeasonBean>> seasons)
{
    if (m_seasonList == seasons)
        return;
    m_seasonList = std::move(seasons);
    emit seasonListChanged();
}

// Changes the label and URL in place on the held info; with no info held it returns without
// emitting.
void PlayerViewModel::setCurrentDefinition(const std::optional<QString>& label, const std::optional<QString>& mediaUrl)
{
    if (!m_currentMediaInfo)
        return;
    m_currentMediaInfo->definition = label;
    m_currentMediaInfo->mediaUrl = mediaUrl;
    emit currentMediaInfoChanged();
}

void PlayerViewModel::setMoreLikeResultState(Resource<QList<MoreLikeItem>> state)
{
    if (m_moreLikeResultState == state)
        return;
    m_moreLikeResultState = std::move(state);
    emit moreLikeResultStateChanged();
}

QCoro::Task<std::optional<MediaInfo>> PlayerViewModel::loadMedia(QString url, CancelToken cancel)
{
    // The QPointer becomes null if the view model is destroyed while the fetch is suspended, so
    // the check after the await keeps the code from touching freed members.
    const QPointer<PlayerViewModel> self(this);
    TitlePageSource* pages = m_pages;
    std::optional<NextDataRoot> root;
    try {
        root = co_await pages->fetchNextData(std::move(url), true, cancel);
    } catch (...) {
        // Any exception from the fetch ends the load with no state changed.
        co_return std::nullopt;
    }
    // Cancellation is checked only after the fetch returns: a load given up while in flight
    // returns absent and leaves the media info and seasons as they were.
    if (!self || cancel.isCancelled())
        co_return std::nullopt;
    MediaInfo info = m_pages->extractMediaInfo(*root);
    setCurrentMediaInfo(info);
    // m_videoType is read after the await, so a type set during the fetch is the one that counts;
    // extractSeasonsInfo also returns nothing unless the page's category is 1.
    if (m_videoType == QLatin1String("tv")) {
        if (auto seasons = extractSeasonsInfo(*root))
            mergeSeasonList(*seasons);
    }
    co_return info;
}

// Takes no cancel token: only the view model's destruction stops its result from being merged.
QCoro::Task<> PlayerViewModel::loadSeasonEpisodes(QString url)
{
    const QPointer<PlayerViewModel> self(this);
    TitlePageSource* pages = m_pages;
    std::optional<NextDataRoot> root;
    try {
        root = co_await pages->fetchNextData(std::move(url), false, {});
    } catch (...) {
        co_return;
    }
    if (!self)
        co_return;
    if (auto seasons = extractSeasonsInfo(*root))
        mergeSeasonList(*seasons);
}

// Example: season 1 with episodes 1, 2 and 5 listed and episode 5 playing gives a limit of 5, so
// it moves on to season 2 episode 1 with season 2's websiteParam, or returns absent when no season
// 2 is listed. With no season list at all it returns absent, whatever the episode total.
std::optional<PlayerViewModel::NextEpisode> PlayerViewModel::getNextEpisodeInfo() const
{
    if (!m_seasonList)
        return std::nullopt;
    const SeasonBean* current = nullptr;
    for (const SeasonBean& s : *m_seasonList) {
        if (s.seasonIndex == m_seasonNo) {
            current = &s;
            break;
        }
    }
    const std::optional<QString> currentParam = current ? current->websiteParam : std::nullopt;
    // The limit is the season's highest listed episode, else the total; the
    // numbers need not be contiguous (with 1, 2 and 5 listed, 3 follows 2).
    std::int64_t limit = m_episodeTotal;
    if (current && current->episodeList && !current->episodeList->isEmpty()) {
        limit = current->episodeList->first().episodeIndex;
        for (const EpisodeItem& e : *current->episodeList)
            limit = std::max<std::int64_t>(limit, e.episodeIndex);
    }
    if (m_currentEpisodeIndex + 1 <= limit)
        return NextEpisode{m_seasonNo, m_currentEpisodeIndex + 1, currentParam};
    for (const SeasonBean& s : *m_seasonList) {
        if (s.seasonIndex == m_seasonNo + 1)
            return NextEpisode{m_seasonNo + 1, 1, s.websiteParam};
    }
    return std::nullopt;
}

void PlayerViewModel::fetchMoreLikeRecommendation(const QString& imdbId)
{
    if (imdbId.isEmpty())
        return;
    // Cancelling the scope first stops an older request from publishing over this one; the loading
    // state is set before the new request starts.
    m_moreLikeScope->cancel();
    const CancelToken token = m_moreLikeScope->token();
    setMoreLikeResultState(Resource<QList<MoreLikeItem>>::loading());
    // The result is written through setMoreLikeResultState under the same token; the last
    // predicate treats an empty list as an empty result.
    loadInto(
        this, m_recommendations->getMoreLikeRecommendation(imdbId, token),
        [this](Resource<QList<MoreLikeItem>> state) { setMoreLikeResultState(std::move(state)); }, token,
        [](const QList<MoreLikeItem>& list) { return list.isEmpty(); });
}

QList<SubtitleBean> PlayerViewModel::getSubtitleList() const
{
    if (!m_currentMediaInfo || !m_currentMediaInfo->subtitleList)
        return {};
    return *m_currentMediaInfo->subtitleList;
}

QList<DefinitionBean> PlayerViewModel::getDefinitionList() const
{
    if (!m_currentMediaInfo || !m_currentMediaInfo->definitionList)
        return {};
    QList<DefinitionBean> out;
    // Each bean is copied so that isSelected is set on the returned list only, never on the stored
    // media info; when labels repeat, several entries can be marked.
    for (DefinitionBean d : *m_currentMediaInfo->definitionList) {
        d.isSelected = d.label == m_currentMediaInfo->definition;
        out.append(std::move(d));
    }
    return out;
}

QList<DubbingBean> PlayerViewModel::getDubbingList() const
{
    if (!m_currentMediaInfo || !m_currentMediaInfo->dubbingList)
        return {};
    QList<DubbingBean> out;
    for (DubbingBean d : *m_currentMediaInfo->dubbingList) {
        d.isSelected = d.langCode == m_currentMediaInfo->dubbing;
        out.append(std::move(d));
    }
    return out;
}

// Example: seasonText "Season {{n}}" and seriesNo 3 give the name "Season 3". Only the season
// whose number equals the page's seriesNo (1 when absent) gets the page's episodes; the others
// keep no episode list. Without a seasons list, one season is built from the page itself, and only
// if the page lists episodes.
std::optional<QList<SeasonBean>> PlayerViewModel::extractSeasonsInfo(const NextDataRoot& root)
{
    if (!root.props || !root.props->pageProps)
        return std::nullopt;
    const PageProps& page = *root.props->pageProps;
    if (page.category != 1)
        return std::nullopt;
    const std::int64_t currentSeason = page.seriesNo.value_or(1);
    const auto seasonName = [&](std::int64_t n) -> std::optional<QString> {
        if (!page.seasonText)
            return std::nullopt;
        // Copied first because replace changes the string it is called on.
        QString text = *page.seasonText;
        return text.replace(QStringLiteral("{{n}}"), QString::number(n));
    };
    std::optional<QList<EpisodeItem>> episodes;
    if (page.episodeVo) {
        episodes.emplace();
        for (const RawEpisode& raw : *page.episodeVo) {
            EpisodeItem item;
            // An episode without a number gets index 0.
            item.episodeIndex = raw.seriesNo.value_or(0);
            item.episodeTitle = raw.name;
            episodes->append(std::move(item));
        }
    }
    QList<SeasonBean> seasons;
    if (page.seasons && !page.seasons->isEmpty()) {
        for (const RawSeason& raw : *page.seasons) {
            SeasonBean season;
            season.seasonIndex = raw.seriesNo.value_or(1);
            season.seasonName = seasonName(season.seasonIndex);
            season.websiteParam = raw.websiteParam;
            if (season.seasonIndex == currentSeason)
                season.episodeList = episodes;
            seasons.append(std::move(season));
        }
        return seasons;
    }
    if (!episodes)
        return std::nullopt;
    SeasonBean season;
    season.seasonIndex = currentSeason;
    season.seasonName = seasonName(currentSeason);
    season.websiteParam = page.websiteParam;
    season.episodeList = episodes;
    seasons.append(std::move(season));
    return seasons;
}

// Example: existing [1 with episodes, 2] and incoming [2 with episodes, 3] give [1, 2 with the
// incoming episodes, 3]. Incoming fields replace old ones only when present, and an empty incoming
// episode list never wipes a known one. An empty side returns the other as it is.
QList<SeasonBean> PlayerViewModel::mergeSeasons(const QList<SeasonBean>& existing, const QList<SeasonBean>& incoming)
{
    if (existing.isEmpty())
        return incoming;
    if (incoming.isEmpty())
        return existing;
    // A number repeated in one page: its first season speaks for it.
    QHash<std::int64_t, const SeasonBean*> byIndex;
    for (const SeasonBean& s : incoming) {
        if (!byIndex.contains(s.seasonIndex))
            byIndex.insert(s.seasonIndex, &s);
    }
    QList<SeasonBean> merged;
    QSet<std::int64_t> known;
    for (const SeasonBean& old : existing) {
        known.insert(old.seasonIndex);
        const SeasonBean* in = byIndex.value(old.seasonIndex, nullptr);
        if (!in) {
            merged.append(old);
            continue;
        }
        SeasonBean s = old;
        if (in->seasonName)
            s.seasonName = in->seasonName;
        if (in->websiteParam)
            s.websiteParam = in->websiteParam;
        if (in->episodeList && !in->episodeList->isEmpty())
            s.episodeList = in->episodeList;
        merged.append(std::move(s));
    }
    // Each number is appended once, taken from the first incoming season with that number, since
    // byIndex kept only that one and known skips later repeats.
    for (const SeasonBean& s : incoming) {
        if (known.contains(s.seasonIndex))
            continue;
        known.insert(s.seasonIndex);
        merged.append(*byIndex.value(s.seasonIndex));
    }
    return merged;
}

void PlayerViewModel::mergeSeasonList(const QList<SeasonBean>& incoming)
{
    // The first page's seasons are taken as they are; setSeasonList notifies only if the merged
    // list differs.
    setSeasonList(m_seasonList ? mergeSeasons(*m_seasonList, incoming) : incoming);
}

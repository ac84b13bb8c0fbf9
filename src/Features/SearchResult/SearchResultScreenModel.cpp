/*
 * Drives the results screen and turns the view model's state into QML properties and the rows
 * model. It reads its opening parameters from the router destination and copies them into a
 * SearchResultViewModel on appear(). Every view-model change funnels into pageChanged, and a state
 * change also refills the rows, so all page-bound properties are re-read together. Searching,
 * filtering and paging call the view model. Row, watch-now and chip taps become navigation to the
 * player or an in-app browser, both only when webUrl is a web address.
 */
#include "Features/SearchResult/SearchResultScreenModel.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Localization/L.h"
#include "Core/Networking/LoadFailure.h"
#include "Core/Utilities/WebAddress.h"
#include "Core/Utilities/TextUtils.h"
#include "Features/SearchResult/MediaResultRow.h"
#include "Navigation/AppDestination.h"

SearchResultScreenModel::SearchResultScreenModel(QObject* parent)
    : SearchResultScreenModel(EventLogger{}, parent)
{ }

// An empty logger falls back to Analytics::log, so m_logEvent is always callable.
SearchResultScreenModel::SearchResultScreenModel(EventLogger logEvent, QObject* parent)
    : ScreenModel(parent)
    , m_logEvent(logEvent ? std::move(logEvent) : EventLogger(&Analytics::log))
    , m_viewModel(new SearchResultViewModel(this))
    , m_rows(new SearchResultRowsModel(this))
{
    // Each new destination re-reads the parameters; a destination without search result parameters
    // leaves the old ones in place.
    connect(this, &ScreenModel::destinationChanged, this, &SearchResultScreenModel::readParamsFromPath);
    connect(m_viewModel, &SearchResultViewModel::searchResultStateChanged, this,
            &SearchResultScreenModel::stateChanged);
    // Page number and keyword changes also emit pageChanged, since pageText, canGoPrevious and
    // noMatchText depend on them.
    connect(m_viewModel, &SearchResultViewModel::pageNumChanged, this, &SearchResultScreenModel::pageChanged);
    connect(m_viewModel, &SearchResultViewModel::keywordChanged, this, &SearchResultScreenModel::pageChanged);
    connect(m_viewModel, &SearchResultViewModel::showFilterBarChanged, this,
            &SearchResultScreenModel::showFilterBarChanged);
}

SearchResultScreenModel::~SearchResultScreenModel() = default;

void SearchResultScreenModel::readParamsFromPath()
{
    const AppDestination* opened = destination();
    if (!opened || !opened->searchResultParams())
        return;
    m_params = *opened->searchResultParams();
    emit paramsChanged();
}

void SearchResultScreenModel::setParams(const SearchResultParams& params)
{
    m_params = params;
    emit paramsChanged();
}

bool SearchResultScreenModel::canSearch() const
{
    return !TextUtils::trimmed(m_searchText).isEmpty();
}

QStringList SearchResultScreenModel::filterTitles() const
{
    return {L::s(QStringLiteral("off")), L::s(QStringLiteral("filter_blur")), L::s(QStringLiteral("filter"))};
}

SearchResultScreenModel::ContentState SearchResultScreenModel::contentState() const
{
    const auto& state = m_viewModel->searchResultState();
    switch (state.kind()) {
    case Resource<SearchResultViewModel::SearchResultData>::Case::empty:
        return ContentState::Empty;
    case Resource<SearchResultViewModel::SearchResultData>::Case::loading:
        return ContentState::Loading;
    case Resource<SearchResultViewModel::SearchResultData>::Case::error:
        return ContentState::Error;
    case Resource<SearchResultViewModel::SearchResultData>::Case::success:
        // A successful page with no items left after zelturo items are dropped shows the no-match
        // text rather than an empty list.
        return state.value().items.isEmpty() ? ContentState::NoMatch : ContentState::Results;
    }
    return ContentState::Empty;
}

QString SearchResultScreenModel::errorMessage() const
{
    const auto& state = m_viewModel->searchResultState();
    // Only an error state gets a localized message, while errorDetail passes the state's message
    // through unchanged whatever its kind.
    return state.isError() ? LoadFailure::describe(state.underlyingError()) : QString();
}

QString SearchResultScreenModel::errorDetail() const
{
    return m_viewModel->searchResultState().message();
}

void SearchResultScreenModel::retry()
{
    // Nothing happens unless the current page failed, so a tap while loading does not restart the
    // request.
    if (m_viewModel->searchResultState().isError())
        m_viewModel->retry();
}

QString SearchResultScreenModel::noMatchText() const
{
    return L::s(QStringLiteral("search_no_match")).arg(m_viewModel->keyword());
}

QString SearchResultScreenModel::pageText() const
{
    return L::s(QStringLiteral("page_number")).arg(m_viewModel->pageNum());
}

bool SearchResultScreenModel::canGoNext() const
{
    const auto* data = m_viewModel->searchResultState().valueIf();
    // There is no next page while loading or after an error. A service that omits totalPage yields
    // the largest qint64, so next stays enabled on every loaded page.
    return data && m_viewModel->pageNum() < data->totalPage;
}

void SearchResultScreenModel::stateChanged()
{
    const auto* data = m_viewModel->searchResultState().valueIf();
    // Loading, error and empty states clear the rows, so the list never shows a stale page.
    m_rows->setItems(data ? data->items : QList<SearchResultItem>{});
    emit pageChanged();
}

void SearchResultScreenModel::appear()
{
    setupViewModel();
    // Logged on every appear(), not once per screen.
    m_logEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("search_result")}});
}

void SearchResultScreenModel::setupViewModel()
{
    // The search bar shows the opening keyword as given, and loadFirstPage also receives it
    // untrimmed.
    setSearchText(m_params.keyword);
    m_viewModel->setImdbId(m_params.imdbId);
    m_viewModel->setEnTitle(m_params.enTitle);
    m_viewModel->setOriginalTitle(m_params.originalTitle);
    m_viewModel->setFromChannelCode(m_params.channelCode);
    m_viewModel->setFromSpotMediaType(m_params.spotMediaType);
    m_viewModel->setTmdbId(m_params.tmdbId);
    m_viewModel->setMatchSource(m_params.matchSource);
    m_viewModel->setMatchMediaId(m_params.matchMediaId);
    // The context setters must run first, because doSearch reads those fields when it builds the
    // request.
    m_viewModel->loadFirstPage(m_params.keyword, m_params.skipHistory);
}

void SearchResultScreenModel::editSearchText(const QString& text)
{
    setSearchText(text);
}

void SearchResultScreenModel::setSearchText(const QString& text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void SearchResultScreenModel::setSelectedFilter(int index)
{
    if (m_selectedFilter == index)
        return;
    m_selectedFilter = index;
    emit selectedFilterChanged();
}

void SearchResultScreenModel::triggerSearch()
{
    // The trimmed text is what gets searched; blank text does nothing, matching canSearch.
    const QString keyword = TextUtils::trimmed(m_searchText);
    if (keyword.isEmpty())
        return;
    // A typed search starts unfiltered with the filter bar hidden, wipes the opening context
    // (clearMeta true) and goes to page 1. The bar can reappear when the answer reports a
    // safe-search hit.
    setSelectedFilter(0);
    m_viewModel->setSafeMode(0);
    m_viewModel->setShowFilterBar(false);
    m_viewModel->resetSearch(keyword, 1, true);
}

void SearchResultScreenModel::selectFilter(int index)
{
    // Only the three filterTitles indexes, 0 to 2, are accepted, and the index is used directly as
    // the safe mode.
    if (index < 0 || index > 2)
        return;
    setSelectedFilter(index);
    m_viewModel->setSafeMode(index);
    // Keeps the opening context and re-runs the current keyword from page 1.
    m_viewModel->resetSearch(m_viewModel->keyword(), 1, false);
}

void SearchResultScreenModel::loadNextPage()
{
    if (canGoNext())
        m_viewModel->loadNextPage();
}

void SearchResultScreenModel::loadPreviousPage()
{
    // There is no guard here because the view model refuses to go below page 1.
    m_viewModel->loadPreviousPage();
}

const SearchResultItem* SearchResultScreenModel::itemAt(int row) const
{
    // Rows are those of the rows model, that is, the page last applied by stateChanged.
    if (row < 0 || row >= m_rows->count())
        return nullptr;
    return &m_rows->items().at(row);
}

void SearchResultScreenModel::activateRow(int row)
{
    const SearchResultItem* item = itemAt(row);
    if (!item)
        return;
    // Media rows get the row-click action (play and focus episode 1, no panel), and all other rows
    // open in the browser.
    if (SearchResultRowsModel::isMediaRow(*item))
        handleEpisodeClick(*item, MediaResultRow::rowClickAction());
    else
        navigateToWeb(*item);
}

void SearchResultScreenModel::watchNow(int row)
{
    const SearchResultItem* item = itemAt(row);
    if (!item)
        return;
    // For playable items this matches activateRow; every non-playable item, media-style or not,
    // goes to the browser.
    if (SearchResultRowsModel::clickOpensWeb(*item))
        navigateToWeb(*item);
    else
        handleEpisodeClick(*item, MediaResultRow::rowClickAction());
}

void SearchResultScreenModel::activateEpisodeChip(int row, int chip)
{
    const SearchResultItem* item = itemAt(row);
    if (!item || !MediaResultRow::showsEpisodeStrip(*item, SearchResultRowsModel::clickOpensWeb(*item)))
        return;
    // Chips are rebuilt from the same episodeTotal the rows model used, so chip index n here is
    // chip n on screen.
    const auto entries = MediaResultRow::generateEpisodeEntries(*item->episodeTotal);
    if (chip < 0 || chip >= entries.size())
        return;
    handleEpisodeClick(*item, MediaResultRow::entryAction(entries.at(chip)));
}

void SearchResultScreenModel::handleEpisodeClick(const SearchResultItem& item, const EpisodeClickAction& action)
{
    // Media-style web pages reach here from row taps and still open in the browser.
    if (item.isPlayableMedia())
        navigateToPlayer(item, action.playEpisode, action.openPanel, action.focusEpisode);
    else
        navigateToWeb(item);
}

PlayerParams SearchResultScreenModel::playerParams(const SearchResultItem& item, qint64 episodeIndex,
                                                   bool openEpisodePanel, qint64 focusEpisodeIndex)
{
    PlayerParams p;
    // A missing source becomes "zelturo" here, while searchSource below stays empty.
    p.source = item.source.value_or(QStringLiteral("zelturo"));
    p.webUrl = item.webUrl;
    p.videoTitle = item.title;
    p.videoType
        = item.mediaType && *item.mediaType == QLatin1String("tv") ? QStringLiteral("tv") : QStringLiteral("movie");
    // Episode indexes of 0 or below become 1; the focus index below gets the same floor.
    p.episodeIndex = std::max<qint64>(episodeIndex, 1);
    p.seasonNo = item.seasonNo.value_or(1);
    p.episodeTotal = item.episodeTotal.value_or(0);
    p.contentId = item.itemId;
    p.searchSource = item.source.value_or(QString());
    p.coverVerticalUrl = item.coverVerticalUrl.value_or(QString());
    p.coverHorizontalUrl = item.coverHorizontalUrl.value_or(QString());
    p.openEpisodePanelOnStart = openEpisodePanel;
    p.focusEpisodeIndexOnStart = std::max<qint64>(focusEpisodeIndex, 1);
    p.isShortsType = item.miniSeries.value_or(false);
    p.imdbId = item.imdbId.value_or(QString());
    p.seasonDetail = std::nullopt;
    return p;
}

void SearchResultScreenModel::navigateToPlayer(const SearchResultItem& item, qint64 episodeIndex, bool openEpisodePanel,
                                               qint64 focusEpisodeIndex)
{
    // The title player fetches this page: only web addresses are followed.
    if (!WebAddress::isWebAddress(TextUtils::trimmed(item.webUrl)))
        return;
    // The trimmed form is only checked; the player receives webUrl exactly as stored.
    navigate(AppDestination::player(playerParams(item, episodeIndex, openEpisodePanel, focusEpisodeIndex)));
}

void SearchResultScreenModel::navigateToWeb(const SearchResultItem& item)
{
    const QString address = TextUtils::trimmed(item.webUrl);
    // Empty or non-web addresses are dropped silently, and the trimmed address goes to the browser
    // with the item's title.
    if (address.isEmpty() || !WebAddress::isWebAddress(address))
        return;
    navigate(AppDestination::webBrowser(address, item.title));
}

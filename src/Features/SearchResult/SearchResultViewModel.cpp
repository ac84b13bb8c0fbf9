/*
 * Runs paged searches and publishes each outcome as a Resource state. It keeps the keyword, page
 * number, safe mode and a set of context fields, all of which go into each request. loadFirstPage,
 * resetSearch, paging and retry all end in doSearch. That call cancels the previous request, sets
 * loading and numbers the new task, so only the latest answer is applied. The filter bar flag is
 * recalculated after first-page loads and resets, not after paging.
 */
#include "Features/SearchResult/SearchResultViewModel.h"

#include "Core/Repositories/SearchHistoryRepository.h"
#include "Core/Repositories/SearchRepository.h"

SearchResultViewModel::SearchResultViewModel(QObject* parent)
    : QObject(parent)
{ }

SearchResultViewModel::~SearchResultViewModel()
{
    m_currentTask = 0;
}

void SearchResultViewModel::setSafeMode(qint64 mode)
{
    if (m_safeMode == mode)
        return;
    m_safeMode = mode;
    emit safeModeChanged();
}

void SearchResultViewModel::setShowFilterBar(bool show)
{
    if (m_showFilterBar == show)
        return;
    m_showFilterBar = show;
    emit showFilterBarChanged();
}

// Shared by the seven string context setters: one signal covers them all, and an unchanged value
// emits nothing.
void SearchResultViewModel::setContext(QString& field, const QString& value)
{
    if (field == value)
        return;
    field = value;
    emit searchContextChanged();
}

void SearchResultViewModel::setImdbId(const QString& v)
{
    setContext(m_imdbId, v);
}
void SearchResultViewModel::setEnTitle(const QString& v)
{
    setContext(m_enTitle, v);
}
void SearchResultViewModel::setOriginalTitle(const QString& v)
{
    setContext(m_originalTitle, v);
}
void SearchResultViewModel::setFromChannelCode(const QString& v)
{
    setContext(m_fromChannelCode, v);
}
void SearchResultViewModel::setFromSpotMediaType(const QString& v)
{
    setContext(m_fromSpotMediaType, v);
}
void SearchResultViewModel::setMatchSource(const QString& v)
{
    setContext(m_matchSource, v);
}
void SearchResultViewModel::setMatchMediaId(const QString& v)
{
    setContext(m_matchMediaId, v);
}

void SearchResultViewModel::setTmdbId(qint64 v)
{
    if (m_tmdbId == v)
        return;
    m_tmdbId = v;
    emit searchContextChanged();
}

void SearchResultViewModel::setKeyword(const QString& keyword)
{
    if (m_keyword == keyword)
        return;
    m_keyword = keyword;
    emit keywordChanged();
}

void SearchResultViewModel::setPageNum(qint64 page)
{
    if (m_pageNum == page)
        return;
    m_pageNum = page;
    emit pageNumChanged();
}

void SearchResultViewModel::setSearchResultState(Resource<SearchResultData> state)
{
    // Emits on every call, so listeners see each loading or result state even when the same kind
    // repeats.
    m_searchResultState = std::move(state);
    emit searchResultStateChanged();
}

void SearchResultViewModel::loadFirstPage(const QString& keyword, bool skipHistory)
{
    setKeyword(keyword);
    setPageNum(1);
    m_shouldRefreshFilterBar = true;
    // History is saved before the request is sent, so a failed search is still recorded unless
    // skipHistory is set.
    if (!skipHistory)
        SearchHistoryRepository().saveHistory(keyword);
    doSearch(1);
}

void SearchResultViewModel::resetSearch(const QString& keyword, qint64 page, bool clearMeta)
{
    if (clearMeta) {
        // Clearing goes through setContext, so each field that held text emits
        // searchContextChanged.
        for (QString* field : {&m_imdbId, &m_enTitle, &m_originalTitle, &m_fromChannelCode, &m_fromSpotMediaType,
                               &m_matchSource, &m_matchMediaId})
            setContext(*field, QString());
        setTmdbId(0);
    }
    setKeyword(keyword);
    setPageNum(page);
    m_shouldRefreshFilterBar = true;
    doSearch(page);
}

void SearchResultViewModel::loadNextPage()
{
    // There is no upper bound here; the screen model checks totalPage before calling.
    setPageNum(m_pageNum + 1);
    m_shouldRefreshFilterBar = false;
    doSearch(m_pageNum);
}

void SearchResultViewModel::loadPreviousPage()
{
    // Page 1 is the floor.
    if (m_pageNum < 2)
        return;
    setPageNum(m_pageNum - 1);
    m_shouldRefreshFilterBar = false;
    doSearch(m_pageNum);
}

void SearchResultViewModel::doSearch(qint64 pageNum)
{
    // Zeroing the task first means a callback from the old task that still arrives sees a mismatch
    // and drops its answer.
    m_currentTask = 0;  // cancels the running search
    m_searchRequests->cancel();
    setSearchResultState(Resource<SearchResultData>::loading());
    const quint64 task = ++m_lastTask;
    m_currentTask = task;
    const CancelToken cancel = m_searchRequests->token();
    loadInto(
        this,
        SearchRepository::shared().getSearchResults(m_keyword, pageNum, m_safeMode, m_imdbId, m_enTitle,
                                                    m_originalTitle, m_fromChannelCode, m_fromSpotMediaType, m_tmdbId,
                                                    m_matchSource, m_matchMediaId, 0, cancel),
        [this, pageNum, task](Resource<SearchResults> outcome) {
            if (m_currentTask != task)
                return;
            m_currentTask = 0;
            // A missing totalPage becomes the largest qint64, which keeps paging forward open; a
            // missing querySafeHit counts as 0.
            Resource<SearchResultData> state = std::move(outcome).map([pageNum](SearchResults page) {
                SearchResultData data;
                data.items = SearchRepository::dropZelturoItems(page.list);
                data.pageNum = pageNum;
                data.totalPage = page.totalPage.value_or(std::numeric_limits<qint64>::max());
                data.querySafeHit = page.querySafeHit.value_or(0);
                return data;
            });
            // For example, a reset whose answer has querySafeHit 1 shows the bar, while a
            // next-page answer leaves it as it was. An answer without a value leaves the bar
            // untouched.
            if (const SearchResultData* data = state.valueIf(); data && m_shouldRefreshFilterBar)
                setShowFilterBar(data->querySafeHit == 1);
            setSearchResultState(std::move(state));
        },
        cancel);
}

void SearchResultViewModel::retry()
{
    // Repeats the current page with the same keyword, safe mode and context fields.
    doSearch(m_pageNum);
}

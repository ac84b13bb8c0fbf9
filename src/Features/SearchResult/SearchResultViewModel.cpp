#include "Features/SearchResult/SearchResultViewModel.h"

#include "Core/Networking/APIError.h"
#include "Core/Repositories/SearchRepository.h"

#include <QPointer>

#include <exception>
#include <optional>

SearchResultViewModel::SearchResultViewModel(QObject* parent) : QObject(parent) {}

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

void SearchResultViewModel::setContext(QString& field, const QString& value)
{
    if (field == value)
        return;
    field = value;
    emit searchContextChanged();
}

void SearchResultViewModel::setImdbId(const QString& v) { setContext(m_imdbId, v); }
void SearchResultViewModel::setEnTitle(const QString& v) { setContext(m_enTitle, v); }
void SearchResultViewModel::setOriginalTitle(const QString& v) { setContext(m_originalTitle, v); }
void SearchResultViewModel::setFromChannelCode(const QString& v) { setContext(m_fromChannelCode, v); }
void SearchResultViewModel::setFromSpotMediaType(const QString& v) { setContext(m_fromSpotMediaType, v); }
void SearchResultViewModel::setMatchSource(const QString& v) { setContext(m_matchSource, v); }
void SearchResultViewModel::setMatchMediaId(const QString& v) { setContext(m_matchMediaId, v); }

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
    m_searchResultState = std::move(state);
    emit searchResultStateChanged();
}

void SearchResultViewModel::loadFirstPage(const QString& keyword, bool skipHistory)
{
    setKeyword(keyword);
    setPageNum(1);
    m_shouldRefreshFilterBar = true;
    if (!skipHistory)
        SearchHistoryRepository().saveHistory(keyword);
    doSearch(1);
}

void SearchResultViewModel::resetSearch(const QString& keyword, qint64 page, bool clearMeta)
{
    if (clearMeta) {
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
    setPageNum(m_pageNum + 1);
    m_shouldRefreshFilterBar = false;
    doSearch(m_pageNum);
}

void SearchResultViewModel::loadPreviousPage()
{
    if (m_pageNum < 2)
        return;
    setPageNum(m_pageNum - 1);
    m_shouldRefreshFilterBar = false;
    doSearch(m_pageNum);
}

void SearchResultViewModel::doSearch(qint64 pageNum)
{
    m_currentTask = 0;  // cancels the running search
    setSearchResultState(Resource<SearchResultData>::loading());
    m_currentTask = ++m_lastTask;
    runSearch(pageNum, m_currentTask);
}

QCoro::Task<> SearchResultViewModel::runSearch(qint64 pageNum, quint64 task)
{
    QPointer<SearchResultViewModel> self(this);
    std::optional<SearchResults> page;
    std::exception_ptr failure;
    try {
        QCoro::Task<SearchResults> request = SearchRepository::shared().getSearchResults(
            m_keyword, pageNum, m_safeMode, m_imdbId, m_enTitle, m_originalTitle, m_fromChannelCode,
            m_fromSpotMediaType, m_tmdbId, m_matchSource, m_matchMediaId, 0);
        page = co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || self->m_currentTask != task)
        co_return;
    self->m_currentTask = 0;
    if (!page) {
        self->setSearchResultState(Resource<SearchResultData>::error(describeError(failure), failure));
        co_return;
    }
    SearchResultData data;
    data.items = SearchRepository::dropZelturoItems(page->list);
    data.pageNum = pageNum;
    data.totalPage = page->totalPage.value_or(std::numeric_limits<qint64>::max());
    data.querySafeHit = page->querySafeHit.value_or(0);
    if (self->m_shouldRefreshFilterBar)
        self->setShowFilterBar(data.querySafeHit == 1);
    self->setSearchResultState(Resource<SearchResultData>::success(std::move(data)));
}

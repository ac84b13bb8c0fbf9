#pragma once

#include "Core/Models/SearchResultItem.h"
#include "Core/Networking/Cancellation.h"
#include "Core/Utilities/Resource.h"

#include <QList>
#include <QObject>
#include <QString>

#include <limits>

// One received page of a results screen, after the scraped site's items
// were dropped.
struct SearchResultData {
    QList<SearchResultItem> items;
    qint64 pageNum = 1;
    // Largest 64-bit value when the service sent none.
    qint64 totalPage = std::numeric_limits<qint64>::max();
    qint64 querySafeHit = 0;
};

// The state of one results screen: keyword, the page on display, page
// number, safe-search mode, the filter bar and the search context of the
// opening parameters. Runs one meta-search at a time; only the search started
// last may publish. Main thread only.
class SearchResultViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString keyword READ keyword NOTIFY keywordChanged)
    Q_PROPERTY(int pageNum READ pageNumInt NOTIFY pageNumChanged)
    Q_PROPERTY(int safeMode READ safeModeInt WRITE setSafeModeInt NOTIFY safeModeChanged)
    Q_PROPERTY(bool showFilterBar READ showFilterBar WRITE setShowFilterBar NOTIFY showFilterBarChanged)
public:
    using SearchResultData = ::SearchResultData;

    explicit SearchResultViewModel(QObject* parent = nullptr);
    ~SearchResultViewModel() override;

    const QString& keyword() const { return m_keyword; }
    const Resource<SearchResultData>& searchResultState() const { return m_searchResultState; }
    qint64 pageNum() const { return m_pageNum; }
    qint64 safeMode() const { return m_safeMode; }
    void setSafeMode(qint64 mode);
    bool showFilterBar() const { return m_showFilterBar; }
    void setShowFilterBar(bool show);
    bool shouldRefreshFilterBar() const { return m_shouldRefreshFilterBar; }

    // Search context, written by the screen.
    const QString& imdbId() const { return m_imdbId; }
    void setImdbId(const QString& v);
    const QString& enTitle() const { return m_enTitle; }
    void setEnTitle(const QString& v);
    const QString& originalTitle() const { return m_originalTitle; }
    void setOriginalTitle(const QString& v);
    const QString& fromChannelCode() const { return m_fromChannelCode; }
    void setFromChannelCode(const QString& v);
    const QString& fromSpotMediaType() const { return m_fromSpotMediaType; }
    void setFromSpotMediaType(const QString& v);
    qint64 tmdbId() const { return m_tmdbId; }
    void setTmdbId(qint64 v);
    const QString& matchSource() const { return m_matchSource; }
    void setMatchSource(const QString& v);
    const QString& matchMediaId() const { return m_matchMediaId; }
    void setMatchMediaId(const QString& v);

    void loadFirstPage(const QString& keyword, bool skipHistory);
    void resetSearch(const QString& keyword, qint64 page, bool clearMeta);
    Q_INVOKABLE void loadNextPage();
    Q_INVOKABLE void loadPreviousPage();
    // The page asked for last, asked again (after a failure).
    void retry();

    bool hasCurrentTask() const { return m_currentTask != 0; }

signals:
    void keywordChanged();
    // On every assignment.
    void searchResultStateChanged();
    void pageNumChanged();
    void safeModeChanged();
    void showFilterBarChanged();
    void searchContextChanged();

private:
    int pageNumInt() const { return static_cast<int>(m_pageNum); }
    int safeModeInt() const { return static_cast<int>(m_safeMode); }
    void setSafeModeInt(int mode) { setSafeMode(mode); }

    void setKeyword(const QString& keyword);
    void setPageNum(qint64 page);
    void setSearchResultState(Resource<SearchResultData> state);
    void setContext(QString& field, const QString& value);
    void doSearch(qint64 pageNum);

    QString m_keyword;
    Resource<SearchResultData> m_searchResultState = Resource<SearchResultData>::empty();
    qint64 m_pageNum = 1;
    qint64 m_safeMode = 0;
    bool m_showFilterBar = false;
    bool m_shouldRefreshFilterBar = true;
    QString m_imdbId;
    QString m_enTitle;
    QString m_originalTitle;
    QString m_fromChannelCode;
    QString m_fromSpotMediaType;
    qint64 m_tmdbId = 0;
    QString m_matchSource;
    QString m_matchMediaId;
    // Number of the running search (0: none); a search whose number is no
    // longer current counts as cancelled, and its request is aborted.
    quint64 m_currentTask = 0;
    quint64 m_lastTask = 0;
    RequestScope* m_searchRequests = new RequestScope(this);
};

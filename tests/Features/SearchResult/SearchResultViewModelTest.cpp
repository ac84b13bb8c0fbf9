/*
 * Tests SearchResultViewModel directly against the fake search service: first page, paging, filter
 * bar, safe mode, superseded searches and aborting on destruction. Each test calls a load or reset
 * method, and settle() waits until the state stops loading. Assertions then read the state, the
 * request body through lastBody(), and the stored history. shownIds lists item ids from a
 * successful state.
 */
#include "SearchResultTestSupport.h"

#include "Core/Persistence/UserDefaultsStorage.h"
#include "Features/SearchResult/SearchResultViewModel.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace result_test;

namespace {

class SearchResultViewModelTest : public SearchResultServiceTest {
protected:
    bool settle()
    {
        return testsupport::waitUntil([&] { return !model.searchResultState().isLoading(); });
    }
    QStringList shownIds() const
    {
        QStringList out;
        // Only a state holding a value contributes ids, so loading and error states give an empty
        // list.
        if (const auto* data = model.searchResultState().valueIf())
            for (const auto& item : data->items)
                out << item.itemId;
        return out;
    }

    SearchResultViewModel model;
};

TEST_F(SearchResultViewModelTest, NewModelIsEmptyOnPageOneWithoutFilter)
{
    EXPECT_TRUE(model.searchResultState().isEmpty());
    EXPECT_EQ(model.pageNum(), 1);
    EXPECT_EQ(model.safeMode(), 0);
    EXPECT_FALSE(model.showFilterBar());
    EXPECT_TRUE(model.shouldRefreshFilterBar());
    EXPECT_FALSE(model.hasCurrentTask());
}

TEST_F(SearchResultViewModelTest, FirstPageSavesHistoryUnlessSkippedAndDropsScrapedItems)
{
    service.addJson(kSearch, page({webHit("a"), zelturoHit("z"), webHit("b")}));
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        // The request keeps the untrimmed keyword, but history stores it trimmed as "dune".
        model.loadFirstPage(" dune ", skip);
        // The history is written before the request goes out.
        EXPECT_EQ(UserDefaultsStorage::getSearchHistory(), skip ? QStringList{} : QStringList{"dune"});
        EXPECT_TRUE(model.searchResultState().isLoading());
        ASSERT_TRUE(settle());
        // The scraped middle hit is dropped, leaving a and b in order.
        EXPECT_EQ(shownIds(), QStringList({"a", "b"}));
        EXPECT_EQ(model.searchResultState().value().pageNum, 1);
        EXPECT_EQ(model.searchResultState().value().totalPage, 5);
    }
    EXPECT_EQ(lastBody().value("keyword").toString(), " dune ");
    EXPECT_EQ(lastBody().value("pageNum").toInt(), 1);
}

TEST_F(SearchResultViewModelTest, PageFieldsDefaultWhenAbsent)
{
    service.addJson(kSearch, page({zelturoHit("z1"), zelturoHit("z2")}, std::nullopt, std::nullopt));
    model.loadFirstPage("x", true);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(model.searchResultState().isSuccess());
    const auto& data = model.searchResultState().value();
    EXPECT_TRUE(data.items.isEmpty());
    // A missing totalPage becomes the qint64 maximum, so there is never a last page. A missing
    // querySafeHit becomes 0.
    EXPECT_EQ(data.totalPage, std::numeric_limits<qint64>::max());
    EXPECT_EQ(data.querySafeHit, 0);
}

TEST_F(SearchResultViewModelTest, PagingMovesAndSendsTheNewPage)
{
    service.addJson(kSearch, page({webHit("a")}, 2));
    model.loadFirstPage("x", true);
    ASSERT_TRUE(settle());

    QSignalSpy states(&model, &SearchResultViewModel::searchResultStateChanged);
    // On page 1, going back changes nothing: no page change, no state signal and no request.
    model.loadPreviousPage();
    EXPECT_EQ(model.pageNum(), 1);
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(service.requestsTo(kSearch).size(), 1);

    // No bound of its own: beyond totalPage too.
    for (int expected : {2, 3}) {
        model.loadNextPage();
        EXPECT_EQ(model.pageNum(), expected);
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastBody().value("pageNum").toInt(), expected);
        EXPECT_EQ(model.searchResultState().value().pageNum, expected);
    }
    model.loadPreviousPage();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastBody().value("pageNum").toInt(), 2);
}

TEST_F(SearchResultViewModelTest, FilterBarFollowsOnlyPagesOfANewSearch)
{
    struct Case {
        int safeHit;
        bool shown;
    };
    // Each case starts a fresh search. Only querySafeHit 1 shows the bar, 0 and 2 hide it, and the
    // last case shows it coming back.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.safeHit);
        serveOnce(page({webHit("a")}, 5, c.safeHit));
        model.resetSearch("k", 1, false);
        ASSERT_TRUE(settle());
        EXPECT_EQ(model.showFilterBar(), c.shown);
    }
    // Paging leaves the bar as it is, whatever the page says.
    model.setShowFilterBar(false);
    serveOnce(page({webHit("b")}, 5, 1));
    model.loadNextPage();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(model.showFilterBar());
    EXPECT_EQ(model.searchResultState().value().querySafeHit, 1);
}

TEST_F(SearchResultViewModelTest, SafeModeAboveZeroIsSentAsOne)
{
    service.addJson(kSearch, page({webHit("a")}));
    // Mode 2 is sent as 1, like mode 1; 0 stays 0.
    for (const auto& [mode, sent] : {std::pair{0, 0}, {1, 1}, {2, 1}}) {
        model.setSafeMode(mode);
        model.resetSearch("k", 1, false);
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastBody().value("safe").toInt(), sent) << mode;
    }
}

TEST_F(SearchResultViewModelTest, OnlyTheLastSearchPublishes)
{
    service.addJson(kSearch, page({webHit("second")}));
    // The first answer is delayed 400 ms so the second search supersedes it while it is pending.
    // The addJson page answers the second search.
    serveOnce(page({webHit("first")}), 400);
    QSignalSpy states(&model, &SearchResultViewModel::searchResultStateChanged);
    model.resetSearch("one", 1, false);
    ASSERT_TRUE(service.waitForRequests(1));
    const quint64 first = connectionOfLast(kSearch);
    model.resetSearch("two", 1, false);
    EXPECT_TRUE(model.searchResultState().isLoading());
    // The superseded search is aborted: its answer is never read.
    EXPECT_TRUE(waitUntilClosed(first));
    ASSERT_TRUE(settle());
    EXPECT_EQ(shownIds(), QStringList{"second"});
    QCoreApplication::processEvents();
    // Exactly one line with that log prefix is expected once the superseding search has finished.
    EXPECT_EQ(log.linesStartingWith("[Pelimora]").size(), 1);
    // loading, loading, success.
    EXPECT_EQ(states.count(), 3);
}

TEST_F(SearchResultViewModelTest, FailureShowsTheErrorAndKeepsThePage)
{
    service.addJson(kSearch, page({webHit("a")}, 9, 1));
    model.loadFirstPage("k", true);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(model.showFilterBar());
    model.loadNextPage();
    ASSERT_TRUE(settle());

    struct Case {
        const char* name;
        QByteArray body;
        int status;
        QString message;
    };
    const Case cases[] = {
        {"status", "nope", 503, "Request failed with status code: 503"},
        {"envelope without data", QJsonDocument(QJsonObject{{"code", 100000}}).toJson(), 200, "Server error: no data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serveOnce(c.body, 0, c.status);
        model.loadNextPage();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(model.searchResultState().isError());
        EXPECT_EQ(model.searchResultState().message(), c.message);
        EXPECT_TRUE(model.searchResultState().underlyingError());
        EXPECT_TRUE(model.showFilterBar());
    }
    // The page advances even on failure: page 2 loaded, then 3 and 4 for the two failed attempts.
    EXPECT_EQ(model.pageNum(), 4);
}

TEST_F(SearchResultViewModelTest, ResetSearchClearsTheContextOnlyWhenAsked)
{
    service.addJson(kSearch, page({webHit("a")}));
    model.setImdbId("tt1");
    model.setTmdbId(7);
    model.setFromChannelCode("movie");
    // Without the clear flag the ids and channel survive, and the page is set to the given 3 at
    // once.
    model.resetSearch("k", 3, false);
    EXPECT_EQ(model.imdbId(), "tt1");
    EXPECT_EQ(model.pageNum(), 3);
    ASSERT_TRUE(settle());
    model.resetSearch("k2", 1, true);
    EXPECT_EQ(model.imdbId(), "");
    EXPECT_EQ(model.tmdbId(), 0);
    EXPECT_EQ(model.fromChannelCode(), "");
    EXPECT_EQ(model.keyword(), "k2");
    ASSERT_TRUE(settle());
    // Neither reset stored any history.
    EXPECT_TRUE(UserDefaultsStorage::getSearchHistory().isEmpty());
}

TEST_F(SearchResultViewModelTest, ModelGoneAbortsItsSearch)
{
    // The answer is delayed 300 ms so the model is destroyed while the request is open. The
    // connection must then close and no prefixed log line may appear.
    serveOnce(page({webHit("a")}), 300);
    auto doomed = std::make_unique<SearchResultViewModel>();
    doomed->loadFirstPage("k", true);
    ASSERT_TRUE(service.waitForRequests(1));
    doomed.reset();
    EXPECT_TRUE(waitUntilClosed(connectionOfLast(kSearch)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.linesStartingWith("[Pelimora]").isEmpty());
}

}  // namespace

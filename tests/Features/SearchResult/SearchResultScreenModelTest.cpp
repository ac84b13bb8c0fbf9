/*
 * Tests SearchResultScreenModel against the fake search service from SearchResultServiceTest.
 * SetUp builds a screen whose event callback appends to events and attaches a real AppRouter, so
 * navigation is checked through router.path(). Tests set params and call appear() to start the
 * opening search, then use settle() to wait until the content state leaves Loading before
 * asserting. Canned answers come from service.addJson (every request) or serveOnce (the next
 * request only). Search history in UserDefaultsStorage is read back to see when the screen stores
 * a keyword.
 */
#include "SearchResultTestSupport.h"

#include "Core/Localization/L.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Features/SearchResult/SearchResultScreenModel.h"
#include "Navigation/AppRouter.h"

#include <memory>
#include <vector>

using namespace result_test;

namespace {

using Content = SearchResultScreenModel::ContentState;

class SearchResultScreenModelTest : public SearchResultServiceTest {
protected:
    void SetUp() override
    {
        SearchResultServiceTest::SetUp();
        // Records every event name with its parameters, so tests can count and inspect what the
        // screen reported.
        screen = std::make_unique<SearchResultScreenModel>([this](const QString& name, const QVariantMap& params) {
            events.push_back({name, params});
        });
        screen->setRouter(&router);
    }

    bool settle()
    {
        // Returns the waitUntil result, so callers wrap it in ASSERT_TRUE to stop when the screen
        // stays in Loading.
        return testsupport::waitUntil([&] { return screen->contentState() != Content::Loading; });
    }

    void openWith(const SearchResultParams& params)
    {
        screen->setParams(params);
        screen->appear();
        // An ASSERT inside a void helper only returns from the helper, so the calling test keeps
        // running after a failure here.
        ASSERT_TRUE(settle());
    }

    // Params as a home card supplies them: keyword, imdb and tmdb ids, channel and match fields,
    // with history saving on.
    static SearchResultParams fromHomeCard()
    {
        SearchResultParams p;
        p.keyword = "Dune";
        p.imdbId = "tt1";
        p.channelCode = "movie";
        p.spotMediaType = "movie";
        p.tmdbId = 42;
        p.matchSource = "src";
        p.matchMediaId = "m1";
        p.skipHistory = false;
        return p;
    }

    // Yields the top destination, or null for an empty path, so tests ASSERT_TRUE on it before
    // dereferencing.
    const AppDestination* lastPushed() const { return router.path().isEmpty() ? nullptr : &router.path().last(); }

    struct Event {
        QString name;
        QVariantMap params;
    };
    AppRouter router;
    std::vector<Event> events;
    // Declared after router and events, so it is destroyed before both and its callback and router
    // pointer never outlive them.
    std::unique_ptr<SearchResultScreenModel> screen;
};

TEST_F(SearchResultScreenModelTest, AppearingRestartsTheOpeningSearchEachTime)
{
    service.addJson(kSearch, page({webHit("a")}));
    openWith(fromHomeCard());
    EXPECT_EQ(screen->searchText(), "Dune");
    EXPECT_EQ(screen->viewModel()->tmdbId(), 42);
    EXPECT_EQ(screen->viewModel()->fromChannelCode(), "movie");
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory(), QStringList{"Dune"});
    ASSERT_EQ(events.size(), 1u);
    // Opening sends exactly one event, carrying only the screen name.
    EXPECT_EQ(events[0].params, (QVariantMap{{"screen_name", "search_result"}}));

    // The user searches another keyword, picks a filter and pages on...
    screen->editSearchText("Other");
    screen->triggerSearch();
    ASSERT_TRUE(settle());
    screen->selectFilter(2);
    ASSERT_TRUE(settle());
    screen->loadNextPage();
    ASSERT_TRUE(settle());
    UserDefaultsStorage::saveSearchHistory("newer");

    // ...then comes back from the browser.
    screen->appear();
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->searchText(), "Dune");
    EXPECT_EQ(screen->viewModel()->keyword(), "Dune");
    EXPECT_EQ(screen->viewModel()->pageNum(), 1);
    EXPECT_EQ(screen->viewModel()->imdbId(), "tt1");
    EXPECT_EQ(screen->selectedFilter(), 2);
    EXPECT_EQ(lastBody().value("safe").toInt(), 1);
    EXPECT_EQ(lastBody().value("keyword").toString(), "Dune");
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory(), QStringList({"Dune", "newer"}));
}

TEST_F(SearchResultScreenModelTest, OpeningParametersComeFromTheDestinationAtItsPlace)
{
    SearchResultParams other;
    other.keyword = "other";
    router.navigate(AppDestination::search());
    router.navigate(AppDestination::searchResult(fromHomeCard()));
    router.navigate(AppDestination::searchResult(other));

    // setPathIndex reads params from the destination at that index of router.path(). Index 0 is
    // the plain search destination, so the earlier params remain.
    screen->setPathIndex(1);
    EXPECT_EQ(screen->params(), fromHomeCard());
    screen->setPathIndex(0);  // not a results destination: kept
    EXPECT_EQ(screen->params(), fromHomeCard());
    screen->setPathIndex(2);
    EXPECT_EQ(screen->params().keyword, "other");
}

TEST_F(SearchResultScreenModelTest, BarSearchResetsFilterAndContextWithoutHistory)
{
    service.addJson(kSearch, page({webHit("a")}, 5, 1));
    SearchResultParams p = fromHomeCard();
    p.skipHistory = true;
    openWith(p);
    screen->selectFilter(1);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(screen->showFilterBar());

    // Whitespace-only text disables search, and triggerSearch sends nothing, as the unchanged
    // request count shows.
    screen->editSearchText("   ");
    EXPECT_FALSE(screen->canSearch());
    const int before = service.requestsTo(kSearch).size();
    screen->triggerSearch();
    EXPECT_EQ(service.requestsTo(kSearch).size(), before);

    // Queued before the trigger so the new request gets this page, which reports querySafeHit 0.
    serveOnce(page({webHit("b")}, 5, 0));
    screen->editSearchText("  next one ");
    screen->triggerSearch();
    // Checked before settling: the filter bar, filter, safe mode and both ids are reset as soon as
    // the search is triggered.
    EXPECT_FALSE(screen->showFilterBar());
    EXPECT_EQ(screen->selectedFilter(), 0);
    EXPECT_EQ(screen->viewModel()->safeMode(), 0);
    EXPECT_EQ(screen->viewModel()->imdbId(), "");
    EXPECT_EQ(screen->viewModel()->tmdbId(), 0);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(screen->showFilterBar());
    // The field keeps the typed spaces, while the keyword sent in the body is trimmed.
    EXPECT_EQ(screen->searchText(), "  next one ");
    EXPECT_EQ(lastBody().value("keyword").toString(), "next one");
    // The bar search stored no history and sent no further event beyond the one from opening.
    EXPECT_TRUE(UserDefaultsStorage::getSearchHistory().isEmpty());
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SearchResultScreenModelTest, ContentAndPagingFollowThePage)
{
    SearchResultParams p;
    p.keyword = "k";
    p.skipHistory = true;

    serveOnce(page({webHit("a")}, 2));
    screen->setParams(p);
    screen->appear();
    // Right after appear the state is already Loading and paging is hidden.
    EXPECT_EQ(screen->contentState(), Content::Loading);
    EXPECT_FALSE(screen->showsPaging());
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->contentState(), Content::Results);
    EXPECT_TRUE(screen->showsPaging());
    EXPECT_FALSE(screen->canGoPrevious());
    EXPECT_TRUE(screen->canGoNext());
    // totalPage 2 while on page 1 disables Previous and enables Next.
    EXPECT_EQ(screen->pageText(), "Page 1");

    serveOnce(page({webHit("b")}, 2));
    screen->loadNextPage();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(screen->canGoPrevious());
    EXPECT_FALSE(screen->canGoNext());
    // At the last page the Next control does nothing.
    screen->loadNextPage();
    EXPECT_EQ(screen->viewModel()->pageNum(), 2);

    // Without totalPage Next stays available.
    serveOnce(page({webHit("c")}, std::nullopt));
    // Going back to page 1 with an answer lacking totalPage leaves Next enabled.
    screen->loadPreviousPage();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(screen->canGoNext());

    // The only hit is a scraped item, which is dropped. No rows remain, so the screen shows
    // NoMatch with the keyword in its text.
    serveOnce(page({zelturoHit("z")}));
    screen->selectFilter(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->contentState(), Content::NoMatch);
    EXPECT_FALSE(screen->showsPaging());
    EXPECT_EQ(screen->noMatchText(), L::s("search_no_match").arg("k"));
    EXPECT_EQ(screen->rows()->count(), 0);

    // A 500 answer with a plain-text body turns the content into Error.
    serveOnce("down", 0, 500);
    screen->selectFilter(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->contentState(), Content::Error);
    // What went wrong in the interface language, the technical text beside.
    EXPECT_EQ(screen->errorMessage(), L::s("load_failed_service"));
    EXPECT_EQ(screen->errorDetail(), "Request failed with status code: 500");
    EXPECT_FALSE(screen->showsPaging());

    // Retry asks for the same page again.
    const qsizetype asked = service.requestsTo(kSearch).size();
    serveOnce(page({webHit("d")}, 2));
    screen->retry();
    EXPECT_EQ(screen->contentState(), Content::Loading);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->contentState(), Content::Results);
    ASSERT_EQ(service.requestsTo(kSearch).size(), asked + 1);
    EXPECT_EQ(service.requestsTo(kSearch).last().json().object().value("pageNum").toInt(), 1);
}

TEST_F(SearchResultScreenModelTest, PlayerParamsFromAResult)
{
    SearchResultItem item;
    item.itemId = "id9";
    item.webUrl = "https://zelturo.example/t";
    item.title = "T";
    item.mediaType = "TV";
    item.coverVerticalUrl = "https://img/v.jpg";
    // Zero episode and focus indexes come back as 1. Upper-case "TV" falls to videoType "movie".
    // source is filled while searchSource stays empty because the item has none.
    PlayerParams p = SearchResultScreenModel::playerParams(item, 0, true, 0);
    EXPECT_EQ(p.videoType, "movie");
    EXPECT_EQ(p.episodeIndex, 1);
    EXPECT_EQ(p.focusEpisodeIndexOnStart, 1);
    EXPECT_EQ(p.source, "zelturo");
    EXPECT_EQ(p.searchSource, "");
    EXPECT_EQ(p.seasonNo, 1);
    EXPECT_EQ(p.episodeTotal, 0);
    EXPECT_EQ(p.contentId, "id9");
    EXPECT_EQ(p.coverVerticalUrl, "https://img/v.jpg");
    EXPECT_EQ(p.coverHorizontalUrl, "");
    EXPECT_TRUE(p.openEpisodePanelOnStart);
    EXPECT_FALSE(p.isShortsType);
    EXPECT_FALSE(p.seasonDetail.has_value());

    item.mediaType = "tv";
    item.source = "zelturo";
    item.seasonNo = 2;
    item.episodeTotal = 10;
    item.miniSeries = true;
    item.imdbId = "tt5";
    // With lower-case "tv" and a source, the indexes pass through. isShortsType follows
    // miniSeries, and season, total and imdb id are copied over.
    p = SearchResultScreenModel::playerParams(item, 7, false, 3);
    EXPECT_EQ(p.videoType, "tv");
    EXPECT_EQ(p.episodeIndex, 7);
    EXPECT_EQ(p.focusEpisodeIndexOnStart, 3);
    EXPECT_EQ(p.searchSource, "zelturo");
    EXPECT_EQ(p.seasonNo, 2);
    EXPECT_EQ(p.episodeTotal, 10);
    EXPECT_TRUE(p.isShortsType);
    EXPECT_EQ(p.imdbId, "tt5");

    // A playable row's ellipsis chip opens the player on episode 4 with the
    // panel open at episode 5.
    item.type = 3;
    // A chip click pushes a player destination carrying the chip's episode, focus and panel flag.
    screen->handleEpisodeClick(item, {4, 5, true});
    ASSERT_TRUE(lastPushed());
    ASSERT_TRUE(lastPushed()->playerParams());
    EXPECT_EQ(lastPushed()->playerParams()->episodeIndex, 4);
    EXPECT_EQ(lastPushed()->playerParams()->focusEpisodeIndexOnStart, 5);
    EXPECT_TRUE(lastPushed()->playerParams()->openEpisodePanelOnStart);
}

TEST_F(SearchResultScreenModelTest, RowsOpenOnlyWebAddressesInTheBrowser)
{
    struct Case {
        const char* name;
        QString webUrl;
        std::optional<AppDestination> expected;
    };
    // Addresses are trimmed and then accepted only with http or https. Other characters pass
    // through unchanged, while blank, file and javascript addresses push nothing.
    const Case cases[] = {
        {"trimmed", "  https://example.com/p \n", AppDestination::webBrowser("https://example.com/p", "T")},
        {"plain http", "http://example.com/", AppDestination::webBrowser("http://example.com/", "T")},
        // Browsers take these as written.
        {"blank and bar", "https://example.com/a b|c", AppDestination::webBrowser("https://example.com/a b|c", "T")},
        {"empty", "   ", std::nullopt},
        {"local file", "file:///etc/passwd", std::nullopt},
        {"script", "javascript:alert(1)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty path, so lastPushed reflects only this case.
        router.popToRoot();
        SearchResultItem item;
        item.webUrl = c.webUrl;
        item.title = "T";
        screen->navigateToWeb(item);
        if (c.expected) {
            ASSERT_TRUE(lastPushed());
            EXPECT_TRUE(*lastPushed() == *c.expected);
        } else {
            EXPECT_TRUE(router.path().isEmpty());
        }
    }
}

TEST_F(SearchResultScreenModelTest, EveryActionOfAMediaStyleWebRowOpensTheBrowser)
{
    // This row looks like media (type 3, "tv", nine episodes) but has no source, so it is treated
    // as a web row.
    QJsonObject media{{"id", "m"},         {"webUrl", "https://example.com/m"},
                      {"title", "M"},      {"type", 3},
                      {"mediaType", "tv"}, {"episodeTotal", 9}};
    service.addJson(kSearch, page({media, webHit("w")}));
    SearchResultParams p;
    p.keyword = "k";
    p.skipHistory = true;
    openWith(p);
    ASSERT_EQ(screen->rows()->count(), 2);
    const auto web = AppDestination::webBrowser("https://example.com/m", "M");
    // Row tap and watch-now each run on a fresh path and must push the same browser destination.
    for (const auto& act : {std::function<void()>([&] { screen->activateRow(0); }),
                            std::function<void()>([&] { screen->watchNow(0); })}) {
        router.popToRoot();
        act();
        ASSERT_TRUE(lastPushed());
        EXPECT_TRUE(*lastPushed() == web);
    }
    // It has no episode strip, so no chip leads anywhere.
    router.popToRoot();
    // Activating a chip on a row without a strip leaves the path empty.
    screen->activateEpisodeChip(0, 0);
    EXPECT_TRUE(router.path().isEmpty());

    screen->activateRow(1);
    ASSERT_TRUE(lastPushed());
    EXPECT_TRUE(*lastPushed() == AppDestination::webBrowser("https://example.com/w", "Title w"));
}

}  // namespace

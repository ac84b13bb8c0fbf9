/*
 * Drives `SearchScreenModel` the way a user would: typing, submitting, tapping suggestions and
 * recent searches, appearing and leaving. Each test then checks the destinations pushed onto the
 * router, the stored search history and the analytics events gathered by the fixture. The fixture
 * builds the screen in `SetUp`, before any history is stored, so tests that need history store it
 * first and then build a new screen. Suggestion requests go through the fake clock, so a test must
 * advance it past the debounce before waiting for rows.
 */
#include "SearchTestSupport.h"

#include "Core/Persistence/UserDefaultsStorage.h"
#include "Features/Search/SearchScreenModel.h"
#include "Navigation/AppRouter.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace search_test;
using namespace std::chrono_literals;

namespace {

using Mode = SearchScreenModel::ListMode;

struct Event {
    QString name;
    QVariantMap params;
};

// Fixed ids and titles let a test check that they are carried into the search-result parameters;
// `mediaType` is not among the expected parameters.
SearchPromptBean prompt(const QString& keyword)
{
    SearchPromptBean p = SearchPromptBean::fromKeyword(keyword);
    p.imdbId = "tt1";
    p.enTitle = "English";
    p.originalTitle = "Original";
    p.mediaType = "tv series";
    return p;
}

class SearchScreenModelTest : public SearchServiceTest {
protected:
    void SetUp() override
    {
        SearchServiceTest::SetUp();
        screen = makeScreen();
    }

    // The logging callback appends to `events`, and the clock and router belong to the fixture, so
    // each screen built here shares them with the test.
    std::unique_ptr<SearchScreenModel> makeScreen()
    {
        SearchScreenModel::Dependencies deps;
        deps.clock = &clock;
        deps.logEvent = [this](const QString& name, const QVariantMap& params) { events.push_back({name, params}); };
        auto model = std::make_unique<SearchScreenModel>(std::move(deps));
        model->setRouter(&router);
        return model;
    }

    // Saves oldest first so the first element of `newestFirst` ends up at the front; for
    // {"newest","older","oldest"} the saves go oldest, older, newest.
    static void storeHistory(const QStringList& newestFirst)
    {
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
            UserDefaultsStorage::saveSearchHistory(*it);
    }

    // Returns null when nothing has been pushed, so tests assert on it before dereferencing.
    const AppDestination* lastPushed() const { return router.path().isEmpty() ? nullptr : &router.path().last(); }

    QStringList eventNames() const
    {
        QStringList out;
        for (const auto& e : events)
            out << e.name;
        return out;
    }

    AppRouter router;
    std::vector<Event> events;
    std::unique_ptr<SearchScreenModel> screen;
};

TEST_F(SearchScreenModelTest, SubmitRoadsSaveSendAndNavigate)
{
    struct Case {
        const char* name;
        QString typed;
        AppDestination expected;
        QString stored;
    };
    SearchResultParams keywordParams;
    keywordParams.keyword = "dark matter";
    const Case cases[] = {
        {"keyword", "  dark matter \n", AppDestination::searchResult(keywordParams), "dark matter"},
        {"bare domain gets a scheme", " example.com ", AppDestination::webBrowser("https://example.com", "example.com"),
         "example.com"},
        {"address keeps its scheme", "http://example.org/a",
         AppDestination::webBrowser("http://example.org/a", "http://example.org/a"), "http://example.org/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the events are cleared per case; history and the router path keep growing, which is
        // why the checks read the front of the history and the last destination.
        events.clear();
        screen->editQuery(c.typed);
        screen->submitSearch();
        ASSERT_TRUE(lastPushed());
        // The bare domain gets an https scheme while the title keeps the trimmed text as typed.
        EXPECT_TRUE(*lastPushed() == c.expected);
        EXPECT_EQ(UserDefaultsStorage::getSearchHistory().value(0), c.stored);
        EXPECT_EQ(screen->viewModel()->history().value(0).keyword, c.stored);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "search_submit");
        EXPECT_EQ(events[0].params, (QVariantMap{{"keyword", c.stored}, {"source", "keyboard"}}));
    }
}

TEST_F(SearchScreenModelTest, BlankInputIsIgnoredEverywhere)
{
    screen->editQuery("   ");
    // Whitespace still shows the clear button, but submission is refused.
    EXPECT_TRUE(screen->showsClearButton());
    EXPECT_FALSE(screen->canSubmit());
    screen->submitSearch();
    screen->applyQueryAndSearch(" \n ");
    screen->tapPrompt(SearchPromptBean{});
    screen->tapPrompt(SearchPromptBean::fromKeyword("  "));
    EXPECT_TRUE(router.path().isEmpty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(UserDefaultsStorage::getSearchHistory().isEmpty());
}

TEST_F(SearchScreenModelTest, LongTextSendsItsFirstHundredCharactersOnly)
{
    // Letters with a combining mark count as one character each.
    QString text;
    for (int i = 0; i < 150; ++i)
        text += QString::fromUtf8("e\u0301");
    screen->applyQueryAndSearch(text);
    ASSERT_EQ(events.size(), 1u);
    const QString sent = events[0].params.value("keyword").toString();
    EXPECT_EQ(sent.size(), 200);
    // History and navigation keep the whole text; only the event keyword is shortened.
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory().value(0), text);
    ASSERT_TRUE(lastPushed());
    EXPECT_EQ(lastPushed()->searchResultParams()->keyword, text);
}

TEST_F(SearchScreenModelTest, SuggestionTapCarriesItsTitlesAndSendsNoEvent)
{
    screen->editQuery("typed");
    screen->tapPrompt(prompt("  Northern Lights "));
    ASSERT_TRUE(lastPushed());
    SearchResultParams expected;
    expected.keyword = "Northern Lights";
    expected.imdbId = "tt1";
    expected.enTitle = "English";
    expected.originalTitle = "Original";
    // The keyword is trimmed and the titles come from the suggestion.
    EXPECT_TRUE(*lastPushed() == AppDestination::searchResult(expected));
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory(), QStringList{"Northern Lights"});
    EXPECT_TRUE(events.empty());
    // The field is left as typed.
    EXPECT_EQ(screen->query(), "typed");

    // A suggestion that is an address opens the browser and stores nothing.
    screen->tapPrompt(prompt("www.example.com"));
    // A bare www host also gets the https scheme.
    EXPECT_TRUE(*lastPushed() == AppDestination::webBrowser("https://www.example.com", "www.example.com"));
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory(), QStringList{"Northern Lights"});
    EXPECT_TRUE(events.empty());
}

TEST_F(SearchScreenModelTest, ListAreaShowsFiveSuggestionsWhileTypingElseHistory)
{
    // The history is stored before a new screen is built, because the screen from `SetUp` was
    // created without it.
    storeHistory({"h1", "h2", "h3", "h4", "h5"});
    screen = makeScreen();
    screen->appear();
    EXPECT_EQ(screen->listMode(), Mode::History);
    EXPECT_EQ(screen->historyRows()->count(), 5);

    service.addJson(kSuggest, suggestions({"s1", "s2", "s3", "s4", "s5", "s6", "s7"}));
    screen->editQuery("s");
    EXPECT_EQ(screen->listMode(), Mode::Prompts);
    // Advancing past the debounce starts the request; the reply arrives asynchronously, so the
    // test waits for rows.
    clock.advance(250ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->promptRows()->count() > 0; }));
    // Seven suggestions come back, but only the first five are shown, ending with "s5".
    EXPECT_EQ(screen->promptRows()->count(), 5);
    EXPECT_EQ(screen->promptRows()->index(4).data(SearchPromptListModel::KeywordRole).toString(), "s5");

    // A blank text brings the history back.
    screen->editQuery("  ");
    EXPECT_EQ(screen->listMode(), Mode::History);
    screen->clearQuery();
    EXPECT_FALSE(screen->showsClearButton());
    EXPECT_EQ(screen->listMode(), Mode::History);
}

TEST_F(SearchScreenModelTest, SuggestionRowShowsWebImagesAndCapitalisedType)
{
    SearchPromptBean p = SearchPromptBean::fromKeyword("k");
    p.mediaType = "tV sHOW";
    p.imageUrl = "https://img.example.com/p.jpg";
    SearchPromptBean local = SearchPromptBean::fromKeyword("l");
    local.imageUrl = "file:///etc/passwd";
    screen->viewModel()->setPrompts({p, local, SearchPromptBean::fromKeyword("m")});
    const auto* rows = screen->promptRows();
    // Each word is capitalised and the rest is lowered: "tV sHOW" becomes "Tv Show".
    EXPECT_EQ(rows->index(0).data(SearchPromptListModel::MediaTypeTagRole).toString(), "Tv Show");
    EXPECT_EQ(rows->index(0).data(SearchPromptListModel::ImageUrlRole).toUrl(), QUrl("https://img.example.com/p.jpg"));
    // Only web images are exposed; the file URL yields an empty URL.
    EXPECT_TRUE(rows->index(1).data(SearchPromptListModel::ImageUrlRole).toUrl().isEmpty());
    // Its picture area stays, empty.
    EXPECT_TRUE(rows->index(0).data(SearchPromptListModel::HasPictureRole).toBool());
    // A row keeps its picture area whenever it has any image URL, even one that is not shown.
    EXPECT_TRUE(rows->index(1).data(SearchPromptListModel::HasPictureRole).toBool());
    EXPECT_FALSE(rows->index(2).data(SearchPromptListModel::HasPictureRole).toBool());
    EXPECT_EQ(rows->index(2).data(SearchPromptListModel::MediaTypeTagRole).toString(), "");
}

TEST_F(SearchScreenModelTest, RecentSearchTapFillsTheFieldAndMovesItToTheFront)
{
    storeHistory({"newest", "older", "oldest"});
    screen = makeScreen();
    screen->appear();
    // Cleared because `appear` logs a screen view.
    events.clear();
    // The index counts from the newest entry, so 2 selects "oldest".
    screen->tapHistory(2);
    EXPECT_EQ(screen->query(), "oldest");
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory(), QStringList({"oldest", "newest", "older"}));
    ASSERT_TRUE(lastPushed());
    EXPECT_EQ(lastPushed()->searchResultParams()->keyword, "oldest");
    EXPECT_EQ(eventNames(), QStringList{"search_submit"});
    // A tap on a recent search is reported with the keyboard source.
    EXPECT_EQ(events[0].params.value("source"), "keyboard");
    // The text was set through the debounce, so its suggestions come later.
    EXPECT_TRUE(screen->viewModel()->hasPromptsTask());
}

TEST_F(SearchScreenModelTest, DeletingTheLastRecentSearchHidesTheList)
{
    storeHistory({"Only", "only"});
    screen = makeScreen();
    screen->appear();
    // Index 0 is "Only", the entry stored last.
    screen->deleteHistory(0);
    // Case-sensitive: the other spelling stays.
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory(), QStringList{"only"});
    EXPECT_EQ(screen->historyRows()->count(), 1);
    screen->deleteHistory(0);
    EXPECT_EQ(screen->historyRows()->count(), 0);
    // With no history and no text, the list area shows nothing.
    EXPECT_EQ(screen->listMode(), Mode::Nothing);
}

TEST_F(SearchScreenModelTest, AppearingRefreshesFocusesAndReports)
{
    // The spy is attached before `appear` so the focus request is counted.
    QSignalSpy focus(screen.get(), &SearchScreenModel::focusRequested);
    storeHistory({"later"});
    screen->appear();
    EXPECT_EQ(focus.count(), 1);
    // The history stored after construction shows up, so `appear` reloads it.
    EXPECT_EQ(screen->historyRows()->count(), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "screen_view");
    EXPECT_EQ(events[0].params, (QVariantMap{{"screen_name", "search"}}));
}

TEST_F(SearchScreenModelTest, LeavingDropsThePendingSuggestionsAndComingBackKeepsThem)
{
    service.addJson(kSuggest, suggestions({"before"}));
    screen->editQuery("be");
    clock.advance(250ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->promptRows()->count() == 1; }));

    // This reply is delayed so the request is still open when the screen leaves.
    serveOnce(kSuggest, suggestions({"after"}), 150);
    screen->editQuery("bef");
    clock.advance(250ms);
    // Waiting for the second request makes sure the pending task exists before `disappear` cancels
    // it.
    ASSERT_TRUE(service.waitForRequests(2));
    screen->disappear();
    EXPECT_FALSE(screen->viewModel()->hasPromptsTask());
    ASSERT_TRUE(waitUntilClosed(connectionOfLast(kSuggest)));
    // Flushes any queued delivery, so a late reply would show up before the check.
    QCoreApplication::processEvents();
    screen->appear();
    EXPECT_EQ(screen->query(), "bef");
    // The rows still hold the first result; the cancelled reply never replaced them.
    EXPECT_EQ(screen->promptRows()->index(0).data(SearchPromptListModel::KeywordRole).toString(), "before");
}

}  // namespace

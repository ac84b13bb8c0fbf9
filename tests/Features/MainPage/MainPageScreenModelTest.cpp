/*
 * Drives MainPageScreenModel against the fake content service from MainPageServiceTest and checks
 * how channel loads become tabs, grid cards, content states, analytics events and router pushes.
 * Each test gets a screen wired to the fixture's test clock, a LocalizationManager, an AppRouter
 * and a logEvent callback that records into a vector. Helpers serve a channel list or one further
 * page, trigger the request and poll with testsupport::waitUntil until the view model's state
 * stops loading, so assertions run after the asynchronous answer has been applied. Table-driven
 * tests rebuild the screen for each case so no selection, page or cursor carries over.
 */
#include "MainPageTestSupport.h"

#include "Core/Localization/L.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"
#include "Features/MainPage/MainPageScreenModel.h"
#include "Navigation/AppRouter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

using namespace mainpage_test;
using namespace std::chrono_literals;

namespace {

using Content = MainPageScreenModel::ContentState;

// One recorded logEvent call; tests compare its name and params with the expected analytics
// payload.
struct Event {
    QString name;
    QVariantMap params;
};

class MainPageScreenModelTest : public MainPageServiceTest {
protected:
    // The base SetUp must run first so the service and clock exist before makeScreen wires them
    // in; localization must exist before the screen because makeScreen hands over its raw pointer.
    void SetUp() override
    {
        MainPageServiceTest::SetUp();
        localization = std::make_unique<LocalizationManager>();
        screen = makeScreen();
    }
    // Destroys the screen before the LocalizationManager it points at, and unsets the World Cup
    // address variable so a value put there by one test cannot reach the next.
    void TearDown() override
    {
        screen.reset();
        localization.reset();
        qunsetenv("PELIMORA_WORLD_CUP_URL");
        MainPageServiceTest::TearDown();
    }

    // Every call builds a fresh screen that shares the fixture's clock, localization, router and
    // events vector, so events from a replaced screen stay recorded unless a test clears them.
    std::unique_ptr<MainPageScreenModel> makeScreen()
    {
        MainPageScreenModel::Dependencies deps;
        deps.clock = &clock;
        deps.localization = localization.get();
        // Captures this, so the events vector must outlive the screen; events is declared before
        // screen and is therefore destroyed after it.
        deps.logEvent = [this](const QString& name, const QVariantMap& params) { events.push_back({name, params}); };
        auto model = std::make_unique<MainPageScreenModel>(std::move(deps));
        model->setRouter(&router);
        return model;
    }

    // Serves `channels` as the channel list and loads it.
    void loadChannels(const QJsonArray& channels)
    {
        // Clearing routes first keeps an earlier channel-list answer from being served instead of
        // this one.
        service.clearRoutes();
        service.addJson(kChannelAll, envelope(channels));
        screen->viewModel()->getAllChannels();
        // An ASSERT inside a void helper only returns from the helper; the test still fails, but
        // its remaining lines keep running.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->viewModel()->allChannelsState().isLoading(); }));
    }

    // Serves one further page and lets the grid ask for it from its last cell.
    void scrollToEndWithPage(const QJsonObject& page)
    {
        service.addJson(kChannelNext, envelope(page));
        // Counting the requests first makes the wait end only after a new next-page request was
        // sent and its answer finished loading, not on an older one.
        const int before = service.requestsTo(kChannelNext).size();
        // The last cell always lies among the final six, so its appearance is what asks for the
        // next page.
        screen->cellAppeared(screen->cards()->count() - 1);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return service.requestsTo(kChannelNext).size() > before
                && !screen->viewModel()->pageDataState().isLoading();
        }));
    }

    QStringList tabCodes() const { return screen->tabs()->codes(); }
    QStringList displayTitles() const { return titlesOf(screen->displayItems()); }

    std::unique_ptr<LocalizationManager> localization;
    AppRouter router;
    std::vector<Event> events;
    // Declared last so it is destroyed first, before the router, events and localization it refers
    // to.
    std::unique_ptr<MainPageScreenModel> screen;
};

TEST_F(MainPageScreenModelTest, TabRuleKeepsMovesOrFallsBack)
{
    // A channel without channelCode; it gets no tab, and as the first channel it leaves no code to
    // fall back to.
    const QJsonObject noCode{{"list", QJsonArray{spot("x", 1, "x 1")}}};
    struct Case {
        const char* name;
        QString selectedBefore;
        QJsonArray channels;
        QString selected;
        QStringList tabs;
        QStringList titles;
        Content content;
    };
    // The rule traced by these cases: a previously selected code is kept whenever a channel with
    // that code exists, even one without items or list, though such a channel gets no tab;
    // otherwise "movie" if present, else the first channel's code, else "movie". For example,
    // anime before with tv and movie loaded ends on movie.
    const Case cases[] = {
        {"empty list", "tv", {}, "movie", {}, {}, Content::Empty},
        {"movie preferred on first load",
         "movie",
         {channel("tv", 2), channel("movie", 2)},
         "movie",
         {"tv", "movie"},
         {"movie 1", "movie 2"},
         Content::Grid},
        {"selected channel kept",
         "tv",
         {channel("movie", 1), channel("tv", 2)},
         "tv",
         {"movie", "tv"},
         {"tv 1", "tv 2"},
         Content::Grid},
        {"selected channel gone: movie",
         "anime",
         {channel("tv", 1), channel("movie", 1)},
         "movie",
         {"tv", "movie"},
         {"movie 1"},
         Content::Grid},
        {"no movie: first channel",
         "kids",
         {channel("tv", 1), channel("anime", 1)},
         "tv",
         {"tv", "anime"},
         {"tv 1"},
         Content::Grid},
        {"first channel without code: movie", "kids", {noCode, channel("tv", 1)}, "movie", {"tv"}, {}, Content::Empty},
        {"selected channel without items keeps the selection",
         "anime",
         {channel("movie", 2), channel("anime", 0)},
         "anime",
         {"movie"},
         {},
         Content::Empty},
        {"selected channel without list",
         "anime",
         {channel("movie", 2), QJsonObject{{"channelCode", "anime"}}},
         "anime",
         {"movie"},
         {},
         Content::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen per case, so the previous case's selection is not what selectedBefore is
        // measured against.
        screen = makeScreen();
        // Selecting before the load sets the choice the loaded list must then confirm or replace.
        screen->switchTab(c.selectedBefore);
        loadChannels(c.channels);
        EXPECT_EQ(screen->selectedTab(), c.selected);
        EXPECT_EQ(tabCodes(), c.tabs);
        EXPECT_EQ(displayTitles(), c.titles);
        EXPECT_EQ(screen->contentState(), c.content);
        // The highlighted tab is the selected channel's, when it has one.
        for (int row = 0; row < screen->tabs()->count(); ++row) {
            const QModelIndex index = screen->tabs()->index(row);
            // When the selected code has no tab, as in the last three cases, no row is
            // highlighted.
            EXPECT_EQ(index.data(MainPageTabsModel::SelectedRole).toBool(), tabCodes()[row] == c.selected);
        }
    }
}

TEST_F(MainPageScreenModelTest, SwitchingTabsShowsTheirFirstPageAndScrollsOnlyOnChange)
{
    loadChannels({channel("movie", 8), channel("tv", 3)});
    // Eight first-page cards plus the two from the next page starting at number 9.
    scrollToEndWithPage(channel("movie", 2, 9));
    ASSERT_EQ(screen->cards()->count(), 10);

    QSignalSpy scrolls(screen.get(), &MainPageScreenModel::scrollToTopRequested);
    QSignalSpy resets(screen->cards(), &QAbstractItemModel::modelReset);
    QSignalSpy removals(screen->cards(), &QAbstractItemModel::rowsRemoved);

    // The tab that is already selected: loaded pages go, no scrolling, and the
    // first page's cells stay.
    screen->switchTab("movie");
    EXPECT_EQ(displayTitles().size(), 8);
    EXPECT_EQ(scrolls.count(), 0);
    EXPECT_EQ(resets.count(), 0);
    // Both appended rows, 8 and 9, go in a single removal rather than a reset, so the view keeps
    // the delegates of rows 0 to 7.
    EXPECT_EQ(removals.count(), 1);

    screen->switchTab("tv");
    EXPECT_EQ(displayTitles(), QStringList({"tv 1", "tv 2", "tv 3"}));
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_EQ(service.requestsTo(kChannelNext).size(), 1);  // switching asks for nothing

    // A code without a channel empties the grid.
    screen->switchTab("kids");
    EXPECT_TRUE(displayTitles().isEmpty());
    EXPECT_EQ(screen->contentState(), Content::Empty);
    // Scroll requests stay at the one from the switch to tv; changing to a code with no channel
    // asks for none.
    EXPECT_EQ(scrolls.count(), 1);
}

TEST_F(MainPageScreenModelTest, PagesAreAppendedWithoutRebuildingTheGrid)
{
    // Fatal mode aborts the test the moment an insert breaks the item-model contract.
    QAbstractItemModelTester tester(screen->cards(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    loadChannels({channel("movie", 8), channel("tv", 2)});
    QSignalSpy resets(screen->cards(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(screen->cards(), &QAbstractItemModel::rowsInserted);

    scrollToEndWithPage(channel("movie", 3, 9));
    // The request's cursor is the spotId of the last card on the first page, 8.
    EXPECT_EQ(service.requestsTo(kChannelNext).last().json().object()["lastSpotId"], 8);
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(inserts.count(), 1);
    // rowsInserted carries parent, first and last: three new cards after eight occupy rows 8 to
    // 10.
    EXPECT_EQ(inserts[0][1].toInt(), 8);
    EXPECT_EQ(inserts[0][2].toInt(), 10);
    // Badges are 1-based positions, so row 10 shows 11.
    EXPECT_EQ(screen->cards()->index(10).data(MainPageCardsModel::BadgeRole).toString(), "11");
    EXPECT_EQ(displayTitles().last(), "movie 11");

    // The next page starts after the new last item.
    scrollToEndWithPage(channel("movie", 1, 12));
    EXPECT_EQ(service.requestsTo(kChannelNext).last().json().object()["lastSpotId"], 11);
    EXPECT_EQ(screen->cards()->count(), 12);

    // An empty page appends nothing and the same page is asked for again.
    scrollToEndWithPage(QJsonObject{{"list", QJsonArray{}}});
    scrollToEndWithPage(QJsonObject{{"list", QJsonArray{}}});
    const auto requests = service.requestsTo(kChannelNext);
    // Neither empty answer moved the cursor, so both requests carry 12, the spotId of the last
    // card.
    EXPECT_EQ(requests[requests.size() - 1].json().object()["lastSpotId"], 12);
    EXPECT_EQ(requests[requests.size() - 2].json().object()["lastSpotId"], 12);
    EXPECT_EQ(screen->cards()->count(), 12);
}

// A page whose last card is the one it was asked after leaves the cursor
// where it was: the grid asks the same again, and the second answer adds no
// card of the first twice, only cards it did not bring before. A first page
// shown again takes that page once more.
TEST_F(MainPageScreenModelTest, TheSameRequestAnsweredAgainAddsNoCardTwice)
{
    loadChannels({channel("movie", 8), channel("tv", 2)});
    // This page's only card is 8, the cursor itself: it is appended, giving 9 cards, but the
    // cursor stays at 8.
    scrollToEndWithPage(channel("movie", 1, 8));
    EXPECT_EQ(screen->cards()->count(), 9);
    scrollToEndWithPage(channel("movie", 1, 8));
    const auto requests = service.requestsTo(kChannelNext);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].json().object()["lastSpotId"], 8);
    EXPECT_EQ(requests[1].json().object()["lastSpotId"], 8);
    // Row 7 is the first page's card 8 and row 8 the first answer's; the identical second answer
    // added nothing, so the count stays 9.
    EXPECT_EQ(displayTitles().mid(7), QStringList({"movie 8", "movie 8"}));

    // Asked again, answered with cards it did not bring before: added.
    scrollToEndWithPage(channel("movie", 3, 8));
    EXPECT_EQ(service.requestsTo(kChannelNext).last().json().object()["lastSpotId"], 8);
    // The third answer brings 8, 9 and 10; card 8 was brought by an earlier answer to this cursor
    // and is dropped, 9 and 10 are appended.
    EXPECT_EQ(displayTitles().mid(7), QStringList({"movie 8", "movie 8", "movie 9", "movie 10"}));

    screen->switchTab("movie");
    // Switching to the selected tab trims back to the eight first-page cards.
    EXPECT_EQ(screen->cards()->count(), 8);
    scrollToEndWithPage(channel("movie", 1, 8));
    // With only the first page in place, card 8 from a next page counts as new again and is
    // appended once.
    EXPECT_EQ(screen->cards()->count(), 9);
}

TEST_F(MainPageScreenModelTest, PageForAnotherTabIsSetAsideAndOneForTheResetTabIsKept)
{
    loadChannels({channel("movie", 8), channel("tv", 2)});
    ContentService::Route slow;
    slow.path = kChannelNext;
    slow.body = envelope(channel("movie", 2, 9));
    // The delay keeps the page in flight while the tabs change under it.
    slow.delayMs = 200;
    ASSERT_TRUE(service.addRoute(slow));

    // Away to another tab before the page arrives: dropped.
    screen->cellAppeared(7);
    screen->switchTab("tv");
    // The answer has been received, yet tv's grid shows only its own two cards.
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->viewModel()->pageDataState().isSuccess(); }));
    EXPECT_EQ(displayTitles(), QStringList({"tv 1", "tv 2"}));

    // Away and back before it arrives: appended to the first page again.
    screen->switchTab("movie");
    screen->cellAppeared(7);
    screen->switchTab("tv");
    screen->switchTab("movie");
    // Eight first-page cards plus the late page's two.
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->cards()->count() == 10; }));
    EXPECT_EQ(displayTitles().mid(8), QStringList({"movie 9", "movie 10"}));
}

TEST_F(MainPageScreenModelTest, OnlyTheLastSixCellsAskForMore)
{
    QJsonObject lastWithoutId = channel("tv", 7);
    {
        QJsonArray list = lastWithoutId["list"].toArray();
        QJsonObject last = list.last().toObject();
        last.remove("spotId");
        list.replace(list.size() - 1, last);
        lastWithoutId["list"] = list;
    }
    // A world_cup channel holding a single spot, used to check that its tab never pages.
    const QJsonObject worldCup{{"channelCode", "world_cup"}, {"list", QJsonArray{spot("world_cup", 0, "World Cup")}}};
    struct Case {
        const char* name;
        QJsonArray channels;
        QString tab;
        int cell;
        bool asks;
    };
    // Cells ask once their index is at least count minus six: of eight, cells 2 to 7 ask; with six
    // or fewer every cell asks. Without a spotId on the last item there is no cursor, so nothing
    // is sent.
    const Case cases[] = {
        {"first of eight", {channel("movie", 8)}, "movie", 0, false},
        {"second of eight", {channel("movie", 8)}, "movie", 1, false},
        {"third of eight is sixth from the end", {channel("movie", 8)}, "movie", 2, true},
        {"last of eight", {channel("movie", 8)}, "movie", 7, true},
        {"first of six", {channel("movie", 6)}, "movie", 0, true},
        {"first of three", {channel("movie", 3)}, "movie", 0, true},
        {"last item without spotId", {lastWithoutId}, "tv", 6, false},
        {"World Cup tab", {channel("movie", 2), worldCup}, "world_cup", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen = makeScreen();
        loadChannels(c.channels);
        screen->switchTab(c.tab);
        screen->cellAppeared(c.cell);
        // An accepted call shows at once as loading.
        EXPECT_EQ(screen->viewModel()->pageDataState().isLoading(), c.asks);
    }
    // Lets the last case's request finish before TearDown destroys the screen.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->viewModel()->pageDataState().isLoading(); }));
}

TEST_F(MainPageScreenModelTest, CardClickSearchesForTheTrimmedTitle)
{
    const QString longTitle = QString(150, u'a');
    // 101 user-perceived characters, each two code units (e + combining acute).
    QString accented;
    for (int i = 0; i < 101; ++i)
        accented += QStringLiteral("e\u0301");
    // One code point stored as two UTF-16 code units, so code-unit counts would cut it in half.
    const QString emoji = QStringLiteral("\U0001F3AC");

    struct Case {
        const char* name;
        std::optional<QString> title;
        std::optional<QString> keyword;  // absent: nothing happens
        QString eventTitle;
    };
    // The keyword is the whole trimmed title, while the event's item_title is cut to 100
    // user-perceived characters: 150 a's give 100, 101 accented letters give 200 code units, 120
    // emoji give 100. The ideographic space counts as blank, so that title yields nothing.
    const Case cases[] = {
        {"blanks around", QStringLiteral("  Dune\n\t"), QStringLiteral("Dune"), "Dune"},
        {"only blanks and breaks", QStringLiteral(" \n \t\u3000"), std::nullopt, ""},
        {"absent", std::nullopt, std::nullopt, ""},
        {"long title", longTitle, longTitle, QString(100, u'a')},
        {"combining marks", accented, accented, accented.left(200)},
        {"emoji", emoji.repeated(120), emoji.repeated(120), emoji.repeated(100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Resets the router so each case's depth starts at 0.
        router.popToRoot();
        SpotBean item;
        item.channelCode = QStringLiteral("tv");
        item.title = c.title;
        screen->handleRecommendClick(item);
        if (!c.keyword) {
            EXPECT_TRUE(events.empty());
            // No event and no navigation for a title that is blank or absent.
            EXPECT_EQ(router.depth(), 0);
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "discovery_item_click");
        EXPECT_EQ(events[0].params.value("item_title").toString(), c.eventTitle);
        EXPECT_EQ(events[0].params.value("channel").toString(), "tv");
        ASSERT_EQ(router.depth(), 1);
        ASSERT_NE(router.path()[0].searchResultParams(), nullptr);
        EXPECT_EQ(router.path()[0].searchResultParams()->keyword, *c.keyword);
    }
}

TEST_F(MainPageScreenModelTest, CardClickHandsTheItemsContextToTheResults)
{
    // The second item has only a title, so its results carry the keyword alone.
    service.addJson(kChannelAll,
                    envelope(QJsonArray{QJsonObject{{"channelCode", "movie"},
                                                    {"list",
                                                     QJsonArray{QJsonObject{{"channelCode", "movie"},
                                                                            {"spotId", 4},
                                                                            {"title", "Copper Sky"},
                                                                            {"videoType", "film"},
                                                                            {"tmdbId", 900004},
                                                                            {"matchSource", "src"},
                                                                            {"matchMediaId", "mid"}},
                                                                QJsonObject{{"title", "Bare"}}}}}}));
    screen->viewModel()->getAllChannels();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->cards()->count() == 2; }));

    screen->activateCard(0);
    screen->activateCard(1);
    // Row 2 lies past the two cards and pushes nothing, so depth stays 2.
    screen->activateCard(2);  // outside the grid
    ASSERT_EQ(router.depth(), 2);

    SearchResultParams full;
    full.keyword = "Copper Sky";
    full.channelCode = "movie";
    full.spotMediaType = "film";
    full.tmdbId = 900004;
    full.matchSource = "src";
    full.matchMediaId = "mid";
    // Both destinations set skipHistory, whatever fields the item had.
    full.skipHistory = true;
    EXPECT_EQ(router.path()[0], AppDestination::searchResult(full));

    SearchResultParams bare;
    bare.keyword = "Bare";
    bare.skipHistory = true;
    EXPECT_EQ(router.path()[1], AppDestination::searchResult(bare));
    ASSERT_EQ(events.size(), 2u);
    // An item without channelCode reports an empty channel string, not a missing key.
    EXPECT_EQ(events[1].params, QVariantMap({{"item_title", "Bare"}, {"channel", ""}}));
}

TEST_F(MainPageScreenModelTest, WorldCupCardOpensTheGuideWithoutAnEvent)
{
    // With the switch on, a world_cup tab is appended after the loaded channels even though the
    // list has none.
    setWorldCupChannelEnabled(true);
    // The address is read when a card is activated; changing the variable later in the test
    // affects the next activation.
    qputenv("PELIMORA_WORLD_CUP_URL", "http://127.0.0.1:9/worldcup/");
    loadChannels({channel("movie", 2), channel("tv", 2)});
    ASSERT_EQ(tabCodes(), QStringList({"movie", "tv", "world_cup"}));
    screen->switchTab("world_cup");
    ASSERT_EQ(screen->cards()->count(), 1);
    EXPECT_TRUE(screen->cards()->index(0).data(MainPageCardsModel::IsWorldCupRole).toBool());

    screen->activateCard(0);
    ASSERT_EQ(router.depth(), 1);
    EXPECT_EQ(router.path()[0], AppDestination::webBrowser("http://127.0.0.1:9/worldcup/", "World Cup"));
    EXPECT_TRUE(events.empty());

    // The guide's title is fixed, whatever the interface language.
    localization->selectApiCode("de");
    // Guards that the German tab title really differs, so the unchanged browser title shows the
    // guide's title is not localized.
    ASSERT_NE(MainPageScreenModel::getTabTitle("world_cup"), "World Cup");
    screen->activateCard(0);
    ASSERT_EQ(router.depth(), 2);
    EXPECT_EQ(router.path()[1], AppDestination::webBrowser("http://127.0.0.1:9/worldcup/", "World Cup"));
    // Back to depth 1, so the next activation shows whether anything was pushed.
    router.pop();

    // A configured address that is no web address opens nothing.
    qputenv("PELIMORA_WORLD_CUP_URL", "file:///etc/passwd");
    screen->activateCard(0);
    // Only http and https addresses open the browser; this one leaves the depth at 1.
    EXPECT_EQ(router.depth(), 1);
}

TEST_F(MainPageScreenModelTest, AppearanceReloadsChannelsAsksPolicyOnceAndReportsTheScreen)
{
    service.addJson(kChannelAll, envelope(QJsonArray{channel("movie", 3)}));
    service.addJson(kPolicy, envelope(QJsonObject{{"ttVersion", 1}}));
    QStringList order;
    // Records the state when the rate check fires: channels already loading, policy still
    // untouched and no event yet, so it comes after both requests start and before screen_view is
    // logged.
    QObject::connect(screen.get(), &MainPageScreenModel::rateDialogCheckRequested, [&] {
        order << QStringLiteral("rate check after %1 channel and %2 policy requests")
                     .arg(screen->viewModel()->allChannelsState().isLoading() ? "a" : "no")
                     .arg(screen->viewModel()->privacyState().isEmpty() ? "a" : "no");
        order << QStringLiteral("events so far: %1").arg(events.size());
    });

    screen->appear();
    EXPECT_EQ(order, QStringList({"rate check after a channel and a policy requests", "events so far: 0"}));
    // Loading shows at once, before any answer.
    EXPECT_EQ(screen->contentState(), Content::Loading);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "screen_view");
    EXPECT_EQ(events[0].params, QVariantMap({{"screen_name", "main_page"}}));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screen->contentState() == Content::Grid && screen->viewModel()->privacyState().isSuccess(); }));

    // A second appearance reloads channels but does not ask the policy again.
    screen->appear();
    EXPECT_EQ(screen->contentState(), Content::Loading);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->contentState() == Content::Grid; }));
    // Advancing the clock checks that no timed request follows: channels asked twice, policy once,
    // one screen_view per appearance.
    clock.advance(2s);
    EXPECT_EQ(service.requestsTo(kChannelAll).size(), 2);
    EXPECT_EQ(service.requestsTo(kPolicy).size(), 1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(MainPageScreenModelTest, FailedReloadKeepsTheItemsItHad)
{
    loadChannels({channel("movie", 8)});
    scrollToEndWithPage(channel("movie", 2, 9));
    ASSERT_EQ(screen->cards()->count(), 10);

    service.clearRoutes();
    service.addJson(kChannelAll, "{}", 500);
    service.addJson(kPolicy, "{}", 500);
    screen->appear();
    // A reload shows Loading even though cards exist.
    EXPECT_EQ(screen->contentState(), Content::Loading);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->viewModel()->allChannelsState().isError(); }));
    // After the failure the grid returns with all ten cards and the movie selection, not the
    // Failed state.
    EXPECT_EQ(screen->contentState(), Content::Grid);
    EXPECT_EQ(screen->cards()->count(), 10);
    EXPECT_EQ(screen->selectedTab(), "movie");
}

// Back on the page the grid is built again only with the first page in
// place, so its cells come into view counted against that page and the last
// six of it ask for the next one; a failed reload builds it with what it had.
TEST_F(MainPageScreenModelTest, AReturnBuildsTheGridWithTheFirstPageOnly)
{
    loadChannels({channel("movie", 8)});
    scrollToEndWithPage(channel("movie", 2, 9));
    ASSERT_EQ(screen->cards()->count(), 10);
    QList<int> builtWith;
    // Records the card count each time the state becomes Grid, that is, each time the grid is
    // built.
    QObject::connect(screen.get(), &MainPageScreenModel::contentStateChanged, [&] {
        if (screen->contentState() == Content::Grid)
            builtWith << screen->cards()->count();
    });

    screen->appear();
    EXPECT_EQ(screen->contentState(), Content::Loading);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->viewModel()->allChannelsState().isSuccess(); }));
    // Built once, with eight cards: the two appended cards were dropped before the grid was shown.
    EXPECT_EQ(builtWith, QList<int>{8});
    EXPECT_EQ(screen->contentState(), Content::Grid);
    EXPECT_EQ(screen->cards()->count(), 8);
}

// A failed load with no cards to show says why, in the interface language,
// and Retry asks again; an answer that holds nothing stays "empty".
TEST_F(MainPageScreenModelTest, FailedLoadWithoutCardsSaysWhyAndRetries)
{
    // Each failure kind maps to its string key: an error status or an envelope without data to
    // load_failed_service, a body that is not JSON to load_failed_unreadable.
    const struct {
        const char* name;
        QByteArray body;
        int status;
        const char* key;
    } cases[] = {
        {"an error status", "{}", 500, "load_failed_service"},
        {"an envelope without data", R"({"code":1,"msg":"down"})", 200, "load_failed_service"},
        {"an answer that is no JSON", "<html>", 200, "load_failed_unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRoutes();
        service.addJson(kChannelAll, c.body, c.status);
        service.addJson(kPolicy, "{}", 500);
        // No case has loaded cards, so each failure has nothing to fall back on and shows Failed.
        screen->appear();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->viewModel()->allChannelsState().isLoading(); }));
        EXPECT_EQ(screen->contentState(), Content::Failed);
        EXPECT_EQ(screen->failureText(), L::s(c.key));
    }

    service.clearRoutes();
    service.addJson(kChannelAll, envelope(QJsonArray{channel("movie", 3)}));
    // Counted before retry, so the check below proves Retry sent exactly one more request.
    const qsizetype asked = service.requestsTo(kChannelAll).size();
    screen->retry();
    EXPECT_EQ(screen->contentState(), Content::Loading);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->contentState() == Content::Grid; }));
    EXPECT_EQ(service.requestsTo(kChannelAll).size(), asked + 1);
    // A successful answer clears the failure text.
    EXPECT_TRUE(screen->failureText().isEmpty());

    // An answer with no channels is no failure.
    service.clearRoutes();
    service.addJson(kChannelAll, envelope(QJsonArray{}));
    screen->appear();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->viewModel()->allChannelsState().isLoading(); }));
    EXPECT_EQ(screen->contentState(), Content::Empty);
}

TEST_F(MainPageScreenModelTest, TabTitlesComeFromTheStringTablesOrTheCapitalizedCode)
{
    struct Case {
        QString code;
        QString expected;
    };
    // Known codes match case-sensitively, so "Movie" is not the movies tab; other codes get each
    // word's first letter upper-cased and the rest lower-cased, separators such as the tab kept,
    // including non-ASCII letters.
    const Case cases[] = {
        {"movie", L::s("tab_movies")},
        {"tv", L::s("tab_series")},
        {"anime", L::s("tab_anime")},
        {"tvShorts", L::s("tab_shorts")},
        {"world_cup", L::s("tab_world_cup")},
        {"Movie", "Movie"},
        {"kids", "Kids"},
        {"", ""},
        {"late NIGHT\tshows", "Late Night\tShows"},
        {"ÉCOLE", "École"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainPageScreenModel::getTabTitle(c.code), c.expected) << c.code.toStdString();
    // Guards that the string table really translated the key and did not just echo the code.
    EXPECT_NE(MainPageScreenModel::getTabTitle("movie"), "movie");
}

TEST_F(MainPageScreenModelTest, CardLinesAndPosterAddresses)
{
    using G = std::optional<QList<QString>>;
    struct LineCase {
        std::optional<QString> year;
        G genres;
        QString expected;
    };
    // Empty year and empty genre strings are skipped and the rest joined with " · "; with nothing
    // left the line is empty.
    const LineCase lines[] = {
        {QStringLiteral("2024"), G(QList<QString>{"Action", "", "Drama"}), "2024 · Action · Drama"},
        {QString(), G(QList<QString>{"Drama"}), "Drama"},
        {std::nullopt, std::nullopt, ""},
        {QString(), G(QList<QString>{"", ""}), ""},
        {QStringLiteral("1999"), G(QList<QString>{}), "1999"},
    };
    // The description row: only for a present, non-empty text.
    const std::optional<QString> descriptions[]
        = {QStringLiteral("A story."), QString(), std::nullopt, QStringLiteral(" "), QStringLiteral("x")};
    QList<SpotBean> lineItems;
    for (size_t i = 0; i < std::size(lines); ++i) {
        SpotBean item;
        item.year = lines[i].year;
        item.genres = lines[i].genres;
        item.desc = descriptions[i];
        EXPECT_EQ(MainPageCardsModel::yearAndGenres(item), lines[i].expected);
        lineItems << item;
    }
    MainPageCardsModel lineModel;
    lineModel.setItems(lineItems);
    // Paired by index with descriptions: a lone space still shows, since only absent or empty text
    // hides the row.
    const bool descriptionShown[] = {true, false, false, true, true};
    for (int row = 0; row < lineModel.count(); ++row) {
        const QModelIndex index = lineModel.index(row);
        // The year-and-genres row shows exactly when its line is non-empty.
        EXPECT_EQ(index.data(MainPageCardsModel::ShowYearAndGenresRole).toBool(), !lines[row].expected.isEmpty())
            << row;
        EXPECT_EQ(index.data(MainPageCardsModel::ShowDescriptionRole).toBool(), descriptionShown[row]) << row;
    }

    struct ImageCase {
        std::optional<QString> image;
        QUrl expected;
    };
    // Only http and https addresses become poster URLs; absent, empty and other schemes give an
    // empty QUrl.
    const ImageCase images[] = {
        {QStringLiteral("https://img.example/p.jpg"), QUrl("https://img.example/p.jpg")},
        {QStringLiteral("http://127.0.0.1:8/p.jpg"), QUrl("http://127.0.0.1:8/p.jpg")},
        {std::nullopt, QUrl()},
        {QStringLiteral(""), QUrl()},
        {QStringLiteral("file:///home/user/secret.png"), QUrl()},
        {QStringLiteral("qrc:/qt/qml/Pelimora/Main.qml"), QUrl()},
    };
    QList<SpotBean> items;
    for (const auto& c : images) {
        SpotBean item;
        item.image = c.image;
        items << item;
    }
    MainPageCardsModel model;
    model.setItems(items);
    for (int row = 0; row < model.count(); ++row) {
        EXPECT_EQ(model.index(row).data(MainPageCardsModel::ImageRole).toUrl(), images[row].expected) << row;
        // Badges number rows from 1.
        EXPECT_EQ(model.index(row).data(MainPageCardsModel::BadgeRole).toString(), QString::number(row + 1));
    }
}

TEST_F(MainPageScreenModelTest, LanguagePickerFollowsTheChoice)
{
    LanguageMenuModel* picker = screen->languagePicker();
    QSignalSpy languageChanges(screen.get(), &MainPageScreenModel::languageChanged);
    auto rowOf = [&](const QString& apiCode) {
        for (int row = 0; row < picker->rowCount(); ++row)
            if (picker->index(row).data(LanguageMenuModel::ApiCodeRole).toString() == apiCode)
                return row;
        // -1 when no row carries that API code, which the ASSERT below rejects.
        return -1;
    };
    const int german = rowOf("de");
    // Rows before kFirstLanguageRow are the system-default entry and the divider.
    ASSERT_GE(german, LanguageMenuModel::kFirstLanguageRow);

    EXPECT_EQ(picker->label(), LanguageMapper::current().displayName);
    // The check mark prefixes the current choice; with no language selected that is the
    // system-default row.
    EXPECT_EQ(picker->titleAt(0), "✓ System Default");
    EXPECT_EQ(picker->titleAt(german), "German");
    EXPECT_TRUE(picker->index(1).data(LanguageMenuModel::DividerRole).toBool());

    picker->activate(german);
    // The choice is applied from the event loop, not inside activate, so events must be processed
    // before checking.
    QCoreApplication::processEvents();
    EXPECT_EQ(localization->selected()->apiCode, "de");
    EXPECT_EQ(picker->label(), "German");
    // After the switch the system-default row is in German while the language's own name stays as
    // listed.
    EXPECT_EQ(picker->titleAt(0), "Systemstandard");
    EXPECT_EQ(picker->titleAt(german), "✓ German");
    EXPECT_EQ(languageChanges.count(), 1);
    EXPECT_EQ(screen->searchHint(), L::s("search_hint"));

    // The divider row selects nothing; German stays chosen.
    picker->activate(LanguageMenuModel::kDividerRow);
    QCoreApplication::processEvents();
    EXPECT_EQ(localization->selected()->apiCode, "de");
    picker->activate(0);
    EXPECT_TRUE(localization->selected().has_value());  // not while the menu's handler runs
    QCoreApplication::processEvents();
    // Choosing the system-default row clears the explicit selection rather than storing a
    // language.
    EXPECT_FALSE(localization->selected().has_value());
    EXPECT_EQ(picker->titleAt(0), "✓ System Default");
}

}  // namespace

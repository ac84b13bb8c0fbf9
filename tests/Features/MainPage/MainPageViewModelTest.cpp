/*
 * Tests MainPageViewModel against a local content service that answers from scripted routes. The
 * tests cover loading the channel list and adding the World Cup channel, loading channel pages
 * behind a guard against overlapping requests, and the privacy policy request racing a timeout.
 * They also cover how received versions and the country code are stored, confirming the policy,
 * and choosing policy document addresses. Each test builds its own view model on the fixture's
 * ManualClock. Network answers arrive in real time and are awaited with waitUntil, but the policy
 * timer fires only when clock.advance is called, so each test decides whether the answer or the
 * timeout comes first.
 */
#include "MainPageTestSupport.h"

#include "Core/Networking/APIError.h"
#include "Core/Networking/Config.h"
#include "Features/MainPage/MainPageViewModel.h"

#include <QSignalSpy>

#include <memory>

using namespace mainpage_test;
using namespace std::chrono_literals;

namespace {

using Channels = QList<ChannelBean>;
using PageData = MainPageViewModel::PageData;

// Builds a channel with the given code, or none, and a present but empty list. Comparisons against
// injected channels therefore see the list as set, not absent.
ChannelBean makeChannel(std::optional<QString> code)
{
    ChannelBean c;
    c.channelCode = std::move(code);
    c.list = QList<SpotBean>{};
    return c;
}

// Adds helpers that drive the policy request to its outcome and build stored privacy records for
// the version comparison tests.
class MainPageViewModelTest : public MainPageServiceTest {
protected:
    // Runs the policy request to its outcome (the answer comes at once).
    void applyPolicy(MainPageViewModel& vm)
    {
        // Waiting for a non-empty state is enough because the privacy state never passes through
        // loading. The routes used with this helper answer without delay, so the timer on the
        // manual clock never has to fire.
        vm.requestPrivacyConfig();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !vm.privacyState().isEmpty(); }));
    }

    // All three addresses share urlPrefix, which defaults to old.example, so a test can tell from
    // the prefix whether received data replaced the record. answered becomes hasUpdatedPrivacy.
    static PrivacyInfo storedInfo(std::optional<qint64> tt, std::optional<qint64> pp, std::optional<qint64> uxp,
                                  bool answered, const QString& urlPrefix = "https://old.example/")
    {
        PrivacyInfo info;
        info.ttUrl = urlPrefix + "terms";
        info.ppUrl = urlPrefix + "privacy";
        info.uxpUrl = urlPrefix + "uxp";
        info.ttVersion = tt;
        info.ppVersion = pp;
        info.uxpVersion = uxp;
        info.hasUpdatedPrivacy = answered;
        return info;
    }
};

// The setting absent and the setting false both leave the list as it came. With it true, the made
// channel goes at index 2, or at the end when there are fewer than two channels. An exact,
// case-sensitive code match means no channel is added, and a channel without a code never matches.
TEST_F(MainPageViewModelTest, WorldCupChannelComesThirdWhenTheSettingAsksForIt)
{
    // A service-sent World Cup channel with one default item, so it compares unequal to the
    // channel the view model makes itself.
    ChannelBean serviceWorldCup = makeChannel(QStringLiteral("world_cup"));
    serviceWorldCup.list = QList<SpotBean>{SpotBean{}};

    struct Case {
        const char* name;
        std::optional<bool> setting;
        Channels input;
        QStringList expected;
    };
    const Case cases[] = {
        {"setting absent", std::nullopt, {makeChannel("movie"), makeChannel("tv")}, {"movie", "tv"}},
        {"setting false", false, {makeChannel("movie"), makeChannel("tv")}, {"movie", "tv"}},
        {"two channels: appended", true, {makeChannel("movie"), makeChannel("tv")}, {"movie", "tv", "world_cup"}},
        {"four channels: third place",
         true,
         {makeChannel("movie"), makeChannel("tv"), makeChannel("anime"), makeChannel("tvShorts")},
         {"movie", "tv", "world_cup", "anime", "tvShorts"}},
        {"empty list", true, {}, {"world_cup"}},
        {"service already sends one",
         true,
         {makeChannel("movie"), serviceWorldCup, makeChannel("tv")},
         {"movie", "world_cup", "tv"}},
        {"a channel without a code never matches",
         true,
         {makeChannel(std::nullopt), makeChannel("tv")},
         {"<absent>", "tv", "world_cup"}},
        {"case matters", true, {makeChannel("World_Cup")}, {"World_Cup", "world_cup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the key before each case stops an earlier case's setting from leaking into the
        // next. It also lets "absent" be tested apart from "false".
        PreferencesStore::standard()->remove(UserDefaultsStorage::kChannelWorldCup);
        if (c.setting)
            setWorldCupChannelEnabled(*c.setting);
        const Channels out = MainPageViewModel::injectWorldCupChannel(c.input);
        EXPECT_EQ(codesOf(out), c.expected);
    }

    // The service's own World Cup channel passes untouched.
    setWorldCupChannelEnabled(true);
    // Comparing the whole bean shows that the service's channel is kept as it came rather than
    // swapped for the made one.
    EXPECT_EQ(MainPageViewModel::injectWorldCupChannel({serviceWorldCup})[0], serviceWorldCup);

    // The channel of our own making holds exactly one item.
    const Channels made = MainPageViewModel::injectWorldCupChannel({});
    // The made channel's only item has code world_cup, spotId 0 and title "World Cup". Its
    // worldCupList stays absent.
    SpotBean expectedSpot;
    expectedSpot.channelCode = QStringLiteral("world_cup");
    expectedSpot.spotId = 0;
    expectedSpot.title = QStringLiteral("World Cup");
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0].list, std::optional<QList<SpotBean>>(QList<SpotBean>{expectedSpot}));
    EXPECT_FALSE(made[0].worldCupList.has_value());
}

// Loads the same two-channel answer twice. Each call sets loading at once, then success, with the
// injected channel appended because the list has fewer than three entries. A repeated identical
// result still emits a change. The page and privacy states are separate and stay empty.
TEST_F(MainPageViewModelTest, EveryChannelLoadPassesThroughLoading)
{
    setWorldCupChannelEnabled(true);
    service.addJson(kChannelAll, envelope(QJsonArray{channel("movie", 2), channel("tv", 1)}));
    MainPageViewModel vm(&clock);
    QList<Resource<Channels>::Case> seen;
    // Reading kind() inside the handler records the state at each emission. A QSignalSpy count
    // alone could not tell loading from success.
    QObject::connect(&vm, &MainPageViewModel::allChannelsStateChanged, [&] { seen << vm.allChannelsState().kind(); });

    for (int round = 1; round <= 2; ++round) {
        vm.getAllChannels();
        EXPECT_TRUE(vm.allChannelsState().isLoading());
        ASSERT_TRUE(testsupport::waitUntil([&] { return vm.allChannelsState().isSuccess(); }));
        EXPECT_EQ(codesOf(vm.allChannelsState().value()), QStringList({"movie", "tv", "world_cup"}));
    }
    // The same list twice is still seen twice.
    using C = Resource<Channels>::Case;
    EXPECT_EQ(seen, QList<C>({C::loading, C::success, C::loading, C::success}));
    EXPECT_TRUE(vm.pageDataState().isEmpty());
    EXPECT_TRUE(vm.privacyState().isEmpty());
}

// A second getAllChannels call while the first answer is still held back for 400ms closes the
// first connection. Only the newer answer is applied and logged.
TEST_F(MainPageViewModelTest, NewerChannelListSupersedesTheOneOnItsWay)
{
    ContentService::Route slow;
    slow.path = kChannelAll;
    slow.body = envelope(QJsonArray{channel("movie", 1)});
    slow.delayMs = 400;
    ASSERT_TRUE(service.addRoute(slow));
    MainPageViewModel vm(&clock);
    QSignalSpy changes(&vm, &MainPageViewModel::allChannelsStateChanged);

    vm.getAllChannels();
    ASSERT_TRUE(service.waitForRequests(1));
    // The first request's connection is captured before the second call replaces it, so its
    // closing can be awaited.
    const quint64 first = connectionOfLast(kChannelAll);
    vm.getAllChannels();
    EXPECT_TRUE(waitUntilClosed(first));
    ASSERT_TRUE(testsupport::waitUntil([&] { return vm.allChannelsState().isSuccess(); }));
    EXPECT_EQ(service.requestsTo(kChannelAll).size(), 2);
    // Two changes in all means the second call, made while already loading, adds no signal of its
    // own, and the aborted answer adds none.
    EXPECT_EQ(changes.count(), 2);  // loading, then the newer list
    // Only the completed response writes a line with the client's log prefix. The aborted one
    // writes none.
    EXPECT_EQ(log.linesStartingWith("[Pelimora]").size(), 1);
}

// Three kinds of failure each give an error whose message starts with the client's description: a
// bad HTTP status, an envelope with no data, and an item whose spotId comes as text. The
// underlying error is kept alongside the message.
TEST_F(MainPageViewModelTest, ChannelLoadFailureCarriesTheClientsDescription)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString message;
    };
    const Case cases[] = {
        {"HTTP status", 503, "{}", "Request failed with status code: 503"},
        {"envelope without data", 200, R"({"code":100000,"msg":"maintenance"})", "Server error: maintenance"},
        {"malformed item", 200, R"({"data":[{"channelCode":"movie","list":[{"spotId":"7"}]}]})", "Decoding failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the routes leaves this case's route as the only answer for the channel list
        // path.
        service.clearRoutes();
        service.addJson(kChannelAll, c.body, c.status);
        MainPageViewModel vm(&clock);
        vm.getAllChannels();
        ASSERT_TRUE(testsupport::waitUntil([&] { return vm.allChannelsState().isError(); }));
        // Only the prefix of the message is pinned. The full text is printed if the check fails.
        EXPECT_TRUE(vm.allChannelsState().message().startsWith(c.message))
            << vm.allChannelsState().message().toStdString();
        EXPECT_TRUE(vm.allChannelsState().underlyingError());
    }
}

// The page result takes channelCode and lastSpotId from the request, not from the answer. It takes
// only the list from the answer, and a missing or null list becomes empty. The request body
// carries channelCode, lastSpotId and a pageSize of 10.
TEST_F(MainPageViewModelTest, PageCarriesTheRequestedChannelCode)
{
    struct Case {
        const char* name;
        QJsonObject answer;
        QStringList titles;
    };
    const Case cases[] = {
        {"answer names another channel", channel("anime", 2, 50), {"anime 50", "anime 51"}},
        {"answer without list", QJsonObject{{"channelCode", "tv"}}, {}},
        {"answer with null list", QJsonObject{{"list", QJsonValue::Null}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRoutes();
        // Clearing recorded requests makes requests[0] belong to this case alone.
        service.clearRequests();
        service.addJson(kChannelNext, envelope(c.answer));
        MainPageViewModel vm(&clock);
        // loadPageData sets loading synchronously, before any answer can arrive.
        vm.loadPageData("tv", 42);
        EXPECT_TRUE(vm.pageDataState().isLoading());
        ASSERT_TRUE(testsupport::waitUntil([&] { return vm.pageDataState().isSuccess(); }));
        EXPECT_EQ(vm.pageDataState().value().channelCode, "tv");
        EXPECT_EQ(vm.pageDataState().value().lastSpotId, 42);
        EXPECT_EQ(titlesOf(vm.pageDataState().value().list), c.titles);

        const auto requests = service.requestsTo(kChannelNext);
        ASSERT_EQ(requests.size(), 1);
        const QJsonObject body = requests[0].json().object();
        EXPECT_EQ(body["channelCode"], "tv");
        EXPECT_EQ(body["lastSpotId"], 42);
        EXPECT_EQ(body["pageSize"], 10);
    }
}

// While a page for a channel is in flight, more calls for that channel send nothing and emit
// nothing. A call for another channel aborts the running request and takes its place.
TEST_F(MainPageViewModelTest, PageRequestsNeverOverlap)
{
    ContentService::Route slow;
    slow.path = kChannelNext;
    slow.body = envelope(channel("movie", 1, 9));
    slow.delayMs = 300;
    ASSERT_TRUE(service.addRoute(slow));

    MainPageViewModel vm(&clock);
    QSignalSpy changes(&vm, &MainPageViewModel::pageDataStateChanged);
    vm.loadPageData("movie", 8);
    // The duplicate is dropped even before the first request has reached the service.
    vm.loadPageData("movie", 8);
    ASSERT_TRUE(service.waitForRequests(1));
    // The same channel with a different lastSpotId is still ignored while the first request runs.
    vm.loadPageData("movie", 9);
    EXPECT_EQ(changes.count(), 1);  // loading, once
    EXPECT_EQ(service.requestsTo(kChannelNext).size(), 1);

    // Another tab's page replaces the one on its way, which is aborted.
    const quint64 movie = connectionOfLast(kChannelNext);
    vm.loadPageData("tv", 3);
    EXPECT_TRUE(waitUntilClosed(movie));
    ASSERT_TRUE(testsupport::waitUntil([&] { return vm.pageDataState().isSuccess(); }));
    EXPECT_EQ(vm.pageDataState().value().channelCode, "tv");
    // Two changes in all: loading once, then the tv page. Switching channels mid-flight emits no
    // second loading.
    EXPECT_EQ(changes.count(), 2);
    const auto sent = service.requestsTo(kChannelNext);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].json().object()["channelCode"], "tv");

    // Once the answer is in, the next call is accepted.
    vm.loadPageData("tv", 3);
    ASSERT_TRUE(testsupport::waitUntil([&] { return service.requestsTo(kChannelNext).size() == 2; }));
}

// A 500 answer gives an error with the status message and releases the guard. A retry for the same
// channel and spot then goes to loading again and sends a second request.
TEST_F(MainPageViewModelTest, FailedPageReleasesTheGuard)
{
    service.addJson(kChannelNext, "{}", 500);
    MainPageViewModel vm(&clock);
    vm.loadPageData("movie", 8);
    ASSERT_TRUE(testsupport::waitUntil([&] { return vm.pageDataState().isError(); }));
    EXPECT_EQ(vm.pageDataState().message(), "Request failed with status code: 500");

    service.clearRoutes();
    service.addJson(kChannelNext, envelope(channel("movie", 1, 9)));
    vm.loadPageData("movie", 8);
    EXPECT_TRUE(vm.pageDataState().isLoading());
    ASSERT_TRUE(testsupport::waitUntil([&] { return vm.pageDataState().isSuccess(); }));
    EXPECT_EQ(service.requestsTo(kChannelNext).size(), 2);
}

TEST_F(MainPageViewModelTest, PolicyAnswerWithinTheTimeLimitWins)
{
    // The answer is held back 200ms of real time. The manual clock does not move with it, so the
    // 1500ms limit cannot be reached by waiting.
    servePolicy(QJsonObject{{"ttVersion", 1}, {"ppVersion", 1}, {"uxpVersion", 1}}, {.delayMs = 200});
    MainPageViewModel vm(&clock);
    QSignalSpy stateChanges(&vm, &MainPageViewModel::privacyStateChanged);
    vm.requestPrivacyConfig();
    // requestPrivacyConfig has no loading phase. The state stays empty until the answer or the
    // timeout decides it.
    EXPECT_TRUE(vm.privacyState().isEmpty());  // never loading

    // 1400ms on the manual clock is still below the limit, and it passes at once, before the real
    // 200ms delay has elapsed.
    clock.advance(1400ms);
    EXPECT_TRUE(vm.privacyState().isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !vm.privacyState().isEmpty(); }));
    ASSERT_TRUE(vm.privacyState().isSuccess());
    EXPECT_EQ(vm.privacyState().value().ttVersion, std::optional<std::int64_t>(1));
    EXPECT_FALSE(vm.privacyForceRefused());
    // A timer still pending here would later turn the success into a timeout error.
    EXPECT_EQ(clock.pendingTimers(), 0);  // the timer was cancelled

    // Moving past the limit after success changes nothing, and exactly one state change is ever
    // emitted.
    clock.advance(1000ms);
    EXPECT_TRUE(vm.privacyState().isSuccess());
    EXPECT_EQ(stateChanges.count(), 1);
}

TEST_F(MainPageViewModelTest, PolicyTimeoutWinsAndTheLateAnswerIsDiscarded)
{
    // The answer takes 400ms and carries a country code. The timeout will beat it, so the code
    // must never be applied.
    servePolicy(QJsonObject{{"ttVersion", 1}, {"ppVersion", 1}, {"uxpVersion", 1}, {"ipLocation", "JP"}},
                {.delayMs = 400});
    MainPageViewModel vm(&clock);
    QSignalSpy stateChanges(&vm, &MainPageViewModel::privacyStateChanged);
    bool refusedBeforeState = false;
    // The handler is connected before the request, so it sees the only emission. It checks that
    // the refused flag is already set when the state signal fires.
    QObject::connect(&vm, &MainPageViewModel::privacyStateChanged,
                     [&] { refusedBeforeState = vm.privacyForceRefused(); });
    vm.requestPrivacyConfig();
    ASSERT_TRUE(service.waitForRequests(1));

    // The limit is exactly 1500ms: at 1499ms the state is still empty, and one more millisecond
    // turns it into the timeout error with status -1.
    clock.advance(1499ms);
    EXPECT_TRUE(vm.privacyState().isEmpty());
    clock.advance(1ms);
    ASSERT_TRUE(vm.privacyState().isError());
    EXPECT_EQ(vm.privacyState().message(), "Request failed with status code: -1");
    EXPECT_TRUE(vm.privacyForceRefused());
    EXPECT_TRUE(refusedBeforeState);

    // The losing request is aborted: its answer is never read or logged,
    // and nothing changes or is stored.
    EXPECT_TRUE(waitUntilClosed(connectionOfLast(kPolicy)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.linesStartingWith("[Pelimora]").isEmpty());
    EXPECT_TRUE(vm.privacyState().isError());
    EXPECT_TRUE(vm.privacyForceRefused());
    EXPECT_EQ(stateChanges.count(), 1);
    EXPECT_FALSE(UserDefaultsStorage::getPrivacyInfo().has_value());
    // FR is the fixture's fixed system region. The JP from the aborted answer never reached the
    // zone.
    EXPECT_EQ(AppInfo::zone(), "FR");

    // Never asked again for this view model.
    vm.requestPrivacyConfig();
    clock.advance(5s);
    QCoreApplication::processEvents();
    EXPECT_EQ(service.requestsTo(kPolicy).size(), 1);
}

// Failures that come before the timeout keep their own message and set the refused flag. They also
// cancel the timer, so moving 2s past the limit does not overwrite them with the timeout error. An
// envelope without data or msg falls back to "Unknown server error".
TEST_F(MainPageViewModelTest, EarlyPolicyFailureKeepsItsOwnMessage)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString message;
    };
    const Case cases[] = {
        {"HTTP status", 502, "{}", "Request failed with status code: 502"},
        {"no data, no msg", 200, R"({"code":100000})", "Server error: Unknown server error"},
        {"no data, msg", 200, R"({"code":7,"msg":"policy off"})", "Server error: policy off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRoutes();
        service.addJson(kPolicy, c.body, c.status);
        MainPageViewModel vm(&clock);
        vm.requestPrivacyConfig();
        // 200ms stays below the limit, and these routes answer without delay.
        clock.advance(200ms);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !vm.privacyState().isEmpty(); }));
        EXPECT_EQ(vm.privacyState().message(), c.message);
        EXPECT_TRUE(vm.privacyForceRefused());
        clock.advance(2s);
        EXPECT_EQ(vm.privacyState().message(), c.message);
        EXPECT_EQ(clock.pendingTimers(), 0);
    }
}

// Two calls before any outcome send two requests. The first outcome is applied, the other request
// is aborted unlogged, and only one state change is emitted.
TEST_F(MainPageViewModelTest, PolicyIsAskedUntilTheFirstOutcomeIsApplied)
{
    // One request is answered at once, the other only after a while.
    servePolicy(QJsonObject{{"ppVersion", 3}}, {.delayMs = 800});
    ContentService::Route fast;
    fast.path = kPolicy;
    fast.body = envelope(QJsonObject{{"ppVersion", 3}});
    // times = 1 limits this route to a single answer, so one request is answered at once and the
    // other after 800ms.
    fast.times = 1;
    ASSERT_TRUE(service.addRoute(fast));

    MainPageViewModel vm(&clock);
    QSignalSpy stateChanges(&vm, &MainPageViewModel::privacyStateChanged);
    vm.requestPrivacyConfig();
    vm.requestPrivacyConfig();
    ASSERT_TRUE(service.waitForRequests(2));
    ASSERT_TRUE(testsupport::waitUntil([&] { return vm.privacyState().isSuccess(); }));
    EXPECT_EQ(stateChanges.count(), 1);

    // The slower request has lost: it is aborted without a log line.
    const auto sent = service.requestsTo(kPolicy);
    ASSERT_EQ(sent.size(), 2);
    // Either request may be the loser, so the check accepts whichever connection closed.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return !service.isConnectionOpen(sent[0].connectionId) || !service.isConnectionOpen(sent[1].connectionId);
    }));
    EXPECT_EQ(log.linesStartingWith("[Pelimora]").size(), 1);

    vm.requestPrivacyConfig();
    // 3s past the limit with no timer left. The state stays success and no third request is sent.
    clock.advance(3s);
    QCoreApplication::processEvents();
    EXPECT_EQ(service.requestsTo(kPolicy).size(), 2);
    EXPECT_TRUE(vm.privacyState().isSuccess());
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// A received answer replaces the stored record only when some version differs. Versions are
// compared as optionals: both absent counts as equal, while absent against 0 differs. A
// replacement brings the new addresses and versions and sets hasUpdatedPrivacy to false. Without a
// replacement the old addresses and the true flag stay.
TEST_F(MainPageViewModelTest, ReceivedVersionsReplaceTheStoredStateOnlyWhenOneDiffers)
{
    using V = std::optional<qint64>;
    struct Case {
        const char* name;
        std::optional<PrivacyInfo> stored;
        V tt, pp, uxp;
        bool replaced;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, 1, 2, 3, true},
        {"same versions, new addresses", storedInfo(1, 2, 3, true), 1, 2, 3, false},
        {"one version changed", storedInfo(1, 2, 3, true), 1, 2, 4, true},
        {"both absent count as equal", storedInfo(std::nullopt, 2, 3, true), std::nullopt, 2, 3, false},
        {"absent never equals a number", storedInfo(std::nullopt, 2, 3, true), 0, 2, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the key makes the "nothing stored" case start with no record at all.
        PreferencesStore::standard()->remove(UserDefaultsStorage::kPrivacyInfo);
        if (c.stored)
            UserDefaultsStorage::savePrivacyInfo(*c.stored);
        service.clearRoutes();
        // The new addresses are always sent. Versions are set only when given, so an absent
        // version is a missing JSON key.
        QJsonObject data{{"ttUrl", "https://new.example/terms"},
                         {"ppUrl", "https://new.example/privacy"},
                         {"uxpUrl", "https://new.example/uxp"}};
        if (c.tt)
            data["ttVersion"] = *c.tt;
        if (c.pp)
            data["ppVersion"] = *c.pp;
        if (c.uxp)
            data["uxpVersion"] = *c.uxp;
        servePolicy(data);

        MainPageViewModel vm(&clock);
        applyPolicy(vm);
        ASSERT_TRUE(vm.privacyState().isSuccess());

        const auto now = UserDefaultsStorage::getPrivacyInfo();
        ASSERT_TRUE(now.has_value());
        const QString expectedPrefix = c.replaced ? "https://new.example/" : "https://old.example/";
        // privacyUrl reads the stored terms address, so its prefix shows which record is in
        // storage.
        EXPECT_EQ(MainPageViewModel::privacyUrl(MainPageViewModel::PrivacyDocType::terms), expectedPrefix + "terms");
        EXPECT_EQ(now->hasUpdatedPrivacy, !c.replaced);
        if (c.replaced) {
            EXPECT_EQ(now->ttVersion, c.tt);
            EXPECT_EQ(now->ppVersion, c.pp);
            EXPECT_EQ(now->uxpVersion, c.uxp);
        }
    }
}

// A non-empty ipLocation reaches AppInfo::zone exactly as sent, including lower case. An empty or
// missing one leaves the zone at the system region FR.
TEST_F(MainPageViewModelTest, ReceivedCountryCodeReachesTheZoneWhenItIsOne)
{
    struct Case {
        const char* name;
        std::optional<QString> ipLocation;
        QString zone;
    };
    const Case cases[] = {
        {"country code, as it came", QStringLiteral("de"), "de"},
        {"empty text", QString(), "FR"},
        {"absent", std::nullopt, "FR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing both the stored country code and the cached zone makes each case start from the
        // system region again.
        PreferencesStore::standard()->remove(UserDefaultsStorage::kCountryCode);
        AppInfo::resetCachedZoneForTesting();
        service.clearRoutes();
        QJsonObject data{{"ttVersion", 1}};
        if (c.ipLocation)
            data["ipLocation"] = *c.ipLocation;
        servePolicy(data);
        MainPageViewModel vm(&clock);
        applyPolicy(vm);
        EXPECT_EQ(AppInfo::zone(), c.zone);
    }
}

// confirmPrivacyPolicy stores the accepted flag as given. With nothing stored, it creates a record
// holding only hasUpdatedPrivacy true. With a stored record, it keeps that record's versions and
// addresses and sets the flag. It emits no privacy change and leaves the privacy state and the
// refused flag alone.
TEST_F(MainPageViewModelTest, ConfirmingMarksTheStoredStateAnswered)
{
    MainPageViewModel vm(&clock);
    QSignalSpy anyChange(&vm, &MainPageViewModel::privacyStateChanged);

    vm.confirmPrivacyPolicy(false);
    auto info = UserDefaultsStorage::getPrivacyInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->hasUpdatedPrivacy);
    EXPECT_FALSE(info->ttUrl || info->ppUrl || info->uxpUrl || info->ttVersion || info->ppVersion || info->uxpVersion);
    // Absent fields are left out of the encoding, so the dump holds a single key.
    EXPECT_EQ(info->encode().dump(), R"({"hasUpdatedPrivacy":true})");
    EXPECT_EQ(PreferencesStore::standard()->value(UserDefaultsStorage::kPrivacyAccepted), nlohmann::json(false));

    UserDefaultsStorage::savePrivacyInfo(storedInfo(4, 5, 6, false));
    vm.confirmPrivacyPolicy(true);
    info = UserDefaultsStorage::getPrivacyInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->hasUpdatedPrivacy);
    EXPECT_EQ(info->uxpVersion, std::optional<std::int64_t>(6));
    EXPECT_EQ(info->ppUrl, std::optional<QString>("https://old.example/privacy"));
    EXPECT_EQ(PreferencesStore::standard()->value(UserDefaultsStorage::kPrivacyAccepted), nlohmann::json(true));

    EXPECT_EQ(anyChange.count(), 0);
    EXPECT_TRUE(vm.privacyState().isEmpty());
    EXPECT_FALSE(vm.privacyForceRefused());
}

// A stored address is used only when it is an absolute http or https address. Otherwise privacyUrl
// falls back to a fixed address under the API base, with a path for each document type.
TEST_F(MainPageViewModelTest, PolicyDocumentAddressesOpenOnlyAsWebAddresses)
{
    using T = MainPageViewModel::PrivacyDocType;
    const QString root = apiBaseWithoutSlash();
    const QString fixedTerms = root + "/policy/terms/en.html";
    const QString fixedPrivacy = root + "/policy/private/en.html";
    const QString fixedUxp = root + "/policy/user-experience/en.html";

    EXPECT_EQ(MainPageViewModel::privacyUrl(T::terms), fixedTerms);
    EXPECT_EQ(MainPageViewModel::privacyUrl(T::privacy), fixedPrivacy);
    EXPECT_EQ(MainPageViewModel::privacyUrl(T::uxp), fixedUxp);

    struct Case {
        const char* name;
        QString stored;
        QString expected;
    };
    const Case cases[] = {
        {"https address", "https://pelimora.example/pp.html", "https://pelimora.example/pp.html"},
        {"http address", "http://127.0.0.1:9/pp.html", "http://127.0.0.1:9/pp.html"},
        {"empty text", "", fixedPrivacy},
        {"script", "javascript:alert(1)", fixedPrivacy},
        {"local file", "file:///etc/passwd", fixedPrivacy},
        {"relative path", "/policy/pp.html", fixedPrivacy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record holding only ppUrl, so terms has no stored address and keeps its fixed
        // one.
        PrivacyInfo info;
        info.ppUrl = c.stored;
        UserDefaultsStorage::savePrivacyInfo(info);
        EXPECT_EQ(MainPageViewModel::privacyUrl(T::privacy), c.expected);
        // The two documents without a stored address keep the fixed ones.
        EXPECT_EQ(MainPageViewModel::privacyUrl(T::terms), fixedTerms);
    }
}

// Destroying the view model while all three requests are held back 150ms closes their connections.
// Nothing is logged or stored afterwards.
TEST_F(MainPageViewModelTest, ViewModelMayGoWhileItsRequestsRun)
{
    for (const char* path : {kChannelAll, kChannelNext, kPolicy}) {
        ContentService::Route route;
        route.path = path;
        route.body = envelope(QJsonObject{});
        route.delayMs = 150;
        ASSERT_TRUE(service.addRoute(route));
    }
    auto vm = std::make_unique<MainPageViewModel>(&clock);
    vm->getAllChannels();
    vm->loadPageData("movie", 1);
    vm->requestPrivacyConfig();
    ASSERT_TRUE(service.waitForRequests(3));
    vm.reset();
    // The clock passes the policy limit only after the view model is gone, and no outcome is
    // expected from it.
    clock.advance(2s);
    // Its requests are aborted with it.
    for (const char* path : {kChannelAll, kChannelNext, kPolicy})
        EXPECT_TRUE(waitUntilClosed(connectionOfLast(path))) << path;
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.linesStartingWith("[Pelimora]").isEmpty());
    EXPECT_FALSE(UserDefaultsStorage::getPrivacyInfo().has_value());
}

}  // namespace

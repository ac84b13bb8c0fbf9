#include "Core/App/UrlOpener.h"
#include "Core/Updates/CheckForUpdatesViewModel.h"
#include "Core/Updates/UpdateAlertModel.h"
#include "Core/Updates/UpdateFeed.h"
#include "Core/Updates/Updater.h"

#include "ContentService/LocalContentService.h"
#include "support/CoroutineRunner.h"
#include "support/FakeUpdater.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/RecordingOpener.h"
#include "support/TempSettings.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using testsupport::FakeUpdater;
using testsupport::RecordingOpener;
using testsupport::waitUntil;
using Outcome = UpdateCheckResult::Outcome;

// ---- feed and versions -------------------------------------------------

TEST(UpdateFeedTest, VersionOrder)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"1.10", "1.9", 1},  {"1.2", "1.2.0", 0},   {"2", "1.99.99", 1},  {"v1.4.0", "1.4", 0},  {"0.1.0", "0.1.1", -1},
        {"1.0.0", "1.0", 0}, {"1.0.a", "1.0.1", 1}, {"10.0", "9.9.9", 1}, {"1.2.3", "1.2.3", 0}, {"1.2", "1.2.1", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(compareVersions(c.a, c.b), c.expected);
        EXPECT_EQ(compareVersions(c.b, c.a), -c.expected);
    }
}

TEST(UpdateFeedTest, NewerReleaseUsesBuildOnlyForEqualVersions)
{
    UpdateFeedItem item{"0.2.0", "3", QUrl("https://example.com/d"), {}};
    EXPECT_TRUE(isNewerRelease(item, "0.1.9", "40"));
    EXPECT_FALSE(isNewerRelease(item, "0.2.1", "1"));
    EXPECT_TRUE(isNewerRelease(item, "0.2.0", "2"));
    EXPECT_FALSE(isNewerRelease(item, "0.2.0", "3"));
    item.build.clear();
    EXPECT_FALSE(isNewerRelease(item, "0.2.0", "1"));
}

TEST(UpdateFeedTest, ParseAcceptsWellFormedFeedsOnly)
{
    const auto ok
        = parseUpdateFeed(R"({"version":"1.4.0","build":57,"page":"https://pelimora.example/dl/","notes":"Faster."})");
    ASSERT_TRUE(ok.item);
    EXPECT_EQ(ok.item->version, "1.4.0");
    EXPECT_EQ(ok.item->build, "57");
    EXPECT_EQ(ok.item->page, QUrl("https://pelimora.example/dl/"));
    EXPECT_EQ(ok.item->notes, "Faster.");

    const char* bad[] = {
        "",
        "[]",
        "{\"version\":\"1.0\"}",  // no page
        "{\"version\":1,\"page\":\"https://a.example/\"}",  // version not text
        "{\"version\":\"  \",\"page\":\"https://a.example/\"}",
        "{\"version\":\"1.0\",\"page\":\"file:///etc/passwd\"}",  // not a web page
        "{\"version\":\"1.0\",\"page\":\"javascript:alert(1)\"}",
        "{\"version\":\"1.0\",\"page\":\"https://\"}",
    };
    for (const char* body : bad) {
        SCOPED_TRACE(body);
        const auto parsed = parseUpdateFeed(body);
        EXPECT_FALSE(parsed.item);
        EXPECT_FALSE(parsed.error.isEmpty());
    }
}

TEST(UpdateFeedTest, FeedAddressRules)
{
    EXPECT_TRUE(isAcceptableFeedUrl(QUrl("https://www.pelimora.app/updates/appcast.json")));
    EXPECT_TRUE(isAcceptableFeedUrl(QUrl("http://127.0.0.1:8080/feed.json")));
    EXPECT_TRUE(isAcceptableFeedUrl(QUrl("http://localhost/feed.json")));
    EXPECT_TRUE(isAcceptableFeedUrl(QUrl("http://[::1]:9/feed.json")));
    EXPECT_FALSE(isAcceptableFeedUrl(QUrl("http://www.pelimora.app/feed.json")));
    EXPECT_FALSE(isAcceptableFeedUrl(QUrl("ftp://127.0.0.1/feed.json")));
    EXPECT_FALSE(isAcceptableFeedUrl(QUrl("file:///tmp/feed.json")));
    EXPECT_FALSE(isAcceptableFeedUrl(QUrl("")));

    EXPECT_EQ(loggableFeedAddress("https://user:secret@feeds.example/a.json"), "https://feeds.example/a.json");
    EXPECT_EQ(loggableFeedAddress("https://feeds.example/a.json"), "https://feeds.example/a.json");
}

// ---- the updater against the local service -----------------------------

class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service.start()); }

    std::unique_ptr<Updater> makeUpdater(const QString& feed, const QString& version = "0.1.0",
                                         const QString& build = "1")
    {
        return std::make_unique<Updater>(feed, version, build, &clock);
    }
    QString feedUrl() const { return service.url("/updates/feed.json").toString(); }

    // Runs one user check and returns its result.
    UpdateCheckResult check(Updater& updater)
    {
        QSignalSpy finished(&updater, &SoftwareUpdater::checkFinished);
        updater.checkForUpdates();
        EXPECT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        if (finished.count() != 1)
            return {};
        return finished.at(0).at(0).value<UpdateCheckResult>();
    }

    testsupport::TempSettings settings;
    LocalContentService service;
    ManualClock clock;
};

TEST_F(UpdaterTest, NewerAndCurrentReleases)
{
    service.addJson("/updates/feed.json", R"({"version":"0.2.0","page":"https://pelimora.example/download/"})");
    auto updater = makeUpdater(feedUrl());
    updater->start();

    const UpdateCheckResult newer = check(*updater);
    EXPECT_EQ(newer.outcome, Outcome::updateAvailable);
    EXPECT_TRUE(newer.userInitiated);
    EXPECT_EQ(newer.item.version, "0.2.0");
    EXPECT_EQ(newer.item.page, QUrl("https://pelimora.example/download/"));

    auto current = makeUpdater(feedUrl(), "0.2.0");
    current->start();
    EXPECT_EQ(check(*current).outcome, Outcome::upToDate);

    ASSERT_EQ(service.requestsTo("/updates/feed.json").size(), 2);
    EXPECT_EQ(service.requestsTo("/updates/feed.json")[0].method, "GET");
}

TEST_F(UpdaterTest, ReadinessIsFalseBeforeStartAndDuringACheck)
{
    LocalContentService::Route slow;
    slow.path = "/updates/feed.json";
    slow.body = R"({"version":"0.1.0","page":"https://pelimora.example/"})";
    slow.delayMs = 300;
    service.addRoute(slow);

    auto updater = makeUpdater(feedUrl());
    QSignalSpy readiness(updater.get(), &SoftwareUpdater::canCheckForUpdatesChanged);
    QSignalSpy finished(updater.get(), &SoftwareUpdater::checkFinished);
    EXPECT_FALSE(updater->canCheckForUpdates());
    updater->checkForUpdates();  // not started: ignored
    EXPECT_EQ(service.requests().size(), 0);

    updater->start();
    EXPECT_TRUE(updater->canCheckForUpdates());
    updater->checkForUpdates();
    EXPECT_FALSE(updater->canCheckForUpdates());
    updater->checkForUpdates();  // a second request while one runs is ignored
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_TRUE(updater->canCheckForUpdates());
    EXPECT_EQ(service.requests().size(), 1);

    QList<bool> values;
    for (const auto& args : readiness)
        values << args.at(0).toBool();
    EXPECT_EQ(values, (QList<bool>{true, false, true}));
}

TEST_F(UpdaterTest, FailuresAreReportedNotThrown)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        const char* errorPart;
    };
    const Case cases[] = {
        {"missing", 404, "nope", "HTTP 404"},
        {"server", 500, "{}", "HTTP 500"},
        {"notjson", 200, "<html>", "not a JSON object"},
        {"nopage", 200, R"({"version":"9.0"})", "download page"},
        {"badpage", 200, R"({"version":"9.0","page":"file:///bin/sh"})", "download page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString("/feeds/%1.json").arg(c.name);
        service.addJson(path, c.body, c.status);
        auto updater = makeUpdater(service.url(path).toString());
        updater->start();
        const UpdateCheckResult result = check(*updater);
        EXPECT_EQ(result.outcome, Outcome::failed);
        EXPECT_TRUE(result.error.contains(c.errorPart)) << result.error.toStdString();
        EXPECT_TRUE(updater->canCheckForUpdates());
    }
}

TEST_F(UpdaterTest, InsecureOrMissingFeedIsRefusedWithoutARequest)
{
    for (const QString& feed :
         {QString(), QString("http://feeds.example/appcast.json"), QString("file:///tmp/appcast.json")}) {
        SCOPED_TRACE(feed.toStdString());
        auto updater = makeUpdater(feed);
        updater->start();
        const UpdateCheckResult result = check(*updater);
        EXPECT_EQ(result.outcome, Outcome::failed);
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_EQ(service.requests().size(), 0);
}

TEST_F(UpdaterTest, OversizedFeedIsAbandoned)
{
    QByteArray huge = R"({"version":"9.0","page":"https://a.example/","notes":")";
    huge += QByteArray(Updater::kMaxFeedBytes + 10, 'x');
    huge += "\"}";
    service.addJson("/updates/feed.json", huge);
    auto updater = makeUpdater(feedUrl());
    updater->start();
    const UpdateCheckResult result = check(*updater);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_TRUE(result.error.contains("too large"));
}

TEST_F(UpdaterTest, BackgroundChecksFollowTheSchedule)
{
    service.addJson("/updates/feed.json", R"({"version":"0.3.0","page":"https://pelimora.example/"})");
    auto updater = makeUpdater(feedUrl());
    QSignalSpy finished(updater.get(), &SoftwareUpdater::checkFinished);
    updater->start();

    clock.advance(Updater::kFirstBackgroundCheck - std::chrono::seconds(1));
    EXPECT_EQ(service.requests().size(), 0);
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_FALSE(finished.at(0).at(0).value<UpdateCheckResult>().userInitiated);
    EXPECT_EQ(finished.at(0).at(0).value<UpdateCheckResult>().outcome, Outcome::updateAvailable);

    clock.advance(Updater::kBackgroundInterval);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }));
    EXPECT_EQ(service.requests().size(), 2);
}

TEST(UpdaterScheduleTest, ADayAfterTheLastCheck)
{
    using namespace std::chrono;
    const qint64 now = 1'700'000'000'000;
    const auto ms = [](auto d) { return duration_cast<milliseconds>(d).count(); };
    struct Case {
        const char* name;
        std::optional<qint64> last;
        milliseconds expected;
    };
    const Case cases[] = {
        {"never checked", std::nullopt, 0ms},
        {"just checked", now, duration_cast<milliseconds>(Updater::kBackgroundInterval)},
        {"an hour ago", now - ms(1h), 23h},
        {"exactly a day ago", now - ms(24h), 0ms},
        {"a week ago", now - ms(24h * 7), 0ms},
        // The clock was set back: the check is not put off for days.
        {"in the future", now + ms(5h), 0ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Updater::untilDue(c.last, now), c.expected);
    }
}

// The time of the last check outlives the process: a relaunch does not
// check again before the day is over, a launch after it checks a minute in.
// A check begins with its time stored, before its request goes out.
TEST_F(UpdaterTest, BackgroundChecksAreADayApartAcrossLaunches)
{
    using namespace std::chrono_literals;
    service.addJson("/updates/feed.json", R"({"version":"0.3.0","page":"https://pelimora.example/"})");
    const auto lastCheck = [] { return UserDefaultsStorage::lastUpdateCheck(); };
    const auto launch = [&] {
        settings.relaunch();
        auto updater = makeUpdater(feedUrl());
        updater->start();
        return updater;
    };

    auto updater = launch();
    clock.advance(Updater::kFirstBackgroundCheck);
    const qint64 firstCheck = clock.nowMs();
    EXPECT_EQ(lastCheck(), firstCheck);
    ASSERT_TRUE(waitUntil([&] { return updater->canCheckForUpdates(); }));

    // Relaunched an hour later, and again later that day: no check.
    clock.advance(1h);
    updater = launch();
    clock.advance(Updater::kFirstBackgroundCheck);
    EXPECT_TRUE(updater->canCheckForUpdates());
    updater = launch();
    clock.advance(std::chrono::milliseconds(firstCheck - clock.nowMs()) + Updater::kBackgroundInterval - 1s);
    EXPECT_TRUE(updater->canCheckForUpdates());
    EXPECT_EQ(lastCheck(), firstCheck);
    // The day is over while it runs.
    clock.advance(1s);
    EXPECT_EQ(lastCheck(), clock.nowMs());
    ASSERT_TRUE(waitUntil([&] { return updater->canCheckForUpdates(); }));

    // Away for three days: the launch checks a minute in.
    clock.advance(72h);
    updater = launch();
    clock.advance(Updater::kFirstBackgroundCheck - 1s);
    EXPECT_TRUE(updater->canCheckForUpdates());
    clock.advance(1s);
    EXPECT_EQ(lastCheck(), clock.nowMs());
    EXPECT_TRUE(waitUntil([&] { return service.requestsTo("/updates/feed.json").size() == 3; }));
}

// A check the user starts counts as the day's, and so does one that a
// second running copy made.
TEST_F(UpdaterTest, AnyCheckPutsTheNextBackgroundCheckADayOff)
{
    using namespace std::chrono_literals;
    service.addJson("/updates/feed.json", R"({"version":"0.3.0","page":"https://pelimora.example/"})");
    const auto lastCheck = [] { return UserDefaultsStorage::lastUpdateCheck(); };
    auto updater = makeUpdater(feedUrl());
    updater->start();
    clock.advance(10s);
    EXPECT_TRUE(check(*updater).userInitiated);
    const qint64 asked = clock.nowMs();
    EXPECT_EQ(lastCheck(), asked);
    clock.advance(Updater::kBackgroundInterval - 1s);
    EXPECT_TRUE(updater->canCheckForUpdates());
    EXPECT_EQ(lastCheck(), asked);
    clock.advance(1s);
    EXPECT_EQ(lastCheck(), clock.nowMs());
    ASSERT_TRUE(waitUntil([&] { return updater->canCheckForUpdates(); }));

    // Another copy checks half a day on: this one's next check moves with it.
    clock.advance(12h);
    const qint64 other = clock.nowMs();
    UserDefaultsStorage::setLastUpdateCheck(other);
    clock.advance(Updater::kBackgroundInterval - 1s);
    EXPECT_TRUE(updater->canCheckForUpdates());
    EXPECT_EQ(lastCheck(), other);
    clock.advance(1s);
    EXPECT_EQ(lastCheck(), clock.nowMs());
    EXPECT_TRUE(waitUntil([&] { return service.requestsTo("/updates/feed.json").size() == 3; }));
}

// "Later" closes the alert until the next day's check, across launches too;
// a skipped release stays quiet until a newer one comes, but a check the
// user starts always answers.
TEST_F(UpdaterTest, LaterAndSkipFollowTheUsersChoice)
{
    using namespace std::chrono_literals;
    service.addJson("/updates/feed.json", R"({"version":"0.3.0","build":"7","page":"https://pelimora.example/"})");
    RecordingOpener opener;
    auto launch = [&] {
        settings.relaunch();
        auto updater = makeUpdater(feedUrl());
        updater->start();
        return updater;
    };
    auto updater = launch();
    auto alert = std::make_unique<UpdateAlertModel>(updater.get(), "0.1.0", &opener);
    clock.advance(Updater::kFirstBackgroundCheck);
    ASSERT_TRUE(waitUntil([&] { return alert->isVisible(); }));
    EXPECT_TRUE(alert->canSkip());
    alert->dismiss();  // Later

    // Not again that day, not after a relaunch either.
    alert.reset();
    updater = launch();
    alert = std::make_unique<UpdateAlertModel>(updater.get(), "0.1.0", &opener);
    clock.advance(Updater::kBackgroundInterval - 1s);
    EXPECT_TRUE(updater->canCheckForUpdates());  // no check under way
    EXPECT_FALSE(alert->isVisible());
    clock.advance(1s);
    ASSERT_TRUE(waitUntil([&] { return alert->isVisible(); }));
    alert->skipVersion();
    EXPECT_FALSE(alert->isVisible());
    const auto skipped = UserDefaultsStorage::skippedUpdate();
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->version, "0.3.0");
    EXPECT_EQ(skipped->build, "7");

    // The next day's check finds the skipped release and says nothing.
    alert.reset();
    updater = launch();
    alert = std::make_unique<UpdateAlertModel>(updater.get(), "0.1.0", &opener);
    QSignalSpy quiet(updater.get(), &SoftwareUpdater::checkFinished);
    clock.advance(Updater::kBackgroundInterval);
    ASSERT_TRUE(waitUntil([&] { return quiet.count() == 1; }));
    EXPECT_EQ(quiet.at(0).at(0).value<UpdateCheckResult>().outcome, Outcome::upToDate);
    EXPECT_FALSE(alert->isVisible());

    // Asked from the menu, it is offered all the same.
    const UpdateCheckResult asked = check(*updater);
    EXPECT_EQ(asked.outcome, Outcome::updateAvailable);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_TRUE(alert->canSkip());
    alert->dismiss();

    // A newer build of the skipped version is offered again.
    service.addJson("/updates/feed.json", R"({"version":"0.3.0","build":"8","page":"https://pelimora.example/"})");
    clock.advance(Updater::kBackgroundInterval);
    EXPECT_TRUE(waitUntil([&] { return alert->isVisible(); }));
    EXPECT_EQ(service.requestsTo("/updates/feed.json").size(), 5);
}

// ---- the menu item -------------------------------------------------------

TEST(CheckForUpdatesViewModelTest, MirrorsReadinessAndGuardsTheAction)
{
    testsupport::LogCapture log;
    FakeUpdater updater;
    CheckForUpdatesViewModel model(&updater);
    QSignalSpy changed(&model, &CheckForUpdatesViewModel::canCheckForUpdatesChanged);
    EXPECT_FALSE(model.canCheckForUpdates());

    model.checkForUpdates();  // disabled: nothing happens
    EXPECT_EQ(updater.checks, 0);
    EXPECT_TRUE(log.lines().isEmpty());

    updater.setReady(true);
    EXPECT_TRUE(model.canCheckForUpdates());
    EXPECT_EQ(changed.count(), 1);
    model.checkForUpdates();
    EXPECT_EQ(updater.checks, 1);
    EXPECT_EQ(log.lines(), QStringList{"[Pelimora][I][APP] 用户手动触发检查更新"});

    updater.setReady(false);
    EXPECT_FALSE(model.canCheckForUpdates());
}

TEST(CheckForUpdatesViewModelTest, TakesTheInitialValue)
{
    FakeUpdater updater;
    updater.ready = true;
    CheckForUpdatesViewModel model(&updater);
    EXPECT_TRUE(model.canCheckForUpdates());
}

// ---- the alert -----------------------------------------------------------

TEST(UpdateAlertTest, WhatTheUserIsTold)
{
    UpdateCheckResult newer{Outcome::updateAvailable, false, {"0.3.0", "", QUrl("https://p.example/dl"), "Notes"}, {}};
    const auto available = describeUpdateCheck(newer, "0.1.0");
    ASSERT_TRUE(available);
    EXPECT_TRUE(available->message.contains("0.3.0"));
    EXPECT_TRUE(available->message.contains("0.1.0"));
    EXPECT_TRUE(available->message.contains("Notes"));
    EXPECT_EQ(available->pageUrl, "https://p.example/dl");

    // Background checks speak only of a new release.
    EXPECT_FALSE(describeUpdateCheck({Outcome::upToDate, false, {}, {}}, "0.1.0"));
    EXPECT_FALSE(describeUpdateCheck({Outcome::failed, false, {}, "boom"}, "0.1.0"));

    const auto upToDate = describeUpdateCheck({Outcome::upToDate, true, {}, {}}, "0.1.0");
    ASSERT_TRUE(upToDate);
    EXPECT_TRUE(upToDate->pageUrl.isEmpty());
    const auto failed = describeUpdateCheck({Outcome::failed, true, {}, "HTTP 500"}, "0.1.0");
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->message.contains("HTTP 500"));
}

TEST(UpdateAlertTest, OpensTheReleasePageAndCloses)
{
    FakeUpdater updater;
    RecordingOpener opener;
    UpdateAlertModel alert(&updater, "0.1.0", &opener);
    EXPECT_FALSE(alert.isVisible());

    emit updater.checkFinished({Outcome::upToDate, false, {}, {}});
    EXPECT_FALSE(alert.isVisible());

    emit updater.checkFinished({Outcome::updateAvailable, false, {"0.3.0", "", QUrl("https://p.example/dl"), {}}, {}});
    EXPECT_TRUE(alert.isVisible());
    alert.openPage();
    EXPECT_FALSE(alert.isVisible());
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("https://p.example/dl")});

    emit updater.checkFinished({Outcome::failed, true, {}, "x"});
    EXPECT_TRUE(alert.isVisible());
    alert.openPage();  // nothing to open
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST(UpdateAlertTest, PageButtonAndDismissCaptionFollowThePage)
{
    struct Case {
        Outcome outcome;
        QUrl page;
        bool hasPage;
        QString dismiss;
    };
    const Case cases[] = {
        {Outcome::updateAvailable, QUrl("https://p.example/dl"), true, "Later"},
        {Outcome::updateAvailable, QUrl("http://p.example/dl"), true, "Later"},
        // A feed page that is no web address is not offered.
        {Outcome::updateAvailable, QUrl("file:///etc/passwd"), false, "OK"},
        {Outcome::updateAvailable, QUrl(), false, "OK"},
        {Outcome::upToDate, QUrl(), false, "OK"},
        {Outcome::failed, QUrl(), false, "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toString().toStdString());
        FakeUpdater updater;
        RecordingOpener opener;
        UpdateAlertModel alert(&updater, "0.1.0", &opener);
        emit updater.checkFinished({c.outcome, true, {"0.3.0", "", c.page, {}}, "x"});
        ASSERT_TRUE(alert.isVisible());
        EXPECT_EQ(alert.hasPage(), c.hasPage);
        EXPECT_EQ(alert.dismissText(), c.dismiss);
        alert.openPage();
        EXPECT_EQ(opener.opened.size(), c.hasPage ? 1 : 0);

        // Return presses the default button: the page when offered, else the
        // dismissal; either way the alert closes.
        emit updater.checkFinished({c.outcome, true, {"0.3.0", "", c.page, {}}, "x"});
        ASSERT_TRUE(alert.isVisible());
        alert.pressDefault();
        EXPECT_FALSE(alert.isVisible());
        EXPECT_EQ(opener.opened.size(), c.hasPage ? 2 : 0);
        alert.pressDefault();  // closed: nothing more
        EXPECT_EQ(opener.opened.size(), c.hasPage ? 2 : 0);
    }
}

// While a film is on screen the alert of a background check waits; the
// answer to the user's own check comes at once.
TEST(UpdateAlertTest, HeldWhileAFilmIsOnScreen)
{
    const UpdateCheckResult found{Outcome::updateAvailable, false, {"0.3.0", "", QUrl("https://p.example/dl"), {}}, {}};
    const UpdateCheckResult asked{Outcome::upToDate, true, {"0.1.0", "", {}, {}}, {}};
    const UpdateCheckResult quiet{Outcome::failed, false, {}, "offline"};
    FakeUpdater updater;
    UpdateAlertModel alert(&updater, "0.1.0");

    alert.setHeld(true);
    emit updater.checkFinished(found);
    EXPECT_FALSE(alert.isVisible());
    alert.setHeld(false);
    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.title(), describeUpdateCheck(found, "0.1.0")->title);

    // Open when a film comes: it goes back to waiting.
    alert.setHeld(true);
    EXPECT_FALSE(alert.isVisible());
    alert.setHeld(false);
    EXPECT_TRUE(alert.isVisible());
    alert.dismiss();

    // The user's check answers during the film, and its answer stands for
    // the one that waited.
    alert.setHeld(true);
    emit updater.checkFinished(found);
    emit updater.checkFinished(asked);
    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.title(), describeUpdateCheck(asked, "0.1.0")->title);
    EXPECT_FALSE(alert.canSkip());
    alert.setHeld(false);  // stays open, nothing else comes
    alert.dismiss();
    EXPECT_FALSE(alert.isVisible());

    // A quiet result leaves nothing waiting.
    alert.setHeld(true);
    emit updater.checkFinished(quiet);
    alert.setHeld(false);
    EXPECT_FALSE(alert.isVisible());
}

TEST(UpdateAlertTest, SkipIsOfferedForANewReleaseOnly)
{
    FakeUpdater updater;
    UpdateAlertModel alert(&updater, "0.1.0");
    const UpdateCheckResult results[] = {
        {Outcome::upToDate, true, {"0.1.0", "", {}, {}}, {}},
        {Outcome::failed, true, {}, "x"},
    };
    for (const UpdateCheckResult& result : results) {
        emit updater.checkFinished(result);
        ASSERT_TRUE(alert.isVisible());
        EXPECT_FALSE(alert.canSkip());
        alert.skipVersion();  // not offered: nothing
        EXPECT_TRUE(alert.isVisible());
        alert.dismiss();
    }
    EXPECT_TRUE(updater.skipped.isEmpty());

    emit updater.checkFinished({Outcome::updateAvailable, false, {"0.3.0", "2", QUrl("https://p.example/dl"), {}}, {}});
    ASSERT_TRUE(alert.canSkip());
    alert.skipVersion();
    EXPECT_FALSE(alert.isVisible());
    EXPECT_EQ(updater.skipped, QStringList{"0.3.0"});
}

TEST(UrlOpenerTest, OnlyWebAddressesAreHandedOn)
{
    RecordingOpener opener;
    EXPECT_TRUE(opener.open(QUrl("https://www.pelimora.app/")));
    EXPECT_TRUE(opener.open(QUrl("HTTP://example.com/x")));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "https://",
                                "smb://host/share", "relative/path"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(opener.open(QUrl(refused)));
    }
    EXPECT_EQ(opener.opened.size(), 2);
}

}  // namespace

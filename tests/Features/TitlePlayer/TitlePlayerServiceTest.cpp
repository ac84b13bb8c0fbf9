/*
 * Drives TitlePlayerScreenModel end to end against a local content service. Pages are routed into
 * the service, and the real ZelturoRepository parses them through ZelturoPageSource. A
 * FakeMediaEngine, made by the screen's engine factory, records what is played. Each test pushes a
 * player destination on the AppRouter, sets the screen's path index and calls appear. It then
 * waits for the engine's current item and checks the view model, the requests the service received
 * and, after disappear, the stored playback record. DemoTitleTest also starts a TLS listener and
 * trusts its certificate once per suite, so season and dubbing pages are fetched over https.
 */
#include "Core/Networking/NetworkTestSupport.h"

#include "Core/App/PlayerLaunch.h"
#include "Core/Networking/TlsTrust.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Playback/SubtitleFetcher.h"
#include "Core/Repositories/ZelturoRepository.h"
#include "Features/TitlePlayer/PlayerViewModel.h"
#include "Features/TitlePlayer/TitlePlayerScreenModel.h"
#include "Features/TitlePlayer/TitleSources.h"
#include "Navigation/AppRouter.h"

#include "support/DemoSite.h"
#include "support/FakeMediaEngine.h"
#include "support/ManualClock.h"

#include <QPointer>
#include <QTemporaryDir>

namespace {

// A two-season demo series as the site serves it: its season 1 page for
// episode 2, with two resolutions and the episode's subtitles.
QByteArray demoSeriesPage()
{
    // "seasons" lists two seasons, but "episodeVo" holds only season 1's episodes, numbered by
    // their own "seriesNo"; only episode 2 has a subtitle. "host" names the site that later season
    // addresses are built on, not the local service. GROOT_SD carries the 720 stream and GROOT_FD
    // the 360 one.
    return R"(<!DOCTYPE html><html><head><title>Demo</title></head><body><div id="__next"></div>
<script id="__NEXT_DATA__" type="application/json">{"locale":"en","props":{"pageProps":{
"category":1,"name":"Demo Series","websiteParam":"demo-s1","seriesNo":1,"currentEpisodeNumber":2,
"host":"www.zelturo.example.test","seasonText":"Season {{n}}",
"seasons":[{"seriesNo":1,"websiteParam":"demo-s1"},{"seriesNo":2,"websiteParam":"demo-s2"}],
"episodeVo":[{"seriesNo":1,"name":"Pilot"},{"seriesNo":2,"name":"Second","subtitlingList":[
 {"language":"English","languageAbbr":"en","subtitlingUrl":"https://sub.example.test/2/en.srt"}]}],
"dubbingList":[{"dubLang":"en","websiteParam":"demo-s1"}],
"mediaInfoList":[{"currentDefinition":"GROOT_SD","mediaUrl":"https://cdn.example.test/demo/2/720.m3u8"},
 {"currentDefinition":"GROOT_FD","mediaUrl":"https://cdn.example.test/demo/2/360.m3u8"}]}}}</script>
</body></html>)";
}

class TitlePlayerServiceTest : public ContentServiceTest {
protected:
    // Registers a GET route that answers `path` with `body` as HTML. An ASSERT inside a void
    // helper only returns from the helper, so a refused route fails the test while the caller
    // keeps running.
    void serve(const QString& path, const QByteArray& body)
    {
        LocalContentService::Route r;
        r.method = "GET";
        r.path = path;
        r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        r.body = body;
        ASSERT_TRUE(service.addRoute(r));
    }
};

}  // namespace

TEST_F(TitlePlayerServiceTest, ADemoSeriesPagePlaysThroughTheRealRepository)
{
    // The route ends in the episode number, but the player is given the series address without it
    // and episodeIndex 2, so the page is found only if the request adds the episode.
    serve("/en/detail/drama/demo-s1/2", demoSeriesPage());
    ZelturoRepository repository(QStringLiteral("en"));
    ZelturoPageSource pages(repository);
    ManualClock clock;
    SubtitleFetcher subtitles(&clock);
    // A QPointer turns null if the screen destroys the engine, so the wait below never touches a
    // dead engine.
    QPointer<FakeMediaEngine> engine;
    TitlePlayerScreenModel::Dependencies deps;
    // The screen owns the engine it creates; the factory keeps a pointer to it first so the test
    // can inspect it.
    deps.engineFactory = [&engine] {
        auto e = std::make_unique<FakeMediaEngine>();
        engine = e.get();
        return e;
    };
    deps.clock = &clock;
    deps.pages = &pages;
    deps.subtitleFetcher = &subtitles;
    // The router is declared before the screen, so the screen, which holds a pointer to it, is
    // destroyed first.
    AppRouter router;
    TitlePlayerScreenModel screen(deps);
    screen.setRouter(&router);

    PlayerParams params;
    params.webUrl = service.baseUrl().toString() + "en/detail/drama/demo-s1";
    params.videoType = "tv";
    params.episodeIndex = 2;
    params.episodeTotal = 2;
    // The destination must be on the router before appear, which reads the params at the screen's
    // path index, here 0, the one just pushed.
    router.navigate(AppDestination::player(params));
    screen.setPathIndex(0);
    screen.appear();

    // Loading is asynchronous; the wait ends once the screen has created an engine and given it an
    // item.
    ASSERT_TRUE(testsupport::waitUntil([&] { return engine && engine->current; }));
    // The first entry, GROOT_SD, is the one played on open.
    EXPECT_EQ(engine->current->url().toString(), "https://cdn.example.test/demo/2/720.m3u8");
    const PlayerViewModel* model = screen.viewModel();
    ASSERT_TRUE(model->currentMediaInfo());
    EXPECT_EQ(model->currentMediaInfo()->title, "Demo Series");
    ASSERT_EQ(model->getDefinitionList().size(), 2);
    // Definitions keep page order, so index 1 is the GROOT_FD entry.
    EXPECT_EQ(model->getDefinitionList()[1].label, "360P");
    ASSERT_TRUE(model->seasonList());
    ASSERT_EQ(model->seasonList()->size(), 2);
    // The page's "Season {{n}}" template with n = 1.
    EXPECT_EQ(model->seasonList()->at(0).seasonName, "Season 1");
    EXPECT_EQ(model->seasonList()->at(0).episodeList->size(), 2);
    // Season 2's page has not been fetched, so it has no episode list yet.
    EXPECT_FALSE(model->seasonList()->at(1).episodeList);

    // The last episode of season 1 goes on to season 2, on the site's page
    // the remembered page addresses.
    const auto next = model->getNextEpisodeInfo();
    ASSERT_TRUE(next);
    // Episode 2 is the last of episodeTotal 2, so the next episode is in season 2.
    EXPECT_EQ(next->seasonNo, 2);
    EXPECT_EQ(pages.constructUrl(*next->websiteParam), "https://www.zelturo.example.test/en/detail/drama/demo-s2");

    // Making the item ready with a 1500 s duration puts the definition switch on a playing item.
    engine->current->markReady(1500);
    screen.selectDefinition(model->getDefinitionList()[1]);
    // The switch replaces the item at once; no wait is needed before checking the new stream.
    EXPECT_EQ(engine->current->url().toString(), "https://cdn.example.test/demo/2/360.m3u8");
    screen.disappear();
}

namespace {

// The demo data set as the run command serves it: title pages over http that
// name the service's TLS listener as their site, so season and dubbing pages
// are fetched over https with the test certificate trusted by this process.
class DemoTitleTest : public ContentServiceTest {
protected:
    // Installs trust once for the whole suite and keeps the count; SetUp asserts it is 1, so every
    // test stops early if the certificate was not trusted.
    static void SetUpTestSuite() { trusted = TlsTrust::trustCertificatesFrom(testsupport::localTlsCertificate()); }

    void SetUp() override
    {
        ContentServiceTest::SetUp();
        ASSERT_EQ(trusted, 1);
        ASSERT_TRUE(service.startTls(testsupport::localTlsCertificate(), testsupport::localTlsKey()));
        tlsHost = QStringLiteral("127.0.0.1:%1").arg(service.tlsPort());
        ASSERT_TRUE(root.isValid());
        // Writes the demo pages into the temporary root, naming the http base for media and
        // tlsHost as the site. The routes file then maps paths onto these files.
        ASSERT_TRUE(testsupport::buildDemoSite(root.path(), service.baseUrl().toString(), tlsHost));
        service.setRoot(root.path());
        QString error;
        ASSERT_TRUE(service.loadRoutesFile(testsupport::demoDir() + "/routes.json", &error)) << error.toStdString();

        // Each new engine replaces the one `engine` points to, so tests see the most recent
        // engine.
        deps.engineFactory = [this] {
            auto e = std::make_unique<FakeMediaEngine>();
            engine = e.get();
            return e;
        };
        deps.clock = &clock;
        deps.pages = &pages;
        deps.subtitleFetcher = &subtitles;
        screen = std::make_unique<TitlePlayerScreenModel>(deps);
        screen->setRouter(&router);
    }

    // playerParamsForPage derives the params from the page address alone; the assertion stops a
    // test whose address it cannot read.
    void open(const QString& pagePath)
    {
        const auto params = playerParamsForPage(service.baseUrl().toString() + pagePath);
        ASSERT_TRUE(params);
        router.navigate(AppDestination::player(*params));
        screen->setPathIndex(0);
        screen->appear();
    }

    // Counts the items the current engine has created, or 0 before any engine exists; an episode
    // or dubbing switch adds a second item.
    int itemsCreated() const { return engine ? int(engine->created.size()) : 0; }
    // The current item becomes ready with `duration` s and plays `position` s.
    void readyAndAt(double duration, double position)
    {
        engine->current->markReady(duration);
        engine->time = position;
        // Advancing the manual clock by one update interval lets the player's periodic time update
        // read `position`.
        clock.advance(PlayerManager::kTimeUpdateInterval);
    }

    // Shared by all tests of the suite and set only in SetUpTestSuite.
    inline static int trusted = 0;
    QTemporaryDir root;
    QString tlsHost;
    // Declaration order matters: the repository comes before the page source that refers to it,
    // the clock before the fetcher, and the screen last so it is destroyed first.
    ZelturoRepository repository{QStringLiteral("en")};
    ZelturoPageSource pages{repository};
    ManualClock clock;
    SubtitleFetcher subtitles{&clock};
    QPointer<FakeMediaEngine> engine;
    TitlePlayerScreenModel::Dependencies deps;
    AppRouter router;
    std::unique_ptr<TitlePlayerScreenModel> screen;
};

}  // namespace

TEST_F(DemoTitleTest, TheLastEpisodeOfASeasonGoesOnThroughTheSitesHttpsSeasonPage)
{
    open("en/detail/drama/harbor-lights-s1/4");
    ASSERT_TRUE(testsupport::waitUntil([&] { return engine && engine->current; }));
    const QString base = service.baseUrl().toString();
    // Media comes from the plain http service even though the site pages name the TLS host.
    EXPECT_EQ(engine->current->url().toString(), base + "media/hls/index.m3u8");

    const PlayerViewModel* model = screen->viewModel();
    ASSERT_TRUE(model->currentMediaInfo());
    EXPECT_EQ(model->currentMediaInfo()->title, "Harbor Lights");
    // Opened by its address alone, the player takes the title from the page.
    EXPECT_EQ(screen->displayTitle(), "Harbor Lights  S1E4");
    QStringList definitions;
    for (const auto& d : model->getDefinitionList())
        definitions << d.label.value_or(QString());
    // Labels in page order; a missing label counts as an empty string.
    EXPECT_EQ(definitions, (QStringList{"720P", "540P", "360P"}));
    EXPECT_EQ(model->getDubbingList().size(), 2);
    EXPECT_EQ(model->getSubtitleList().size(), 2);
    ASSERT_TRUE(model->seasonList());
    ASSERT_EQ(model->seasonList()->size(), 2);
    EXPECT_FALSE(model->seasonList()->at(1).episodeList);

    // The season page is addressed on the site the page names: https.
    ASSERT_EQ(pages.constructUrl("harbor-lights-s2"), "https://" + tlsHost + "/en/detail/drama/harbor-lights-s2");

    // At 10 s of a 10 s item, finishing it moves on to the next episode.
    readyAndAt(10.0, 10.0);
    engine->finishItem(engine->current);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return itemsCreated() == 2 && engine->current == engine->created.last(); }));
    EXPECT_EQ(model->seasonNo(), 2);
    EXPECT_EQ(model->currentEpisodeIndex(), 1);
    const auto sent = service.requestsTo("/en/detail/drama/harbor-lights-s2/1");
    // Exactly one load of season 2's episode 1, and its Host header proves it went to the TLS
    // listener.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().header("Host"), tlsHost.toUtf8());
    ASSERT_TRUE(model->seasonList());
    ASSERT_TRUE(model->seasonList()->at(1).episodeList);
    // Loading the season 2 page fills that season's episode list with its three episodes.
    EXPECT_EQ(model->seasonList()->at(1).episodeList->size(), 3);

    // Leaving saves where the new episode stands.
    readyAndAt(10.0, 4.0);
    screen->disappear();
    const auto record = UserDefaultsStorage::getLatestPlaybackRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->seasonIndex, 2);
    EXPECT_EQ(record->episodeIndex, 1);
    // 4 s is stored as 4000 ms.
    EXPECT_EQ(record->currentPosition, 4000);
    // The record keeps the season 1 address the player was opened with, not the season 2 page.
    EXPECT_EQ(record->webUrl, base + "en/detail/drama/harbor-lights-s1");
}

TEST_F(DemoTitleTest, AnotherDubbingPlaysFromItsHttpsPageAtTheSamePosition)
{
    open("en/detail/drama/harbor-lights-s1/2");
    ASSERT_TRUE(testsupport::waitUntil([&] { return engine && engine->current; }));
    readyAndAt(10.0, 6.5);
    DubbingBean spanish;
    // If no "es" dubbing is listed, `spanish` stays default and the assertion below stops the
    // test.
    for (const auto& d : screen->viewModel()->getDubbingList()) {
        if (d.langCode == u"es")
            spanish = d;
    }
    ASSERT_EQ(spanish.langCode, "es");
    screen->selectAudioTrack(spanish);
    ASSERT_TRUE(testsupport::waitUntil([&] { return itemsCreated() == 2; }));
    // The same episode, 2, is loaded from the Spanish dubbing's own page.
    EXPECT_EQ(service.requestsTo("/en/detail/drama/harbor-lights-s1-es/2").size(), 1);
    EXPECT_EQ(screen->viewModel()->currentMediaInfo()->dubbing, "es");
    // The new item reports 0 s, yet the player seeks it to the 6.5 s reached before the switch.
    readyAndAt(10.0, 0.0);
    ASSERT_FALSE(engine->seeks.isEmpty());
    EXPECT_DOUBLE_EQ(engine->seeks.last().seconds, 6.5);
    screen->disappear();
}

// The demo series opened at its first season's page, with a record of the
// second season: that season's https page plays the stored episode at its
// place; an episode or a season the series does not have starts the first
// season's episode from the start.
TEST_F(DemoTitleTest, ARecordOfTheSecondSeasonResumesOnItsHttpsPage)
{
    const QString base = service.baseUrl().toString();
    struct Case {
        std::int64_t season;
        std::int64_t episode;
        bool resumed;
        // `resumed` says whether the stored episode plays; `openedPageLoads` is how often the
        // opened page is requested.
        int openedPageLoads;  // loaded again when the stored episode's page lets it down
    };
    // S2E2 exists and resumes. Season 2 has three episodes, so S2E5's page fails and the opened
    // page is loaded a second time. The series has no season 3, so S3E1 needs no season page.
    const Case cases[] = {{2, 2, true, 1}, {2, 5, false, 2}, {3, 1, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "S" << c.season << "E" << c.episode);
        // A new screen: it knows none of the seasons yet.
        screen = std::make_unique<TitlePlayerScreenModel>(deps);
        screen->setRouter(&router);
        // Clears the request log so the counts below are per case.
        service.clearRequests();
        PlaybackRecord stored;
        stored.webUrl = base + "en/detail/drama/harbor-lights-s1";
        stored.videoType = "tv";
        stored.seasonIndex = c.season;
        stored.episodeIndex = c.episode;
        // 65 000 ms of 70 000 ms: a resumed episode seeks to 65 s.
        stored.currentPosition = 65'000;
        stored.totalDuration = 70'000;
        // The record is saved before open so the new screen finds it.
        UserDefaultsStorage::savePlaybackRecord(stored);

        open("en/detail/drama/harbor-lights-s1/1");
        ASSERT_TRUE(testsupport::waitUntil([&] { return engine && engine->current; }));
        const QString seasonPage = QStringLiteral("/en/detail/drama/harbor-lights-s%1/%2").arg(c.season).arg(c.episode);
        EXPECT_EQ(service.requestsTo("/en/detail/drama/harbor-lights-s1/1").size(), c.openedPageLoads);
        if (c.season == 2) {
            const auto sent = service.requestsTo(seasonPage);
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent.first().header("Host"), tlsHost.toUtf8());
        }
        EXPECT_EQ(screen->displayTitle(), c.resumed ? "Harbor Lights  S2E2" : "Harbor Lights  S1E1");
        EXPECT_EQ(engine->current->url().toString(), base + "media/hls/index.m3u8");
        // A 600 s length leaves room for the 65 s resume point.
        readyAndAt(600.0, 0.0);
        // No seek at all counts as starting at 0.
        const double seek = engine->seeks.isEmpty() ? 0 : engine->seeks.last().seconds;
        EXPECT_EQ(seek, c.resumed ? 65 : 0);
        screen->disappear();
    }
}

/*
 * Drives the title player screen end to end through the TitleScreenTest fixture and checks which
 * pages are fetched, what plays, where it seeks and what playback record is stored. Most cases
 * call fresh(), register pages (some answering only after a delay on the fixture's clock), open
 * the screen, and then report the engine ready with readyAndAt(length, position) in seconds.
 * endItem() and cutItem() then finish or break the stream. Records are read back from
 * UserDefaultsStorage in milliseconds to check resuming, finished marks and leaving. Later tests
 * cover track choices, late or outdated loads, season browsing, errors, timers and sleep
 * prevention.
 */
#include "TitlePlayerTestSupport.h"

#include "Core/Playback/SubtitleRenderer.h"

using namespace titleplayer_test;

namespace {

const QString kShow = QStringLiteral("https://z.test/show-s1");

// Builds a page for one season: its websiteParam is show-s<season>, it lists season 1 and, when
// asked, season 2, and currentEpisode names the episode it serves.
SeriesPage showSeason(int season, QList<int> episodes, int current, bool withSeason2)
{
    SeriesPage p;
    p.websiteParam = QStringLiteral("show-s%1").arg(season);
    p.season = season;
    p.episodes = std::move(episodes);
    p.currentEpisode = current;
    p.seasons = {{1, "show-s1"}};
    if (withSeason2)
        p.seasons.append({2, "show-s2"});
    return p;
}

}  // namespace

TEST_F(TitleScreenTest, ResumesOnlyARecordOfThisPageThatIsNotFinished)
{
    struct Case {
        const char* name;
        std::optional<PlaybackRecord> stored;
        QString type;
        double seek;  // 0: no seek
        int episode;
        QString fetched;
    };
    // The expected seek is in seconds and records are in milliseconds, so 90'000 ms resumes at 90.
    // A film fetches the bare page and stays on episode 1 while still seeking. A record at 0, at
    // its stated end, of another page or of an unlisted season starts episode 1 from 0.
    const Case cases[] = {
        {"nothing stored", std::nullopt, "tv", 0, 1, kShow + "/1"},
        {"same page, series", record(kShow, 90'000, 3'600'000, 1, 2), "tv", 90, 2, kShow + "/2"},
        {"same page, film: position only", record(kShow, 90'000, 3'600'000, 1, 2), "movie", 90, 1, kShow},
        {"other page", record(kShow + "x", 90'000, 3'600'000, 1, 2), "tv", 0, 1, kShow + "/1"},
        {"at 0", record(kShow, 0, 3'600'000, 1, 2), "tv", 0, 1, kShow + "/1"},
        {"at the end", record(kShow, 3'600'000, 3'600'000, 1, 2), "tv", 0, 1, kShow + "/1"},
        {"a season the title does not list", record(kShow, 90'000, 3'600'000, 2, 2), "tv", 0, 1, kShow + "/1"},
        // The item is shorter than the record says (3600 s): resumed
        // anywhere within the length the engine reports, else from the start.
        {"near 2^63", record(kShow, 9'223'372'036'854'775'000, 9'223'372'036'854'775'807, 1, 2), "tv", 0, 2,
         kShow + "/2"},
        {"past the item's end", record(kShow, 4'000'000, 7'200'000, 1, 2), "tv", 0, 2, kShow + "/2"},
        {"in the item's last seconds", record(kShow, 3'597'000, 7'200'000, 1, 2), "tv", 3597, 2, kShow + "/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.stored)
            UserDefaultsStorage::savePlaybackRecord(*c.stored);
        // Pages for episodes 1 and 2 plus the bare page serve both the series and the film cases.
        for (int e = 1; e <= 2; ++e)
            pages.add(kShow + "/" + QString::number(e), showSeason(1, {1, 2, 3}, e, false));
        pages.add(kShow, showSeason(1, {1, 2, 3}, 1, false));
        PlayerParams params = series();
        params.videoType = c.type;
        open(params);
        EXPECT_EQ(pages.fetched.last(), c.fetched);
        // With the engine reporting 3600 s, a record at 4000 s keeps episode 2 but does not seek,
        // while one at 3597 s seeks to 3597.
        readyAndAt(3600, 0);
        EXPECT_EQ(lastSeek(), c.seek);
        EXPECT_EQ(screen->viewModel()->currentEpisodeIndex(), c.episode);
    }
}

TEST_F(TitleScreenTest, EndOfItem)
{
    struct Case {
        const char* name;
        PlayerParams params;
        QList<int> episodes;
        bool withSeason2;
        QString nextFetch;  // empty: nothing more loaded
        std::int64_t season, episode;
        bool finishedMark;
    };
    PlayerParams atThree = series();
    atThree.episodeIndex = 3;
    PlayerParams other = series();
    other.videoType = "variety";
    PlayerParams shorts = other;
    shorts.isShortsType = true;
    shorts.episodeIndex = 3;
    // The next episode comes from the same season's page; after episode 3 of 3 the first page of
    // season 2 is fetched when season 2 is listed, and otherwise nothing loads and the record is
    // marked finished. The variety type does not advance and is not marked, while a short video at
    // its last episode is marked.
    const Case cases[] = {
        {"next episode", series(), {1, 2, 3}, false, "https://z.test/show-s1/2", 1, 2, false},
        {"next season", atThree, {1, 2, 3}, true, "https://z.test/show-s2/1", 2, 1, false},
        {"last episode", atThree, {1, 2, 3}, false, "", 1, 3, true},
        {"automatic next off", other, {1, 2, 3}, false, "", 1, 1, false},
        {"short video without seasons", shorts, {1, 2, 3}, false, "", 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const QString first = c.params.videoType == "tv" ? kShow + "/" + QString::number(c.params.episodeIndex) : kShow;
        pages.add(first, showSeason(1, c.episodes, int(c.params.episodeIndex), c.withSeason2));
        pages.add("https://z.test/show-s1/2", showSeason(1, c.episodes, 2, c.withSeason2));
        pages.add("https://z.test/show-s2/1", showSeason(2, {1, 2}, 1, true));
        // An unrelated record first: marking finished touches only this title's.
        UserDefaultsStorage::savePlaybackRecord(record("https://z.test/other", 10'000, 20'000));
        open(c.params);
        readyAndAt(1200, 100);
        // Stores this title's record at 100 s before the end arrives.
        screen->savePlaybackRecord();
        pages.fetched.clear();
        // Puts the engine at 1199.8 s and lets one time update pass, so the screen's position is
        // just short of the 1200 s length when the end comes.
        engine()->time = 1199.8;
        clock.advance(PlayerManager::kTimeUpdateInterval);
        endItem();
        EXPECT_EQ(pages.fetched.value(0), c.nextFetch);
        EXPECT_EQ(screen->viewModel()->seasonNo(), c.season);
        EXPECT_EQ(screen->viewModel()->currentEpisodeIndex(), c.episode);
        const auto stored = UserDefaultsStorage::getLatestPlaybackRecord();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->currentPosition == stored->totalDuration, c.finishedMark);
        if (!c.nextFetch.isEmpty()) {
            EXPECT_TRUE(playingUrl().contains(c.nextFetch.mid(15)));  // the new page's stream
        }
        // Leaving after the end keeps the title finished.
        screen->disappear();
        const auto left = UserDefaultsStorage::getLatestPlaybackRecord();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->webUrl, kShow);
        // A next item not ready yet has no times of its own: the last saved
        // record stays.
        EXPECT_EQ(left->episodeIndex, c.nextFetch.isEmpty() ? c.episode : c.params.episodeIndex);
        // With nothing more loaded, leaving stores the position equal to the length, so even the
        // automatic next off case, not marked at the end itself, ends up finished.
        EXPECT_EQ(left->currentPosition == left->totalDuration, c.finishedMark || c.nextFetch.isEmpty());
    }
}

TEST_F(TitleScreenTest, AFinishedMarkLeavesAnotherTitlesRecord)
{
    pages.add(kShow + "/3", showSeason(1, {1, 2, 3}, 3, false));
    const PlaybackRecord other = record("https://z.test/other", 10'000, 20'000);
    UserDefaultsStorage::savePlaybackRecord(other);
    PlayerParams p = series();
    p.episodeIndex = 3;
    open(p);
    readyAndAt(1200, 100);
    endItem();
    // Ending this title's last episode without an earlier save leaves the other title's record as
    // the latest one.
    EXPECT_EQ(UserDefaultsStorage::getLatestPlaybackRecord(), other);
}

TEST_F(TitleScreenTest, FilmEndShowsRecommendations)
{
    struct Case {
        const char* name;
        QString imdbId;
        QList<MoreLikeItem> answer;
        bool fails;
        bool answerBeforeEnd;
        bool overlay;
    };
    // The answer comes 1000 ms after the request, and answerBeforeEnd advances the clock first so
    // that it has already arrived at the end. The overlay shows only for a non-empty answer to a
    // non-empty id, and without an id nothing is requested.
    const Case cases[] = {
        {"already loaded", "tt1", {item("A")}, false, true, true},
        {"arriving after the end", "tt1", {item("A")}, false, false, true},
        {"empty answer", "tt1", {}, false, false, false},
        {"failed answer", "tt1", {}, true, false, false},
        {"no IMDb id", "", {item("A")}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        pages.add("https://z.test/film", showSeason(1, {1}, 1, false));
        recommendations.answers.insert("tt1", c.answer);
        if (c.fails)
            recommendations.failing.insert("tt1");
        recommendations.delay = 1000ms;
        open(film(c.imdbId));
        readyAndAt(600, 10);
        if (c.answerBeforeEnd)
            clock.advance(1000ms);
        endItem();
        // Before the second advance only an answer already received can show the overlay.
        EXPECT_EQ(screen->showMoreLikeView(), c.answerBeforeEnd && c.overlay);
        clock.advance(1000ms);
        EXPECT_EQ(screen->showMoreLikeView(), c.overlay);
        if (c.overlay) {
            EXPECT_EQ(engine()->calls.last(), "pause");
        }
        EXPECT_EQ(recommendations.requested.isEmpty(), c.imdbId.isEmpty());
    }
}

TEST_F(TitleScreenTest, FilmEndWithRecommendationsLoadedShowsOverlayAtOnce)
{
    pages.add("https://z.test/film", showSeason(1, {1}, 1, false));
    recommendations.answers.insert("tt1", {item("A")});
    open(film());
    readyAndAt(600, 10);
    ASSERT_TRUE(screen->viewModel()->moreLikeResultState().isSuccess());
    endItem();
    EXPECT_TRUE(screen->showMoreLikeView());
    EXPECT_FALSE(engine()->playing);

    // Choosing a recommendation hides the overlay and pushes a search for its title that skips
    // history, leaving the router two deep.
    screen->openRecommendation(item("Other"));
    EXPECT_FALSE(screen->showMoreLikeView());
    ASSERT_EQ(router.depth(), 2);
    SearchResultParams expected;
    expected.keyword = "Other";
    expected.skipHistory = true;
    ASSERT_TRUE(router.path().last().searchResultParams());
    EXPECT_EQ(*router.path().last().searchResultParams(), expected);
}

TEST_F(TitleScreenTest, ResolutionIsKeptAcrossEpisodes)
{
    pages.add(kShow + "/1", showSeason(1, {1, 2}, 1, false));
    pages.add(kShow + "/2", showSeason(1, {1, 2}, 2, false));
    open(series());
    readyAndAt(1200, 300);
    const auto defs = screen->viewModel()->getDefinitionList();
    ASSERT_EQ(defs.size(), 2);
    // Choosing the definition already selected creates no new item; choosing the other one plays
    // the 540 stream and seeks back to the 300 s reached.
    screen->selectDefinition(defs[0]);  // already selected
    EXPECT_EQ(itemsCreated(), 1);
    screen->selectDefinition(defs[1]);
    EXPECT_EQ(playingUrl(), showSeason(1, {}, 1, false).streamUrl("540"));
    EXPECT_EQ(screen->viewModel()->currentMediaInfo()->definition, "540P");
    readyAndAt(1200, 300);
    EXPECT_EQ(lastSeek(), 300);

    // The next episode also plays at 540 and marks it selected in its own list.
    endItem();
    EXPECT_EQ(playingUrl(), showSeason(1, {}, 2, false).streamUrl("540"));
    EXPECT_EQ(screen->viewModel()->currentMediaInfo()->definition, "540P");
    EXPECT_TRUE(screen->viewModel()->getDefinitionList()[1].isSelected);
}

TEST_F(TitleScreenTest, DubbingKeepsThePositionAndEpisodeStartsAtZero)
{
    pages.add(kShow + "/1", showSeason(1, {1, 2}, 1, false));
    SeriesPage spanish = showSeason(1, {1, 2}, 1, false);
    spanish.websiteParam = "show-s1-es";
    pages.add("https://z.test/show-s1-es/1", spanish);
    pages.add("https://z.test/show-s1/2", showSeason(1, {1, 2}, 2, false));
    pages.dubbingPages.insert("es", "show-s1-es");
    open(series());
    readyAndAt(1200, 321);

    const auto dubs = screen->viewModel()->getDubbingList();
    ASSERT_EQ(dubs.size(), 2);
    // A dubbing switch plays the Spanish page and seeks to the 321 s reached before it; the engine
    // then stands at 5 s, which the episode switch below saves as 5000 ms.
    screen->selectAudioTrack(dubs[1]);
    EXPECT_EQ(playingUrl(), spanish.streamUrl("720"));
    readyAndAt(1200, 5);
    EXPECT_EQ(lastSeek(), 321);

    // An episode switch saves the one being left and starts the next at 0.
    UserDefaultsStorage::savePlaybackRecord(record("https://z.test/other", 1, 2));
    // The switch saves episode 1 at 5000 ms, and episode 2 then reports ready without any new
    // seek.
    screen->selectEpisode(EpisodeItem{2, {}, {}, {}});
    const auto saved = UserDefaultsStorage::getLatestPlaybackRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->episodeIndex, 1);
    EXPECT_EQ(saved->currentPosition, 5000);
    EXPECT_EQ(pages.fetched.last(), "https://z.test/show-s1/2");
    const int seeksBefore = engine()->seeks.size();
    readyAndAt(1200, 0);
    EXPECT_EQ(engine()->seeks.size(), seeksBefore);
}

TEST_F(TitleScreenTest, SubtitleChoiceCarriesOverAndOffForgetsIt)
{
    for (int e = 1; e <= 3; ++e)
        pages.add(kShow + "/" + QString::number(e), showSeason(1, {1, 2, 3}, e, false));
    open(series());
    SubtitleRenderer* subs = screen->subtitleRenderer();
    // The chosen language carries into the next episode; choosing none clears the saved code, so
    // the episode after that falls back to the page's en.
    EXPECT_EQ(subs->activeLangCode(), "en");  // the page's locale

    const auto tracks = screen->viewModel()->getSubtitleList();
    ASSERT_EQ(tracks.size(), 2);
    screen->selectSubtitle(tracks[1]);
    EXPECT_EQ(subs->activeLangCode(), "es");
    readyAndAt(100, 1);
    endItem();
    EXPECT_EQ(pages.fetched.last(), kShow + "/2");
    EXPECT_EQ(subs->activeLangCode(), "es");

    screen->selectSubtitle(std::nullopt);
    EXPECT_FALSE(subs->activeLangCode());
    EXPECT_FALSE(screen->viewModel()->savedSubtitleLangCode());
    readyAndAt(100, 1);
    endItem();
    EXPECT_EQ(subs->activeLangCode(), "en");
}

TEST_F(TitleScreenTest, ARecordOnlyWhenTheLengthIsKnown)
{
    pages.add(kShow + "/1", showSeason(1, {1}, 1, false));
    open(series());
    screen->disappear();  // nothing has played
    EXPECT_FALSE(UserDefaultsStorage::getLatestPlaybackRecord());

    screen->appear();
    settle();
    readyAndAt(0, 10);  // a live stream: no length
    screen->disappear();
    EXPECT_FALSE(UserDefaultsStorage::getLatestPlaybackRecord());

    screen->appear();
    settle();
    // 1800.5 s and 62.0009 s become 1'800'500 and 62'000 ms; before this, a length of 0 counted as
    // unknown and stored nothing.
    readyAndAt(1800.5, 62.0009);
    screen->disappear();
    const auto stored = UserDefaultsStorage::getLatestPlaybackRecord();
    ASSERT_TRUE(stored);
    PlaybackRecord expected = record(kShow, 62'000, 1'800'500);
    expected.mediaSource = "zelturo";
    expected.videoTitle = "Show";
    expected.videoUrl = showSeason(1, {}, 1, false).streamUrl("720");
    expected.timestamp = clock.nowMs();
    EXPECT_EQ(*stored, expected);
}

TEST(TitlePlayerRecord, MillisecondsOfEngineTimes)
{
    // Seconds are scaled by 1000 with the fraction dropped, so 62.0009 gives 62'000 and not
    // 62'001, and -0.0009 gives 0. NaN, infinities and values beyond the int64 range in
    // milliseconds give nullopt: 9.2e15 s is 9.2e18 ms and fits, but 9.3e15 s is 9.3e18 ms and
    // does not.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        std::optional<std::int64_t> ms;
    } cases[] = {
        {1.5, 1500},
        {62.0009, 62'000},
        {-0.0009, 0},
        {0, 0},
        {std::nan(""), std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {1e300, std::nullopt},
        {9.3e15, std::nullopt},
        {9.2e15, 9'200'000'000'000'000'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitlePlayerScreenModel::toMilliseconds(c.seconds), c.ms) << c.seconds;
}

TEST_F(TitleScreenTest, ALoadEndingAfterTheScreenLeftPlaysNothing)
{
    // Episode 1's page answers after 1000 ms; the screen leaves first, and the late page creates
    // no item and sets no media info.
    pages.add(kShow + "/1", showSeason(1, {1}, 1, false), 1000ms);
    open(series());
    EXPECT_EQ(itemsCreated(), 0);
    screen->disappear();
    clock.advance(1000ms);
    EXPECT_EQ(itemsCreated(), 0);
    EXPECT_FALSE(screen->viewModel()->currentMediaInfo());
}

TEST_F(TitleScreenTest, TheNewestSelectionWins)
{
    SeriesPage page = showSeason(1, {1, 2, 3}, 1, false);
    pages.add(kShow + "/1", page);
    open(series());
    // Episode 2 takes 2000 ms and episode 3 takes 500 ms, so the older request answers last; only
    // episode 3 plays, making two items with the first.
    pages.add(kShow + "/2", showSeason(1, {1, 2, 3}, 2, false), 2000ms);
    pages.add(kShow + "/3", showSeason(1, {1, 2, 3}, 3, false), 500ms);
    screen->selectEpisode(EpisodeItem{2, {}, {}, {}});
    screen->selectEpisode(EpisodeItem{3, {}, {}, {}});
    clock.advance(2000ms);
    EXPECT_EQ(playingUrl(), showSeason(1, {}, 3, false).streamUrl("720"));
    EXPECT_EQ(itemsCreated(), 2);
    EXPECT_EQ(screen->viewModel()->currentMediaInfo()->mediaUrl, showSeason(1, {}, 3, false).streamUrl("720"));
    EXPECT_EQ(screen->viewModel()->currentEpisodeIndex(), 3);
}

TEST_F(TitleScreenTest, SeasonBrowsing)
{
    pages.add(kShow + "/1", showSeason(1, {1, 2}, 1, true));
    pages.add("https://z.test/show-s2", showSeason(2, {1, 2, 3, 4}, 1, true), 1000ms);
    open(series());
    const auto seasons = *screen->viewModel()->seasonList();
    ASSERT_EQ(seasons.size(), 2);

    // Season 1 already has its episodes, so choosing it only switches the browsed season; season 2
    // loads its page for 1000 ms and gains 4 episodes without touching playback.
    screen->selectSeason(seasons[0]);  // known episodes: only browsed
    EXPECT_FALSE(screen->isSeasonLoading());
    screen->selectSeason(seasons[1]);
    EXPECT_EQ(screen->viewModel()->browsingSeasonNo(), 2);
    EXPECT_TRUE(screen->isSeasonLoading());
    clock.advance(1000ms);
    EXPECT_FALSE(screen->isSeasonLoading());
    EXPECT_EQ(screen->viewModel()->seasonList()->at(1).episodeList->size(), 4);
    EXPECT_EQ(screen->viewModel()->seasonNo(), 1);  // playback unaffected
    EXPECT_EQ(itemsCreated(), 1);

    // A failing season page ends the loading state too.
    SeasonBean missing;
    missing.seasonIndex = 3;
    missing.websiteParam = "gone";
    screen->selectSeason(missing);
    settle();
    EXPECT_FALSE(screen->isSeasonLoading());

    // An episode of the browsed season plays from that season's page.
    screen->selectSeason(screen->viewModel()->seasonList()->at(1));
    // Choosing episode 4 of the browsed season switches the playing season at once and fetches
    // show-s2/4.
    screen->selectEpisode(EpisodeItem{4, {}, {}, {}});
    EXPECT_EQ(screen->viewModel()->seasonNo(), 2);
    clock.advance(1000ms);
    EXPECT_EQ(pages.fetched.last(), "https://z.test/show-s2/4");
}

TEST_F(TitleScreenTest, OnlyTheNewestSeasonLoadEndsTheLoadingState)
{
    pages.add(kShow + "/1", showSeason(1, {1}, 1, true));
    pages.add("https://z.test/slow", showSeason(2, {1}, 1, true), 2000ms);
    pages.add("https://z.test/fast", showSeason(3, {1}, 1, true), 100ms);
    open(series());
    SeasonBean slow, fast;
    slow.seasonIndex = 2;
    slow.websiteParam = "slow";
    fast.seasonIndex = 3;
    fast.websiteParam = "fast";
    // fast answers at 100 ms, but slow was chosen last, so loading lasts until slow's page arrives
    // at 2000 ms.
    screen->selectSeason(fast);
    screen->selectSeason(slow);
    clock.advance(100ms);
    EXPECT_TRUE(screen->isSeasonLoading());
    clock.advance(1900ms);
    EXPECT_FALSE(screen->isSeasonLoading());
}

TEST_F(TitleScreenTest, RetryReloadsAtThePosition)
{
    pages.add(kShow + "/1", showSeason(1, {1}, 1, false));
    open(series());
    readyAndAt(600, 42);
    // Retry clears the error, fetches the page a second time and seeks back to 42 s.
    screen->playerManager()->setPlayerError(QStringLiteral("boom"));
    screen->retry();
    EXPECT_FALSE(screen->playerManager()->playerError());
    EXPECT_EQ(pages.fetched.size(), 2);
    readyAndAt(600, 0);
    EXPECT_EQ(lastSeek(), 42);
}

TEST_F(TitleScreenTest, FirstFrameOpensTheEpisodePanelOnceAndHidesControlsAfterFiveSeconds)
{
    pages.add(kShow + "/1", showSeason(1, {1, 2}, 1, false));
    pages.add(kShow + "/2", showSeason(1, {1, 2}, 2, false));
    PlayerParams p = series();
    p.openEpisodePanelOnStart = true;
    open(p);
    readyAndAt(100, 0);
    EXPECT_TRUE(screen->showEpisodePanel());
    // The panel opened on the first frame; closing it here lets the test check below that the next
    // episode's first frame does not reopen it.
    screen->setShowEpisodePanel(false);

    clock.advance(4000ms);
    EXPECT_TRUE(screen->controls()->showControls());
    // The controls still show 4000 ms after the first frame; after the reset they hide exactly
    // 5000 ms later.
    screen->controls()->resetAutoHideTimer();  // restarted: 5 s from now
    clock.advance(4999ms);
    EXPECT_TRUE(screen->controls()->showControls());
    clock.advance(1ms);
    EXPECT_FALSE(screen->controls()->showControls());

    screen->controls()->setShowControls(true);
    endItem();
    readyAndAt(100, 0);  // the next episode's first frame
    EXPECT_FALSE(screen->showEpisodePanel());
    screen->disappear();  // cancels the pending hide
    clock.advance(10s);
    EXPECT_TRUE(screen->controls()->showControls());
}

TEST_F(TitleScreenTest, SleepPreventionIsEndedBeforeItIsReplaced)
{
    pages.add(kShow + "/1", showSeason(1, {1}, 1, false));
    open(series());
    // One prevention, with the reason Video playback, while the screen is shown; appearing again
    // keeps it at one, and leaving or destroying the screen ends it.
    EXPECT_EQ(sleep.active.size(), 1);
    EXPECT_EQ(sleep.reasons, QStringList{"Video playback"});
    screen->appear();  // shown again without having left
    EXPECT_EQ(sleep.active.size(), 1);
    screen->disappear();
    EXPECT_TRUE(sleep.active.isEmpty());
    screen->appear();
    EXPECT_EQ(sleep.active.size(), 1);
    screen.reset();
    EXPECT_TRUE(sleep.active.isEmpty());
}

// After the end the item may be played again or sought in: leaving then
// keeps the place reached, not the finished mark; left at its end, it stays
// finished.
TEST_F(TitleScreenTest, PlayingAgainAfterTheEndKeepsThePlace)
{
    struct Case {
        const char* name;
        std::function<void()> after;  // what the user does after the end
        double reached;  // where the engine then stands
        bool finished;
    };
    const Case cases[] = {
        {"left at the end", [] {}, 599.9, true},
        {"play button", [&] { screen->controls()->togglePlayPause(); }, 3, false},
        {"Space", [&] { screen->handleKey(Qt::Key_Space); }, 3, false},
        {"skipped back", [&] { screen->handleKey(Qt::Key_Left); }, 590, false},
        {"the bar",
         [&] {
             screen->controls()->scrub(1, 4);
             screen->controls()->endScrub();
         },
         150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        pages.add("https://z.test/film", showSeason(1, {1}, 1, false));
        open(film(QString()));
        readyAndAt(600, 10);
        endItem();
        c.after();
        engine()->time = c.reached;
        clock.advance(PlayerManager::kTimeUpdateInterval);
        screen->disappear();
        const auto stored = UserDefaultsStorage::getLatestPlaybackRecord();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->totalDuration, 600'000);
        EXPECT_EQ(stored->currentPosition, c.finished ? 600'000 : std::int64_t(c.reached * 1000));
    }
}

// A stream cut off mid-play is a failure, not an end: the error shows, no
// next episode starts, nothing is marked finished, leaving keeps the place,
// and the retry (or play, or opening the title again) goes on from it.
TEST_F(TitleScreenTest, AStreamCutOffMidPlayFailsAndKeepsThePlace)
{
    // Each way of resuming runs on a fresh screen.
    const std::function<void()> resumes[] = {
        [&] { screen->retry(); },
        [&] { screen->controls()->togglePlayPause(); },
        [&] {
            screen->disappear();
            screen->appear();
            settle();
        },
    };
    for (const auto& resume : resumes) {
        fresh();
        pages.add(kShow + "/1", showSeason(1, {1, 2}, 1, false));
        pages.add(kShow + "/2", showSeason(1, {1, 2}, 2, false));
        open(series());
        readyAndAt(150, 18.5);
        screen->savePlaybackRecord();
        // The cut at 19 s shows an error instead of ending, so only episode 1 was fetched and the
        // record keeps 18'500 ms; saving again stores 19'000 ms of 150'000.
        cutItem(19);
        EXPECT_TRUE(screen->hasError());
        EXPECT_EQ(screen->errorText(), "stream ended early");
        EXPECT_EQ(screen->playerManager()->failureKey(), "The stream ended unexpectedly.");
        EXPECT_EQ(pages.fetched, QStringList{kShow + "/1"}) << "no next episode";
        EXPECT_EQ(screen->viewModel()->currentEpisodeIndex(), 1);
        const auto stored = UserDefaultsStorage::getLatestPlaybackRecord();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->currentPosition, 18'500) << "not marked finished";
        screen->savePlaybackRecord();
        const auto left = UserDefaultsStorage::getLatestPlaybackRecord();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->currentPosition, 19'000);
        EXPECT_EQ(left->totalDuration, 150'000);

        resume();
        EXPECT_FALSE(screen->hasError());
        EXPECT_EQ(pages.fetched.last(), kShow + "/1");
        // Resuming fetches episode 1 again and seeks back to 19 s.
        readyAndAt(150, 0);
        EXPECT_EQ(lastSeek(), 19);
    }
}

// An episode that states more than it holds, read whole, ends where it
// ends: no failure, and the next episode follows.
TEST_F(TitleScreenTest, AnEpisodeReadWholeShortOfItsStatedLengthEndsAndTheNextFollows)
{
    pages.add(kShow + "/1", showSeason(1, {1, 2}, 1, false));
    pages.add(kShow + "/2", showSeason(1, {1, 2}, 2, false));
    open(series());
    readyAndAt(150, 118.5);
    pages.fetched.clear();
    // The engine finishes at 130 s of a stated 150 s; this counts as an end, so episode 2 is
    // fetched and no error shows.
    engine()->time = 130;
    engine()->finishItem(currentItem());
    settle();
    EXPECT_FALSE(screen->hasError());
    EXPECT_EQ(pages.fetched.value(0), kShow + "/2");
    EXPECT_EQ(screen->viewModel()->currentEpisodeIndex(), 2);
}

// A stored episode plays only when its season lists it; any other number
// (damaged, foreign or far out of range) starts the screen as if nothing
// were stored.
TEST_F(TitleScreenTest, AStoredEpisodeTheSeasonDoesNotListIsNotResumed)
{
    struct Case {
        std::int64_t episode;
        bool pageServed;  // the site answers a page for that number
        bool resumed;
    };
    // Only episode 2 is listed and resumed; 999 and 0 are not listed whether or not a page answers
    // them, and negatives and the int64 limits are never resumed.
    const Case cases[] = {
        {2, true, true},
        {999, false, false},
        {999, true, false},
        {-3, false, false},
        {0, false, false},
        {0, true, false},
        {9'223'372'036'854'775'807, false, false},
        {-9'223'372'036'854'775'807 - 1, false, false},
    };
    for (const Case& c : cases) {
        // Each case runs twice: once on a fresh screen, and once after the screen has shown the
        // title and left.
        for (const bool seasonsKnown : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.episode << (c.pageServed ? " served" : "") << (seasonsKnown ? ", seasons known" : ""));
            fresh();
            const QString stored = kShow + "/" + QString::number(c.episode);
            pages.add(kShow + "/1", showSeason(1, {1, 2, 3}, 1, false));
            pages.add(kShow + "/2", showSeason(1, {1, 2, 3}, 2, false));
            // Episode 2 already has its own page; any other served number answers with episode 1's
            // page.
            if (c.pageServed && c.episode != 2)
                pages.add(stored, showSeason(1, {1, 2, 3}, 1, false));
            if (seasonsKnown) {
                // Shown before: the screen knows the season's episodes.
                open(series());
                screen->disappear();
                pages.fetched.clear();
            }
            UserDefaultsStorage::savePlaybackRecord(record(kShow, 90'000, 3'600'000, 1, c.episode));
            if (seasonsKnown) {
                screen->appear();
                settle();
            } else {
                open(series());
            }
            const std::int64_t episode = c.resumed ? c.episode : 1;
            EXPECT_EQ(pages.fetched.last(), kShow + "/" + QString::number(episode));
            // The fetch count is checked only when the season is known or the episode resumes;
            // otherwise only the last fetch is checked.
            if (seasonsKnown || c.resumed) {
                EXPECT_EQ(pages.fetched.size(), 1) << pages.fetched.join(' ').toStdString();
            }
            EXPECT_EQ(screen->viewModel()->currentEpisodeIndex(), episode);
            EXPECT_EQ(screen->displayTitle(), QStringLiteral("Show  S1E%1").arg(episode));
            readyAndAt(3600, 0);
            EXPECT_EQ(lastSeek(), c.resumed ? 90 : 0);
            EXPECT_EQ(playingUrl(), showSeason(1, {}, int(episode), false).streamUrl("720"));
        }
    }
}

// A record of another season than the page the title was opened for (which
// the record names) resumes on that season's page, reached from the seasons
// the opened page lists, as the episode panel reaches it. A season or an
// episode the title no longer lists starts the page's own episode from 0.
TEST_F(TitleScreenTest, ARecordOfAnotherSeasonResumesOnThatSeasonsPage)
{
    // The address of season 2's page, built from kSite and show-s2.
    const QString season2 = QString::fromLatin1(kSite) + "show-s2";
    struct Case {
        const char* name;
        std::int64_t season;
        std::int64_t episode;
        bool seasonPageServed;  // the site answers the stored episode's page
        bool buildable;  // the season's address can be made
        bool resumed;
        QStringList fetched;
    };
    // An unlisted episode 7 fetches season 2's page and then falls back to episode 1 of the opened
    // page, as a failing page does; an unlisted season or an address that cannot be built never
    // fetches season 2.
    const Case cases[] = {
        {"listed", 2, 2, true, true, true, {kShow + "/1", season2 + "/2"}},
        {"its first episode, the number of the page's", 2, 1, true, true, true, {kShow + "/1", season2 + "/1"}},
        {"an episode the season does not list", 2, 7, true, true, false, {kShow + "/1", season2 + "/7", kShow + "/1"}},
        {"its page fails", 2, 7, false, true, false, {kShow + "/1", season2 + "/7", kShow + "/1"}},
        {"a season the title does not list", 3, 2, true, true, false, {kShow + "/1"}},
        {"a season whose address cannot be made", 2, 2, true, false, false, {kShow + "/1"}},
    };
    for (const Case& c : cases) {
        for (const bool seasonsKnown : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (seasonsKnown ? ", seasons known" : ""));
            fresh();
            pages.add(kShow + "/1", showSeason(1, {1, 2, 3, 4}, 1, true));
            if (c.seasonPageServed) {
                pages.add(season2 + "/" + QString::number(c.episode), showSeason(2, {1, 2, 3}, int(c.episode), true));
            }
            if (!c.buildable)
                pages.unbuildable.insert("show-s2");
            if (seasonsKnown) {
                open(series());
                screen->disappear();
                pages.fetched.clear();
            }
            UserDefaultsStorage::savePlaybackRecord(record(kShow, 65'000, 600'000, c.season, c.episode));
            if (seasonsKnown) {
                screen->appear();
                settle();
            } else {
                open(series());
            }
            // Along every path exactly one item plays, and the model reports the season, browsed
            // season, episode and playback URL of what plays.
            EXPECT_EQ(pages.fetched, c.fetched);
            ASSERT_EQ(itemsCreated(), 1) << "one item played";
            const PlayerViewModel* model = screen->viewModel();
            const int season = c.resumed ? int(c.season) : 1;
            const int episode = c.resumed ? int(c.episode) : 1;
            EXPECT_EQ(playingUrl(), showSeason(season, {}, episode, false).streamUrl("720"));
            EXPECT_EQ(model->seasonNo(), season);
            EXPECT_EQ(model->browsingSeasonNo(), season);
            EXPECT_EQ(model->currentEpisodeIndex(), episode);
            EXPECT_EQ(model->playbackUrl(), c.resumed ? season2 : kShow);
            EXPECT_EQ(screen->displayTitle(), QStringLiteral("Show  S%1E%2").arg(season).arg(episode));
            readyAndAt(600, 0);
            EXPECT_EQ(lastSeek(), c.resumed ? 65 : 0);

            // Leaving stores the episode playing under the page first opened.
            engine()->time = 70;
            clock.advance(PlayerManager::kTimeUpdateInterval);
            screen->disappear();
            const auto stored = UserDefaultsStorage::getLatestPlaybackRecord();
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->webUrl, kShow);
            EXPECT_EQ(stored->seasonIndex, season);
            EXPECT_EQ(stored->episodeIndex, episode);
            EXPECT_EQ(stored->currentPosition, 70'000);
        }
    }
}

// Resumed in another season, the series goes on within that season, and a
// page of the opened season that is slow to come plays nothing once the
// screen has left.
TEST_F(TitleScreenTest, ResumedInAnotherSeasonTheNextEpisodeFollowsInIt)
{
    const QString season2 = QString::fromLatin1(kSite) + "show-s2";
    pages.add(kShow + "/1", showSeason(1, {1, 2, 3, 4}, 1, true));
    pages.add(season2 + "/2", showSeason(2, {1, 2, 3}, 2, true));
    pages.add(season2 + "/3", showSeason(2, {1, 2, 3}, 3, true));
    // A record of season 2, episode 2 plays from season 2's page, and its end fetches season 2's
    // episode 3.
    UserDefaultsStorage::savePlaybackRecord(record(kShow, 65'000, 600'000, 2, 2));
    open(series());
    ASSERT_EQ(playingUrl(), showSeason(2, {}, 2, false).streamUrl("720"));
    readyAndAt(600, 65);
    endItem();
    EXPECT_EQ(pages.fetched.last(), season2 + "/3");
    EXPECT_EQ(playingUrl(), showSeason(2, {}, 3, false).streamUrl("720"));
    EXPECT_EQ(screen->displayTitle(), "Show  S2E3");

    fresh();
    // Episode 1's page now takes 1000 ms; the screen leaves before it arrives, so season 2 is
    // never fetched and nothing plays.
    pages.add(kShow + "/1", showSeason(1, {1, 2, 3, 4}, 1, true), 1000ms);
    pages.add(season2 + "/2", showSeason(2, {1, 2, 3}, 2, true));
    UserDefaultsStorage::savePlaybackRecord(record(kShow, 65'000, 600'000, 2, 2));
    open(series());
    screen->disappear();
    clock.advance(1000ms);
    EXPECT_EQ(pages.fetched, QStringList{kShow + "/1"});
    EXPECT_EQ(itemsCreated(), 0);
}

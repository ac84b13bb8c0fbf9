// The screen's controls over the screen model: keys, Escape's order, the
// pointer, scrubbing, the control row, the selection panels, the episode
// panel and the recommendation cards.
#include "TitlePlayerTestSupport.h"

#include "Core/Localization/L.h"

#include "Core/App/WindowFullScreen.h"
#include "Core/Playback/SubtitleRenderer.h"

#include <QSignalSpy>
#include <QVariantMap>

using namespace titleplayer_test;

namespace {

// Episode pages sit under this base as kShow + "/n".
const QString kShow = QStringLiteral("https://z.test/show-s1");

// Every season page lists both seasons, so the episode panel always shows two tabs, and its
// websiteParam "show-sN" matches the season URLs used by the tests.
SeriesPage seasonPage(int season, QList<int> episodes, int current)
{
    SeriesPage p;
    p.websiteParam = QStringLiteral("show-s%1").arg(season);
    p.season = season;
    p.episodes = std::move(episodes);
    p.currentEpisode = current;
    p.seasons = {{1, "show-s1"}, {2, "show-s2"}};
    return p;
}

class TitleControlsTest : public TitleScreenTest {
protected:
    // A series of two seasons playing episode 1 of season 1 at `position` of
    // 600 s, its first frame shown (the auto-hide timer runs).
    void playSeries(double position = 100)
    {
        // Pages for all three episodes are registered so that moving to the next episode or
        // choosing a chip finds a page.
        for (int e = 1; e <= 3; ++e)
            pages.add(kShow + "/" + QString::number(e), seasonPage(1, {1, 2, 3}, e));
        open(series());
        readyAndAt(600, position);
    }
    // Whether the controls are still shown `elapsed` after now.
    bool shownAfter(std::chrono::milliseconds elapsed)
    {
        // The clock is shared and only moves forward, so calls add up: shownAfter(4999ms) followed
        // by shownAfter(1ms) checks the 5 s limit exactly.
        clock.advance(elapsed);
        return screen->controls()->showControls();
    }
    struct Flags {
        // The field order matches flags() and setFlags, and the brace lists in the cases rely on
        // it: speed, subtitle, definition, audio, episode, moreLike, controls.
        bool speed, subtitle, definition, audio, episode, moreLike, controls;
        bool operator==(const Flags&) const = default;
    };
    Flags flags() const
    {
        return {screen->showSpeedPanel(),          screen->showSubtitlePanel(), screen->showDefinitionPanel(),
                screen->showAudioTrackPanel(),     screen->showEpisodePanel(),  screen->showMoreLikeView(),
                screen->controls()->showControls()};
    }
    void setFlags(const Flags& f)
    {
        // Each flag is set on its own so a case can start from any mix of open panels.
        screen->setShowSpeedPanel(f.speed);
        screen->setShowSubtitlePanel(f.subtitle);
        screen->setShowDefinitionPanel(f.definition);
        screen->setShowAudioTrackPanel(f.audio);
        screen->setShowEpisodePanel(f.episode);
        screen->setShowMoreLikeView(f.moreLike);
        screen->controls()->setShowControls(f.controls);
    }
    // A list's rows, the selected ones marked with a star.
    static QStringList rows(const ChoiceListModel* list)
    {
        QStringList out;
        for (const ChoiceListModel::Row& row : list->rows())
            out.append(row.text + (row.selected ? "*" : ""));
        return out;
    }
};

}  // namespace

TEST_F(TitleControlsTest, EscapeClosesInItsOrder)
{
    playSeries();
    struct Case {
        const char* name;
        Flags start;
        QList<Flags> after;  // the flags after each Escape; the last press is ignored
    };
    const Flags none{};
    // Escape closes in this order: all four selection panels together, then the episode panel,
    // then the recommendations, then the shown controls. For example, with the speed and episode
    // panels open and the controls shown, three presses close speed, then episode, then the
    // controls.
    const Case cases[] = {
        {"speed and episode panels, controls shown",
         {true, false, false, false, true, false, true},
         {{false, false, false, false, true, false, true}, {false, false, false, false, false, false, true}, none}},
        {"every selection panel at once: one press closes all four",
         {true, true, true, true, false, true, true},
         {{false, false, false, false, false, true, true}, {false, false, false, false, false, false, true}, none}},
        {"recommendations over shown controls",
         {false, false, false, false, false, true, true},
         {{false, false, false, false, false, false, true}, none}},
        {"episode panel before recommendations",
         {false, false, false, false, true, true, false},
         {{false, false, false, false, false, true, false}, none}},
        {"nothing open", none, {}},
    };
    // Every case ends with everything closed, so the next case's setFlags starts from a known
    // state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFlags(c.start);
        for (const Flags& expected : c.after) {
            EXPECT_TRUE(screen->handleKey(Qt::Key_Escape));
            EXPECT_EQ(flags(), expected);
        }
        EXPECT_FALSE(screen->handleKey(Qt::Key_Escape)) << "ignored once nothing is open";
        EXPECT_EQ(flags(), none);
    }

    // With nothing left to close, the key passes on to the window, which
    // leaves its full screen; only then is it ignored.
    QObject window;
    // A plain QObject stands in for the window, because the controls only read and write its
    // "visibility" property.
    window.setProperty("visibility", int(WindowFullScreen::Maximized));
    screen->controls()->setWindow(&window);
    // F switches Maximized to FullScreen, giving Escape a full screen to leave.
    EXPECT_TRUE(screen->handleKey(Qt::Key_F));
    EXPECT_EQ(window.property("visibility").toInt(), int(WindowFullScreen::FullScreen));
    screen->setShowSpeedPanel(true);
    EXPECT_TRUE(screen->handleKey(Qt::Key_Escape));
    EXPECT_FALSE(screen->showSpeedPanel());
    EXPECT_EQ(window.property("visibility").toInt(), int(WindowFullScreen::FullScreen)) << "a panel closes first";
    EXPECT_TRUE(screen->handleKey(Qt::Key_Escape));
    EXPECT_EQ(window.property("visibility").toInt(), int(WindowFullScreen::Maximized));
    EXPECT_FALSE(screen->handleKey(Qt::Key_Escape));
    // The window is a local object and the screen outlives it, so the reference is dropped before
    // the window is destroyed.
    screen->controls()->setWindow(nullptr);
}

TEST_F(TitleControlsTest, EscapeHidingTheControlsStopsTheTimer)
{
    playSeries();
    screen->controls()->setShowControls(false);
    // Moving the pointer over hidden controls shows them and starts the auto-hide timer.
    screen->controls()->pointerMoved();  // shown, timer running
    ASSERT_TRUE(screen->handleEscape());
    EXPECT_FALSE(screen->controls()->showControls());
    screen->controls()->setShowControls(true);
    // Showing the controls directly starts no timer, so if Escape had left the old timer running,
    // it would have hidden them within these 10 s.
    EXPECT_TRUE(shownAfter(10s)) << "no timer left to hide them";
}

TEST_F(TitleControlsTest, KeysActOnPlaybackAndShowTheControls)
{
    struct Case {
        const char* name;
        double duration, position;
        int key;
        double seek;
    };
    // Left and right jump 10 s and are clamped to the range 0 to the duration: 4 s back gives 0,
    // 595 s forward gives 600, and with no length both give 0.
    const Case cases[] = {
        {"left at 4 s", 600, 4, Qt::Key_Left, 0},
        {"left in the middle", 600, 100, Qt::Key_Left, 90},
        {"right 5 s before the end", 600, 595, Qt::Key_Right, 600},
        {"right with no length", 0, 0, Qt::Key_Right, 0},
        {"left with no length", 0, 0, Qt::Key_Left, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // fresh() resets the screen and fakes so each key starts from a newly opened title.
        fresh();
        pages.add(kShow + "/1", seasonPage(1, {1}, 1));
        open(series());
        readyAndAt(c.duration, c.position);
        // The controls are hidden first so the test can show that the key brings them back.
        screen->controls()->setShowControls(false);
        EXPECT_TRUE(screen->handleKey(c.key));
        ASSERT_FALSE(engine()->seeks.isEmpty());
        EXPECT_EQ(lastSeek(), c.seek);
        EXPECT_TRUE(screen->controls()->showControls());
        // The key restarts the 5 s timer: still shown at 4999 ms, hidden at 5000 ms.
        EXPECT_TRUE(shownAfter(4999ms));
        EXPECT_FALSE(shownAfter(1ms));
    }
    // An unhandled key returns false and can pass on; Return counts only while an error shows.
    EXPECT_FALSE(screen->handleKey(Qt::Key_Up));
    EXPECT_FALSE(screen->handleKey(Qt::Key_Return)) << "Return is the error panel's only";
}

TEST_F(TitleControlsTest, SpaceTogglesPlaybackAndLeavesAnOpenPanel)
{
    playSeries();
    ASSERT_TRUE(engine()->playing);
    screen->setShowSubtitlePanel(true);
    screen->controls()->setShowControls(false);
    // Space pauses without closing the open subtitle panel and shows the hidden controls.
    EXPECT_TRUE(screen->handleKey(Qt::Key_Space));
    EXPECT_FALSE(engine()->playing);
    // The icon shows the action now available, so "play_arrow" while paused.
    EXPECT_EQ(screen->controls()->playPauseIcon(), "play_arrow");
    EXPECT_TRUE(screen->showSubtitlePanel());
    EXPECT_TRUE(screen->controls()->showControls());
    EXPECT_TRUE(screen->handleKey(Qt::Key_Space));
    EXPECT_TRUE(engine()->playing);
    EXPECT_EQ(screen->controls()->playPauseIcon(), "pause");
}

TEST_F(TitleControlsTest, ReturnRetriesOnlyWhileTheErrorShows)
{
    playSeries(42);
    const int fetches = pages.fetched.size();
    screen->playerManager()->setPlayerError(QStringLiteral("boom"));
    EXPECT_TRUE(screen->hasError());
    EXPECT_EQ(screen->errorText(), "boom");
    EXPECT_TRUE(screen->handleKey(Qt::Key_Return));
    EXPECT_FALSE(screen->hasError());
    // The retry fetches the page again, exactly once.
    EXPECT_EQ(pages.fetched.size(), fetches + 1);
}

TEST_F(TitleControlsTest, PointerAndClicks)
{
    playSeries();
    // Moving over shown controls does not extend their time.
    clock.advance(3s);
    screen->controls()->pointerMoved();
    EXPECT_FALSE(shownAfter(2s));
    // Moving over hidden controls shows them for 5 s.
    screen->controls()->pointerMoved();
    EXPECT_TRUE(screen->controls()->showControls());
    EXPECT_TRUE(shownAfter(4999ms));
    EXPECT_FALSE(shownAfter(1ms));
    // A click on the video toggles; showing restarts the timer.
    screen->tapVideo();
    EXPECT_TRUE(screen->controls()->showControls());
    screen->tapVideo();
    EXPECT_FALSE(screen->controls()->showControls());
}

TEST_F(TitleControlsTest, AClickWithoutAPlayerDoesNothing)
{
    playSeries();
    // The controls are still shown from start-up, and the clock has not moved.
    screen->disappear();  // releases the player
    ASSERT_EQ(screen->playerManager()->player(), nullptr);
    screen->tapVideo();
    // Without a player the tap is ignored, so the controls do not toggle off.
    EXPECT_TRUE(screen->controls()->showControls());
}

TEST_F(TitleControlsTest, ScrubbingShowsTheDraggedPositionAndSeeksOnceAtTheEnd)
{
    playSeries(30);
    const int seeks = engine()->seeks.size();
    clock.advance(4s);
    // The fraction is 100 of 400, that is 0.25, of 600 s, giving 150 s, shown as "02:30".
    screen->controls()->scrub(100, 400);
    EXPECT_TRUE(screen->controls()->isScrubbing());
    EXPECT_EQ(screen->controls()->positionText(), "02:30");
    EXPECT_DOUBLE_EQ(screen->controls()->progressFraction(), 0.25);
    // 500 of 400 is clamped to the end, 600 s.
    screen->controls()->scrub(500, 400);  // past the right end
    EXPECT_EQ(screen->controls()->positionText(), "10:00");
    EXPECT_EQ(screen->controls()->durationText(), "10:00");
    // The clock is at 14 s, well past the 5 s limit, and the controls still show.
    EXPECT_TRUE(shownAfter(10s)) << "the timer stops while dragging";
    // Dragging only moves the displayed position; no seek is sent until the drag ends.
    EXPECT_EQ(engine()->seeks.size(), seeks);
    screen->controls()->endScrub();
    EXPECT_FALSE(screen->controls()->isScrubbing());
    ASSERT_EQ(engine()->seeks.size(), seeks + 1);
    // The single seek goes to where the drag ended.
    EXPECT_EQ(lastSeek(), 600);
    EXPECT_TRUE(shownAfter(4999ms));
    EXPECT_FALSE(shownAfter(1ms));
    // endScrub without a drag sends no seek.
    screen->controls()->endScrub();  // no drag under way
    EXPECT_EQ(engine()->seeks.size(), seeks + 1);
}

TEST_F(TitleControlsTest, NoScrubbingWithoutALength)
{
    pages.add(kShow + "/1", seasonPage(1, {1}, 1));
    open(series());
    readyAndAt(0, 0);
    // With a zero length there is nothing to scale, so the drag never starts.
    screen->controls()->scrub(100, 400);
    EXPECT_FALSE(screen->controls()->isScrubbing());
    screen->controls()->endScrub();
    EXPECT_EQ(screen->controls()->progressFraction(), 0);
    EXPECT_EQ(screen->controls()->durationText(), "00:00");
}

TEST_F(TitleControlsTest, ControlRowAndTitleFollowThePage)
{
    playSeries();
    // The title joins the name and the season-episode tag with two spaces.
    EXPECT_EQ(screen->displayTitle(), "Show  S1E1");
    EXPECT_TRUE(screen->hasSubtitleButton());
    EXPECT_TRUE(screen->hasDefinitionButton());
    EXPECT_TRUE(screen->hasAudioButton());
    EXPECT_TRUE(screen->hasEpisodesButton());
    EXPECT_EQ(screen->subtitleFontSize(), 22);

    fresh();
    // A category-2 page opened as shorts: the title is the page name, every option button is
    // hidden, and the subtitle text is smaller.
    pages.add("https://z.test/film", rootFromJson(R"({"props":{"pageProps":{"category":2,"name":"Film"}}})"));
    PlayerParams shorts = film();
    shorts.isShortsType = true;
    open(shorts);
    EXPECT_EQ(screen->displayTitle(), "Film");
    EXPECT_FALSE(screen->hasSubtitleButton());
    EXPECT_FALSE(screen->hasDefinitionButton());
    EXPECT_FALSE(screen->hasAudioButton());
    EXPECT_FALSE(screen->hasEpisodesButton());
    EXPECT_EQ(screen->subtitleFontSize(), 16);
}

TEST_F(TitleControlsTest, SelectionPanels)
{
    playSeries();
    // 4 s of the 5 s have passed, so a restarted timer is what keeps the controls shown below.
    clock.advance(4s);

    // Speed: the standard list with 1.0x marked; a choice plays at it.
    screen->setShowSpeedPanel(true);
    EXPECT_EQ(rows(screen->speedList()), QStringList({"0.5x", "0.75x", "1.0x*", "1.25x", "1.5x", "2.0x", "3.0x"}));
    EXPECT_EQ(screen->speedList()->selectedIndex(), 2);
    // Index 4 of the seven speeds is 1.5x.
    screen->chooseSpeed(4);
    EXPECT_FALSE(screen->showSpeedPanel());
    EXPECT_EQ(engine()->rate, 1.5f);
    EXPECT_EQ(screen->controls()->speedText(), "1.5x");
    EXPECT_TRUE(shownAfter(4999ms)) << "a choice restarts the timer";
    screen->setShowSpeedPanel(true);
    EXPECT_EQ(screen->speedList()->selectedIndex(), 4);
    // Closing the panel leaves the timer alone, so the controls hide 1 ms later, at 9 s of the
    // restarted 5 s period.
    screen->setShowSpeedPanel(false);  // closing does not restart it
    EXPECT_FALSE(shownAfter(1ms));

    // Subtitles: "OFF" first, the page's language marked.
    screen->setShowSubtitlePanel(true);
    // The texts are the interface language's ("OFF" from the string table).
    EXPECT_EQ(rows(screen->subtitleList()), QStringList({L::s("OFF"), "English*", "Spanish"}));
    // "OFF" takes row 0, so language rows are shifted by one: English is row 1 and Spanish row 2.
    EXPECT_EQ(screen->subtitleList()->selectedIndex(), 1);
    screen->chooseSubtitle(2);
    EXPECT_FALSE(screen->showSubtitlePanel());
    EXPECT_EQ(screen->subtitleRenderer()->activeLangCode(), "es");
    screen->setShowSubtitlePanel(true);
    EXPECT_EQ(screen->subtitleList()->selectedIndex(), 2);
    screen->chooseSubtitle(0);
    // Choosing "OFF" clears both the active language and the saved one.
    EXPECT_EQ(screen->subtitleRenderer()->activeLangCode(), std::nullopt);
    EXPECT_EQ(screen->viewModel()->savedSubtitleLangCode(), std::nullopt);

    // Resolution: the playing one marked; another keeps the position.
    screen->setShowDefinitionPanel(true);
    EXPECT_EQ(rows(screen->definitionList()), QStringList({"720P*", "540P"}));
    screen->chooseDefinition(1);
    EXPECT_FALSE(screen->showDefinitionPanel());
    // Another resolution restarts the stream at that quality's URL.
    EXPECT_EQ(playingUrl(), seasonPage(1, {}, 1).streamUrl("540"));
    readyAndAt(600, 0);
    // Once the new stream is ready, it seeks back to the 100 s that was playing.
    EXPECT_EQ(lastSeek(), 100);

    // Audio: the entries of the page's dubbings.
    screen->setShowAudioTrackPanel(true);
    EXPECT_EQ(screen->audioList()->count(), 2);
    screen->chooseAudio(7);  // not an entry: nothing happens
    EXPECT_TRUE(screen->showAudioTrackPanel());
    screen->setShowAudioTrackPanel(false);
}

TEST_F(TitleControlsTest, APanelKeepsTheListItShowed)
{
    playSeries();
    screen->setShowSubtitlePanel(true);
    const QStringList shown = rows(screen->subtitleList());
    // The page changes under the open panel: its choices still index what it showed.
    MediaInfo other = *screen->viewModel()->currentMediaInfo();
    other.subtitleList = QList<SubtitleBean>{};
    screen->viewModel()->setCurrentMediaInfo(other);
    EXPECT_EQ(rows(screen->subtitleList()), shown);
    // Row 2 still means Spanish, from the list the panel showed.
    screen->chooseSubtitle(2);
    EXPECT_EQ(screen->subtitleRenderer()->activeLangCode(), "es");
}

TEST_F(TitleControlsTest, EpisodePanel)
{
    playSeries();
    // Season 2's page answers only after 500 ms, leaving time to observe the loading state.
    pages.add("https://z.test/show-s2", seasonPage(2, {1, 2}, 1), 500ms);
    pages.add("https://z.test/show-s2/2", seasonPage(2, {1, 2}, 2));
    screen->setShowEpisodePanel(true);
    ASSERT_TRUE(screen->hasSeasonTabs());
    // The page's own season text; the browsed season selected.
    EXPECT_EQ(rows(screen->seasonTabList()), QStringList({"Season 1*", "Season 2"}));
    auto chips = [&] { return rows(screen->episodeChipList()); };
    EXPECT_EQ(chips(), QStringList({"1*", "2", "3"}));
    // The strip target is the chip index of the playing episode, 0 for episode 1.
    EXPECT_EQ(screen->stripTarget(), 0);

    screen->chooseSeason(1);
    EXPECT_TRUE(screen->isSeasonLoading());
    // The tab moves to season 2 at once, before its episodes arrive.
    EXPECT_EQ(rows(screen->seasonTabList()), QStringList({"Season 1", "Season 2*"}));
    clock.advance(500ms);
    EXPECT_FALSE(screen->isSeasonLoading());
    EXPECT_EQ(chips(), QStringList({"1", "2"})) << "episode 1 of season 1 plays: no chip marked";
    // The playing episode is in season 1, so season 2 has no chip to target and the target is -1.
    EXPECT_EQ(screen->stripTarget(), -1);

    screen->chooseEpisode(1);
    EXPECT_FALSE(screen->showEpisodePanel());
    // Chip 1 is episode 2, so its page under show-s2 is fetched.
    EXPECT_EQ(pages.fetched.last(), "https://z.test/show-s2/2");
    EXPECT_EQ(screen->displayTitle(), "Show  S2E2");
    EXPECT_EQ(chips(), QStringList({"1", "2*"}));
}

// Opened with the panel at the start on the opener's chip; once the next
// episode plays (here the first of the next season) the strip's target is the
// playing chip, and the strip is told to move there.
TEST_F(TitleControlsTest, TheStripFollowsTheNextEpisodeIntoTheNextSeason)
{
    for (int e = 1; e <= 3; ++e)
        pages.add(kShow + "/" + QString::number(e), seasonPage(1, {1, 2, 3}, e));
    pages.add("https://z.test/show-s2/1", seasonPage(2, {1, 2, 3}, 1));
    PlayerParams p = series();
    p.episodeIndex = 3;
    p.openEpisodePanelOnStart = true;
    p.focusEpisodeIndexOnStart = 2;
    // Episode 3 plays, but the panel opens focused on episode 2, chip index 1.
    open(p);
    readyAndAt(600, 0);
    ASSERT_TRUE(screen->showEpisodePanel());
    EXPECT_EQ(screen->stripTarget(), 1) << "the opener's chip";

    // The spy is attached before the episode ends so it catches moves during the change.
    QSignalSpy moved(screen.get(), &TitlePlayerScreenModel::stripTargetMoved);
    // Episode 3 is the last of season 1, so the next is episode 1 of season 2, whose page is
    // registered.
    endItem();
    readyAndAt(600, 0);
    ASSERT_EQ(screen->displayTitle(), "Show  S2E1");
    EXPECT_EQ(rows(screen->episodeChipList()), QStringList({"1*", "2", "3"}));
    EXPECT_EQ(screen->stripTarget(), 0) << "the playing chip, not the opener's";
    EXPECT_GE(moved.count(), 1);

    // Browsing the first season again: no chip there plays.
    screen->chooseSeason(0);
    EXPECT_EQ(screen->stripTarget(), -1);
}

TEST_F(TitleControlsTest, RecommendationCards)
{
    pages.add("https://z.test/film", seasonPage(1, {1}, 1));
    MoreLikeItem withPoster = item("A");
    withPoster.poster = "https://img.test/a.jpg";
    MoreLikeItem badPoster = item("B");
    badPoster.poster = "not a url";
    MoreLikeItem untitled;
    untitled.imdbId = "tt9";
    // The film's request is answered with three items: one with a usable poster, one with a
    // malformed poster and one without a title.
    recommendations.answers.insert("tt1", {withPoster, badPoster, untitled});
    recommendations.delay = 1s;
    open(film());
    readyAndAt(600, 10);
    // While the answer is delayed, the row is not shown.
    EXPECT_FALSE(screen->showsRecommendationRow()) << "loading: the title only";
    clock.advance(1s);
    ASSERT_TRUE(screen->showsRecommendationRow());
    const QList<ChoiceListModel::Row> cards = screen->recommendationList()->rows();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[0].image, "https://img.test/a.jpg");
    // A poster that is not a URL gives the card no image, but its text remains.
    EXPECT_EQ(cards[1].image, "");
    EXPECT_EQ(cards[1].text, "B");
    EXPECT_EQ(cards[2].text, "");

    screen->setShowMoreLikeView(true);
    // Choosing card 1 searches by that item's title, "B", keeps the search out of history and
    // closes the view.
    screen->chooseRecommendation(1);
    EXPECT_FALSE(screen->showMoreLikeView());
    ASSERT_TRUE(router.path().last().searchResultParams());
    EXPECT_EQ(router.path().last().searchResultParams()->keyword, "B");
    EXPECT_TRUE(router.path().last().searchResultParams()->skipHistory);
}

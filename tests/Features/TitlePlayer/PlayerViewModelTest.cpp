/*
 * Tests PlayerViewModel's season lists, next-episode choice, page loading, selection lists and
 * recommendation state. The static parsers extractSeasonsInfo and mergeSeasons are checked through
 * tables of JSON or season lists, and describe flattens each result to one string so a case
 * compares a single value. The fixture gives a model fake page and recommendation sources that
 * share one manual clock, so a delayed answer arrives only when a test advances that clock. load
 * drives the loadMedia coroutine to completion through runTask. Cases that need untouched state
 * build their own PlayerViewModel over the same fakes.
 */
#include "TitlePlayerTestSupport.h"

using namespace titleplayer_test;

namespace {

// "1 'Season 1' p=s1 [1,2]", seasons joined by " | "; a dash for an absent
// text, "-" for an absent episode list and "[]" for an empty one.
QString describe(const std::optional<QList<SeasonBean>>& seasons)
{
    // An absent list gives "absent", while a present but empty list gives an empty string, so the
    // two stay distinguishable in expectations.
    if (!seasons)
        return QStringLiteral("absent");
    QStringList out;
    for (const SeasonBean& s : *seasons) {
        // The dash stays only when episodeList is absent; a present empty list becomes "[]"
        // because joining no numbers yields nothing between the brackets.
        QString eps = QStringLiteral("-");
        if (s.episodeList) {
            QStringList n;
            for (const EpisodeItem& e : *s.episodeList)
                n << QString::number(e.episodeIndex);
            eps = QStringLiteral("[") + n.join(',') + QStringLiteral("]");
        }
        // The first arg fills %1, and the three-string arg then fills %2 to %4 in one pass. For
        // example, season 2 with no name, parameter b and episodes 1 and 2 reads "2 '-' p=b
        // [1,2]".
        out << QStringLiteral("%1 '%2' p=%3 %4")
                   .arg(s.seasonIndex)
                   .arg(s.seasonName.value_or(QStringLiteral("-")), s.websiteParam.value_or(QStringLiteral("-")), eps);
    }
    return out.join(QStringLiteral(" | "));
}

// Passing std::nullopt for episodes leaves episodeList absent, while an empty QList yields a
// present, empty list; the merge cases depend on that difference.
SeasonBean season(std::int64_t n, std::optional<QList<int>> episodes, std::optional<QString> param = std::nullopt,
                  std::optional<QString> name = std::nullopt)
{
    SeasonBean s;
    s.seasonIndex = n;
    s.websiteParam = std::move(param);
    s.seasonName = std::move(name);
    if (episodes) {
        // The list is emplaced before the loop so an empty episodes argument still produces an
        // engaged list.
        s.episodeList.emplace();
        for (int e : *episodes) {
            EpisodeItem item;
            item.episodeIndex = e;
            s.episodeList->append(item);
        }
    }
    return s;
}

}  // namespace

TEST(PlayerViewModelSeasons, SeasonsOfAPage)
{
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    };
    // Category 0 or a missing category yields no seasons. Every {{n}} in seasonText becomes the
    // season's number, so "Season {{n}} of {{n}}" gives "Season 2 of 2". Only the season whose
    // number equals the page's seriesNo receives the page's episodeVo, and each item's seriesNo
    // becomes an episode index, with 0 when it is missing ([0,7]). Without a seasons list, one
    // season is built from the page's own seriesNo (1 when absent) and websiteParam. With neither
    // seasons nor episodes, the result is absent.
    const Case cases[] = {
        {"no page props", R"({"props":{}})", "absent"},
        {"a film", R"({"props":{"pageProps":{"category":0,"episodeVo":[{"seriesNo":1}]}}})", "absent"},
        {"no category", R"({"props":{"pageProps":{"episodeVo":[{"seriesNo":1}]}}})", "absent"},
        {"named seasons, only the current one has episodes",
         R"({"props":{"pageProps":{"category":1,"seriesNo":2,"seasonText":"Season {{n}} of {{n}}",
             "episodeVo":[{"seriesNo":1},{"seriesNo":2}],
             "seasons":[{"seriesNo":1,"websiteParam":"a","name":"x"},{"seriesNo":2,"websiteParam":"b"},{"seriesNo":3}]}}})",
         "1 'Season 1 of 1' p=a - | 2 'Season 2 of 2' p=b [1,2] | 3 'Season 3 of 3' p=- -"},
        {"no season text, no names",
         R"({"props":{"pageProps":{"category":1,"episodeVo":[],"seasons":[{"seriesNo":1,"websiteParam":"a"}]}}})",
         "1 '-' p=a []"},
        {"seasons without episodes keep the list absent",
         R"({"props":{"pageProps":{"category":1,"seasons":[{"websiteParam":"a"}]}}})", "1 '-' p=a -"},
        {"no seasons: one season of the page itself",
         R"({"props":{"pageProps":{"category":1,"seriesNo":4,"websiteParam":"own","episodeVo":[{"name":"x"},{"seriesNo":7}]}}})",
         "4 '-' p=own [0,7]"},
        {"no seasons, season defaults to 1, empty seasons list",
         R"({"props":{"pageProps":{"category":1,"seasons":[],"episodeVo":[{"seriesNo":1}]}}})", "1 '-' p=- [1]"},
        {"no seasons and no episodes", R"({"props":{"pageProps":{"category":1,"seriesNo":2}}})", "absent"},
    };
    // The case name is streamed into the failure message so a mismatch shows which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(describe(PlayerViewModel::extractSeasonsInfo(rootFromJson(c.json))), QString::fromUtf8(c.expected))
            << c.name;
}

TEST(PlayerViewModelSeasons, Merge)
{
    struct Case {
        const char* name;
        QList<SeasonBean> existing;
        QList<SeasonBean> incoming;
        const char* expected;
    };
    // Existing seasons keep their order, and seasons with new numbers are appended in incoming
    // order, not sorted: "into nothing" stays 2 then 1. For a matching number, a non-empty
    // incoming episode list replaces the old one, while an empty or absent one keeps it. A name or
    // parameter is taken from the incoming season only when present. Of repeated incoming numbers,
    // only the first counts.
    const Case cases[] = {
        {"into nothing", {}, {season(2, QList<int>{1}), season(1, std::nullopt)}, "2 '-' p=- [1] | 1 '-' p=- -"},
        {"nothing incoming", {season(1, QList<int>{1})}, {}, "1 '-' p=- [1]"},
        {"empty lists never replace episodes, new seasons appended",
         {season(1, QList<int>{1, 2}), season(2, std::nullopt)},
         {season(1, QList<int>{}), season(2, QList<int>{5}), season(3, std::nullopt)},
         "1 '-' p=- [1,2] | 2 '-' p=- [5] | 3 '-' p=- -"},
        {"names and parameters kept when the page lacks them",
         {season(1, std::nullopt, QStringLiteral("a"), QStringLiteral("S1")), season(2, std::nullopt)},
         {season(2, std::nullopt, QStringLiteral("b"), QStringLiteral("Two")), season(1, std::nullopt)},
         "1 'S1' p=a - | 2 'Two' p=b -"},
        {"a repeated number: the first speaks, appended once",
         {season(1, std::nullopt)},
         {season(3, QList<int>{1}, QStringLiteral("x")), season(3, QList<int>{2}, QStringLiteral("y"))},
         "1 '-' p=- - | 3 '-' p=x [1]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(PlayerViewModel::mergeSeasons(c.existing, c.incoming)), QString::fromUtf8(c.expected))
            << c.name;
}

// Members are constructed in declaration order, so the clock exists before the two fakes that take
// it, and both fakes exist before the model that receives their addresses.
class PlayerViewModelTest : public ::testing::Test {
protected:
    testsupport::TempSettings settings;
    ManualClock clock;
    FakeTitlePages pages{clock};
    FakeRecommendations recommendations{clock};
    PlayerViewModel model{&pages, &recommendations};

    std::optional<MediaInfo> load(const QString& url)
    {
        // The lambda temporary lives until the end of this full expression, and runTask finishes
        // the task within it, so the by-reference captures stay valid.
        return testsupport::runTask(
            [&]() -> QCoro::Task<std::optional<MediaInfo>> { co_return co_await model.loadMedia(url); }());
    }
};

TEST_F(PlayerViewModelTest, NextEpisode)
{
    struct Case {
        const char* name;
        QList<SeasonBean> seasons;  // empty: no season list at all
        int season, episode, total;
        std::optional<PlayerViewModel::NextEpisode> expected;
    };
    const QList<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto s2 = season(2, std::nullopt, QStringLiteral("p2"));
    // When an episode list is present, its highest number is the limit and the total is ignored:
    // at 10 of 1..10 with total 20 and no later season the result is empty. Below the limit the
    // next number is current+1 even if unlisted, so 2 of {1,2,5} gives 3. At the limit, play moves
    // to episode 1 of the next listed season with that season's websiteParam. Without a list, the
    // total is the limit, and a total of 0 moves straight to the next season. When the current
    // season is not listed, the total applies and no page parameter is given.
    const Case cases[] = {
        {"no seasons", {}, 1, 1, 10, std::nullopt},
        {"next in the season", {season(1, ten, QStringLiteral("p1"))}, 1, 3, 0, {{1, 4, QStringLiteral("p1")}}},
        {"last of the season goes to the next season",
         {season(1, ten, QStringLiteral("p1")), s2},
         1,
         10,
         0,
         {{2, 1, QStringLiteral("p2")}}},
        {"last of the last season", {season(1, ten, QStringLiteral("p1"))}, 1, 10, 20, std::nullopt},
        {"numbers need not be contiguous: 3 follows 2",
         {season(1, QList<int>{1, 2, 5})},
         1,
         2,
         0,
         {{1, 3, std::nullopt}}},
        {"the highest listed is the limit",
         {season(1, QList<int>{1, 2, 5}), s2},
         1,
         5,
         9,
         {{2, 1, QStringLiteral("p2")}}},
        {"no list: the total is the limit",
         {season(1, std::nullopt, QStringLiteral("p1"))},
         1,
         2,
         3,
         {{1, 3, QStringLiteral("p1")}}},
        {"no list and total 0", {season(1, std::nullopt), s2}, 1, 2, 0, {{2, 1, QStringLiteral("p2")}}},
        {"current season unknown: total, no page", {s2}, 1, 1, 2, {{1, 2, std::nullopt}}},
    };
    for (const Case& c : cases) {
        // A fresh model per case keeps one case's setters from leaking into the next.
        PlayerViewModel m(&pages, &recommendations);
        m.setSeasonNo(c.season);
        m.setCurrentEpisodeIndex(c.episode);
        m.setEpisodeTotal(c.total);
        // An empty cases list means no setSeasonList call at all, leaving the model's list absent
        // rather than empty.
        if (!c.seasons.isEmpty())
            m.setSeasonList(c.seasons);
        EXPECT_EQ(m.getNextEpisodeInfo(), c.expected) << c.name;
    }
}

TEST_F(PlayerViewModelTest, LoadingAPageRemembersItAndMergesSeasonsOnlyForSeries)
{
    SeriesPage s1;
    s1.seasons = {{1, "show-s1"}, {2, "show-s2"}};
    pages.add("https://z.test/show-s1/1", s1);
    SeriesPage s2 = s1;
    s2.websiteParam = "show-s2";
    s2.season = 2;
    s2.episodes = {1, 2};
    pages.add("https://z.test/show-s2", s2);

    // A series page read as a film: details only.
    model.setVideoType("movie");
    // With the type "movie", the series page yields media details only, so the season list stays
    // absent.
    ASSERT_TRUE(load("https://z.test/show-s1/1"));
    EXPECT_FALSE(model.seasonList());
    EXPECT_EQ(model.currentMediaInfo()->mediaUrl, s1.streamUrl("720"));
    // Even with a total of 5 there is no next episode, because no season list exists to take a
    // number or page from.
    model.setEpisodeTotal(5);
    EXPECT_FALSE(model.getNextEpisodeInfo());

    model.setVideoType("tv");
    ASSERT_TRUE(load("https://z.test/show-s1/1"));
    // Season 1 takes the page's episodes because it is the page's own season; season 2 keeps an
    // absent list until its page is read.
    EXPECT_EQ(describe(model.seasonList()), "1 'Season 1' p=show-s1 [1,2,3] | 2 'Season 2' p=show-s2 -");
    EXPECT_EQ(pages.remembered, "https://z.test/show-s1/1");

    // Another season's episodes arrive without changing the remembered page.
    testsupport::runTask(model.loadSeasonEpisodes("https://z.test/show-s2"));
    EXPECT_EQ(describe(model.seasonList()), "1 'Season 1' p=show-s1 [1,2,3] | 2 'Season 2' p=show-s2 [1,2]");
    EXPECT_EQ(pages.remembered, "https://z.test/show-s1/1");

    // A failing page changes nothing.
    const auto before = model.seasonList();
    EXPECT_FALSE(load("https://z.test/missing"));
    testsupport::runTask(model.loadSeasonEpisodes("https://z.test/missing"));
    EXPECT_EQ(model.seasonList(), before);
    EXPECT_EQ(model.currentMediaInfo()->mediaUrl, s1.streamUrl("720"));
}

TEST_F(PlayerViewModelTest, ACancelledLoadChangesNothing)
{
    SeriesPage page;
    pages.add("https://z.test/slow", page, 1000ms);
    model.setVideoType("tv");
    RequestScope scope(nullptr);
    std::optional<std::optional<MediaInfo>> result;
    // The lambda outlives the suspended coroutine that refers to its captures.
    const auto run
        = [&]() -> QCoro::Task<> { result = co_await model.loadMedia("https://z.test/slow", scope.token()); };
    // The task starts at once and suspends on the page's 1000 ms delay, and the scope is cancelled
    // before the clock reaches it.
    auto task = run();
    scope.cancel();
    clock.advance(1000ms);
    // An engaged outer optional shows that the coroutine ran to its end; the empty inner one shows
    // that a cancelled load returns no media.
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_FALSE(model.currentMediaInfo());
    EXPECT_FALSE(model.seasonList());
}

TEST_F(PlayerViewModelTest, SelectionLists)
{
    // Before any page loads, no media info exists, so all three lists are empty.
    EXPECT_TRUE(model.getDefinitionList().isEmpty());
    EXPECT_TRUE(model.getDubbingList().isEmpty());
    EXPECT_TRUE(model.getSubtitleList().isEmpty());

    SeriesPage page;
    pages.add("https://z.test/p", page);
    ASSERT_TRUE(load("https://z.test/p"));
    // The default page offers two resolutions, and the first, 720P, is marked because it matches
    // the current definition.
    const auto defs = model.getDefinitionList();
    ASSERT_EQ(defs.size(), 2);
    EXPECT_EQ(defs[0].label, "720P");
    EXPECT_TRUE(defs[0].isSelected);
    EXPECT_FALSE(defs[1].isSelected);
    const auto dubs = model.getDubbingList();
    ASSERT_EQ(dubs.size(), 2);
    EXPECT_TRUE(dubs[0].isSelected);  // the page's own dubbing is English
    EXPECT_FALSE(dubs[1].isSelected);
    EXPECT_EQ(model.getSubtitleList().size(), 2);

    // Absent on both sides counts as equal; absent never equals present.
    model.setCurrentDefinition(std::nullopt, std::nullopt);
    for (const auto& d : model.getDefinitionList())
        EXPECT_FALSE(d.isSelected);
    // A film page with only a stream URL: the model fills the definition with "Auto".
    const char* json = R"({"props":{"pageProps":{"category":0,"mediaInfoList":[{"mediaUrl":"https://a"}]}}})";
    pages.add("https://z.test/bare", rootFromJson(json));
    ASSERT_TRUE(load("https://z.test/bare"));
    MediaInfo info = *model.currentMediaInfo();
    EXPECT_EQ(info.definition, "Auto");
    DefinitionBean unlabelled;
    unlabelled.mediaUrl = "https://a";
    // With the definition cleared and the single entry unlabelled, absent meets absent and counts
    // as selected.
    info.definition = std::nullopt;
    info.definitionList = QList<DefinitionBean>{unlabelled};
    model.setCurrentMediaInfo(info);
    ASSERT_EQ(model.getDefinitionList().size(), 1);
    EXPECT_TRUE(model.getDefinitionList()[0].isSelected);
    DubbingBean noCode;
    noCode.label = "?";
    info.dubbingList = QList<DubbingBean>{noCode};
    // Likewise a dubbing with no code matches a cleared current dubbing.
    info.dubbing = std::nullopt;
    model.setCurrentMediaInfo(info);
    ASSERT_EQ(model.getDubbingList().size(), 1);
    EXPECT_TRUE(model.getDubbingList()[0].isSelected);
}

TEST_F(PlayerViewModelTest, Recommendations)
{
    recommendations.answers.insert("tt1", {item("A")});
    recommendations.answers.insert("tt0", {});
    recommendations.failing.insert("bad");
    recommendations.delay = 100ms;

    // An empty id is rejected before any request is made, leaving the state empty.
    model.fetchMoreLikeRecommendation("");
    EXPECT_TRUE(model.moreLikeResultState().isEmpty());
    EXPECT_TRUE(recommendations.requested.isEmpty());

    struct Case {
        const char* id;
        Resource<QList<MoreLikeItem>> expected;
    };
    // A list with items gives success, an empty answer gives the empty state, and a failing id
    // gives the server error's description.
    const Case cases[] = {
        {"tt1", Resource<QList<MoreLikeItem>>::success({item("A")})},
        {"tt0", Resource<QList<MoreLikeItem>>::empty()},
        {"bad", Resource<QList<MoreLikeItem>>::error(APIError::serverError("no such title").errorDescription())},
    };
    for (const Case& c : cases) {
        model.fetchMoreLikeRecommendation(c.id);
        // The state turns to loading at once and settles only after the fake's 100 ms delay.
        EXPECT_TRUE(model.moreLikeResultState().isLoading()) << c.id;
        clock.advance(100ms);
        EXPECT_EQ(model.moreLikeResultState(), c.expected) << c.id;
    }

    // A newer request supersedes one still running, whichever ends last.
    model.fetchMoreLikeRecommendation("tt1");
    clock.advance(50ms);
    model.fetchMoreLikeRecommendation("tt0");
    clock.advance(50ms);
    EXPECT_TRUE(model.moreLikeResultState().isLoading());
    clock.advance(50ms);
    EXPECT_TRUE(model.moreLikeResultState().isEmpty());
}

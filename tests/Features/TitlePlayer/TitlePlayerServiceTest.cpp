#include "Core/Networking/NetworkTestSupport.h"

#include "Core/Playback/SubtitleFetcher.h"
#include "Core/Repositories/ZelturoRepository.h"
#include "Features/TitlePlayer/PlayerViewModel.h"
#include "Features/TitlePlayer/TitlePlayerScreenModel.h"
#include "Features/TitlePlayer/TitleSources.h"
#include "Navigation/AppRouter.h"

#include "support/FakeMediaEngine.h"
#include "support/ManualClock.h"

#include <QPointer>

namespace {

// A two-season demo series as the site serves it: its season 1 page for
// episode 2, with two resolutions and the episode's subtitles.
QByteArray demoSeriesPage()
{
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
    serve("/en/detail/drama/demo-s1/2", demoSeriesPage());
    ZelturoRepository repository(QStringLiteral("en"));
    ZelturoPageSource pages(repository);
    ManualClock clock;
    SubtitleFetcher subtitles(&clock);
    QPointer<FakeMediaEngine> engine;
    TitlePlayerScreenModel::Dependencies deps;
    deps.engineFactory = [&engine] {
        auto e = std::make_unique<FakeMediaEngine>();
        engine = e.get();
        return e;
    };
    deps.clock = &clock;
    deps.pages = &pages;
    deps.subtitleFetcher = &subtitles;
    AppRouter router;
    TitlePlayerScreenModel screen(deps);
    screen.setRouter(&router);

    PlayerParams params;
    params.webUrl = service.baseUrl().toString() + "en/detail/drama/demo-s1";
    params.videoType = "tv";
    params.episodeIndex = 2;
    params.episodeTotal = 2;
    router.navigate(AppDestination::player(params));
    screen.setPathIndex(0);
    screen.appear();

    ASSERT_TRUE(testsupport::waitUntil([&] { return engine && engine->current; }));
    EXPECT_EQ(engine->current->url().toString(), "https://cdn.example.test/demo/2/720.m3u8");
    const PlayerViewModel* model = screen.viewModel();
    ASSERT_TRUE(model->currentMediaInfo());
    EXPECT_EQ(model->currentMediaInfo()->title, "Demo Series");
    ASSERT_EQ(model->getDefinitionList().size(), 2);
    EXPECT_EQ(model->getDefinitionList()[1].label, "360P");
    ASSERT_TRUE(model->seasonList());
    ASSERT_EQ(model->seasonList()->size(), 2);
    EXPECT_EQ(model->seasonList()->at(0).seasonName, "Season 1");
    EXPECT_EQ(model->seasonList()->at(0).episodeList->size(), 2);
    EXPECT_FALSE(model->seasonList()->at(1).episodeList);

    // The last episode of season 1 goes on to season 2, on the site's page
    // the remembered page addresses.
    const auto next = model->getNextEpisodeInfo();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->seasonNo, 2);
    EXPECT_EQ(pages.constructUrl(*next->websiteParam), "https://www.zelturo.example.test/en/detail/drama/demo-s2");

    engine->current->markReady(1500);
    screen.selectDefinition(model->getDefinitionList()[1]);
    EXPECT_EQ(engine->current->url().toString(), "https://cdn.example.test/demo/2/360.m3u8");
    screen.disappear();
}

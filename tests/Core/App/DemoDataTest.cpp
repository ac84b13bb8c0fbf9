// The demo data set that the run command serves: every answer decodes as the
// application's records and every address in it is served.
#include "ContentService/LocalContentService.h"
#include "Core/Models/PrivacyConfig.h"
#include "Core/Networking/APIClient.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/SubtitleParser.h"
#include "Core/Repositories/MoreLikeRepository.h"
#include "Core/Repositories/RecommendRepository.h"
#include "Core/Repositories/SearchRepository.h"
#include "Core/Repositories/ZelturoRepository.h"
#include "Core/Updates/UpdateFeed.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"

#include "support/CoroutineRunner.h"
#include "support/DemoSite.h"
#include "support/TempSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::runTask;

using testsupport::demoDir;

// Collects the first tab-separated field of each non-empty, non-"#" line of posters.tsv, giving
// the poster names that setup draws.
QSet<QString> posterNames()
{
    QSet<QString> names;
    QFile tsv(demoDir() + "/posters.tsv");
    EXPECT_TRUE(tsv.open(QIODevice::ReadOnly));
    for (const QByteArray& line : tsv.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        names.insert(QString::fromUtf8(line.split('\t').first()));
    }
    return names;
}

// Each test serves the demo site from a fresh temporary directory through a local service on a
// free port. Repositories reach that service through PELIMORA_API_BASE.
class DemoDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start(0));
        base = service.baseUrl().toString();
        ASSERT_TRUE(root.isValid());
        // The site is built with the service's real base address, so addresses in the answers
        // point back at this service.
        ASSERT_TRUE(testsupport::buildDemoSite(root.path(), base));
        service.setRoot(root.path());
        QString error;
        // Routes are loaded after the root is set, so a route's body file resolves inside the
        // built site.
        ASSERT_TRUE(service.loadRoutesFile(demoDir() + "/routes.json", &error)) << error.toStdString();
        qputenv("PELIMORA_API_BASE", base.toUtf8());
    }
    void TearDown() override { qunsetenv("PELIMORA_API_BASE"); }

    // A demo address: on the service, naming a file that the site serves
    // (posters: one listed in posters.tsv, drawn at setup time; the video
    // files that the setup makes with ffmpeg).
    void expectServed(const QString& address) const
    {
        SCOPED_TRACE(address.toStdString());
        // Every demo address must sit on this service; anything else fails before the path is
        // looked at.
        ASSERT_TRUE(address.startsWith(base));
        // mid(1) drops the leading slash, so "/posters/x.jpg" becomes "posters/x.jpg".
        QString path = QUrl(address).path().mid(1);
        static const QStringList madeAtSetup{"media/demo.mp4", "media/demo.webm", "media/film.mp4", "media/film.webm",
                                             "media/hls/index.m3u8"};
        // These videos exist only after make-demo.sh runs, so the check is that the script writes
        // each one under "$media/".
        if (madeAtSetup.contains(path)) {
            QFile script(demoDir() + "/make-demo.sh");
            ASSERT_TRUE(script.open(QIODevice::ReadOnly));
            // mid(6) strips "media/", so "media/film.webm" is looked for as "$media/film.webm" in
            // quotes.
            EXPECT_TRUE(script.readAll().contains(QStringLiteral("\"$media/%1\"").arg(path.mid(6)).toUtf8()));
            return;
        }
        if (path.startsWith("posters/")) {
            EXPECT_TRUE(path.endsWith(".jpg"));
            // The poster's file name minus ".jpg" must be a name listed in posters.tsv: mid(8)
            // removes "posters/" and chopped(4) removes the suffix.
            EXPECT_TRUE(posterNames().contains(path.mid(8).chopped(4)));
            return;
        }
        // Directory addresses map to their index.html, as a web server would serve them.
        if (path.isEmpty() || path.endsWith('/'))
            path += "index.html";
        EXPECT_TRUE(QFileInfo::exists(root.path() + "/" + path));
    }

    testsupport::TempSettings settings;
    LocalContentService service;
    QTemporaryDir root;
    QString base;
};

TEST_F(DemoDataTest, HomeChannelsAndTheirPages)
{
    const QList<ChannelBean> channels = runTask(RecommendRepository::shared().getAllChannels());
    QStringList codes;
    QSet<qint64> movieIds;
    for (const auto& channel : channels) {
        codes << channel.channelCode.value_or("");
        ASSERT_TRUE(channel.list);
        EXPECT_GE(channel.list->size(), 6);
        for (const auto& spot : *channel.list) {
            EXPECT_EQ(spot.channelCode, channel.channelCode);
            ASSERT_TRUE(spot.spotId && spot.title && spot.image);
            expectServed(*spot.image);
            if (channel.channelCode == QString("movie"))
                movieIds.insert(*spot.spotId);
        }
    }
    // The channel order is checked as well as the set of channels.
    EXPECT_EQ(codes, (QStringList{"movie", "tv", "anime", "tvShorts"}));
    EXPECT_EQ(movieIds.size(), 8);

    // Four further pages of cards not shown before, as the grid asks for
    // them (each after the last card it has), then the channel ends.
    qint64 cursor = channels.first().list->last().spotId.value_or(0);
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        // Ten cards are requested, but each page holds six, so the page size comes from the data.
        const ChannelBean next = runTask(RecommendRepository::shared().getChannelRecommend("movie", cursor, 10));
        ASSERT_TRUE(next.list);
        EXPECT_EQ(next.list->size(), 6);
        for (const auto& spot : *next.list) {
            ASSERT_TRUE(spot.spotId && spot.title && spot.image);
            expectServed(*spot.image);
            // 8 first cards plus 4 pages of 6 make 32 distinct movie cards; a repeat would mean
            // the cursor did not move forward.
            EXPECT_FALSE(movieIds.contains(*spot.spotId)) << "card " << *spot.spotId << " shown twice";
            movieIds.insert(*spot.spotId);
        }
        cursor = next.list->last().spotId.value_or(0);
    }
    // After the fourth page the channel must answer with an empty list rather than a missing one.
    const ChannelBean end = runTask(RecommendRepository::shared().getChannelRecommend("movie", cursor, 10));
    ASSERT_TRUE(end.list);
    EXPECT_TRUE(end.list->isEmpty());
}

TEST_F(DemoDataTest, SearchSuggestionsResultsAndRecommendations)
{
    const SearchPrompts prompts = runTask(SearchRepository::shared().getSearchPrompts("north"));
    ASSERT_TRUE(prompts.list);
    EXPECT_GE(prompts.list->size(), 3);
    for (const auto& p : *prompts.list)
        expectServed(p.imageUrl.value_or(""));

    const SearchResults results = runTask(
        SearchRepository::shared().getSearchResults("Northern Lights", 1, 1, "", "", "", "", "", 0, "", "", 0));
    ASSERT_TRUE(results.list);
    bool mediaWithEpisodes = false, blurred = false, plainWeb = false;
    for (const auto& item : *results.list) {
        expectServed(item.webUrl);
        // The results must mix media-style pages with episodes, a blurred item, and plain web
        // items whose type is absent or not 3.
        mediaWithEpisodes |= item.isMediaStyleWebpage() && item.episodeList && !item.episodeList->isEmpty();
        blurred |= item.blur.value_or(0) == 1;
        plainWeb |= !item.type || *item.type != 3;
    }
    EXPECT_TRUE(mediaWithEpisodes);
    EXPECT_TRUE(blurred);
    EXPECT_TRUE(plainWeb);

    const QList<MoreLikeItem> similar = runTask(MoreLikeRepository::shared().getMoreLikeRecommendation("tt9000001"));
    EXPECT_GE(similar.size(), 4);
    for (const auto& item : similar)
        expectServed(item.poster.value_or(""));
}

// The pager has two pages: the second one's rows are its own.
TEST_F(DemoDataTest, TheSecondPageOfResultsHasRowsOfItsOwn)
{
    // Both pages are fetched with identical arguments apart from the page number.
    auto page = [](int number) {
        return runTask(SearchRepository::shared().getSearchResults("Northern Lights", number, 0, "", "", "", "", "", 0,
                                                                   "", "", 0));
    };
    const SearchResults first = page(1);
    const SearchResults second = page(2);
    ASSERT_TRUE(first.list && second.list);
    // Both answers must report two pages in total.
    EXPECT_EQ(first.totalPage, std::optional<std::int64_t>(2));
    EXPECT_EQ(second.totalPage, std::optional<std::int64_t>(2));
    QSet<QString> shown;
    for (const auto& item : *first.list)
        shown << item.itemId << item.webUrl;
    // The second page's rows are counted after dropZelturoItems, and at least three must remain,
    // none repeating an id or address from page one.
    const QList<SearchResultItem> rows = SearchRepository::dropZelturoItems(second.list);
    EXPECT_GE(rows.size(), 3);
    bool media = false, web = false;
    for (const auto& item : rows) {
        SCOPED_TRACE(item.itemId.toStdString());
        EXPECT_FALSE(shown.contains(item.itemId));
        EXPECT_FALSE(shown.contains(item.webUrl));
        expectServed(item.webUrl);
        media |= item.isMediaStyleWebpage();
        web |= !item.isMediaStyleWebpage();
    }
    EXPECT_TRUE(media);
    EXPECT_TRUE(web);
}

TEST_F(DemoDataTest, PolicyDocumentsAndUpdateFeed)
{
    const PrivacyConfig policy = runTask(APIClient::shared().requestEntity<PrivacyConfig>(
        "api/v4/vexorama/metaSearch/android/policy", jsonc::Json::object(), {}, true));
    for (const auto& address : {policy.ttUrl, policy.ppUrl, policy.uxpUrl}) {
        ASSERT_TRUE(address);
        expectServed(*address);
    }
    // The policy answer also carries "US" as the IP location.
    EXPECT_EQ(policy.ipLocation, QString("US"));
    EXPECT_TRUE(policy.ttVersion && policy.ppVersion && policy.uxpVersion);

    QFile feed(root.path() + "/updates/appcast.json");
    ASSERT_TRUE(feed.open(QIODevice::ReadOnly));
    const UpdateFeedParse parsed = parseUpdateFeed(feed.readAll());
    ASSERT_TRUE(parsed.item) << parsed.error.toStdString();
    expectServed(parsed.item->page.toString());
    // The local feed address must pass the same acceptance check that real feeds go through.
    EXPECT_TRUE(isAcceptableFeedUrl(QUrl(base + "updates/appcast.json")));

    // The video pages name files that the setup makes or that ship with the set.
    QFile page(root.path() + "/pages/northern-lights.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("/media/demo.webm"));
    EXPECT_TRUE(html.contains("/media/demo-en.vtt"));
    EXPECT_TRUE(QFileInfo::exists(root.path() + "/media/demo-en.vtt"));
    EXPECT_TRUE(QFileInfo::exists(root.path() + "/worldcup/index.html"));
}

TEST_F(DemoDataTest, TitlePagesOfTheSeriesAndTheFilm)
{
    // Every title page the routes serve decodes, names the TLS site it was
    // built for, and points at media the set serves.
    QFile routesFile(demoDir() + "/routes.json");
    ASSERT_TRUE(routesFile.open(QIODevice::ReadOnly));
    // routes.json is a JSON array of routes, each naming a path and a body file.
    const QJsonArray routes = QJsonDocument::fromJson(routesFile.readAll()).array();
    int series = 0, films = 0;
    for (const QJsonValue& value : routes) {
        const QString bodyFile = value[QStringLiteral("bodyFile")].toString();
        // Only routes whose body file lies under "titles/" are title pages.
        if (!bodyFile.startsWith("titles/"))
            continue;
        SCOPED_TRACE(bodyFile.toStdString());
        QFile file(root.path() + "/" + bodyFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const NextDataRoot page = ZelturoRepository::parseNextData(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(page.props && page.props->pageProps);
        const PageProps& props = *page.props->pageProps;
        EXPECT_EQ(props.host, QString("127.0.0.1:443"));
        const QString path = value[QStringLiteral("path")].toString();
        // The route path must include the page's website parameter; the "?" fallback fails when it
        // is absent.
        EXPECT_TRUE(path.contains("/" + props.websiteParam.value_or("?")));
        ASSERT_TRUE(props.mediaInfoList);
        // Three definitions per title are expected; DemoMediaTest checks that all three run
        // equally long.
        EXPECT_EQ(props.mediaInfoList->size(), 3);
        for (const RawMediaInfo& media : *props.mediaInfoList)
            expectServed(media.mediaUrl.value_or(""));
        ASSERT_TRUE(props.episodeVo);
        bool subtitled = false;
        for (const RawEpisode& episode : *props.episodeVo) {
            if (!episode.subtitlingList)
                continue;
            subtitled = true;
            // Every episode that has subtitles offers exactly two.
            EXPECT_EQ(episode.subtitlingList->size(), 2);
            for (const RawSubtitle& subtitle : *episode.subtitlingList)
                expectServed(subtitle.subtitlingUrl.value_or(""));
        }
        EXPECT_TRUE(subtitled);
        expectServed(props.coverVerticalUrl.value_or(""));
        ASSERT_TRUE(props.dubbingList);
        // Category 1 marks a series, which must have two seasons; every other category counts as a
        // film.
        if (props.category == 1) {
            ++series;
            ASSERT_TRUE(props.seasons);
            EXPECT_EQ(props.seasons->size(), 2);
        } else {
            ++films;
        }
    }
    // Fourteen series and one film make the fifteen title pages that DemoMediaTest also counts.
    EXPECT_EQ(series, 14);
    EXPECT_EQ(films, 1);
}

// The browser's stream page is reached by clicking: the World Cup page and
// the search results' web pages link to it. Its stream (the demo video,
// made at setup) runs over a minute and its subtitle tracks fit that length,
// so the native player offers them.
TEST_F(DemoDataTest, TheStreamPageIsLinkedAndItsTracksFitItsStream)
{
    // Maps an address to its file in the site the same way expectServed does; a missing file
    // counts as not linking.
    auto linksToStreamPage = [&](const QString& address) {
        QString path = QUrl(address).path().mid(1);
        if (path.isEmpty() || path.endsWith('/'))
            path += "index.html";
        QFile page(root.path() + "/" + path);
        return page.open(QIODevice::ReadOnly) && page.readAll().contains("href=\"/browser/index.html\"");
    };
    EXPECT_TRUE(linksToStreamPage(base + "worldcup/"));
    const SearchResults results = runTask(
        SearchRepository::shared().getSearchResults("Northern Lights", 1, 1, "", "", "", "", "", 0, "", "", 0));
    ASSERT_TRUE(results.list);
    int linking = 0;
    for (const auto& item : *results.list)
        linking += item.isMediaStyleWebpage() ? 0 : linksToStreamPage(item.webUrl);
    EXPECT_GE(linking, 1);

    // The page's stream is the demo video's HLS copy.
    QFile page(demoDir() + "/browser/index.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("src=\"../media/hls/index.m3u8"));
    QFile script(demoDir() + "/make-demo.sh");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(script.readAll());
    // The ten-second clip, played again as the stream.
    EXPECT_TRUE(text.contains("testsrc2=s=640x360:r=25:d=10\" -f lavfi -i \"sine=f=440:d=10\""));
    // The film's length is read from the script's film_plays line, which the HLS command loops
    // over.
    const QRegularExpressionMatch plays = QRegularExpression("\\nfilm_plays=(\\d+)\\n").match(text);
    ASSERT_TRUE(plays.hasMatch());
    EXPECT_TRUE(text.contains("-stream_loop $((film_plays - 1)) -i \"$media/demo.mp4\" -c copy -f hls"));
    // The ten-second clip is played film_plays times, so film_plays=7 would give a 70-second
    // stream.
    const double seconds = 10.0 * plays.captured(1).toDouble();
    // Only a stream longer than this minimum has its subtitle tracks checked by the native player.
    EXPECT_GT(seconds, NativePlayerScreenModel::kSubtitleCheckMinDuration);

    // Every track the page offers: its own and the one its caption answer names.
    QStringList tracks{"browser/subs/en.vtt"};
    // The caption answer's "data" entries name further tracks by address.
    QFile captions(demoDir() + "/browser/captions.json");
    ASSERT_TRUE(captions.open(QIODevice::ReadOnly));
    for (const QJsonValue& entry : QJsonDocument::fromJson(captions.readAll())["data"].toArray())
        tracks << entry["url"].toString().mid(1);
    ASSERT_EQ(tracks.size(), 2);
    for (const QString& track : tracks) {
        SCOPED_TRACE(track.toStdString());
        QFile file(demoDir() + "/" + track);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The tracks are parsed with SubtitleParser::parseSRT after decodeText.
        const QList<SubtitleCue> cues = SubtitleParser::parseSRT(SubtitleParser::decodeText(file.readAll()));
        ASSERT_FALSE(cues.isEmpty());
        // The last cue's end divided by the stream length must fall in the player's accepted
        // range; a last cue ending at 63 s over 70 s gives 0.9.
        const double ratio = cues.last().end / seconds;
        EXPECT_GE(ratio, NativePlayerScreenModel::kMinSubtitleRatio);
        EXPECT_LE(ratio, NativePlayerScreenModel::kMaxSubtitleRatio);
    }
}

// Every definition of a title is the same film, as made at setup: a change
// of resolution late in it keeps the place.
TEST(DemoMediaTest, EveryDefinitionOfATitleRunsTheWholeFilm)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // No service runs here; the address is only handed to the script and cut off again to find
    // files under the output directory.
    const QString base = QStringLiteral("http://127.0.0.1:8790/");
    {
        QProcess make;
        make.start("bash", {demoDir() + "/make-demo.sh", out.path(), base});
        // Making the media with ffmpeg can take minutes, hence the 170-second wait.
        ASSERT_TRUE(make.waitForFinished(170'000));
        ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    }
    QHash<QString, double> probed;
    // Durations are cached per address, since definitions of different titles can name the same
    // file and each ffprobe run costs time.
    auto seconds = [&](const QString& address) -> double {
        if (const auto known = probed.constFind(address); known != probed.cend())
            return *known;
        EXPECT_TRUE(address.startsWith(base)) << address.toStdString();
        QProcess probe;
        probe.start("ffprobe",
                    {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                     out.path() + "/" + address.mid(base.size())});
        EXPECT_TRUE(probe.waitForFinished(30'000));
        bool ok = false;
        const double value = probe.readAllStandardOutput().trimmed().toDouble(&ok);
        EXPECT_TRUE(ok) << address.toStdString() << probe.readAllStandardError().toStdString();
        // A failed probe caches 0, so the comparisons that follow fail too instead of reading
        // garbage.
        return probed[address] = ok ? value : 0;
    };

    QFile routesFile(demoDir() + "/routes.json");
    ASSERT_TRUE(routesFile.open(QIODevice::ReadOnly));
    int pages = 0;
    for (const QJsonValue& value : QJsonDocument::fromJson(routesFile.readAll()).array()) {
        const QString bodyFile = value[QStringLiteral("bodyFile")].toString();
        if (!bodyFile.startsWith("titles/"))
            continue;
        SCOPED_TRACE(bodyFile.toStdString());
        ++pages;
        QFile file(out.path() + "/" + bodyFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const NextDataRoot page = ZelturoRepository::parseNextData(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(page.props && page.props->pageProps && page.props->pageProps->mediaInfoList);
        const QList<RawMediaInfo>& definitions = *page.props->pageProps->mediaInfoList;
        ASSERT_EQ(definitions.size(), 3);
        const double first = seconds(definitions.first().mediaUrl.value_or(""));
        // Every title must run longer than one minute, matching the stream length the player
        // checks.
        EXPECT_GT(first, 60.0);
        for (const RawMediaInfo& media : definitions) {
            SCOPED_TRACE(media.currentDefinition.value_or("").toStdString());
            // Every definition must last within half a second of the first one, so switching
            // resolution late in the film keeps the place.
            EXPECT_NEAR(seconds(media.mediaUrl.value_or("")), first, 0.5);
        }
    }
    // Fifteen title pages, matching the fourteen series and one film counted in the data test.
    EXPECT_EQ(pages, 15);
}

// The demo's own profile has the World Cup channel on: the run command sets
// the one setting in whatever settings file the profile holds, keeping the
// others, and the program reads it.
TEST(DemoProfileTest, WorldCupChannelIsSwitchedOnKeepingTheOtherSettings)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> file;  // absent: no file yet
        QStringList keptKeys;
        bool keptAside;
    };
    // Files that parse as settings keep their other keys in place. Only "not json" is set aside as
    // ".corrupt", and the setting is still switched on in every case.
    const Case cases[] = {
        {"no file", std::nullopt, {}, false},
        {"empty file", QByteArray(""), {}, false},
        {"no settings", QByteArray("{}"), {}, false},
        {"other settings",
         QByteArray(R"({"pelimora_open_count":3,"pelimora_search_history":["a","b"]})"),
         {"pelimora_open_count", "pelimora_search_history"},
         false},
        {"switched off",
         QByteArray(R"({"pelimora_channel_world_cup":false,"pelimora_open_count":2})"),
         {"pelimora_open_count"},
         false},
        {"already on",
         QByteArray(R"({"pelimora_open_count":2,"pelimora_channel_world_cup":true})"),
         {"pelimora_open_count"},
         false},
        {"edited by hand",
         QByteArray("{\n  \"pelimora_open_count\": 2,\n  \"pelimora_channel_world_cup\" : false\n}\n"),
         {"pelimora_open_count"},
         false},
        {"not a settings file", QByteArray("not json"), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own settings location, so one case's file cannot carry into the next.
        testsupport::TempSettings settings;
        const QString path = settings.filePath();
        if (c.file) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.file);
        }
        QProcess script;
        // The script is given the profile's settings file path, whether or not that file exists
        // yet.
        script.start("bash", {demoDir() + "/enable-world-cup.sh", path});
        ASSERT_TRUE(script.waitForFinished(30'000));
        ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();

        // Reloading makes the program read the file the script just wrote.
        settings.relaunch();
        EXPECT_TRUE(UserDefaultsStorage::isWorldCupChannelEnabled());
        // Even after a file that was not JSON, the rewritten file must load without failure.
        EXPECT_FALSE(PreferencesStore::standard()->loadFailed());
        for (const QString& key : c.keptKeys)
            EXPECT_TRUE(PreferencesStore::standard()->value(key)) << key.toStdString();
        EXPECT_EQ(QFileInfo::exists(path + ".corrupt"), c.keptAside);
    }
}

TEST(DemoScriptTest, NoTemplateIsLeftBehind)
{
    // Every @BASE@ lives in a file that the setup fills in.
    QDirIterator it(demoDir() + "/site", QDir::Files, QDirIterator::Subdirectories);
    int templates = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const bool hasPlaceholder = f.readAll().contains("@BASE@");
        // Only ".in" files may hold @BASE@, and every ".in" file must hold it, since setup fills
        // in exactly those.
        EXPECT_EQ(hasPlaceholder, file.endsWith(".in")) << file.toStdString();
        templates += file.endsWith(".in");
    }
    // At least six template files are expected in the site.
    EXPECT_GE(templates, 6);
}

}  // namespace

/*
 * Tests ZelturoRepository, which GETs an HTML page, reads the JSON in its first script element
 * with id __NEXT_DATA__, decodes it into NextDataRoot and, when its second argument is true,
 * remembers that page. extractMediaInfo turns a decoded root into a MediaInfo, and constructUrl
 * and constructWebUrlForDubbing build addresses from the remembered page's host, locale, category
 * and dubbing list. The fixture serves generated pages through a local service: documentWith
 * builds the JSON document and pageWith wraps it in HTML. The tests cover fetch failures, the
 * remember flag, cancellation, overlapping fetches, and the rules for definitions, subtitles,
 * dubbings and addresses.
 */
#include "../Networking/NetworkTestSupport.h"

#include "Core/Html/ElementDataText.h"
#include "Core/Repositories/ZelturoRepository.h"
#include "support/Printers.h"
#include "support/Fixtures.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using jsonc::Json;
using Route = LocalContentService::Route;

// Nests pageProps as props.pageProps with a fixed buildId of "b1", and adds a top-level locale
// only when one is given; without it, the built addresses use "en", as the tests below expect.
Json documentWith(Json pageProps, std::optional<std::string> locale = std::nullopt)
{
    Json doc = {{"props", {{"pageProps", std::move(pageProps)}}}, {"buildId", "b1"}};
    if (locale)
        doc["locale"] = *locale;
    return doc;
}

// Decodes the document directly, giving the value a fetch of the same document should return.
NextDataRoot decoded(const Json& doc)
{
    return jsonc::decode<NextDataRoot>(doc);
}

// Embeds the serialized document as the body of a script element with id __NEXT_DATA__ and type
// application/json, inside a minimal page.
QByteArray pageWith(const Json& doc)
{
    return "<!DOCTYPE html><html><head><title>t</title></head><body><div id=\"__next\"></div>"
           "<script id=\"__NEXT_DATA__\" type=\"application/json\">"
        + QByteArray::fromStdString(doc.dump()) + "</script></body></html>";
}

// Starts two fetches at once and notes what the repository remembers once the
// first to finish has finished.
QCoro::Task<> fetchOverlapping(ZelturoRepository* repo, QString slow, QString fast, std::optional<QString>* afterFast)
{
    // QCoro tasks start running when they are created, so both requests are in flight before the
    // first await; the slow route delays its answer so the fast one finishes first.
    QCoro::Task<NextDataRoot> slowFetch = repo->fetchNextData(slow, true);
    QCoro::Task<NextDataRoot> fastFetch = repo->fetchNextData(fast, true);
    co_await std::move(fastFetch);
    *afterFast = repo->constructUrl("p");
    co_await std::move(slowFetch);
}

// Serves generated HTML routes; m_pages gives each servePage call a fresh path, so no two pages
// share a route.
class ZelturoRepositoryTest : public ContentServiceTest {
protected:
    // Registers a GET route that answers with body, status and an optional delay as UTF-8 HTML,
    // and returns its full URL; the result of addRoute is checked so that a rejected route fails
    // the test.
    QString serve(const QString& path, QByteArray body, int status = 200, int delayMs = 0)
    {
        Route r;
        r.method = "GET";
        r.path = path;
        r.status = status;
        r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        r.body = std::move(body);
        r.delayMs = delayMs;
        EXPECT_TRUE(service.addRoute(r));
        return service.url(path).toString();
    }

    QString servePage(const Json& doc, int delayMs = 0)
    {
        // Paths run /en/detail/movie/1, /2 and so on, counted per fixture instance.
        return serve(QStringLiteral("/en/detail/movie/%1").arg(++m_pages), pageWith(doc), 200, delayMs);
    }

    // Makes `doc` the repository's remembered page.
    void remember(ZelturoRepository& repo, const Json& doc)
    {
        // Passing true is what makes the repository keep the page; later checks use constructUrl
        // to see which page is kept.
        testsupport::runTask(repo.fetchNextData(servePage(doc), true));
    }

    // Runs the task to its end and returns the exception it threw, or null when it succeeded, so
    // each case can inspect an error of any type.
    std::exception_ptr failureOf(QCoro::Task<NextDataRoot> task)
    {
        try {
            testsupport::runTask(std::move(task));
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    // Number of pages served so far, used to make each path unique.
    int m_pages = 0;
};

// The fixture page sits under a Spanish path and the repository is created with "en", yet the
// page's own locale "es" is what MediaInfo.locale and the built addresses use.
TEST_F(ZelturoRepositoryTest, FetchesTheFirstNextDataElementWithItsBodyAsWritten)
{
    ZelturoRepository repo(QStringLiteral("en"));
    const QString url
        = serve("/es/detail/drama/tom-and-jerry-s2-es", testsupport::readFixture("zelturo/detail_page.html"));

    const NextDataRoot root = testsupport::runTask(repo.fetchNextData(url, true));

    // Not the commented-out one before it, not the second one after it.
    EXPECT_EQ(root.locale, std::optional<QString>("es"));
    ASSERT_TRUE(root.props && root.props->pageProps);
    // A script body keeps its character references as written.
    EXPECT_EQ(root.props->pageProps->name, std::optional<QString>("Tom &amp; Jerry"));
    EXPECT_EQ(root.props->pageProps->mediaInfoList->at(0).mediaUrl,
              std::optional<QString>("https://media.zelturo.example.test/203/540.m3u8?a=1&b=2"));

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "GET");
    // Pages are fetched with APIClient::kDesktopUserAgent.
    EXPECT_EQ(requests[0].header("User-Agent"), APIClient::kDesktopUserAgent);

    // The title keeps "&amp;" because it comes from the script text as written; tags, covers,
    // definitions and tracks all come from pageProps.
    const MediaInfo info = repo.extractMediaInfo(root);
    EXPECT_EQ(info.title, std::optional<QString>("Tom &amp; Jerry"));
    EXPECT_EQ(info.tags, std::optional<QList<QString>>({"Animación", "Comedia"}));
    EXPECT_EQ(info.portraitCoverUrl, std::optional<QString>("https://img.zelturo.example.test/v/tj.jpg"));
    EXPECT_EQ(info.landscapeCoverUrl, std::optional<QString>("https://img.zelturo.example.test/h/tj.jpg"));
    EXPECT_EQ(info.definitionList,
              (std::optional<QList<DefinitionBean>>(
                  {{"540P", "https://media.zelturo.example.test/203/540.m3u8?a=1&b=2", false},
                   {"720P", "https://media.zelturo.example.test/203/720.m3u8", false}})));
    // The first definition supplies both the default mediaUrl and the default definition label.
    EXPECT_EQ(info.mediaUrl, std::optional<QString>("https://media.zelturo.example.test/203/540.m3u8?a=1&b=2"));
    EXPECT_EQ(info.definition, std::optional<QString>("540P"));
    EXPECT_EQ(info.locale, "es");
    // Series page showing episode 3: that episode's tracks.
    EXPECT_EQ(
        info.subtitleList,
        (std::optional<QList<SubtitleBean>>({{"Español", "es", "https://sub.zelturo.example.test/203/es.vtt"},
                                             {"Français", "fr", "https://sub.zelturo.example.test/203/fr.vtt"}})));
    EXPECT_EQ(info.dubbingList,
              (std::optional<QList<DubbingBean>>({{"English", "en", false}, {"Spanish", "es", false}})));
    // dubbing is the code of the page's own dubbing entry, here "es".
    EXPECT_EQ(info.dubbing, std::optional<QString>("es"));

    // Keeps the remembered host, the locale "es" and the drama segment, and replaces only the last
    // path segment.
    EXPECT_EQ(repo.constructUrl("tom-and-jerry-s1-es"),
              std::optional<QString>("https://www.zelturo.example.test/es/detail/drama/tom-and-jerry-s1-es"));
    // Gives the address of the page for the English dubbing's segment.
    EXPECT_EQ(repo.constructWebUrlForDubbing(QStringLiteral("en")),
              std::optional<QString>("https://www.zelturo.example.test/es/detail/drama/tom-and-jerry-s2"));
}

// Each failing fetch must throw the expected error and leave the remembered page alone:
// constructUrl still returns kept after every case.
TEST_F(ZelturoRepositoryTest, FailuresPassThroughAndKeepTheRememberedPage)
{
    ZelturoRepository repo;
    remember(repo, documentWith({{"host", "kept.example.test"}}));
    const std::optional<QString> kept("https://kept.example.test/en/detail/movie/p");
    ASSERT_EQ(repo.constructUrl("p"), kept);

    // Builds a checker that rethrows the error and expects an APIError of the given kind and
    // description; any other std::exception is recorded as a failure.
    auto apiError = [](APIError::Case kind, const char* description) {
        return [=](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const APIError& e) {
                EXPECT_EQ(e.kind(), kind);
                EXPECT_EQ(e.errorDescription(), description);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "another error: " << e.what();
            }
        };
    };
    // Builds the same kind of checker for jsonc::DecodingError, comparing the JSON path of the
    // failing value, where "$" is the root.
    auto decodingError = [](const char* path) {
        return [=](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const jsonc::DecodingError& e) {
                EXPECT_EQ(e.path(), path);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "another error: " << e.what();
            }
        };
    };

    struct Case {
        const char* name;
        QByteArray body;
        int status;
        std::function<void(const std::exception_ptr&)> check;
    };
    // The cases are: ids that only resemble __NEXT_DATA__ and so are not matched; an empty page;
    // truncated and empty JSON; a dubMode given as a string; a 404 even though the body holds a
    // valid page; script bytes that are not UTF-8, which give noData; Html::kMaxDepth wrapping
    // divs; and an element with four times Html::kMaxAttributes attributes.
    const Case cases[] = {
        {"no element", "<html><body><script id=\"__NEXT\">{}</script><div id=\"__next_data__\">{}</div></body></html>",
         200, apiError(APIError::Case::serverError, "Server error: parse error: tag #__NEXT_DATA__ not found")},
        {"empty page", "", 200,
         apiError(APIError::Case::serverError, "Server error: parse error: tag #__NEXT_DATA__ not found")},
        {"bad JSON", "<script id=\"__NEXT_DATA__\">{\"props\": {</script>", 200, decodingError("$")},
        {"empty element", "<script id=\"__NEXT_DATA__\"></script>", 200, decodingError("$")},
        {"mistyped value", pageWith(documentWith({{"dubbingList", Json::array({{{"dubMode", "1"}}})}})), 200,
         decodingError("$.props.pageProps.dubbingList[0].dubMode")},
        {"not found", pageWith(documentWith({{"host", "other.example.test"}})), 404,
         apiError(APIError::Case::requestFailed, "Request failed with status code: 404")},
        {"not UTF-8", "<script id=\"__NEXT_DATA__\">{\"locale\":\"gr\xfc\xdf\"}</script>", 200,
         apiError(APIError::Case::noData, "No data received")},
        {"nested too deep", QByteArray("<div>").repeated(Html::kMaxDepth) + pageWith(documentWith({})), 200,
         apiError(APIError::Case::serverError, "Server error: parse error: page too deeply nested")},
        {"too complex", "<div" + QByteArray(" a").repeated(4 * Html::kMaxAttributes) + ">" + pageWith(documentWith({})),
         200, apiError(APIError::Case::serverError, "Server error: parse error: page too complex")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own path under /failing/, so routes never collide.
        const QString url = serve(QStringLiteral("/failing/%1").arg(++n), c.body, c.status);
        const std::exception_ptr error = failureOf(repo.fetchNextData(url, true));
        ASSERT_TRUE(error);
        c.check(error);
        EXPECT_EQ(repo.constructUrl("p"), kept);
    }

    // Only web addresses are fetched.
    const int before = service.requests().size();
    // None of these four addresses, the empty one included, is a web address; each fails with
    // invalidURL, and the count check below shows that none of them sent a request.
    for (const char* address : {"file:///etc/passwd", "ftp://example.test/x", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(address);
        apiError(APIError::Case::invalidURL, "Invalid URL")(failureOf(repo.fetchNextData(address, true)));
    }
    EXPECT_EQ(service.requests().size(), before);
    EXPECT_EQ(repo.constructUrl("p"), kept);
}

// With nothing remembered yet, both builders return nullopt.
TEST_F(ZelturoRepositoryTest, FetchWithoutRecordLeavesTheRememberedPage)
{
    ZelturoRepository repo;
    EXPECT_FALSE(repo.constructUrl("p"));
    EXPECT_FALSE(repo.constructWebUrlForDubbing(std::nullopt));

    remember(repo, documentWith({{"host", "first.example.test"}}));
    const Json second = documentWith({{"host", "second.example.test"}, {"category", 1}}, "fr");
    const QString secondUrl = servePage(second);

    // With false the fetch still returns the decoded page but keeps the first remembered one; the
    // same URL fetched with true then switches to it, and locale fr with category 1 gives
    // /fr/detail/drama/.
    const NextDataRoot got = testsupport::runTask(repo.fetchNextData(secondUrl, false));
    EXPECT_TRUE(got == decoded(second));
    EXPECT_EQ(repo.constructUrl("p"), std::optional<QString>("https://first.example.test/en/detail/movie/p"));

    testsupport::runTask(repo.fetchNextData(secondUrl, true));
    EXPECT_EQ(repo.constructUrl("p"), std::optional<QString>("https://second.example.test/fr/detail/drama/p"));
}

// The late route waits 2000 ms before answering. A handler on requestRecorded cancels the scope
// once that request arrives, so the fetch fails long before the reply, and the page remembered
// earlier stays.
TEST_F(ZelturoRepositoryTest, AFetchGivenUpIsCutShortAndNeverRemembered)
{
    ZelturoRepository repo;
    remember(repo, documentWith({{"host", "first.example.test"}}));
    const QString late = servePage(documentWith({{"host", "late.example.test"}}), 2000);

    QObject owner;
    RequestScope scope(&owner);
    // Given up once the service has the request, long before it answers.
    const QString latePath = QUrl(late).path();
    // The handler's context object is the scope, and it is disconnected right after the fetch, so
    // it only fires during the first fetch.
    const QMetaObject::Connection arrival
        = QObject::connect(&service, &LocalContentService::requestRecorded, &scope,
                           [&scope, latePath](const ContentService::RecordedRequest& request) {
                               if (request.path == latePath)
                                   scope.cancel();
                           });
    EXPECT_TRUE(failureOf(repo.fetchNextData(late, true, scope.token())));
    QObject::disconnect(arrival);
    // Cancelling also closes the connection the cancelled fetch used to the service.
    EXPECT_TRUE(waitUntilClosed(connectionOfLast(QUrl(late).path())));
    EXPECT_EQ(repo.constructUrl("p"), std::optional<QString>("https://first.example.test/en/detail/movie/p"));

    // The same page fetched under a live token is remembered.
    RequestScope live(&owner);
    // The same URL under a fresh live token waits out the delay, succeeds and is remembered.
    testsupport::runTask(repo.fetchNextData(late, true, live.token()));
    EXPECT_EQ(repo.constructUrl("p"), std::optional<QString>("https://late.example.test/en/detail/movie/p"));
}

// The slow fetch starts first with a 300 ms delay; the fast one finishes and is remembered first,
// and the slow one replaces it when it completes, so the last fetch to complete wins rather than
// the last to start.
TEST_F(ZelturoRepositoryTest, OverlappingFetchesRememberTheOneThatCompletesLast)
{
    ZelturoRepository repo;
    const QString slow = servePage(documentWith({{"host", "slow.example.test"}}), 300);
    const QString fast = servePage(documentWith({{"host", "fast.example.test"}}));

    std::optional<QString> afterFast;
    testsupport::runTask(fetchOverlapping(&repo, slow, fast, &afterFast));

    // The slow fetch started first but had not replaced anything yet.
    EXPECT_EQ(afterFast, std::optional<QString>("https://fast.example.test/en/detail/movie/p"));
    EXPECT_EQ(repo.constructUrl("p"), std::optional<QString>("https://slow.example.test/en/detail/movie/p"));
}

// GROOT_SD gives 720P, GROOT_LD 540P and GROOT_FD 360P; the lower-case, empty, GROOT_HD and
// missing codes all give "Auto". Each entry keeps its own address and its position in the list.
TEST(ZelturoMediaExtraction, DefinitionLabels)
{
    const ZelturoRepository repo(QStringLiteral("en"));
    Json list = Json::array();
    const char* codes[] = {"GROOT_SD", "GROOT_LD", "GROOT_FD", "groot_sd", "", "GROOT_HD", nullptr};
    for (int i = 0; i < 7; ++i) {
        // The address suffix i ties each entry back to its code index.
        Json media = {{"mediaUrl", "https://m.test/" + std::to_string(i)}};
        if (codes[i])
            media["currentDefinition"] = codes[i];
        list.push_back(media);
    }
    const MediaInfo info = repo.extractMediaInfo(decoded(documentWith({{"mediaInfoList", list}})));
    ASSERT_TRUE(info.definitionList);
    const QString expected[] = {"720P", "540P", "360P", "Auto", "Auto", "Auto", "Auto"};
    ASSERT_EQ(info.definitionList->size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(info.definitionList->at(i),
                  (DefinitionBean{expected[i], QStringLiteral("https://m.test/%1").arg(i), false}));
    }
    EXPECT_EQ(info.mediaUrl, std::optional<QString>("https://m.test/0"));
    EXPECT_EQ(info.definition, std::optional<QString>("720P"));

    // The first definition without an address still names the default.
    const MediaInfo noAddress = repo.extractMediaInfo(
        decoded(documentWith({{"mediaInfoList", Json::array({{{"currentDefinition", "GROOT_FD"}}})}})));
    // A lone entry without mediaUrl leaves mediaUrl unset but still sets definition to 360P.
    EXPECT_FALSE(noAddress.mediaUrl);
    EXPECT_EQ(noAddress.definition, std::optional<QString>("360P"));

    // An empty mediaInfoList gives a present but empty definition list and no default.
    const MediaInfo empty = repo.extractMediaInfo(decoded(documentWith({{"mediaInfoList", Json::array()}})));
    ASSERT_TRUE(empty.definitionList);
    EXPECT_TRUE(empty.definitionList->isEmpty());
    EXPECT_FALSE(empty.mediaUrl || empty.definition);

    // With no media or dubbing lists, the definition and dubbing fields stay unset, but
    // subtitleList is present and empty, and locale comes from the document.
    const MediaInfo absent = repo.extractMediaInfo(decoded(documentWith(Json::object(), "fr")));
    EXPECT_FALSE(absent.definitionList || absent.mediaUrl || absent.definition);
    EXPECT_FALSE(absent.dubbingList || absent.dubbing);
    EXPECT_EQ(absent.locale, "fr");
    ASSERT_TRUE(absent.subtitleList);
    EXPECT_TRUE(absent.subtitleList->isEmpty());
}

// A document with no props, empty props or a null pageProps gives locale "en" instead of the
// document's "fr", and every other field checked stays unset, subtitleList included.
TEST(ZelturoMediaExtraction, PageWithoutPagePropsGivesTheBareRecord)
{
    const ZelturoRepository repo;
    for (const char* text :
         {R"({"locale":"fr"})", R"({"locale":"fr","props":{}})", R"({"locale":"fr","props":{"pageProps":null}})"}) {
        SCOPED_TRACE(text);
        const MediaInfo info = repo.extractMediaInfo(decoded(jsonc::parse(std::string(text))));
        EXPECT_EQ(info.locale, "en");
        EXPECT_FALSE(info.title || info.definitionList || info.subtitleList || info.dubbingList || info.dubbing);
    }
}

// Category 0 takes the first episode in episodeVo, whatever its seriesNo. Category 1 takes the
// episode whose seriesNo equals currentEpisodeNumber, or the first episode without a seriesNo when
// no current number is set. Any other or missing category, no matching episode, no episodes or an
// episode without tracks gives a present but empty list.
TEST(ZelturoMediaExtraction, SubtitlesOfTheShownEpisode)
{
    const Json en = {{"language", "English"}, {"languageAbbr", "en"}, {"subtitlingUrl", "https://s.test/en.srt"}};
    const Json fr = {{"language", "French"}, {"languageAbbr", "fr"}, {"subtitlingUrl", "https://s.test/fr.srt"}};
    const Json de = {{"language", "German"}, {"languageAbbr", "de"}, {"subtitlingUrl", "https://s.test/de.srt"}};
    const Json episodes = Json::array({Json{{"seriesNo", 5}, {"subtitlingList", Json::array({en})}},
                                       Json{{"seriesNo", 1}, {"subtitlingList", Json::array({fr, fr})}},
                                       Json{{"subtitlingList", Json::array({de})}}});
    const SubtitleBean enBean{"English", "en", "https://s.test/en.srt"};
    const SubtitleBean frBean{"French", "fr", "https://s.test/fr.srt"};
    const SubtitleBean deBean{"German", "de", "https://s.test/de.srt"};

    struct Case {
        const char* name;
        Json pageProps;
        QList<SubtitleBean> expected;
    };
    // A track with no fields still yields a default SubtitleBean rather than being skipped.
    const Case cases[] = {
        {"single title: first episode",
         {{"category", 0}, {"currentEpisodeNumber", 1}, {"episodeVo", episodes}},
         {enBean}},
        // Repeated tracks are kept.
        {"series: the current episode",
         {{"category", 1}, {"currentEpisodeNumber", 1}, {"episodeVo", episodes}},
         {frBean, frBean}},
        {"series without a current number: the first unnumbered episode",
         {{"category", 1}, {"episodeVo", episodes}},
         {deBean}},
        {"series: no such episode", {{"category", 1}, {"currentEpisodeNumber", 9}, {"episodeVo", episodes}}, {}},
        {"other category", {{"category", 2}, {"currentEpisodeNumber", 1}, {"episodeVo", episodes}}, {}},
        {"no category", {{"currentEpisodeNumber", 1}, {"episodeVo", episodes}}, {}},
        {"no episodes", {{"category", 0}, {"episodeVo", Json::array()}}, {}},
        {"episode without tracks", {{"category", 0}, {"episodeVo", Json::array({Json{{"seriesNo", 1}}})}}, {}},
        {"track with no fields",
         {{"category", 0}, {"episodeVo", Json::array({Json{{"subtitlingList", Json::array({Json::object()})}}})}},
         {SubtitleBean{}}},
    };
    const ZelturoRepository repo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MediaInfo info = repo.extractMediaInfo(decoded(documentWith(c.pageProps)));
        ASSERT_TRUE(info.subtitleList);
        EXPECT_EQ(*info.subtitleList, c.expected);
    }
}

// Keeps one entry per dubLang in first-seen order, a missing dubLang counting as "en". The label
// is the language name in the repository's display locale, "Unknown" for an empty code, and the
// code itself when no name is known. dubbing is the code of the first entry whose websiteParam
// equals the page's, where a page without one matches an entry without one.
TEST(ZelturoMediaExtraction, DubbingsOncePerCodeAndThePagesOwn)
{
    auto dub = [](std::optional<std::string> lang, std::optional<std::string> param) {
        // Every entry carries id 1 and dubMode 0 as integers; only dubLang and websiteParam vary.
        Json d = {{"id", 1}, {"dubMode", 0}};
        if (lang)
            d["dubLang"] = *lang;
        if (param)
            d["websiteParam"] = *param;
        return d;
    };
    struct Case {
        const char* name;
        std::optional<std::string> pageParam;
        Json dubbings;
        QList<DubbingBean> expected;
        std::optional<QString> dubbing;
    };
    // In "a repeated entry can be the page's own", the match is the second fr entry, so matching
    // looks at every entry, not only the ones kept in the list.
    const Case cases[] = {
        {"missing code counts as en",
         "B",
         Json::array({dub(std::nullopt, "A"), dub("en", "B")}),
         {{"English", "en", false}},
         "en"},
        {"repeated codes kept once, first order",
         std::nullopt,
         Json::array({dub("fr", "1"), dub("fr", "2"), dub("de", "3")}),
         {{"French", "fr", false}, {"German", "de", false}},
         std::nullopt},
        {"empty code", "x", Json::array({dub("", "x")}), {{"Unknown", "", false}}, ""},
        {"codes without a name stay codes",
         std::nullopt,
         Json::array({dub("xx", "1"), dub("xq-ZZ", "2"), dub("pt-BR", "3")}),
         {{"xx", "xx", false}, {"xq-ZZ", "xq-ZZ", false}, {"Portuguese", "pt-BR", false}},
         std::nullopt},
        {"absent page segment matches an absent one",
         std::nullopt,
         Json::array({dub("fr", "p"), dub("de", std::nullopt)}),
         {{"French", "fr", false}, {"German", "de", false}},
         "de"},
        {"a repeated entry can be the page's own",
         "x",
         Json::array({dub("fr", "a"), dub("fr", "x")}),
         {{"French", "fr", false}},
         "fr"},
        {"own entry without a code",
         "p",
         Json::array({dub("de", "q"), dub(std::nullopt, "p")}),
         {{"German", "de", false}, {"English", "en", false}},
         "en"},
        {"empty list", "p", Json::array(), {}, std::nullopt},
    };
    const ZelturoRepository repo(QStringLiteral("en"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json page = {{"dubbingList", c.dubbings}};
        if (c.pageParam)
            page["websiteParam"] = *c.pageParam;
        const MediaInfo info = repo.extractMediaInfo(decoded(documentWith(page)));
        ASSERT_TRUE(info.dubbingList);
        EXPECT_EQ(*info.dubbingList, c.expected);
        EXPECT_EQ(info.dubbing, c.dubbing);
    }

    // Labels come in the display locale, not in English.
    const ZelturoRepository german(QStringLiteral("de"));
    // Created with "de", the same codes get German language names.
    const MediaInfo info = german.extractMediaInfo(
        decoded(documentWith({{"dubbingList", Json::array({dub("fr", "1"), dub("en", "2")})}})));
    EXPECT_EQ(info.dubbingList,
              (std::optional<QList<DubbingBean>>({{"Französisch", "fr", false}, {"Englisch", "en", false}})));
}

TEST_F(ZelturoRepositoryTest, AddressesOfOtherPages)
{
    struct Case {
        const char* name;
        Json pageProps;
        std::optional<std::string> locale;
        QString websiteParam;
        std::optional<QString> expected;
    };
    // In "path characters encoded", "a b?c#d/é%;x=y&z" becomes "a%20b%3Fc%23d/%C3%A9%25;x=y&z".
    const Case cases[] = {
        {"defaults",
         {{"host", "www.zelturo.example.test"}},
         std::nullopt,
         "abc",
         "https://www.zelturo.example.test/en/detail/movie/abc"},
        {"series in Spanish",
         {{"host", "www.zelturo.example.test"}, {"category", 1}},
         "es",
         "abc",
         "https://www.zelturo.example.test/es/detail/drama/abc"},
        {"other category",
         {{"host", "z.example.test"}, {"category", 2}},
         "fr",
         "abc",
         "https://z.example.test/fr/detail/movie/abc"},
        {"host kept as written",
         {{"host", "Z.Example.TEST"}},
         std::nullopt,
         "abc",
         "https://Z.Example.TEST/en/detail/movie/abc"},
        {"empty segment", {{"host", "z.example.test"}}, std::nullopt, "", "https://z.example.test/en/detail/movie/"},
        {"path characters encoded",
         {{"host", "z.example.test"}},
         std::nullopt,
         QString::fromUtf8("a b?c#d/é%;x=y&z"),
         "https://z.example.test/en/detail/movie/a%20b%3Fc%23d/%C3%A9%25;x=y&z"},
        {"locale encoded too",
         {{"host", "z.example.test"}},
         "zh Hant",
         "abc",
         "https://z.example.test/zh%20Hant/detail/movie/abc"},
        {"no host", {{"category", 1}}, std::nullopt, "abc", std::nullopt},
        {"empty host", {{"host", ""}}, std::nullopt, "abc", std::nullopt},
        // A site on another port names itself with it, as location.host does.
        {"host with a port",
         {{"host", "z.example.test:8443"}},
         std::nullopt,
         "abc",
         "https://z.example.test:8443/en/detail/movie/abc"},
        {"IPv4 host with a port",
         {{"host", "127.0.0.1:8791"}},
         std::nullopt,
         "abc",
         "https://127.0.0.1:8791/en/detail/movie/abc"},
        {"bracketed IPv6 with a port",
         {{"host", "[::1]:8791"}},
         std::nullopt,
         "abc",
         "https://[::1]:8791/en/detail/movie/abc"},
        // Page data never picks a user, another path or a port that is no port.
        {"host with a path", {{"host", "evil.test/x"}}, std::nullopt, "abc", std::nullopt},
        {"port zero", {{"host", "z.example.test:0"}}, std::nullopt, "abc", std::nullopt},
        {"port out of range", {{"host", "z.example.test:65536"}}, std::nullopt, "abc", std::nullopt},
        {"port with a sign", {{"host", "z.example.test:+80"}}, std::nullopt, "abc", std::nullopt},
        {"empty port", {{"host", "z.example.test:"}}, std::nullopt, "abc", std::nullopt},
        {"port then a user", {{"host", "evil.test:80@z.example.test"}}, std::nullopt, "abc", std::nullopt},
        {"host with a user", {{"host", "me@evil.test"}}, std::nullopt, "abc", std::nullopt},
        {"host with a query", {{"host", "evil.test?"}}, std::nullopt, "abc", std::nullopt},
        {"host with a blank", {{"host", "z example.test"}}, std::nullopt, "abc", std::nullopt},
        {"host with a backslash", {{"host", "evil.test\\x"}}, std::nullopt, "abc", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses a fresh repository for each case, so each case sees only the page it remembers.
        ZelturoRepository repo;
        remember(repo, documentWith(c.pageProps, c.locale));
        EXPECT_EQ(repo.constructUrl(c.websiteParam), c.expected);
    }

    // A remembered page without page properties builds nothing.
    ZelturoRepository bare;
    // This document has a locale but no props at all.
    remember(bare, Json{{"locale", "en"}});
    EXPECT_FALSE(bare.constructUrl("abc"));
    EXPECT_FALSE(bare.constructWebUrlForDubbing(QStringLiteral("en")));
}

// Takes the first entry whose dubLang equals langCode exactly, including case. An entry without
// dubLang matches both "en" and an absent langCode, and an absent langCode matches nothing else.
// The search stops at the first match, so a match without websiteParam gives nullopt even when a
// later entry has one.
TEST_F(ZelturoRepositoryTest, AddressesOfDubbings)
{
    auto dub = [](std::optional<std::string> lang, std::optional<std::string> param) {
        Json d = Json::object();
        if (lang)
            d["dubLang"] = *lang;
        if (param)
            d["websiteParam"] = *param;
        return d;
    };
    // The prefix constructUrl builds for host z.example.test with the default locale and category.
    const QString base = QStringLiteral("https://z.example.test/en/detail/movie/");
    struct Case {
        const char* name;
        Json dubbings;
        std::optional<QString> langCode;
        std::optional<QString> expected;
    };
    // "explicit en first wins" shows that an entry coded "en" and one without a code are equal
    // candidates, and list order decides between them.
    const Case cases[] = {
        {"en finds the code-less first entry", Json::array({dub(std::nullopt, "A"), dub("en", "B")}), "en", base + "A"},
        {"absent finds it too", Json::array({dub(std::nullopt, "A"), dub("en", "B")}), std::nullopt, base + "A"},
        {"explicit en first wins", Json::array({dub("en", "B"), dub(std::nullopt, "A")}), "en", base + "B"},
        {"absent never matches a code", Json::array({dub("en", "B"), dub("fr", "C")}), std::nullopt, std::nullopt},
        {"exact code", Json::array({dub("fr", "C"), dub("fr-CA", "D")}), "fr-CA", base + "D"},
        {"codes compare exactly", Json::array({dub("fr", "C")}), "FR", std::nullopt},
        {"no match", Json::array({dub("fr", "C")}), "de", std::nullopt},
        {"first match has no page", Json::array({dub("de", std::nullopt), dub("de", "E")}), "de", std::nullopt},
        {"segment encoded", Json::array({dub("de", "F G")}), "de", base + "F%20G"},
        {"empty list", Json::array(), "en", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZelturoRepository repo;
        remember(repo, documentWith({{"host", "z.example.test"}, {"dubbingList", c.dubbings}}));
        EXPECT_EQ(repo.constructWebUrlForDubbing(c.langCode), c.expected);
    }

    // Without a dubbingList on the remembered page, nullopt comes back both for a code and for an
    // absent one.
    ZelturoRepository noList;
    remember(noList, documentWith({{"host", "z.example.test"}}));
    EXPECT_FALSE(noList.constructWebUrlForDubbing(QStringLiteral("en")));
    EXPECT_FALSE(noList.constructWebUrlForDubbing(std::nullopt));
}

}  // namespace

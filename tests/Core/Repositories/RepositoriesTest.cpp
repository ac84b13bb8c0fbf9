/*
 * Tests the recommendation, similar-titles, search-prompt, meta-search and search-history
 * repositories against the fixture's local `service`, which records each request and answers each
 * path with queued JSON. Each test queues answers with addJson, runs a repository coroutine
 * through testsupport::runTask, then checks the recorded requests or the thrown error. The
 * repositories are reached through shared() objects, and every test that overrides the system
 * language clears the override with std::nullopt before it ends. The query-component encoder and
 * the item filter are pure helpers, so their tests run without the service.
 */
#include "../Networking/NetworkTestSupport.h"

#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Repositories/MoreLikeRepository.h"
#include "Core/Repositories/RecommendRepository.h"
#include "Core/Repositories/SearchHistoryRepository.h"
#include "Core/Repositories/SearchRepository.h"
#include "support/ServicePaths.h"

#include <QDateTime>
#include <QJsonObject>

namespace {

using testsupport::kChannelAll;
using testsupport::kChannelNext;
using testsupport::kMoreLike;
using testsupport::kSearch;
using testsupport::kSuggest;

// Adds two helpers on top of ContentServiceTest, whose `service` member records requests and
// serves queued answers per path.
class RepositoriesTest : public ContentServiceTest {
protected:
    // Returns the JSON body of the newest request recorded for path, or an empty object when
    // nothing went to that path, so the caller can index it without a size check.
    QJsonObject bodyOfLast(const char* path)
    {
        const auto list = service.requestsTo(path);
        return list.isEmpty() ? QJsonObject() : list.last().json().object();
    }
    // Fixes every argument after keyword, page and safe, so the meta-search tests vary only those
    // three; none of the fixed values, such as "tt1" or "movies", appear in the body key list
    // checked in MetaSearchSendsBrowserLikeRequest.
    QCoro::Task<SearchResults> search(QString keyword, qint64 page = 1, qint64 safe = 0)
    {
        return SearchRepository::shared().getSearchResults(keyword, page, safe, "tt1", "En", "Orig", "movies", "movie",
                                                           42, "src", "mid", 3);
    }
};

// Runs each of the four operations once, then checks that each sent exactly one POST without
// Referer whose body holds the operation's own fields plus appVersion, zone and language and
// nothing else; language is only checked for presence and removed before comparing, because this
// test does not fix its value.
TEST_F(RepositoriesTest, ServiceOperationsSendTheirFieldsOverCommonParameters)
{
    service.addJson(kChannelAll, R"({"code":0,"data":[{"channelCode":"movies"},{"channelCode":"tv"}]})");
    service.addJson(kChannelNext, R"({"data":{}})");
    service.addJson(kMoreLike, R"({"data":{"list":[{"imdbId":"tt2","title":"B"}]}})");
    service.addJson(kSuggest, R"({"data":{}})");

    // The data array decodes in order, so index 1 is the "tv" channel.
    const auto channels = testsupport::runTask(RecommendRepository::shared().getAllChannels());
    ASSERT_EQ(channels.size(), 2);
    EXPECT_EQ(channels[1].channelCode, std::optional<QString>("tv"));

    // An empty data object gives a page with neither channelCode nor list set; the -5 last spot id
    // still goes out unchanged, as the expectations below show.
    const ChannelBean page = testsupport::runTask(RecommendRepository::shared().getChannelRecommend("", -5, 10));
    EXPECT_FALSE(page.channelCode.has_value());
    EXPECT_FALSE(page.list.has_value());

    const auto similar = testsupport::runTask(MoreLikeRepository::shared().getMoreLikeRecommendation("tt1"));
    ASSERT_EQ(similar.size(), 1);
    EXPECT_EQ(similar[0].id(), "tt2");

    // The keyword goes out with its surrounding blanks, not trimmed.
    const auto prompts = testsupport::runTask(SearchRepository::shared().getSearchPrompts(" ma "));
    EXPECT_FALSE(prompts.list.has_value());

    struct Expect {
        const char* path;
        QJsonObject fields;
    };
    // Fields each path must carry besides the common ones; the channel list sends none of its own.
    const Expect expectations[] = {
        {kChannelAll, {}},
        {kChannelNext, {{"channelCode", ""}, {"lastSpotId", -5}, {"pageSize", 10}}},
        {kMoreLike, {{"imdbId", "tt1"}}},
        {kSuggest, {{"keyword", " ma "}}},
    };
    for (const auto& e : expectations) {
        const auto requests = service.requestsTo(e.path);
        ASSERT_EQ(requests.size(), 1) << e.path;
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_FALSE(requests[0].hasHeader("Referer"));
        QJsonObject expected = e.fields;
        expected["appVersion"] = AppInfo::appVersion();
        expected["zone"] = AppInfo::zone();
        QJsonObject body = requests[0].json().object();
        EXPECT_TRUE(body.contains("language")) << e.path;
        body.remove("language");
        EXPECT_EQ(body, expected) << e.path;
    }
}

// A reply with msg but no data makes each of the four operations throw APIError described as
// "Server error: " followed by msg; the same body is queued on every path so each call gets it.
TEST_F(RepositoriesTest, EnvelopeWithoutDataIsAServerErrorForEveryOperation)
{
    for (const char* path : {kChannelAll, kChannelNext, kMoreLike, kSuggest})
        service.addJson(path, R"({"msg":"maintenance"})");
    const QString expected = "Server error: maintenance";
    EXPECT_EQ(expectThrows<APIError>(RecommendRepository::shared().getAllChannels()).errorDescription(), expected);
    EXPECT_EQ(expectThrows<APIError>(RecommendRepository::shared().getChannelRecommend("a", 1, 10)).errorDescription(),
              expected);
    EXPECT_EQ(expectThrows<APIError>(MoreLikeRepository::shared().getMoreLikeRecommendation("x")).errorDescription(),
              expected);
    EXPECT_EQ(expectThrows<APIError>(SearchRepository::shared().getSearchPrompts("x")).errorDescription(), expected);
}

// A token taken from a scope that is already cancelled makes every operation, the meta-search
// included, throw RequestCancelled before sending anything: the last check finds no recorded
// request at all.
TEST_F(RepositoriesTest, EveryOperationPassesItsCancellationOn)
{
    QObject owner;
    auto* scope = new RequestScope(&owner);
    const CancelToken cancel = scope->token();
    scope->cancel();
    expectThrows<RequestCancelled>(RecommendRepository::shared().getAllChannels(cancel));
    expectThrows<RequestCancelled>(RecommendRepository::shared().getChannelRecommend("a", 1, 10, cancel));
    expectThrows<RequestCancelled>(MoreLikeRepository::shared().getMoreLikeRecommendation("x", cancel));
    expectThrows<RequestCancelled>(SearchRepository::shared().getSearchPrompts("x", cancel));
    expectThrows<RequestCancelled>(
        SearchRepository::shared().getSearchResults("k", 1, 0, "", "", "", "", "", 0, "", "", 0, cancel));
    EXPECT_TRUE(service.requests().isEmpty());
}

// A data object without list decodes to an empty list, but data set to null counts as no data and
// gives the generic "Unknown server error".
TEST_F(RepositoriesTest, MoreLikeListRules)
{
    service.addJson(kMoreLike, R"({"data":{}})");
    EXPECT_TRUE(testsupport::runTask(MoreLikeRepository::shared().getMoreLikeRecommendation("x")).isEmpty());
    service.addJson(kMoreLike, R"({"data":null})");
    EXPECT_EQ(expectThrows<APIError>(MoreLikeRepository::shared().getMoreLikeRecommendation("x")).errorDescription(),
              "Server error: Unknown server error");
    // One bad item fails the whole answer.
    service.addJson(kMoreLike, R"({"data":{"list":[{"title":"ok"},{"rating":"9"}]}})");
    // The second item's bad field makes the whole call fail with decodingFailed instead of
    // returning the first item alone.
    EXPECT_EQ(expectThrows<APIError>(MoreLikeRepository::shared().getMoreLikeRecommendation("x")).kind(),
              APIError::Case::decodingFailed);
    // An empty channel array is a success with no channels, unlike a reply with no data field.
    service.addJson(kChannelAll, R"({"code":0,"data":[]})");
    EXPECT_TRUE(testsupport::runTask(RecommendRepository::shared().getAllChannels()).isEmpty());
}

// Sets the system language to de, the interface language to ja, the IP location to US and one
// unrelated history entry, then checks that the meta-search sends exactly seven body keys and the
// headers below, built from the system language and the IP location.
TEST_F(RepositoriesTest, MetaSearchSendsBrowserLikeRequest)
{
    service.addJson(kSearch, R"({"code":100000,"data":{"list":[],"totalPage":3}})");
    // The system's language goes out, not the interface language.
    SystemLocale::setLanguageCodeForTesting(QString("de"));
    LanguageMapper::setUserSelected(LanguageMapper::match("ja"));
    AppInfo::setIpLocation("US");
    UserDefaultsStorage::saveSearchHistory("unrelated");
    // reqTimeStamp must lie between these two millisecond clock readings taken around the call.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // Page 2 and safe 2; safe goes out as 1, as MetaSearchSafeFlag shows for each value.
    const auto results = testsupport::runTask(search("tom & jerry", 2, 2));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(results.totalPage, std::optional<std::int64_t>(3));

    const auto r = service.requestsTo(kSearch).last();
    const QJsonObject body = r.json().object();
    // QJsonObject::keys() returns its keys sorted, so this list fixes the exact key set rather
    // than an order.
    EXPECT_EQ(body.keys(),
              (QStringList{"keyword", "language", "pageNum", "reqTimeStamp", "safe", "webTerminal", "zone"}));
    EXPECT_EQ(body["keyword"].toString(), "tom & jerry");
    EXPECT_EQ(body["pageNum"].toInteger(), 2);
    EXPECT_EQ(body["language"].toString(), "de");
    // zone is the IP location in lower case: "US" goes out as "us".
    EXPECT_EQ(body["zone"].toString(), "us");
    EXPECT_GE(body["reqTimeStamp"].toInteger(), before);
    EXPECT_LE(body["reqTimeStamp"].toInteger(), after);
    EXPECT_EQ(body["webTerminal"].toInteger(), 1);
    EXPECT_EQ(body["safe"].toInteger(), 1);

    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // Accept-Language joins the language and the IP location as "de-US,de;q=0.9".
    EXPECT_EQ(r.header("Accept-Language"), "de-US,de;q=0.9");
    EXPECT_EQ(QString(r.header("Origin")), apiBaseWithoutSlash());
    // Referer is the API base without its trailing slash, then /search?q= and the keyword run
    // through encodeQueryComponent: blanks become %20 while & stays as it is.
    EXPECT_EQ(QString(r.header("Referer")), apiBaseWithoutSlash() + "/search?q=tom%20&%20jerry");
    EXPECT_EQ(r.header("User-Agent"),
              "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
              "Version/17.4 Safari/605.1.15");
    // The Cookie header carries only NEXT_LOCALE, set to the system language.
    EXPECT_EQ(r.header("Cookie"), "NEXT_LOCALE=de");
    // The meta-search never touches the history.
    EXPECT_EQ(UserDefaultsStorage::getSearchHistory(), QStringList{"unrelated"});
    SystemLocale::setLanguageCodeForTesting(std::nullopt);
}

// An empty system language code falls back to "en" in the body, Accept-Language and Cookie, while
// the IP location still supplies the region: "GB" gives "en-GB,en;q=0.9".
TEST_F(RepositoriesTest, MetaSearchLanguageFallsBackToEnglish)
{
    service.addJson(kSearch, R"({"data":{}})");
    SystemLocale::setLanguageCodeForTesting(QString());
    AppInfo::setIpLocation("GB");
    testsupport::runTask(search("x"));
    const auto r = service.requestsTo(kSearch).last();
    EXPECT_EQ(r.json().object()["language"].toString(), "en");
    EXPECT_EQ(r.header("Accept-Language"), "en-GB,en;q=0.9");
    EXPECT_EQ(r.header("Cookie"), "NEXT_LOCALE=en");
    SystemLocale::setLanguageCodeForTesting(std::nullopt);
}

// The prompt reply sets a session cookie; the meta-search sent after it must still carry only
// NEXT_LOCALE=fr, so a cookie received earlier neither joins nor replaces its Cookie header.
TEST_F(RepositoriesTest, MetaSearchCookieIsNotReplacedByTheJar)
{
    // A Route is used instead of addJson because this reply needs its own header.
    ContentService::Route setsCookie;
    setsCookie.path = kSuggest;
    setsCookie.headers = {{"Set-Cookie", "session=abc; Path=/"}};
    setsCookie.body = R"({"data":{}})";
    service.addRoute(setsCookie);
    service.addJson(kSearch, R"({"data":{}})");
    SystemLocale::setLanguageCodeForTesting(QString("fr"));
    testsupport::runTask(SearchRepository::shared().getSearchPrompts("a"));
    testsupport::runTask(search("x"));
    EXPECT_EQ(service.requestsTo(kSearch).last().header("Cookie"), "NEXT_LOCALE=fr");
    SystemLocale::setLanguageCodeForTesting(std::nullopt);
}

// Each of the four pairs gives the value the request must carry: safe 2 and 1 send 1, while 0 and
// -1 send 0.
TEST_F(RepositoriesTest, MetaSearchSafeFlag)
{
    // One queued answer serves all four searches in the loop.
    service.addJson(kSearch, R"({"data":{}})");
    for (auto [safe, sent] : {std::pair{2, 1}, {1, 1}, {0, 0}, {-1, 0}}) {
        testsupport::runTask(search("x", 1, safe));
        EXPECT_EQ(bodyOfLast(kSearch)["safe"].toInteger(), sent) << safe;
    }
}

// A code of 100000, or no code at all, is accepted. Any other code fails as "API Logic Error:
// <code> - <msg>", even when data is present, and an empty msg leaves the trailing "- ". The code
// is checked before data, so {"code":5} names the code rather than the missing data. With an
// accepted code, missing data reports msg, or "no data" when msg is absent too.
TEST_F(RepositoriesTest, MetaSearchEnvelopeRule)
{
    struct Case {
        const char* body;
        const char* error;  // null: success
    };
    const Case cases[] = {
        {R"({"code":100000,"data":{}})", nullptr},
        {R"({"data":{"list":[]}})", nullptr},
        {R"({"code":0,"msg":"x","data":{}})", "Server error: API Logic Error: 0 - x"},
        {R"({"code":200,"data":{}})", "Server error: API Logic Error: 200 - "},
        {R"({"code":5})", "Server error: API Logic Error: 5 - "},
        {R"({"code":100000,"msg":"later"})", "Server error: later"},
        {R"({"code":100000})", "Server error: no data"},
    };
    for (const auto& c : cases) {
        service.addJson(kSearch, c.body);
        if (c.error)
            EXPECT_EQ(expectThrows<APIError>(search("x")).errorDescription(), c.error) << c.body;
        else
            EXPECT_NO_THROW(testsupport::runTask(search("x"))) << c.body;
    }
}

// Stores a country code that holds CR/LF and an extra header line, both before and after
// settings.relaunch(), so the value is in the store the search reads. Either outcome passes: the
// search throws InvalidHeaderError and nothing reaches the service, or the request goes out with
// no X-Injected header and no CR or LF in Accept-Language.
TEST_F(RepositoriesTest, StoredZoneWithControlCharactersNeverReachesTheWire)
{
    service.addJson(kSearch, R"({"data":{}})");
    PreferencesStore::standard()->setValue(UserDefaultsStorage::kCountryCode, "US\r\nX-Injected: 1");
    settings.relaunch();
    PreferencesStore::standard()->setValue(UserDefaultsStorage::kCountryCode, "US\r\nX-Injected: 1");
    try {
        testsupport::runTask(search("x"));
    } catch (const InvalidHeaderError&) {
        EXPECT_TRUE(service.requestsTo(kSearch).isEmpty());
        return;
    }
    const auto r = service.requestsTo(kSearch).last();
    EXPECT_FALSE(r.hasHeader("X-Injected"));
    EXPECT_FALSE(r.header("Accept-Language").contains('\n'));
    EXPECT_FALSE(r.header("Accept-Language").contains('\r'));
}

// encodeQueryComponent keeps unreserved characters and the sub-delimiters & + = / ? : @ as they
// are, turns % into %25, and percent-encodes #, brackets, braces, quotes, angle brackets, |, ^,
// backtick, backslash, blanks and newlines. Non-ASCII text is encoded as its UTF-8 bytes in
// upper-case hex, as in é giving %C3%A9, and empty input stays empty.
TEST(SearchRepositoryPure, RefererKeywordEncoding)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"tom & jerry", "tom%20&%20jerry"},
        {"a+b=c/d?e", "a+b=c/d?e"},
        {"-._~!$'()*,;:@", "-._~!$'()*,;:@"},
        {"100%", "100%25"},
        {"#frag [x] {y} \"q\" <t> |^`\\", "%23frag%20%5Bx%5D%20%7By%7D%20%22q%22%20%3Ct%3E%20%7C%5E%60%5C"},
        {"Amélie", "Am%C3%A9lie"},
        {"東京", "%E6%9D%B1%E4%BA%AC"},
        {"line\nbreak", "line%0Abreak"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchRepository::encodeQueryComponent(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Builds an item with only its id and source set; the id is what the checks compare.
SearchResultItem withSource(std::optional<QString> source, QString id)
{
    SearchResultItem item;
    item.itemId = std::move(id);
    item.source = std::move(source);
    return item;
}

// Only a source of exactly "zelturo" is dropped: the capitalised "Zelturo" and a missing source
// are kept, and the kept items stay in their order. A list whose items are all dropped and an
// absent list both give an empty result.
TEST(SearchRepositoryPure, DropZelturoItems)
{
    const QList<SearchResultItem> page{withSource("zelturo", "1"), withSource(std::nullopt, "2"),
                                       withSource("Zelturo", "3"), withSource("web", "4")};
    const auto kept = SearchRepository::dropZelturoItems(page);
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept[0].itemId, "2");
    EXPECT_EQ(kept[1].itemId, "3");
    EXPECT_EQ(kept[2].itemId, "4");
    EXPECT_TRUE(SearchRepository::dropZelturoItems(QList<SearchResultItem>{withSource("zelturo", "1")}).isEmpty());
    EXPECT_TRUE(SearchRepository::dropZelturoItems(std::nullopt).isEmpty());
}

TEST(SearchHistoryRepositoryTest, SavesTrimmedAndReadsRecords)
{
    testsupport::TempSettings settings;
    SearchHistoryRepository history;
    EXPECT_TRUE(history.getHistory().isEmpty());
    history.saveHistory(" \n\t ");
    // A keyword made only of blanks, newlines and tabs is never stored, which is checked in the
    // underlying storage rather than through the repository.
    EXPECT_TRUE(UserDefaultsStorage::getSearchHistory().isEmpty());
    history.saveHistory("  dune \n");
    history.saveHistory("alien");
    // Records come newest first, so "alien", saved last, is at index 0, and "  dune \n" is stored
    // trimmed to "dune"; only keyword is set on a record.
    const auto records = history.getHistory();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].keyword, std::optional<QString>("alien"));
    EXPECT_EQ(records[1].keyword, std::optional<QString>("dune"));
    EXPECT_FALSE(records[1].imdbId.has_value());
    EXPECT_FALSE(records[1].originalKeyword.has_value());
}

}  // namespace

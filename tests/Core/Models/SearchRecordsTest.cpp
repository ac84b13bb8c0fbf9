/*
 * Tests the search records: prompt suggestions (`SearchPromptBean`, `SearchPrompts`), result items
 * (`SearchResultItem`, `EpisodeItem`) and result pages (`SearchResults`). They check how these
 * records decode from JSON fixtures and inline texts, and how `id()`, equality and `qHash` behave.
 * Most tests run through the `recordchecks` helpers. `tryDecode` decodes from the tree and from
 * its text and requires both to agree, and `expectEveryKeyMatters` changes or removes each fixture
 * key in turn. Lenient result fields must read a bad value exactly as a missing key, while page
 * and suggestion decoding must fail as a whole.
 */
#include "Core/Models/SearchPromptBean.h"
#include "Core/Models/SearchResultItem.h"
#include "RecordChecks.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace recordchecks;

namespace {

// Matches only the uppercase hexadecimal 8-4-4-4-12 form, so the suggestion ids compared against
// it must be in upper case.
const QRegularExpression kUuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));

// SearchResults has no equality of its own; the fixture check needs one.
struct ResultPage {
    // Only `list`, `totalPage` and `querySafeHit` are compared below, so a page field outside
    // these three would not be caught by the every-key check.
    SearchResults page;
    // Forwards to `SearchResults::decode` and wraps the page, so `jsonc::decode<ResultPage>` and
    // `tryDecode<ResultPage>` can run on the same tree.
    static ResultPage decode(jsonc::Value v, const std::string& path) { return {SearchResults::decode(v, path)}; }
    bool operator==(const ResultPage& o) const
    {
        return page.list == o.page.list && page.totalPage == o.page.totalPage
            && page.querySafeHit == o.page.querySafeHit;
    }
};

SearchResultItem item(const char* text)
{
    // Decodes from the parsed tree only, without the tree-versus-text comparison that `tryDecode`
    // adds.
    return jsonc::decode<SearchResultItem>(json(text));
}

}  // namespace

TEST(SearchRecordsTest, EveryKeyOfTheFullFixturesMatters)
{
    const Json prompts = fixture("search_prompts.json");
    // Checks the suggestion list on its own, since the every-key check needs a type with equality.
    expectEveryKeyMatters<QList<SearchPromptBean>>(prompts["list"]);
    // Decoding the whole answer must give the same list as decoding its `list` key alone.
    EXPECT_EQ(jsonc::decode<SearchPrompts>(prompts).list, jsonc::decode<QList<SearchPromptBean>>(prompts["list"]));

    const Json results = fixture("search_results.json");
    // Covers the page keys and, through the list, every nested item key as well.
    expectEveryKeyMatters<ResultPage>(results);
    // Repeats the check on the items alone, which also compares their hashes wherever
    // `SearchResultItem` lists hash.
    expectEveryKeyMatters<QList<SearchResultItem>>(results["list"]);
}

TEST(SearchRecordsTest, FixtureFieldsLandInTheirOwnFields)
{
    // Renamed keys and records whose fields share names in another order.
    const SearchResults page = jsonc::decode<SearchResults>(fixture("search_results.json"));
    // Guards the `first()` and `at(1)` calls below against an empty or absent list.
    ASSERT_TRUE(page.list && page.list->size() == 1);
    const SearchResultItem& it = page.list->first();
    EXPECT_EQ(it.itemId, "r-1001");
    // URL and quality are read in both orders across the two lists, so a decoder that swaps
    // same-named fields between the record types fails here.
    EXPECT_EQ(it.playbackList->first().url, "https://cdn.example.test/p/720.m3u8");
    EXPECT_EQ(it.playbackList->first().quality, "720p");
    EXPECT_EQ(it.mediaInfoList->first().quality, "1080p");
    EXPECT_EQ(it.mediaInfoList->first().url, "https://cdn.example.test/m/1080.mp4");
    EXPECT_EQ(it.episodeList->at(1).episodeIndex, 2);
    // The second episode's `id()` must equal its episode number, 2.
    EXPECT_EQ(it.episodeList->at(1).id(), 2);
    EXPECT_EQ(it.seasonDetailList->first().id, "s-1");
    EXPECT_EQ(page.totalPage, 7);
    EXPECT_EQ(page.querySafeHit, 1);
}

// A bad value under a lenient key reads exactly as if the key were missing:
// that field takes its default and every other field is untouched.
TEST(SearchRecordsTest, BadFieldsOfAResultTakeTheirDefaultOnly)
{
    // The first result item of the full fixture. Every key in the cases below is present in it
    // with a good value.
    const Json full = fixture("search_results.json")["list"][0];
    const SearchResultItem original = jsonc::decode<SearchResultItem>(full);
    // Each key is paired with a value of the wrong JSON type or out of range. `tmdbId`
    // 9223372036854775808 is one more than the largest signed 64-bit integer, and 3.5 and "3" are
    // not integer types.
    const struct {
        const char* key;
        const char* bad;
    } cases[] = {
        {"id", "1001"},
        {"title", "null"},
        {"desc", R"(["x"])"},
        {"tags", R"(["drama", 7])"},
        {"year", "2019"},
        {"type", R"("3")"},
        {"type", "3.5"},
        {"miniSeries", "1"},
        {"blur", "true"},
        {"tmdbId", "1.5"},
        {"tmdbId", "9223372036854775808"},
        {"playbackList", R"([{"url": 5}])"},
        {"mediaInfoList", "{}"},
        {"translations", "[null]"},
        {"episodeList", R"([{"episodeNo": 1}, 7])"},
        {"seasonDetailList", R"([{"seriesNo": "1"}])"},
    };
    // Each case decodes twice: once with the bad value, once with the key erased.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.bad);
        Json bad = full;
        bad[c.key] = json(c.bad);
        Json missing = full;
        missing.erase(c.key);
        const SearchResultItem decoded = jsonc::decode<SearchResultItem>(bad);
        // The bad value must decode exactly like the missing key. Any other field changing would
        // break this equality.
        EXPECT_EQ(decoded, jsonc::decode<SearchResultItem>(missing));
        // The fixture's real value must differ from the default, or the case proves nothing.
        EXPECT_NE(decoded, original);
    }
}

TEST(SearchRecordsTest, BadFieldsOfAnEpisodeTakeTheirDefaultOnly)
{
    // The second episode of the first result, which carries every episode key.
    const Json full = fixture("search_results.json")["list"][0]["episodeList"][1];
    const struct {
        const char* key;
        const char* bad;
    } cases[] = {
        {"episodeNo", R"("2")"}, {"episodeNo", "2.5"},      {"episodeNo", "null"},
        {"episodeId", "202"},    {"episodeTitle", "false"}, {"websiteParam", "[]"},
    };
    // An episode number given as a string, a fraction or null must read like an absent
    // `episodeNo`.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.bad);
        Json bad = full;
        bad[c.key] = json(c.bad);
        Json missing = full;
        missing.erase(c.key);
        EXPECT_EQ(jsonc::decode<EpisodeItem>(bad), jsonc::decode<EpisodeItem>(missing));
    }
}

TEST(SearchRecordsTest, EpisodeNumbersComeFromEpisodeNoOnly)
{
    // The first episode has no number. The second has only `episodeIndex`, which must not count as
    // a number. The third gives 3.0, which must read as the integer 3.
    const SearchResultItem it = item(R"({"episodeList": [
        {"episodeTitle": "A"}, {"episodeIndex": 4, "episodeTitle": "B"}, {"episodeNo": 3.0}]})");
    ASSERT_TRUE(it.episodeList.has_value());
    ASSERT_EQ(it.episodeList->size(), 3);
    EXPECT_EQ(it.episodeList->at(0).id(), 0);
    EXPECT_EQ(it.episodeList->at(1).id(), 0);  // shares the id of the first
    EXPECT_EQ(it.episodeList->at(2).id(), 3);
    EXPECT_EQ(it.episodeList->at(1).episodeTitle, "B");

    // An episode that is not an object fails outright instead of taking defaults.
    EXPECT_THROW(jsonc::decode<EpisodeItem>(json("[1]")), jsonc::DecodingError);
    EXPECT_THROW(jsonc::decode<EpisodeItem>(json("null")), jsonc::DecodingError);
}

TEST(SearchRecordsTest, ResultPagesFailOrDecodeAsAWhole)
{
    // A wrongly typed element or page field fails the whole page. Unknown keys are ignored, an
    // integral float such as 3.0 is accepted, and null reads as absent.
    const struct {
        const char* text;
        bool decodes;
    } cases[] = {
        {R"({"list": [null]})", false},
        {R"({"list": [{"id": "a"}, 5]})", false},
        {R"({"list": {}})", false},
        {R"({"totalPage": "3"})", false},
        {R"({"totalPage": 2.5})", false},
        {R"({"querySafeHit": true})", false},
        {"[]", false},
        {"null", false},
        {R"({"list": [], "unknown": {"deep": [1, null]}})", true},
        {R"({"totalPage": 3.0, "querySafeHit": null})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // `tryDecode` also checks that the tree and the text fail or succeed together.
        EXPECT_EQ(tryDecode<SearchResults>(json(c.text)).has_value(), c.decodes);
    }

    // A null list is kept apart from an empty list: it stays absent.
    const SearchResults nullList = jsonc::decode<SearchResults>(json(R"({"list": null, "totalPage": 3.0})"));
    EXPECT_FALSE(nullList.list.has_value());
    EXPECT_EQ(nullList.totalPage, 3);
    EXPECT_FALSE(nullList.querySafeHit.has_value());

    // An empty object is an item with four empty texts and nothing else.
    const SearchResults empty = jsonc::decode<SearchResults>(json(R"({"list": [{}]})"));
    ASSERT_TRUE(empty.list.has_value());
    ASSERT_EQ(empty.list->size(), 1);
    EXPECT_EQ(empty.list->first(), SearchResultItem{});
}

TEST(SearchRecordsTest, ResultKindsDependOnTypeAndExactSource)
{
    // Playable requires `type` to read as 3 and `source` to equal one exact lower-case string. Any
    // other or missing source with type 3 is a media-style web page. A string "3" is a bad lenient
    // value, so the item has no type and is neither.
    const struct {
        const char* text;
        bool playable;
        bool webpage;
    } cases[] = {
        {R"({"type": 3, "source": "zelturo"})", true, false},
        {R"({"type": 3.0, "source": "zelturo"})", true, false},
        {R"({"type": 3})", false, true},
        {R"({"type": 3, "source": null})", false, true},
        {R"({"type": 3, "source": "Zelturo"})", false, true},
        {R"({"type": 3, "source": "other"})", false, true},
        {R"({"type": "3", "source": "zelturo"})", false, false},
        {R"({"type": 4, "source": "zelturo"})", false, false},
        {R"({"source": "zelturo"})", false, false},
        {R"({})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const SearchResultItem it = item(c.text);
        EXPECT_EQ(it.isPlayableMedia(), c.playable);
        EXPECT_EQ(it.isMediaStyleWebpage(), c.webpage);
    }
}

TEST(SearchRecordsTest, ResultIdsJoinItemIdAndAPerRunHashOfTheAddress)
{
    // `a` and `b` share an item id but not an address; `a` and `c` share an address but not an
    // item id.
    const SearchResultItem a = item(R"({"id": "abc", "webUrl": "https://a.example.test/1"})");
    const SearchResultItem b = item(R"({"id": "abc", "webUrl": "https://a.example.test/2"})");
    const SearchResultItem c = item(R"({"id": "xyz", "webUrl": "https://a.example.test/1"})");

    // The id is the item id, a dash, then a signed decimal. A negative hash therefore gives two
    // dashes, as in "abc--42".
    const QRegularExpression shape(QStringLiteral("^abc-(-?[0-9]+)$"));
    const auto match = shape.match(a.id());
    ASSERT_TRUE(match.hasMatch()) << a.id().toStdString();
    bool ok = false;
    match.captured(1).toLongLong(&ok);
    EXPECT_TRUE(ok) << "the hash is a signed 64-bit decimal";

    EXPECT_EQ(a.id(), a.id());
    EXPECT_NE(a.id(), b.id());
    EXPECT_TRUE(c.id().startsWith(QStringLiteral("xyz-")));
    // Both item ids are three characters long, so cutting them off leaves "-" plus the address
    // hash. That part must match because the addresses are equal.
    EXPECT_EQ(c.id().mid(3), a.id().mid(3));

    // Without "webUrl" equal item ids give equal ids; a numeric "id" reads as empty.
    EXPECT_EQ(item(R"({"id": "n", "title": "one"})").id(), item(R"({"id": "n", "title": "two"})").id());
    // A numeric `id` is a bad value and reads as empty, so the result is a dash followed by the
    // hash.
    const QString numeric = item(R"({"id": 1001, "webUrl": "u"})").id();
    EXPECT_TRUE(numeric.startsWith(QLatin1Char('-'))) << numeric.toStdString();
}

TEST(SearchRecordsTest, ResultIdsAreDistinctAcrossAPage)
{
    QSet<QString> ids;
    // 500 distinct addresses under one item id must give 500 distinct ids, with no hash collisions
    // among them.
    for (int i = 0; i < 500; ++i) {
        SearchResultItem it;
        it.itemId = QStringLiteral("same");
        it.webUrl = QStringLiteral("https://site.example.test/watch/%1").arg(i);
        ids.insert(it.id());
    }
    EXPECT_EQ(ids.size(), 500);
}

TEST(SearchRecordsTest, SuggestionAnswersAreStrict)
{
    // Unlike result fields, suggestion fields are strict: a wrongly typed `keyword` or `imageUrl`,
    // or a bare string element, fails the whole answer.
    EXPECT_FALSE(tryDecode<SearchPrompts>(json(R"({"list": [{"keyword": "a"}, {"keyword": 5}]})")).has_value());
    EXPECT_FALSE(tryDecode<SearchPrompts>(json(R"({"list": [{"keyword": "a", "imageUrl": false}]})")).has_value());
    EXPECT_FALSE(tryDecode<SearchPrompts>(json(R"({"list": ["a"]})")).has_value());
    EXPECT_FALSE(tryDecode<SearchPrompts>(json("null")).has_value());
    // A null list decodes, and leaves the list absent.
    EXPECT_FALSE(jsonc::decode<SearchPrompts>(json(R"({"list": null})")).list.has_value());

    // "originalKeyword" is never read from JSON.
    const SearchPrompts p
        = jsonc::decode<SearchPrompts>(json(R"({"list": [{"keyword": "k", "originalKeyword": "o"}]})"));
    ASSERT_TRUE(p.list.has_value());
    // A keyword alone equals `fromKeyword`, which shows the `originalKeyword` key was ignored.
    EXPECT_EQ(p.list->first(), SearchPromptBean::fromKeyword(QStringLiteral("k")));
}

TEST(SearchRecordsTest, SuggestionIdsAreTheKeywordOrAFreshUuid)
{
    // Without a keyword, `id()` makes a new UUID on every call instead of keeping one.
    const SearchPromptBean noKeyword = jsonc::decode<SearchPromptBean>(json(R"({"enTitle": "Heat"})"));
    const QString first = noKeyword.id();
    const QString second = noKeyword.id();
    EXPECT_TRUE(kUuid.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(kUuid.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);

    EXPECT_EQ(SearchPromptBean::fromKeyword(QStringLiteral("heat")).id(), "heat");
    // With a keyword present, the id is that keyword, even when it is empty.
    EXPECT_EQ(SearchPromptBean::fromKeyword(QString()).id(), "");
    EXPECT_EQ(jsonc::decode<SearchPromptBean>(json(R"({"keyword": ""})")).id(), "");
}

TEST(SearchRecordsTest, SuggestionEqualityCoversEveryFieldAndPresence)
{
    const SearchPromptBean history = SearchPromptBean::fromKeyword(QStringLiteral("heat"));
    SearchPromptBean withOriginal = history;
    withOriginal.originalKeyword = QStringLiteral("heat");
    // Setting `originalKeyword` alone must change both equality and the hash.
    EXPECT_NE(history, withOriginal);
    EXPECT_NE(qHash(history, 1), qHash(withOriginal, 1));

    // Absent is not the empty text.
    EXPECT_NE(SearchPromptBean::fromKeyword(QString()), SearchPromptBean{});
    // `fromKeyword(QString())` holds a present empty keyword, while the default holds none.
    // Equality and hash must tell them apart.
    EXPECT_NE(qHash(SearchPromptBean::fromKeyword(QString()), 1), qHash(SearchPromptBean{}, 1));

    SearchResultItem emptyTags;
    // An empty tag list is present, so it is unequal to the default's absent tags.
    emptyTags.tags = QList<QString>{};
    EXPECT_NE(emptyTags, SearchResultItem{});
    EXPECT_NE(qHash(emptyTags, 1), qHash(SearchResultItem{}, 1));

    // The same value in another field is another record.
    SearchPromptBean asTitle;
    asTitle.enTitle = QStringLiteral("heat");
    // The same text under `enTitle` instead of `keyword` must give another value and another hash.
    EXPECT_NE(history, asTitle);
    EXPECT_NE(qHash(history, 1), qHash(asTitle, 1));
}

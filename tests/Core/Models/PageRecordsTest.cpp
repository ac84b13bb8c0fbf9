/*
 * Tests decoding of NextDataRoot, first from a full fixture and then from a table of small
 * documents, each decoded from text through NextDataRoot::fromJson. Rows with a failingPath must
 * throw a DecodingError naming that key path, while the other rows run their check on the result.
 * The rows show the rules: unknown keys are ignored at every level, and a missing key and null
 * both mean absent. Every modelled field, even the unused ones, keeps its type strictly. A null
 * element inside a list fails.
 */
#include "RecordChecks.h"

#include "Core/Models/NextDataRoot.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using recordchecks::Json;

// Passes the text as a begin and end pointer range.
NextDataRoot decodeText(const std::string& text)
{
    return NextDataRoot::fromJson(text.data(), text.data() + text.size());
}

TEST(NextDataRecords, FullDocumentDecodesEveryModelledKey)
{
    const Json full = jsonc::parse(testsupport::readFixture("zelturo/next_data_full.json"));
    const NextDataRoot root = jsonc::decode<NextDataRoot>(full);
    ASSERT_TRUE(root.props && root.props->pageProps);
    // Fields from here on are read from the fixture's first list entries.
    const PageProps& p = *root.props->pageProps;
    EXPECT_EQ(root.locale, std::optional<QString>("en"));
    EXPECT_EQ(p.category, std::optional<std::int64_t>(1));
    EXPECT_EQ(p.tagNameList, std::optional<QList<QString>>({"Drama", "Mystery"}));
    EXPECT_EQ(p.host, std::optional<QString>("www.example.test"));
    ASSERT_TRUE(p.episodeVo && p.episodeVo->size() == 1);
    EXPECT_EQ(p.episodeVo->at(0).subtitlingList->at(0).languageAbbr, std::optional<QString>("en"));
    EXPECT_EQ(p.dubbingList->at(0).dubMode, std::optional<std::int64_t>(0));
    EXPECT_EQ(p.mediaInfoList->at(0).currentDefinition, std::optional<QString>("GROOT_SD"));
    EXPECT_EQ(p.seasons->at(0).websiteParam, std::optional<QString>("series-s1"));

    // Every key is read under its own name: changing or dropping any of them
    // changes the record.
    recordchecks::expectEveryKeyMatters<NextDataRoot>(full);
}

// One row: its name, the JSON text, and either a path the error must name or a check to run on the
// decoded root, which is null for failing rows.
struct DecodeCase {
    const char* name;
    std::string json;
    // Set when the document must fail: the key path the error names.
    std::optional<std::string> failingPath;
    std::function<void(const NextDataRoot&)> check;
};

// Wraps the members in props.pageProps; "" gives {"props":{"pageProps":{}}}.
std::string withPageProps(const std::string& members)
{
    return R"({"props":{"pageProps":{)" + members + "}}}";
}

TEST(NextDataRecords, DecodingRules)
{
    // A default PageProps: an empty pageProps object must decode equal to it.
    const PageProps empty{};
    // A whole number written as 1.0 passes, while 1.5 or "1" fails; 9223372036854775807 fits and
    // 9223372036854775808 fails. An empty list stays present and empty, whereas null leaves the
    // field unset.
    const DecodeCase cases[] = {
        {"empty object", "{}", std::nullopt,
         [](const NextDataRoot& r) {
             EXPECT_FALSE(r.props);
             EXPECT_FALSE(r.locale);
         }},
        {"null props", R"({"props":null,"locale":"fr"})", std::nullopt,
         [](const NextDataRoot& r) {
             EXPECT_FALSE(r.props);
             EXPECT_EQ(r.locale, std::optional<QString>("fr"));
         }},
        {"empty pageProps", withPageProps(""), std::nullopt,
         [&](const NextDataRoot& r) { EXPECT_TRUE(r.props->pageProps == empty); }},
        {"null pageProps", R"({"props":{"pageProps":null}})", std::nullopt,
         [](const NextDataRoot& r) { EXPECT_FALSE(r.props->pageProps); }},
        {"whole number as float", withPageProps(R"("category":1.0)"), std::nullopt,
         [](const NextDataRoot& r) { EXPECT_EQ(r.props->pageProps->category, std::optional<std::int64_t>(1)); }},
        {"largest integer", withPageProps(R"("seriesNo":9223372036854775807)"), std::nullopt,
         [](const NextDataRoot& r) {
             EXPECT_EQ(r.props->pageProps->seriesNo, std::optional<std::int64_t>(INT64_MAX));
         }},
        {"empty list stays a list", withPageProps(R"("episodeVo":[],"dubbingList":null)"), std::nullopt,
         [](const NextDataRoot& r) {
             ASSERT_TRUE(r.props->pageProps->episodeVo);
             EXPECT_TRUE(r.props->pageProps->episodeVo->isEmpty());
             EXPECT_FALSE(r.props->pageProps->dubbingList);
         }},
        {"unknown keys at every level",
         R"({"buildId":[1,{}],"props":{"x":null,"pageProps":{"adSlots":{"a":[true]},"episodeVo":[{"extra":1.5,
             "subtitlingList":[{"kind":{}}]}],"dubbingList":[{"flag":"y"}]}},"locale":"de","isFallback":false})",
         std::nullopt,
         [](const NextDataRoot& r) {
             EXPECT_EQ(r.locale, std::optional<QString>("de"));
             const PageProps& p = *r.props->pageProps;
             // Unknown keys such as "extra" and "kind" are dropped, leaving a record of empty
             // fields.
             EXPECT_TRUE(p.episodeVo->at(0)
                         == (RawEpisode{std::nullopt, std::nullopt, std::nullopt, QList<RawSubtitle>{RawSubtitle{}}}));
             EXPECT_TRUE(p.dubbingList->at(0) == RawDubbing{});
         }},
        {"category as text", withPageProps(R"("category":"1")"), "$.props.pageProps.category", nullptr},
        {"category with a fraction", withPageProps(R"("category":1.5)"), "$.props.pageProps.category", nullptr},
        {"integer past 64 bits", withPageProps(R"("currentEpisodeNumber":9223372036854775808)"),
         "$.props.pageProps.currentEpisodeNumber", nullptr},
        {"unused dubMode as text", withPageProps(R"("dubbingList":[{"dubLang":"en"},{"dubMode":"2"}])"),
         "$.props.pageProps.dubbingList[1].dubMode", nullptr},
        {"unused episode id as text", withPageProps(R"("episodeVo":[{"id":"7"}])"), "$.props.pageProps.episodeVo[0].id",
         nullptr},
        {"unused season name as number", withPageProps(R"("seasons":[{"name":2}])"),
         "$.props.pageProps.seasons[0].name", nullptr},
        {"null list element", withPageProps(R"("tagNameList":["a",null])"), "$.props.pageProps.tagNameList[1]",
         nullptr},
        {"null record element", withPageProps(R"("mediaInfoList":[null])"), "$.props.pageProps.mediaInfoList[0]",
         nullptr},
        {"object where a list belongs", withPageProps(R"("episodeVo":[{"subtitlingList":{}}])"),
         "$.props.pageProps.episodeVo[0].subtitlingList", nullptr},
        {"number where text belongs", withPageProps(R"("mediaInfoList":[{"mediaUrl":5}])"),
         "$.props.pageProps.mediaInfoList[0].mediaUrl", nullptr},
        {"locale as number", R"({"locale":5})", "$.locale", nullptr},
        {"props as list", R"({"props":[]})", "$.props", nullptr},
        {"root is a list", "[]", "$", nullptr},
        {"empty text", "", "$", nullptr},
        {"not JSON", R"({"locale":"en",})", "$", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.failingPath) {
            try {
                decodeText(c.json);
                ADD_FAILURE() << "decoded";
            } catch (const jsonc::DecodingError& e) {
                EXPECT_EQ(e.path(), *c.failingPath);
            }
        } else {
            // Successful rows only run their check; any throw here fails the test.
            c.check(decodeText(c.json));
        }
    }
}

}  // namespace

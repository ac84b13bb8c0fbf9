#include "Core/Models/ChannelBean.h"
#include "Core/Models/JsonCoding.h"
#include "Core/Models/SearchResultItem.h"
#include "Core/Networking/Entity.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using jsonc::Json;

namespace {

// Decodes `text` with the converter named `codec` and writes the result back
// as JSON, so that rows of different types share one table.
std::optional<Json> decodeAs(const std::string& codec, const std::string& text)
{
    static const std::map<std::string, std::function<Json(const Json&)>> codecs = {
        {"text", [](const Json& v) { return jsonc::Codec<QString>::encode(jsonc::decode<QString>(v)); }},
        {"bool", [](const Json& v) { return Json(jsonc::decode<bool>(v)); }},
        {"int", [](const Json& v) { return Json(jsonc::decode<std::int64_t>(v)); }},
        {"qint64", [](const Json& v) { return Json(static_cast<std::int64_t>(jsonc::decode<qint64>(v))); }},
        {"float", [](const Json& v) { return Json(jsonc::decode<double>(v)); }},
        {"int list",
         [](const Json& v) {
             return jsonc::Codec<QList<std::int64_t>>::encode(jsonc::decode<QList<std::int64_t>>(v));
         }},
        {"text list",
         [](const Json& v) { return jsonc::Codec<QList<QString>>::encode(jsonc::decode<QList<QString>>(v)); }},
    };
    try {
        return codecs.at(codec)(jsonc::parse(text));
    } catch (const jsonc::DecodingError&) {
        return std::nullopt;
    }
}

struct ConverterCase {
    const char* codec;
    const char* input;
    const char* expected;  // nullptr: the value must fail
};

const ConverterCase kConverterCases[] = {
    {"text", R"("abc")", R"("abc")"},
    {"text", R"("")", R"("")"},
    {"text", R"("Zoë 東京")", R"("Zoë 東京")"},
    {"text", "12", nullptr},
    {"text", "true", nullptr},
    {"text", "null", nullptr},
    {"text", R"(["abc"])", nullptr},
    {"bool", "true", "true"},
    {"bool", "false", "false"},
    {"bool", "1", nullptr},
    {"bool", "0", nullptr},
    {"bool", R"("true")", nullptr},
    {"int", "1", "1"},
    {"int", "-17", "-17"},
    {"int", "1.0", "1"},
    {"int", "-0.0", "0"},
    {"int", "1e3", "1000"},
    {"int", "1.5", nullptr},
    {"int", "-2.5", nullptr},
    {"int", "9223372036854775807", "9223372036854775807"},
    {"int", "-9223372036854775808", "-9223372036854775808"},
    {"int", "9223372036854775808", nullptr},
    {"int", "18446744073709551615", nullptr},
    {"int", "18446744073709551616", nullptr},
    {"int", "9223372036854775808.0", nullptr},
    {"int", "1e300", nullptr},
    {"int", R"("3")", nullptr},
    {"int", "true", nullptr},
    {"int", "null", nullptr},
    {"qint64", "2.0", "2"},
    {"qint64", "2.5", nullptr},
    {"float", "7.5", "7.5"},
    {"float", "8", "8.0"},
    {"float", "-3", "-3.0"},
    {"float", R"("7.5")", nullptr},
    {"float", "false", nullptr},
    {"int list", "[]", "[]"},
    {"int list", "[1, 2.0, 3]", "[1, 2, 3]"},
    {"int list", R"([1, "2"])", nullptr},
    {"int list", "[1, 1.5]", nullptr},
    {"int list", "[null]", nullptr},
    {"int list", "{}", nullptr},
    {"text list", R"(["a", "b"])", R"(["a", "b"])"},
    {"text list", R"("a")", nullptr},
    {"text list", R"(["a", 1])", nullptr},
};

}  // namespace

TEST(JsonCodingTest, ConvertersFollowTheStrictnessTable)
{
    for (const ConverterCase& c : kConverterCases) {
        SCOPED_TRACE(std::string(c.codec) + " from " + c.input);
        const std::optional<Json> got = decodeAs(c.codec, c.input);
        if (c.expected == nullptr) {
            EXPECT_FALSE(got.has_value()) << "decoded as " << got->dump();
        } else {
            ASSERT_TRUE(got.has_value());
            const Json want = jsonc::parse(std::string(c.expected));
            EXPECT_EQ(*got, want);
            // 1.0 must become the integer 1, not stay a float
            EXPECT_EQ(got->is_number_float(), want.is_number_float());
        }
    }
}

namespace {

enum class Read { Required, Optional, Lenient };

struct FieldCase {
    Read read;
    const char* object;
    std::optional<std::int64_t> expected;
    bool fails;  // a DecodingError at "$.v"
};

const FieldCase kFieldCases[] = {
    {Read::Required, R"({"v": 5})", 5, false},
    {Read::Required, R"({})", std::nullopt, true},
    {Read::Required, R"({"v": null})", std::nullopt, true},
    {Read::Required, R"({"v": "5"})", std::nullopt, true},
    {Read::Optional, R"({"v": 5, "other": [1, {"x": null}]})", 5, false},
    {Read::Optional, R"({})", std::nullopt, false},
    {Read::Optional, R"({"v": null})", std::nullopt, false},
    {Read::Optional, R"({"v": 5.5})", std::nullopt, true},
    {Read::Optional, R"({"v": [5]})", std::nullopt, true},
    {Read::Lenient, R"({"v": 5.0})", 5, false},
    {Read::Lenient, R"({"v": 3.5})", std::nullopt, false},
    {Read::Lenient, R"({"v": "3"})", std::nullopt, false},
    {Read::Lenient, R"({"v": 9223372036854775808})", std::nullopt, false},
    {Read::Lenient, R"({"v": null})", std::nullopt, false},
    {Read::Lenient, R"({})", std::nullopt, false},
};

}  // namespace

TEST(JsonCodingTest, FieldReadsFollowTheStrictnessTable)
{
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::string("read ") + std::to_string(static_cast<int>(c.read)) + " of " + c.object);
        const Json v = jsonc::parse(std::string(c.object));
        const jsonc::ObjectReader r(v, "$");
        std::optional<std::int64_t> got;
        bool failed = false;
        try {
            switch (c.read) {
            case Read::Required:
                got = r.required<std::int64_t>("v");
                break;
            case Read::Optional:
                got = r.optional<std::int64_t>("v");
                break;
            case Read::Lenient:
                got = r.lenient<std::int64_t>("v");
                break;
            }
        } catch (const jsonc::DecodingError& e) {
            failed = true;
            EXPECT_EQ(e.path(), "$.v");
        }
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(JsonCodingTest, LenientReadWithFallbackUsesTheSameConverters)
{
    const Json v = jsonc::parse(std::string(R"({"n": 3.5, "m": 4.0, "tags": ["a", 1], "t": "x"})"));
    const jsonc::ObjectReader r(v, "$");
    EXPECT_EQ(r.lenient<std::int64_t>("n", -1), -1);
    EXPECT_EQ(r.lenient<std::int64_t>("m", -1), 4);
    EXPECT_EQ(r.lenient<QList<QString>>("tags", {QStringLiteral("fallback")}),
              QList<QString>{QStringLiteral("fallback")});
    EXPECT_EQ(r.lenient<QString>("t", QString()), QStringLiteral("x"));
}

TEST(JsonCodingTest, NonObjectsFailARecord)
{
    for (const char* text : {"null", "[]", "\"{}\"", "3"}) {
        SCOPED_TRACE(text);
        const Json v = jsonc::parse(std::string(text));
        EXPECT_THROW(jsonc::ObjectReader(v, "$"), jsonc::DecodingError);
    }
}

TEST(JsonCodingTest, ErrorsNameTheFailingPath)
{
    struct Case {
        const char* text;
        std::function<void(const Json&)> decode;
        const char* path;
    };
    const Case cases[] = {
        {R"([{"list": [{"spotId": 1}]}, {"list": [{"spotId": "2"}]}])",
         [](const Json& v) { jsonc::decode<QList<ChannelBean>>(v); }, "$[1].list[0].spotId"},
        {R"([{"worldCupList": [{"matchNo": 1}, {"stage": "final"}]}])",
         [](const Json& v) { jsonc::decode<QList<ChannelBean>>(v); }, "$[0].worldCupList[1].matchNo"},
        {R"({"list": [{}, 5]})", [](const Json& v) { jsonc::decode<SearchResults>(v); }, "$.list[1]"},
        {R"({"totalPage": "3"})", [](const Json& v) { jsonc::decode<SearchResults>(v); }, "$.totalPage"},
        {R"({"a": )", [](const Json&) {}, "$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            c.decode(jsonc::parse(std::string(c.text)));
            ADD_FAILURE() << "decoded without error";
        } catch (const jsonc::DecodingError& e) {
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos);
        }
    }
}

namespace {

std::string repeated(const std::string& part, std::size_t times)
{
    std::string out;
    out.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

std::string nestedArrays(std::size_t levels)
{
    return repeated("[", levels) + repeated("]", levels);
}

// `element` times `count`, separated by `separator`, in one array.
std::string arrayOf(const std::string& element, std::size_t count, const std::string& separator = ",")
{
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += separator;
        out += element;
    }
    return out + "]";
}

// A home-page answer of `cards` cards; above a megabyte from about 4,500.
std::string channelAnswer(int cards, int indent)
{
    Json list = Json::array();
    for (int i = 0; i < cards; ++i) {
        list.push_back({{"channelCode", "movie"},
                        {"spotId", 100000 + i},
                        {"title", "Title number " + std::to_string(i)},
                        {"desc", "A short description of the card that the grid shows."},
                        {"image", "https://img.example.test/posters/" + std::to_string(i) + ".jpg"},
                        {"year", "2019"},
                        {"genres", {"Drama", "Thriller"}},
                        {"tmdbId", 500000 + i}});
    }
    const Json envelope{
        {"code", 0}, {"msg", "success"}, {"data", Json::array({{{"channelCode", "movie"}, {"list", list}}})}};
    return envelope.dump(indent);
}

enum class Outcome { Decodes, TooDeep, OutOfProportion, Malformed };

}  // namespace

TEST(JsonCodingTest, TextsOutOfProportionAreRefusedBeforeTheTreeGrows)
{
    struct Case {
        const char* name;
        std::string text;
        Outcome outcome;
        std::size_t maxDepth = jsonc::ParseLimits{}.maxDepth;
    };
    const std::string channels = channelAnswer(6'000, -1);
    const Case cases[] = {
        {"128 nested arrays", nestedArrays(128), Outcome::Decodes},
        {"129 nested arrays", nestedArrays(129), Outcome::TooDeep},
        {"64 levels within a limit of 64", nestedArrays(64), Outcome::Decodes, 64},
        {"65 levels within a limit of 64", nestedArrays(65), Outcome::TooDeep, 64},
        {"two megabytes of open brackets", std::string(2 << 20, '['), Outcome::TooDeep},
        {"nested objects", repeated(R"({"a":)", 200) + "1" + repeated("}", 200), Outcome::TooDeep},
        {"100,000 empty objects", arrayOf("{}", 100'000), Outcome::OutOfProportion},
        {"400,000 empty arrays spaced out", arrayOf("[]", 400'000, " , "), Outcome::OutOfProportion},
        {"500,000 empty texts", arrayOf(R"("")", 500'000), Outcome::OutOfProportion},
        {"a million zeros", arrayOf("0", 1'000'000), Outcome::OutOfProportion},
        {"a million one-member objects", arrayOf(R"({"a":1})", 1'000'000), Outcome::OutOfProportion},
        {"small answer of empty containers", R"({"data":{"list":[],"more":{}},"tags":[[],[{}]]})", Outcome::Decodes},
        {"channel answer over a megabyte", channels, Outcome::Decodes},
        {"the same answer indented", channelAnswer(6'000, 4), Outcome::Decodes},
        {"one text of two megabytes", "[\"" + std::string(2 << 20, 'x') + "\"]", Outcome::Decodes},
        {"cut off", channels.substr(0, channels.size() / 2), Outcome::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome got = Outcome::Decodes;
        Json root;
        try {
            root = jsonc::parse(c.text, jsonc::ParseLimits{c.maxDepth});
        } catch (const jsonc::DecodingError& e) {
            EXPECT_EQ(e.path(), "$");
            const std::string& reason = e.reason();
            got = reason.starts_with("nested deeper")   ? Outcome::TooDeep
                : reason.starts_with("too many values") ? Outcome::OutOfProportion
                : reason.starts_with("malformed")       ? Outcome::Malformed
                                                        : Outcome::Decodes;
            EXPECT_NE(got, Outcome::Decodes) << reason;
        }
        EXPECT_EQ(got, c.outcome);
        if (got == Outcome::Decodes) {
            EXPECT_EQ(root, Json::parse(c.text));
        }
    }

    // An accepted answer still decodes as its records.
    const auto answer = jsonc::decode<Entity<QList<ChannelBean>>>(jsonc::parse(channels));
    ASSERT_TRUE(answer.data.has_value());
    ASSERT_EQ(answer.data->size(), 1);
    ASSERT_TRUE(answer.data->constFirst().list.has_value());
    EXPECT_EQ(answer.data->constFirst().list->size(), 6'000);
}

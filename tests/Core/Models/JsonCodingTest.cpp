/*
 * Tests the jsonc decoding layer against tables of inputs: scalar and list converters, field
 * reads, error paths, parse limits and repeated short texts. Most checks run each input through
 * two forms. One is the parsed tree from jsonc::parse. The other is the compact document from
 * jsonc::parseDocument, read through jsonc::root. The two must agree on results and on the
 * DecodingError path and reason. decodeAs drives the converters by name so that rows of different
 * types share one table, while field rows go through the required, optional and lenient reads of
 * ObjectReader. Parse failures are classified by the start of the error reason.
 */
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
// as JSON, so that rows of different types share one table. The tree and the
// compact document must agree on every row.
std::optional<Json> decodeAs(const std::string& codec, const std::string& text)
{
    // Each entry decodes a Value into the named C++ type and then re-encodes it as Json, so
    // results of any type compare as Json. The "qint64" entry casts to std::int64_t so that it
    // yields the same integer kind as "int". Because the map is static, it is built once for all
    // calls.
    static const std::map<std::string, std::function<Json(jsonc::Value)>> codecs = {
        {"text", [](jsonc::Value v) { return jsonc::Codec<QString>::encode(jsonc::decode<QString>(v)); }},
        {"bool", [](jsonc::Value v) { return Json(jsonc::decode<bool>(v)); }},
        {"int", [](jsonc::Value v) { return Json(jsonc::decode<std::int64_t>(v)); }},
        {"qint64", [](jsonc::Value v) { return Json(static_cast<std::int64_t>(jsonc::decode<qint64>(v))); }},
        {"float", [](jsonc::Value v) { return Json(jsonc::decode<double>(v)); }},
        {"int list",
         [](jsonc::Value v) {
             return jsonc::Codec<QList<std::int64_t>>::encode(jsonc::decode<QList<std::int64_t>>(v));
         }},
        {"text list",
         [](jsonc::Value v) { return jsonc::Codec<QList<QString>>::encode(jsonc::decode<QList<QString>>(v)); }},
    };
    // A DecodingError from either form leaves that form's result empty. An unknown codec name
    // makes map::at throw std::out_of_range, which is not caught here.
    std::optional<Json> fromTree;
    try {
        fromTree = codecs.at(codec)(jsonc::parse(text));
    } catch (const jsonc::DecodingError&) { }
    std::optional<Json> fromDocument;
    try {
        // parseDocument takes the text as a begin and end pointer pair over its bytes.
        const jsonc::Document doc = jsonc::parseDocument(text.data(), text.data() + text.size());
        fromDocument = codecs.at(codec)(jsonc::root(doc));
    } catch (const jsonc::DecodingError&) { }
    // Two empty results also compare equal, so a row that must fail has to fail in both forms.
    EXPECT_EQ(fromDocument, fromTree) << "the document decodes otherwise than the tree";
    // Only the tree's result is returned; the document's result serves only as a cross-check.
    return fromTree;
}

// One row: the converter name, the input JSON text, and the expected output as JSON text.
struct ConverterCase {
    const char* codec;
    const char* input;
    const char* expected;  // nullptr: the value must fail
};

// Per these rows, integers accept whole-valued floats such as 1.0, -0.0 and 1e3, which become 1, 0
// and 1000. They refuse fractions, strings, booleans, null and anything outside the signed 64-bit
// range: 9223372036854775807 passes, while 9223372036854775808 fails whether written as an integer
// or as 9223372036854775808.0. Floats accept integers and come back as floats, so 8 becomes 8.0. A
// list fails as a whole if any one element fails.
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
            // The expected text is parsed with the same parser, so formatting differences such as
            // spaces in "[1, 2, 3]" do not matter.
            const Json want = jsonc::parse(std::string(c.expected));
            EXPECT_EQ(*got, want);
            // 1.0 must become the integer 1, not stay a float
            EXPECT_EQ(got->is_number_float(), want.is_number_float());
        }
    }
}

namespace {

// Selects which ObjectReader read a field row exercises.
enum class Read { Required, Optional, Lenient };

// One field row: the read kind, the object text, the value the read should return, and whether it
// should throw.
struct FieldCase {
    Read read;
    const char* object;
    std::optional<std::int64_t> expected;
    bool fails;  // a DecodingError at "$.v"
};

// Required fails when the key is missing, null or of the wrong type. Optional returns nullopt for
// a missing or null key but fails on a present value of the wrong type, such as 5.5 or [5].
// Lenient never fails: it returns nullopt for anything it cannot convert, including 3.5, "3" and
// 9223372036854775808.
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
    // A repeated name: the last one counts.
    {Read::Required, R"({"v": "5", "w": 1, "v": 6})", 6, false},
    {Read::Optional, R"({"v": 6, "v": null})", std::nullopt, false},
};

}  // namespace

TEST(JsonCodingTest, FieldReadsFollowTheStrictnessTable)
{
    for (const FieldCase& c : kFieldCases) {
        // The trace prints the enum as a number: 0 for Required, 1 for Optional, 2 for Lenient.
        SCOPED_TRACE(std::string("read ") + std::to_string(static_cast<int>(c.read)) + " of " + c.object);
        const std::string text(c.object);
        const Json tree = jsonc::parse(text);
        const jsonc::Document doc = jsonc::parseDocument(text.data(), text.data() + text.size());
        // The same read runs over the tree and over the document root, so both sources must follow
        // one table.
        for (const jsonc::Value v : {jsonc::Value(tree), jsonc::root(doc)}) {
            // "$" is the path prefix, so a failure at key v is reported as "$.v".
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
            // When the read throws, got stays empty, which is why every failing row expects
            // nullopt.
            EXPECT_EQ(got, c.expected);
        }
    }
}

// Lenient reads with a fallback return the fallback whenever conversion fails. Here n is 3.5, so
// it gives -1; m is 4.0, so it gives 4; the tags list contains a number, so the whole list is
// replaced by the fallback.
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

// The ObjectReader constructor itself throws for any non-object, including a string whose content
// is "{}".
TEST(JsonCodingTest, NonObjectsFailARecord)
{
    for (const char* text : {"null", "[]", "\"{}\"", "3"}) {
        SCOPED_TRACE(text);
        const Json v = jsonc::parse(std::string(text));
        EXPECT_THROW(jsonc::ObjectReader(v, "$"), jsonc::DecodingError);
    }
}

// Each decode must report the first failing element's full path. In the first row, the second
// array element's first list entry has spotId "2", giving "$[1].list[0].spotId". In the second
// row, the second worldCupList item lacks matchNo and fails there.
TEST(JsonCodingTest, ErrorsNameTheFailingPath)
{
    struct Case {
        const char* text;
        std::function<void(jsonc::Value)> decode;
        const char* path;
    };
    const Case cases[] = {
        {R"([{"list": [{"spotId": 1}]}, {"list": [{"spotId": "2"}]}])",
         [](jsonc::Value v) { jsonc::decode<QList<ChannelBean>>(v); }, "$[1].list[0].spotId"},
        {R"([{"worldCupList": [{"matchNo": 1}, {"stage": "final"}]}])",
         [](jsonc::Value v) { jsonc::decode<QList<ChannelBean>>(v); }, "$[0].worldCupList[1].matchNo"},
        {R"({"list": [{}, 5]})", [](jsonc::Value v) { jsonc::decode<SearchResults>(v); }, "$.list[1]"},
        {R"({"totalPage": "3"})", [](jsonc::Value v) { jsonc::decode<SearchResults>(v); }, "$.totalPage"},
        {R"({"a": )", [](jsonc::Value) {}, "$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text(c.text);
        try {
            // For the truncated text in the last row, parse throws here before the lambda (which
            // does nothing) can run, and the path is "$".
            c.decode(jsonc::parse(text));
            ADD_FAILURE() << "decoded without error";
        } catch (const jsonc::DecodingError& e) {
            EXPECT_EQ(e.path(), c.path);
            // The message from what() must also contain the path; this part is checked for the
            // tree only.
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos);
        }
        try {
            const jsonc::Document doc = jsonc::parseDocument(text.data(), text.data() + text.size());
            c.decode(jsonc::root(doc));
            ADD_FAILURE() << "decoded from the document without error";
        } catch (const jsonc::DecodingError& e) {
            EXPECT_EQ(e.path(), c.path);
        }
    }
}

namespace {

// Concatenates part times times copies, reserving the full size up front.
std::string repeated(const std::string& part, std::size_t times)
{
    std::string out;
    out.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

// Produces levels nested empty arrays; for example, 3 gives "[[[]]]".
std::string nestedArrays(std::size_t levels)
{
    return repeated("[", levels) + repeated("]", levels);
}

// `element` times `count`, separated by `separator`, in one array.
std::string arrayOf(const std::string& element, std::size_t count, const std::string& separator = ",")
{
    // Separators go only between elements, so a count of 0 gives "[]".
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
    // Each card is a full object of eight fields, so the text grows roughly linearly with cards.
    // An indent of -1 gives compact text and 4 gives indented text, as the callers use it.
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
    // The envelope carries code, msg, and a data array with one channel whose list holds every
    // card; the decode at the end of the limits test reads this shape.
    const Json envelope{
        {"code", 0}, {"msg", "success"}, {"data", Json::array({{{"channelCode", "movie"}, {"list", list}}})}};
    return envelope.dump(indent);
}

// The outcome of parsing one row, classified from the error reason.
enum class Outcome { Decodes, TooDeep, OutOfProportion, Malformed };

}  // namespace

TEST(JsonCodingTest, TextsOutOfProportionAreRefusedBeforeTheTreeGrows)
{
    struct Case {
        const char* name;
        std::string text;
        Outcome outcome;
        // By default a row uses the default ParseLimits depth. With that default, 128 nested
        // arrays pass and 129 are refused; two rows override the limit to 64.
        std::size_t maxDepth = jsonc::ParseLimits{}.maxDepth;
    };
    // 6,000 compact cards, used both as an accepted row and, cut in half, as a malformed one.
    const std::string channels = channelAnswer(6'000, -1);
    // Rows packed with tiny values are refused as out of proportion: for example, 100,000 "{}" or
    // a million zeros. Large texts of ordinary content still decode: the 6,000-card answer,
    // compact or indented, and one 2 MB string. The 2 MB of lone open brackets (2 << 20 bytes)
    // must be reported as too deep rather than malformed.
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
        std::string treeReason;
        try {
            // ParseLimits is built with only maxDepth given, leaving its other limits at their
            // defaults.
            root = jsonc::parse(c.text, jsonc::ParseLimits{c.maxDepth});
        } catch (const jsonc::DecodingError& e) {
            treeReason = e.reason();
            EXPECT_EQ(e.path(), "$");
            const std::string& reason = e.reason();
            // An unrecognised prefix maps to Decodes, which the next check then flags as a
            // failure.
            got = reason.starts_with("nested deeper")   ? Outcome::TooDeep
                : reason.starts_with("too many values") ? Outcome::OutOfProportion
                : reason.starts_with("malformed")       ? Outcome::Malformed
                                                        : Outcome::Decodes;
            EXPECT_NE(got, Outcome::Decodes) << reason;
        }
        EXPECT_EQ(got, c.outcome);
        if (got == Outcome::Decodes) {
            // Every accepted text must match an unlimited parse with Json::parse.
            EXPECT_EQ(root, Json::parse(c.text));
        }

        // The compact document keeps the same limits, with the same words.
        std::string documentReason;
        try {
            // The document itself is discarded; only its error reason is compared.
            jsonc::parseDocument(c.text.data(), c.text.data() + c.text.size(), jsonc::ParseLimits{c.maxDepth});
        } catch (const jsonc::DecodingError& e) {
            EXPECT_EQ(e.path(), "$");
            documentReason = e.reason();
        }
        // The reasons must match word for word, and both stay empty when both forms accept the
        // text.
        EXPECT_EQ(documentReason, treeReason);
    }

    // An accepted answer still decodes as its records, alike from both forms.
    using Answer = Entity<QList<ChannelBean>>;
    // The data array holds one channel whose list must contain all 6,000 cards.
    const Answer answer = jsonc::decode<Answer>(jsonc::parse(channels));
    ASSERT_TRUE(answer.data.has_value());
    ASSERT_EQ(answer.data->size(), 1);
    ASSERT_TRUE(answer.data->constFirst().list.has_value());
    EXPECT_EQ(answer.data->constFirst().list->size(), 6'000);
    // decodeText goes straight from text to the record and must match the tree decode field by
    // field.
    const Answer fromText = jsonc::decodeText<Answer>(channels);
    EXPECT_EQ(fromText.code, answer.code);
    EXPECT_EQ(fromText.msg, answer.msg);
    EXPECT_TRUE(fromText.data == answer.data);
}

// There are 3,000 distinct texts, the second round in reverse order. Every seventh one starts with
// "é" so non-ASCII texts are included: n = 0 gives "é0", and n = 1 gives "t1".
TEST(JsonCodingTest, ShortTextsComeBackAsThemselves)
{
    // Short texts are shared between reads: thousands of distinct ones, each
    // twice, in and out of order, must each come back as itself.
    Json list = Json::array();
    QList<QString> expected;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3000; ++i) {
            const int n = round == 0 ? i : 2999 - i;
            const std::string text = (n % 7 == 0 ? "é" : "t") + std::to_string(n);
            list.push_back(text);
            expected.append(QString::fromStdString(text));
        }
    }
    // A trailing empty string checks the empty case alongside the shared ones.
    list.push_back("");
    expected.append(QString());
    // The same list is checked from its dumped text and from the tree.
    EXPECT_EQ(jsonc::decodeText<QList<QString>>(list.dump()), expected);
    EXPECT_EQ(jsonc::decode<QList<QString>>(list), expected);
}

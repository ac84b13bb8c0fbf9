/*
 * Tests the recommendation and privacy policy records: strict decoding, id fallback, numeric
 * rating comparison, and the encode-decode round trip of stored policy state. Inputs come from
 * fixture and json; tryDecode returns an empty optional where decoding fails.
 */
#include "Core/Models/MoreLikeItem.h"
#include "Core/Models/PrivacyConfig.h"
#include "Core/Models/PrivacyInfo.h"
#include "RecordChecks.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace recordchecks;

TEST(RecommendationRecordsTest, EveryKeyOfTheFullFixturesMatters)
{
    const Json moreLike = fixture("more_like.json");
    expectEveryKeyMatters<QList<MoreLikeItem>>(moreLike["list"]);
    // The list inside the response must decode the same as the list on its own.
    EXPECT_EQ(jsonc::decode<MoreLikeResponse>(moreLike).list, jsonc::decode<QList<MoreLikeItem>>(moreLike["list"]));

    expectEveryKeyMatters<PrivacyConfig>(fixture("privacy_config.json"));
    const PrivacyConfig config = jsonc::decode<PrivacyConfig>(fixture("privacy_config.json"));
    EXPECT_EQ(config.ttVersion, 3);
    EXPECT_EQ(config.ppVersion, 5);
    EXPECT_EQ(config.uxpVersion, 2);
    EXPECT_EQ(config.ppUrl, "https://www.example.test/privacy.html");
}

// A present imdbId wins even when it is empty. A null imdbId falls back to the title, even an
// empty title. With neither field, every id() call gives a new UUID.
TEST(RecommendationRecordsTest, ItemIdsPreferImdbIdThenTitleThenAFreshUuid)
{
    const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const struct {
        const char* text;
        const char* id;  // nullptr: a new UUID at every read
    } cases[] = {
        {R"({"imdbId": "tt1", "title": "Heat"})", "tt1"},
        {R"({"imdbId": "", "title": "Heat"})", ""},
        {R"({"title": "Heat"})", "Heat"},
        {R"({"imdbId": null, "title": ""})", ""},
        {R"({"poster": "p.jpg", "year": "1995"})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MoreLikeItem it = jsonc::decode<MoreLikeItem>(json(c.text));
        if (c.id) {
            EXPECT_EQ(it.id(), QString::fromUtf8(c.id));
            EXPECT_EQ(it.id(), it.id());
        } else {
            const QString first = it.id();
            const QString second = it.id();
            EXPECT_TRUE(uuid.match(first).hasMatch()) << first.toStdString();
            EXPECT_TRUE(uuid.match(second).hasMatch()) << second.toStdString();
            EXPECT_NE(first, second);
        }
    }
}

// Rejected rows: a rating sent as text, a year sent as a number, a null list element, a string
// where the list belongs, and an array root. Extra keys are accepted, and a null or missing list
// leaves list unset.
TEST(RecommendationRecordsTest, RecommendationAnswersAreStrict)
{
    const struct {
        const char* text;
        bool decodes;
    } cases[] = {
        {R"({"list": [{"title": "A"}, {"title": "B", "rating": "7.1"}]})", false},
        {R"({"list": [{"title": "A", "year": 2010}]})", false},
        {R"({"list": [{"title": "A"}, null]})", false},
        {R"({"list": "A"})", false},
        {"[]", false},
        {R"({"list": [{"title": "A", "year": "2010", "rating": 7, "extra": {"x": 1}}]})", true},
        {R"({"list": null})", true},
        {R"({})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tryDecode<MoreLikeResponse>(json(c.text)).has_value(), c.decodes);
    }
    EXPECT_FALSE(jsonc::decode<MoreLikeResponse>(json(R"({"list": null})")).list.has_value());
    EXPECT_FALSE(jsonc::decode<MoreLikeResponse>(json("{}")).list.has_value());
}

TEST(RecommendationRecordsTest, RatingsCompareAndHashAsNumbers)
{
    // A rating of 8 is stored as the number 8.0, so it compares and hashes equal to 8.0.
    const MoreLikeItem whole = jsonc::decode<MoreLikeItem>(json(R"({"title": "A", "rating": 8})"));
    const MoreLikeItem fraction = jsonc::decode<MoreLikeItem>(json(R"({"title": "A", "rating": 8.0})"));
    EXPECT_EQ(whole.rating, 8.0);
    EXPECT_EQ(whole, fraction);
    EXPECT_EQ(qHash(whole, 3), qHash(fraction, 3));

    const MoreLikeItem zero = jsonc::decode<MoreLikeItem>(json(R"({"rating": 0.0})"));
    const MoreLikeItem negativeZero = jsonc::decode<MoreLikeItem>(json(R"({"rating": -0.0})"));
    // 0.0 and -0.0 must compare and hash equal.
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(qHash(zero, 3), qHash(negativeZero, 3));

    const MoreLikeItem noRating = jsonc::decode<MoreLikeItem>(json(R"({"rating": null})"));
    // A null rating is absent, not zero, so it differs from 0.0.
    EXPECT_NE(zero, noRating);
    EXPECT_NE(qHash(zero, 3), qHash(noRating, 3));
}

TEST(RecommendationRecordsTest, PolicyAnswersAreStrictAndCompareEveryField)
{
    // Versions must be whole numbers, ipLocation must be text, and a null root fails.
    EXPECT_FALSE(tryDecode<PrivacyConfig>(json(R"({"ttVersion": "3"})")).has_value());
    EXPECT_FALSE(tryDecode<PrivacyConfig>(json(R"({"ppVersion": 1.5})")).has_value());
    EXPECT_FALSE(tryDecode<PrivacyConfig>(json(R"({"ipLocation": 52})")).has_value());
    EXPECT_FALSE(tryDecode<PrivacyConfig>(json("null")).has_value());

    Json withoutLocation = fixture("privacy_config.json");
    withoutLocation.erase("ipLocation");
    const PrivacyConfig a = jsonc::decode<PrivacyConfig>(withoutLocation);
    EXPECT_FALSE(a.ipLocation.has_value());
    PrivacyConfig b = a;
    b.ipLocation = QStringLiteral("US");
    EXPECT_NE(a, b);

    // An empty object decodes to the default configuration.
    EXPECT_EQ(jsonc::decode<PrivacyConfig>(json("{}")), PrivacyConfig{});
}

TEST(RecommendationRecordsTest, StoredPolicyStateNeedsItsAnswerFlag)
{
    PrivacyInfo answered;
    answered.hasUpdatedPrivacy = true;
    // encode writes only present fields, so a record with only the flag set encodes to just that
    // flag.
    EXPECT_EQ(answered.encode(), json(R"({"hasUpdatedPrivacy": true})"));
    const PrivacyInfo back = jsonc::decode<PrivacyInfo>(answered.encode());
    EXPECT_TRUE(back.hasUpdatedPrivacy);
    EXPECT_FALSE(back.ttUrl || back.ppUrl || back.uxpUrl || back.ttVersion || back.ppVersion || back.uxpVersion);

    // Stored from a configuration: every present field survives the round trip.
    Json stored = fixture("privacy_config.json");
    stored.erase("ipLocation");
    // The flag is set to false rather than removed, because the rows below show that decoding
    // fails without it.
    stored["hasUpdatedPrivacy"] = false;
    EXPECT_EQ(jsonc::decode<PrivacyInfo>(stored).encode(), stored);

    // A missing, null or numeric hasUpdatedPrivacy makes the whole record fail.
    for (const char* text : {R"({"ttVersion": 3})", R"({"hasUpdatedPrivacy": null})", R"({"hasUpdatedPrivacy": 1})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(tryDecode<PrivacyInfo>(json(text)).has_value());
    }
}

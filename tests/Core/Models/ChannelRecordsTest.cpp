/*
 * Tests decoding of channel records through jsonc: ChannelBean with its SpotBean and WorldCupBean
 * lists. The full fixture must decode, with each of its keys mattering. One ill-typed element
 * fails the whole list, while unknown keys and nulls for absent fields pass. A spot id joins the
 * channel code and the number. Equality and hashing must change with any field, however deeply it
 * is nested in the lists.
 */
#include "Core/Models/ChannelBean.h"
#include "RecordChecks.h"

#include <gtest/gtest.h>

using namespace recordchecks;

TEST(ChannelRecordsTest, EveryKeyOfTheFullFixtureMatters)
{
    expectEveryKeyMatters<QList<ChannelBean>>(fixture("channels.json"));

    const QList<ChannelBean> channels = jsonc::decode<QList<ChannelBean>>(fixture("channels.json"));
    ASSERT_EQ(channels.size(), 2);
    // A spot's id is its channel code and spot number joined by a hyphen.
    EXPECT_EQ(channels[0].list->at(1).id(), "movie-43");
    EXPECT_EQ(channels[0].worldCupList->first().id(), 17);
    EXPECT_EQ(channels[0].worldCupList->first().homeScore, 2);
    EXPECT_EQ(channels[0].worldCupList->first().awayScore, 1);
    // Present but empty lists are not absent ones.
    EXPECT_EQ(channels[1].list, QList<SpotBean>{});
    EXPECT_EQ(channels[1].worldCupList, QList<WorldCupBean>{});
}

TEST(ChannelRecordsTest, ChannelListsDecodeOrFailAsAWhole)
{
    // A wrong type anywhere fails the whole decode: a string spotId, a fractional number or null
    // where an integer is read, a null inside genres, a numeric year, a non-object element, or an
    // object at the top level. Unknown keys are skipped, 2.0 passes as a whole number, and null
    // stands for an absent field.
    const struct {
        const char* text;
        bool decodes;
    } cases[] = {
        {R"([{"list": [{"spotId": 1}, {"spotId": "2"}]}])", false},
        {R"([{"list": [{"tmdbId": 1.5}]}])", false},
        {R"([{"list": [{"genres": ["a", null]}]}])", false},
        {R"([{"list": [{"year": 2021}]}])", false},
        {R"([{}, {"worldCupList": [{"status": "live"}]}])", false},
        {R"([{"worldCupList": [{"matchNo": null}]}])", false},
        {R"([{"worldCupList": [{"matchNo": 1.5}]}])", false},
        {R"([{"channelCode": "movie"}, 3])", false},
        {R"([{"channelCode": "movie"}, null])", false},
        {R"({"channelCode": "movie"})", false},
        {R"([{"channelCode": "movie", "x": 1, "list": [{"spotId": 7, "y": [null]}],
              "worldCupList": [{"matchNo": 2.0, "z": {}}]}])",
         true},
        {R"([{"list": null, "worldCupList": null, "channelCode": null}])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // tryDecode gives an empty optional instead of throwing, so each case is checked only for
        // success.
        EXPECT_EQ(tryDecode<QList<ChannelBean>>(json(c.text)).has_value(), c.decodes);
    }

    // An empty object and an explicit null list both give a default channel, but an empty list
    // stays present. A top-level null throws.
    EXPECT_EQ(jsonc::decode<ChannelBean>(json("{}")), ChannelBean{});
    EXPECT_EQ(jsonc::decode<ChannelBean>(json(R"({"list": null})")), ChannelBean{});
    EXPECT_EQ(jsonc::decode<ChannelBean>(json(R"({"list": []})")).list, QList<SpotBean>{});
    EXPECT_THROW(jsonc::decode<ChannelBean>(json("null")), jsonc::DecodingError);
}

TEST(ChannelRecordsTest, SpotIdsJoinCodeAndNumber)
{
    const struct {
        const char* text;
        const char* id;
    } cases[] = {
        {R"({"channelCode": "movie", "spotId": 42})", "movie-42"},
        {R"({"spotId": 7})", "-7"},
        {R"({"channelCode": "tv"})", "tv-"},
        {R"({})", "-"},
        {R"({"channelCode": "tv", "spotId": -3})", "tv--3"},
        {R"({"channelCode": "", "spotId": 9223372036854775807})", "-9223372036854775807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(jsonc::decode<SpotBean>(json(c.text)).id(), QString::fromUtf8(c.id));
    }
}

TEST(ChannelRecordsTest, EqualityAndHashingCoverEveryField)
{
    // The two spots share an id but differ in title, so the id alone does not decide equality or
    // the hash.
    const SpotBean a = jsonc::decode<SpotBean>(json(R"({"channelCode": "movie", "spotId": 42, "title": "A"})"));
    const SpotBean b = jsonc::decode<SpotBean>(json(R"({"channelCode": "movie", "spotId": 42, "title": "B"})"));
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a, b);
    EXPECT_NE(qHash(a, 5), qHash(b, 5));

    // A difference deep inside a match makes two channels unequal.
    QList<ChannelBean> one = jsonc::decode<QList<ChannelBean>>(fixture("channels.json"));
    // QList copies share their data until written, so writing through other detaches it and one
    // keeps the original score.
    QList<ChannelBean> other = one;
    (*other[0].worldCupList)[0].homeScore = 3;
    EXPECT_NE(one[0], other[0]);
    EXPECT_NE(qHash(one[0], 5), qHash(other[0], 5));
    EXPECT_NE(one, other);

    // Lists hash by length and order: moving an item is a change.
    ChannelBean swapped = one[0];
    // Swapping the first two spots changes neither the contents nor the length, only the order.
    swapped.list->swapItemsAt(0, 1);
    EXPECT_NE(swapped, one[0]);
    EXPECT_NE(qHash(swapped, 5), qHash(one[0], 5));

    // Equal channels built apart hash equally.
    ChannelBean built;
    built.channelCode = QStringLiteral("world_cup");
    SpotBean card;
    card.channelCode = QStringLiteral("world_cup");
    card.title = QStringLiteral("World Cup");
    built.list = QList<SpotBean>{card};
    const ChannelBean decoded = jsonc::decode<ChannelBean>(
        json(R"({"channelCode": "world_cup", "list": [{"channelCode": "world_cup", "title": "World Cup"}]})"));
    EXPECT_EQ(built, decoded);
    EXPECT_EQ(qHash(built, 5), qHash(decoded, 5));
}

/*
 * Tests the identity, equality and hashing rules of the media records, plus the defaults of
 * MediaInfo. id() prefers one field, falls back to another, and on beans with neither returns a
 * new UUID on every call. expectEveryFieldCounts checks that a change to any single field breaks
 * both equality and hash equality.
 */
#include "Core/Models/MediaInfo.h"
#include "support/Printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Matches only an uppercase hex UUID in 8-4-4-4-12 groups, with nothing before or after.
const QRegularExpression kUuidText(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));

// Each variant differs from `base` in one field: all must compare unequal and
// (for these fixed values) hash apart; a copy compares and hashes equal.
template <typename T>
void expectEveryFieldCounts(const T& base, const std::vector<T>& variants)
{
    // A copy must compare and hash equal; every hash in this file uses seed 3.
    const T copy = base;
    EXPECT_TRUE(copy == base);
    EXPECT_EQ(qHash(copy, 3), qHash(base, 3));
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(variants[i] == base);
        EXPECT_NE(qHash(variants[i], 3), qHash(base, 3));
    }
}

// Subtitles and dubbings use the code when it is present and the label otherwise; a definition
// uses its address; a season uses its number.
TEST(TitleMediaRecords, IdentitiesPreferTheSecondFieldThenTheFirst)
{
    EXPECT_EQ((SubtitleBean{"Français", "fr", "https://s.test/fr.vtt"}.id()), "fr");
    EXPECT_EQ((SubtitleBean{"Français", std::nullopt, "https://s.test/fr.vtt"}.id()), "Français");
    // An empty code is still a code.
    EXPECT_EQ((SubtitleBean{"Français", "", std::nullopt}.id()), "");
    EXPECT_EQ((DubbingBean{"German", "de", true}.id()), "de");
    EXPECT_EQ((DubbingBean{"German", std::nullopt, false}.id()), "German");
    EXPECT_EQ((DefinitionBean{"720P", "https://m.test/720.m3u8", false}.id()), "https://m.test/720.m3u8");

    // Two address-less "Auto" definitions share one identity.
    const DefinitionBean autoA{"Auto", std::nullopt, false};
    const DefinitionBean autoB{"Auto", std::nullopt, true};
    EXPECT_EQ(autoA.id(), "Auto");
    EXPECT_EQ(autoA.id(), autoB.id());

    EXPECT_EQ((SeasonBean{4, "Season 4", std::nullopt, std::nullopt}.id()), 4);
}

// Two id() calls on the same identity-less bean must both be UUIDs and must differ, so such an id
// is not stable across reads.
TEST(TitleMediaRecords, BeansWithoutIdentityFieldsGetAFreshUuidAtEveryRead)
{
    const SubtitleBean subtitle{std::nullopt, std::nullopt, "https://s.test/x.srt"};
    const DubbingBean dubbing{};
    const DefinitionBean definition{};
    const QString ids[][2]
        = {{subtitle.id(), subtitle.id()}, {dubbing.id(), dubbing.id()}, {definition.id(), definition.id()}};
    for (const auto& pair : ids) {
        EXPECT_TRUE(kUuidText.match(pair[0]).hasMatch()) << pair[0].toStdString();
        EXPECT_TRUE(kUuidText.match(pair[1]).hasMatch()) << pair[1].toStdString();
        EXPECT_NE(pair[0], pair[1]);
    }
}

TEST(TitleMediaRecords, EqualityAndHashingCoverEveryField)
{
    // Each variant changes exactly one field of the base: label, then address, then the boolean
    // flag.
    expectEveryFieldCounts<DefinitionBean>({"720P", "https://m.test/a", false},
                                           {{"540P", "https://m.test/a", false},
                                            {std::nullopt, "https://m.test/a", false},
                                            {"720P", "https://m.test/b", false},
                                            {"720P", "https://m.test/a", true}});
    expectEveryFieldCounts<SubtitleBean>({"English", "en", "https://s.test/en.srt"},
                                         {{"Inglés", "en", "https://s.test/en.srt"},
                                          {"English", std::nullopt, "https://s.test/en.srt"},
                                          {"English", "en", "https://s.test/en.vtt"}});
    // Selected and unselected differ although label and code agree.
    expectEveryFieldCounts<DubbingBean>({"French", "fr", false},
                                        {{"Français", "fr", false}, {"French", "", false}, {"French", "fr", true}});

    const QList<EpisodeItem> two{{1, "e1", "One", "s1-e1"}, {2, "e2", "Two", "s1-e2"}};
    const SeasonBean season{1, "Season 1", "s1", two};
    // Episode lists count by presence, length, order and content: nullopt differs from an empty
    // list, and swapping the two episodes also differs.
    expectEveryFieldCounts<SeasonBean>(
        season,
        {{2, "Season 1", "s1", two},
         {1, "Season One", "s1", two},
         {1, "Season 1", std::nullopt, two},
         {1, "Season 1", "s1", std::nullopt},
         {1, "Season 1", "s1", QList<EpisodeItem>{}},
         {1, "Season 1", "s1", QList<EpisodeItem>{two[0]}},
         {1, "Season 1", "s1", QList<EpisodeItem>{two[1], two[0]}},
         {1, "Season 1", "s1", QList<EpisodeItem>{two[0], {2, "e2", "Two (cut)", "s1-e2"}}}});
    // Same season number, other episodes: unequal yet one identity.
    const SeasonBean other{1, "Season 1", "s1", QList<EpisodeItem>{two[0]}};
    EXPECT_FALSE(other == season);
    // A season's id depends only on its number, so records that differ in episodes can still share
    // an identity.
    EXPECT_EQ(other.id(), season.id());
}

TEST(TitleMediaRecords, NewMediaInfoHasOnlyTheEnglishLocale)
{
    // A default MediaInfo has locale "en", and every optional field listed is empty.
    const MediaInfo info;
    EXPECT_EQ(info.locale, "en");
    EXPECT_FALSE(info.title || info.tags || info.portraitCoverUrl || info.landscapeCoverUrl || info.mediaUrl
                 || info.definition || info.definitionList || info.subtitleList || info.dubbingList || info.dubbing);
}

}  // namespace

/*
 * Unit tests for the row helpers behind search results and for the roles that
 * SearchResultRowsModel exposes. Each test builds SearchResultItem values by hand and calls one
 * helper: poster choice, blur radius, episode-strip visibility, chip generation or click actions.
 * It then compares the result with the expected values. The last test passes items through
 * setItems and reads them back by role. No network or shared state is involved.
 */
#include "Features/SearchResult/MediaResultRow.h"
#include "Features/SearchResult/SearchResultRowsModel.h"

#include <gtest/gtest.h>

using namespace MediaResultRow;

namespace {

// Turns generated entries into comparable text, with ellipsis entries as "..." and episode entries
// as their number, so a whole strip compares as one QStringList.
QStringList labels(const QList<EpisodeEntry>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << (e.kind == EpisodeEntry::Kind::ellipsis ? QString("...") : QString::number(e.number));
    return out;
}

TEST(MediaResultRowTest, PosterIsTheFirstNonEmptyWebAddress)
{
    struct Case {
        const char* name;
        std::optional<QString> vertical, horizontal, thumbnail;
        QString expected;
    };
    const Case cases[] = {
        {"vertical first", "https://a/v.jpg", "https://a/h.jpg", "https://a/t.jpg", "https://a/v.jpg"},
        {"empty vertical, absent horizontal", "", std::nullopt, "https://a/t.jpg", "https://a/t.jpg"},
        {"horizontal", std::nullopt, "http://a/h.jpg", "https://a/t.jpg", "http://a/h.jpg"},
        {"none", std::nullopt, "", std::nullopt, ""},
        {"not a web address: no fallback to the next", "file:///etc/hosts", "https://a/h.jpg", std::nullopt, ""},
        {"unparsable", "not an address", std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchResultItem item;
        item.coverVerticalUrl = c.vertical;
        item.coverHorizontalUrl = c.horizontal;
        item.thumbnail = c.thumbnail;
        // An empty expectation maps to a default QUrl, so "no poster" is compared as an invalid
        // URL, not as a URL built from an empty string.
        EXPECT_EQ(posterAddress(item), c.expected.isEmpty() ? QUrl() : QUrl(c.expected));
    }
}

TEST(MediaResultRowTest, OnlyBlurOneBlurs)
{
    // Only a blur value of exactly 1 yields radius 12; zero, 2 and absent all give 0.
    for (const auto& [blur, radius] :
         {std::pair<std::optional<qint64>, double>{1, 12}, {0, 0}, {2, 0}, {std::nullopt, 0}}) {
        SearchResultItem item;
        item.blur = blur;
        EXPECT_EQ(posterBlur(item), radius);
    }
}

TEST(MediaResultRowTest, StripOnlyForPlayableSeriesWithEpisodes)
{
    struct Case {
        std::optional<QString> mediaType;
        std::optional<qint64> total;
        bool opensWeb;
        bool shown;
    };
    // The media-type match is case-sensitive, so "TV" shows no strip. The strip also needs a
    // positive episode total and a row that does not open the web.
    const Case cases[] = {
        {"tv", 3, false, true},
        {"TV", 3, false, false},
        {"movie", 3, false, false},
        {"tv", 0, false, false},
        {"tv", std::nullopt, false, false},
        {"tv", 3, true, false},
        {std::nullopt, 3, false, false},
    };
    for (const auto& c : cases) {
        SearchResultItem item;
        item.mediaType = c.mediaType;
        item.episodeTotal = c.total;
        EXPECT_EQ(showsEpisodeStrip(item, c.opensWeb), c.shown)
            << c.mediaType.value_or("<absent>").toStdString() << " " << c.total.value_or(-1) << " " << c.opensWeb;
    }
}

TEST(MediaResultRowTest, EpisodeEntriesNeverExceedSeven)
{
    EXPECT_EQ(labels(generateEpisodeEntries(1)), QStringList{"1"});
    EXPECT_EQ(labels(generateEpisodeEntries(7)), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    // Past seven episodes the strip keeps the first four, an ellipsis and the last two. Eight
    // gives 1–4, ..., 7, 8, and 1000 gives 1–4, ..., 999, 1000.
    EXPECT_EQ(labels(generateEpisodeEntries(8)), QStringList({"1", "2", "3", "4", "...", "7", "8"}));
    EXPECT_EQ(labels(generateEpisodeEntries(1000)), QStringList({"1", "2", "3", "4", "...", "999", "1000"}));
}

TEST(MediaResultRowTest, TapsHandBackTheirActions)
{
    // A plain row tap starts at episode 1 with focus 1 and the panel closed. The ellipsis hands
    // back episode 4 with focus 5 and the panel open. An episode chip hands back its own number.
    EXPECT_EQ(rowClickAction(), (EpisodeClickAction{1, 1, false}));
    EXPECT_EQ(entryAction(EpisodeEntry::ellipsis()), (EpisodeClickAction{4, 5, true}));
    EXPECT_EQ(entryAction(EpisodeEntry::episode(7)), (EpisodeClickAction{7, 1, false}));
    EXPECT_EQ(entryLabel(EpisodeEntry::episode(12)), "EP 12");
}

TEST(MediaResultRowTest, RowsShowUpperCasedTypeAndFourTags)
{
    SearchResultItem item;
    item.type = 3;
    item.mediaType = "tv";
    item.tags = QList<QString>{"a", "b", "c", "d", "e", "f"};
    item.episodeTotal = 8;
    item.source = "zelturo";
    SearchResultRowsModel rows;
    // Type 3 with a source set makes a media row that stays in the app. The six tags are cut to
    // four, and eight episodes give the seven chips checked below.
    rows.setItems({item});
    const QModelIndex index = rows.index(0);
    EXPECT_EQ(index.data(SearchResultRowsModel::MediaTypeTagRole).toString(), "TV");
    EXPECT_EQ(index.data(SearchResultRowsModel::TagsRole).toStringList(), QStringList({"a", "b", "c", "d"}));
    EXPECT_TRUE(index.data(SearchResultRowsModel::IsMediaRowRole).toBool());
    EXPECT_FALSE(index.data(SearchResultRowsModel::ClickOpensWebRole).toBool());
    EXPECT_EQ(index.data(SearchResultRowsModel::EpisodeChipsRole).toList().size(), 7);

    // The same title from another site is opened as a page: no strip.
    item.source.reset();
    rows.setItems({item});
    // With the source removed, the row opens the web and its chip list is empty even though
    // episodeTotal is still 8.
    EXPECT_TRUE(rows.index(0).data(SearchResultRowsModel::ClickOpensWebRole).toBool());
    EXPECT_TRUE(rows.index(0).data(SearchResultRowsModel::EpisodeChipsRole).toList().isEmpty());
}

}  // namespace

/*
 * Checks the pure rules behind the title player screen: the title text, which control buttons
 * show, the rows and marked row of the speed, subtitle, definition and audio panels, season tabs
 * and episode chips, whether a season lists an episode, which strip row to scroll to, and which
 * poster addresses are accepted. Small builders make beans holding only the fields the rules read,
 * and texts() flattens a panel so that one comparison covers every row. Each test runs a table of
 * cases through one rule and tags a failure with the case's input or name.
 */
#include "Features/TitlePlayer/PlayerViewModel.h"
#include "Features/TitlePlayer/TitlePlayerRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TitlePlayerRules;

namespace {

// Builds a subtitle track whose URL ends in its language code, or in x when it has none, so tracks
// of different languages get different URLs.
SubtitleBean track(std::optional<QString> label, std::optional<QString> lang)
{
    SubtitleBean s;
    s.label = std::move(label);
    s.langCode = std::move(lang);
    s.subtitleUrl = QStringLiteral("https://sub.test/") + s.langCode.value_or("x");
    return s;
}

DefinitionBean definition(std::optional<QString> label, bool selected)
{
    DefinitionBean d;
    d.label = std::move(label);
    d.isSelected = selected;
    return d;
}

DubbingBean dubbing(std::optional<QString> label, std::optional<QString> lang, bool selected)
{
    DubbingBean d;
    d.label = std::move(label);
    d.langCode = std::move(lang);
    d.isSelected = selected;
    return d;
}

// Builds a season; a null episodes argument leaves episodeList unset, standing for a season whose
// episodes are not known yet.
SeasonBean season(qint64 index, std::optional<QString> name, std::optional<QList<int>> episodes)
{
    SeasonBean s;
    s.seasonIndex = index;
    s.seasonName = std::move(name);
    if (episodes) {
        QList<EpisodeItem> list;
        for (int n : *episodes) {
            EpisodeItem e;
            e.episodeIndex = n;
            list.append(e);
        }
        s.episodeList = list;
    }
    return s;
}

// Renders each row as its text, prefixed by <key> when the row has a key, so keyed rows such as
// OFF, Unknown or Auto, whose own text is empty, are told apart from plain labels.
QStringList texts(const PanelList& panel)
{
    QStringList out;
    for (const Entry& e : panel.entries)
        out.append(e.key.isEmpty() ? e.text : QLatin1Char('<') + e.key + QLatin1Char('>') + e.text);
    return out;
}

}  // namespace

// Only the exact type tv appends the season and episode after two spaces; any other type, upper
// case or empty, leaves the name alone.
TEST(TitlePlayerRules, DisplayTitle)
{
    struct Case {
        const char* type;
        qint64 season, episode;
        const char* expected;
    };
    const Case cases[] = {
        {"tv", 2, 5, "Show  S2E5"}, {"tv", 1, 3, "Show  S1E3"}, {"tv", 10, 120, "Show  S10E120"},
        {"movie", 2, 5, "Show"},    {"TV", 2, 5, "Show"},  // only the exact type
        {"", 1, 1, "Show"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayTitle("Show", c.type, c.season, c.episode), c.expected) << c.type;
}

TEST(TitlePlayerRules, ControlButtons)
{
    const QList<SubtitleBean> subs{track("English", "en")};
    const QList<DefinitionBean> defs{definition("720P", true)};
    const QList<DubbingBean> dubs{dubbing("English", "en", true)};
    const QList<SeasonBean> seasons{season(1, std::nullopt, QList<int>{1})};
    struct Case {
        const char* name;
        bool withLists;
        QString type;
        std::optional<QList<SeasonBean>> seasons;
        ControlButtons expected;
    };
    // The fourth flag, the episode button, needs both the tv type and a non-empty season list; the
    // other three come on with the lists, and with empty lists every flag is off.
    const Case cases[] = {
        {"nothing to choose", false, "tv", std::nullopt, {}},
        {"everything, series", true, "tv", seasons, {true, true, true, true}},
        {"a film never lists episodes", true, "movie", seasons, {true, true, true, false}},
        {"series without seasons", true, "tv", QList<SeasonBean>{}, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ControlButtons b = c.withLists ? controlButtons(subs, defs, dubs, c.type, c.seasons)
                                             : controlButtons({}, {}, {}, c.type, c.seasons);
        EXPECT_EQ(b, c.expected);
    }
}

TEST(TitlePlayerRules, SpeedPanel)
{
    const QList<float>& options = PlayerViewModel::speedOptions();
    // The options run from 0.5x to 3.0x with 1.0x at index 2; a speed not among them, such as 1.1
    // or 0, marks index 2 rather than the nearest option (for 0 that would be 0.5 at index 0).
    const std::pair<float, int> cases[] = {{1.0f, 2}, {0.5f, 0}, {3.0f, 6}, {1.25f, 3}, {1.1f, 2}, {0.0f, 2}};
    for (const auto& [speed, marked] : cases)
        EXPECT_EQ(speedPanel(options, speed).selectedIndex, marked) << speed;
    EXPECT_EQ(texts(speedPanel(options, 1.0f)),
              QStringList({"0.5x", "0.75x", "1.0x", "1.25x", "1.5x", "2.0x", "3.0x"}));
    // The first of equal options.
    EXPECT_EQ(speedPanel({2.0f, 2.0f, 1.0f}, 2.0f).selectedIndex, 0);
}

TEST(TitlePlayerRules, SubtitlePanel)
{
    // Row 0 is OFF, so track i sits at row i + 1; a track without a label shows its language code,
    // and one with neither shows the Unknown key.
    const QList<SubtitleBean> tracks{track("English", "en"), track(std::nullopt, "es"),
                                     track(std::nullopt, std::nullopt), track("English SDH", "en"),
                                     track("Français", "fr")};
    EXPECT_EQ(texts(subtitlePanel(tracks, std::nullopt)),
              QStringList({"<OFF>", "English", "es", "<Unknown>", "English SDH", "Français"}));
    // An active language marks the first track with that code, so en marks row 1 and not the SDH
    // track at row 4; no code, or one no track has, marks OFF.
    const std::pair<std::optional<QString>, int> cases[] = {
        {std::nullopt, 0}, {"en", 1},  // the first of two tracks with the language
        {"es", 2},         {"fr", 5}, {"de", 0},  // active but missing from the list
    };
    for (const auto& [active, marked] : cases)
        EXPECT_EQ(subtitlePanel(tracks, active).selectedIndex, marked) << active.value_or("none").toStdString();
    EXPECT_EQ(texts(subtitlePanel({}, "en")), QStringList({"<OFF>"}));

    // "OFF" chooses no track; entry i the track i - 1.
    EXPECT_EQ(subtitleForEntry(tracks, 0), std::nullopt);
    EXPECT_EQ(subtitleForEntry(tracks, 1), tracks[0]);
    EXPECT_EQ(subtitleForEntry(tracks, 5), tracks[4]);
    // Rows past the last track or below zero choose nothing rather than failing.
    EXPECT_EQ(subtitleForEntry(tracks, 6), std::nullopt);
    EXPECT_EQ(subtitleForEntry(tracks, -1), std::nullopt);
}

TEST(TitlePlayerRules, DefinitionAndAudioPanels)
{
    struct Case {
        const char* name;
        QList<DefinitionBean> definitions;
        QStringList texts;
        int marked;
    };
    // With no selected definition, or none at all, row 0 is marked; with several selected, the
    // first of them is; a missing label shows the Auto key.
    const Case cases[] = {
        {"second selected", {definition("720P", false), definition("540P", true)}, {"720P", "540P"}, 1},
        {"none selected", {definition("720P", false), definition(std::nullopt, false)}, {"720P", "<Auto>"}, 0},
        {"first of two selected",
         {definition("a", false), definition("b", true), definition("c", true)},
         {"a", "b", "c"},
         1},
        {"empty", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelList panel = definitionPanel(c.definitions);
        EXPECT_EQ(texts(panel), c.texts);
        EXPECT_EQ(panel.selectedIndex, c.marked);
    }

    // The audio panel keeps the same rules: the first selected dubbing wins (row 1, not row 2), a
    // missing label shows the language code, and a missing code shows Unknown.
    const PanelList audio = audioPanel({dubbing("English", "en", false), dubbing(std::nullopt, "es", true),
                                        dubbing(std::nullopt, std::nullopt, true)});
    EXPECT_EQ(texts(audio), QStringList({"English", "es", "<Unknown>"}));
    EXPECT_EQ(audio.selectedIndex, 1);
    EXPECT_EQ(audioPanel({dubbing("English", "en", false)}).selectedIndex, 0);
}

TEST(TitlePlayerRules, SeasonTabsAndChips)
{
    // Tabs show only for more than one season; a null list or a single season shows none.
    EXPECT_FALSE(hasSeasonTabs(std::nullopt));
    EXPECT_FALSE(hasSeasonTabs(QList<SeasonBean>{season(1, std::nullopt, std::nullopt)}));
    EXPECT_TRUE(
        hasSeasonTabs(QList<SeasonBean>{season(1, std::nullopt, std::nullopt), season(2, "Extras", std::nullopt)}));

    // A named season shows its name with no key; an unnamed one shows its number under kSeasonKey.
    EXPECT_EQ(seasonTabText(season(2, "Extras", std::nullopt)), (Entry{"Extras", {}}));
    EXPECT_EQ(seasonTabText(season(3, std::nullopt, std::nullopt)), (Entry{"3", kSeasonKey}));

    // Two seasons share index 1 and browsing 1 counts 3 episodes, so the first match is used; a
    // season with unknown episodes, a missing season or a null list gives no chips.
    const QList<SeasonBean> seasons{season(1, std::nullopt, QList<int>{1, 2, 3}), season(2, std::nullopt, std::nullopt),
                                    season(1, std::nullopt, QList<int>{9})};
    struct Strip {
        std::optional<QList<SeasonBean>> seasons;
        qint64 browsing;
        int count;
    };
    const Strip strips[] = {{seasons, 1, 3}, {seasons, 2, 0}, {seasons, 4, 0}, {std::nullopt, 1, 0}};
    for (const Strip& s : strips)
        EXPECT_EQ(browsedEpisodes(s.seasons, s.browsing).size(), s.count) << s.browsing;

    struct Chip {
        qint64 episode, current, browsing, playing;
        bool highlighted;
    };
    // A chip lights only when it is the current episode and the browsed season is the one playing.
    const Chip chips[] = {{5, 5, 2, 2, true}, {5, 5, 1, 2, false}, {4, 5, 2, 2, false}};
    for (const Chip& c : chips)
        EXPECT_EQ(isChipHighlighted(c.episode, c.current, c.browsing, c.playing), c.highlighted);
}

// A stored episode is confirmed by its season's list; unknown while the
// season or its episodes are not known yet.
TEST(TitlePlayerRules, ListsEpisode)
{
    const QList<SeasonBean> seasons{season(1, std::nullopt, QList<int>{0, 1, 2, 5}),
                                    season(2, std::nullopt, std::nullopt), season(3, std::nullopt, QList<int>{})};
    struct Case {
        std::optional<QList<SeasonBean>> seasons;
        qint64 season, episode;
        std::optional<bool> listed;
    };
    // Episode 0 counts when it is listed; unlisted numbers, negatives and the qint64 maximum are
    // false, while a season with unknown or empty episodes, a missing season or a null list gives
    // nullopt, not false.
    const Case cases[] = {
        {seasons, 1, 2, true},
        {seasons, 1, 5, true},
        {seasons, 1, 0, true},
        {seasons, 1, 3, false},
        {seasons, 1, 999, false},
        {seasons, 1, -3, false},
        {seasons, 1, std::numeric_limits<qint64>::max(), false},
        {seasons, 2, 1, std::nullopt},
        {seasons, 3, 1, std::nullopt},
        {seasons, 4, 1, std::nullopt},
        {std::nullopt, 1, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listsEpisode(c.seasons, c.season, c.episode), c.listed) << c.season << " " << c.episode;
}

TEST(TitlePlayerRules, StripTarget)
{
    // Episodes 1 to 10, so episode n sits at row n - 1.
    const QList<EpisodeItem> episodes
        = browsedEpisodes(QList<SeasonBean>{season(1, std::nullopt, QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, 1);
    struct Case {
        const char* name;
        bool autoOpened;
        qint64 focus, current, browsing, playing;
        int target;
    };
    // Opened automatically, the strip targets the focus episode (7 at row 6), even while another
    // season is browsed, and -1 when it is absent; opened by hand, it targets the current episode
    // (9 at row 8), but only while the browsed season is the one playing.
    const Case cases[] = {
        {"opened at the start: the opener's episode", true, 7, 2, 1, 1, 6},
        {"opened at the start, episode not in the strip", true, 40, 2, 1, 1, -1},
        {"opened at the start, another season browsed", true, 3, 2, 2, 1, 2},
        {"opened by hand: the playing episode", false, 7, 9, 1, 1, 8},
        {"opened by hand, another season browsed", false, 7, 9, 1, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stripTarget(episodes, c.autoOpened, c.focus, c.current, c.browsing, c.playing), c.target);
    }
}

TEST(TitlePlayerRules, PosterUrl)
{
    // Only http and https addresses with a host are accepted, query included; absent, empty,
    // relative, file, qrc and scheme-only values give no URL.
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {"https://img.test/p.jpg", "https://img.test/p.jpg"},
        {"http://img.test/p.jpg?w=140", "http://img.test/p.jpg?w=140"},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"not a url", std::nullopt},
        {"poster.jpg", std::nullopt},
        {"file:///home/user/p.jpg", std::nullopt},
        {"qrc:/icons/p.png", std::nullopt},
        {"https://", std::nullopt},
    };
    for (const auto& [poster, url] : cases) {
        MoreLikeItem item;
        item.poster = poster;
        const auto result = posterUrl(item);
        EXPECT_EQ(result ? std::optional<QString>(result->toString()) : std::nullopt, url)
            << poster.value_or("absent").toStdString();
    }
}

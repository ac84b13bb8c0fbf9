/*
 * Checks the pure RootViewRules helpers and the RootViewModel built on them. The rules give each
 * language its writing direction and locale name, work out how the shown stack must change to
 * match a router path, turn each destination into the parameters its screen reads, and pick the
 * QML file and properties of each stack entry. RootViewModel follows an AppRouter, turning each
 * path change into a stackChangeRequested signal and writing its own back step to the router. On a
 * language change it refreshes key, locale and direction, rebuilding when the language row changes
 * and not when it stays the same.
 */
#include "Core/App/RootViewModel.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"
#include "Navigation/AppRouter.h"

#include "support/TempSettings.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using RootViewRules::planStack;
using RootViewRules::StackPlan;

// A searchResult destination carrying only a keyword; different keywords give unequal
// destinations, which the replace case relies on.
AppDestination results(const QString& keyword)
{
    SearchResultParams p;
    p.keyword = keyword;
    return AppDestination::searchResult(p);
}

TEST(RootViewRulesTest, WritingDirectionAndLocaleOfEveryLanguage)
{
    // Collected in the order of the supported table, so the expected list checks order as well as
    // membership.
    QStringList rightToLeft;
    for (const auto& row : LanguageMapper::supported()) {
        if (RootViewRules::isRightToLeft(row.lproj))
            rightToLeft << row.apiCode;
    }
    EXPECT_EQ(rightToLeft, (QStringList{"ar", "ar_EG", "fa", "iw", "ur_IN"}));

    struct Case {
        const char* lproj;
        const char* locale;
        bool rtl;
    };
    // localeName turns an underscore into a hyphen (nb_NO to nb-NO) but keeps case and subtags,
    // and the uppercase AR still reads right to left.
    const Case cases[] = {{"he", "he", true},          {"ur-IN", "ur-IN", true}, {"fil", "fil", false},
                          {"zh-Hant-HK", "zh-Hant-HK", false}, {"nb_NO", "nb-NO", false}, {"AR", "AR", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lproj);
        EXPECT_EQ(RootViewRules::localeName(c.lproj), c.locale);
        EXPECT_EQ(RootViewRules::isRightToLeft(c.lproj), c.rtl);
    }
}

TEST(RootViewRulesTest, StackFollowsThePath)
{
    const auto s = AppDestination::search();
    const auto a = results("a");
    const auto b = results("b");
    const auto web = AppDestination::webBrowser("https://a.example/", "A");
    // In every case the first two numbers of the plan equal the count of leading entries that
    // shown and path share, and the third the count of path entries after them: for a, web to b,
    // s, web nothing is shared, so all 3 are pushed, web included.
    struct Case {
        const char* name;
        QList<AppDestination> shown;
        QList<AppDestination> path;
        StackPlan plan;
    };
    const Case cases[] = {
        {"push onto root", {}, {s}, {0, 0, 1}},
        {"push one more", {s}, {s, a}, {1, 1, 1}},
        {"pop one", {s, a}, {s}, {1, 1, 0}},
        {"pop to root", {s, a, web}, {}, {0, 0, 0}},
        {"replace the top", {s, a}, {s, b}, {1, 1, 1}},
        {"same value twice stays two screens", {s}, {s, s}, {1, 1, 1}},
        {"whole new path", {a, web}, {b, s, web}, {0, 0, 3}},
        {"unchanged", {s, a}, {s, a}, {2, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planStack(c.shown, c.path), c.plan);
    }
}

TEST(RootViewRulesTest, PayloadsReachTheScreensByFieldName)
{
    PlayerParams player;
    player.webUrl = "https://z.example/t/1";
    player.videoTitle = "T";
    player.seasonNo = 2;
    // A field left unset still appears as a key with an invalid value, as seasonDetail shows.
    const QVariantMap p = RootViewRules::destinationParams(AppDestination::player(player));
    EXPECT_EQ(p.value("webUrl").toString(), "https://z.example/t/1");
    EXPECT_EQ(p.value("seasonNo").toLongLong(), 2);
    EXPECT_TRUE(p.contains("seasonDetail"));
    EXPECT_FALSE(p.value("seasonDetail").isValid());

    const QVariantMap w = RootViewRules::destinationParams(AppDestination::webBrowser("https://a.example/", "A"));
    EXPECT_EQ(w, (QVariantMap{{"url", "https://a.example/"}, {"title", "A"}}));

    // Subtitle pairs arrive at the screen as a list of maps with a label key.
    NativePlayerParams native("https://v.example/a.m3u8", "V", 12.5, true, "https://a.example",
                              {{"https://a.example/en.vtt", "English"}});
    const QVariantMap n = RootViewRules::destinationParams(AppDestination::nativePlayer(native));
    EXPECT_DOUBLE_EQ(n.value("startAt").toDouble(), 12.5);
    ASSERT_EQ(n.value("subtitles").toList().size(), 1);
    EXPECT_EQ(n.value("subtitles").toList()[0].toMap().value("label").toString(), "English");
}

TEST(RootViewRulesTest, EachDestinationGetsItsScreenOrThePlaceholder)
{
    struct Case {
        const char* caseName;
        const char* file;
    };
    // Only home, search and searchResult have their own files; every other case name, the empty
    // one included, gets the placeholder.
    const Case cases[] = {
        {"home", "MainPageView.qml"},
        {"search", "SearchView.qml"},
        {"searchResult", "SearchResultView.qml"},
        {"player", "PlaceholderPage.qml"},
        {"webBrowser", "PlaceholderPage.qml"},
        {"nativePlayer", "PlaceholderPage.qml"},
        {"", "PlaceholderPage.qml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caseName);
        const QVariantMap params{{"url", "https://a.example/"}};
        // The entry carries the file and a properties map holding the params and the path index
        // passed in.
        const QVariantMap entry = RootViewRules::stackEntry(c.caseName, params, 3);
        EXPECT_EQ(entry.value("file").toString(), c.file);
        const QVariantMap properties = entry.value("properties").toMap();
        EXPECT_EQ(properties.value("params").toMap(), params);
        EXPECT_EQ(properties.value("pathIndex").toInt(), 3);
        // Only the placeholder is told which destination it stands for.
        const bool placeholder = QString(c.file) == "PlaceholderPage.qml";
        EXPECT_EQ(properties.contains("destination"), placeholder);
        if (placeholder)
            EXPECT_EQ(properties.value("destination").toString(), c.caseName);
    }
}

class RootViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { SystemLocale::setPreferredLanguagesForTesting(QStringList{"en-US"}); }
    void TearDown() override { SystemLocale::setPreferredLanguagesForTesting(std::nullopt); }

    // The effective language row reduced to display name, lproj and api code, the form
    // RootViewModel takes it in.
    static EffectiveLanguage effective()
    {
        const auto row = LanguageMapper::effective();
        return {row.displayName, row.lproj, row.apiCode};
    }

    testsupport::TempSettings settings;
    LocalizationManager manager;
    AppRouter router;
    // root is declared after router and the spies after root, so each is built from members that
    // already exist.
    RootViewModel root{&router, &RootViewModelTest::effective};
    QSignalSpy stackChanges{&root, &RootViewModel::stackChangeRequested};
    QSignalSpy rebuilds{&root, &RootViewModel::rebuildRequested};

    // Only tests that call this see language changes; without it RootViewModel is never refreshed.
    void connectLanguage()
    {
        QObject::connect(&manager, &LocalizationManager::selectedChanged, &root, &RootViewModel::refreshLanguage);
    }
};

TEST_F(RootViewModelTest, StackRequestsFollowTheRouter)
{
    router.navigate(AppDestination::search());
    router.navigate(results("x"));
    // Each navigation is one request: its first argument is how many shown screens stay, its
    // second the entries to push, here one searchResult at path index 1.
    ASSERT_EQ(stackChanges.count(), 2);
    EXPECT_EQ(stackChanges[1][0].toInt(), 1);
    const QVariantList pushed = stackChanges[1][1].toList();
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed[0].toMap().value("screen").toString(), "searchResult");
    EXPECT_EQ(pushed[0].toMap().value("pathIndex").toInt(), 1);
    EXPECT_EQ(pushed[0].toMap().value("params").toMap().value("keyword").toString(), "x");
    EXPECT_EQ(root.depth(), 2);
    ASSERT_TRUE(root.destinationAt(1));
    EXPECT_EQ(*root.destinationAt(1), results("x"));
    // A position past the depth gives null rather than failing.
    EXPECT_EQ(root.destinationAt(2), nullptr);

    // The stack's own back control writes the shorter path to the router.
    root.goBack();
    EXPECT_EQ(router.depth(), 1);
    EXPECT_EQ(stackChanges.count(), 3);
    EXPECT_EQ(stackChanges[2][0].toInt(), 1);
    EXPECT_TRUE(stackChanges[2][1].toList().isEmpty());

    // popToRoot on an empty path notifies the router, but the stack has
    // nothing to do.
    router.popToRoot();
    const int before = stackChanges.count();
    router.popToRoot();
    EXPECT_EQ(stackChanges.count(), before);
    // Going back at depth 0 leaves the depth at 0.
    root.goBack();
    EXPECT_EQ(router.depth(), 0);
}

TEST_F(RootViewModelTest, ANewLanguageRebuildsEveryScreenAndKeepsThePath)
{
    connectLanguage();
    router.navigate(AppDestination::search());
    router.navigate(AppDestination::webBrowser("https://a.example/", "A"));
    EXPECT_EQ(root.languageKey(), "en");
    EXPECT_FALSE(root.rightToLeft());

    // he matches the row whose api code is iw and whose locale is he: one rebuild, and the router
    // path and both entries survive it.
    manager.select(LanguageMapper::match("he"));
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(root.languageKey(), "iw");
    EXPECT_EQ(root.localeName(), "he");
    EXPECT_TRUE(root.rightToLeft());
    EXPECT_EQ(router.depth(), 2);
    const QVariantList entries = root.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toMap().value("screen").toString(), "search");
    EXPECT_EQ(entries[1].toMap().value("screen").toString(), "webBrowser");

    manager.select(LanguageMapper::match("ur-IN"));
    EXPECT_EQ(rebuilds.count(), 2);
    EXPECT_EQ(root.localeName(), "ur-IN");
    EXPECT_TRUE(root.rightToLeft());

    // fil maps to api code tl and reads left to right.
    manager.select(LanguageMapper::match("fil"));
    EXPECT_EQ(root.languageKey(), "tl");
    EXPECT_FALSE(root.rightToLeft());
}

TEST_F(RootViewModelTest, FollowingTheSystemInTheSameLanguageKeepsTheScreens)
{
    connectLanguage();
    manager.select(LanguageMapper::match("en"));
    EXPECT_EQ(rebuilds.count(), 0);  // English chosen explicitly: same row
    manager.select(std::nullopt);    // the system maps to English as well
    EXPECT_EQ(rebuilds.count(), 0);
    // Neither step changed the effective row, so the key stays en.
    EXPECT_EQ(root.languageKey(), "en");
}

}  // namespace
